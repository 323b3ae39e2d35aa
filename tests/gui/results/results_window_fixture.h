#pragma once
// A main window with a small corpus, searched with the core's search command; every
// distribution the search makes opens as a real TfrmResults window owned by the main
// window. Opening a concordance is recorded instead of done.

#include "core/common/progress.h"
#include "core/results/results_document.h"
#include "core/shell/document_factory.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "gui/results/frm_results.h"
#include "gui/results/result_windows.h"
#include "gui/shell/gui_test_fixture.h"
#include "support/qt_print.h"

#include <vector>

// Opens distributions as windows of `owner`, as the desktop does.
class WindowFactory : public TDocumentFactory {
public:
    explicit WindowFactory(QWidget *owner) : FOwner(owner) {}
    void OpenResults(std::unique_ptr<TResultsDocument> document) override
    {
        opened.push_back(qobject_cast<TfrmResults *>(OpenResultsWindow(FOwner, std::move(document))));
    }
    void OpenComparison(std::unique_ptr<TComparisonDocument>) override {}
    void OpenText(const TTextWindowState &) override {}

    std::vector<TfrmResults *> opened;

private:
    QWidget *FOwner;
};

struct ConcordanceCall {
    QWidget *owner;
    int matches;
    QString caption;
};

class ResultsWindowTest : public ShellGuiTest {
protected:
    // Four sentences; "cat" stands second, second, last and first in them.
    static constexpr const char *kText = "The cat sat. A cat ran! The dog and the cat. Cat here.\n";

    // Searches the corpus of `files` for `pattern` in sentences (and paragraphs).
    std::vector<TfrmResults *> search(const QStringList &files, const QString &pattern, bool paragraphs = false)
    {
        for (const QString &file : files)
            main->session().AddFileToCorpus(file, nullptr);
        TSearchOptions options;
        options.syntax = 1;
        options.pattern = pattern;
        options.area = 1;
        options.sentences = true;
        options.paragraphs = paragraphs;
        ConfirmSearchOptions(options, appSettings());
        // Position bins, the default "1 2 Other 1# #", rather than percentages.
        appSettings().SentType = appSettings().ParaType = 0;
        WindowFactory factory(main.get());
        ProgressSink progress;
        DoSearch(main->session(), options, nullptr, factory, progress, dialogue);
        for (TfrmResults *window : factory.opened)
            recordConcordances(window);
        return factory.opened;
    }

    TfrmResults *searchCat()
    {
        const auto windows = search({writeText(QStringLiteral("a.txt"), kText)}, QStringLiteral("cat"));
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.front();
    }

    void recordConcordances(TfrmResults *window)
    {
        window->setConcordanceOpener([this](QWidget *owner, const TBin &bin, const QString &caption) {
            concordances.push_back({owner, bin.Count(), caption});
            return nullptr;
        });
    }

    std::vector<ConcordanceCall> concordances;
};
