#pragma once

#include "engines/duplicatefinder.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>

// The duplicate groups of a review as one flat list of lines: per group a heading line (the kept
// copy and its folder) followed by one line per extra copy. Lines are painted on demand, so
// thousands of groups cost only what is on screen.
class GroupListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { keeper, duplicate };
    enum Role {
        KindRole = Qt::UserRole + 1,
        PathRole,
        FolderRole,
        IncludedRole,
        LastInGroupRole,
        LastGroupRole,
        // A heading line: how the group's files match and the kept copy's coding; a copy's line:
        // its coding and what differs from the kept copy.
        DetailRole
    };

    explicit GroupListModel(QObject* parent = nullptr);

    // Replaces every group.
    void setGroups(const QList<DuplicateFinder::Group>& groups);
    // Marks the copies whose path is in paths as included, every other copy as excluded.
    void setIncluded(const QSet<QString>& paths);

    // The kind of the line.
    Kind kindAt(int row) const;
    // The path of the copy shown by a duplicate line; empty for a heading line.
    QString duplicatePathAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Screen readers hear each line's path and its part in the group; the extra copies can be
    // checked, and are checked while included.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Line {
        Kind kind;
        QString path; // the keeper or the copy
        QString detail;
        bool lastInGroup; // the group's card ends below this line
        bool lastGroup; // the line belongs to the last group
    };
    QList<Line> m_lines;
    QSet<QString> m_included;
};
