#include "core/indexing/dictionary_word_folder.h"

#include "core/indexing/index_dictionary.h"

namespace {

// 0: only ASCII without lower-case letters (nothing to do); 1: ASCII with some;
// 2: other characters present.
int foldingNeeded(QStringView text)
{
    int needed = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return 2;
        if (u >= 'a' && u <= 'z')
            needed = 1;
    }
    return needed;
}

} // namespace

QStringView DictionaryWordFolder::upperCased(QStringView text, QString &scratch)
{
    const int needed = foldingNeeded(text);
    if (needed == 0)
        return text;
    if (scratch.size() != text.size())
        scratch.resize(text.size());
    QChar *target = scratch.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        target[i] = QChar(u >= 'a' && u <= 'z' ? char16_t(u - ('a' - 'A')) : u);
    }
    if (needed == 2) {
        // Converted in place while the buffer is not shared and the length holds.
        scratch = std::move(scratch).toUpper();
    }
    return scratch;
}

int DictionaryWordFolder::addWordOnce(TIndexDictionary &dictionary, QStringView word, QStringView pos,
                                      bool caseSensitive)
{
    if (caseSensitive)
        return dictionary.AddWordOnce(word, pos);
    return dictionary.AddWordOnce(upperCased(word, FWord), upperCased(pos, FPos));
}
