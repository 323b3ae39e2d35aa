// The writer of the program's XML files. The byte layout, exactly:
//
//   FF FE                       byte-order mark, then UTF-16 little-endian text
//   CR LF, d tabs, <N a="v"/>   a childless element at depth d (d = number of ancestors)
//   CR LF, d+1 tabs, <N a="v">  an element with children, then its children,
//   CR LF, d tabs, </N>         then its end tag
//
// Top-level elements stand at depth 0, one after another. There is no XML declaration
// and no final line break. Attributes keep the order in which they were first set;
// values escape " & < > and nothing else that a reader keeps as it stands (apostrophes
// and non-ASCII characters are written as they are). Two kinds of character cannot
// stand as they are without being lost:
//   - tab, LF and CR, which every XML reader turns into spaces inside an attribute
//     value: they are written as character references so that a word-delimiter list
//     with a tab comes back with its tab;
//   - characters XML cannot hold at all (C0 controls, lone surrogates, U+FFFE, U+FFFF):
//     written as U+FFFD, so that a stray control character from an imported list or a
//     file name cannot make the whole file unreadable.
#include "core/settings/xml_document.h"

#include "core/common/text_lines_file.h"

#include <QtEndian>

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;
const QLatin1String LineBreak("\r\n");

constexpr QChar ReplacementCharacter(0xFFFD);

bool isForbiddenInXml(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

void appendEscaped(QString &out, const QString &value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
        case u'"': out += QLatin1String("&quot;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'\t': out += QLatin1String("&#9;"); break;
        case u'\n': out += QLatin1String("&#10;"); break;
        case u'\r': out += QLatin1String("&#13;"); break;
        default:
            if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                out += c;
                out += value[++i];
            } else if (c.isSurrogate() || isForbiddenInXml(c.unicode())) {
                out += ReplacementCharacter;
            } else {
                out += c;
            }
        }
    }
}

void appendLineStart(QString &out, int tabs)
{
    out += LineBreak;
    out += QString(tabs, QLatin1Char('\t'));
}

void appendElement(QString &out, const XmlElement &element, int depth)
{
    const bool hasChildren = element.childCount() > 0;
    appendLineStart(out, hasChildren ? depth + 1 : depth);
    out += QLatin1Char('<');
    out += element.name();
    for (const auto &[name, value] : element.attributes()) {
        out += QLatin1Char(' ');
        out += name;
        out += QLatin1String("=\"");
        appendEscaped(out, value);
        out += QLatin1Char('"');
    }
    if (!hasChildren) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    for (const auto &child : element.children())
        appendElement(out, *child, depth + 1);
    appendLineStart(out, depth);
    out += QLatin1String("</");
    out += element.name();
    out += QLatin1Char('>');
}

} // namespace

QByteArray XmlDocument::toBytes() const
{
    QString text(1, QChar(ByteOrderMark));
    for (const auto &top : FRoot->children())
        appendElement(text, *top, 0);

    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

void XmlDocument::save(const QString &path) const
{
    writeWholeFile(path, toBytes());
}
