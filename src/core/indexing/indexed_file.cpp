#include "core/indexing/indexed_file.h"

#include "core/common/progress.h"
#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/private_folder.h"
#include "core/indexing/corpus_file_format.h"
#include "core/indexing/index_cache.h"
#include "core/indexing/file_word_numbers.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/index_store.h"
#include "core/indexing/indexing_turn.h"
#include "core/settings/app_settings.h"

#include <QScopeGuard>
#include <cstring>
#include <stdexcept>

namespace {

// Gives the parse its progress sink for one scope, and takes it away on every way out.
class ParseProgress {
public:
    ParseProgress(ProgressSink *&slot, ProgressSink *progress) : FSlot(slot) { FSlot = progress; }
    ~ParseProgress() { FSlot = nullptr; }
    ParseProgress(const ParseProgress &) = delete;
    ParseProgress &operator=(const ParseProgress &) = delete;

private:
    ProgressSink *&FSlot;
};

} // namespace

// What a parse side by side replaces, kept until the parse is committed or dropped.
struct TIndexedFile::TPreviousIndex {
    std::unique_ptr<IndexStore> Store;
    QStringList SectionNames;
    QStringList SectionLabels;
    TTextAttributes TextAttributes;
    qint64 TotalIndexedItems = -1;
    qint64 WordItems = 0;
    TFileStamp Stamp;
    bool Parsed = false;
    bool ParcedForCharacterRegex = false;
    bool FileIsUnicode = false;
    bool UnicodeBOM = false;
};

TIndexedFile::TIndexedFile()
    : FStore(std::make_unique<IndexStore>(QString()))
{
}

// The stores delete their temporary index files.
TIndexedFile::~TIndexedFile() = default;

void TIndexedFile::SetFileName(const QString &AFileName)
{
    if (AdoptFileName(AFileName))
        ParceIt();
}

bool TIndexedFile::AdoptFileName(const QString &AFileName)
{
    // A FIFO or a device would keep the reader waiting, or read for ever.
    if (!IsNativeRegularFile(AFileName))
        return false;
    // A relative name would name another file, or none, from another folder: a
    // workspace is opened again from anywhere, and contexts are read long after.
    FFileName = AbsoluteNativePath(AFileName);
    FStore->setCorpusFile(FFileName);
    FParsed = false;
    return true;
}

void TIndexedFile::ParceIt()
{
    const ParseProgress inUse(Fpf, ProgressForm);
    if (Fpf) {
        Fpf->setText(QStringLiteral("Building index for file ") + fileNameOnly(FFileName));
        Fpf->processEvents();
    }
    DoParce();
}

TIndexedFile::TFileStamp TIndexedFile::stampOf(const QString &fileName)
{
    struct stat status {};
    if (!NativeFileStatus(fileName, status))
        return {};
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000};
}

bool TIndexedFile::ChangedSinceIndexing() const
{
    return FParsed && stampOf(FFileName) != FIndexedStamp;
}

void TIndexedFile::DoParce()
{
    beginParse(nullptr);
    try {
        if (!FCached)
            parseBody();
    } catch (...) {
        FreeIndexFileOnFailure();
        throw;
    }
    commitParse();
}

void TIndexedFile::parseSideBySide(IndexingTurn &turn, ProgressSink *progress, int maxHeldItems)
{
    const ParseProgress inUse(Fpf, progress);
    beginParse(&turn, maxHeldItems);
    // Failed or not, the file may wait for its turn: it keeps its own words, not the
    // tables it looked them up in.
    const auto tablesGoBack = qScopeGuard([this] { FNumbers->endParse(); });
    if (!FCached)
        parseBody();
}

// Without a turn (one file at a time) the old index goes before the new one is built
// and the words enter the dictionary as they are met. With one, the old index stays
// until the new one is committed, and the new one is held until the file's turn.
void TIndexedFile::beginParse(IndexingTurn *turn, int maxHeldItems)
{
    // A kept index found damaged is not taken again, however the cache was left.
    const bool refuseKept = KeptIndexDamaged();
    FTurn = turn;
    // Taken before reading, so that a change made while the file is read shows later.
    FBuildStamp = stampOf(FFileName);
    FPrevious = std::make_unique<TPreviousIndex>(TPreviousIndex{std::move(FStore), FSectionNames, FSectionLabels,
                                                                FTextAttributes, TotalIndexedItems, FWordItems,
                                                                FIndexedStamp, FParsed,
                                                                FParcedForCharacterRegex, FileIsUnicode,
                                                                FUnicodeBOM});
    FStore = std::make_unique<IndexStore>(FFileName);
    if (!turn)
        FPrevious.reset();
    FParsed = false;
    TotalIndexedItems = -1;
    FWordItems = 0;
    FStore->allocateWindow();
    FSectionNames = QStringList{QString()};
    FSectionLabels.clear();
    FTextAttributes.clear();
    prevSecNameIndex = 0;
    if (FNumbers)
        FNumbers->clear();
    else
        FNumbers = borrowFileWordNumbers();
    FCached.reset();
    FParseComplete = false;
    FCacheKey = IndexCacheKey(FFileName);
    if (!FCacheKey.isEmpty() && !refuseKept && takeCachedIndex())
        return;
    if (turn)
        FStore->beginHold(maxHeldItems);
    else
        FNumbers->resolve(indexDictionary());
}

// The entry's words are numbered as the parse would number them, not yet entered
// into the dictionary; its blocks are walked in place.
bool TIndexedFile::takeCachedIndex()
{
    std::unique_ptr<TCachedIndex> kept = FindCachedIndex(FCacheKey);
    if (!kept)
        return false;
    const bool caseSensitive = appSettings().soCaseSensitive;
    for (size_t local = 0; local < kept->Words.size(); ++local) {
        const auto &[word, pos] = kept->Words[local];
        if (FNumbers->localNumber(word, pos, caseSensitive) != int(local)) {
            FNumbers->clear();
            return false;
        }
    }
    std::shared_ptr<TPrivateFolder> folder;
    QString name;
    try {
        folder = TPrivateFolder::current();
    } catch (const FileError &) {
        // Read in place.
    }
    if (folder && !folder->linkFile(kept->EntryHandle, QStringLiteral("tvk"), name))
        folder.reset();
    FStore->adoptKept(std::move(folder), name,
                      {kept->EntryPath, kept->DataOffset, kept->BlockOffsets, kept->BlockSums, kept->Records,
                       kept->BlockBytes, kept->UnitStarts, kept->FilterSum, kept->UnitSum,
                       kept->FileFilterSum});
    FCached = std::move(kept);
    return true;
}

// At the file's turn, once its words are in the dictionary.
void TIndexedFile::useCachedIndex()
{
    FStore->renumberOnRead(FNumbers->wordNumbers());
    TotalIndexedItems = FCached->Records - 1;
    FWordItems = FCached->WordItems;
    FSectionNames = FCached->SectionNames;
    FSectionLabels = FCached->SectionLabels;
    FTextAttributes = FCached->TextAttributes;
    FileIsUnicode = FCached->FileIsUnicode;
    FUnicodeBOM = FCached->UnicodeBOM;
    FParcedForCharacterRegex = false;
}

// A complete parse of a file unchanged while it was read goes into the cache.
void TIndexedFile::keepInCache() noexcept
{
    if (FCacheKey.isEmpty() || !FParseComplete || FParcedForCharacterRegex)
        return;
    try {
        if (IndexCacheKey(FFileName) != FCacheKey)
            return;
        const TIndexDictionary &dictionary = indexDictionary();
        const std::vector<int> &numbers = FNumbers->wordNumbers();
        TCachedIndex content;
        content.Words.reserve(numbers.size());
        // Kept from file to file, and only the file's own numbers set and reset: a corpus
        // of many small files has a large dictionary.
        thread_local std::vector<int> localOf;
        localOf.resize(size_t(dictionary.ItemsCount()), -1);
        const auto reset = qScopeGuard([&] {
            for (const int number : numbers)
                localOf[size_t(number)] = -1;
        });
        for (size_t local = 0; local < numbers.size(); ++local) {
            const TDicItem &entry = dictionary.ItemByIndex(numbers[local]);
            content.Words.emplace_back(entry.sWord, entry.sPOS);
            localOf[size_t(numbers[local])] = int(local);
        }
        content.SectionNames = FSectionNames;
        content.SectionLabels = FSectionLabels;
        content.TextAttributes = FTextAttributes;
        content.FileIsUnicode = FileIsUnicode;
        content.UnicodeBOM = FUnicodeBOM;
        content.WordItems = FWordItems;
        content.Records = TotalIndexedItems + 1;
        KeepCachedIndex(FCacheKey, content, *FStore, localOf);
    } catch (...) {
        // Not kept: the file is parsed again next time.
    }
}

void TIndexedFile::parseBody()
{
    const auto completeOrNot = qScopeGuard([this] { FParseComplete = !IndexingStopped(); });
    const TCorpusFormat format = corpusFileFormat(FFileName);
    switch (format) {
    case TCorpusFormat::cfXml:
        DoParceXML();
        break;
    case TCorpusFormat::cfVertical:
    case TCorpusFormat::cfConllu:
        DoParceTokenLines(format);
        break;
    case TCorpusFormat::cfPlainText:
        DoParceTXT();
        break;
    }
}

// The file's words enter the dictionary in the order first met, and the held items
// get their dictionary numbers.
void TIndexedFile::enterWords()
{
    FNumbers->resolve(indexDictionary());
    if (FStore->holding())
        FStore->endHold(FNumbers->wordNumbers());
}

void TIndexedFile::commitParse()
{
    try {
        enterWords();
        if (FCached)
            useCachedIndex();
        else
            TotalIndexedItems = FStore->finishWriting() - 1;
        FIndexedStamp = FBuildStamp;
        FParsed = true;
    } catch (...) {
        FreeIndexFileOnFailure();
        throw;
    }
    if (!FCached)
        keepInCache();
    FCached.reset();
    // The key holds every indexing setting: kept by every file of a corpus, it would
    // cost kilobytes a file. The next parse makes it anew.
    FCacheKey.clear();
    FreeIndexBuffer();
    FPrevious.reset();
    FTurn = nullptr;
    giveBackFileWordNumbers(std::move(FNumbers));
}

void TIndexedFile::failParse() noexcept
{
    try {
        if (FNumbers)
            FNumbers->resolve(indexDictionary());
    } catch (...) {
        // Out of memory: the words of a file that failed anyway stay out.
    }
    FreeIndexFileOnFailure();
}

void TIndexedFile::dropParse() noexcept
{
    FCached.reset();
    if (!FPrevious)
        return;
    FStore = std::move(FPrevious->Store);
    FSectionNames = std::move(FPrevious->SectionNames);
    FSectionLabels = std::move(FPrevious->SectionLabels);
    FTextAttributes = std::move(FPrevious->TextAttributes);
    TotalIndexedItems = FPrevious->TotalIndexedItems;
    FWordItems = FPrevious->WordItems;
    FIndexedStamp = FPrevious->Stamp;
    FParsed = FPrevious->Parsed;
    FParcedForCharacterRegex = FPrevious->ParcedForCharacterRegex;
    FileIsUnicode = FPrevious->FileIsUnicode;
    FUnicodeBOM = FPrevious->UnicodeBOM;
    FPrevious.reset();
    FTurn = nullptr;
    giveBackFileWordNumbers(std::move(FNumbers));
}

// A failed parse leaves no index behind: no window, no temporary file, neither old
// nor new.
void TIndexedFile::FreeIndexFileOnFailure() noexcept
{
    FCached.reset();
    FStore->releaseWindow();
    FStore->discard();
    FPrevious.reset();
    FTurn = nullptr;
    giveBackFileWordNumbers(std::move(FNumbers));
    TotalIndexedItems = -1;
    FWordItems = 0;
    FParsed = false;
}

void TIndexedFile::PrepareIndexBuffer()
{
    FStore->allocateWindow();
}

void TIndexedFile::FreeIndexBuffer()
{
    FStore->releaseWindow();
}

void TIndexedFile::iMoveToBegining()
{
    FStore->load(0);
    FStore->seek(0);
}

bool TIndexedFile::iEOF() const
{
    return FStore->eof();
}

void TIndexedFile::iStep()
{
    FStore->seek(FStore->currentPos() + 1);
}

TIndexItem TIndexedFile::iGetCurrIndexItem() const
{
    return FStore->eof() ? TIndexItem{} : FStore->current();
}

void TIndexedFile::iSeek(qint64 APos)
{
    FStore->seek(APos);
}

void TIndexedFile::iLoadAt(qint64 APos)
{
    FStore->load(APos);
    FStore->seek(APos);
}

qint64 TIndexedFile::iGetCurPos() const
{
    return FStore->currentPos();
}

std::span<const TIndexItem> TIndexedFile::iItemsHeld() const
{
    return FStore->heldFromCursor();
}

qint64 TIndexedFile::SummarisedBlocks() const
{
    return FStore->summarisedBlocks();
}

void TIndexedFile::ReadBlockSummaries(BlockSummaries &into, const std::vector<FilterBits> *words)
{
    FStore->readSummaries(into, words);
}

std::vector<int> TIndexedFile::StoredWordNumbers(std::span<const int> entries) const
{
    return FStore->storedWordNumbers(entries);
}

QString TIndexedFile::TextAttribute(const QString &name) const
{
    for (const auto &[attribute, value] : FTextAttributes) {
        if (attribute == name)
            return value;
    }
    return QString();
}

QString TIndexedFile::GetSectionName(int index) const
{
    if (index < 0 || index >= FSectionNames.size())
        throw std::out_of_range("section name index out of range");
    return FSectionNames[index];
}

QString TIndexedFile::IndexedDataToString()
{
    const TIndexDictionary &dictionary = indexDictionary();
    QString text;
    for (iMoveToBegining(); !iEOF(); iStep()) {
        const TIndexItem item = iGetCurrIndexItem();
        switch (item.ItemType) {
        case iitWord: {
            const TDicItem &entry = dictionary.ItemByIndex(item.IndexID);
            text += QLatin1Char(' ') + entry.sWord + QLatin1Char('(') + entry.sPOS + QLatin1Char(')');
            break;
        }
        case iitSentDelimiter: text += QLatin1String(" <SENT>"); break;
        case iitParagraphDelimiter: text += QLatin1String(" <PARA>"); break;
        case iitSectionDelimiter: text += QLatin1String(" <SECT>"); break;
        case iitMatch: text += QLatin1String(" <MATCH>"); break;
        }
    }
    return text;
}

void TIndexedFile::CopyMemory(void *Destination, const void *Source, quint32 Length)
{
    std::memmove(Destination, Source, Length);
}

// A file whose turn has come need not hold its index any longer: written as it grows
// with final numbers, it need not be renumbered later.
void TIndexedFile::takeTurnIfItHasCome()
{
    if (FStore->holding() && FTurn->turnHasCome()) {
        FTurn->waitForTurn();
        enterWords();
    }
}

int TIndexedFile::WindowItemsCount() const
{
    return FStore->windowItemsCount();
}

int TIndexedFile::WordNumber(QStringView word, QStringView pos)
{
    return FNumbers->localNumber(word, pos, appSettings().soCaseSensitive);
}

int TIndexedFile::AddSectionName(const QString &name)
{
    FSectionNames.append(name);
    return static_cast<int>(FSectionNames.size()) - 1;
}

QString TIndexedFile::GetSectionLabel(int index) const
{
    return index >= 0 && index < FSectionLabels.size() ? FSectionLabels[index] : QString();
}

void TIndexedFile::SetSectionLabel(int index, const QString &label)
{
    if (index < 0 || index >= FSectionNames.size())
        throw std::out_of_range("section name index out of range");
    if (FSectionLabels.size() <= index)
        FSectionLabels.resize(index + 1);
    FSectionLabels[index] = label;
}

void TIndexedFile::SetSectionName(int index, const QString &name)
{
    if (index < 0 || index >= FSectionNames.size())
        throw std::out_of_range("section name index out of range");
    FSectionNames[index] = name;
}
