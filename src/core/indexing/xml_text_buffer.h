#pragma once
// XmlTextBuffer: the characters of one XML text node (or of the part of a long node not
// yet scanned) together with the file position of every character.
//
// Expat hands over character data as UTF-8 together with the input bytes it came from.
// Literal text maps each character to its own bytes, so positions stay exact in 8-bit and
// UTF-16 files alike. A character or entity reference, and a CR LF pair that XML reads as
// one line feed, map every character they produce to the whole reference (or pair), so a
// word that contains "&amp;" still begins and ends where its characters stand in the file.
//
// The buffer keeps its memory between nodes: filling it allocates only when a node is
// longer than any before it.

#include "core/indexing/xml_position_map.h"

#include <QStringView>
#include <vector>

// File positions of the first and last unit of one character.
struct XmlCharSpan {
    qint64 first = 0;
    qint64 last = 0;
};

class XmlTextBuffer {
public:
    // Appends `length` bytes of UTF-8 `data` that expat decoded from the `byteCount`
    // input bytes at `byteOffset`.
    void append(const char *data, int length, qint64 byteOffset, qint64 byteCount,
                const XmlPositionMap &map);
    // Empties the buffer for the next node.
    void clear();
    // Drops the first `count` characters (those the scanner no longer looks at).
    void discardFront(int count);

    QStringView text() const { return QStringView(FText.data(), qsizetype(FText.size())); }
    int size() const { return int(FText.size()); }
    bool isEmpty() const { return FText.empty(); }
    // 0-based.
    QChar at(int index) const { return QChar(FText[size_t(index)]); }
    const XmlCharSpan &span(int index) const { return FSpans[size_t(index)]; }
    // Every character so far is a space, tab, carriage return or line feed; such nodes
    // are not part of the text.
    bool isWhitespaceOnly() const { return FWhitespaceOnly; }

private:
    void appendChar(char16_t unit, qint64 first, qint64 last);

    std::vector<char16_t> FText;
    std::vector<XmlCharSpan> FSpans;
    bool FWhitespaceOnly = true;
};
