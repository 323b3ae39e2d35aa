/*
 * Drives the XML settings dialog through its real controls and checks what reaches the application
 * settings. A dialog takes its control values from the settings when it is built; they go back on
 * OK and also when a file is saved, while a loaded file or preset writes settings and controls
 * together. The tests share the fixture's settings, session and scripted dialogue: a file name
 * must be queued before the click that asks for it, and messages are read back from dialogue
 * afterwards.
 */
#include "gui/dialogs/frm_xml_settings.h"
#include "gui/dialogs/frm_xml_template.h"

#include "dialog_test_fixture.h"
#include "support/test_files.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using XmlSettingsDialog = DialogTest;

// Clicks near the left edge at half height instead of the centre that QTest takes by default. A
// radio button reacts only over its indicator and label, so in a wide layout the centre can miss
// it and the click would do nothing.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

TEST_F(XmlSettingsDialog, ShowsTheSettings)
{
    settings.xmlOwnTagWord = true;
    // Words tagged but sentences not: a mix the dialog shows as rbTaggedWord. OK then turns
    // xmlOwnTagSentence to true, so confirming the dialog evens out such a stored pair.
    settings.xmlOwnTagSentence = false;
    settings.xmlSectionNameDetectionType = xsndtCusAttrName;
    settings.xmlSectionDetectionAttrName = QStringLiteral("title");
    settings.xmlParagraphTempl.AttrName = QStringLiteral("type");
    TfrmXMLSettings dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("XML Settings"));
    EXPECT_TRUE(dialog.rbTaggedWord->isChecked());
    EXPECT_TRUE(dialog.rbPOSinside->isChecked());
    EXPECT_EQ(dialog.edtPOSDelimiter->text(), QStringLiteral("_"));
    EXPECT_EQ(dialog.edtPOSstart->text(), QStringLiteral("!w "));
    EXPECT_TRUE(dialog.rbWordAttr->isChecked());
    EXPECT_EQ(dialog.edtWordAttrName->text(), QStringLiteral("word"));
    EXPECT_EQ(dialog.edtPOSAttrName->text(), QStringLiteral("pos"));
    EXPECT_TRUE(dialog.rbSNameCusAttr->isChecked());
    EXPECT_EQ(dialog.edtSNameAttrName->text(), QStringLiteral("title"));
    EXPECT_EQ(dialog.frmSection->edtTagName->text(), QStringLiteral("Section"));
    EXPECT_EQ(dialog.frmParagraph->edtAttrName->text(), QStringLiteral("type"));
    EXPECT_EQ(dialog.frmWord->edtTagName->text(), QStringLiteral("word"));
    // Enabling rules at the end of filling.
    EXPECT_TRUE(dialog.edtPOSDelimiter->isEnabled());
    EXPECT_FALSE(dialog.edtPOSstart->isEnabled());
    EXPECT_TRUE(dialog.edtSNameAttrName->isEnabled());
    EXPECT_TRUE(dialog.edtWordAttrName->isEnabled());

    // "OK" stores the wrapping as a pair.
    click(dialog.btnOk);
    EXPECT_TRUE(settings.xmlOwnTagSentence);
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

TEST_F(XmlSettingsDialog, FieldsAreUsableOnlyWithTheirRadio)
{
    TfrmXMLSettings dialog(session, nullptr);
    dialog.show();
    click(dialog.rbPOSoutside);
    EXPECT_FALSE(dialog.edtPOSDelimiter->isEnabled());
    for (QWidget *field : {static_cast<QWidget *>(dialog.cbPOSbefore), static_cast<QWidget *>(dialog.edtPOSstart),
                           static_cast<QWidget *>(dialog.edtPOSSstop)})
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    click(dialog.rbWordTagText);
    EXPECT_FALSE(dialog.edtWordAttrName->isEnabled());
    click(dialog.rbSNameDetAttr);
    EXPECT_FALSE(dialog.edtSNameAttrName->isEnabled());
    click(dialog.rbSNameCusAttr);
    EXPECT_TRUE(dialog.edtSNameAttrName->isEnabled());

    // "Word is tag's text" stores no attribute name although the field still shows one.
    dialog.edtPOSDelimiter->setText(QStringLiteral("ab"));
    click(dialog.btnOk);
    EXPECT_EQ(settings.xmlWordTagWordAttribName, QString());
    EXPECT_FALSE(settings.xmlPOSInsideWord);
    // The setting is a single QChar, so of the typed "ab" just the 'a' is kept. It is stored
    // although rbPOSoutside had disabled the field.
    EXPECT_EQ(settings.xmlPOSDelimiter, QChar(u'a'));
    EXPECT_EQ(settings.xmlSectionNameDetectionType, xsndtCusAttrName);
    // A second dialog, built from what OK stored, must come up with the same choice; its name
    // field is empty because the stored name is.
    TfrmXMLSettings again(session, nullptr);
    EXPECT_TRUE(again.rbWordTagText->isChecked());
    EXPECT_EQ(again.edtWordAttrName->text(), QString());
}

TEST_F(XmlSettingsDialog, CancelStoresNothing)
{
    // The settings are compared as a whole, so a stray change to a field other than the two edited
    // below would show as well.
    const QByteArray before = settingsBytes(settings);
    TfrmXMLSettings dialog(session, nullptr);
    dialog.show();
    click(dialog.rbTaggedParagraph);
    dialog.frmSentence->edtTagName->setText(QStringLiteral("s"));
    click(dialog.btnCancel);
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

TEST_F(XmlSettingsDialog, FilesKeepTheirChangesAfterCancel)
{
    const QString path = folder.filePath(QStringLiteral("corpus.xxs"));
    {
        TfrmXMLSettings dialog(session, nullptr);
        dialog.show();
        click(dialog.rbTaggedSentence);
        dialog.frmWord->edtAttrValue->setText(QStringLiteral("w*"));
        dialogue.setNextFileName(path);
        // Saving also copies the controls into the settings, and the Cancel below does not undo
        // that: the "w*" value is still there after the dialog is gone.
        click(dialog.btnSaveToFile);
        EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save to file"}));
        click(dialog.btnCancel);
    }
    // FF FE is the byte order mark of UTF-16 little endian.
    EXPECT_TRUE(readTestFile(path).startsWith("\xFF\xFE"));
    EXPECT_FALSE(settings.xmlOwnTagWord);
    EXPECT_EQ(settings.xmlWordTempl.AttrValue, QStringLiteral("w*"));
    EXPECT_TRUE(session.NeedToReparceCorpus);

    // Back to defaults with the flag down, so that the values found below can have come from the
    // file alone.
    settings.SetDefaults();
    session.NeedToReparceCorpus = false;
    TfrmXMLSettings dialog(session, nullptr);
    dialog.show();
    dialogue.setNextFileName(path);
    click(dialog.btnLoadFromFile);
    EXPECT_TRUE(dialog.rbTaggedSentence->isChecked());
    EXPECT_EQ(dialog.frmWord->edtAttrValue->text(), QStringLiteral("w*"));
    // Loading writes the settings at once; no OK has been clicked on this dialog.
    EXPECT_EQ(settings.xmlWordTempl.AttrValue, QStringLiteral("w*"));
    EXPECT_FALSE(session.NeedToReparceCorpus) << "reading a file does not mark the corpus";

    // A file that cannot be read is reported; settings and controls stay.
    writeTestFile(path, "<XMLTextSettings><broken");
    dialogue.setNextFileName(path);
    click(dialog.btnLoadFromFile);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    // The failed read must leave the earlier "w*" in both places, not defaults or a half-read mix.
    EXPECT_EQ(settings.xmlWordTempl.AttrValue, QStringLiteral("w*"));
    EXPECT_EQ(dialog.frmWord->edtAttrValue->text(), QStringLiteral("w*"));
}

// "Load preset" offers the shipped presets beside "Load from file..."; choosing one
// fills the settings and the controls as loading its file would.
TEST_F(XmlSettingsDialog, PresetsFillTheControls)
{
    TfrmXMLSettings dialog(session, nullptr);
    dialog.show();
    ASSERT_NE(dialog.btnLoadPreset->menu(), nullptr);
    QStringList offered;
    for (const QAction *action : dialog.btnLoadPreset->menu()->actions())
        offered << action->text();
    // The order counts too: the rows below pick an entry by its index in this menu.
    EXPECT_EQ(offered, QStringList({"TEI (tei.xxs)", "BNC XML (bnc.xxs)"}));
    const struct {
        int choice;
        const char *section;
        const char *pos;
    } rows[] = {{0, "div*|text", "pos"}, {1, "div", "c5"}};
    for (const auto &row : rows) {
        // Each round starts from defaults, with the controls refilled by Load. Both presets share
        // values such as "w", "s" and "p", so without the reset a second preset that loaded
        // nothing would still pass those checks.
        settings.SetDefaults();
        dialog.Load();
        dialog.btnLoadPreset->menu()->actions().at(row.choice)->trigger();
        EXPECT_TRUE(dialog.rbTaggedWord->isChecked()) << row.choice;
        EXPECT_TRUE(dialog.rbWordTagText->isChecked()) << row.choice;
        EXPECT_TRUE(dialog.rbPOSoutside->isChecked()) << row.choice;
        EXPECT_EQ(dialog.frmWord->edtTagName->text(), QStringLiteral("w")) << row.choice;
        EXPECT_EQ(dialog.edtPOSAttrName->text(), QLatin1String(row.pos)) << row.choice;
        EXPECT_EQ(dialog.frmSentence->edtTagName->text(), QStringLiteral("s")) << row.choice;
        EXPECT_EQ(dialog.frmParagraph->edtTagName->text(), QStringLiteral("p")) << row.choice;
        EXPECT_EQ(dialog.frmSection->edtTagName->text(), QLatin1String(row.section)) << row.choice;
        EXPECT_TRUE(dialog.rbSNameCusAttr->isChecked()) << row.choice;
        EXPECT_EQ(dialog.edtSNameAttrName->text(), QStringLiteral("n")) << row.choice;
        EXPECT_EQ(settings.xmlWordTagPOSAttribName, QLatin1String(row.pos)) << row.choice;
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

} // namespace
