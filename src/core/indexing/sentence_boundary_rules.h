#pragma once
// SentenceBoundaryRules: automatic sentence recognition. A character of
// tsSentencesDelimiters ends a sentence unless one of these tests cancels it (made in
// this order, each when its setting is on):
// 1. abbreviation (tsSentencesAbbrevDetect, only for "."): the run of non-delimiter
//    characters right before it (at most 19) is not empty and has no lower-case
//    letter - 'U.S.' and '1999.' go on, 'Mr.' ends unless listed as an exception;
// 2. trailing quotes (tsSentencesIncQuotes): a double quote follows after spaces
//    (looking at most 100 characters ahead);
// 3. capital (tsSentencesCapital): the next word does not begin with a capital
//    (a character that upper-casing leaves unchanged);
// 4. exceptions: the delimiter is part of a listed exception (tsSentencesExceptions,
//    compared without regard to letter case), e.g. 'e.g.' at either of its periods.
//
// Typographic punctuation counts as its ASCII counterpart (char_set.h): an ellipsis
// ends a sentence where "." does and is tested as one, a typographic double quote
// after the delimiter counts as '"', and Unicode spaces as spaces.
//
// The settings are taken once, when the rules are made. The scanned text is in the
// scanner form of its file (text_decoding.h): `eightBit` says which. Used by the
// plain-text parser and by the XML parser for running text.

#include "core/settings/text_match.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class TAppSettings;

class SentenceBoundaryRules {
public:
    SentenceBoundaryRules(const TAppSettings &settings, bool eightBit);

    // The characters of tsSentencesDelimiters.
    const TCharSet &delimiters() const { return FDelimiters; }
    // The number of units of the delimiter at 1-based `pos` of `text`, 0 when none
    // stands there.
    int delimiterAt(QStringView text, int pos) const { return FDelimiters.lengthAt(text, pos - 1, FForm); }
    // At 1-based `pos` of `text` stands a delimiter of `units` units: true when none of
    // the tests cancels the boundary. `wordDelims` are the word delimiters of the parse.
    bool boundaryStands(QStringView text, int pos, int units, const TCharSet &wordDelims) const;

    bool isAbbreviation(QStringView text, int pos, const TCharSet &wordDelims) const;
    bool quoteFollows(QStringView text, int pos, int units) const;
    bool isCapital(QStringView text, int pos, int units, const TCharSet &wordDelims) const;
    bool isInExclusionList(QStringView text, int pos) const;

private:
    char32_t codePointAt(QStringView text, qsizetype index) const;
    char16_t foldForExceptions(QChar c) const;

    bool FEightBit = false;
    TextForm FForm = TextForm::Utf16;
    bool FAbbrevDetect = false;
    bool FIncQuotes = false;
    bool FCapital = false;
    TCharSet FDelimiters;
    std::vector<QString> FExceptions;  // upper-cased, in scanner form
    mutable QString FScratch;
};
