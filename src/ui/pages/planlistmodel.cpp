/*
 * Serves the rows of a plan preview to a list view, one role per part of a row. The rows and the
 * set of included ids are stored apart, so a changed selection only announces new check states and
 * leaves the rows alone.
 */
#include "ui/pages/planlistmodel.h"

#include <utility>

PlanListModel::PlanListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// The included ids survive the reset: a new row whose id is not among them shows as excluded until
// setIncluded is called.
void PlanListModel::setRows(QList<PlanRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PlanListModel::setIncluded(const QSet<QUuid>& ids)
{
    m_included = ids;
    // With no rows the last index would be -1, which is no valid range to announce.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), { IncludedRole, Qt::CheckStateRole });
}

QUuid PlanListModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : QUuid();
}

int PlanListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlanListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const PlanRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case TargetRole:
        return row.target;
    case Qt::ToolTipRole:
    case PathRole:
        return row.path;
    case FinalNameRole:
        return row.finalName;
    case ShownTargetRole:
        // Target "Photos", suffix "/" and final name "a (1).jpg" give "Photos/a (1).jpg"; without
        // a final name it is "Photos/".
        return row.target + m_targetSuffix + row.finalName;
    case Qt::AccessibleTextRole:
        //: %1 is a file's name now, %2 what it becomes
        return tr("%1 → %2").arg(row.name, row.target + m_targetSuffix + row.finalName);
    case Qt::CheckStateRole:
        return m_included.contains(row.id) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return row.id;
    case IncludedRole:
        return m_included.contains(row.id);
    case RowRole:
        return index.row();
    default:
        return {};
    }
}

Qt::ItemFlags PlanListModel::flags(const QModelIndex& index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}
