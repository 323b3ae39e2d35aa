// The concordance window's output: Save To File and Print through the export dialog,
// and what it shows and asks when corpus files vanished or changed.
#include "concordance_fixture.h"
#include "modal_script.h"

#include "core/common/text_lines_file.h"
#include "core/results/concordance_messages.h"
#include "gui/dialogs/frm_export_config.h"
#include "gui/results/preview_browser.h"
#include "gui/shell/app_printer.h"
#include "support/qt_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

namespace {

// Arranges the answers to the modal dialogs that Save To File and Print open. Each answer has to
// be set before the menu item is triggered, because the dialogs run inside that call and nothing
// else would answer them.
class ConcordanceOutput : public ConcordanceGuiTest {
protected:
    // Answers the next export dialog with `options`, by its controls.
    static void answerExport(const TExportOptions &options)
    {
        // The options are captured by copy: the callback runs after this function has returned,
        // when a reference to the caller's temporary, as in answerExport({}), would dangle.
        answerNextModal<TfrmExportConfig>([options](TfrmExportConfig &dialog) {
            dialog.MaxLinesEdit->setValue(options.MaxLines);
            dialog.ShowFileBox->setChecked(options.ShowFileNames);
            dialog.ConcealHits->setChecked(options.ConcealHits);
            dialog.LinesCB->setChecked(options.LineNumbers);
            dialog.btnOk->click();
        });
    }
    static void cancelExport()
    {
        answerNextModal<TfrmExportConfig>([](TfrmExportConfig &dialog) { dialog.btnCancel->click(); });
    }
    // Prints to a PDF file, confirming the printer dialog.
    QString printToPdf()
    {
        // Format and file name go on the shared printer before the trigger, so that the output
        // lands in the temporary folder. The export dialog is answered first and the printer
        // dialog second, the order in which Print opens them.
        const QString pdf = home.filePath(QStringLiteral("concordance.pdf"));
        appPrinter().setOutputFormat(QPrinter::PdfFormat);
        appPrinter().setOutputFileName(pdf);
        answerExport({});
        answerNextModal<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });
        window->miPrint->trigger();
        return pdf;
    }
    static int pdfPageCount(const QByteArray &pdf)
    {
        // Counts page objects by the character that ends the name. A search for "/Type /Page"
        // alone would also count "/Type /Pages", the node of the page tree. The five endings
        // exclude one another, so each object counts once.
        return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/")
                   + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
    }
};

TEST_F(ConcordanceOutput, ExportDialogStartsEmptyAndUnchecked)
{
    TfrmExportConfig dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export data"));
    EXPECT_EQ(dialog.MaxLinesEdit->value(), 0);
    EXPECT_EQ(dialog.ShowFileBox->text(), QStringLiteral("Show &file names on each line"));
    EXPECT_EQ(dialog.ConcealHits->text(), QStringLiteral("&Conceal hits"));
    EXPECT_EQ(dialog.LinesCB->text(), QStringLiteral("Line Numbers"));
    const TExportOptions options = dialog.Options();
    EXPECT_FALSE(options.ShowFileNames || options.ConcealHits || options.LineNumbers);
    EXPECT_TRUE(dialog.btnOk->isDefault());
}

TEST_F(ConcordanceOutput, SaveToFileWritesTheLinesChosenInTheExportDialog)
{
    open(corpusBin());
    menuItem({"Sort", "1st &Right", "No Second Sort"})->trigger();
    const QString out = home.filePath(QStringLiteral("lines.txt"));
    answerExport({2, true, true, true});
    dialogue.setNextFileName(out);
    window->miSaveToFile->trigger();

    // The two lines with the first right words whiskey and xray.
    EXPECT_EQ(QString::fromUtf8(readTestFile(out)),
              QString::fromUtf8(textLinesBytes(
                  {corpusPath,
                   "Line 2:  juliet. juliet charlie Cat xray lima. mike alpha [[___]] whiskey kilo.",
                   corpusPath,
                   "Line 2:  mike. lima alpha ant zulu juliet. juliet charlie [[___]] xray "
                   "lima. mike alpha bee whiskey kilo."})));
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).isEmpty());
}

TEST_F(ConcordanceOutput, CancellingTheExportOrTheFileDialogWritesNothing)
{
    open(corpusBin());
    const QString out = home.filePath(QStringLiteral("lines.txt"));
    cancelExport();
    window->miSaveToFile->trigger();
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::SaveFile).isEmpty()) << "no file asked for";

    answerExport({});
    // A null name stands for a cancelled file dialog. The count of one then covers both attempts:
    // the first stopped at the export dialog, the second got as far as the file name.
    dialogue.setNextFileName(QString());
    window->miSaveToFile->trigger();
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile).size(), 1);
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ConcordanceOutput, FileThatCannotBeWrittenIsReportedAndNothingIsLeftBehind)
{
    open(corpusBin());
    // The parent folder does not exist, so creating the file fails whatever rights the test runs
    // with.
    const QString out = home.filePath(QStringLiteral("no such folder/lines.txt"));
    answerExport({});
    dialogue.setNextFileName(out);
    window->miSaveToFile->trigger();
    const QStringList errors = dialogue.texts(ScriptedDialogue::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("cannot create " + out)) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ConcordanceOutput, PrintingGivesAPdfWithAPageForEveryFortyLines)
{
    // Landscape Letter/A4 at 6 lines per inch, 0.75 and 1 inch margins: about 40 lines
    // a page, so 100 lines need three pages.
    const TBin four = corpusBin();
    TBin bin;
    // 25 copies of the four matches make 100 lines, which fill pages of 40, 40 and 20. The count
    // stays 3 for anything from 34 to 49 lines a page, so small differences in font metrics do not
    // matter.
    for (int i = 0; i < 25; ++i)
        for (const TMatch &match : four.Matches())
            bin.AddMatch(match);
    open(bin);
    const QString pdf = printToPdf();
    const QByteArray bytes = readTestFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF")) << "no PDF written";
    EXPECT_EQ(appPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(pdfPageCount(bytes), 3);
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).isEmpty());
}

TEST_F(ConcordanceOutput, VanishedOrTruncatedFileIsNamedInTheWindowAndItsLinesAreEmpty)
{
    struct Case {
        const char *name;
        bool remove;
        QString reason;
    };
    const Case cases[] = {
        {"vanished", true, QStringLiteral("cannot open %1: No such file or directory")},
        {"truncated", false, QStringLiteral("cannot read %1: it has changed since it was indexed")},
    };
    for (const Case &c : cases) {
        writeText(QStringLiteral("corpus.txt"), kCorpusText);
        // The bin is built while the file is whole; only then is the file removed or cut to 60
        // bytes. In the cut file cat at offset 11 and ant at 39 are still present, yet all four
        // lines must be empty, since a changed file is refused as a whole.
        const TBin bin = corpusBin();
        if (c.remove)
            QFile::remove(corpusPath);
        else
            writeText(QStringLiteral("corpus.txt"), kCorpusText.left(60));
        open(bin);
        ASSERT_TRUE(window) << c.name;
        const QString reason = c.reason.arg(corpusPath);
        EXPECT_TRUE(window->lblUnreadable->isVisible()) << c.name;
        EXPECT_EQ(window->lblUnreadable->text(),
                  "Some lines are empty because their corpus files could not be read:\n" + reason)
            << c.name;
        EXPECT_EQ(shownLines(), (QStringList{"[]", "[]", "[]", "[]"})) << c.name;
        EXPECT_EQ(window->wbPreview->toPlainText(), reason) << c.name;
        EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).isEmpty()) << c.name;
        window->close();
        flushDeletes();
    }
}

TEST_F(ConcordanceOutput, EmptyLinesAreOnlySavedOrPrintedWhenTheUserAgrees)
{
    const TBin bin = corpusBin();
    QFile::remove(corpusPath);
    open(bin);
    const QString out = home.filePath(QStringLiteral("lines.txt"));

    answerExport({});
    dialogue.setNextAnswer(false);
    window->miSaveToFile->trigger();
    ASSERT_EQ(dialogue.texts(ScriptedDialogue::Kind::Confirmation).size(), 1);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Confirmation)[0],
              ExportEmptyLinesQuestion({"cannot open " + corpusPath + ": No such file or directory"}));
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::SaveFile).isEmpty());

    answerExport({});
    dialogue.setNextAnswer(true);
    dialogue.setNextFileName(out);
    window->miSaveToFile->trigger();
    EXPECT_EQ(readTestFile(out), textLinesBytes({"[[]]", "[[]]", "[[]]", "[[]]"}));

    answerExport({});
    // No answer is arranged for the printer dialog, as declining must end the print before it
    // opens. The printer is still pointed at a PDF file, so that a print going ahead would leave
    // something to find.
    dialogue.setNextAnswer(false);
    const QString pdf = home.filePath(QStringLiteral("concordance.pdf"));
    appPrinter().setOutputFormat(QPrinter::PdfFormat);
    appPrinter().setOutputFileName(pdf);
    window->miPrint->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ConcordanceOutput, FileThatChangesAfterOpeningIsNamedInThePreview)
{
    open(corpusBin());
    QFile::remove(corpusPath);
    // Original Order leaves the lines where they are but makes the window read the file again for
    // the preview. The list keeps the text it loaded on opening: "[cat]" still stands at index 11,
    // after the eleven characters of "kilo bravo ".
    menuItem({"Sort", "&Original Order"})->trigger();
    EXPECT_EQ(window->wbPreview->toPlainText(), "cannot open " + corpusPath + ": No such file or directory");
    EXPECT_EQ(shownLines().at(0).indexOf(QStringLiteral("[cat]")), 11) << "the loaded lines stay";
}

}  // namespace
