#include "core/shell/workspace_file.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/progress.h"
#include "core/common/user_dialogue.h"
#include "core/comparison/comparison_document.h"
#include "core/indexing/corpus_file_access.h"
#include "core/indexing/indexed_file.h"
#include "core/results/results_document.h"
#include "core/search/bin_count_rules.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "core/shell/document_access.h"
#include "core/shell/document_factory.h"
#include "core/shell/restored_match_check.h"
#include "core/shell/session.h"

#include <exception>

const QString OldWorkspaceMessage =
    QStringLiteral("Selected file belongs to older version of Tarnvale - it can not be loaded.");

namespace {

const QString GeneralName = QStringLiteral("General");
const QString FNCacheName = QStringLiteral("FNCache");
const QString FormsName = QStringLiteral("Forms");
const QString CorpusName = QStringLiteral("Corpus");
const QString TextFormName = QStringLiteral("TextForm");
const QString ResultsFormName = QStringLiteral("ResultsForm");
// Loaders that know no comparisons skip this child of Forms.
const QString ComparisonFormName = QStringLiteral("ComparisonForm");

void saveDocuments(const TSession &session, XmlElement &forms)
{
    for (int i = 0; i < session.ChldForms.MDIChildCount(); ++i) {
        TChildDocument *child = session.ChldForms.child(i);
        if (auto *comparison = dynamic_cast<TComparisonDocumentAccess *>(child)) {
            comparison->comparisonDocument().SaveSettingsToXML(forms.appendChild(ComparisonFormName));
        } else if (child->childKind() == TChildKind::Text) {
            if (auto *text = dynamic_cast<TTextDocumentAccess *>(child))
                text->textWindowState().SaveSettingsToXML(forms.appendChild(TextFormName));
        } else if (child->childKind() == TChildKind::Results) {
            if (auto *results = dynamic_cast<TResultsDocumentAccess *>(child))
                results->resultsDocument().SaveSettingsToXML(forms.appendChild(ResultsFormName));
        }
    }
}

void restoreDocuments(XmlElement &forms, TDocumentFactory &factory)
{
    for (const auto &element : forms.children()) {
        if (element->name().compare(TextFormName, Qt::CaseInsensitive) == 0) {
            factory.OpenText(TTextWindowState::LoadSettingsFromXML(*element));
        } else if (element->name().compare(ResultsFormName, Qt::CaseInsensitive) == 0) {
            auto document = std::make_unique<TResultsDocument>();
            document->LoadSettingsFromXML(*element);
            factory.OpenResults(std::move(document));
        } else if (element->name().compare(ComparisonFormName, Qt::CaseInsensitive) == 0) {
            auto document = std::make_unique<TComparisonDocument>();
            document->LoadSettingsFromXML(*element);
            factory.OpenComparison(std::move(document));
        }
    }
}

// Returns the first error of a file that could not be loaded, or none.
std::exception_ptr loadCorpus(TSession &session, XmlElement &corpus, ProgressSink &progress)
{
    progress.setAllVisible(true);
    progress.setAllRange(0, corpus.childCount());
    progress.setAllValue(0);
    StopProcessing = false;
    // Cancel does not end the loading: every entry is added, and the indexer stops
    // indexing each one as soon as it sees the flag. A file that cannot be loaded (moved
    // away since the workspace was saved, say) does not keep the others out; the first
    // such error is reported once all are handled.
    QStringList names;
    for (int i = 0; i < corpus.childCount(); ++i)
        names << corpus.child(i).readFileName(QStringLiteral("FileName"));
    const TCorpusIndexing indexed = session.AddFilesToCorpus(names, &progress, false);
    std::exception_ptr firstError;
    const auto keepFirstError = [&firstError](const std::exception_ptr &error) {
        try {
            std::rethrow_exception(error);
        } catch (const Error &) {
            if (!firstError)
                firstError = error;
        }
    };
    for (const std::exception_ptr &error : indexed.Errors)
        if (error)
            keepFirstError(error);
    // The entries after a Cancel, each indexed as far as the flag lets it.
    for (qsizetype i = indexed.Handled; i < names.size(); ++i) {
        try {
            session.AddFileToCorpus(names[i], &progress);
        } catch (const Error &) {
            keepFirstError(std::current_exception());
        }
        progress.setAllValue(double(i + 1));
        progress.processEvents();
    }
    progress.setAllValue(names.size());
    return firstError;
}

// In character mode every character is an item of the index, so any offset fits and
// the check would prove nothing; a cancelled load holds partial indexes.
void warnOfChangedFiles(TSession &session, int firstRestored, UserDialogue &dialogue)
{
    if (!session.Settings.soWords || StopProcessing)
        return;
    const QStringList changed = CorpusFilesNotFittingMatches(session, firstRestored);
    if (!changed.isEmpty())
        dialogue.warning(ChangedCorpusFilesMessage(changed));
}

// "<path>: <reason>" for every corpus file of the workspace that cannot be read.
QStringList unreadableCorpusFilesOf(XmlDocument &document)
{
    QStringList names;
    XmlElement &corpus = document.ensureTop(CorpusName);
    for (int i = 0; i < corpus.childCount(); ++i)
        names.append(corpus.child(i).readFileName(QStringLiteral("FileName")));
    names.removeDuplicates();
    return UnreadableCorpusFiles(names);
}

} // namespace

void SaveWorkspaceToFile(TSession &session, const QString &FileName)
{
    XmlDocument document;
    session.Settings.ToXml(document);
    document.appendTop(GeneralName).setInt(QStringLiteral("Version"), WorkspaceVersion);
    SaveFileNamesCacheToXml(document.appendTop(FNCacheName));
    saveDocuments(session, document.appendTop(FormsName));
    XmlElement &corpus = document.appendTop(CorpusName);
    for (int i = 0; i < session.corpusCount(); ++i) {
        corpus.appendChild(QStringLiteral("CorpusItem"))
            .setFileName(QStringLiteral("FileName"), session.corpusFile(i).FileName());
    }
    document.save(FileName);
}

void LoadWorkspaceFromFile(TSession &session, const QString &FileName, TDocumentFactory &factory,
                           ProgressSink &progress, UserDialogue &dialogue)
{
    if (!NativeFileExists(FileName))
        return;
    // Read everything that can fail before changing anything, so that a damaged file
    // never replaces the user's settings (they would be saved at the next SaveSettings).
    XmlDocument document = XmlDocument::load(FileName);
    TAppSettings settings = session.Settings;
    settings.SetDefaults();
    settings.FromXml(document);
    CheckDistributionBins(settings, FileName);
    // A file that has gone would stop the load half way, with the user's corpus
    // unloaded and the workspace's windows opened beside the user's own.
    const bool current = document.ensureTop(GeneralName).readInt(QStringLiteral("Version")) >= WorkspaceVersion;
    if (current) {
        const QStringList unreadable = unreadableCorpusFilesOf(document);
        if (!unreadable.isEmpty())
            throw FileError(QStringLiteral("cannot open the workspace %1: these corpus files cannot be read:\n%2")
                                .arg(FileName, unreadable.join(QLatin1Char('\n'))));
    }

    // From here on the session no longer holds the workspace it came from. Should the
    // load stop with an error, a later "Save Workspace" (or the save on exit) must ask
    // for a name rather than overwrite that workspace with what was half loaded.
    session.WorkSpaceFile.clear();
    session.UnloadCorpus();
    session.Settings = settings;
    if (!current) {
        dialogue.warning(OldWorkspaceMessage);
        return;
    }
    // Restored matches name their files through the stored cache.
    LoadFileNamesCacheFromXml(document.ensureTop(FNCacheName));
    const int firstRestored = session.ChldForms.MDIChildCount();
    restoreDocuments(document.ensureTop(FormsName), factory);
    const std::exception_ptr corpusError = loadCorpus(session, document.ensureTop(CorpusName), progress);
    // A workspace written before workspaces kept stamps: its matches are checked against
    // the files as indexed now (the fit check below), later reads against that index.
    for (int i = 0; i < session.corpusCount(); ++i)
        StampRestoredFile(session.corpusFile(i));
    warnOfChangedFiles(session, firstRestored, dialogue);
    if (corpusError)
        std::rethrow_exception(corpusError);
}
