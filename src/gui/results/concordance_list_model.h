#pragma once
// TConcordanceListModel: the lines of a concordance as a list model, one row per line,
// "<before>[<match>]<after>" (the list draws them aligned on the match,
// TConcordanceLineDelegate). It reads the document it is given (not
// owned; it must outlive the model). Whatever reorders or reloads the document's lines
// does so through changeLines, so views never see rows that changed under them.

#include <QAbstractListModel>
#include <functional>

class TConcordanceDocument;

class TConcordanceListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TConcordanceListModel(const TConcordanceDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Runs `change` (a load or a sort of the document) as a reset of the model.
    void changeLines(const std::function<void()> &change);

private:
    const TConcordanceDocument &FDocument;
};
