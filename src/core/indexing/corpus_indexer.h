#pragma once
// IndexCorpusFiles: indexes the files of a corpus on every core, with exactly the
// result of indexing them one after another in corpus order: the same word numbers,
// index files, section names and errors, whatever the number of threads and the
// order in which they finish.
//
// How: files are started in corpus order, each on a worker thread that parses it
// beside its current index with word numbers of the file's own
// (TIndexedFile::parseSideBySide). Files are then committed strictly in corpus order:
// the file's words enter the dictionary in the order first met and its index is
// written. A file whose index outgrows what it may hold in memory spills it to its
// index file with its own word numbers and goes on; its commit renumbers the file.
// A file whose turn comes while it is still parsed writes its index directly.
//
// The calling thread announces each file as it starts ("Building index for file
// <name>"), shows its bar and the overall bar when ShowAll (value AllBase + files
// committed), lets events run at each announcement and about 20 times a second, and
// polls StopProcessing. A file is committed only once it was announced and events ran
// since, so Cancel pressed while a file is announced cuts that file, as one file after
// another would: the files before it run to their end, it is committed with what its
// parse found (as ParceIt does on Cancel), and the run ends. With StopAtFirstError the
// run also ends at the first file that failed. Files after that point are left as they
// were: their new indexes dropped, their words kept out of the dictionary. Commits run
// on whichever thread finds the next file ready.

// With one thread the files are indexed by ParceIt on the calling thread itself.
//
// The files must have their names set (AdoptFileName). While this runs nothing else
// may touch the dictionary, the settings or the files.

#include "core/indexing/index_store.h"

#include <QString>
#include <exception>
#include <vector>

class ProgressSink;
class TIndexedFile;

struct TCorpusIndexing {
    // Files 0 .. Handled - 1 were indexed or failed; the rest were left as they were.
    int Handled = 0;
    // The last handled file was cut short by Cancel.
    bool Cancelled = false;
    // Per file: its error, or null.
    std::vector<std::exception_ptr> Errors;
};

struct TCorpusIndexingOptions {
    ProgressSink *Progress = nullptr;
    bool StopAtFirstError = true;
    bool ShowAll = false;
    double AllBase = 0;
    // 0: one per core.
    int Threads = 0;
    // Items all files waiting for their turn at the dictionary may hold in memory
    // together (about 1 MB packed): each of the files that may run ahead holds its
    // share, at least a window, and spills the rest to its index file, which costs
    // little more than renumbering in memory. What indexing takes stays the same
    // however large the corpus and its files, and grows only with the threads.
    int HeldItemsBudget = 1 << 18;
    // Starts the files in reverse corpus order, so that later files finish first.
    // Only for tests of the commit order.
    bool ReverseStartForTests = false;
};

TCorpusIndexing IndexCorpusFiles(const std::vector<TIndexedFile *> &files, const TCorpusIndexingOptions &options);

// Threads used for indexing when none are named: one per core, at most four.
int IndexingThreadCount();
