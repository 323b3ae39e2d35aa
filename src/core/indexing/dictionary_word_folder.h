#pragma once
// DictionaryWordFolder: enters a word and its part of speech into the word
// dictionary the way indexing does - upper-cased (full Unicode upper-casing) unless
// the search is case-sensitive. The folded texts are built in buffers kept from call
// to call, so a word that is already known costs no allocation.

#include <QString>
#include <QStringView>

class TIndexDictionary;

class DictionaryWordFolder {
public:
    // The word number of (word, pos) after folding, added when missing.
    int addWordOnce(TIndexDictionary &dictionary, QStringView word, QStringView pos,
                    bool caseSensitive);

    // `text` upper-cased; views `scratch` or `text` itself.
    static QStringView upperCased(QStringView text, QString &scratch);

private:
    QString FWord;
    QString FPos;
};
