#pragma once
// TfrmAbout: the modal "About Tarnvale" box with the program's name and version.

#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

    QLabel *Version = nullptr;  // "Version <GetAppVersion>", set when shown

protected:
    void showEvent(QShowEvent *event) override;
};
