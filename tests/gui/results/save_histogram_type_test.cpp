// "Save" > "Histogram..." through the real file dialog: a name typed without an
// extension takes the type chosen in the dialog, and the image is written in it.
#include "results_window_fixture.h"

#include "gui/shell/message_box_dialogue.h"
#include "support/test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next file dialog as a user does: picks the type at `typeRow` from the
// list of types with the arrow keys, types `name` and presses Save.
void answerFileDialog(int typeRow, const QString &name)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, typeRow, name] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!types || !fileName) {
            dialog->reject();
            return;
        }
        types->setFocus();
        for (int row = 0; row < typeRow; ++row)
            QTest::keyClick(types, Qt::Key_Down);
        fileName->setFocus();
        fileName->setText(name);
        QTest::keyClick(fileName, Qt::Key_Return);
    });
    poll->start(20);
}

TEST_F(ResultsWindowTest, HistogramImageTakesTheTypeChosenInTheDialog)
{
    // A PNG or SVG chosen with a name without extension used to give a bitmap.
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    MessageBoxDialogue boxes;
    ScopedUserDialogue real(boxes);
    const struct {
        const char *name;
        int typeRow;          // Bitmap, PNG, SVG
        const char *typed;
        const char *written;
        QByteArray start;
    } cases[] = {
        {"bitmap, the first type", 0, "bars", "bars.bmp", "BM"},
        {"PNG chosen", 1, "chart", "chart.png", "\x89PNG"},
        {"SVG chosen", 2, "drawing", "drawing.svg", "<?xml"},
        {"an extension typed wins", 1, "typed.svg", "typed.svg", "<?xml"},
    };
    for (const auto &c : cases) {
        answerFileDialog(c.typeRow, home.filePath(QString::fromLatin1(c.typed)));
        window->miSaveHistogramClick();
        const QString written = home.filePath(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFile::exists(written)) << c.name;
        EXPECT_TRUE(readTestFile(written).startsWith(c.start)) << c.name;
        EXPECT_FALSE(QFile::exists(home.filePath(QString::fromLatin1(c.typed)))
                     && QString::fromLatin1(c.typed) != QString::fromLatin1(c.written))
            << c.name << ": no file without the extension";
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

}  // namespace
