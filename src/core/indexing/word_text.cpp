/*
 * Trimming only narrows the view and copies nothing; the copy resizes its target only when the
 * lengths differ, then overwrites the characters in place.
 */
#include "core/indexing/word_text.h"

#include <algorithm>

QStringView trimmedWordText(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= ' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= ' ')
        text.chop(1);
    return text;
}

void assignKeepingStorage(QString &target, QStringView text)
{
    if (target.size() != text.size())
        target.resize(text.size());
    std::copy(text.begin(), text.end(), target.data());
}
