// Saving and printing a distribution window: the data file and the data with
// statistics, the histogram image in its three formats (with the expected counts when
// they are shown), and the three print commands to a PDF file.
#include "results_window_fixture.h"

#include "core/search/bin_set.h"
#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "gui/shell/app_printer.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QScatterSeries>
#include <QTimer>

namespace {

// Adds to the results window fixture the steps these tests share. Saving goes through a scripted
// file dialog, which saveAs() primes before it triggers the command. Printing goes through a real
// modal dialog, which printToPdf() answers from a timer. The other helpers inspect the files that
// come out. The printer is the program's own, so its settings last beyond a single call.
class ResultsOutputTest : public ResultsWindowTest {
protected:
    // The printer outlives the test. Clearing its file name keeps a later test from printing into
    // this one's PDF.
    ~ResultsOutputTest() override { appPrinter().setOutputFileName(QString()); }

    // Runs `print` with the printer dialog answered (OK or Cancel) as soon as it shows;
    // the program's printer writes the PDF file `name`. Returns the file's bytes.
    QByteArray printToPdf(const std::function<void()> &print, const QString &name, bool accept = true)
    {
        const QString pdf = home.filePath(name);
        appPrinter().setOutputFormat(QPrinter::PdfFormat);
        appPrinter().setOutputFileName(pdf);
        // Scheduled before print() because that call blocks while the dialog is open. The timer
        // fires inside the dialog's own event loop and ends it there; code placed after print()
        // would be too late.
        QTimer::singleShot(0, [accept] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                accept ? dialog->accept() : dialog->reject();
        });
        print();
        return readTestFile(pdf);
    }

    // Something is drawn across the lower half of the picture (the bars), not one plain colour.
    static bool hasDrawing(const QImage &image)
    {
        // One row at three quarters of the height, 675 of 900, is compared with its own first
        // pixel. A single differing pixel is enough, so the colours of the chart do not matter.
        const int y = image.height() * 3 / 4;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, y))
                return true;
        return false;
    }

    // Runs a Save command with `name` in the home folder as the chosen file; returns its path.
    QString saveAs(QAction *command, const QString &name)
    {
        // An empty name has to stay an empty path, which stands for a cancelled dialog. Joined to
        // the home folder it would become the path of the folder itself.
        const QString path = name.isEmpty() ? QString() : home.filePath(name);
        dialogue.setNextFileName(path);
        command->trigger();
        return path;
    }

    // The line break belongs to the pattern: without it the page tree's "/Type /Pages" would be
    // counted as well. It relies on Qt's PDF writer ending the line right after the type.
    static int pageCount(const QByteArray &pdf) { return int(pdf.count("/Type /Page\n")); }

    // Counts exact matches only, so the blended pixels at smoothed edges are left out.
    static int pixelsOf(const QImage &image, QRgb colour)
    {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                pixels += image.pixel(x, y) == colour ? 1 : 0;
        return pixels;
    }
};

// The file begins with the UTF-8 byte order mark. In the literal its last escape ends at "P"
// because that is not a hexadecimal digit; a heading that began with A to F would be read as part
// of the escape.
TEST_F(ResultsOutputTest, DataFileHoldsTheTableAndTheClipboardToo)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const QString path = saveAs(window->miSaveData, QStringLiteral("cat.csv"));
    // Comma-separated, as the filter says; the clipboard keeps the TABs of Copy.
    EXPECT_EQ(readTestFile(path), QByteArray("\xEF\xBB\xBFPosition,Frequency\n1,1\n2,2\nP,0\n1#,0\n#,1\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->document().CopyText());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(u'\t'));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

// The residual is (observed - expected) / sqrt(expected). Bin 1 gives (1 - 1.23077) / 1.1094 =
// -0.208013, bin 2 gives 0.76923 / 1.1094 = 0.693375, and a bin with no match gives
// -sqrt(0.307692) = -0.5547.
TEST_F(ResultsOutputTest, DataWithStatisticsHoldsEveryBinThenTheStatistics)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // A known text that the save would replace if it went through the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const QString path = saveAs(window->miSaveStatistics, QStringLiteral("cat.csv"));
    EXPECT_EQ(window->miSaveStatistics->text().remove(u'&'), QStringLiteral("Data with Statistics (.csv)"));
    // The numbers of expected_counts_test.cpp.
    const QByteArray bins = "\xEF\xBB\xBFposition,observed,expected,observed/expected,residual\n"
                            "1,1,1.23077,0.8125,-0.208013\n"
                            "2,2,1.23077,1.625,0.693375\n"
                            "P,0,0.307692,0,-0.5547\n"
                            "1#,0,0.307692,0,-0.5547\n"
                            "#,1,0.923077,1.08333,0.0800641\n"
                            "\n"
                            "statistic,value,df,p\n"
                            "matches in the bins,4,,\n"
                            "words of the searched units in the bins,13,,\n"
                            "chi-square,1.14583,4,";
    // The file is compared at its start and its end. The expected start stops before the p-value
    // of chi-square, so that value and the rows after it, up to the texts row, are not fixed here.
    const QByteArray file = readTestFile(path);
    EXPECT_TRUE(file.startsWith(bins)) << file.toStdString();
    EXPECT_TRUE(file.endsWith("texts,1,,\nwarning,expected count below 5 in 5 of 5 bins: the p-values are approximate,,\n"))
        << file.toStdString();
    // Only "Data to File (.csv)" goes through the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

TEST_F(ResultsOutputTest, HistogramImageShowsTheExpectedCountsOnlyWhenTheWindowDoes)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // rgb() has full opacity, as do the pixels of an opaque image, so the two can be compared
    // directly.
    const QRgb markers = window->pnlHystogram->crtMain->expectedSeries()->color().rgb();
    // Saved before the command is switched on. The count of 0 for this image also shows that
    // nothing else in the chart uses the marker colour, which gives the count for the second image
    // its meaning.
    const QImage without(saveAs(window->miSaveHistogram, QStringLiteral("without.png")));
    window->miExpectedCounts->trigger();
    const QImage with(saveAs(window->miSaveHistogram, QStringLiteral("with.png")));
    EXPECT_EQ(pixelsOf(without, markers), 0);
    // Five markers of 11 pixels (and one in the legend), enlarged with the image.
    EXPECT_GT(pixelsOf(with, markers), 5 * 40);
}

TEST_F(ResultsOutputTest, HistogramImageIn1200By900InTheFormatOfItsName)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const struct {
        const char *name;
        QByteArray format;
    } cases[] = {
        {"cat.bmp", "bmp"},
        {"cat.png", "png"},
        {"cat.svg", "svg"},
    };
    for (const auto &c : cases) {
        const QString path = saveAs(window->miSaveHistogram, QString::fromUtf8(c.name));
        const QByteArray bytes = readTestFile(path);
        ASSERT_FALSE(bytes.isEmpty()) << c.name;
        // An SVG is text, so the size is read from its viewBox and the axis title is looked for as
        // a word. The pixel checks below are for the two raster formats.
        if (c.format == "svg") {
            EXPECT_TRUE(bytes.contains("<svg")) << c.name;
            EXPECT_TRUE(bytes.contains("viewBox=\"0 0 1200 900\"")) << c.name;
            EXPECT_TRUE(bytes.contains("Frequency")) << c.name;
            continue;
        }
        // The reader looks at the content as well as the name, so a BMP written under the name
        // cat.png would be reported as bmp.
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(1200, 900)) << c.name;
        EXPECT_TRUE(hasDrawing(image)) << c.name;
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

TEST_F(ResultsOutputTest, CancelledDialogWritesNothing)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    for (QAction *save : {window->miSaveHistogram, window->miSaveData, window->miSaveStatistics})
        saveAs(save, QString());
    // Three dialogs were asked for, so the missing files come from cancelling and not from
    // commands that did nothing.
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile).size(), 3);
    EXPECT_EQ(QDir(home.path()).entryList({"*.bmp", "*.csv"}), QStringList());
}

TEST_F(ResultsOutputTest, FileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // The folder "missing" is not created, so the files cannot be opened for writing.
    const struct {
        QAction *command;
        const char *name;
    } cases[] = {
        {window->miSaveHistogram, "missing/cat.bmp"},
        {window->miSaveStatistics, "missing/cat.csv"},
    };
    for (const auto &c : cases) {
        const QString path = saveAs(c.command, QString::fromUtf8(c.name));
        // The list keeps the errors of earlier cases, so the newest is the last. The total of 2 at
        // the end shows that each command reported its failure once.
        const QStringList errors = dialogue.texts(ScriptedDialogue::Kind::Error);
        ASSERT_FALSE(errors.isEmpty()) << c.name;
        EXPECT_TRUE(errors.constLast().startsWith(QStringLiteral("cannot create ") + path))
            << errors.constLast().toStdString();
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 2);
}

TEST_F(ResultsOutputTest, EachPrintCommandWritesAPdf)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const struct {
        const char *item;
        QAction *action;
    } cases[] = {
        {"Histogram...", window->miPrintHistogram},
        {"Table...", window->miPrintTable},
        {"Histogram and Table...", window->miPrintBoth},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.action->text().remove(u'&'), QString::fromUtf8(c.item));
        // Each command prints to a file named after its item, so the PDF of an earlier case cannot
        // pass for this one.
        const QByteArray pdf = printToPdf([&] { c.action->trigger(); }, QString::fromUtf8(c.item) + ".pdf");
        EXPECT_TRUE(pdf.startsWith("%PDF")) << c.item;
        // A rough lower bound that rules out a bare header; what is on the pages is not checked
        // here.
        EXPECT_GT(pdf.size(), 1000) << c.item;
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

TEST_F(ResultsOutputTest, LongTablePrintsEveryRowOnAsManyPagesAsItNeeds)
{
    TBinSet binSet;
    QStringList positions;
    // Builds the position string "1 2 3 ... 600", one bin for each number, which makes the table
    // too long for a single page. No search is run: the window opens straight from the bin set.
    for (int i = 1; i <= 600; ++i)
        positions.append(QString::number(i));
    binSet.PrepareBinsFromString(positions.join(u' '));
    binSet.Pattern = QStringLiteral("cat");
    auto *window = qobject_cast<TfrmResults *>(OpenResultsWindow(main.get(), TResultsDocument::CreateFromBinSet(binSet)));
    ASSERT_TRUE(window);
    // The first argument asks for the histogram and the second for the table. Printing both has to
    // give exactly one page more than the table alone, so the histogram takes a page of its own
    // and the table breaks as before.
    const QByteArray table = printToPdf([&] { window->PrintClick(false, true); }, QStringLiteral("table.pdf"));
    const QByteArray both = printToPdf([&] { window->PrintClick(true, true); }, QStringLiteral("both.pdf"));
    EXPECT_GT(pageCount(table), 1);
    EXPECT_EQ(pageCount(both), pageCount(table) + 1);
}

TEST_F(ResultsOutputTest, CancelledPrinterDialogPrintsNothing)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // The dialog is rejected here. The output file was already set on the printer, so its absence
    // shows that painting never began.
    printToPdf([&] { window->miPrintHistogram->trigger(); }, QStringLiteral("none.pdf"), false);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("none.pdf"))));
}

} // namespace
