#pragma once
// XmlPositionMap: turns byte offsets in an XML corpus file into the character positions
// that index items carry, and tells how many input bytes one character took.
//
// Positions count from 1. In a file that begins with a UTF-16 byte-order mark (FF FE or
// FE FF) a position is a 16-bit unit after the mark: byte offset = 2 * position. In every
// other file a position is a byte: byte offset = position - 1 (a UTF-8 byte-order mark
// occupies positions 1 to 3).
//
// How many bytes a character took depends on the encoding expat decoded: UTF-8, UTF-16
// (with or without a mark), or a one-byte encoding named in the XML declaration.

#include <QtGlobal>

enum class XmlInputEncoding {
    Utf8,
    Utf16,
    SingleByte,
};

class XmlPositionMap {
public:
    XmlPositionMap() = default;
    XmlPositionMap(bool utf16Positions, XmlInputEncoding encoding)
        : FUtf16Positions(utf16Positions), FEncoding(encoding)
    {
    }

    XmlInputEncoding encoding() const { return FEncoding; }

    // Position of the character that begins at `byteOffset`.
    qint64 position(qint64 byteOffset) const { return FUtf16Positions ? byteOffset / 2 : byteOffset + 1; }
    // Position of the last unit of a character that begins at `byteOffset` and took
    // `byteCount` bytes.
    qint64 lastPosition(qint64 byteOffset, qint64 byteCount) const
    {
        return position(byteOffset + byteCount - (FUtf16Positions ? 2 : 1));
    }
    // Bytes that an ASCII character such as "<" takes in the input.
    int asciiBytes() const { return FEncoding == XmlInputEncoding::Utf16 ? 2 : 1; }

private:
    bool FUtf16Positions = false;
    XmlInputEncoding FEncoding = XmlInputEncoding::Utf8;
};
