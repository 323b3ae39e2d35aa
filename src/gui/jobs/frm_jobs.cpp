/*
 * Shows the job names and acts on the current one; paths are worked out from the name only when a
 * job is deleted or run. The list is a copy of the job folder, so it is read again on showing and
 * after the wizard closes. Clicks go through runCommand, which is where errors thrown by the
 * actions end up.
 */
#include "gui/jobs/frm_jobs.h"

#include "core/common/errors.h"
#include "core/common/user_dialogue.h"
#include "core/jobs/job_names.h"
#include "core/jobs/job_wizard.h"
#include "gui/jobs/frm_create_job.h"
#include "gui/jobs/job_commands.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/run_command.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmJobs::TfrmJobs(TfrmMain &main) : QDialog(&main), FMain(main)
{
    setWindowTitle(QStringLiteral("Batch Jobs"));
    createControls();
    connectSignals();
    resize(420, 320);
}

void TfrmJobs::createControls()
{
    lbJobs = new QListWidget(this);
    lbJobs->setObjectName(QStringLiteral("lbJobs"));
    lbJobs->setAccessibleName(QStringLiteral("Batch Jobs"));
    btnCreate = new QPushButton(QStringLiteral("Create new"), this);
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnRun = new QPushButton(QStringLiteral("Run"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {btnCreate, btnDelete, btnRun})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(lbJobs, 1);
    layout->addLayout(buttons);
}

void TfrmJobs::connectSignals()
{
    connect(btnCreate, &QPushButton::clicked, this, [this] { runCommand([this] { btnCreateClick(); }); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { runCommand([this] { btnDeleteClick(); }); });
    connect(btnRun, &QPushButton::clicked, this, [this] { runCommand([this] { btnRunClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the folder on showing and not in the constructor, so the list is as fresh as the dialog.
void TfrmJobs::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    LoadList();
}

void TfrmJobs::LoadList()
{
    // Cleared first, because the list is loaded repeatedly and the names would otherwise double.
    lbJobs->clear();
    lbJobs->addItems(LoadJobNames());
    // Run and Delete act on the current line: keyboard users start on the first job.
    if (lbJobs->count() > 0)
        lbJobs->setCurrentRow(0);
}

void TfrmJobs::btnCreateClick()
{
    {
        // The inner block destroys the wizard before the list is read again. The reload does not
        // depend on how the wizard closed.
        TfrmCreateJob wizard(FMain);
        wizard.exec();
    }
    LoadList();
}

void TfrmJobs::btnDeleteClick()
{
    QListWidgetItem *current = lbJobs->currentItem();
    if (!current || !userDialogue().confirmation(AreYouSureQuestion))
        return;
    // A file that is already gone counts as deleted, and just its line goes. If removal fails, the
    // throw skips the delete below, so the line stays with its file.
    const QString path = JobFilePath(current->text());
    QFile file(path);
    if (file.exists() && !file.remove())
        throw FileError::cannot(QStringLiteral("delete"), path, file.errorString());
    delete current;
}

void TfrmJobs::btnRunClick()
{
    QListWidgetItem *current = lbJobs->currentItem();
    if (!current || !userDialogue().confirmation(RunJobQuestion))
        return;
    // If the file has vanished since the list was read, the outcome is NoJobFile and nothing is
    // said.
    TellJobOutcome(RunJobOnDesktop(FMain, JobFilePath(current->text())));
}
