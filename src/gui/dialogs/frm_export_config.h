#pragma once
// TfrmExportConfig ("Export data"): the choices of a concordance's Print and Save To
// File - how many lines, and whether to show file names, conceal the hits and number
// the lines. The dialog only holds the choices; its opener reads them with Options()
// once it has closed with OK. Created for one showing.

#include "core/results/concordance_export.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

class TfrmExportConfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportConfig(QWidget *owner);

    TExportOptions Options() const;

    QSpinBox *MaxLinesEdit = nullptr;
    QCheckBox *ShowFileBox = nullptr;
    QCheckBox *ConcealHits = nullptr;
    QCheckBox *LinesCB = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
};
