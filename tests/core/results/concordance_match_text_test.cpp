// A concordance line of a real search: the text between the brackets is exactly the
// matched words, in 8-bit and in UTF-16 files, whatever follows the last word.
#include "core/results/concordance_document.h"

#include "core/results/corpus_files.h"
#include "core/results/search_concordance.h"
#include "core/search/indexed_corpus.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The concordance lines of every match of a search over one file, in file order.
QStringList concordanceLines(const QByteArray &bytes, const QString &pattern)
{
    IndexedCorpus corpus;
    TIndexedFile &file = corpus.add(QStringLiteral("text.txt"), bytes);
    return concordanceLines(searchAllMatches({&file}, pattern));
}

// Regression: the end offset of a match stood one character after its last word, so
// the concordance showed "[cat ]" for the word "cat".
TEST(ConcordanceOfASearch, BracketsHoldExactlyTheMatchedWords)
{
    struct Case {
        const char *name;
        const char *text;
        const char *pattern;
        QStringList lines;
    };
    const Case cases[] = {
        {"word before a space", "the cat sat", "cat", {"the [cat] sat"}},
        {"word before a full stop", "a cat. more", "cat", {"a [cat]. more"}},
        {"word before a line feed", "one cat\ntwo", "cat", {"one [cat] two"}},
        {"word at the end of the file", "the cat", "cat", {"the [cat]"}},
        {"word at the start of the file", "cat sat", "cat", {"[cat] sat"}},
        {"phrase", "so the big cat sat", "big cat", {"so the [big cat] sat"}},
        {"two matches", "cat and cat", "cat", {"[cat] and cat", "cat and [cat]"}},
    };
    for (const bool utf16 : {false, true}) {
        for (const Case &c : cases) {
            appSettings().SetDefaults();
            const QString text = QString::fromUtf8(c.text);
            const QByteArray bytes = utf16 ? utf16Bytes(text, false) : text.toUtf8();
            EXPECT_EQ(concordanceLines(bytes, QString::fromUtf8(c.pattern)), c.lines)
                << c.name << (utf16 ? " (UTF-16)" : " (8-bit)");
        }
    }
}

}  // namespace
