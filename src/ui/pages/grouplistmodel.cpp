/*
 * Flattens groups of duplicates into one list of lines, a keeper followed by its duplicates, for
 * the view and its delegate. setGroups() builds the lines and setIncluded() sets the ticked paths;
 * the two are stored apart and meet in data(), which looks up a line's path in the set. Either can
 * therefore change without the other.
 */
#include "ui/pages/grouplistmodel.h"

#include "model/paths.h"
#include "workflows/copynotes.h"

#include <algorithm>

GroupListModel::GroupListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void GroupListModel::setGroups(const QList<DuplicateFinder::Group>& groups)
{
    QList<Line> lines;
    // Groups with 2 and 1 duplicates give five lines: keeper, duplicate, duplicate, keeper,
    // duplicate. The third and fifth are last in their group, and the final two belong to the last
    // group.
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const DuplicateFinder::Group& group = groups.at(g);
        const bool lastGroup = g == groups.size() - 1;
        QStringList heading { label(group.match) };
        if (const QString coding = CopyNotes::audioSummary(group.keeperProperties); !coding.isEmpty())
            heading.append(coding);
        // A keeper without duplicates ends its own group.
        lines.append(
            { Kind::keeper, group.keeper, heading.join(QStringLiteral(" · ")), group.duplicates.isEmpty(), lastGroup });
        for (qsizetype d = 0; d < group.duplicates.size(); ++d) {
            lines.append({ Kind::duplicate, group.duplicates.at(d), CopyNotes::copyDetail(group, d),
                d == group.duplicates.size() - 1, lastGroup });
        }
    }
    // Groups of the same shape, as when another copy is kept, only change paths: the list keeps
    // its current line and scroll position.
    const bool sameShape = lines.size() == m_lines.size()
        && std::equal(lines.cbegin(), lines.cend(), m_lines.cbegin(), [](const Line& a, const Line& b) {
               return a.kind == b.kind && a.lastInGroup == b.lastInGroup && a.lastGroup == b.lastGroup;
           });
    // An empty list takes the reset below, as it has no first and last index to report.
    if (sameShape && !lines.isEmpty()) {
        m_lines = lines;
        emit dataChanged(index(0), index(int(m_lines.size()) - 1));
        return;
    }
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

void GroupListModel::setIncluded(const QSet<QString>& paths)
{
    m_included = paths;
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(int(m_lines.size()) - 1), { IncludedRole, Qt::CheckStateRole });
}

GroupListModel::Kind GroupListModel::kindAt(int row) const
{
    // A row out of range, such as -1 from an invalid index, counts as a keeper, so flags() doesn't
    // make it checkable.
    return row >= 0 && row < m_lines.size() ? m_lines.at(row).kind : Kind::keeper;
}

QString GroupListModel::duplicatePathAt(int row) const
{
    if (row < 0 || row >= m_lines.size() || m_lines.at(row).kind != Kind::duplicate)
        return {};
    return m_lines.at(row).path;
}

int GroupListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant GroupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line& line = m_lines.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // A keeper shows its file name alone, with the folder available through FolderRole; a
        // duplicate shows its full path.
        return Paths::displayText(line.kind == Kind::keeper ? Paths::lastComponent(line.path) : line.path);
    case KindRole:
        return int(line.kind);
    case Qt::ToolTipRole:
    case PathRole:
        return line.path;
    case FolderRole:
        return Paths::parent(line.path);
    case IncludedRole:
        return line.kind == Kind::duplicate && m_included.contains(line.path);
    case Qt::AccessibleTextRole:
        if (line.kind == Kind::keeper) {
            //: %1 is the path of a file
            return tr("%1, the copy that is kept").arg(line.path);
        }
        //: %1 is the path of a file
        return tr("%1, a duplicate copy").arg(line.path);
    case Qt::AccessibleDescriptionRole:
        return line.detail;
    case Qt::CheckStateRole:
        // Without a value here, Qt sees no check box on a keeper.
        if (line.kind == Kind::keeper)
            return {};
        return m_included.contains(line.path) ? Qt::Checked : Qt::Unchecked;
    case LastInGroupRole:
        return line.lastInGroup;
    case LastGroupRole:
        return line.lastGroup;
    case DetailRole:
        return line.detail;
    default:
        return {};
    }
}

Qt::ItemFlags GroupListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return kindAt(index.row()) == Kind::duplicate ? flags | Qt::ItemIsUserCheckable : flags;
}
