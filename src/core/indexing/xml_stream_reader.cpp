/*
 * Feeds a file to expat block by block and turns its callbacks into handler calls. Character data
 * gathers in one buffer, which is flushed before the next piece of markup is handled, so the
 * handler gets text and elements in document order. A stop request, a handler's exception or a
 * refused document halts expat from inside a callback. The read loop then looks at the session
 * after the block to learn which of these happened.
 */
#include "core/indexing/xml_stream_reader.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/progress.h"
#include "core/indexing/xml_file_encoding.h"
#include "core/indexing/indexing_turn.h"

#include <QFile>
#include <algorithm>
#include <exception>
#include <memory>

// The amplification limits are declared only when XML_DTD is defined; Debian's expat is
// built with it.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

namespace {

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserPtr = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

// One reading of one file: expat's callbacks land here. Exceptions must not cross
// expat's C frames, so a callback that fails keeps the exception and stops the parser.
class ExpatSession {
public:
    // Expat keeps the address of this object and the map is held by reference, so the session must
    // stay in place and the map must outlive it.
    ExpatSession(XML_Parser parser, XmlStreamHandler &handler, const XmlPositionMap &map)
        : FParser(parser), FHandler(handler), FMap(map)
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onCharacters);
        XML_SetCommentHandler(parser, onComment);
        XML_SetProcessingInstructionHandler(parser, onProcessingInstruction);
        XML_SetExternalEntityRefHandler(parser, onExternalEntity);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetBillionLaughsAttackProtectionMaximumAmplification(
            parser, XmlStreamReader::kMaxEntityAmplification);
        XML_SetBillionLaughsAttackProtectionActivationThreshold(
            parser, XmlStreamReader::kEntityAmplificationThreshold);
    }

    bool stopped() const { return FStopped; }

    // The reading failed: the error names where the parser stands, or where a handler
    // refused the document.
    XmlError error(const QString &path) const
    {
        // An empty refusal means that expat itself found the error, and the parser still stands
        // there. Expat counts columns from 0, hence the + 1.
        if (FRefusal.isEmpty())
            return XmlError::at(path, qint64(XML_GetCurrentLineNumber(FParser)),
                                qint64(XML_GetCurrentColumnNumber(FParser)) + 1,
                                QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(FParser))));
        return XmlError::at(path, FRefusalLine, FRefusalColumn, FRefusal);
    }
    void rethrowHandlerError() const
    {
        if (FHandlerError)
            std::rethrow_exception(FHandlerError);
    }

private:
    static ExpatSession &self(void *data) { return *static_cast<ExpatSession *>(data); }

    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        self(data).guarded([&](ExpatSession &s) { s.start(name, attributes); });
    }
    static void XMLCALL onEnd(void *data, const XML_Char *)
    {
        self(data).guarded([](ExpatSession &s) { s.end(); });
    }
    static void XMLCALL onCharacters(void *data, const XML_Char *text, int length)
    {
        self(data).guarded([&](ExpatSession &s) { s.characters(text, length); });
    }
    static void XMLCALL onComment(void *data, const XML_Char *)
    {
        self(data).guarded([](ExpatSession &s) { s.flushText(); });
    }
    static void XMLCALL onProcessingInstruction(void *data, const XML_Char *, const XML_Char *)
    {
        self(data).guarded([](ExpatSession &s) { s.flushText(); });
    }
    static int XMLCALL onExternalEntity(XML_Parser parser, const XML_Char *, const XML_Char *,
                                        const XML_Char *systemId, const XML_Char *)
    {
        // This callback is handed the parser instead of the user data, so the session is fetched
        // from it. The error status makes expat give up, while the message reported is the
        // refusal's.
        self(XML_GetUserData(parser))
            .refuse(QStringLiteral("the external entity \"%1\" is not read")
                        .arg(QString::fromUtf8(systemId ? systemId : "")));
        return XML_STATUS_ERROR;
    }

    template <typename Step>
    void guarded(Step step)
    {
        // Expat may still deliver some callbacks after XML_StopParser, such as the end of an
        // empty-element tag. They are ignored here, so the handler sees nothing after a stop or a
        // failure.
        if (FStopped || FHandlerError || !FRefusal.isEmpty())
            return;
        try {
            step(*this);
        } catch (...) {
            FHandlerError = std::current_exception();
            XML_StopParser(FParser, XML_FALSE);
        }
    }

    void refuse(const QString &why)
    {
        // A non-empty text also serves as the flag that the document was refused. The place is
        // noted now, while the parser is at the offending markup.
        FRefusal = why;
        FRefusalLine = qint64(XML_GetCurrentLineNumber(FParser));
        FRefusalColumn = qint64(XML_GetCurrentColumnNumber(FParser)) + 1;
        XML_StopParser(FParser, XML_FALSE);
    }

    // Polled before every node: a set stop flag (IndexingStopped) ends the reading here.
    bool stopRequested()
    {
        if (IndexingStopped()) {
            FStopped = true;
            XML_StopParser(FParser, XML_FALSE);
        }
        return FStopped;
    }

    qint64 eventByte() const { return qint64(XML_GetCurrentByteIndex(FParser)); }
    // Position of the last character of the markup being reported, a ">". (At the end
    // of an empty-element tag expat reports no bytes, just the place after the tag.)
    qint64 lastPositionOfEvent() const
    {
        // In an 8-bit file, "<p>" at byte 10 takes 3 bytes: 10 + 3 - 1 = 12, which is position 13.
        // For the end of "<p/>" at byte 10, expat reports byte 14 and a count of 0, and 14 + 0 - 1
        // = 13 gives position 14, again the ">".
        return FMap.position(eventByte() + XML_GetCurrentByteCount(FParser) - FMap.asciiBytes());
    }

    void start(const XML_Char *name, const XML_Char **attributes)
    {
        // The pending text precedes this element, so it must reach the handler first.
        flushText();
        if (stopRequested())
            return;
        // The depth is raised before the test: with a limit of 10000, the 10001st open element is
        // refused.
        if (++FDepth > XmlStreamReader::kMaxDepth) {
            refuse(QStringLiteral("elements are nested more than %1 deep").arg(XmlStreamReader::kMaxDepth));
            return;
        }
        XmlStartTag tag;
        tag.name = name;
        tag.attributes = attributes;
        tag.namePosition = FMap.position(eventByte() + FMap.asciiBytes());
        tag.tagLastPosition = lastPositionOfEvent();
        FHandler.startElement(tag);
    }

    void end()
    {
        flushText();
        // Flushing the text may have polled the stop flag, in which case the handler must not see
        // this end.
        if (FStopped)
            return;
        --FDepth;
        FHandler.endElement(lastPositionOfEvent());
    }

    void characters(const XML_Char *text, int length)
    {
        // Expat may deliver one text node in several calls, for instance around line breaks and
        // entities, so the pieces are joined here.
        FText.append(text, length, eventByte(), XML_GetCurrentByteCount(FParser), FMap);
        if (FText.size() < XmlStreamReader::kTextCapacity)
            return;
        // A long run of blanks is trimmed without calling the handler: of 65536 characters, the
        // last 4096 stay.
        if (FText.isWhitespaceOnly()) {
            // Nothing to scan yet; keep only what a later word could look back at.
            FText.discardFront(FText.size() - XmlStreamReader::kTextCapacity / 16);
            return;
        }
        if (stopRequested())
            return;
        // The handler's result says how much it is done with. It must be at least half the buffer,
        // or the text would hardly shrink and be offered again almost at once.
        FText.discardFront(FHandler.textNode(FText, false));
    }

    // The text node in progress ends (markup follows).
    void flushText()
    {
        if (FText.isEmpty())
            return;
        if (!FText.isWhitespaceOnly() && !stopRequested())
            FHandler.textNode(FText, true);
        // Cleared even when nothing was reported, so that blanks do not run into the next node.
        FText.clear();
    }

    XML_Parser FParser;
    XmlStreamHandler &FHandler;
    const XmlPositionMap &FMap;
    XmlTextBuffer FText;
    bool FStopped = false;
    int FDepth = 0;
    std::exception_ptr FHandlerError;
    QString FRefusal;
    qint64 FRefusalLine = 0;
    qint64 FRefusalColumn = 0;
};

} // namespace

XmlStreamReader::XmlStreamReader(XmlStreamHandler &handler, ProgressSink *progress)
    : FHandler(handler), FProgress(progress)
{
}

bool XmlStreamReader::read(const QString &path)
{
    QFile file;
    if (const QString reason = OpenNativeFile(file, path, QIODevice::ReadOnly); !reason.isEmpty())
        throw FileError::cannot(QStringLiteral("open"), path, reason);
    const XmlFileEncoding encoding = detectXmlFileEncoding(file, path);
    // Set before parsing starts, because the handler may ask for them from its first event on.
    FFileIsUnicode = encoding.fileIsUnicode;
    FBigEndianMark = encoding.bigEndianMark;

    ParserPtr parser(XML_ParserCreate(encoding.expatName));
    if (!parser)
        throw XmlError::at(path, 0, 0, QStringLiteral("out of memory"));
    // Must come before the first block, when expat needs to know the encoding.
    allowWindows1252(parser.get());
    ExpatSession session(parser.get(), FHandler, encoding.positions);
    if (FProgress)
        FProgress->setTextRange(0, double(file.size()));

    // A UTF-16 file's odd last byte is no character: it is left out, as in plain text.
    const qint64 size = FFileIsUnicode ? file.size() & ~qint64(1) : file.size();
    qint64 bytesRead = 0;
    // The loop ends with an empty block marked as last, which lets expat report elements left
    // open. A file of 614400 bytes is read as 262144, 262144, 90112 and 0. An empty file goes
    // straight to that last call and fails for want of a root element.
    for (bool last = false; !last;) {
        void *block = XML_GetBuffer(parser.get(), kBlockBytes);
        if (!block)
            throw XmlError::at(path, 0, 0, QStringLiteral("out of memory"));
        // Bounded by the size taken at the start, so bytes appended meanwhile are not read.
        const qint64 wanted = std::min<qint64>(kBlockBytes, size - bytesRead);
        const qint64 n = wanted > 0 ? file.read(static_cast<char *>(block), wanted) : 0;
        if (n < 0)
            throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
        last = n == 0;
        const bool parsed = XML_ParseBuffer(parser.get(), int(n), last) == XML_STATUS_OK;
        // The order of these checks matters: stopping the parser makes XML_ParseBuffer fail too,
        // so a handler's exception and a requested stop must be recognised before the failure is
        // taken for a bad document.
        session.rethrowHandlerError();
        if (session.stopped())
            return false;
        if (!parsed)
            throw session.error(path);
        bytesRead += n;
        // Events run between blocks, outside expat's callbacks.
        if (FProgress) {
            FProgress->setTextValue(double(bytesRead));
            FProgress->processEvents();
        }
    }
    return true;
}
