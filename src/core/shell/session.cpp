#include "core/shell/session.h"

#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/corpus_file_access.h"
#include "core/indexing/indexed_file.h"
#include "core/search/bin_count_rules.h"
#include "core/settings/xml_document.h"
#include "core/shell/progress_loan.h"
#include "core/shell/user_profile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {
// The head of a chain of live sessions: each one remembers its predecessor in FPrevious and puts
// it back when it ends.
TSession *currentSession = nullptr;

// One level only: the home folder is expected to exist.
void createFolderOnce(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directory(std::filesystem::path(QFile::encodeName(folder).toStdString()),
                                      error);
    if (error)
        throw FileError::cannot(QStringLiteral("create folder"), folder,
                                QString::fromStdString(error.message()));
}
FileError notACorpusFile(const QString &FileName)
{
    const QString problem = CorpusFileProblem(FileName);
    return FileError::cannot(QStringLiteral("open"), FileName,
                             problem.isEmpty() ? QStringLiteral("No such file or directory") : problem);
}
} // namespace

TSession::TSession(TAppSettings &settings, QString settingsFile)
    : Settings(settings),
      FSettingsFile(settingsFile.isEmpty() ? DefaultSettingsFile() : std::move(settingsFile)),
      FPrevious(currentSession)
{
    currentSession = this;
}

TSession::~TSession()
{
    // Sessions need not end in the order they began (a test keeps one beside another):
    // whichever session came after this one now comes after the one before it.
    if (currentSession == this) {
        currentSession = FPrevious;
    } else {
        for (TSession *later = currentSession; later; later = later->FPrevious) {
            if (later->FPrevious == this) {
                later->FPrevious = FPrevious;
                break;
            }
        }
    }
    // Documents first: they may still refer to corpus files.
    ChldForms.CloseAllForms();
    UnloadCorpus();
}

TSession *TSession::current()
{
    return currentSession;
}

void TSession::LoadSettings()
{
    // Comes first so that a missing or unreadable file leaves the defaults, not the values held
    // before the call.
    Settings.SetDefaults();
    if (!QFileInfo::exists(FSettingsFile))
        return;
    try {
        XmlDocument document = XmlDocument::load(FSettingsFile);
        // Read into a copy, so that a value that cannot be converted leaves the defaults
        // rather than half the file.
        TAppSettings read = Settings;
        read.FromXml(document);
        // Checked on the copy, so a file that fails here leaves Settings untouched too.
        CheckDistributionBins(read, FSettingsFile);
        Settings = read;
    } catch (const Error &) {
        keepUnreadableSettingsFile();
        throw;
    }
}

// The next save writes the defaults over the settings file; the user's own file is
// kept beside it first, so a damaged or hand-edited file can still be mended.
void TSession::keepUnreadableSettingsFile() const noexcept
{
    const QString copy = FSettingsFile + QStringLiteral(".unreadable");
    // QFile::copy does not overwrite, so an earlier copy has to go first. Neither result is
    // checked: the caller is about to rethrow the load error, which matters more.
    QFile::remove(copy);
    QFile::copy(FSettingsFile, copy);
}

void TSession::SaveSettings() const
{
    XmlDocument document;
    Settings.ToXml(document);
    const QString folder = QFileInfo(FSettingsFile).path();
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        createFolderOnce(folder);
    document.save(FSettingsFile);
}

bool TSession::CorpusContains(const TIndexedFile *file) const
{
    // Compares addresses without following `file`, so it can be asked about a pointer whose file
    // has since been unloaded.
    return file && std::any_of(FCorpus.begin(), FCorpus.end(),
                               [file](const auto &owned) { return owned.get() == file; });
}

TIndexedFile &TSession::AddFileToCorpus(const QString &FileName, ProgressSink *progress)
{
    // An entry without an index would make every later search of the corpus fail, so
    // only a file that was indexed (completely, or until Cancel) joins the corpus.
    auto file = std::make_unique<TIndexedFile>();
    {
        TProgressLoan loan(*file, progress);
        file->SetFileName(FileName);
    }
    // An empty name after SetFileName means the name was refused. Throwing here destroys the new
    // object and leaves the corpus unchanged.
    if (file->FileName().isEmpty())
        throw notACorpusFile(FileName);
    FCorpus.push_back(std::move(file));
    // The reference is to the object the unique_ptr owns, so it survives growth of FCorpus and
    // ends when the file is removed.
    return *FCorpus.back();
}

TCorpusIndexing TSession::AddFilesToCorpus(const QStringList &FileNames, ProgressSink *progress,
                                           bool stopAtFirstError, double allBase)
{
    const size_t count = size_t(FileNames.size());
    TCorpusIndexing result;
    result.Errors.resize(count);
    // The names that are files go to the indexer; `at` keeps their places.
    std::vector<std::unique_ptr<TIndexedFile>> files;
    std::vector<TIndexedFile *> toIndex;
    // at[k] is the place in FileNames of toIndex[k]. For {a, missing, c} it holds {0, 2}, so an
    // indexing error of c, at k = 1, lands in Errors[2].
    std::vector<size_t> at;
    size_t end = count;
    for (size_t i = 0; i < count; ++i) {
        auto file = std::make_unique<TIndexedFile>();
        if (!file->AdoptFileName(FileNames[qsizetype(i)])) {
            result.Errors[i] = std::make_exception_ptr(notACorpusFile(FileNames[qsizetype(i)]));
            if (stopAtFirstError) {
                // Names before the bad one are still indexed below; those after it are never
                // looked at.
                end = i;
                break;
            }
            continue;
        }
        toIndex.push_back(file.get());
        at.push_back(i);
        files.push_back(std::move(file));
    }
    TCorpusIndexingOptions options;
    options.Progress = progress;
    options.StopAtFirstError = stopAtFirstError;
    options.ShowAll = progress != nullptr;
    options.AllBase = allBase;
    const TCorpusIndexing indexed = IndexCorpusFiles(toIndex, options);
    // Files that failed or were not reached stay in `files` and are destroyed on return.
    for (size_t k = 0; k < size_t(indexed.Handled); ++k) {
        result.Errors[at[k]] = indexed.Errors[k];
        if (!indexed.Errors[k])
            FCorpus.push_back(std::move(files[k]));
    }
    result.Cancelled = indexed.Cancelled;
    const bool ranToTheEnd = size_t(indexed.Handled) == toIndex.size() && !indexed.Cancelled;
    if (!ranToTheEnd)
        result.Handled = indexed.Handled == 0 ? 0 : int(at[size_t(indexed.Handled) - 1] + 1);
    else
        result.Handled = int(end < count ? end + 1 : count);
    return result;
}

void TSession::RemoveLastCorpusFile()
{
    if (FCorpus.empty())
        return;
    // The pointer must still be valid while documents react, so the file is destroyed only
    // afterwards.
    ChldForms.NotifyCorpusFileRemoved(FCorpus.back().get());
    FCorpus.pop_back();
}

void TSession::RemoveCorpusFile(const TIndexedFile *file)
{
    const auto found = std::find_if(FCorpus.begin(), FCorpus.end(),
                                    [file](const auto &owned) { return owned.get() == file; });
    if (found == FCorpus.end())
        return;
    // `found` is used again after this call, so nothing that reacts to the notice may add or
    // remove corpus files.
    ChldForms.NotifyCorpusFileRemoved(file);
    FCorpus.erase(found);
}

void TSession::RemoveCorpusFileAndViewers(const TIndexedFile *file, const QString &path)
{
    ChldForms.CloseTextDocuments(path);
    RemoveCorpusFile(file);
}

void TSession::UnloadCorpus()
{
    for (auto &file : FCorpus) {
        ChldForms.NotifyCorpusFileRemoved(file.get());
        // Leaves a null slot until clear(), so while later files are announced CorpusContains
        // already answers false for this one.
        file.reset();
    }
    FCorpus.clear();
}

void TSession::ReparceAllFiles(ProgressSink &progress)
{
    // A Cancel left over from earlier work would otherwise keep the flag from being cleared at the
    // end.
    StopProcessing = false;
    progress.setAllVisible(true);
    progress.setAllRange(0, corpusCount());
    progress.setAllValue(0);
    std::vector<TIndexedFile *> files;
    for (const auto &file : FCorpus)
        files.push_back(file.get());
    TCorpusIndexingOptions options;
    options.Progress = &progress;
    options.ShowAll = true;
    const TCorpusIndexing indexed = IndexCorpusFiles(files, options);
    progress.setAllValue(indexed.Handled);
    progress.processEvents();
    // Throws the first error in corpus order, after every result is in. NeedToReparceCorpus then
    // stays set, so the next search tries again.
    for (const std::exception_ptr &error : indexed.Errors)
        if (error)
            std::rethrow_exception(error);
    if (!StopProcessing)
        NeedToReparceCorpus = false;
}
