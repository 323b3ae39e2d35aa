// The job wizard from the keyboard: Return always goes forward (Finish on the last
// page), whichever page button has the focus, and the arrow keys in the job kind list
// stay in the list.

#include "job_gui_fixture.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

using Kind = ScriptedDialogue::Kind;

class WizardKeyboardTest : public JobGuiTest {
protected:
    WizardKeyboardTest() : wizard(newWizard())
    {
        // A page button that took Return would open its dialog over the wizard: close
        // any such dialog and remember it, so that the test fails instead of hanging.
        QObject::connect(&FWatch, &QTimer::timeout, [this] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (modal && modal != wizard.get()) {
                opened.append(modal->windowTitle());
                modal->reject();
            }
        });
        FWatch.start(5);
    }

    void SetUp() override
    {
        wizard->show();
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get()));
    }

    void pressReturnOn(QWidget *control)
    {
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control) << control->objectName().toStdString();
        QTest::keyClick(control, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmCreateJob> wizard;
    QStringList opened;  // captions of the dialogs a key opened

private:
    QTimer FWatch;
};

// On page 2 Return opened "Text Settings" instead of going on.
TEST_F(WizardKeyboardTest, ReturnGoesForwardWhateverButtonHasTheFocus)
{
    wizard->edFileName->setText(home.filePath(QStringLiteral("out.twf")));
    const struct {
        int page;
        QWidget *focus;
    } steps[] = {
        {jwpGreeting, wizard->lbJobKind},      {jwpSettings, wizard->btnTextSettings},
        {jwpFiles, wizard->btnAddFiles},       {jwpPatterns, wizard->btnEditPattern},
        {jwpSaveTo, wizard->btnBrowse},        {jwpFinish, wizard->cbStartNow},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.page);
        ASSERT_EQ(wizard->pcPages->currentIndex(), step.page);
        pressReturnOn(step.focus);
    }
    EXPECT_EQ(opened, QStringList());
    EXPECT_TRUE(dialogue.shown().isEmpty());
    EXPECT_EQ(wizard->result(), QDialog::Accepted) << "Return on the last page is Finish";
    EXPECT_TRUE(QFileInfo::exists(JobFilePath(QStringLiteral("TVJob_1"))));
}

TEST_F(WizardKeyboardTest, ReturnOnTheBackButtonStillGoesForward)
{
    wizard->btnNext->click();
    pressReturnOn(wizard->btnBack);
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpFiles);
}

TEST_F(WizardKeyboardTest, ArrowKeysInTheJobKindListStayInTheList)
{
    QListWidget *list = wizard->lbJobKind;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(wizard->edJobName->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(wizard->edJobName->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), list);

    // A click on "Save job" goes on to the name, its text selected to be typed over.
    wizard->edJobName->setText(QStringLiteral("Weekly"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(QApplication::focusWidget(), wizard->edJobName);
    EXPECT_EQ(wizard->edJobName->selectedText(), QStringLiteral("Weekly"));
}

TEST_F(WizardKeyboardTest, ReturnInTheNameFieldRefusesANameThatIsNoFileName)
{
    wizard->lbJobKind->setCurrentRow(1);
    wizard->edJobName->setText(QStringLiteral("a/b"));
    pressReturnOn(wizard->edJobName);
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpGreeting);
    EXPECT_EQ(dialogue.texts(Kind::Warning),
              QStringList{QStringLiteral("The name of new batch job may not contain \"/\".")});
    wizard->edJobName->setText(QStringLiteral("Weekly"));
    pressReturnOn(wizard->edJobName);
    EXPECT_EQ(wizard->pcPages->currentIndex(), jwpSettings);
}

} // namespace
