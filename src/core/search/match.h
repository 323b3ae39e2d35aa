#pragma once
// TMatch: one occurrence of a search pattern, as the search records it: positions in
// its unit, the file offsets, the file and the line. Bins keep their matches as records
// of a MatchTable and hand them out as TMatch values (match_table.h); the texts a
// concordance reads back for a match and its sort keys live in the concordance's own
// lines (TConcordanceLine).
//
// Offsets: in an 8-bit file BeginOffest/EndOffset are the 1-based numbers of the first
// byte of the first word and of the last byte of the last word (the index positions
// themselves); in a UTF-16 file (isUnicode) they are 0-based byte offsets of the first
// byte of the first and of the last character (2 x the index position).
//
// A match is a plain value, copied freely.

#include <QtGlobal>

class XmlElement;

class TMatch {
public:
    qint64 BeginOffest = 0;
    qint64 EndOffset = 0;
    int WordsFromBeginning = 0;     // 1-based position of the first word in the unit
    int SentecesFromBeginning = 0;  // 1-based sentence in the unit; 0 for sentence-level matches
    int WordsFromEnd = 0;           // 1 = last word of the unit (sentence-level matches)
    int SentecesFromEnd = 0;        // 1 = last sentence of the unit (other levels)
    int Percent = 0;                // 1 to 100
    int FileNameIndex = 0;          // index into the file-name cache
    int OriOrder = 0;               // place in its concordance as loaded
    int LineNo = 0;
    int Tag = 0;                    // kept and copied; a search leaves it 0 (it withdraws an
                                    // excluded paragraph's matches by their records)
    bool isUnicode = false;

    int FromBeginning(bool UseSentences) const { return UseSentences ? SentecesFromBeginning : WordsFromBeginning; }
    int FromEnd(bool UseSentences) const { return UseSentences ? SentecesFromEnd : WordsFromEnd; }

    // Copies the positions, offsets, file index, isUnicode, LineNo and Tag into `match`;
    // its OriOrder stays as it is.
    void CopyTo(TMatch &match) const;
    // A new match holding what CopyTo copies.
    TMatch CreateCopy() const;

    // Replaces the element's attributes and children by the attributes of the M form.
    void ToXml(XmlElement &element) const;
    // Reads the M form. FileNameIndex is stored as an index into the loaded file-name
    // list and is turned into an index of this run's file-name cache; an index outside
    // the loaded list throws XmlError. A value that is not a number throws ConversionError.
    void FromXml(const XmlElement &element);
};
