#pragma once
// TConcordanceLineDelegate: draws the lines of a concordance list as key-word-in-
// context lines (KwicLineText) in the list's fixed-pitch font, left-aligned, so that
// every match starts in one column. The left context gets its whole width while the
// list has the room, and half the list when it is narrower, so the match stays in sight.
// The model's text stays the plain line, which screen readers and Copy take.

#include <QStyledItemDelegate>

class TConcordanceDocument;

class TConcordanceLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The document must outlive the delegate.
    explicit TConcordanceLineDelegate(const TConcordanceDocument &document, QObject *parent = nullptr);

    // The text drawn for `index` in a row laid out as `option` (its rect and font).
    QString shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    const TConcordanceDocument &FDocument;
};
