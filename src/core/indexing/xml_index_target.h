#pragma once
// XmlIndexTarget: where the XML corpus parser puts what it finds. TIndexedFile
// implements it over its index (indexed_file_xml.cpp); tests record the calls.
//
// Positions are 1-based character positions in the file (xml_position_map.h). A
// failing target throws (FileError when the index cannot be written); the parse then
// ends with that exception.

#include "core/indexing/index_item.h"

#include <QString>
#include <QStringView>

class XmlIndexTarget {
public:
    virtual ~XmlIndexTarget() = default;

    // A word item for (word, pos), which the target enters into the word dictionary.
    // `beforeLast`: the item goes just before the last item written instead of after it.
    virtual void addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast) = 0;
    // A boundary item (sentence, paragraph, section), appended; LocationEnd 0.
    virtual void addBoundary(TIndexItemType type, int indexId, qint64 start) = 0;
    // Number of items in the index's in-memory window.
    virtual int windowItemsCount() const = 0;

    // The section-name list, which starts with one empty name (slot 0).
    virtual void setSectionName(int index, const QString &name) = 0;
    // Appends an empty name and returns its index.
    virtual int addSectionName() = 0;
    // What the text calls the section of slot `index`, beside its name (TIndexedFile::
    // GetSectionLabel); a target that keeps no labels ignores it.
    virtual void setSectionLabel(int index, const QString &label)
    {
        Q_UNUSED(index);
        Q_UNUSED(label);
    }
};
