#pragma once
// TfrmSearchOptions: the "Search Options" dialog of the search command. It shows a
// TSearchDialogState (filled from the settings when created) and hands it every click
// and edit; its rules live there. OK writes the choices into the settings and closes
// with Accepted; Cancel changes nothing.
//
// Radio buttons react to clicks only (mouse, Space, arrow keys), not to being checked
// from code, as CheckSyntax does for the Search menu item.

#include "core/shell/search_dialog_state.h"

#include <QDialog>
#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmSearchOptions : public QDialog {
    Q_OBJECT
public:
    // Centred on `owner`. `settings` is read now and written by OK; it must outlive
    // the dialog.
    TfrmSearchOptions(QWidget *owner, TAppSettings &settings);

    // Checks the syntax button of a Search menu item (1 to 3) without clicking it.
    void CheckSyntax(int syntax);
    // The choices the dialog holds, the pattern as typed.
    const TSearchOptions &options() const { return FState.Options; }
    bool TermEdited() const { return FState.TermEdited; }

    QLabel *lblPattern = nullptr;
    QComboBox *cbPattern = nullptr;
    QLabel *lblExample = nullptr;
    QRadioButton *rbWordPhrase = nullptr;
    QRadioButton *rbRegularExpression = nullptr;
    QRadioButton *rbWordTag = nullptr;
    QCheckBox *cbSentence = nullptr;
    QCheckBox *cbParagraph = nullptr;
    QCheckBox *cbSection = nullptr;
    QCheckBox *cbText = nullptr;
    QRadioButton *rbWholeCorpus = nullptr;
    QRadioButton *rbActiveWindow = nullptr;
    QRadioButton *rbCombinedTexts = nullptr;
    QRadioButton *rbSeparateTexts = nullptr;
    QRadioButton *rbCombinedSections = nullptr;
    QRadioButton *rbSeparateSections = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createPatternRow(QBoxLayout &layout);
    QGroupBox *createSyntaxGroup();
    QGroupBox *createDistributionGroup();
    QGroupBox *createAreaGroup();
    QGroupBox *createTextCountsGroup();
    QGroupBox *createSectionCountsGroup();
    void connectSignals();

    // Controls to state before a handler, state to controls after it.
    void readControls();
    void showState();
    void handle(const std::function<void()> &rule);

    void rbSyntaxClick(int syntax);
    void rbSectionsClick(bool separate);
    void cbPatternChange(const QString &text);
    void btnOkClick();

    TAppSettings &FSettings;
    TSearchDialogState FState;
    bool FShowing = false;
};
