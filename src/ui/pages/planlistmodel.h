#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

// One row of a plan list: the file's current name and where it goes. Its tooltip is the full path.
struct PlanRow {
    QUuid id;
    QString name; // the current file name
    QString target; // the new name, or the target folder
    QString path; // the file's full path
    QString finalName; // the name the file takes in the target folder, when that is not its own
};

// The rows of a rename or restructure preview, with which of them are included. Rows are
// painted on demand, so a list of many thousands of plans costs only what is on screen.
class PlanListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        TargetRole,
        IncludedRole,
        RowRole,
        PathRole,
        FinalNameRole,
        ShownTargetRole, // what the row shows after the arrow
    };

    explicit PlanListModel(QObject* parent = nullptr);

    // Replaces every row.
    void setRows(QList<PlanRow> rows);
    // Text shown after every target, before a final name ("/" after a folder).
    void setTargetSuffix(const QString& suffix) { m_targetSuffix = suffix; }
    // Marks the rows whose id is in ids as included, every other row as excluded.
    void setIncluded(const QSet<QUuid>& ids);

    // The id of the plan shown in the row.
    QUuid idAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Rows can be checked: screen readers hear "old → new", checkable, and whether it is included.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<PlanRow> m_rows;
    QSet<QUuid> m_included;
    QString m_targetSuffix;
};
