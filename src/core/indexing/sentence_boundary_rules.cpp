/*
 * Decides whether a delimiter found in scanned text really ends a sentence. The constructor brings
 * the delimiters and exceptions into a form that can be compared with the text unit by unit, and
 * boundaryStands() then runs the enabled tests, each looking a short way back or ahead from the
 * delimiter. Positions passed in are 1-based, while the character helpers take 0-based indexes,
 * hence the many `- 1` terms.
 */
#include "core/indexing/sentence_boundary_rules.h"

#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"

namespace {

constexpr int kAbbreviationReach = 19;  // characters looked at before a period
constexpr int kQuoteReach = 100;        // characters looked at after a delimiter

// Full upper-casing would change the character: it has a different upper-case
// form, or it is a lower-case letter whose upper case is longer (such as ß).
bool changesWhenUpperCased(char32_t c)
{
    return QChar::toUpper(c) != c || QChar::category(c) == QChar::Letter_Lowercase;
}

bool hasCaseChangingChar(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is judged as one character, because its halves have no letter case of
        // their own.
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (changesWhenUpperCased(c))
            return true;
    }
    return false;
}

// Keeps the length, unlike QString::toUpper(), which turns ß into SS. The scanned text is folded
// one unit at a time too, so both sides stay aligned.
QString upperCasedPerCharacter(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        c = c.toUpper();
    return folded;
}

} // namespace

SentenceBoundaryRules::SentenceBoundaryRules(const TAppSettings &settings, bool eightBit)
    : FEightBit(eightBit),
      FForm(eightBit ? TextForm::EightBit : TextForm::Utf16),
      FAbbrevDetect(settings.tsSentencesAbbrevDetect),
      FIncQuotes(settings.tsSentencesIncQuotes),
      FCapital(settings.tsSentencesCapital)
{
    FDelimiters = StringToCharSet(settings.tsSentencesDelimiters);
    for (const QString &exception : settings.tsSentencesExceptions) {
        if (exception.isEmpty())
            continue;
        FExceptions.push_back(eightBit ? eightBitScannerForm(exception.toUpper())
                                       : upperCasedPerCharacter(exception));
    }
}

// A test can only cancel the boundary, not restore it, so the order does not affect the result.
bool SentenceBoundaryRules::boundaryStands(QStringView text, int pos, int units, const TCharSet &wordDelims) const
{
    bool stands = true;
    if (FAbbrevDetect && isAbbreviation(text, pos, wordDelims))
        stands = false;
    if (FIncQuotes && quoteFollows(text, pos, units))
        stands = false;
    if (FCapital && !isCapital(text, pos, units, wordDelims))
        stands = false;
    if (isInExclusionList(text, pos))
        stands = false;
    return stands;
}

bool SentenceBoundaryRules::isAbbreviation(QStringView text, int pos, const TCharSet &wordDelims) const
{
    if (text[pos - 1] != QLatin1Char('.') && asciiCounterpart(textCharAt(text, pos - 1, FForm).code) != U'.')
        return false;
    int first = pos;
    // Walks back to the start of the run. In "in 99." with the space as a delimiter, pos is 6 and
    // first goes from 6 to 4, which gives the run "99"; without a letter that has case, it counts
    // as an abbreviation.
    while (first - 1 >= 1 && first - 1 >= pos - kAbbreviationReach
           && wordDelims.lengthEndingAt(text, first - 2, FForm) == 0)
        --first;
    if (first == pos)
        return false;
    QStringView run = text.sliced(first - 1, pos - first);
    // The case test works on Unicode characters, so eight-bit units have to be decoded first.
    if (FEightBit)
        run = decodeEightBit(run, FScratch);
    return !hasCaseChangingChar(run);
}

bool SentenceBoundaryRules::quoteFollows(QStringView text, int pos, int units) const
{
    const int n = static_cast<int>(text.size());
    const int end = pos + units - 1;  // the delimiter's last unit
    if (end + 1 >= n)
        return false;
    // For a one-unit delimiter at 10 the units 11 to 110 are looked at, or fewer when the text
    // ends sooner.
    const int last = std::min(n, end + kQuoteReach);
    int i = end + 1;
    TextChar c = textCharAt(text, i - 1, FForm);
    while (i <= last && isSpaceLike(c.code)) {
        i += c.units;
        if (i <= n)
            c = textCharAt(text, i - 1, FForm);
    }
    // When the spaces run to the end of the text, c still holds the last one read, so i has to be
    // checked again before c is used.
    return i <= last && asciiCounterpart(c.code) == U'"';
}

bool SentenceBoundaryRules::isCapital(QStringView text, int pos, int units, const TCharSet &wordDelims) const
{
    const int n = static_cast<int>(text.size());
    // Skips the word delimiters after the sentence delimiter. In "Go. 5 men" with the space as a
    // delimiter, i goes from 4 to 5, and the digit passes as a capital because upper-casing leaves
    // it as it is.
    int i = pos + units;
    while (i <= n) {
        const int delimiter = wordDelims.lengthAt(text, i - 1, FForm);
        if (delimiter == 0)
            break;
        i += delimiter;
    }
    if (i > n)
        return true;  // nothing follows that could be a small letter
    return !changesWhenUpperCased(codePointAt(text, i - 1));
}

bool SentenceBoundaryRules::isInExclusionList(QStringView text, int pos) const
{
    const char16_t current = foldForExceptions(text[pos - 1]);
    const int n = static_cast<int>(text.size());
    for (const QString &exception : FExceptions) {
        const int length = static_cast<int>(exception.size());
        // Tries each place p in the exception where the current character could stand. For "E.G."
        // and the text "e.g. x", the period at 2 matches with p = 2 and start = 1; the period at 4
        // fails with p = 2 but matches with p = 4, again from start 1.
        for (int p = 1; p <= length; ++p) {
            if (exception[p - 1].unicode() != current)
                continue;
            const int start = pos - p + 1;
            if (start < 1 || start + length - 1 > n)
                continue;
            bool equal = true;
            for (int k = 0; k < length && equal; ++k)
                equal = foldForExceptions(text[start - 1 + k]) == exception[k].unicode();
            if (equal)
                return true;
        }
    }
    return false;
}

char32_t SentenceBoundaryRules::codePointAt(QStringView text, qsizetype index) const
{
    if (FEightBit)
        return eightBitCodePointAt(text, index);
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[index + 1]);
    return c.unicode();
}

// Must fold the text the way the constructor folded the exceptions. In eight-bit text only a to z
// change, so units outside ASCII are compared as they are.
char16_t SentenceBoundaryRules::foldForExceptions(QChar c) const
{
    const char16_t u = c.unicode();
    if (!FEightBit)
        return c.toUpper().unicode();
    return u >= 'a' && u <= 'z' ? char16_t(u - ('a' - 'A')) : u;
}
