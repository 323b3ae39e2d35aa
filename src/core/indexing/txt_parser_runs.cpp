// TxtParser: the runs of the main pass where no detector can fire - words and the
// quiet delimiters between them.
#include "core/indexing/txt_parser.h"

#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexed_file.h"

#include <cstring>

namespace {

// The short form of the word of `length` units at buffer position `pos` of `text`,
// whose eight units from `pos` on are readable.
ScannedWordTable::ShortWord shortWordAt(const QChar *text, int pos, int length)
{
    quint64 low, high;
    std::memcpy(&low, text + (pos - 1), sizeof low);
    std::memcpy(&high, text + (pos + 3), sizeof high);
    return ScannedWordTable::shortWord(low, high, length);
}

} // namespace

// Most of a text is words and the spaces between them, where no detector can fire.
// There the main pass goes from character to character without the full step (see
// step(): no detector, no line feed, no tag before the word to set aside) until a
// character needs one or the buffer needs to slide. A stop is seen when the run ends:
// within a few thousand characters.
bool TxtParser::quietStepsAhead() const
{
    return CurrChar <= lastBeforeSlide() && (isPlainAt(CurrChar) || quietUnitsAt(CurrChar) > 0);
}

// The last buffer position the scan reaches before the buffer slides; the buffer that
// holds the end of the text does not slide.
int TxtParser::lastBeforeSlide() const
{
    return FReader.lastChunk() ? FReader.length() : std::min(FReader.length(), ChunkReader::kSlideAfter);
}

void TxtParser::runQuietSteps()
{
    const int last = lastBeforeSlide();
    while (CurrChar <= last) {
        bool plain = isPlainAt(CurrChar);
        const int quietUnits = plain ? 0 : quietUnitsAt(CurrChar);
        if (!plain && quietUnits == 0) {
            if (!isPlainByteAt(CurrChar))
                break;
            plain = true;
        }
        if (plain && canSkipWithinWord()) {
            if (canRunWords())
                runWords(last);
            else
                skipPlainRun(last);
            continue;
        }
        if (!plain && endWordBeforeWord(last, quietUnits))
            continue;
        WordEnd = CurrChar;
        SavedIndexPosition = FFile.NextIndexNumber();
        wordModeStep(!plain);
        CurrChar += plain ? 1 : quietUnits;
    }
    checkBuffer();
}

// A word that a quiet delimiter (of `units` units) ends right before the next word
// begins can get no tag after it, so the two steps are taken as one (the state is what
// step() at CurrChar and then at the next character leaves), and the word is indexed
// straight from the buffer instead of waiting in cWord.
bool TxtParser::endWordBeforeWord(int last, int units)
{
    const int end = CurrChar;
    const int next = end + units;
    if (!FTagAfterWordOnly || WordBegin == 0 || !cWord.isEmpty() || !cPOS.isEmpty() || next > last
        || !isPlainAt(next))
        return false;
    if (BeginOfElement >= EndOfElement)
        EndOfElement = end - 1;
    SavedIndexPosition = FFile.NextIndexNumber();
    const QStringView word = FReader.text().sliced(WordBegin - 1, end - WordBegin);
    indexWord(word, word.sliced(word.size()), true);
    WordInSentence = WordInParagraph = WordInSection = true;
    WordBegin = WordEnd = next;
    BeginOfElement = FSpanStartForTag = next;
    EndOfElement = -1;
    CurrChar = next + 1;
    return true;
}

// Inside a word whose span is the word's own and that waits for no tag, with tags only
// after words and none inside (see runWords).
bool TxtParser::canRunWords() const
{
    return FTagAfterWordOnly && cWord.isEmpty() && cPOS.isEmpty() && BeginOfElement == WordBegin
        && EndOfElement < BeginOfElement;
}

// From inside a word up to buffer position `last`: a run of what endWordBeforeWord()
// and skipPlainRun() do between them, and the general steps over quiet delimiters
// between two words, word after word, with the scan position and the word's start held
// in locals. Each word is indexed with the span from its first to its last character,
// as endWordBeforeWord() indexes it, but a few words late: its slot in the word table
// is asked for when the word ends, the file's number of the key found there two words
// later, and both are read when the word is indexed, so that the scan of the words
// between hides the waits for a rare word's tables. Words are still looked up and
// indexed in text order. The run stops where the general loop has something else to
// do; the state it leaves is the one the general steps leave.
void TxtParser::runWords(int last)
{
    using ShortWord = ScannedWordTable::ShortWord;
    const QChar *text = FReader.text().data();
    const int stop = SectionNextRegEx >= CurrChar && SectionNextRegEx <= last ? SectionNextRegEx : last + 1;
    int pos = CurrChar;
    int begin = WordBegin;

    struct Pending {
        int begin;
        int end;
        ShortWord shortForm;  // length 0: the word is not short
        quint32 hash;
    };
    constexpr unsigned kLate = 4;  // words scanned, not yet indexed; a power of two
    Pending late[kLate];  // left unset: most runs are a few words long
    unsigned oldest = 0;
    unsigned waiting = 0;
    const auto indexWordAt = [&](const Pending &p) __attribute__((always_inline)) {
        const QStringView word(text + (p.begin - 1), p.end - p.begin);
        const int number = p.shortForm.length > 0 ? FNumbers.scannedShortNumber(word, p.shortForm, p.hash)
                                                  : FNumbers.scannedNumber(word, word.sliced(word.size()), p.hash);
        FFile.AddIndexItem(iitWord, number, -1, FReader.filePosition(p.begin), FReader.filePosition(p.end - 1),
                           CurrentLineNo);
    };
    // The slot for the word just scanned: a free one, or the oldest word's once that
    // word is indexed.
    const auto lateSlot = [&]() -> Pending & {
        if (waiting < kLate)
            return late[(oldest + waiting++) % kLate];
        Pending &slot = late[oldest];
        indexWordAt(slot);
        oldest = (oldest + 1) % kLate;
        return slot;
    };

    // isPlainAt(), quietUnitsAt() and isPlainByteAt() before `stop`, where no match of
    // the section expression begins, on the buffer held in a local.
    const auto plainAt = [&](int at) { return isPlainUnit(text[at - 1].unicode()); };
    const auto quietUnitsBefore = [&](int at) {
        const char16_t c = text[at - 1].unicode();
        if (c >= 256)
            return 0;
        if (FQuietDelimiterTable[c])
            return 1;
        return FDelimiterStartTable[c] ? quietWideDelimiterAt(at) : 0;
    };
    const auto plainByteBefore = [&](int at) {
        const char16_t c = text[at - 1].unicode();
        return c < 256 && FDelimiterStartTable[c] && !wideDelimiterAt(at);
    };

    for (;;) {
        pos = nextNotPlain(pos, stop);
        if (pos >= stop)
            break;
        const int units = quietUnitsBefore(pos);
        if (units == 0) {
            if (!plainByteBefore(pos))
                break;
            ++pos;  // a byte that may begin a delimiter and begins none: the word goes on
            continue;
        }
        // A word that quiet delimiters alone part from the next one gets no tag: the
        // general steps index it as it stands when the next word begins, or at the first
        // of them that is not a space.
        int next = pos + units;
        while (next < stop && !plainAt(next)) {
            const int more = quietUnitsBefore(next);
            if (more == 0)
                break;
            next += more;
        }
        if (next >= stop || !plainAt(next))
            break;
        const QStringView word(text + (begin - 1), pos - begin);
        const bool isShort = word.size() <= ScannedWordTable::kShortUnits && begin + 7 <= FReader.length();
        const ShortWord shortForm = isShort ? shortWordAt(text, begin, int(word.size())) : ShortWord();
        const quint32 hash = isShort ? ScannedWordTable::hashOf(shortForm)
                                     : FileWordNumbers::scannedHash(word, word.sliced(word.size()));
        FNumbers.prefetchScanned(hash);
        lateSlot() = {begin, pos, shortForm, hash};
        if (waiting >= 3)
            FNumbers.prefetchLocal(late[(oldest + waiting - 3) % kLate].hash);
        begin = next;
        pos = next + 1;
    }
    CurrChar = pos;
    if (waiting == 0)
        return;
    for (unsigned i = 0; i < waiting; ++i)
        indexWordAt(late[(oldest + i) % kLate]);
    SavedIndexPosition = FFile.NextIndexNumber() - 1;
    WordInSentence = WordInParagraph = WordInSection = true;
    WordBegin = WordEnd = begin;
    BeginOfElement = FSpanStartForTag = begin;
    EndOfElement = -1;
}

bool TxtParser::skipPlainCharacters()
{
    const int start = CurrChar;
    skipPlainRun(lastBeforeSlide());
    if (CurrChar == start)
        return false;
    checkBuffer();
    return true;
}

// Moves CurrChar over plain characters up to buffer position `last`.
void TxtParser::skipPlainRun(int last)
{
    const int stop = SectionNextRegEx >= CurrChar && SectionNextRegEx <= last ? SectionNextRegEx : last + 1;
    int pos = CurrChar;
    for (;;) {
        pos = nextNotPlain(pos, stop);
        // A byte that may begin a delimiter and begins none is plain too.
        if (pos >= stop || !isPlainByteAt(pos))
            break;
        ++pos;
    }
    CurrChar = pos;
}
