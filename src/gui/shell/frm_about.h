#pragma once
// TfrmAbout: the modal "About Tarnvale" box with the program's name and version.

#include <QDialog>
#include <QPixmap>

class QLabel;

// The program's icon at `size` pixels (a stock one when the program has none), for the
// boxes that show it.
QPixmap ProgramPixmap(const QWidget &widget, int size);

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

    QLabel *Version = nullptr;  // "Version <GetAppVersion>", set when shown

protected:
    void showEvent(QShowEvent *event) override;
};
