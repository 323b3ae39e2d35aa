/*
 * Turns the lines of one token-per-line file into index items in file order. run() finds the lines
 * in the sliding buffer, readLine() has each classified and hands it on, and the methods below it
 * write words and delimiters. Lines are views into the buffer, with positions counted from 1, so a
 * line has to be dealt with before the buffer slides. Three flags record whether a word came since
 * the last sentence, paragraph and section boundary, and decide whether a delimiter is written.
 * Text attributes are gathered on the way and given to the file once the loop has ended.
 */
#include "core/indexing/token_line_parser.h"

#include "core/indexing/file_word_numbers.h"
#include "core/indexing/indexing_turn.h"
#include "core/indexing/text_decoding.h"
#include "core/settings/app_settings.h"

namespace {

int posColumnOf(const TAppSettings &settings, TCorpusFormat format)
{
    return format == TCorpusFormat::cfConllu ? settings.psConlluPOSColumn : settings.psVrtPOSColumn;
}

} // namespace

// Members are initialized in the order the class declares them: FReader must stay before
// FEightBit, which asks it for the encoding.
TokenLineParser::TokenLineParser(TIndexedFile &file, const TAppSettings &settings, TCorpusFormat format)
    : FFile(file),
      FReader(file.FileName(), file.CurrentProgress()),
      FFormat(format),
      FColumns(tokenColumns(format, posColumnOf(settings, format))),
      FEightBit(!FReader.isUnicode()),
      FNumbers(file.ParseWordNumbers())
{
    file.FileIsUnicode = FReader.isUnicode();
    file.FUnicodeBOM = FReader.isBigEndian();
    FNumbers.useScannedForm(FEightBit, settings.soCaseSensitive);
}

// Lines are read where they stand in the buffer. The buffer slides once the line being
// read begins in the part that a slide keeps, so a line is never cut, unless it is
// longer than that part.
void TokenLineParser::run()
{
    FReader.init(-1);
    int lineStart = 1;
    bool restOfLongLine = false;
    while (!IndexingStopped()) {
        const QStringView text = FReader.text();
        // `lineStart` counts from 1 and `feed` from 0. In "ab\ncd" the feed is at 2, so the first
        // line has 2 + 1 - 1 = 2 characters and the next begins at 4. After a feed at the very end
        // of the buffer, `lineStart` lies one past the text.
        const qsizetype feed = lineStart <= text.size() ? text.indexOf(u'\n', lineStart - 1) : -1;
        if (feed >= 0) {
            if (!restOfLongLine)
                readLine(lineStart, int(feed) + 1 - lineStart);
            restOfLongLine = false;
            lineStart = int(feed) + 2;
            continue;
        }
        if (FReader.lastChunk()) {
            // A file that ends with a line feed leaves nothing here, so no empty extra line is
            // read or counted.
            if (lineStart <= text.size() && !restOfLongLine)
                readLine(lineStart, int(text.size()) + 1 - lineStart);
            break;
        }
        // The line's beginning is about to slide out, so what is buffered is read now. The flag
        // then makes the loop pass over the rest up to the next feed; otherwise the tail would be
        // indexed, and counted, as a line of its own.
        if (lineStart <= ChunkReader::kSlideChars) {
            if (!restOfLongLine)
                readLine(lineStart, int(text.size()) + 1 - lineStart);
            restOfLongLine = true;
            lineStart = int(text.size()) + 1;
        }
        lineStart -= FReader.slide();
        FReader.reportPosition();
    }
    // A stopped parse comes through here too, with the attributes found so far.
    FReader.reportEnd();
    FFile.SetTextAttributes(FAttributes);
}

void TokenLineParser::readLine(int from, int length)
{
    // Counted before the line is classified, so that comments and unknown tags count as well.
    ++FLineNo;
    const QStringView line = FReader.text().sliced(from - 1, length);
    const TTokenLine read = readTokenLine(line, FFormat, FColumns);
    switch (read.kind) {
    case TTokenLineKind::tlkToken:
        addToken(line, read, from);
        break;
    case TTokenLineKind::tlkSentenceStart:
    case TTokenLineKind::tlkSentenceEnd:
    case TTokenLineKind::tlkSentenceBreak:
        endSentence(from);
        break;
    case TTokenLineKind::tlkParagraphStart:
    case TTokenLineKind::tlkParagraphEnd:
        endParagraph(from);
        break;
    case TTokenLineKind::tlkSectionStart:
        beginSection(read.attributes.in(line), read.beginsText, from);
        break;
    case TTokenLineKind::tlkSectionEnd:
        endSection(from, QString());
        break;
    case TTokenLineKind::tlkNone:
        break;
    }
}

// Vertical files write "<", ">" and "&" in tokens as references (a line that begins with
// "<" is a tag); the scanned text is remembered, so a token is unescaped once a parse.
int TokenLineParser::tokenNumber(QStringView word, QStringView pos)
{
    const bool escaped = FFormat == TCorpusFormat::cfVertical && (word.contains(u'&') || pos.contains(u'&'));
    if (!escaped)
        return FNumbers.scannedNumber(word, pos);
    quint32 hash = 0;
    // Looking up the scanned text first spares a known token the decoding and unescaping below.
    const int number = FNumbers.findScanned(word, pos, hash);
    if (number >= 0)
        return number;
    // Decoding has to come before unescaping: a reference may stand for a character beyond one
    // byte, which the decoder would then misread as scanner form.
    return FNumbers.scannedNumberOf(word, pos, hash, unescapedAttribute(decoded(word)),
                                   unescapedAttribute(decoded(pos)));
}

void TokenLineParser::addToken(QStringView line, const TTokenLine &token, int from)
{
    const int number = tokenNumber(token.word.in(line), token.pos.in(line));
    const qint64 start = FReader.filePosition(from + token.word.at);
    // The end is inclusive: a word of 5 units ends at start + 4. The length is that of the scanned
    // text, so "&lt;" covers 4 positions though it stands for one character.
    FFile.AddIndexItem(iitWord, number, -1, start, start + token.word.length - 1, FLineNo);
    WordInSentence = WordInParagraph = WordInSection = true;
    // The first token closes the run of "# newdoc" lines whose pairs are gathered; later documents
    // add nothing.
    if (FTakingAttributes) {
        FTakingAttributes = false;
        FAttributesTaken = true;
    }
}

void TokenLineParser::addBoundary(TIndexItemType type, int indexId, int from)
{
    FFile.AddIndexItem(type, indexId, -1, FReader.filePosition(from), 0, FLineNo);
}

void TokenLineParser::endSentence(int from)
{
    // With "</s>" followed by "<s>", the first writes the delimiter and clears the flag, and the
    // second then writes nothing.
    if (WordInSentence)
        addBoundary(iitSentDelimiter, 0, from);
    WordInSentence = false;
}

void TokenLineParser::endParagraph(int from)
{
    if (WordInParagraph)
        addBoundary(iitParagraphDelimiter, 0, from);
    // The sentence flag is cleared without a delimiter of its own, so a "</s>" after "</p>" adds
    // none.
    WordInParagraph = WordInSentence = false;
}

// The item names the section that follows it (empty: numbered by the search).
void TokenLineParser::endSection(int from, const QString &nextName)
{
    if (WordInSection) {
        // The index is kept so that beginSection can still name this entry: "</text>" adds it with
        // an empty name, and a "<text id="B">" following without a word between fills in "B".
        FFile.prevSecNameIndex = FFile.AddSectionName(nextName);
        addBoundary(iitSectionDelimiter, FFile.prevSecNameIndex, from);
    }
    WordInSection = WordInParagraph = WordInSentence = false;
}

void TokenLineParser::beginSection(QStringView attributes, bool beginsText, int from)
{
    const QString name = sectionName(attributes);
    if (WordInSection)
        endSection(from, name);
    else if (!name.isEmpty())
        FFile.SetSectionName(FFile.prevSecNameIndex, name);
    if (beginsText)
        takeTextAttributes(attributes);
}

QString TokenLineParser::sectionName(QStringView attributes) const
{
    QString name;
    const auto takeId = [&](QStringView key, QStringView value) {
        // The first id with a value wins. The key must be lower-case, unlike tag names, which
        // match in any case.
        if (name.isEmpty() && key == u"id")
            name = decoded(value);
    };
    if (FFormat == TCorpusFormat::cfConllu)
        forKeyValue(attributes, takeId);
    else
        forEachTagAttribute(attributes, takeId);
    return FFormat == TCorpusFormat::cfConllu ? name : unescapedAttribute(name);
}

void TokenLineParser::takeTextAttributes(QStringView attributes)
{
    if (FAttributesTaken)
        return;
    const auto take = [&](QStringView key, QStringView value) {
        const QString name = decoded(key);
        // The first value of a name is kept, also across several "# newdoc" lines.
        for (const auto &[known, _] : FAttributes) {
            if (known == name)
                return;
        }
        FAttributes.append({name, FFormat == TCorpusFormat::cfConllu ? decoded(value)
                                                                     : unescapedAttribute(decoded(value))});
    };
    if (FFormat == TCorpusFormat::cfConllu) {
        forKeyValue(attributes, take);
        // A CoNLL-U line carries a single pair, so gathering stays open for further lines until a
        // token comes. A vertical tag holds all its attributes, and below the first one closes the
        // matter even when it has none.
        FTakingAttributes = true;
        return;
    }
    forEachTagAttribute(attributes, take);
    FAttributesTaken = true;
}

QString TokenLineParser::decoded(QStringView scanned) const
{
    // Both branches return a string with its own storage, so names and attributes outlast the
    // buffer's slides.
    return FEightBit ? decodeEightBitText(scanned) : scanned.toString();
}
