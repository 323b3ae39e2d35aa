#include "core/shell/search_command.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/common/user_dialogue.h"
#include "core/indexing/corpus_indexer.h"
#include "core/indexing/indexed_file.h"
#include "core/results/results_document.h"
#include "core/search/search_engine.h"
#include "core/shell/document_factory.h"
#include "core/shell/progress_loan.h"
#include "core/shell/search_options.h"
#include "core/shell/session.h"

#include <QRegularExpression>

const char *const NoFilesInCorpusMessage = "There is no files in current corpus.";

namespace {

const int RegularExpressionSyntax = 2;

bool needsCharacterIndex(const TSession &session, const TSearchOptions &options)
{
    return !session.Settings.soWords && options.syntax == RegularExpressionSyntax;
}

// Every file's indexer compiles the character-mode expression after its old index is
// gone, so one that does not compile is refused before the first file is touched.
void requireCompilingExpression(bool characterIndex, const QString &pattern)
{
    if (!characterIndex)
        return;
    const QRegularExpression expression(pattern);
    if (!expression.isValid())
        throw RegexError::invalid(pattern, expression.errorString());
}

// Brings one file's index to the kind the search needs, and to the file as it is now:
// a file edited since it was indexed would give matches whose offsets point into other
// text (and a vanished one stops the search with its name), and a kept index a walk
// found damaged is replaced. Returns whether it re-indexed.
bool needsIndexing(TIndexedFile &file, bool characterIndex, const QString &pattern)
{
    if (!characterIndex && !file.ParcedForChracterRegEx() && !file.ChangedSinceIndexing() && !file.KeptIndexDamaged())
        return false;
    if (characterIndex)
        file.RegExPattern = pattern;
    return true;
}

bool prepareIndex(TIndexedFile &file, bool characterIndex, const QString &pattern, ProgressSink &progress)
{
    if (!needsIndexing(file, characterIndex, pattern))
        return false;
    TProgressLoan loan(file, &progress);
    file.ParceIt();
    return true;
}

// ReparceAllFiles clears StopProcessing as it starts, so a Cancel pressed during the
// per-file re-indexing must be honoured here, before it is lost.
void reparseIfSettingsChanged(TSession &session, ProgressSink &progress)
{
    if (session.NeedToReparceCorpus && !StopProcessing)
        session.ReparceAllFiles(progress);
}

void runEngine(TSearchEngine &engine, ProgressSink &progress)
{
    if (!StopProcessing)
        engine.Search();
    progress.processEvents();
}

// One distribution per bin set with bins: per group sentences, paragraphs, sections, texts.
void openResults(TSearchEngine &engine, TDocumentFactory &factory)
{
    for (const TBinSets &group : engine.BinSets) {
        for (const TBinSet *binSet : {group.bsSentence.get(), group.bsParagraphs.get(), group.bsSections.get(),
                                      group.bsText.get()}) {
            if (!binSet)
                continue;
            if (auto document = TResultsDocument::CreateFromBinSet(*binSet))
                factory.OpenResults(std::move(document));
        }
    }
}

void searchActiveFile(TSession &session, const TSearchOptions &options, TIndexedFile *activeFile,
                      TDocumentFactory &factory, ProgressSink &progress)
{
    progress.setAllVisible(false);
    // A viewer restored from a workspace, or one whose file was unloaded since, has no
    // corpus file to search.
    if (!activeFile || !session.CorpusContains(activeFile))
        return;
    std::unique_ptr<TSearchEngine> engine = CreateSearchEngine(options, progress);
    engine->Files = {activeFile};
    const bool characterIndex = needsCharacterIndex(session, options);
    requireCompilingExpression(characterIndex, engine->Pattern);
    const bool reindexed = prepareIndex(*activeFile, characterIndex, engine->Pattern, progress);
    if (!reindexed)
        reparseIfSettingsChanged(session, progress);
    runEngine(*engine, progress);
    if (!StopProcessing)
        openResults(*engine, factory);
}

void searchWholeCorpus(TSession &session, const TSearchOptions &options, TDocumentFactory &factory,
                       ProgressSink &progress)
{
    PrepareCorpusIndexes(session, options, progress);
    std::unique_ptr<TSearchEngine> engine = CreateSearchEngine(options, progress);
    for (int i = 0; i < session.corpusCount(); ++i)
        engine->Files.push_back(&session.corpusFile(i));
    runEngine(*engine, progress);
    if (!StopProcessing)
        openResults(*engine, factory);
}

} // namespace

void DoSearch(TSession &session, const TSearchOptions &options, TIndexedFile *activeFile,
              TDocumentFactory &factory, ProgressSink &progress, UserDialogue &dialogue)
{
    StopProcessing = false;
    if (!session.BatchRunning)
        session.SaveSettings();
    if (options.area == 2) {
        searchActiveFile(session, options, activeFile, factory, progress);
    } else if (session.corpusEmpty()) {
        dialogue.warning(QString::fromLatin1(NoFilesInCorpusMessage));
    } else {
        searchWholeCorpus(session, options, factory, progress);
    }
}

void PrepareCorpusIndexes(TSession &session, const TSearchOptions &options, ProgressSink &progress)
{
    progress.setAllVisible(true);
    progress.setAllRange(0, session.corpusCount());
    progress.setAllValue(0);
    const bool characterIndex = needsCharacterIndex(session, options);
    const QString pattern = EnginePattern(options);
    requireCompilingExpression(characterIndex, pattern);
    std::vector<TIndexedFile *> stale;
    for (int i = 0; i < session.corpusCount(); ++i)
        if (needsIndexing(session.corpusFile(i), characterIndex, pattern))
            stale.push_back(&session.corpusFile(i));
    TCorpusIndexingOptions indexing;
    indexing.Progress = &progress;
    indexing.ShowAll = true;
    const TCorpusIndexing indexed = IndexCorpusFiles(stale, indexing);
    for (const std::exception_ptr &error : indexed.Errors)
        if (error)
            std::rethrow_exception(error);
    if (!StopProcessing)
        progress.setAllValue(session.corpusCount());
    // Only a corpus re-indexed in full, and not cancelled, carries the current settings.
    if (!StopProcessing && int(stale.size()) == session.corpusCount())
        session.NeedToReparceCorpus = false;
    reparseIfSettingsChanged(session, progress);
}

std::unique_ptr<TSearchEngine> CreateSearchEngine(const TSearchOptions &options, ProgressSink &progress)
{
    auto engine = std::make_unique<TSearchEngine>();
    engine->Pattern = EnginePattern(options);
    engine->DistrOverSentence = options.sentences;
    engine->DistrOverParagraph = options.paragraphs;
    engine->DistrOverSection = options.sections;
    engine->DistrOverText = options.texts;
    engine->ProgressForm = &progress;
    engine->Threads = 0;  // every core
    return engine;
}
