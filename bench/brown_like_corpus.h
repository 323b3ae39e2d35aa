#pragma once
// A generated corpus shaped like the tagged Brown corpus: 500 files of about 2,320
// word/tag tokens each (about 10 MB, 1.16 M words as `wc -w` counts them), one
// sentence per tab-indented line, a blank line between sentences, words drawn from a
// Zipf-like vocabulary with a tag per word. The large variant repeats each file's
// text `repeats` times (100: about 952 MB, 116 M words).
//
// The copied variant holds the text of the large one in more files: each file's text
// once, in `copies` files of its own (10: 5,000 files, the text of the corpus ×10).
//
// The files are written once per process into a temporary folder and kept until the
// process ends.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>

class BrownLikeCorpus {
public:
    static constexpr int kFiles = 500;
    static constexpr int kTokensPerFile = 2320;

    // The files of the corpus with each text repeated `repeats` times; written at the
    // first call for that number.
    static const QStringList &files(int repeats)
    {
        static std::map<int, QStringList> written;
        return writtenOnce(written, repeats, write);
    }

    // The 500 files' texts, each written once to `copies` files (c000_0 .. c000_9, c001_0 ...).
    static const QStringList &copiedFiles(int copies)
    {
        static std::map<int, QStringList> written;
        return writtenOnce(written, copies, writeCopies);
    }

    // The word drawn most often (its tag left off): the corpus's "the".
    static QString mostFrequentWord()
    {
        const QByteArray token = Generator(1961).word(0);
        return QString::fromLatin1(token.left(token.indexOf('/')));
    }

    static qint64 totalBytes(const QStringList &paths)
    {
        qint64 total = 0;
        for (const QString &path : paths)
            total += QFile(path).size();
        return total;
    }

private:
    static const QStringList &writtenOnce(std::map<int, QStringList> &written, int key, QStringList (*write)(int))
    {
        auto found = written.find(key);
        if (found == written.end())
            found = written.emplace(key, write(key)).first;
        return found->second;
    }

    static QTemporaryDir &folder()
    {
        static QTemporaryDir dir;
        return dir;
    }

    static QStringList write(int repeats)
    {
        const QString sub = folder().path() + QStringLiteral("/x%1").arg(repeats);
        QDir().mkpath(sub);
        Generator generator(1961);
        QStringList paths;
        for (int i = 0; i < kFiles; ++i) {
            const QByteArray text = generator.file(kTokensPerFile);
            const QString path = sub + QStringLiteral("/c%1").arg(i, 3, 10, QLatin1Char('0'));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return {};
            for (int r = 0; r < repeats; ++r)
                file.write(text);
            paths.append(path);
        }
        // On disk before any clock starts, as a user's corpus is: a run timed while the
        // system still writes out a just-written corpus measures that writing too.
        ::sync();
        return paths;
    }

    static QStringList writeCopies(int copies)
    {
        const QString sub = folder().path() + QStringLiteral("/copies%1").arg(copies);
        QDir().mkpath(sub);
        QStringList paths;
        for (const QString &original : files(1)) {
            const QString name = QFileInfo(original).fileName();
            for (int k = 0; k < copies; ++k) {
                const QString path = sub + QStringLiteral("/%1_%2").arg(name).arg(k);
                if (!QFile::copy(original, path))
                    return {};
                paths.append(path);
            }
        }
        ::sync();
        return paths;
    }

    class Generator {
    public:
        explicit Generator(unsigned seed) : FRandom(seed)
        {
            static const char *const tags[] = {"at", "nn", "in", "jj", "nns", "vbd", "np", "cc", "rb", "vb",
                                               "cs", "ppss", "pps", "to", "cd", "ben", "vbn", "md", "dt",
                                               "wdt", "nn-tl", "jj-tl", "np$", "ap", "abn", "vbz", "hvd"};
            std::uniform_int_distribution<int> letter('a', 'z');
            std::geometric_distribution<int> extra(0.3);
            for (int i = 0; i < 50000; ++i) {
                QByteArray word;
                const int length = 1 + std::min(12, extra(FRandom));
                for (int k = 0; k < length; ++k)
                    word += char(letter(FRandom));
                FWords.push_back(word + '/' + tags[i % std::size(tags)]);
            }
            double total = 0;
            for (size_t rank = 1; rank <= FWords.size(); ++rank)
                FCumulative.push_back(total += 1.0 / double(rank));
        }

        const QByteArray &word(size_t rank) const { return FWords[rank]; }

        QByteArray file(int tokens)
        {
            QByteArray text;
            text.reserve(tokens * 10);
            std::uniform_int_distribution<int> sentenceLength(8, 30);
            while (tokens > 0) {
                text += "\n\n\t";
                for (int n = std::min(tokens, sentenceLength(FRandom)); n > 1; --n, --tokens) {
                    QByteArray token = FWords[nextWord()];
                    if (n % 11 == 0)
                        token[0] = char(token[0] - 'a' + 'A');
                    text += token + ' ';
                }
                text += "./.\n";
                --tokens;
            }
            return text;
        }

    private:
        size_t nextWord()
        {
            const double target = std::uniform_real_distribution<double>(0, FCumulative.back())(FRandom);
            return size_t(std::lower_bound(FCumulative.begin(), FCumulative.end(), target) - FCumulative.begin());
        }

        std::mt19937 FRandom;
        std::vector<QByteArray> FWords;
        std::vector<double> FCumulative;
    };
};
