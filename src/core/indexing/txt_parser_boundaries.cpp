// TxtParser: sentence, paragraph and section boundaries, markup tags and the
// regular expressions.
#include "core/indexing/txt_parser.h"

#include "core/common/eight_bit_text.h"
#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"

namespace {

// Scanner-form 8-bit text decoded character by character, as the words of such text
// are (a valid UTF-8 sequence gives its character, any other byte its Windows-1252
// one), so that an expression sees characters, not bytes. `starts` gets the scanner
// index where each unit of the result begins, then the scanner length.
QString decodedForExpressions(QStringView scanned, std::vector<int> &starts)
{
    QString decoded;
    decoded.reserve(scanned.size());
    starts.clear();
    starts.reserve(size_t(scanned.size()) + 1);
    constexpr qsizetype kLongestSequence = 4;
    char bytes[kLongestSequence];
    for (qsizetype at = 0; at < scanned.size();) {
        const char16_t lead = scanned[at].unicode();
        if (lead < 0x80) {
            decoded.append(QChar(lead));
            starts.push_back(int(at++));
            continue;
        }
        const qsizetype available = std::min(kLongestSequence, scanned.size() - at);
        for (qsizetype i = 0; i < available; ++i)
            bytes[i] = char(scanned[at + i].unicode() & 0xFF);
        char32_t code = 0;
        int length = decodeUtf8Sequence(QByteArrayView(bytes, available), code);
        if (length == 0) {
            length = 1;
            code = windows1252Char(uchar(bytes[0])).unicode();
        }
        const QString character = QString::fromUcs4(&code, 1);
        decoded.append(character);
        starts.insert(starts.end(), size_t(character.size()), int(at));
        at += length;
    }
    starts.push_back(int(scanned.size()));
    return decoded;
}

} // namespace

// Moves `matches` on to the first non-empty match that begins at or after the 1-based
// buffer position `from`; -1 when there is none. The engine gives up past its match
// limit, which ends the matches as if there were no more: the rest of the file's
// matches would silently be missing, so that is a RegexError naming the file.
void TxtParser::nextMatch(QRegularExpressionMatchIterator &matches, int from, int &position, int &length) const
{
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        qsizetype begin = match.capturedStart();
        qsizetype end = match.capturedEnd();
        if (!FExpressionUnitStarts.empty()) {
            begin = FExpressionUnitStarts[size_t(begin)];
            end = FExpressionUnitStarts[size_t(end)];
        }
        if (end == begin || begin + 1 < from)
            continue;
        position = static_cast<int>(begin) + 1;
        length = static_cast<int>(end - begin);
        return;
    }
    if (!matches.isValid())
        throw RegexError(QStringLiteral("%1: %2").arg(
            FFile.FileName(), RegexError::tooComplex(matches.regularExpression().pattern(),
                                                     QStringLiteral("the expression engine could not finish "
                                                                    "matching it on the text of the file"))
                                  .message()));
    position = -1;
    length = 0;
}

void TxtParser::addBoundary(TIndexItemType type, int indexId)
{
    FFile.AddIndexItem(type, indexId, -1, FReader.filePosition(CurrChar), 0, CurrentLineNo);
}

QString TxtParser::scannedText(int from, int length) const
{
    const QStringView text = FReader.text().sliced(from - 1, length);
    return FEightBit ? decodeEightBitText(text) : text.toString();
}

// The rest of a heading's line after its marker, which is what the text calls the
// section when every heading begins with the same marker; at most a line's worth of
// the text read so far.
QString TxtParser::headingAfter(int from) const
{
    constexpr int MostHeadingCharacters = 200;
    const QStringView text = FReader.text();
    int end = from;
    while (end - 1 < text.size() && end - from < MostHeadingCharacters && text[end - 1] != u'\n'
           && text[end - 1] != u'\r')
        ++end;
    return end > from ? scannedText(from, end - from).trimmed() : QString();
}

bool TxtParser::DetectSentence()
{
    int newPosition = CurrChar;
    switch (FSettings.tsSentencesType) {
    case 0: {
        const MarkerMatcher *marker = FSentenceStart.matchAt(FReader.text(), CurrChar) ? &FSentenceStart
            : FSentenceStop.matchAt(FReader.text(), CurrChar)                          ? &FSentenceStop
                                                                                       : nullptr;
        if (!marker)
            return false;
        newPosition = CurrChar + marker->length() - 1;
        break;
    }
    case 1: {
        // A delimiter of several units (an ellipsis in 8-bit text) is consumed whole.
        const int units = FSentenceRules.delimiterAt(FReader.text(), CurrChar);
        if (units == 0 || !FSentenceRules.boundaryStands(FReader.text(), CurrChar, units, WordDelims))
            return false;
        newPosition = CurrChar + units - 1;
        break;
    }
    default:
        return false;
    }
    if (WordInSentence)
        addBoundary(iitSentDelimiter);
    CurrChar = newPosition;
    WordInSentence = false;
    return true;
}

bool TxtParser::DetectParagraph()
{
    const QStringView text = FReader.text();
    const int length = FReader.length();
    const auto charsAre = [&](const char *expected) {
        const int n = static_cast<int>(qstrlen(expected));
        if (CurrChar + n - 1 > length)
            return false;
        for (int i = 0; i < n; ++i)
            if (text[CurrChar - 1 + i] != QLatin1Char(expected[i]))
                return false;
        return true;
    };
    // Each boundary needs a word since the last one; `advance` moves to the last
    // character of what it consumed.
    bool found = false;
    const auto boundaryIf = [&](bool holds, int advance) {
        if (!holds || !WordInParagraph)
            return;
        addBoundary(iitParagraphDelimiter);
        WordInParagraph = false;
        CurrChar += advance;
        found = true;
    };
    switch (FSettings.tsParagraphsType) {
    case 0:
        boundaryIf(FParagraphStart.matchAt(text, CurrChar), FParagraphStart.length() - 1);
        boundaryIf(FParagraphStop.matchAt(text, CurrChar), FParagraphStop.length() - 1);
        break;
    case 1:
        boundaryIf(text[CurrChar - 1] == QLatin1Char('\n'), 0);
        break;
    case 2:
        boundaryIf(charsAre("\r\n\r\n"), 3);
        boundaryIf(charsAre("\r\r"), 1);
        boundaryIf(charsAre("\n\n"), 1);
        break;
    case 3:
        boundaryIf(charsAre("\n  "), 2);
        break;
    default:
        break;
    }
    return found;
}

bool TxtParser::DetectSection()
{
    switch (FSettings.tsSectionsType) {
    case 0: return detectSectionByMarkers();
    case 1: return detectSectionByPattern();
    case 2: return detectSectionByRegex();
    default: return false;
    }
}

// Start and stop markers; the section names stay empty.
bool TxtParser::detectSectionByMarkers()
{
    bool found = false;
    for (const MarkerMatcher *marker : {&FSectionStart, &FSectionStop}) {
        if (!WordInSection || !marker->matchAt(FReader.text(), CurrChar))
            continue;
        addBoundary(iitSectionDelimiter, FFile.prevSecNameIndex);
        FFile.prevSecNameIndex = FFile.AddSectionName(QString());
        CurrChar += marker->length() - 1;
        WordInSection = false;
        found = true;
    }
    return found;
}

// A heading matching the wildcard pattern ends the section and names the next one;
// met before the first word, it names the first section and is read as text.
bool TxtParser::detectSectionByPattern()
{
    if (FSectionPattern.isEmpty())
        return false;
    if (FSectionPatternFirst && foldCaseUnit(FReader.at(CurrChar)).unicode() != *FSectionPatternFirst)
        return false;
    const int end = FSectionPattern.matchAt(FReader.text(), CurrChar);
    if (end <= CurrChar)
        return false;  // no heading (an empty one would not move the scan on)
    bool consumed = false;
    if (WordInSection) {
        const int name = FFile.AddSectionName(scannedText(CurrChar, end - CurrChar));
        FFile.SetSectionLabel(name, headingAfter(end));
        addBoundary(iitSectionDelimiter, name);
        CurrChar = end - 1;
        WordInSection = false;
        consumed = true;
    } else if (FirstSection) {
        FFile.SetSectionName(0, scannedText(CurrChar, end - CurrChar));
        FFile.SetSectionLabel(0, headingAfter(end));
    }
    FirstSection = false;
    return consumed;
}

bool TxtParser::detectSectionByRegex()
{
    if (CurrChar != SectionNextRegEx)
        return false;
    const QString name = scannedText(CurrChar, SectionNextRegExL);
    const QString label = headingAfter(CurrChar + SectionNextRegExL);
    if (WordInSection) {
        const int index = FFile.AddSectionName(name);
        FFile.SetSectionLabel(index, label);
        addBoundary(iitSectionDelimiter, index);
    } else if (FirstSection) {
        FFile.SetSectionName(0, name);
        FFile.SetSectionLabel(0, label);
    }
    FirstSection = false;
    CurrChar += SectionNextRegExL - 1;
    nextMatch(FSectionMatches, 0, SectionNextRegEx, SectionNextRegExL);
    WordInSection = false;
    return true;
}

// A markup tag (TagStart ... TagStop) to skip starts here.
bool TxtParser::DetectXMLTag()
{
    if (FTagStart.isEmpty() || FTagStop.isEmpty() || !FSettings.soSkipTags)
        return false;
    if (!FReader.text().sliced(CurrChar - 1).startsWith(FTagStart))
        return false;
    const int stop = findText(FTagStop, CurrChar + static_cast<int>(FTagStart.size()) + 1);
    if (stop == 0)
        return false;
    CurrChar = stop + static_cast<int>(FTagStop.size()) - 1;
    return true;
}

// Character mode: a match of the search expression starts here.
void TxtParser::DetectRegexMath()
{
    if (CurrChar != MatchNextRegEx)
        return;
    const qint64 start = FReader.filePosition(CurrChar);
    FFile.AddIndexItem(iitMatch, 0, -1, start, start + MatchNextRegExL - 1, CurrentLineNo);
    CurrChar += MatchNextRegExL - 1;
    nextMatch(FSearchMatches, 0, MatchNextRegEx, MatchNextRegExL);
}

// A detector that consumed text may have passed over the start of the next match;
// that match is lost with the text, the ones after it are not.
void TxtParser::passOverConsumedMatches()
{
    if (SectionNextRegEx >= 0 && SectionNextRegEx < CurrChar)
        nextMatch(FSectionMatches, CurrChar, SectionNextRegEx, SectionNextRegExL);
    if (MatchNextRegEx >= 0 && MatchNextRegEx < CurrChar)
        nextMatch(FSearchMatches, CurrChar, MatchNextRegEx, MatchNextRegExL);
}

// Runs the expressions over the buffer after each fill or slide.
void TxtParser::CheckRegEx()
{
    QString decoded;
    if (FEightBit && (FSectionRegexOn || FMatchRegexOn))
        decoded = decodedForExpressions(FReader.text(), FExpressionUnitStarts);
    const auto matchesOf = [&](const QRegularExpression &expression) {
        return FEightBit ? expression.globalMatch(decoded) : expression.globalMatch(FReader.text());
    };
    if (FSectionRegexOn) {
        FSectionMatches = matchesOf(reSection);
        nextMatch(FSectionMatches, CurrChar, SectionNextRegEx, SectionNextRegExL);
    }
    if (FMatchRegexOn) {
        FSearchMatches = matchesOf(reMatch);
        nextMatch(FSearchMatches, CurrChar, MatchNextRegEx, MatchNextRegExL);
    } else {
        MatchNextRegEx = -1;
    }
}
