#pragma once
// TfrmCompareOptions: the "Compare Options" dialog of Search > "Compare...": the
// patterns (one per line), the syntax and the distributions as in the search options,
// and what to compare: the patterns, or the first pattern over the corpus files grouped
// by folder or by a file-name expression. OK checks the choices (a warning keeps the
// dialog open), writes the syntax, distributions and first pattern into the settings
// and closes with Accepted; Cancel changes nothing.

#include "core/comparison/compare_command.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TAppSettings;

class TfrmCompareOptions : public QDialog {
    Q_OBJECT
public:
    // `settings` is read now and written by OK; it must outlive the dialog.
    TfrmCompareOptions(QWidget *owner, TAppSettings &settings);

    // The choices the controls hold.
    TCompareOptions compareOptions() const;

    QPlainTextEdit *memPatterns = nullptr;
    QRadioButton *rbWordPhrase = nullptr;
    QRadioButton *rbRegularExpression = nullptr;
    QRadioButton *rbWordTag = nullptr;
    QCheckBox *cbSentence = nullptr;
    QCheckBox *cbParagraph = nullptr;
    QCheckBox *cbSection = nullptr;
    QCheckBox *cbText = nullptr;
    QRadioButton *rbComparePatterns = nullptr;
    QRadioButton *rbCompareFolders = nullptr;
    QRadioButton *rbCompareFileNames = nullptr;
    QLineEdit *edtExpression = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QGroupBox *createSyntaxGroup();
    QGroupBox *createDistributionGroup();
    QGroupBox *createGroupingGroup();
    void showOptions();
    void btnOkClick();

    TAppSettings &FSettings;
    TSearchOptions FSearch;
};
