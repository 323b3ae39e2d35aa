#pragma once
// TIndexedFile: one corpus file and its index. Indexing turns the file's text into a
// flat sequence of TIndexItem records (words, sentence/paragraph/section boundaries,
// regular-expression matches); word items carry numbers of the program-wide word
// dictionary (indexDictionary()).
//
// Ownership and lifetime
// - The object owns its temporary index file (in the process's private folder,
//   private_folder.h; name ending in "tvk") and its section names. The temporary file
//   is deleted when the object is destroyed, when the file is indexed again and when
//   indexing fails. Between operations it is closed: it is opened for indexing and for
//   each walk (PrepareIndexBuffer .. FreeIndexBuffer), so open handles never grow with
//   the size of the corpus.
// - A window of at most 16,384 items is held in memory only while indexing or walking.
// - ProgressForm is not owned; it must outlive the indexing it is used for.
//
// Walking (the search engine, the text viewer):
//     file.PrepareIndexBuffer();
//     for (file.iMoveToBegining(); !file.iEOF(); file.iStep()) use(file.iGetCurrIndexItem());
//     file.FreeIndexBuffer();          // also when the walk ends by an exception
// A position from iGetCurPos() may be given back to iSeek() to return to it.
//
// Errors: FileError for the corpus file (cannot open / read) and for the temporary
// index file (cannot create / write / read, or no index to walk); XmlError for XML
// corpus files; RegexError for a section or search expression that does not compile.
// A failed indexing leaves no index: Parced() is false, the temporary file is gone.
//
// The index cache (index_cache.h): when it is on, a file whose entry matches is not
// parsed; its index is read from the entry, and a complete parse is kept there.
// Cancelling through StopProcessing is not a failure: the index keeps what was found
// and Parced() is true.

#include "core/indexing/corpus_file_format.h"
#include "core/indexing/file_word_numbers.h"
#include "core/indexing/index_item.h"
#include "core/indexing/index_store.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <span>

class ProgressSink;
class IndexingTurn;
struct TCachedIndex;

class TIndexedFile {
public:
    TIndexedFile();
    virtual ~TIndexedFile();
    TIndexedFile(const TIndexedFile &) = delete;
    TIndexedFile &operator=(const TIndexedFile &) = delete;

    // ---- The file --------------------------------------------------------------

    // Full path of the corpus file (the FileName property), absolute.
    const QString &FileName() const { return FFileName; }
    // When a file of that name exists (links followed): stores the name (made absolute,
    // links kept) and indexes it
    // at once (ParceIt), throwing what ParceIt throws (the name stays set, Parced() is
    // false). When no such file exists nothing changes and nothing is indexed.
    void SetFileName(const QString &AFileName);
    // SetFileName without the indexing: stores the name and returns true when such a
    // file exists and is a regular file (not a folder, FIFO or device); otherwise
    // nothing changes.
    bool AdoptFileName(const QString &AFileName);
    bool Parced() const { return FParsed; }
    // The current index was built in character mode for a regular-expression search.
    bool ParcedForChracterRegEx() const { return FParcedForCharacterRegex; }
    // The file is no longer what was indexed: its size or time of last change differs
    // from when the current index was built, or it is gone. Positions in the index (and
    // in matches found through it) then point into other text. False without an index.
    bool ChangedSinceIndexing() const;
    // The index was read from the index cache and a walk found one of its blocks
    // damaged (the walk failed): the file must be indexed again, and the next indexing
    // parses it whatever the cache holds.
    bool KeptIndexDamaged() const { return FStore && FStore->keptDamaged(); }
    // What a file is: its size and time of last change; -1 both for a file that is gone.
    struct TFileStamp {
        qint64 Size = -1;
        qint64 Modified = -1;  // milliseconds since the epoch
        bool operator==(const TFileStamp &) const = default;
    };
    static TFileStamp stampOf(const QString &fileName);
    // The stamp of the file when the current index was built.
    const TFileStamp &IndexedStamp() const { return FIndexedStamp; }

    // (Re-)indexes the file with the current settings, read as corpusFileFormat() says
    // (corpus_file_format.h). Reports "Building index for file <name>"
    // and progress to ProgressForm when set. Throws as described above.
    void ParceIt();

    // ---- Walking the index -----------------------------------------------------

    // Allocates the window (room for 16,384 items). The temporary file is opened by the
    // first load and closed by FreeIndexBuffer.
    void PrepareIndexBuffer();
    // Releases the window and closes the temporary file. Never throws.
    void FreeIndexBuffer();
    // Loads the window from item 0 and puts the cursor there. Throws FileError when
    // the file has no index (never indexed, or indexing failed).
    void iMoveToBegining();
    // The cursor lies beyond the last item.
    bool iEOF() const;
    void iStep();
    // The item at the cursor (a copy). Only valid while !iEOF().
    TIndexItem iGetCurrIndexItem() const;
    // Moves the cursor to item number APos, reloading the window when APos is not
    // held. Throws FileError when the temporary file cannot be read.
    void iSeek(qint64 APos);
    // Loads the window from the block that holds item APos on (index_record_codec.h)
    // and puts the cursor on APos: a walk that jumps ahead reads nothing before it.
    // Throws as iMoveToBegining.
    void iLoadAt(qint64 APos);
    qint64 iGetCurPos() const;
    // The items from the cursor on that the window holds (at least the current one
    // unless iEOF), for reading many without a call each. Valid until the cursor moves.
    std::span<const TIndexItem> iItemsHeld() const;
    // The blocks of the index (index_record_codec.h) that have a summary
    // (index_block_summary.h), from the first; 0 for an index without summaries.
    qint64 SummarisedBlocks() const;
    // Reads those summaries, with their word filters when `words` are given and may be
    // in the file (IndexStore::readSummaries). Throws FileError as iSeek.
    void ReadBlockSummaries(BlockSummaries &into, const std::vector<FilterBits> *words);
    // The numbers the index's blocks give the dictionary's `entries` (ascending).
    std::vector<int> StoredWordNumbers(std::span<const int> entries) const;
    // Number of items minus one (-1 for an empty or missing index).
    qint64 IndexedItemsCount() const { return TotalIndexedItems; }
    // Number of word items of the index (0 without one): a file that gave none was most
    // likely read with settings that do not fit it.
    qint64 IndexedWordsCount() const { return FWordItems; }

    // The attributes the file's markup gives its text, in the order written: those of
    // the XML root element; of the first `<text ...>` line of a vertical file; `id` of
    // the first `# newdoc id = X` comment of a CoNLL-U file. Empty for plain text and
    // without an index. Set by the parser; kept and restored with the index.
    using TTextAttributes = QList<QPair<QString, QString>>;
    const TTextAttributes &TextAttributes() const { return FTextAttributes; }
    // The value of attribute `name` (compared exactly), or a null QString.
    QString TextAttribute(const QString &name) const;
    void SetTextAttributes(const TTextAttributes &attributes) { FTextAttributes = attributes; }

    // Name of section `index` (0 is the first section); std::out_of_range outside
    // the list.
    QString GetSectionName(int index) const;
    int SectionNamesCount() const { return static_cast<int>(FSectionNames.size()); }
    // What the text calls section `index`, where it says more than the name (which
    // titles the distributions and may be the marker or element every section shares):
    // a plain-text heading's words after its marker, an XML section's heading or id, or
    // "#n" for the nth XML section known only by its element's name. Empty when the
    // name says it all (or no label was set).
    QString GetSectionLabel(int index) const;

    // The whole index as text: " WORD(POS)" per word, " <SENT>", " <PARA>", " <SECT>",
    // " <MATCH>" per boundary or match. Needs the window (PrepareIndexBuffer).
    QString IndexedDataToString();

    // ---- Indexing side by side (corpus_indexer.h) ----------------------------
    // ParceIt in steps, so that files can be parsed on several threads and finished
    // in corpus order (the file name set with AdoptFileName). parseSideBySide() parses on the calling thread beside the
    // current index, which stays as it was, numbering the file's words itself; it
    // calls turn.waitForTurn() only when the new index cannot be held in memory any
    // longer. It throws what ParceIt throws. Then, one file at a time in corpus order,
    // exactly one of:
    // - commitParse(): enters the file's words into the dictionary, writes the new
    //   index, which replaces the current one (Parced() true). Throws FileError when
    //   the index cannot be written; the file then has no index.
    // - failParse(): after parseSideBySide() threw: enters the words met before the
    //   error, as a failing ParceIt does, and leaves the file without an index.
    // - dropParse(): forgets the new index (no words enter the dictionary); the
    //   current one stays, as if the file had not been indexed again.
    // `progress` (may be null) gets the parse's bar; it is not asked to run events.
    // At most `maxHeldItems` items are held before the parse waits for its turn.
    void parseSideBySide(IndexingTurn &turn, ProgressSink *progress, int maxHeldItems);
    void commitParse();
    void failParse() noexcept;
    void dropParse() noexcept;

    // Moves Length bytes; overlapping areas are handled.
    static void CopyMemory(void *Destination, const void *Source, quint32 Length);

    // ---- Public fields ---------------------------------------------------------

    ProgressSink *ProgressForm = nullptr;  // set by the caller before indexing; not owned
    bool FileIsUnicode = false;            // UTF-16 file: byte offset = 2 * position
    bool FUnicodeBOM = false;              // the file begins with FE FF (big-endian)
    QString RegExPattern;                  // search expression for character mode

    // ---- Index building: used by the parsers while ParceIt runs ---------------
    // Nothing else calls these. On entry to a parser the window is prepared, the old
    // index is gone and the section names hold one empty name (prevSecNameIndex 0).

    // Stores a new item. insertAt: an index number at which to insert (the items from
    // there on move up by one), or -1 to append. A word item's indexId is the file's
    // own number of the word (WordNumber). Throws FileError when a full window cannot
    // be flushed to the temporary file.
    // Inline: every word of a text passes here.
    void AddIndexItem(TIndexItemType type, int indexId, qint64 insertAt, qint64 locationStart,
                      qint64 locationEnd, int lineNo = 0)
    {
        if (FStore->windowFull()) [[unlikely]]
            takeTurnIfItHasCome();
        const int id = type == iitWord && FNumbers->resolved() ? FNumbers->wordNumber(indexId) : indexId;
        FWordItems += type == iitWord;
        FStore->add(type, id, locationStart, locationEnd, lineNo, insertAt);
    }
    // The index number the next appended item gets.
    qint64 NextIndexNumber() const { return FStore->nextIndexNumber(); }
    // Items currently in the window (the window holds the most recent items).
    int WindowItemsCount() const;
    // The file's own number of (word, pos) in this parse (FileWordNumbers); both are
    // upper-cased first unless soCaseSensitive. Allocates nothing for known words.
    int WordNumber(QStringView word, QStringView pos);
    // The numbers behind WordNumber, for a parser that looks words up by their scanned
    // text first (FileWordNumbers::findScanned); valid while the parse runs.
    FileWordNumbers &ParseWordNumbers() { return *FNumbers; }

    // Appends a section name and returns its index.
    int AddSectionName(const QString &name);
    void SetSectionName(int index, const QString &name);
    // std::out_of_range for an index without a name.
    void SetSectionLabel(int index, const QString &label);
    int prevSecNameIndex = 0;  // the section-name slot most recently added

    // The progress sink of the running ParceIt, or null.
    ProgressSink *CurrentProgress() const { return Fpf; }

protected:
    void DoParce();
    void DoParceTXT();
    // XML corpus files: see indexed_file_xml.cpp.
    void DoParceXML();
    // Vertical and CoNLL-U files: see TokenLineParser.
    void DoParceTokenLines(TCorpusFormat format);

private:
    struct TPreviousIndex;
    void beginParse(IndexingTurn *turn, int maxHeldItems = 0);
    void parseBody();
    bool takeCachedIndex();
    void useCachedIndex();
    void keepInCache() noexcept;
    void enterWords();
    void takeTurnIfItHasCome();
    void FreeIndexFileOnFailure() noexcept;

    QString FFileName;
    TFileStamp FIndexedStamp;
    bool FParsed = false;
    bool FParcedForCharacterRegex = false;
    QStringList FSectionNames;
    QStringList FSectionLabels;     // may be shorter than FSectionNames
    TTextAttributes FTextAttributes;
    qint64 TotalIndexedItems = -1;
    qint64 FWordItems = 0;
    ProgressSink *Fpf = nullptr;
    std::unique_ptr<IndexStore> FStore;
    std::unique_ptr<FileWordNumbers> FNumbers;
    // While a parse runs side by side: its turn, the stamp taken when it began, and
    // the index it replaces.
    IndexingTurn *FTurn = nullptr;
    TFileStamp FBuildStamp;
    std::unique_ptr<TPreviousIndex> FPrevious;
    // The index cache (index_cache.h): what a parse gives beside the items (the fields
    // above it sets) is kept in an entry too, by keepInCache and useCachedIndex, so a
    // field added there is added to TCachedIndex. The key of the parse running (empty: not kept),
    // the entry it takes instead of parsing, and whether the parse ran to the end.
    QByteArray FCacheKey;
    std::unique_ptr<TCachedIndex> FCached;
    bool FParseComplete = false;
};
