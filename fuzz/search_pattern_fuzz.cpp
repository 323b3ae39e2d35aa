// Search patterns of the three syntaxes, in word and in character mode, compiled against
// a small fixed dictionary as a search does before it walks the corpus; and the wildcard
// matchers behind them (MatchPattern for dictionary entries, IsWildCard for the section
// headings of plain-text indexing).
//
// Promises checked:
// - compiling throws nothing but RegexError, and that only for an expression that does
//   not compile;
// - an entry fills a slot exactly when the rule of the syntax says so: the word matches
//   the term (and for word/tag the part of speech its pattern, when there is one), or
//   the expression is found in the word; with an unknown syntax nothing fills anything;
// - MatchPattern agrees with TermTextMatcher and with a plain table-filling matcher of
//   the wildcard language written here;
// - IsWildCard answers 0 or a position from the start to just past the end, the same
//   from a fresh matcher and from one reused across texts of other lengths, and the
//   same with tag skipping when the text holds no tag.
//
// Input: a settings byte, a wildcard-variant byte, then the pattern as UTF-8. Patterns
// longer than kMaxPatternBytes are cut: people type short patterns, and every token
// and character is compiled on its own, so a longer one finds nothing a short one
// does not.

#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/indexing/index_dictionary.h"
#include "core/search/search_pattern.h"
#include "core/search/term_text_matcher.h"
#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"
#include "core/settings/wildcard_matcher.h"

#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace {

// The settings byte and the wildcard-variant byte.
constexpr size_t kHeaderBytes = 2;
constexpr size_t kMaxPatternBytes = 96;
// Slots checked entry by entry.
constexpr int kCheckedSlots = 12;
// The heading matcher sees at most this much of the pattern. The longest heading text
// has 26 characters, so a longer pattern already covers every case a pattern can have
// against these texts (longer than the text, more wildcards than characters); the
// matcher's work grows with the pattern's length times the text's at every start.
constexpr qsizetype kMaxHeadingPatternChars = 40;

struct Entry {
    const char16_t *word;
    const char16_t *pos;
};

// Words and single characters (the entries of character mode), with and without parts
// of speech, in both letter cases, with letters whose upper case is longer (ß, ﬁ) or
// outside Latin-1, and the wildcard and separator characters themselves.
constexpr Entry kEntries[] = {
    { u"the", u"AT" },
    { u"THE", u"AT" },
    { u"can", u"MD" },
    { u"can", u"NN" },
    { u"can", u"" },
    { u"colour", u"NN" },
    { u"color", u"NN" },
    { u"Colour", u"" },
    { u"concatenate", u"VB" },
    { u"cat", u"NN" },
    { u"ct", u"" },
    { u"coat", u"NN" },
    { u"straße", u"NN" },
    { u"STRASSE", u"NN" },
    { u"ﬁsh", u"NN" },
    { u"äpfel", u"NNS" },
    { u"Äpfel", u"NNS" },
    { u"σοφία", u"NN" },
    { u"日本", u"NP" },
    { u"a", u"" },
    { u"b", u"" },
    { u"c", u"" },
    { u" ", u"" },
    { u"*", u"" },
    { u"?", u"" },
    { u"%", u"" },
    { u"@", u"" },
    { u"&", u"" },
    { u"", u"" },
    { u"<b>", u"TAG" },
    { u"computer", u"NN" },
    { u"program", u"NN" },
};

// Texts the section-heading matcher scans, of several lengths.
constexpr const char16_t *kHeadingTexts[] = {
    u"Chapter 7 begins",
    u"xx<Sec>yy",
    u"aaaaaaaaaaaaaaaaaaaaaaaaab",
    u"",
    u"ß",
    u"<b>Part</b> II",
};

TIndexDictionary &dictionary()
{
    static TIndexDictionary instance;
    if (instance.ItemsCount() == 0) {
        for (const Entry &entry : kEntries)
            instance.AddWord(QStringView(entry.word), QStringView(entry.pos));
    }
    return instance;
}

void applySettings(quint8 settingsByte, quint8 wildcardVariant)
{
    TAppSettings &settings = appSettings();
    settings.SetDefaults();
    settings.swSyntax = settingsByte % 5; // 1 to 3, and two values no syntax has
    settings.soWords = !(settingsByte & 0x08);
    settings.soCaseSensitive = settingsByte & 0x10;
    settings.sdAtMinWords = (settingsByte >> 5) & 1;
    settings.sdAtMaxWords = (settingsByte >> 6) * 2;
    switch (wildcardVariant % 5) {
    case 1:
        settings.wcStar = QStringLiteral("#");
        break; // a wildcard of another character
    case 2:
        settings.wcPercent.clear();
        break; // no such wildcard
    case 3:
        settings.wcQuestion = QStringLiteral("??");
        break; // a wildcard of two characters
    case 4:
        settings.wcStar = settings.wcQuestion;
        break; // two wildcards alike
    default:
        break;
    }
    if (wildcardVariant & 0x10)
        settings.sdAmpersant = QStringLiteral("/");
    if (wildcardVariant & 0x20)
        settings.sdAt = QStringLiteral("*");
}

// The wildcard language, filled into a table: rest of text i matches rest of pattern j.
bool tableMatch(const QString &text, const QString &pattern)
{
    const TAppSettings &settings = appSettings();
    if (pattern.isEmpty())
        return true;
    auto first = [](const QString &setting) {
        return setting.isEmpty() ? char32_t(0x110000) : setting.front().unicode();
    };
    const char32_t star = first(settings.wcStar), percent = first(settings.wcPercent),
                   question = first(settings.wcQuestion);
    const QString t = settings.soCaseSensitive ? text : text.toUpper();
    const QString p = settings.soCaseSensitive ? pattern : pattern.toUpper();
    const qsizetype n = t.size(), m = p.size();
    std::vector<char> next(size_t(m + 1)), row(size_t(m + 1));
    // Row for the empty rest of text.
    next[size_t(m)] = 1;
    for (qsizetype j = m - 1; j >= 0; --j)
        next[size_t(j)] = (p[j].unicode() == star || p[j].unicode() == percent) && next[size_t(j + 1)];
    for (qsizetype i = n - 1; i >= 0; --i) {
        row[size_t(m)] = 0;
        for (qsizetype j = m - 1; j >= 0; --j) {
            const char32_t c = p[j].unicode();
            if (c == star)
                row[size_t(j)] = row[size_t(j + 1)] || next[size_t(j)];
            else if (c == percent)
                row[size_t(j)] = row[size_t(j + 1)] || next[size_t(j + 1)];
            else
                row[size_t(j)] = (c == question || p[j] == t[i]) && next[size_t(j + 1)];
        }
        std::swap(row, next);
    }
    return next[0];
}

void checkMatchPattern(const QString &text, const QString &pattern)
{
    const bool matched = MatchPattern(text, pattern);
    fuzz::require(
        matched == TermTextMatcher(pattern).matches(text), "TermTextMatcher agrees with MatchPattern");
    fuzz::require(matched == tableMatch(text, pattern), "MatchPattern follows the wildcard language");
}

// The part-of-speech pattern of each slot: terms that take no slot are left out.
QStringList slotPartsOfSpeech(const SearchPattern &compiled)
{
    const TAppSettings &settings = appSettings();
    QStringList parts;
    for (int term = 0; term < compiled.Terms().size(); ++term) {
        const QString &text = compiled.Terms().at(term);
        const bool steers = settings.soWords
            ? text == settings.sdAt
            : text == settings.wcStar || text == settings.wcQuestion || text == settings.wcPercent;
        if (!steers)
            parts.append(compiled.TermsPos().at(term));
    }
    return parts;
}

// Whether an entry may fill a slot, by the rule of each syntax. `expression` is the
// slot's term compiled, for the regular-expression syntax.
bool expectedFill(
    const TDicItem &item, const QString &term, const QString &pos, const QRegularExpression &expression)
{
    switch (appSettings().swSyntax) {
    case 1:
        return MatchPattern(item.sWord, term);
    case 2:
        return expression.match(item.sWord).hasMatch();
    case 3:
        return MatchPattern(item.sWord, term) && (pos.isEmpty() || MatchPattern(item.sPOS, pos));
    default:
        return false;
    }
}

QRegularExpression slotExpression(const QString &term)
{
    if (appSettings().swSyntax != 2)
        return QRegularExpression();
    return QRegularExpression(term,
        appSettings().soCaseSensitive ? QRegularExpression::NoPatternOption
                                      : QRegularExpression::CaseInsensitiveOption);
}

bool allExpressionsCompile(const SearchPattern &compiled)
{
    for (const QString &term : compiled.SlotTerms()) {
        if (!QRegularExpression(term).isValid())
            return false;
    }
    return true;
}

// Slots are compiled one by one: a spread of them, the first and last among them, shows
// what all would.
std::vector<int> checkedSlots(int slotCount)
{
    std::vector<int> chosen;
    const int count = std::min(slotCount, kCheckedSlots);
    for (int k = 0; k < count; ++k)
        chosen.push_back(slotCount <= kCheckedSlots ? k : k * (slotCount - 1) / (kCheckedSlots - 1));
    return chosen;
}

void checkCompiledPattern(const QString &pattern)
{
    const TAppSettings &settings = appSettings();
    TIndexDictionary &entries = dictionary();
    SearchPattern compiled;
    compiled.ParcePattern(pattern);
    fuzz::require(
        compiled.Terms().size() == compiled.TermsPos().size(), "a part of speech beside every term");
    const QStringList parts = slotPartsOfSpeech(compiled);
    fuzz::require(parts.size() == compiled.SlotCount(), "every term but the steering ones takes a slot");
    try {
        compiled.PrepareDictionary(entries);
    } catch (const RegexError &) {
        fuzz::require(settings.swSyntax == 2 && settings.soWords && !allExpressionsCompile(compiled),
            "only an expression that does not compile is refused");
        return;
    }
    if (compiled.MatchesComeFromIndex()) {
        compiled.UnPrepareDictionary();
        return;
    }
    for (const int slot : checkedSlots(compiled.SlotCount())) {
        const QString &term = compiled.SlotTerms().at(slot);
        const QRegularExpression expression = slotExpression(term);
        for (int entry = 0; entry < entries.ItemsCount(); ++entry) {
            const bool fills = compiled.Fills(entry, slot);
            fuzz::require(fills == expectedFill(entries.ItemByIndex(entry), term, parts.at(slot), expression),
                "an entry fills a slot exactly when the syntax's rule says so");
            if (slot == 0)
                fuzz::require(fills == compiled.FillsFirst(entry), "FillsFirst is Fills of slot 0");
        }
        fuzz::require(!compiled.Fills(entries.ItemsCount(), slot), "an entry added later fills nothing");
    }
    compiled.UnPrepareDictionary();
}

void checkHeadingMatcher(const QString &pattern)
{
    const WildcardMatcher reused(pattern);
    for (const char16_t *heading : kHeadingTexts) {
        const QString text = QString::fromUtf16(heading);
        const bool hasTags = text.contains(appSettings().TagStart);
        // IsWildCard compiles the pattern on every call, as a section heading test does.
        const WildcardMatcher fresh(pattern);
        for (int start = 0; start <= text.size() + 2; ++start) {
            const int end = fresh.matchAt(text, start);
            fuzz::require(
                end == 0 || (end >= start && end <= text.size() + 1), "a match ends inside the text");
            fuzz::require(end == reused.matchAt(text, start), "a reused matcher answers as a fresh one");
            // Skipping is the same walk with one more test per character: every
            // fourth start and the last show it.
            const bool skipChecked = start % 4 == 0 || start == text.size() + 2;
            if (!hasTags && skipChecked)
                fuzz::require(
                    end == fresh.matchAtSkippingTags(text, start), "skipping absent tags changes nothing");
        }
        fuzz::require(
            fresh.matchAt(text, 1) == IsWildCard(text, pattern, 1, false), "IsWildCard is the matcher");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kHeaderBytes + kMaxPatternBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::InputReader input(data, size);
    const quint8 settingsByte = input.byte();
    const quint8 wildcardVariant = input.byte();
    const QString pattern = QString::fromUtf8(input.take(kMaxPatternBytes));
    applySettings(settingsByte, wildcardVariant);

    for (const Entry &entry : kEntries)
        checkMatchPattern(QString::fromUtf16(entry.word), pattern);
    checkCompiledPattern(pattern);
    checkHeadingMatcher(pattern.left(kMaxHeadingPatternChars));
    return 0;
}
