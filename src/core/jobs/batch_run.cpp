#include "core/jobs/batch_run.h"

#include "core/common/native_file.h"
#include "core/common/progress.h"
#include "core/common/text_lines_file.h"
#include "core/comparison/comparison_document.h"
#include "core/comparison/comparison_output.h"
#include "core/comparison/comparison_search.h"
#include "core/jobs/distribution_tables.h"
#include "core/jobs/job_document.h"
#include "core/search/bin_count_rules.h"
#include "core/shell/document_factory.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/session.h"
#include "core/shell/workspace_file.h"

#include <exception>
#include <functional>

namespace {

void loadJobCorpus(TSession &session, TJobDocument &job, ProgressSink &progress)
{
    const QStringList files = job.corpusFiles();
    progress.setAllVisible(true);
    progress.setAllRange(0, files.size());
    progress.setAllValue(0);
    const TCorpusIndexing indexed = session.AddFilesToCorpus(files, &progress, true);
    // Indexing errors come back as a list that may hold null entries. The first real one is
    // thrown, which ends the job before any search.
    for (const std::exception_ptr &error : indexed.Errors)
        if (error)
            std::rethrow_exception(error);
    if (!StopProcessing)
        progress.setAllValue(indexed.Handled);
    progress.processEvents();
}

// The search options of each stored pattern in turn, as the search menu item of the
// pattern's syntax gives them with its dialog confirmed unseen; `use` runs with each.
void forEachJobPattern(TSession &session, TJobDocument &job, const std::function<void(const TSearchOptions &)> &use)
{
    XmlElement &patterns = job.searchPatterns();
    for (int i = 0; i < patterns.childCount() && !StopProcessing; ++i) {
        session.Settings.SearchSettingsFromXML(patterns.child(i));
        const int syntax = session.Settings.swSyntax;
        if (syntax < 1 || syntax > 3)
            continue;
        const TSearchOptions options = SearchOptionsForCommand(session.Settings, syntax);
        ConfirmSearchOptions(options, session.Settings);
        use(options);
    }
}

void runJobSearches(TSession &session, TJobDocument &job, TDocumentFactory &factory, ProgressSink &progress,
                    UserDialogue &dialogue)
{
    forEachJobPattern(session, job, [&](const TSearchOptions &options) {
        DoSearch(session, options, nullptr, factory, progress, dialogue);
    });
}

// The patterns side by side: one comparison document per distribution, and the
// comparison's lines (with their details) for the result file.
QStringList runJobComparison(TSession &session, TJobDocument &job, TDocumentFactory &factory, ProgressSink &progress)
{
    std::vector<TSearchOptions> patterns;
    forEachJobPattern(session, job, [&](const TSearchOptions &options) { patterns.push_back(options); });
    if (StopProcessing)
        return {};
    const TComparison comparison = RunPatternComparison(session, patterns, progress);
    for (std::unique_ptr<TComparisonDocument> &document : TComparisonDocument::CreateFromComparison(comparison))
        factory.OpenComparison(std::move(document));
    return ComparisonLines(comparison, true);
}

void writeJobResult(TSession &session, TJobDocument &job, const QStringList &comparisonLines)
{
    const QString fileName = job.resultFileName();
    switch (job.resultFileType()) {
    case jrtComparison:
        writeTextLinesFile(fileName, comparisonLines);
        break;
    case jrtWorkspace:
        SaveWorkspaceToFile(session, fileName);
        break;
    case jrtTextFile:
        writeTextLinesFile(fileName, DistributionTablesText(session.ChldForms));
        break;
    default:
        break;
    }
}

void runJob(TSession &session, const QString &FileName, TDocumentFactory &factory, ProgressSink &progress,
            UserDialogue &dialogue)
{
    // The "Unload Corpus" command: the corpus and every open document go. The session
    // no longer holds the user's workspace, so a later "Save Workspace" must ask for a
    // name instead of overwriting it with the job's corpus and results.
    session.UnloadCorpus();
    session.ChldForms.CloseAllForms();
    session.WorkSpaceFile.clear();

    TJobDocument job = TJobDocument::load(FileName);
    session.Settings.FromXml(job.document());
    // Before any corpus file is indexed: a refused job leaves no index behind.
    CheckDistributionBins(session.Settings, FileName);
    loadJobCorpus(session, job, progress);
    QStringList comparisonLines;
    if (!StopProcessing && job.resultFileType() == jrtComparison)
        comparisonLines = runJobComparison(session, job, factory, progress);
    else if (!StopProcessing)
        runJobSearches(session, job, factory, progress, dialogue);
    if (!StopProcessing)
        writeJobResult(session, job, comparisonLines);
}

} // namespace

TBatchRunOutcome RunBatchJob(TSession &session, const QString &FileName, TDocumentFactory &factory,
                             ProgressSink &progress, UserDialogue &dialogue)
{
    if (!NativeFileExists(FileName))
        return TBatchRunOutcome::NoJobFile;
    session.SaveSettings();
    session.BatchRunning = true;
    StopProcessing = false;

    std::exception_ptr failure;
    bool cancelled = false;
    try {
        runJob(session, FileName, factory, progress, dialogue);
        // Read before the flag is cleared below: the run stopped short of its result.
        cancelled = StopProcessing;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        session.LoadSettings();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    StopProcessing = false;
    session.BatchRunning = false;
    if (failure)
        std::rethrow_exception(failure);
    return cancelled ? TBatchRunOutcome::Cancelled : TBatchRunOutcome::Completed;
}
