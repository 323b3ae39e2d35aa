// The element tree and the typed attribute reads. The byte layout is written by
// xml_writer.cpp and read by xml_reader.cpp.
#include "core/settings/xml_document.h"

#include "core/common/errors.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// An optional sign and one or more ASCII digits; the value when it fits into qint64.
struct DecimalText {
    // Stays true for a well-formed number too large for qint64, when value is empty: readBool
    // needs only the digits, readInt needs the value.
    bool isDecimal = false;
    // Means something only when isDecimal is true; text that is no number can leave it true as
    // well.
    bool isZero = true;
    std::optional<qint64> value;
};

DecimalText parseDecimal(const QString &text)
{
    DecimalText result;
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    // Empty text or a lone sign has no digits and is not a number.
    if (i == text.size())
        return result;
    // Accumulated as a negative number so that the smallest qint64 fits too.
    qint64 negated = 0;
    bool overflow = false;
    constexpr qint64 Min = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return result;
        const int digit = c - u'0';
        if (digit != 0)
            result.isZero = false;
        // Tests before multiplying, since signed overflow is undefined. Division truncates toward
        // zero, which gives the exact limit: with negated at -922337203685477580, digit 8 has that
        // same limit and yields Min, while digit 9 has limit -922337203685477579 and overflows.
        // The loop still runs on, so that a later non-digit rejects the text.
        if (negated < (Min + digit) / 10)
            overflow = true;
        else
            negated = negated * 10 - digit;
    }
    result.isDecimal = true;
    if (overflow)
        return result;
    // Min has no positive counterpart in qint64: "-9223372036854775808" gives Min, but the same
    // digits without the minus leave value empty.
    if (negative)
        result.value = negated;
    else if (negated != Min)
        result.value = -negated;
    return result;
}

ConversionError cannotConvert(const QString &text, const QString &wanted, const QString &element,
                              const QString &attribute)
{
    return ConversionError(QStringLiteral("cannot convert \"%1\" to %2 (element %3, attribute %4)")
                               .arg(text, wanted, element, attribute));
}

} // namespace

XmlElement::XmlElement(QString name) : FName(std::move(name)) {}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    for (auto &attribute : FAttributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    FAttributes.emplace_back(name, value);
}

void XmlElement::assignAttributes(std::vector<std::pair<QString, QString>> attributes)
{
    // Nothing checks for duplicates here; look-ups stop at the first match, so a second entry of
    // the same name would never be read.
    FAttributes = std::move(attributes);
}

void XmlElement::setBool(const QString &name, bool value)
{
    setAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void XmlElement::setInt(const QString &name, qint64 value)
{
    setAttribute(name, QString::number(value));
}

bool XmlElement::hasAttribute(const QString &name) const
{
    return std::any_of(FAttributes.begin(), FAttributes.end(),
                       [&](const auto &attribute) { return attribute.first == name; });
}

void XmlElement::removeAttribute(const QString &name)
{
    std::erase_if(FAttributes, [&](const auto &attribute) { return attribute.first == name; });
}

QString XmlElement::readText(const QString &name, const QString &defaultValue) const
{
    for (const auto &attribute : FAttributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return defaultValue;
}

bool XmlElement::readBool(const QString &name, bool defaultValue) const
{
    if (!hasAttribute(name))
        return defaultValue;
    const QString text = readText(name);
    const DecimalText number = parseDecimal(text);
    // Decides by digits rather than by value, so "-0" and "000" are false and a number beyond
    // qint64 is still true.
    if (number.isDecimal)
        return !number.isZero;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw cannotConvert(text, QStringLiteral("a Boolean"), FName, name);
}

qint64 XmlElement::readInt(const QString &name, qint64 defaultValue) const
{
    if (!hasAttribute(name))
        return defaultValue;
    const QString text = readText(name);
    const DecimalText number = parseDecimal(text);
    if (!number.value)
        throw cannotConvert(text, QStringLiteral("an integer"), FName, name);
    return *number.value;
}

int XmlElement::readInt32(const QString &name, int defaultValue, int minimum, int maximum) const
{
    // The default passes the range check too, so it must lie within minimum..maximum: with minimum
    // 1, a missing attribute and default 0 throw.
    const qint64 value = readInt(name, defaultValue);
    if (value >= minimum && value <= maximum)
        return int(value);
    // Only picks the wording: a caller that set no limits gets no range in the message.
    const bool wholeRange = minimum == std::numeric_limits<int>::min() && maximum == std::numeric_limits<int>::max();
    const QString wanted = wholeRange ? QStringLiteral("an integer")
                                      : QStringLiteral("an integer from %1 to %2").arg(minimum).arg(maximum);
    throw cannotConvert(readText(name), wanted, FName, name);
}

XmlElement &XmlElement::appendChild(const QString &name)
{
    // Each child has its own heap allocation, so when the vector grows only the pointers move and
    // references handed out earlier stay valid.
    FChildren.push_back(std::make_unique<XmlElement>(name));
    return *FChildren.back();
}

XmlElement *XmlElement::findChild(const QString &name) const
{
    for (const auto &child : FChildren) {
        if (child->FName == name)
            return child.get();
    }
    return nullptr;
}

XmlElement &XmlElement::ensureChild(const QString &name)
{
    if (XmlElement *found = findChild(name))
        return *found;
    return appendChild(name);
}

XmlElement &XmlElement::needChild(const QString &name) const
{
    if (XmlElement *found = findChild(name))
        return *found;
    // The document's root has an empty name, so a failed needTop() ends here and gets a message
    // about the document.
    if (FName.isEmpty())
        throw XmlError(QStringLiteral("the document has no element %1").arg(name));
    throw XmlError(QStringLiteral("element %1 has no child element %2").arg(FName, name));
}

void XmlElement::removeChild(const XmlElement *child)
{
    // Compares addresses and looks at direct children only; a match is destroyed with its whole
    // subtree, leaving `child` dangling, and any other pointer changes nothing.
    std::erase_if(FChildren, [&](const auto &owned) { return owned.get() == child; });
}

void XmlElement::removeChildren()
{
    FChildren.clear();
}

std::optional<qint64> parseDecimalInteger(const QString &text)
{
    // Malformed text and a number that does not fit both come back empty, so the caller cannot
    // tell them apart.
    return parseDecimal(text).value;
}

XmlDocument::XmlDocument() : FRoot(std::make_unique<XmlElement>(QString())) {}
// Moving hands over the root pointer, so element references survive the move; the source is left
// without a root, and root() must not be called on it until it is assigned again.
XmlDocument::XmlDocument(XmlDocument &&) noexcept = default;
XmlDocument &XmlDocument::operator=(XmlDocument &&) noexcept = default;
XmlDocument::~XmlDocument() = default;
