// The reader of the program's XML files, with expat.
//
// Encoding: FF FE starts UTF-16 little-endian and FE FF UTF-16 big-endian text; any
// other file is 8-bit. The platform's 8-bit code page is UTF-8, but a file written by
// another program may be Windows-1252, so an 8-bit file is read as UTF-8 when all of it
// is valid UTF-8 and otherwise byte by byte as Windows-1252 (a valid UTF-8 file of
// anything but ASCII is practically never also meant as Windows-1252). The encoding
// named in an XML declaration is ignored: the bytes decide.
//
// Safety: nothing outside the file is read. Parameter entities are never parsed and no
// external entity handler is installed; a document that declares entities is refused
// outright, which also rules out entity expansion bombs. Nesting deeper than
// XmlMaxDepth is refused so that the tree's recursion stays shallow.
#include "core/settings/xml_document.h"

#include "core/common/errors.h"
#include "core/common/eight_bit_text.h"
#include "core/common/text_lines_file.h"

#include <QHash>
#include <cstring>
#include <expat.h>

namespace {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE };

// The bytes to give expat and the encoding they are in.
struct ParserInput {
    QByteArray bytes;
    TextEncoding encoding;
};

const char *expatName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Utf8: break;
    }
    return "UTF-8";
}

ParserInput decideEncoding(const QByteArray &bytes, const QString &sourceName)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        if (bytes.size() % 2 != 0)
            throw XmlError::at(sourceName, 0, 0,
                               QStringLiteral("the file is marked as UTF-16 but has an odd number of bytes"));
        return {bytes.mid(2), littleEndian ? TextEncoding::Utf16LE : TextEncoding::Utf16BE};
    }
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (isValidUtf8(body))
        return {body, TextEncoding::Utf8};
    return {decodeWindows1252(body).toUtf8(), TextEncoding::Utf8};
}

// Line and column (both 1-based, in characters) of a byte offset, counting CR LF, CR
// and LF each as one line break, as expat does.
std::pair<qint64, qint64> lineAndColumn(const ParserInput &input, qsizetype offset)
{
    const bool utf16 = input.encoding != TextEncoding::Utf8;
    const int unit = utf16 ? 2 : 1;
    qint64 line = 1, column = 1;
    char16_t previous = 0;
    for (qsizetype i = 0; i + unit <= offset; i += unit) {
        const auto first = static_cast<unsigned char>(input.bytes[i]);
        char16_t c = first;
        if (utf16) {
            const auto second = static_cast<unsigned char>(input.bytes[i + 1]);
            c = input.encoding == TextEncoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
        }
        if (c == u'\n' && previous == u'\r') {
            // the second half of CR LF
        } else if (c == u'\n' || c == u'\r') {
            ++line;
            column = 1;
        } else if (utf16 ? !QChar::isLowSurrogate(c) : (first & 0xC0) != 0x80) {
            ++column;
        }
        previous = c;
    }
    return {line, column};
}

// Builds the element tree from expat's events, one top-level element per parser.
// Exceptions must not cross expat's C frames, so a handler that fails records why and
// stops the parser.
class TreeBuilder {
public:
    using NameCache = QHash<QByteArray, QString>;

    TreeBuilder(XML_Parser parser, XmlElement &root, NameCache &names)
        : FParser(parser), FOpen{&root}, FNames(names)
    {
    }

    const QString &refusal() const { return FRefusal; }
    // Where the refused construct stands, relative to where this parser started.
    qsizetype refusalOffset() const { return FRefusalOffset; }
    bool startedElement() const { return FStarted; }
    // The offset just after the top-level element, relative to where this parser
    // started; -1 while it is not complete.
    qsizetype topElementEnd() const { return FTopEnd; }

    static void XMLCALL onStart(void *self, const XML_Char *name, const XML_Char **attributes)
    {
        static_cast<TreeBuilder *>(self)->start(name, attributes);
    }
    static void XMLCALL onEnd(void *self, const XML_Char *)
    {
        static_cast<TreeBuilder *>(self)->end();
    }
    static void XMLCALL onEntityDeclaration(void *self, const XML_Char *, int, const XML_Char *, int,
                                            const XML_Char *, const XML_Char *, const XML_Char *,
                                            const XML_Char *)
    {
        static_cast<TreeBuilder *>(self)->refuse(QStringLiteral("entity declarations are not allowed"));
    }

private:
    void start(const XML_Char *name, const XML_Char **attributes)
    {
        FStarted = true;
        if (int(FOpen.size()) > XmlMaxDepth) {
            refuse(QStringLiteral("elements are nested more than %1 deep").arg(XmlMaxDepth));
            return;
        }
        try {
            XmlElement &element = FOpen.back()->appendChild(sharedName(name));
            std::vector<std::pair<QString, QString>> values;
            for (const XML_Char **pair = attributes; *pair; pair += 2)
                values.emplace_back(sharedName(pair[0]), QString::fromUtf8(pair[1]));
            // expat has refused duplicate attribute names already.
            element.assignAttributes(std::move(values));
            FOpen.push_back(&element);
        } catch (const std::bad_alloc &) {
            refuse(QStringLiteral("out of memory"));
        }
    }

    void end()
    {
        FOpen.pop_back();
        if (FOpen.size() == 1) {
            // Expat takes one top-level element per document: stop here, and the next
            // parser goes on from the end of this element.
            FTopEnd = qsizetype(XML_GetCurrentByteIndex(FParser)) + XML_GetCurrentByteCount(FParser);
            XML_StopParser(FParser, XML_TRUE);
        }
    }

    // Element and attribute names repeat throughout a file: one shared string per
    // distinct name saves an allocation for each of them.
    QString sharedName(const XML_Char *name)
    {
        const QByteArray key = QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
        auto found = FNames.constFind(key);
        if (found == FNames.constEnd())
            found = FNames.insert(QByteArray(key.constData(), key.size()), QString::fromUtf8(key));
        return found.value();
    }

    void refuse(const QString &why)
    {
        FRefusal = why;
        FRefusalOffset = qsizetype(XML_GetCurrentByteIndex(FParser));
        XML_StopParser(FParser, XML_FALSE);
    }

    XML_Parser FParser;
    std::vector<XmlElement *> FOpen;   // the root, then the elements not yet closed
    NameCache &FNames;
    QString FRefusal;
    qsizetype FRefusalOffset = 0;
    bool FStarted = false;
    qsizetype FTopEnd = -1;
};

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserPtr = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

// Expat takes lengths as int, and copies what is left of a block when it stops after a
// top-level element: blocks start small and grow, so that many small top-level
// elements do not cost a large copy each.
constexpr qsizetype FirstFeedBlock = qsizetype(4) << 10;
constexpr qsizetype LargestFeedBlock = qsizetype(1) << 20;

class DocumentParser {
public:
    DocumentParser(const ParserInput &input, const QString &sourceName, XmlElement &root)
        : FInput(input), FSourceName(sourceName), FRoot(root)
    {
    }

    void parse()
    {
        qsizetype start = 0;
        bool first = true;
        while (start < FInput.bytes.size() || first) {
            const qsizetype end = parseTopElement(start, first);
            if (end < 0)
                return;
            start = end;
            first = false;
        }
    }

private:
    // Parses from `start` up to the end of one top-level element and returns the offset
    // just after it, or -1 when only white space, comments or instructions followed the
    // previous element.
    qsizetype parseTopElement(qsizetype start, bool first)
    {
        ParserPtr parser(XML_ParserCreate(expatName(FInput.encoding)));
        if (!parser)
            throw XmlError::at(FSourceName, 0, 0, QStringLiteral("out of memory"));
        XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
        TreeBuilder builder(parser.get(), FRoot, FNames);
        XML_SetUserData(parser.get(), &builder);
        XML_SetElementHandler(parser.get(), TreeBuilder::onStart, TreeBuilder::onEnd);
        XML_SetEntityDeclHandler(parser.get(), TreeBuilder::onEntityDeclaration);

        const QByteArray &bytes = FInput.bytes;
        qsizetype offset = start;
        qsizetype block = FirstFeedBlock;
        do {
            const qsizetype length = std::min(block, bytes.size() - offset);
            const bool last = offset + length == bytes.size();
            const XML_Status status = XML_Parse(parser.get(), bytes.constData() + offset, int(length), last);
            if (status == XML_STATUS_SUSPENDED)
                return start + builder.topElementEnd();
            if (status == XML_STATUS_ERROR) {
                const XML_Error code = XML_GetErrorCode(parser.get());
                if (code == XML_ERROR_NO_ELEMENTS && !first && !builder.startedElement())
                    return -1;
                if (!builder.refusal().isEmpty())
                    throw errorAt(start + builder.refusalOffset(), builder.refusal());
                throw errorAt(start + qsizetype(XML_GetCurrentByteIndex(parser.get())),
                              QString::fromUtf8(XML_ErrorString(code)));
            }
            offset += length;
            block = std::min(2 * block, LargestFeedBlock);
        } while (offset < bytes.size());
        return -1;
    }

    XmlError errorAt(qsizetype offset, const QString &what) const
    {
        const auto [line, column] = lineAndColumn(FInput, offset);
        return XmlError::at(FSourceName, line, column, what);
    }

    const ParserInput &FInput;
    const QString &FSourceName;
    XmlElement &FRoot;
    TreeBuilder::NameCache FNames;
};

} // namespace

XmlDocument XmlDocument::fromBytes(const QByteArray &bytes, const QString &sourceName)
{
    if (bytes.isEmpty())
        throw XmlError::at(sourceName, 0, 0, QStringLiteral("the file is empty"));
    XmlDocument document;
    const ParserInput input = decideEncoding(bytes, sourceName);
    DocumentParser(input, sourceName, document.root()).parse();
    return document;
}

XmlDocument XmlDocument::load(const QString &path)
{
    return fromBytes(readWholeFile(path), path);
}
