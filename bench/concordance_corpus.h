#pragma once
// A generated 8-bit corpus file of random lower-case words (12 to a sentence, a line
// per sentence) and a bin of matches spread evenly over it, one picked at random in
// each stretch, for the concordance benchmarks.

#include "core/search/bin.h"
#include "core/settings/app_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <utility>
#include <vector>

struct ConcordanceCorpus {
    QTemporaryDir dir;
    QString path;
    TBin bin;

    ConcordanceCorpus(int words, int matches)
    {
        appSettings().SetDefaults();
        path = dir.filePath(QStringLiteral("corpus.txt"));
        std::mt19937 random(7);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::uniform_int_distribution<int> length(2, 9);
        std::uniform_int_distribution<int> pick(0, words / matches - 1);
        QByteArray text;
        std::vector<std::pair<qint64, qint64>> spans;   // 1-based first and last byte
        spans.reserve(size_t(words));
        for (int w = 0; w < words; ++w) {
            const qint64 begin = text.size() + 1;
            for (int n = length(random); n > 0; --n)
                text += char(letter(random));
            spans.emplace_back(begin, text.size());
            text += (w % 12 == 11) ? ".\n" : " ";
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        for (int m = 0; m < matches; ++m) {
            TMatch match;
            const auto &[begin, end] = spans[size_t(m * (words / matches) + pick(random))];
            match.BeginOffest = begin;
            match.EndOffset = end;
            bin.AddMatch(match);
        }
    }
};
