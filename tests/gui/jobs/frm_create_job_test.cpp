/*
 * Takes the job wizard through its pages and checks the job file it writes, the warnings that hold
 * it on a page, and the session settings it leaves behind. Fixture helpers move the wizard, while
 * answers and file names are queued in dialogue before the click that asks for them. The settings
 * are shared state: a change made to the session's object while the wizard is open goes into the
 * job, and the earlier values are back after a finished run as well as after Cancel.
 */
#include "core/common/native_file_name.h"
#include "core/indexing/indexed_file.h"
#include "core/jobs/job_document.h"
#include "core/settings/xml_document.h"
#include "job_gui_fixture.h"
#include "support/qt_print.h"
#include "support/registered_distributions.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

using Kind = ScriptedDialogue::Kind;

// Turns settings into the bytes of their XML form, so two states can be compared as a whole
// without naming fields. A field that ToXml does not write would go unnoticed.
QByteArray settingsBytes(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    return document.toBytes();
}

// Lists the root's direct children in document order, so a comparison checks sequence as well as
// presence.
QStringList topLevelNames(const QString &jobFile)
{
    XmlDocument document = XmlDocument::load(jobFile);
    QStringList names;
    for (const auto &element : document.root().children())
        names.append(element->name());
    return names;
}

// The search settings an Item holds.
TAppSettings itemSettings(XmlElement &item)
{
    // The Item is read into a new object, so whatever it does not hold keeps that object's initial
    // value and nothing leaks in from the session.
    TAppSettings settings;
    settings.SearchSettingsFromXML(item);
    return settings;
}

// Reduces an Item to the search settings read from it; other content of the element does not show
// up in the bytes.
QByteArray itemBytes(XmlElement &item)
{
    return settingsBytes(itemSettings(item));
}

} // namespace

TEST_F(JobGuiTest, RunOnceJobsAreNumberedAndAFreedNumberIsTakenAgain)
{
    const QString result = home.filePath(QStringLiteral("out.twf"));
    for (const char *expected : {"TVJob_1.tvj", "TVJob_2.tvj"}) {
        auto wizard = newWizard();
        EXPECT_EQ(QFileInfo(finishJob(*wizard, result)).fileName(), QString::fromUtf8(expected));
    }
    EXPECT_TRUE(QFileInfo::exists(JobFilePath(QStringLiteral("TVJob_2"))));
    // With 1 removed and 2 still there, the next job must be TVJob_1 again: the first free number
    // is taken, not the highest plus one, which would give 3.
    ASSERT_TRUE(QFile::remove(JobFilePath(QStringLiteral("TVJob_1"))));
    auto wizard = newWizard();
    finishJob(*wizard, result);
    EXPECT_TRUE(QFileInfo::exists(JobFilePath(QStringLiteral("TVJob_1"))));
    EXPECT_FALSE(QFileInfo::exists(JobFilePath(QStringLiteral("TVJob_3"))));
}

TEST_F(JobGuiTest, SavedJobsTakeTheirNameAndAnEmptyNameIsRefused)
{
    auto wizard = newWizard();
    // isHidden() reads the field's own flag; isVisible() would also be false as long as the wizard
    // itself is not on screen.
    EXPECT_TRUE(wizard->edJobName->isHidden());
    wizard->lbJobKind->setCurrentRow(1);
    EXPECT_FALSE(wizard->edJobName->isHidden());
    EXPECT_FALSE(wizard->lblJobName->isHidden());
    // A name of blanks counts as empty: the warning appears and the wizard stays on jwpGreeting.
    wizard->edJobName->setText(QStringLiteral("   "));
    wizard->btnNext->click();
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpGreeting);
    EXPECT_EQ(dialogue.texts(Kind::Warning), QStringList{QStringLiteral("Please specify the name of new batch job.")});

    finishJob(*wizard, home.filePath(QStringLiteral("out.txt")), false, QStringLiteral("Weekly"));
    EXPECT_TRUE(QFileInfo::exists(JobFolder() + QStringLiteral("Weekly.tvj")));
    EXPECT_EQ(LoadJobNames(), QStringList{QStringLiteral("Weekly")});
}

TEST_F(JobGuiTest, NavigationButtonsAndTheMissingResultsName)
{
    auto wizard = newWizard();
    EXPECT_FALSE(wizard->btnBack->isEnabled());
    goToPage(*wizard, jwpSaveTo);
    EXPECT_TRUE(wizard->btnBack->isEnabled());
    EXPECT_EQ(wizard->btnNext->text(), QStringLiteral("Next >>"));
    // The results name is still empty, so Next must warn and stay. Once "r.twf" is set, the same
    // button moves on and its caption turns to Finish; Back restores the caption.
    wizard->btnNext->click();
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpSaveTo);
    EXPECT_EQ(dialogue.texts(Kind::Warning),
              QStringList{QStringLiteral("Please specify the file name for results of new batch job.")});
    wizard->edFileName->setText(QStringLiteral("r.twf"));
    wizard->btnNext->click();
    EXPECT_EQ(wizard->btnNext->text(), QStringLiteral("Finish"));
    wizard->btnBack->click();
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpSaveTo);
    EXPECT_EQ(wizard->btnNext->text(), QStringLiteral("Next >>"));
}

TEST_F(JobGuiTest, ResultTypeButtonsSwitchTheExtension)
{
    // The extension is switched only where the name has one, so "report" stays bare. In
    // "/out.d/report" the sole dot belongs to the folder; cutting at the last dot of the whole
    // path would make "/out.txt" of it.
    const struct {
        const char *name;
        bool clickWorkspace;
        const char *expected;
    } cases[] = {
        {"report.txt", true, "report.twf"},
        {"report.twf", false, "report.txt"},
        {"report", true, "report"},
        {"/out.d/report", false, "/out.d/report"},
    };
    auto wizard = newWizard();
    for (const auto &c : cases) {
        wizard->edFileName->setText(QString::fromUtf8(c.name));
        (c.clickWorkspace ? wizard->rbWorkspace : wizard->rbTextFile)->click();
        EXPECT_EQ(wizard->edFileName->text(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(JobGuiTest, PatternsAreAddedEditedAndCancelledInPlace)
{
    // A value other than 1, so that the 1 read from the Item further down cannot simply be the
    // session's setting.
    main->session().Settings.swArea = 2;
    auto wizard = newWizard();
    goToPage(*wizard, jwpPatterns);
    addPattern(*wizard, 1, QStringLiteral("cat"));
    addPattern(*wizard, 2, QStringLiteral("c[a-z]t"));
    // The last argument false cancels instead of confirming, so this pattern must leave no line:
    // two of the three remain.
    addPattern(*wizard, 1, QStringLiteral("never"), false);
    ASSERT_EQ(wizard->lbPatterns->count(), 2);
    EXPECT_TRUE(wizard->lbPatterns->item(0)->text().startsWith(QStringLiteral("Search for word/phrase \"cat\", ")));
    // A list line leads to its XML element through FindPatternNode. The pointer is kept to show
    // that later edits change this element in place and do not replace it.
    XmlElement *second = wizard->FindPatternNode(wizard->lbPatterns->item(1));
    ASSERT_NE(second, nullptr);
    // A job has no active window: the area is the whole corpus whatever the settings said.
    EXPECT_EQ(itemSettings(*second).swArea, 1);

    const QString lineBefore = wizard->lbPatterns->item(1)->text();
    const QByteArray itemBefore = itemBytes(*second);
    // A cancelled edit: the line's text, the element it leads to and the settings inside must be
    // as before, although another mode and pattern had been entered.
    editPattern(*wizard, 1, 1, QStringLiteral("dog"), false);
    EXPECT_EQ(wizard->lbPatterns->item(1)->text(), lineBefore);
    EXPECT_EQ(wizard->FindPatternNode(wizard->lbPatterns->item(1)), second);
    EXPECT_EQ(itemBytes(*second), itemBefore);

    editPattern(*wizard, 1, 3, QStringLiteral("dog_NN"), true);
    EXPECT_TRUE(wizard->lbPatterns->item(1)->text().startsWith(QStringLiteral("Search for word/tag \"dog_NN\", ")));
    EXPECT_EQ(wizard->FindPatternNode(wizard->lbPatterns->item(1)), second);
    EXPECT_NE(itemBytes(*second), itemBefore);

    dialogue.setNextAnswer(false);
    wizard->btnRemovePattern->click();
    EXPECT_EQ(wizard->lbPatterns->count(), 2);
    dialogue.setNextAnswer(true);
    wizard->btnRemovePattern->click();
    EXPECT_EQ(wizard->lbPatterns->count(), 1);
    EXPECT_TRUE(wizard->lbPatterns->item(0)->text().contains(QStringLiteral("\"cat\"")));
    // Removing one line must not break the link between the remaining line and its element.
    EXPECT_NE(wizard->FindPatternNode(wizard->lbPatterns->item(0)), nullptr);
    EXPECT_EQ(dialogue.texts(Kind::Confirmation), 
              (QStringList{QStringLiteral("Are you sure?"), QStringLiteral("Are you sure?")}));
}

TEST_F(JobGuiTest, TheFileListTakesChosenFilesAndTheCurrentCorpus)
{
    loadCorpus({fixture("b.txt")});
    auto wizard = newWizard();
    // The same file chosen twice gives two lines; the list does not drop duplicates.
    dialogue.setNextFileNames({fixture("a.txt"), fixture("a.txt")});
    wizard->btnAddFiles->click();
    EXPECT_EQ(wizard->lbFiles->count(), 2);
    dialogue.setNextAnswer(false);
    wizard->btnCurrentCorpus->click();
    EXPECT_EQ(wizard->lbFiles->count(), 2);
    dialogue.setNextAnswer(true);
    wizard->btnCurrentCorpus->click();
    // Yes replaces the list instead of adding to it: both lines of a.txt give way to the single
    // corpus file.
    ASSERT_EQ(wizard->lbFiles->count(), 1);
    EXPECT_EQ(wizard->lbFiles->item(0)->text(), fixture("b.txt"));
    // The new line is current at once, so the Remove button below works without a selection being
    // made first.
    EXPECT_EQ(wizard->lbFiles->currentRow(), 0);
    dialogue.setNextAnswer(true);
    wizard->btnRemoveFile->click();
    EXPECT_EQ(wizard->lbFiles->count(), 0);
}

// The list shows a name whose bytes are not UTF-8 with U+FFFD; the job keeps its bytes.
TEST_F(JobGuiTest, TheFileListShowsOtherBytesAsReplacementsAndTheJobKeepsThem)
{
    // The byte E9 followed by a full stop is not valid UTF-8. The string made here has to preserve
    // that byte, since the name loaded from the job is compared with it at the end, while the list
    // shows one U+FFFD in its place.
    const QString latin1 = FileNameFromNative(QByteArray(TARNVALE_FIXTURES "/jobs/caf\xE9.txt"));
    auto wizard = newWizard();
    dialogue.setNextFileNames({latin1, fixture("a.txt")});
    wizard->btnAddFiles->click();
    ASSERT_EQ(wizard->lbFiles->count(), 2);
    EXPECT_EQ(wizard->lbFiles->item(0)->text(), QStringLiteral(TARNVALE_FIXTURES "/jobs/caf\uFFFD.txt"));
    EXPECT_EQ(wizard->lbFiles->item(1)->text(), fixture("a.txt"));

    const QString job = finishJob(*wizard, home.filePath(QStringLiteral("out.twf")));

    EXPECT_EQ(TJobDocument::load(job).corpusFiles(), (QStringList{latin1, fixture("a.txt")}));
}

TEST_F(JobGuiTest, TheJobFileHoldsItsFourPartsInOrder)
{
    auto wizard = newWizard();
    goToPage(*wizard, jwpPatterns);
    addPattern(*wizard, 1, QStringLiteral("cat"));
    dialogue.setNextFileNames({fixture("a.txt")});
    wizard->btnAddFiles->click();
    wizard->rbTextFile->click();
    const QString result = home.filePath(QStringLiteral("r.txt"));
    const QString jobFile = finishJob(*wizard, result);
    EXPECT_EQ(topLevelNames(jobFile), (QStringList{QStringLiteral("SearchPatterns"), QStringLiteral("Settings"),
                                                   QStringLiteral("CorpusFiles"), QStringLiteral("Result")}));
    TJobDocument job = TJobDocument::load(jobFile);
    EXPECT_EQ(job.searchPatterns().childCount(), 1);
    EXPECT_EQ(job.corpusFiles(), QStringList{fixture("a.txt")});
    EXPECT_EQ(job.resultFileName(), result);
    EXPECT_EQ(job.resultFileType(), jrtTextFile);
}

TEST_F(JobGuiTest, AComparisonIsAResultTypeOfItsOwnWithATextFileName)
{
    auto wizard = newWizard();
    goToPage(*wizard, jwpPatterns);
    addPattern(*wizard, 1, QStringLiteral("cat"));
    addPattern(*wizard, 1, QStringLiteral("sat"));
    // The click must turn .twf into .txt, so a comparison shares its extension with a plain text
    // result. The type in the job therefore has to come from the chosen button, not from the file
    // name.
    wizard->edFileName->setText(home.filePath(QStringLiteral("r.twf")));
    wizard->rbComparison->click();
    EXPECT_EQ(wizard->edFileName->text(), home.filePath(QStringLiteral("r.txt")));
    const QString jobFile = finishJob(*wizard, home.filePath(QStringLiteral("r.txt")));
    EXPECT_EQ(TJobDocument::load(jobFile).resultFileType(), jrtComparison);
}

TEST_F(JobGuiTest, StartNowRunsThreePatternsOverTwoFilesAndGivesTheSettingsBack)
{
    TAppSettings &settings = main->session().Settings;
    // Taken before the wizard opens, since the change of delimiters below has to be undone by the
    // time the job has run.
    const QByteArray before = settingsBytes(settings);
    auto wizard = newWizard();
    // What a settings dialog of the wizard would do: a change for this job only.
    settings.tsSentencesDelimiters = QStringLiteral(".");
    dialogue.setNextFileNames({fixture("a.txt"), fixture("b.txt")});
    wizard->btnAddFiles->click();
    addPattern(*wizard, 1, QStringLiteral("cat"));
    addPattern(*wizard, 2, QStringLiteral("c[a-z]t"));
    addPattern(*wizard, 1, QStringLiteral("sat"));
    wizard->rbTextFile->click();
    const QString result = home.filePath(QStringLiteral("r.txt"));
    const QString jobFile = finishJob(*wizard, result, true);

    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(dialogue.texts(Kind::Information), QStringList{QStringLiteral("Job completed")});
    ASSERT_EQ(main->session().corpusCount(), 2);
    EXPECT_EQ(main->session().corpusFile(1).FileName(), fixture("b.txt"));
    // Each search opens one window per distribution, the searches in pattern order.
    const QStringList titles = registeredDistributionTitles(main->session().ChldForms);
    const QStringList patterns{QStringLiteral("\"cat\""), QStringLiteral("\"c[a-z]t\""), QStringLiteral("\"sat\"")};
    QStringList searched;
    // One search can open several windows, so a pattern is noted only when it differs from the
    // last one noted. Titles for cat, cat, c[a-z]t, sat give the three patterns; if the windows of
    // two searches were mixed, a pattern would be noted twice and the comparison would fail.
    for (const QString &title : titles) {
        for (const QString &pattern : patterns)
            if (title.contains(pattern) && (searched.isEmpty() || searched.last() != pattern))
                searched.append(pattern);
    }
    EXPECT_EQ(searched, patterns) << titles.join(QLatin1Char('|')).toStdString();
    QFile text(result);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The text file must hold as many lines of 80 dashes as there are windows, which shows that no
    // distribution was left out.
    EXPECT_EQ(text.readAll().count(QByteArray(80, '-') + '\n'), titles.size());

    EXPECT_EQ(settingsBytes(settings), before);
    // The session has its old delimiters back, yet the job file keeps the "." that was set while
    // the wizard was open.
    XmlDocument job = XmlDocument::load(jobFile);
    TAppSettings jobSettings;
    jobSettings.FromXml(job);
    EXPECT_EQ(jobSettings.tsSentencesDelimiters, QStringLiteral("."));
}

TEST_F(JobGuiTest, CancelGivesTheSettingsBackAndWritesNoJob)
{
    TAppSettings &settings = main->session().Settings;
    const QByteArray before = settingsBytes(settings);
    auto wizard = newWizard();
    goToPage(*wizard, jwpPatterns);
    addPattern(*wizard, 2, QStringLiteral("d.g"));
    // Set directly on the session's object, so Cancel has a real change to undo.
    settings.tsSentencesDelimiters = QStringLiteral("!");
    wizard->btnCancel->click();
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_TRUE(LoadJobNames().isEmpty());
}
