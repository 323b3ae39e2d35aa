/*
 * Answers a view's questions straight from the document and holds no copy of the lines, so the row
 * count and texts follow the document at once. That is why a change to the lines has to be
 * bracketed by a model reset.
 */
#include "gui/results/concordance_list_model.h"

#include "core/results/concordance_document.h"

TConcordanceListModel::TConcordanceListModel(const TConcordanceDocument &document, QObject *parent)
    : QAbstractListModel(parent), FDocument(document)
{
}

int TConcordanceListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children: rows exist under the invalid root index alone.
    return parent.isValid() ? 0 : FDocument.LineCount();
}

QVariant TConcordanceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return FDocument.LineText(index.row());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return QVariant();
    }
}

void TConcordanceListModel::changeLines(const std::function<void()> &change)
{
    beginResetModel();
    // The model must be whole again even when the change fails half-way.
    struct EndReset {
        TConcordanceListModel *model;
        ~EndReset() { model->endResetModel(); }
    } endReset{this};
    // If this throws, endReset still closes the reset while the exception travels on to the
    // caller.
    change();
}
