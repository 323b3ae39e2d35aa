/*
 * Checks the job list window, and runs started from it, with jobs that saveJob writes through the
 * real wizard. A run asks first, then puts the job's files in place of the current corpus,
 * searches, writes the results file and reports the end. The click on Run returns only when all
 * this is over, so the tests can look at the session, the windows, the file and the messages right
 * after it. One test repeats a job headless and compares the bytes of both results.
 */
#include "core/common/progress.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/job_document.h"
#include "core/shell/headless_documents.h"
#include "core/settings/xml_document.h"
#include "gui/jobs/job_commands.h"
#include "gui/shell/frm_progress.h"
#include "gui/jobs/frm_jobs.h"
#include "job_gui_fixture.h"
#include "support/qt_print.h"
#include "support/registered_distributions.h"
#include "support/unnamed_controls.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

using Kind = ScriptedDialogue::Kind;

// Sorted, so the comparisons do not depend on the order in which the window lists its jobs.
QStringList listed(const TfrmJobs &jobs)
{
    QStringList names;
    for (int i = 0; i < jobs.lbJobs->count(); ++i)
        names.append(jobs.lbJobs->item(i)->text());
    names.sort();
    return names;
}

// Clicks Cancel at the first events a run lets through after its first corpus file is
// indexed (a timer started before the run could fire only after a short run ended, or
// while the progress window opens, before the run clears the cancel flag).
class CancelAfterFirstFile : public QObject {
public:
    // The filter goes on the application because the progress window does not exist yet; from
    // there it sees that window's Show event whenever it comes.
    CancelAfterFirstFile() { qApp->installEventFilter(this); }
    // Needed when no progress window was ever shown; otherwise the filter is already off and a
    // second removal does nothing.
    ~CancelAfterFirstFile() override { qApp->removeEventFilter(this); }

    // At the first Show of a TfrmProgress the filter takes itself off, so the connection to pbAll
    // is made once. A value of 0 is ignored; from 1 on, a zero timer queues the click, so it
    // arrives when the run next processes events and not from inside the value change. The window
    // is the context object, so the connection ends with it. Returning false lets the events pass
    // on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *progress = qobject_cast<TfrmProgress *>(watched); progress && event->type() == QEvent::Show) {
            qApp->removeEventFilter(this);
            connect(progress->pbAll, &QProgressBar::valueChanged, progress, [progress](int files) {
                if (files >= 1)
                    QTimer::singleShot(0, progress->btnCancel, &QPushButton::click);
            });
        }
        return false;
    }
};

} // namespace

class JobListTest : public JobGuiTest {
protected:
    // A job over `files` searching "cat", written through the wizard under `name`.
    void saveJob(const QString &name, const QStringList &files, const QString &result)
    {
        auto wizard = newWizard();
        dialogue.setNextFileNames(files);
        wizard->btnAddFiles->click();
        addPattern(*wizard, 1, QStringLiteral("cat"));
        finishJob(*wizard, result, false, name);
    }

    // A failed ASSERT leaves just this helper, not the calling test, which would go on with
    // whatever was selected before.
    void selectJob(TfrmJobs &jobs, const QString &name)
    {
        const auto found = jobs.lbJobs->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        jobs.lbJobs->setCurrentItem(found.first());
    }
};

TEST_F(JobListTest, ListsTheJobsAndDeletesOnlyAfterAYes)
{
    saveJob(QStringLiteral("Weekly"), {}, home.filePath(QStringLiteral("w.twf")));
    saveJob(QStringLiteral("Daily"), {}, home.filePath(QStringLiteral("d.twf")));
    TfrmJobs jobs(*main);
    jobs.LoadList();
    EXPECT_EQ(listed(jobs), (QStringList{QStringLiteral("Daily"), QStringLiteral("Weekly")}));

    selectJob(jobs, QStringLiteral("Weekly"));
    // No must leave the file and the selection alone: the second click deletes the same job
    // without selecting it again.
    dialogue.setNextAnswer(false);
    jobs.btnDelete->click();
    EXPECT_TRUE(QFileInfo::exists(JobFilePath(QStringLiteral("Weekly"))));
    dialogue.setNextAnswer(true);
    jobs.btnDelete->click();
    EXPECT_FALSE(QFileInfo::exists(JobFilePath(QStringLiteral("Weekly"))));
    EXPECT_EQ(listed(jobs), QStringList{QStringLiteral("Daily")});
    EXPECT_EQ(dialogue.texts(Kind::Confirmation), 
              (QStringList{QStringLiteral("Are you sure?"), QStringLiteral("Are you sure?")}));
}

TEST_F(JobListTest, RunReplacesTheCorpusAndWritesTheWorkspace)
{
    const QString result = home.filePath(QStringLiteral("w.twf"));
    saveJob(QStringLiteral("Weekly"), {fixture("a.txt"), fixture("b.txt")}, result);
    // One file is loaded here and the job has two. A count of 2 after the run shows that the
    // corpus was replaced, as adding would give 3.
    loadCorpus({fixture("b.txt")});
    TfrmJobs jobs(*main);
    jobs.LoadList();
    selectJob(jobs, QStringLiteral("Weekly"));

    dialogue.setNextAnswer(false);
    jobs.btnRun->click();
    EXPECT_EQ(main->session().corpusCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(result));

    dialogue.setNextAnswer(true);
    jobs.btnRun->click();
    EXPECT_EQ(main->session().corpusCount(), 2);
    EXPECT_FALSE(registeredDistributions(main->session().ChldForms).empty());
    EXPECT_TRUE(QFileInfo::exists(result));
    EXPECT_EQ(dialogue.texts(Kind::Information), QStringList{QStringLiteral("Job completed")});
}

TEST_F(JobListTest, AJobWithMissingFilesIsRefusedBeforeTheCorpusIsTouched)
{
    // This path is never created, so the job names one file that exists and one that does not.
    const QString gone = home.filePath(QStringLiteral("gone.txt"));
    const QString result = home.filePath(QStringLiteral("r.twf"));
    saveJob(QStringLiteral("Broken"), {fixture("a.txt"), gone}, result);
    loadCorpus({fixture("b.txt")});
    TfrmJobs jobs(*main);
    jobs.LoadList();
    selectJob(jobs, QStringLiteral("Broken"));
    // A Yes is ready in case the run asks, so it is the missing file and not a declined question
    // that stops it.
    dialogue.setNextAnswer(true);
    jobs.btnRun->click();

    const QStringList errors = dialogue.texts(Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(gone)) << errors.first().toStdString();
    EXPECT_TRUE(dialogue.texts(Kind::Information).isEmpty());
    EXPECT_EQ(main->session().corpusCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(result));
}

TEST_F(JobListTest, TheMenuItemsOpenTheListAndTheWizard)
{
    const TMainMenu &m = main->menu();
    main->MenuRefresh();
    EXPECT_TRUE(m.miViewJobs->isEnabled());
    EXPECT_TRUE(m.miCreateJob->isEnabled());
    // Armed before the trigger, which returns only once the window is closed; the handler
    // therefore has to close it.
    answerNextModal<TfrmJobs>([](TfrmJobs &jobs) {
        EXPECT_EQ(jobs.windowTitle(), QStringLiteral("Batch Jobs"));
        jobs.btnClose->click();
    });
    m.miViewJobs->trigger();
    answerNextModal<TfrmCreateJob>([](TfrmCreateJob &wizard) {
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Create new batch job"));
        wizard.btnCancel->click();
    });
    m.miCreateJob->trigger();
}

TEST_F(JobListTest, TheDesktopWritesTheSameResultAsAHeadlessRun)
{
    for (const char *resultName : {"same.twf", "same.txt"}) {
        const QString result = home.filePath(QString::fromUtf8(resultName));
        auto wizard = newWizard();
        dialogue.setNextFileNames({fixture("a.txt"), fixture("b.txt")});
        wizard->btnAddFiles->click();
        addPattern(*wizard, 1, QStringLiteral("cat"));
        addPattern(*wizard, 2, QStringLiteral("s[a-z]t"));
        if (result.endsWith(QStringLiteral(".txt")))
            wizard->rbTextFile->click();
        const QString jobFile = finishJob(*wizard, result);
        ASSERT_EQ(RunJobOnDesktop(*main, jobFile), TBatchRunOutcome::Completed);
        QFile desktop(result);
        ASSERT_TRUE(desktop.open(QIODevice::ReadOnly)) << resultName;
        const QByteArray desktopBytes = desktop.readAll();
        desktop.close();
        // Both runs write to the path stored in the job. Removing the desktop's file makes sure
        // that the bytes read next come from the headless run.
        ASSERT_TRUE(QFile::remove(result));
        {
            // As tarnvale-cli runs it: headless documents, a session of its own on the
            // program's one settings object (the search reads that one).
            TSession headless(appSettings(), home.filePath(QStringLiteral("headless.xml")));
            THeadlessDocumentFactory documents;
            ProgressSink progress;
            RunBatchJob(headless, jobFile, documents, progress, dialogue);
        }
        QFile cli(result);
        ASSERT_TRUE(cli.open(QIODevice::ReadOnly)) << resultName;
        EXPECT_EQ(cli.readAll(), desktopBytes) << resultName;
    }
}

TEST_F(JobListTest, CancelStopsTheRunWithoutAResultAndStillEndsCleanly)
{
    const QString result = home.filePath(QStringLiteral("r.twf"));
    saveJob(QStringLiteral("Long"), {fixture("a.txt"), fixture("b.txt")}, result);
    // A job carries settings of its own, so a run that is cut short still has to put the session's
    // back; this copy is compared at the end.
    const QByteArray before = [this] {
        XmlDocument document;
        main->session().Settings.ToXml(document);
        return document.toBytes();
    }();
    TfrmJobs jobs(*main);
    jobs.LoadList();
    dialogue.setNextAnswer(true);
    // Must exist before the click: Run does not return until the run is over, so nothing placed
    // after it could still cancel.
    CancelAfterFirstFile cancel;
    jobs.btnRun->click();

    // A run cancelled after its first file may leave neither a results file nor a window, and both
    // the cancel flag and the batch mark must be down again.
    EXPECT_FALSE(QFileInfo::exists(result));
    EXPECT_TRUE(registeredDistributions(main->session().ChldForms).empty());
    EXPECT_FALSE(StopProcessing);
    EXPECT_FALSE(main->session().BatchRunning);
    // It used to say "Job completed".
    EXPECT_EQ(dialogue.texts(Kind::Information),
              QStringList{QStringLiteral("Job cancelled: the results file was not written.")});
    XmlDocument after;
    main->session().Settings.ToXml(after);
    EXPECT_EQ(after.toBytes(), before);
}

TEST_F(JobListTest, EveryControlOfTheJobWindowsIsNamed)
{
    auto wizard = newWizard();
    // Row 1 brings out the job name field and its label, so both are showing when the check runs.
    wizard->lbJobKind->setCurrentRow(1);
    EXPECT_EQ(unnamedControls(*wizard), QStringList());
    TfrmJobs jobs(*main);
    EXPECT_EQ(unnamedControls(jobs), QStringList());
}
