/*
 * Runs the job wizard: button clicks become actions, most of them inside runCommand, and the pages
 * are walked with Back and Next. Page rules such as captions, warnings and file names come from
 * free functions that are handed the control values. File names and result choice stay in the
 * controls until finish() collects them, while patterns go into the job document as soon as they
 * are accepted. The session's live settings are shared by the settings dialogs, the pattern
 * actions and the saved job, so their save in the constructor and reload in done() must stay
 * paired.
 */
#include "gui/jobs/frm_create_job.h"

#include "core/common/errors.h"
#include "core/common/native_file_name.h"
#include "core/common/user_dialogue.h"
#include "core/indexing/indexed_file.h"
#include "core/jobs/job_names.h"
#include "core/jobs/job_wizard.h"
#include "core/jobs/pattern_to_string.h"
#include "core/shell/shell_texts.h"
#include "gui/dialogs/frm_normal_tags.h"
#include "gui/dialogs/frm_options.h"
#include "gui/dialogs/frm_part_of_speech_tags.h"
#include "gui/dialogs/frm_search_options.h"
#include "gui/dialogs/frm_text_settings.h"
#include "gui/dialogs/frm_xml_settings.h"
#include "gui/jobs/job_commands.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// A pattern line refers to its Item by identity; the pointer is only ever compared
// with the Items the job still holds.
const int PatternNodeRole = Qt::UserRole;

// Turns the Item's address into an integer a QVariant can hold. The key fits only as long as the
// Item stays at that address, so it must not be turned back into a pointer.
quintptr nodeKey(const XmlElement &item)
{
    return reinterpret_cast<quintptr>(&item);
}

} // namespace

// `spn` refers into `xml`, so `xml` has to stay declared before it in the class; members are built
// in declaration order.
TfrmCreateJob::TfrmCreateJob(TfrmMain &main) : QDialog(&main), FMain(main), spn(xml.searchPatterns())
{
    // The dialogs of the wizard change the live settings; these are what comes back.
    FMain.session().SaveSettings();
    setWindowTitle(CreateJobCaption);
    createControls();
    // Must follow createControls(): the pointers are null before it. Filling page 0 also changes
    // the current row before edJobName exists, which is harmless only because lbJobKindChange() is
    // not connected yet.
    connectSignals();
    // Wide enough for a whole pattern line.
    resize(760, 380);
    pcPages->setCurrentIndex(jwpGreeting);
    CheckButtons();
}

// One body serves the five settings buttons: any dialog class built from a session and a parent
// fits. The dialog lives on the stack of the click, so each opening starts from the settings as
// they are then.
template <class Dialog>
void TfrmCreateJob::connectSettingsDialog(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, [this] {
        runCommand([this] {
            Dialog dialog(FMain.session(), this);
            dialog.exec();
        });
    });
}

void TfrmCreateJob::connectSignals()
{
    // `action` is captured by copy because the connection outlives this call and its parameters.
    const auto command = [this](QPushButton *button, void (TfrmCreateJob::*action)()) {
        connect(button, &QPushButton::clicked, this,
                [this, action] { runCommand([this, action] { (this->*action)(); }); });
    };
    command(btnBack, &TfrmCreateJob::btnBackClick);
    command(btnNext, &TfrmCreateJob::btnNextClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbJobKind, &QListWidget::currentRowChanged, this, &TfrmCreateJob::lbJobKindChange);
    connect(lbJobKind, &QListWidget::itemClicked, this, &TfrmCreateJob::lbJobKindClick);

    connectSettingsDialog<TfrmTextSettings>(btnTextSettings);
    connectSettingsDialog<TfrmXMLSettings>(btnXmlSettings);
    connectSettingsDialog<TfrmOptions>(btnGeneralSettings);
    connectSettingsDialog<TfrmNormalTags>(btnNormalTags);
    connectSettingsDialog<TfrmPartOfSpeechTags>(btnPartOfSpeechTags);

    command(btnAddFiles, &TfrmCreateJob::btnAddFilesClick);
    command(btnRemoveFile, &TfrmCreateJob::btnRemoveFileClick);
    command(btnCurrentCorpus, &TfrmCreateJob::btnCurrentCorpusClick);
    command(btnAddPattern, &TfrmCreateJob::btnAddPatternClick);
    command(btnRemovePattern, &TfrmCreateJob::btnRemovePatternClick);
    command(btnEditPattern, &TfrmCreateJob::btnEditPatternClick);
    connect(lbPatterns, &QListWidget::itemDoubleClicked, this,
            [this] { runCommand([this] { btnEditPatternClick(); }); });

    // `clicked` and not `toggled`: it comes once per click, and not from setChecked(). `toggled`
    // would also fire for the button that loses its mark.
    for (QRadioButton *radio : {rbWorkspace, rbTextFile, rbComparison})
        connect(radio, &QRadioButton::clicked, this, &TfrmCreateJob::rbResultTypeClick);
    command(btnBrowse, &TfrmCreateJob::btnBrowseClick);
}

void TfrmCreateJob::done(int result)
{
    // Wrapped on its own so that a failed reload is reported and QDialog::done() still closes the
    // wizard. After "Start now" this is a second reload, following the one in finish().
    runCommand([this] { FMain.session().LoadSettings(); });
    QDialog::done(result);
}

// ---- Navigation -------------------------------------------------------------------

void TfrmCreateJob::CheckButtons()
{
    const TJobWizardButtons buttons = ::CheckButtons(pcPages->currentIndex());
    btnBack->setEnabled(buttons.BackEnabled);
    btnNext->setText(buttons.ForwardCaption);
}

void TfrmCreateJob::btnBackClick()
{
    // The check holds for direct calls too, where no disabled button stops a step below page 0.
    if (pcPages->currentIndex() > jwpGreeting)
        pcPages->setCurrentIndex(pcPages->currentIndex() - 1);
    CheckButtons();
}

void TfrmCreateJob::btnNextClick()
{
    // All the facts are passed whatever the page; ForwardWarning() picks by the page number. An
    // empty answer means the step is allowed, otherwise the page stays as it is. On the last page
    // finish() takes over, and the index is not raised past the end.
    const int page = pcPages->currentIndex();
    const QString warning = ForwardWarning(
        page, {lbJobKind->currentRow() == 1, edJobName->text(), edFileName->text()});
    if (!warning.isEmpty()) {
        userDialogue().warning(warning);
        return;
    }
    if (page == jwpFinish) {
        finish();
        return;
    }
    pcPages->setCurrentIndex(page + 1);
    CheckButtons();
}

void TfrmCreateJob::finish()
{
    // mkpath() also succeeds when the folder already exists. The throw leaves before accept(), so
    // the wizard stays open with its entries intact.
    if (!QDir().mkpath(JobFolder()))
        throw FileError::cannot(QStringLiteral("create the folder"), JobFolder(),
                                QStringLiteral("a part of the path is not a folder or may not be written"));
    const QString jobFile = GetJobName();
    // Has to come before LoadSettings() below: the job takes the live settings as changed in the
    // wizard, and the reload replaces them with the user's own.
    SaveJobToXML(jobFile);
    // The job is kept now; a run that fails is reported and the wizard still closes.
    if (cbStartNow->isChecked()) {
        // The reload comes first so that the run starts from the user's settings, not from those
        // edited for the job, which are in the file by now.
        runCommand([this, &jobFile] {
            FMain.session().LoadSettings();
            TellJobOutcome(RunJobOnDesktop(FMain, jobFile));
        });
    }
    accept();
}

// ---- Page 0: run once or save ------------------------------------------------------

void TfrmCreateJob::lbJobKindChange()
{
    const bool named = lbJobKind->currentRow() == 1;
    // isHidden() tells whether the edit itself was hidden, whatever page is showing. The name is
    // selected only on the change from hidden to shown, so typing replaces it at once.
    const bool appearing = named && edJobName->isHidden();
    lblJobName->setVisible(named);
    edJobName->setVisible(named);
    if (appearing)
        edJobName->selectAll();
}

// A click on "Save job" takes the user on to its name. The arrow keys only choose: the
// focus stays in the list, so Up and Down go on working there (Tab reaches the name).
void TfrmCreateJob::lbJobKindClick()
{
    if (edJobName->isVisible())
        edJobName->setFocus();
}

// Row 1 is the saved job; row 0, and also no row (-1), count as run once.
QString TfrmCreateJob::GetJobName() const
{
    return ::GetJobName(lbJobKind->currentRow() != 1, edJobName->text());
}

// ---- Page 2: corpus files -----------------------------------------------------------

void TfrmCreateJob::btnAddFilesClick()
{
    for (const QString &file : userDialogue().chooseOpenFiles(LoadCorpusTitle, JobCorpusFilter))
        addCorpusFileItem(file);
}

// The list shows the name; the job gets the file's own, whose bytes that are not UTF-8
// the list shows as U+FFFD (native_file_name.h).
void TfrmCreateJob::addCorpusFileItem(const QString &file)
{
    auto *item = new QListWidgetItem(DisplayFileName(file), lbFiles);
    item->setData(Qt::UserRole, file);
}

void TfrmCreateJob::btnRemoveFileClick()
{
    // Without a current line the question is not asked. Deleting the item also takes it out of the
    // list.
    QListWidgetItem *current = lbFiles->currentItem();
    if (current && userDialogue().confirmation(AreYouSureQuestion))
        delete current;
}

void TfrmCreateJob::btnCurrentCorpusClick()
{
    if (!userDialogue().confirmation(UseCurrentCorpusQuestion))
        return;
    // The corpus replaces the list instead of adding to it: three listed files and a corpus of two
    // leave two lines. An empty corpus leaves the list empty.
    lbFiles->clear();
    const TSession &session = FMain.session();
    for (int i = 0; i < session.corpusCount(); ++i)
        addCorpusFileItem(session.corpusFile(i).FileName());
    if (lbFiles->count() > 0)
        lbFiles->setCurrentRow(0);
}

// ---- Page 3: search patterns ----------------------------------------------------------

bool TfrmCreateJob::askPattern()
{
    TfrmSearchOptions dialog(this, FMain.session().Settings);
    // A job has no active window: its searches always cover the whole corpus.
    dialog.rbWholeCorpus->setChecked(true);
    dialog.rbActiveWindow->setEnabled(false);
    return dialog.exec() == QDialog::Accepted;
}

void TfrmCreateJob::btnAddPatternClick()
{
    if (!askPattern())
        return;
    const TAppSettings &settings = FMain.session().Settings;
    // The accepted dialog has left its choices in the live settings, and both the Item and the
    // line's text are made from them, so the two agree. The key ties them together from here on.
    XmlElement &item = xml.addPattern(settings);
    auto *line = new QListWidgetItem(PatternToString(settings), lbPatterns);
    line->setData(PatternNodeRole, QVariant::fromValue(nodeKey(item)));
}

// Compares the line's key with the address of each Item in turn. The result is null for no line
// and for a key that matches none, so callers must test it.
XmlElement *TfrmCreateJob::FindPatternNode(const QListWidgetItem *line)
{
    if (!line)
        return nullptr;
    const quintptr key = line->data(PatternNodeRole).value<quintptr>();
    for (int i = 0; i < spn.childCount(); ++i) {
        if (nodeKey(spn.child(i)) == key)
            return &spn.child(i);
    }
    return nullptr;
}

void TfrmCreateJob::btnEditPatternClick()
{
    QListWidgetItem *line = lbPatterns->currentItem();
    XmlElement *item = FindPatternNode(line);
    if (!item)
        return;
    TAppSettings &settings = FMain.session().Settings;
    // Loads the pattern into the live settings first, because the dialog opens on those. If it is
    // cancelled, the Item and its line stay as they were.
    settings.SearchSettingsFromXML(*item);
    if (!askPattern())
        return;
    // Only the line's text is renewed afterwards, not its key, so replacePattern() has to change
    // the Item in place.
    TJobDocument::replacePattern(*item, settings);
    line->setText(PatternToString(settings));
}

void TfrmCreateJob::btnRemovePatternClick()
{
    QListWidgetItem *line = lbPatterns->currentItem();
    if (!line || !userDialogue().confirmation(AreYouSureQuestion))
        return;
    // The Item is looked up while the line still exists, since the line holds the key. The line
    // goes even when no Item matches.
    if (XmlElement *item = FindPatternNode(line))
        xml.removePattern(*item);
    delete line;
}

// ---- Page 4: results file -----------------------------------------------------------

void TfrmCreateJob::rbResultTypeClick()
{
    // Only workspace or not matters here: the comparison is a text file too and gets the same
    // extension.
    edFileName->setText(WithResultExtension(edFileName->text(), rbWorkspace->isChecked()));
}

void TfrmCreateJob::btnBrowseClick()
{
    const bool workspace = rbWorkspace->isChecked();
    const QString chosen =
        userDialogue().chooseSaveFile(QString(), workspace ? JobWorkspaceFilter : JobTextFileFilter,
                                      workspace ? QStringLiteral("twf") : QStringLiteral("txt"));
    // An empty choice keeps the name already entered.
    if (!chosen.isEmpty())
        edFileName->setText(chosen);
}

// ---- The job file ---------------------------------------------------------------------

void TfrmCreateJob::SaveJobToXML(const QString &FileName)
{
    // Reads the stored names and not the shown text, which may have lost bytes of the real name.
    QStringList files;
    for (int i = 0; i < lbFiles->count(); ++i)
        files.append(lbFiles->item(i)->data(Qt::UserRole).toString());
    // Text file is the fallback: it is used whenever neither of the other two buttons is checked.
    xml.SaveJobToXML(FileName, FMain.session().Settings, files, edFileName->text(),
                     rbWorkspace->isChecked()    ? jrtWorkspace
                     : rbComparison->isChecked() ? jrtComparison
                                                 : jrtTextFile);
}
