#pragma once
// TfrmOptions: the modal "Options" dialog of the general options - wildcards and
// separators, word delimiters, counting unit, tags and boundaries, exclusions, the
// bins of the four distributions and the index cache. Created for one use; it fills its controls from the
// session's settings when created. "OK" runs the checks of ApplyOptionsValues: the first
// failure is shown as a warning and the dialog stays open with nothing stored;
// otherwise the values are stored (setting NeedToReparceCorpus when indexing depends
// on a change) and the dialog closes. "Cancel" stores nothing.

#include "core/dialogs/options_values.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSession;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    TfrmOptions(TSession &session, QWidget *owner);

    // The controls from the settings.
    void Load();
    // What the controls hold.
    TOptionsValues values() const;
    void btnOkClick();

    // One distribution's radios and fields (rbSentPercent, edtSentPerc, rbSentPos,
    // edtSentPos, and so on for Para, Sect and Text).
    struct TDistributionControls {
        QRadioButton *rbPercent = nullptr;
        QLineEdit *edtPerc = nullptr;
        QRadioButton *rbPos = nullptr;
        QLineEdit *edtPos = nullptr;
    };
    std::array<TDistributionControls, DistributionCount> Distributions;

    QLineEdit *edtStar = nullptr;
    QLineEdit *edtQuestion = nullptr;
    QLineEdit *edtPercent = nullptr;
    QLineEdit *edtAmpersant = nullptr;
    QLineEdit *edtAt = nullptr;
    QLineEdit *edtAtMin = nullptr;
    QLineEdit *edtAtMax = nullptr;
    QLineEdit *edtWrdDelims = nullptr;
    QRadioButton *rbWords = nullptr;
    QRadioButton *rbCharacters = nullptr;
    QCheckBox *cbSkipTags = nullptr;
    QCheckBox *cbForwardPreffered = nullptr;
    QLineEdit *edtExclSent = nullptr;
    QLineEdit *edtExclPara = nullptr;
    QCheckBox *cbCaseSensitive = nullptr;
    QCheckBox *cbNoBndrsCross = nullptr;
    QCheckBox *cbUseIndexCache = nullptr;
    QLineEdit *edtIndexCacheLimit = nullptr;  // enabled while cbUseIndexCache is checked
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QGroupBox *createDistributionGroup(int index);
    QGroupBox *createWildcardsGroup();
    QGroupBox *createMiscellaneousGroup();
    QGroupBox *createIndexCacheGroup();

    TSession &FSession;
};
