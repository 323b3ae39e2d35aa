#pragma once
// The job wizard and the job list over a main window on a temporary home folder: helpers
// that fill the wizard's pages as a user would and answer its search options dialog.

#include "core/jobs/job_names.h"
#include "core/jobs/job_wizard.h"
#include "gui/dialogs/frm_search_options.h"
#include "gui/jobs/frm_create_job.h"
#include "gui/shell/command_plugs.h"
#include "../results/modal_script.h"
#include "../shell/gui_test_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <memory>

class JobGuiTest : public ShellGuiTest {
protected:
    JobGuiTest() { PlugCommands(*main); }

    std::unique_ptr<TfrmCreateJob> newWizard() { return std::make_unique<TfrmCreateJob>(*main); }

    // Clicks the forward button until the wizard shows `page`.
    static void goToPage(TfrmCreateJob &wizard, int page)
    {
        while (wizard.pcPages->currentIndex() < page) {
            const int before = wizard.pcPages->currentIndex();
            wizard.btnNext->click();
            ASSERT_GT(wizard.pcPages->currentIndex(), before) << "the wizard stopped on page " << before;
        }
    }

    // "Add..." on the pattern page, the dialog answered with `syntax` and `pattern`
    // (OK), or cancelled.
    static void addPattern(TfrmCreateJob &wizard, int syntax, const QString &pattern, bool confirm = true)
    {
        answerNextModal<TfrmSearchOptions>(answer(syntax, pattern, confirm));
        wizard.btnAddPattern->click();
    }
    static void editPattern(TfrmCreateJob &wizard, int row, int syntax, const QString &pattern, bool confirm)
    {
        wizard.lbPatterns->setCurrentRow(row);
        answerNextModal<TfrmSearchOptions>(answer(syntax, pattern, confirm));
        wizard.btnEditPattern->click();
    }

    // Goes through every page as a "Run once" job (or saved under `name`) with the
    // given results file, and clicks "Finish". Returns the new job's path.
    QString finishJob(TfrmCreateJob &wizard, const QString &resultFile, bool startNow = false,
                      const QString &name = QString())
    {
        if (!name.isNull()) {
            wizard.lbJobKind->setCurrentRow(1);
            wizard.edJobName->setText(name);
        }
        const QString path = wizard.GetJobName();
        goToPage(wizard, jwpSaveTo);
        wizard.edFileName->setText(resultFile);
        goToPage(wizard, jwpFinish);
        wizard.cbStartNow->setChecked(startNow);
        wizard.btnNext->click();
        return path;
    }

    QString fixture(const char *name) const
    {
        return QStringLiteral(TARNVALE_FIXTURES "/jobs/") + QString::fromUtf8(name);
    }

private:
    static std::function<void(TfrmSearchOptions &)> answer(int syntax, const QString &pattern, bool confirm)
    {
        return [syntax, pattern, confirm](TfrmSearchOptions &dialog) {
            if (!confirm) {
                dialog.btnCancel->click();
                return;
            }
            QRadioButton *radios[] = {dialog.rbWordPhrase, dialog.rbRegularExpression, dialog.rbWordTag};
            radios[syntax - 1]->click();
            dialog.cbPattern->setEditText(pattern);
            dialog.btnOk->click();
        };
    }
};
