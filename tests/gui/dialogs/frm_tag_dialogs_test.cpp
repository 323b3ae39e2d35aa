/*
 * Tests the two tag dialogs on the fixture's session: what they show, when their fields are
 * enabled, and what OK or Cancel leaves behind. OK stores the fields as they stand, even empty or
 * disabled ones, and marks the corpus for reparsing. Cancel changes neither the settings nor the
 * flag. In the part of speech dialog two check boxes exclude each other, and each governs the
 * fields of its own section.
 */
#include "gui/dialogs/frm_normal_tags.h"
#include "gui/dialogs/frm_part_of_speech_tags.h"

#include "dialog_test_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using TagDialogs = DialogTest;

// Returns the text colour that the label's palette gives for its enabled state. Asking for the
// Active or Disabled group by name keeps the answer independent of whether the window is active,
// so it also works on a dialog that was never shown.
QColor labelColour(const QLabel *label)
{
    return label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
}

TEST_F(TagDialogs, NormalTagsAreStoredAsTypedOnOkOnly)
{
    // Taken before the first dialog, so that the cancelled edit can be compared with the untouched
    // settings.
    const QByteArray before = settingsBytes(settings);
    {
        TfrmNormalTags dialog(session, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tag Setting"));
        EXPECT_EQ(dialog.edtTagStart->text(), QStringLiteral("<"));
        EXPECT_EQ(dialog.edtTagStop->text(), QStringLiteral(">"));
        dialog.edtTagStart->setText(QStringLiteral("[["));
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);

    TfrmNormalTags dialog(session, nullptr);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    // The flag was still false a few lines above, so this OK alone has set it: the dialog does not
    // compare old and new values.
    EXPECT_TRUE(session.NeedToReparceCorpus) << "OK without changes";
    TfrmNormalTags changed(session, nullptr);
    // An empty start marker is accepted and stored as an empty string, without falling back to the
    // earlier "<".
    changed.edtTagStart->clear();
    changed.edtTagStop->setText(QStringLiteral("]]"));
    QTest::mouseClick(changed.btnOk, Qt::LeftButton);
    EXPECT_EQ(settings.TagStart, QString());
    EXPECT_EQ(settings.TagStop, QStringLiteral("]]"));
}

TEST_F(TagDialogs, PartOfSpeechShowsTheDefaults)
{
    TfrmPartOfSpeechTags dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Part of Speech Tags Setting"));
    EXPECT_FALSE(dialog.EmbededCB->isChecked());
    EXPECT_TRUE(dialog.OutsideCB->isChecked());
    // One row for each of the four strings in psTagsStart. By default only the first is filled.
    EXPECT_EQ(dialog.TagStartGrid->rowCount(), 4);
    EXPECT_EQ(dialog.TagStartGrid->item(0, 0)->text(), QStringLiteral("<w"));
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(dialog.TagStartGrid->item(row, 0)->text(), QString()) << row;
    EXPECT_EQ(dialog.TagStopEdit->text(), QStringLiteral(">"));
    EXPECT_EQ(dialog.DelimiterEdit->text(), QStringLiteral(" "));
    // The delimiter belongs to the embedded section, which is off by default, so its field is
    // disabled and its label grey. The stop tag belongs to the outside section and is usable.
    EXPECT_FALSE(dialog.DelimiterEdit->isEnabled());
    EXPECT_EQ(labelColour(dialog.DelimiterLabel), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(dialog.TagStopEdit->isEnabled());
    EXPECT_EQ(labelColour(dialog.TagStopLabel), QColor(0, 0, 0));
}

TEST_F(TagDialogs, PartOfSpeechSectionsFollowTheirCheckBoxes)
{
    // Clicking cannot produce this pair, because checking one box clears the other. It can only
    // come from the stored settings, so it is set before the dialog is constructed.
    settings.psEmbeddedInWord = true;
    settings.psOutsideOfWord = true;
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.show();
    // Both stored true: shown with only "Embedded in Word" checked.
    EXPECT_TRUE(dialog.EmbededCB->isChecked());
    EXPECT_FALSE(dialog.OutsideCB->isChecked());

    // The steps run in order on the same dialog, each from the state the last one left. The third
    // shows that clearing one box does not check the other, so both can be off.
    const struct {
        const char *step;
        QCheckBox *box;
        bool embedded, outside;
    } steps[] = {
        {"check Outside Word", dialog.OutsideCB, false, true},
        {"check Embedded in Word", dialog.EmbededCB, true, false},
        {"uncheck Embedded in Word", dialog.EmbededCB, false, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        // Clicks near the left edge, on the check mark. The default position is the centre of the
        // widget, which can miss the clickable part when the box is wider than its text.
        QTest::mouseClick(step.box, Qt::LeftButton, {}, QPoint(4, step.box->height() / 2));
        EXPECT_EQ(dialog.EmbededCB->isChecked(), step.embedded);
        EXPECT_EQ(dialog.OutsideCB->isChecked(), step.outside);
        EXPECT_EQ(dialog.DelimiterEdit->isEnabled(), step.embedded);
        EXPECT_EQ(dialog.EmbededPanel->isEnabled(), step.embedded);
        EXPECT_EQ(labelColour(dialog.DelimiterLabel), step.embedded ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        // The casts give the list a single element type; a braced list of different pointer types
        // would not compile in this loop.
        for (QWidget *control : {static_cast<QWidget *>(dialog.TagStartGrid), static_cast<QWidget *>(dialog.TagStopEdit),
                                 static_cast<QWidget *>(dialog.OutsideBeforeCB), dialog.OutsidePanel})
            EXPECT_EQ(control->isEnabled(), step.outside) << control->objectName().toStdString();
        for (const QLabel *label : {dialog.TagStartLabel, dialog.TagStopLabel})
            EXPECT_EQ(labelColour(label), step.outside ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
    }

    // Both unchecked: the disabled fields are stored as they stand.
    dialog.TagStartGrid->item(2, 0)->setText(QStringLiteral("[w"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_FALSE(settings.psEmbeddedInWord);
    EXPECT_FALSE(settings.psOutsideOfWord);
    // The text set in grid row 2 lands at index 2, and the rows left blank are stored as empty
    // strings, so positions are kept and not closed up.
    EXPECT_EQ(settings.psTagsStart, (std::array<QString, 4>{QStringLiteral("<w"), {}, QStringLiteral("[w"), {}}));
    EXPECT_EQ(settings.psDelimeter, QStringLiteral(" "));
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

TEST_F(TagDialogs, PartOfSpeechCancelStoresNothing)
{
    const QByteArray before = settingsBytes(settings);
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.EmbededCB->setChecked(true);
    dialog.TagStopEdit->setText(QStringLiteral("/>"));
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

} // namespace
