#pragma once
// XmlHeldWords: stands between the XML text scanner and the index while the running
// text of a sentence element is read in a corpus whose words are elements of their
// own. Whether such text counts is known only when the sentence ends: a sentence that
// holds word elements takes its words from them alone (its other text is punctuation
// elements, notes or the sentence written out again), while one that holds none is
// running text. So the words found in it are held until the parser knows.
//
// Not holding, every call goes straight to the target. While holding, words and
// boundaries are kept in order; release() writes them to the target, drop() forgets
// them. The kept items reuse their storage from one sentence to the next.

#include "core/indexing/xml_index_target.h"

#include <vector>

class XmlHeldWords : public XmlIndexTarget {
public:
    explicit XmlHeldWords(XmlIndexTarget &target) : FTarget(target) {}

    // A sentence with more words than this is taken as running text without waiting
    // for its end, so that memory does not grow with the length of one element.
    static constexpr size_t kMaxHeld = 1 << 16;

    // Holds what follows. What is held already stays held.
    void hold() { FHolding = true; }
    bool holding() const { return FHolding; }
    // Writes what is held to the target and stops holding.
    void release();
    // Forgets what is held and stops holding.
    void drop();

    void addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast) override;
    void addBoundary(TIndexItemType type, int indexId, qint64 start) override;
    int windowItemsCount() const override;
    void setSectionName(int index, const QString &name) override { FTarget.setSectionName(index, name); }
    int addSectionName() override { return FTarget.addSectionName(); }

private:
    struct Item {
        bool word = false;
        TIndexItemType type = iitWord;
        int indexId = 0;
        QString text;
        QString pos;
        qint64 start = 0;
        qint64 end = 0;
        bool beforeLast = false;
    };
    Item &nextItem();

    XmlIndexTarget &FTarget;
    bool FHolding = false;
    std::vector<Item> FItems;
    size_t FCount = 0;
};
