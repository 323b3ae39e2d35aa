#pragma once
// TfrmProgress: the "Processing..." window shown while a long operation runs. It is
// the GUI's ProgressSink: the operation drives its labels and bars and lets events run
// through it; Cancel only sets StopProcessing, which the operation notices at its next
// poll.
//
// It is shown without its own event loop, but it blocks input to the other windows
// while it exists: a command started from the menu in the middle of indexing (unloading
// the corpus that is being indexed, say) would pull the data from under the operation.
// Create it on the stack (or own it) for one operation; destroying it closes it.

#include "core/common/progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmProgress : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    // Centred on `owner`; shown at once.
    explicit TfrmProgress(QWidget *owner);

    void setText(const QString &text) override;
    void setTextRange(double min, double max) override;
    void setTextValue(double value) override;
    double textMax() const override;
    void setAllVisible(bool visible) override;
    void setAll(const QString &text) override;
    void setAllRange(double min, double max) override;
    void setAllValue(double value) override;
    void processEvents() override;

    QLabel *lblText = nullptr;
    QProgressBar *pbText = nullptr;
    QLabel *lblAll = nullptr;
    QProgressBar *pbAll = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    // The title bar has no close button; Escape must not close it either.
    void reject() override {}

private:
    void createControls();
    void btnCancelClick();
};
