#pragma once
// An XmlIndexTarget for tests: keeps the items in order as short texts.
//   word       "dog/NN1@5-12"  (word/part of speech@first-last position)
//   boundary   "<SENT@14>", "<PARA>", "<SECT 1>" (section name index; location 0 left out)

#include "core/indexing/xml_index_target.h"

#include <QStringList>

class XmlRecordingTarget : public XmlIndexTarget {
public:
    QStringList items;
    QStringList sectionNames{QString()};

    void addWord(QStringView word, QStringView pos, qint64 start, qint64 end, bool beforeLast) override
    {
        const QString item = QStringLiteral("%1/%2@%3-%4").arg(word, pos).arg(start).arg(end);
        items.insert(beforeLast ? items.size() - 1 : items.size(), item);
    }
    void addBoundary(TIndexItemType type, int indexId, qint64 start) override
    {
        QString item = type == iitSentDelimiter ? QStringLiteral("<SENT")
            : type == iitParagraphDelimiter     ? QStringLiteral("<PARA")
                                                : QStringLiteral("<SECT %1").arg(indexId);
        if (start != 0)
            item += QStringLiteral("@%1").arg(start);
        items << item + QLatin1Char('>');
    }
    int windowItemsCount() const override { return int(items.size()); }
    void setSectionName(int index, const QString &name) override { sectionNames[index] = name; }
    int addSectionName() override
    {
        sectionNames << QString();
        return int(sectionNames.size()) - 1;
    }

    // The items without their positions: "dog/NN1", "<SENT>".
    QString words() const
    {
        QStringList shortItems;
        for (const QString &item : items) {
            const qsizetype at = item.indexOf(QLatin1Char('@'));
            shortItems << (at < 0 ? item : item.left(at) + (item.startsWith(QLatin1Char('<')) ? ">" : ""));
        }
        return shortItems.join(QLatin1Char(' '));
    }
};
