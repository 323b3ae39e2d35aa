#pragma once
// A real search over indexed files and the concordance of all its matches, for tests
// that follow a text from the index to the lines a user reads.

#include "core/results/concordance_document.h"
#include "core/search/search_engine.h"

#include <QStringList>
#include <algorithm>
#include <vector>

// Every match of a search for `pattern` over `files` (the text distribution only), in
// one bin in file order. `textSet`, when given, receives a copy of the text set with
// its totals.
inline TBin searchAllMatches(const std::vector<TIndexedFile *> &files, const QString &pattern,
                             TBinSet *textSet = nullptr)
{
    TSearchEngine engine;
    engine.Files = files;
    engine.Pattern = pattern;
    engine.DistrOverSentence = engine.DistrOverParagraph = engine.DistrOverSection = false;
    engine.Search();
    const TBinSet &set = *engine.BinSets.front().bsText;
    if (textSet)
        set.CopyTo(*textSet);
    std::vector<TMatch> matches;
    for (const TBin &bin : set.BinList())
        for (const TMatch &match : bin.Matches())
            matches.push_back(match);
    std::stable_sort(matches.begin(), matches.end(), [](const TMatch &a, const TMatch &b) {
        return a.FileNameIndex != b.FileNameIndex ? a.FileNameIndex < b.FileNameIndex
                                                  : a.BeginOffest < b.BeginOffest;
    });
    TBin all;
    for (const TMatch &match : matches)
        all.AddMatch(match);
    return all;
}

// The lines "before[match]after" of a concordance of `bin`, in its order.
inline QStringList concordanceLines(const TBin &bin)
{
    TConcordanceDocument document;
    document.GetInfoFromBin(bin);
    QStringList lines;
    for (int row = 0; row < document.LineCount(); ++row)
        lines.append(document.LineText(row));
    return lines;
}
