#include "corpus_walk.h"

#include "fuzz_support.h"

#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

void walk(TIndexedFile &file)
{
    if (!file.Parced())
        return;
    file.PrepareIndexBuffer();
    qint64 items = 0;
    for (file.iMoveToBegining(); !file.iEOF(); file.iStep()) {
        const TIndexItem item = file.iGetCurrIndexItem();
        if (item.ItemType == iitWord)
            indexDictionary().ItemByIndex(item.IndexID);
        ++items;
    }
    file.FreeIndexBuffer();
    // IndexedItemsCount is the number of items minus one.
    if (items != file.IndexedItemsCount() + 1) {
        std::fprintf(stderr, "walked %lld items of %lld\n", items, file.IndexedItemsCount() + 1);
        std::abort();
    }
}

} // namespace

void indexAndWalk(const QString &path, const QString &characterRegex)
{
    // Every input starts from an empty dictionary, so long runs do not grow it.
    indexDictionary().ClearItems();
    {
        TIndexedFile file;
        file.RegExPattern = characterRegex;
        expectOnlyProgramErrors([&] {
            file.SetFileName(path);
            walk(file);
        });
    }
    // Emptied again so that an input frees what it allocated: libFuzzer runs an input
    // whose allocations outnumber its frees a second time to look for a leak, which
    // halved the rate while the dictionary kept the last input's words.
    indexDictionary().ClearItems();
    abortOnLeftIndexFiles();
}

} // namespace fuzz
