#pragma once
// A corpus of several files for the tests that index many files at once: words shared
// by every file and words of each file's own, so that the order in which files bring
// new dictionary entries matters, and a few searches over it as XML.

#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/search/bin_set.h"
#include "core/search/search_engine.h"
#include "core/settings/xml_document.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

// Words shared by every file, words of its own, part-of-speech tags and section
// headings, so that files bring new dictionary entries in an order that matters.
inline QByteArray textOf(int file, int words)
{
    static const char *const common[] = {"the", "of", "and", "cat", "sat", "mat", "Dog", "runs"};
    QByteArray text = "<Sec> Part " + QByteArray::number(file) + "\n";
    for (int i = 0; i < words; ++i) {
        const bool own = (i * 7 + file) % 5 == 0;
        text += own ? "f" + QByteArray::number(file) + "w" + QByteArray::number(i % 97) : QByteArray(common[(i + file) % 8]);
        if (i % 6 == 2)
            text += "<w NN" + QByteArray::number(file % 3) + ">";
        text += i % 11 == 10 ? ". " : " ";
        if (i % 40 == 39)
            text += "\n  ";
        if (i % 300 == 299)
            text += "\n<Sec> Chapter " + QByteArray::number(i) + "\n";
    }
    return text;
}

// The bin sets of a search for each of `patterns`, as XML.
inline QByteArray searchResults(const std::vector<TIndexedFile *> &files,
                                std::initializer_list<const char *> patterns = {"the", "cat * mat", "f1w3", "runs"})
{
    XmlDocument document;
    for (const char *pattern : patterns) {
        TSearchEngine engine;
        engine.Files = files;
        engine.Pattern = QString::fromLatin1(pattern);
        engine.Search();
        for (const TBinSets &sets : engine.BinSets)
            for (const TBinSet *set : {sets.bsSentence.get(), sets.bsParagraphs.get(), sets.bsSections.get(),
                                       sets.bsText.get()})
                if (set)
                    set->ToXml(document.appendTop(QStringLiteral("BinSet")));
    }
    return document.toBytes();
}


// Files named after `paths`, owned by `owned` (which is emptied first), not yet
// indexed, and an empty dictionary.
inline std::vector<TIndexedFile *> freshCorpus(const QStringList &paths,
                                               std::vector<std::unique_ptr<TIndexedFile>> &owned)
{
    owned.clear();
    indexDictionary().ClearItems();
    std::vector<TIndexedFile *> files;
    for (const QString &path : paths) {
        owned.push_back(std::make_unique<TIndexedFile>());
        EXPECT_TRUE(owned.back()->AdoptFileName(path));
        files.push_back(owned.back().get());
    }
    return files;
}
