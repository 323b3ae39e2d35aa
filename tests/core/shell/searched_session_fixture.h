#pragma once
// A session fixture that searches its corpus as the Search dialog's OK does (a word in
// sentences) and reads back every concordance line of the distributions made, so that
// a test sees what was read from the corpus files.

#include "core/jobs/session_fixture.h"
#include "core/results/concordance_document.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"

#include <vector>

class SearchedSessionFixture : public SessionFixture {
protected:
    void searchWordInSentences(const QString &word)
    {
        TSearchOptions options;
        options.syntax = 1;
        options.pattern = word;
        options.area = 1;
        options.sentences = true;
        ConfirmSearchOptions(options, appSettings());
        DoSearch(*Session, options, nullptr, Factory, Progress, Dialogue);
    }

    // Every concordance line of every distribution, bin by bin.
    std::vector<TConcordanceLine> allConcordanceLines() const
    {
        std::vector<TConcordanceLine> lines;
        for (TResultsDocument *distribution : distributions()) {
            for (const TBin &bin : distribution->SavedBinSet().BinList()) {
                TConcordanceDocument concordance;
                concordance.GetInfoFromBin(bin);
                for (int row = 0; row < concordance.LineCount(); ++row)
                    lines.push_back(concordance.Line(row));
            }
        }
        return lines;
    }
};
