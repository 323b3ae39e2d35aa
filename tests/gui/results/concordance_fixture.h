#pragma once
// A main window and a small corpus file whose matches make a concordance: four lines
// whose neighbouring words sort differently by every key.
//
//   line  2nd left  1st left  match  1st right  2nd right
//   0     kilo      bravo     cat    yankee     mike
//   1     lima      alpha     ant    zulu       juliet
//   2     juliet    charlie   Cat    xray       lima
//   3     mike      alpha     bee    whiskey    kilo

#include "core/search/bin.h"
#include "core/search/file_name_cache.h"
#include "gui/results/frm_concordance.h"
#include "gui/results/result_windows.h"
#include "gui/shell/gui_test_fixture.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QTableView>

class ConcordanceGuiTest : public ShellGuiTest {
protected:
    static inline const QByteArray kCorpusText =
        "kilo bravo cat yankee mike. lima alpha ant zulu juliet.\n"
        "juliet charlie Cat xray lima. mike alpha bee whiskey kilo.\n";
    static inline const char *const kMatchedWords[] = {" cat ", " ant ", " Cat ", " bee "};

    ConcordanceGuiTest() { corpusPath = writeText(QStringLiteral("corpus.txt"), kCorpusText); }

    // A bin with one match per word of kMatchedWords in `text`, as the search records
    // them in an 8-bit file.
    TBin corpusBin(const QByteArray &text = kCorpusText) const
    {
        TBin bin;
        for (const char *word : kMatchedWords) {
            const qsizetype at = text.indexOf(word) + 1;
            TMatch match;
            match.FileNameIndex = CacheFileName(corpusPath);
            match.BeginOffest = at + 1;
            match.EndOffset = at + qsizetype(qstrlen(word)) - 2;
            match.LineNo = int(text.left(at).count('\n')) + 1;
            bin.AddMatch(match);
        }
        return bin;
    }

    TfrmConcordance *open(const TBin &bin, const QString &caption = QStringLiteral("Sentence, position: 1"))
    {
        window = qobject_cast<TfrmConcordance *>(OpenConcordanceWindow(main.get(), bin, caption));
        return window;
    }

    // The lines shown, top to bottom.
    QStringList shownLines() const
    {
        QStringList lines;
        const QAbstractItemModel *model = window->stgList->model();
        for (int row = 0; row < model->rowCount(); ++row)
            lines.append(model->index(row, 0).data().toString());
        return lines;
    }

    // Each shown line's place as loaded.
    QList<int> shownOrder() const
    {
        QList<int> order;
        for (const TConcordanceLine &line : window->document().Lines())
            order.append(line.Match.OriOrder);
        return order;
    }

    int selectedRow() const
    {
        const QModelIndexList rows = window->stgList->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }

    // The menu item reached through the captions of `path` from the Concordance menu.
    QAction *menuItem(const QStringList &path) const
    {
        QMenu *menu = window->mnuConcordance;
        for (qsizetype i = 0; i < path.size(); ++i) {
            QAction *found = nullptr;
            for (QAction *action : menu->actions())
                if (action->text() == path[i])
                    found = action;
            if (!found || i + 1 == path.size())
                return found;
            menu = found->menu();
            if (!menu)
                return nullptr;
        }
        return nullptr;
    }

    QString corpusPath;
    QPointer<TfrmConcordance> window;
};
