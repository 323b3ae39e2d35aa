#pragma once
// How an XML corpus file is decoded, decided from its bytes before expat reads it.
//
//   FF FE / FE FF   UTF-16 little / big-endian; positions are 16-bit units after the mark
//   EF BB BF        UTF-8 (a byte that is not UTF-8 is then a reading error); byte positions
//   anything else   UTF-8 when the whole file is valid UTF-8, otherwise Windows-1252;
//                   byte positions
//
// The XML declaration's encoding is not consulted: the bytes decide, as for every 8-bit
// text of the program.

#include "core/indexing/xml_position_map.h"

#include <QString>

class QFile;
struct XML_ParserStruct;

struct XmlFileEncoding {
    const char *expatName = "UTF-8";   // what XML_ParserCreate is told
    XmlPositionMap positions;
    bool fileIsUnicode = false;         // FF FE or FE FF
    bool bigEndianMark = false;         // FE FF
};

// Looks at the open `file` (reading it through once for an 8-bit file) and leaves it
// positioned at its start. Throws FileError naming `path` when it cannot be read.
XmlFileEncoding detectXmlFileEncoding(QFile &file, const QString &path);

// Lets `parser` read the encoding name that detectXmlFileEncoding gives Windows-1252 files.
void allowWindows1252(XML_ParserStruct *parser);
