// The controls of the job wizard: the program icon on the left, the pages on the
// right, the navigation row at the bottom.

#include "gui/jobs/frm_create_job.h"

#include "core/jobs/job_wizard.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/shell/frm_about.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Wrapping lets a long text follow the page's width instead of forcing the dialog wider.
QLabel *pageText(const QString &text, QWidget *owner)
{
    auto *label = new QLabel(text, owner);
    label->setWordWrap(true);
    return label;
}

// A page: its text on top, then `content`.
QWidget *newPage(const QString &text, QLayout *content)
{
    // Made without a parent; the stacked widget takes ownership when createControls() adds it.
    // Putting `content` into the page's layout makes the page the parent of the widgets in it,
    // including those created with the dialog as owner.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageText(text, page));
    layout->addLayout(content, 1);
    return page;
}

// A list with its buttons in a column on the right.
QLayout *listWithButtons(QListWidget *list, std::initializer_list<QPushButton *> buttons)
{
    // Both layouts start without an owner: the row takes the column, and newPage() takes the row.
    // The stretch keeps the buttons at the top, and the list gets the spare width.
    auto *column = new QVBoxLayout;
    for (QPushButton *button : buttons)
        column->addWidget(button);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(list, 1);
    row->addLayout(column);
    return row;
}

// The list has no parent until its layout is put into a page, so each list made here must end up
// in one. The object name lets it be found by name, the accessible name is for screen readers.
QListWidget *newList(const QString &objectName, const QString &accessibleName)
{
    auto *list = new QListWidget;
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    return list;
}

} // namespace

// Builds the pages first, then the navigation row, then the outer layout. The member pointers to
// the controls are set along the way, so nothing may use them before this has run.
void TfrmCreateJob::createControls()
{
    auto *icon = new QLabel(this);
    icon->setPixmap(ProgramPixmap(*this, 48));
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    icon->setAccessibleName(QStringLiteral("TarnVale"));

    pcPages = new QStackedWidget(this);
    // The order here is the page number that CheckButtons(), ForwardWarning() and the jwp
    // constants go by: greeting 0, settings 1, files 2, patterns 3, results 4, finish 5. A braced
    // list is evaluated from left to right, so the pages are also created in this order.
    for (QWidget *page : {createGreetingPage(), createSettingsPage(), createFilesPage(), createPatternsPage(),
                          createSaveToPage(), createFinishPage()})
        pcPages->addWidget(page);

    btnBack = newButton(BackCaption, QStringLiteral("btnBack"), this);
    btnNext = newButton(NextCaption, QStringLiteral("btnNext"), this);
    btnCancel = newButton(QStringLiteral("Cancel"), QStringLiteral("btnCancel"), this);
    // Return always goes forward: no page button takes it over when it has the focus
    // (Space still presses the focused one).
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    // Comes after the loop, which had to wait until all buttons existed: findChildren() searches
    // the pages too, but finds only what has been created. A button added later would keep Qt's
    // automatic default inside a dialog.
    btnNext->setDefault(true);
    auto *navigation = new QHBoxLayout;
    navigation->addStretch();
    for (QPushButton *button : {btnBack, btnNext, btnCancel})
        navigation->addWidget(button);

    auto *body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(pcPages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(navigation);
}

// Builds page 0 with the job name hidden, matching the first choice. lbJobKindChange() shows the
// name when row 1 is chosen.
QWidget *TfrmCreateJob::createGreetingPage()
{
    lbJobKind = newList(QStringLiteral("lbJobKind"), QStringLiteral("Batch job"));
    // The order counts: row 0 is run once and row 1 is save, and the dialog tests for row 1 by
    // number.
    lbJobKind->addItems({RunOnceChoice, SaveJobChoice});
    lbJobKind->setCurrentRow(0);
    // Just the two choices, without the empty space a list reserves below them.
    lbJobKind->setMaximumHeight(lbJobKind->sizeHintForRow(0) * 2 + 2 * lbJobKind->frameWidth() + 12);
    edJobName = newEdit(this, QStringLiteral("edJobName"));
    lblJobName = newLabel(JobNameLabel, edJobName, this);
    auto *content = new QVBoxLayout;
    content->addWidget(lbJobKind);
    content->addWidget(lblJobName);
    content->addWidget(edJobName);
    content->addStretch();
    // Hidden explicitly, so that isHidden() is true on the first switch to "Save job" and the name
    // gets selected then.
    lblJobName->hide();
    edJobName->hide();
    return newPage(CreateJobIntroduction, content);
}

QWidget *TfrmCreateJob::createSettingsPage()
{
    btnTextSettings = newButton(QStringLiteral("Text settings..."), QStringLiteral("btnTextSettings"), this);
    btnXmlSettings = newButton(QStringLiteral("XML settings..."), QStringLiteral("btnXmlSettings"), this);
    btnGeneralSettings = newButton(QStringLiteral("General settings..."), QStringLiteral("btnGeneralSettings"), this);
    btnNormalTags = newButton(QStringLiteral("Normal tags settings..."), QStringLiteral("btnNormalTags"), this);
    btnPartOfSpeechTags =
        newButton(QStringLiteral("Part of speech tags..."), QStringLiteral("btnPartOfSpeechTags"), this);
    const auto buttons = {btnTextSettings, btnXmlSettings, btnGeneralSettings, btnNormalTags, btnPartOfSpeechTags};
    // Finds the widest button so that all can share its width: hints of 90, 120 and 150 give each
    // a minimum of 150. Aligned left, they keep that width instead of stretching across the page.
    int width = 0;
    for (QPushButton *button : buttons)
        width = std::max(width, button->sizeHint().width());
    auto *content = new QVBoxLayout;
    for (QPushButton *button : buttons) {
        button->setMinimumWidth(width);
        content->addWidget(button, 0, Qt::AlignLeft);
    }
    content->addStretch();
    return newPage(JobSettingsText, content);
}

// The list starts empty. Its lines are made by addCorpusFileItem(), which stores the real file
// name beside the shown one; a line added in another way would give the job an empty name.
QWidget *TfrmCreateJob::createFilesPage()
{
    lbFiles = newList(QStringLiteral("lbFiles"), QStringLiteral("Files"));
    btnAddFiles = newButton(QStringLiteral("Add..."), QStringLiteral("btnAddFiles"), this);
    btnRemoveFile = newButton(QStringLiteral("Remove"), QStringLiteral("btnRemoveFile"), this);
    btnCurrentCorpus = newButton(QStringLiteral("Use the current corpus"), QStringLiteral("btnCurrentCorpus"), this);
    return newPage(JobFilesText, listWithButtons(lbFiles, {btnAddFiles, btnRemoveFile, btnCurrentCorpus}));
}

// Lines come from btnAddPatternClick(), which gives each the key of its Item. A line without one
// could not be edited.
QWidget *TfrmCreateJob::createPatternsPage()
{
    lbPatterns = newList(QStringLiteral("lbPatterns"), QStringLiteral("Search patterns"));
    btnAddPattern = newButton(QStringLiteral("Add..."), QStringLiteral("btnAddPattern"), this);
    btnRemovePattern = newButton(QStringLiteral("Remove"), QStringLiteral("btnRemovePattern"), this);
    btnEditPattern = newButton(QStringLiteral("Edit..."), QStringLiteral("btnEditPattern"), this);
    return newPage(JobPatternsText, listWithButtons(lbPatterns, {btnAddPattern, btnRemovePattern, btnEditPattern}));
}

QWidget *TfrmCreateJob::createSaveToPage()
{
    rbWorkspace = newRadio(QStringLiteral("As workspace file"), QStringLiteral("rbWorkspace"), this);
    rbTextFile = newRadio(QStringLiteral("As text file"), QStringLiteral("rbTextFile"), this);
    rbComparison = newRadio(QStringLiteral("As one comparison of the patterns (text file)"),
                            QStringLiteral("rbComparison"), this);
    // One choice is set from the start, so the result type is defined even if the page is passed
    // untouched. The three buttons exclude each other because they share the page as parent.
    rbWorkspace->setChecked(true);
    edFileName = newEdit(this, QStringLiteral("edFileName"));
    btnBrowse = newButton(QStringLiteral("..."), QStringLiteral("btnBrowse"), this);
    btnBrowse->setAccessibleName(QStringLiteral("Browse"));
    // Sized from the text, as a normal button would be far too wide for three dots: a text of 9
    // pixels gives 9 + 24 = 33. The file name gets the rest of the row.
    btnBrowse->setFixedWidth(btnBrowse->fontMetrics().horizontalAdvance(btnBrowse->text()) + 24);
    auto *name = new QHBoxLayout;
    name->addWidget(edFileName, 1);
    name->addWidget(btnBrowse);
    auto *content = new QVBoxLayout;
    content->addWidget(rbWorkspace);
    content->addWidget(rbTextFile);
    content->addWidget(rbComparison);
    content->addWidget(newLabel(QStringLiteral("Filename:"), edFileName, this));
    content->addLayout(name);
    content->addStretch();
    return newPage(JobSaveToText, content);
}

QWidget *TfrmCreateJob::createFinishPage()
{
    // Read once, by finish(), after the job file has been written.
    cbStartNow = newCheckBox(QStringLiteral("Start now"), QStringLiteral("cbStartNow"), this);
    auto *content = new QVBoxLayout;
    content->addWidget(cbStartNow);
    content->addStretch();
    return newPage(JobFinishText, content);
}
