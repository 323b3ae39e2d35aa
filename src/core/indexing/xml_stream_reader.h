#pragma once
// XmlStreamReader: reads an XML corpus file in large blocks with expat and reports its
// elements and text nodes to an XmlStreamHandler as it meets them. Nothing of the
// document is kept beyond the open elements' names and the current text node, so memory
// does not grow with the size of the file; a text node longer than the buffer is handed
// over in pieces.
//
// Encoding. A file that begins with FF FE or FE FF is UTF-16 (little or big-endian) and
// its positions are 16-bit units. Any other file is 8-bit and its positions are bytes; it
// is read as UTF-8 when all of it is valid UTF-8 and as Windows-1252 otherwise, whatever
// its XML declaration names (the bytes decide, as for every 8-bit text of the program).
//
// Safety. Nothing outside the file is read: the external DTD subset and parameter
// entities are never parsed, and a reference to an external entity ends the reading with
// an XmlError. Internal entities are expanded, but expat refuses a document whose
// entities expand it more than kMaxEntityAmplification times once the expansion passes
// kEntityAmplificationThreshold bytes, so an expansion bomb ends with an XmlError too.
// Elements nested more than kMaxDepth deep end the reading with an XmlError.
//
// Text nodes. Character data between two pieces of markup (tags, comments, processing
// instructions) forms one text node; CDATA sections are part of the text around them.
// A node of nothing but spaces, tabs and line breaks is not reported.

#include "core/indexing/xml_position_map.h"
#include "core/indexing/xml_text_buffer.h"

#include <QString>
#include <cstdint>

class ProgressSink;

// An element's start tag. The texts are expat's UTF-8 and live only during the call.
struct XmlStartTag {
    const char *name = nullptr;
    // name, value, name, value, ..., null; in document order.
    const char *const *attributes = nullptr;
    // Position of the first character of the name (the one after "<").
    qint64 namePosition = 0;
    // Position of the ">" that ends the start tag.
    qint64 tagLastPosition = 0;
};

class XmlStreamHandler {
public:
    virtual ~XmlStreamHandler() = default;
    virtual void startElement(const XmlStartTag &tag) = 0;
    // The innermost open element ends. `lastPosition` is the position of the last ">" of
    // the element (of its end tag, or of its empty-element tag).
    virtual void endElement(qint64 lastPosition) = 0;
    // A text node's characters. When `complete` is true they are the whole (rest of the)
    // node and the result is ignored. Otherwise the node goes on and the buffer is full:
    // the handler returns how many leading characters it no longer needs, at least half
    // of the buffer, and is later called again with the rest and what follows.
    virtual int textNode(const XmlTextBuffer &text, bool complete) = 0;
};

class XmlStreamReader {
public:
    // Characters a text node piece holds before the handler is asked to make room.
    static constexpr int kTextCapacity = 65536;
    static constexpr int kBlockBytes = 256 * 1024;
    // Deeper nesting is refused: open elements are the one thing the reader keeps.
    static constexpr int kMaxDepth = 10000;
    static constexpr float kMaxEntityAmplification = 100.0f;
    static constexpr unsigned long long kEntityAmplificationThreshold = 8ull << 20;

    // `progress` may be null; it is not owned.
    XmlStreamReader(XmlStreamHandler &handler, ProgressSink *progress);

    // Reads the whole file, polling StopProcessing before each node and letting pending
    // events run after each block. Returns true at the end of the document and false
    // when StopProcessing ended the reading (the handler then sees no further event;
    // elements still open get no endElement).
    // Throws FileError when the file cannot be opened or read, XmlError ("<file>:<line>:
    // <column>: <reason>") when it is not a well-formed document or is refused as above,
    // and whatever the handler throws. After an exception the handler has seen part of
    // the document.
    bool read(const QString &path);

    // Set by read() before the first event.
    bool fileIsUnicode() const { return FFileIsUnicode; }
    bool bigEndianMark() const { return FBigEndianMark; }

private:
    XmlStreamHandler &FHandler;
    ProgressSink *FProgress;
    bool FFileIsUnicode = false;
    bool FBigEndianMark = false;
};
