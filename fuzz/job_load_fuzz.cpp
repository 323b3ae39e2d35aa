// Batch job files read past the XML reader and run as the job list runs them: settings
// whose values do not convert or lie outside their range, pattern items with any
// syntax, area, pattern and distributions, corpus lists naming missing files and
// folders, results of any type. The corpus is indexed with the job's settings and every
// pattern searched with them, so odd values reach the indexer and the search.
//
// Promises checked: a run ends or throws one of the program's errors; afterwards the
// user's settings are back and no run is marked as going on; every corpus entry has
// an index; a result is written whole or not at all.
//
// The input is an XML document (one that is not ends at the XML reader, which has its
// own target). Corpus file names are moved into the scratch folder (scratch_session.h)
// and the result goes to a scratch file. Inputs longer than kMaxInputBytes are skipped:
// patterns and corpus entries are handled one by one, so a few of each find what many
// would, and every one costs an indexing or a search.

#include "fuzz_support.h"
#include "scratch_session.h"

#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/job_document.h"
#include "core/jobs/pattern_to_string.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <QFile>
#include <QStringList>

namespace {

constexpr size_t kMaxInputBytes = 8192;

// Reads the job's settings and describes its patterns as the job wizard lists them.
// Works on a copy: reading adds the elements a document lacks, and the run must see
// the job as it is.
void readAsTheWizardDoes(const QByteArray &job)
{
    XmlDocument copy = XmlDocument::fromBytes(job, QStringLiteral("copy.tvj"));
    TAppSettings settings;
    settings.SetDefaults();
    try {
        settings.FromXml(copy);
    } catch (const Error &) {
        return; // the run stops at the same value
    }
    for (const auto &item : copy.ensureTop(QStringLiteral("SearchPatterns")).children()) {
        fuzz::expectOnlyProgramErrors([&] {
            settings.SearchSettingsFromXML(*item);
            PatternToString(settings);
        });
    }
}

// The job as the program will read it, with its files in the scratch folder.
QByteArray scratchJob(XmlDocument &document)
{
    fuzz::ScratchSession::moveFileNames(document, QStringLiteral("Name"));
    if (XmlElement *result = document.root().findChild(QStringLiteral("Result")))
        result->setAttribute(
            QStringLiteral("FileName"), fuzz::Scratch::instance().path(QStringLiteral("result.out")));
    const QByteArray job = document.toBytes();
    readAsTheWizardDoes(job);
    return job;
}

void checkResult(const QString &resultPath, bool ran)
{
    QFile result(resultPath);
    if (!result.exists())
        return;
    fuzz::require(ran, "a failed run writes no result");
    fuzz::require(result.open(QIODevice::ReadOnly), "the result can be read");
    const QByteArray bytes = result.read(3);
    fuzz::require(bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xEF\xBB\xBF"), "the result is whole");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kMaxInputBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::optional<XmlDocument> document
        = fuzz::documentInput(data, size, kMaxInputBytes, QStringLiteral("fuzz.tvj"));
    if (!document)
        return -1;
    fuzz::Scratch &scratch = fuzz::Scratch::instance();
    const QString jobPath = scratch.write(QStringLiteral("input.tvj"), scratchJob(*document));
    const QString resultPath = scratch.path(QStringLiteral("result.out"));
    QFile::remove(resultPath);

    fuzz::ScratchSession &session = fuzz::ScratchSession::instance();
    session.reset();
    session.session().Settings.stWordPhrase = QStringLiteral("user's own");
    session.session().SaveSettings();
    bool ran = false;
    fuzz::expectOnlyProgramErrors([&] {
        RunBatchJob(session.session(), jobPath, session.Factory, session.Progress, session.Dialogue);
        ran = true;
    });
    fuzz::require(session.session().Settings.stWordPhrase == QLatin1String("user's own"),
        "the user's settings are back");
    fuzz::require(!session.session().BatchRunning, "the run is over");
    for (int i = 0; i < session.session().corpusCount(); ++i)
        fuzz::require(session.session().corpusFile(i).Parced(), "every corpus entry has an index");
    checkResult(resultPath, ran);
    session.reset();
    fuzz::abortOnLeftIndexFiles();
    return 0;
}
