// Workspace files read past the XML reader: settings whose values do not convert or lie
// outside their range, matches naming file-name entries the file does not list,
// missing elements and attributes, bins and totals of any value, corpus lists naming
// files that are missing or folders. The restored distributions are then used as the
// desktop uses them (table, copy text, concordance of every bin), and what loaded is
// saved and loaded again.
//
// Promises checked: loading ends or throws one of the program's errors, and an error
// after the session was replaced leaves no workspace file current; every corpus entry
// has an index; a workspace the program saved loads back without error, with the same
// corpus and as many distributions.
//
// The input is an XML document (one that is not ends at the XML reader, which has its
// own target). File names are moved into the scratch folder (scratch_session.h).
// Inputs longer than kMaxInputBytes are skipped: a corpus entry or a distribution is
// read on its own, so a few of each find what many would, and every corpus entry costs
// an indexing.

#include "fuzz_support.h"
#include "scratch_session.h"

#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/results/concordance_document.h"
#include "core/results/results_document.h"
#include "core/settings/xml_document.h"
#include "core/shell/document_access.h"
#include "core/shell/workspace_file.h"

#include <QStringList>

#include <cstdio>

namespace {

constexpr size_t kMaxInputBytes = 8192;

QStringList corpusNames(TSession &session)
{
    QStringList names;
    for (int i = 0; i < session.corpusCount(); ++i) {
        fuzz::require(session.corpusFile(i).Parced(), "every corpus entry has an index");
        names.append(session.corpusFile(i).FileName());
    }
    return names;
}

// Uses each restored distribution as its window would; returns how many there are.
int useDistributions(TSession &session)
{
    int distributions = 0;
    for (int i = 0; i < session.ChldForms.MDIChildCount(); ++i) {
        auto *results = dynamic_cast<TResultsDocumentAccess *>(session.ChldForms.child(i));
        if (!results)
            continue;
        ++distributions;
        const TResultsDocument &document = results->resultsDocument();
        document.CopyText();
        document.CalcMedian();
        for (int row = 0; row < document.RowCount(); ++row) {
            document.ConcordanceCaption(row);
            TConcordanceDocument concordance;
            concordance.GetInfoFromBin(document.SavedBinSet().GetBin(row));
            for (int line = 0; line < concordance.LineCount(); ++line)
                concordance.LineText(line);
        }
    }
    return distributions;
}

void loadWorkspace(fuzz::ScratchSession &scratch, const QString &path)
{
    LoadWorkspaceFromFile(scratch.session(), path, scratch.Factory, scratch.Progress, scratch.Dialogue);
}

// What loaded is saved and loaded again: the program must read back what it wrote.
void checkSavedWorkspaceLoads(fuzz::ScratchSession &scratch)
{
    TSession &session = scratch.session();
    const QStringList corpus = corpusNames(session);
    const int distributions = useDistributions(session);
    const QString saved = fuzz::Scratch::instance().path(QStringLiteral("saved.twf"));
    SaveWorkspaceToFile(session, saved);
    scratch.reset();
    try {
        loadWorkspace(scratch, saved);
    } catch (const Error &error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::require(false, "a workspace the program saved loads back");
    }
    fuzz::require(corpusNames(session) == corpus, "the saved corpus comes back");
    fuzz::require(useDistributions(session) == distributions, "the saved distributions come back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kMaxInputBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::optional<XmlDocument> document
        = fuzz::documentInput(data, size, kMaxInputBytes, QStringLiteral("fuzz.twf"));
    if (!document)
        return -1;
    fuzz::ScratchSession::moveFileNames(*document, QStringLiteral("FileName"));
    const QString path = fuzz::Scratch::instance().write(QStringLiteral("input.twf"), document->toBytes());

    fuzz::ScratchSession &scratch = fuzz::ScratchSession::instance();
    scratch.reset();
    TSession &session = scratch.session();
    session.WorkSpaceFile = fuzz::Scratch::instance().path(QStringLiteral("previous.twf"));
    session.Settings.stWordPhrase = QStringLiteral("the user's own");
    bool loaded = false;
    fuzz::expectOnlyProgramErrors([&] {
        loadWorkspace(scratch, path);
        loaded = true;
    });
    // A load stopped before it replaced anything may keep the workspace current; once
    // the settings are replaced, a later save must ask for a name.
    const bool untouched = session.Settings.stWordPhrase == QLatin1String("the user's own");
    fuzz::require(loaded || untouched || session.WorkSpaceFile.isEmpty(),
                  "a load that failed after replacing the session leaves no workspace current");
    // Only a load that went through is worth saving (a stopped one holds part of a file).
    if (loaded && scratch.Dialogue.shown().isEmpty())
        checkSavedWorkspaceLoads(scratch);
    else
        useDistributions(scratch.session());
    scratch.reset();
    fuzz::abortOnLeftIndexFiles();
    return 0;
}
