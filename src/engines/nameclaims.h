#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The names handed out inside folders during one planning run. A name is free in a folder when
// no item on disk has it and no earlier claim in that folder has it with letter case ignored
// (the locale-independent Unicode lower case).
class NameClaims {
public:
    // Whether claims in folders whose paths differ only in letter case are kept together.
    enum class FolderCase { exact, ignored };

    struct Options {
        // One trailing " (n)" is removed from the stem before numbering, so "X (5)" retries as "X (2)".
        bool renumber = false;
        // The item being named: a candidate naming this very path (letter case ignored) is not
        // blocked by the disk, so an item may keep its name or change only its letter case.
        QString ownPath;
    };

    explicit NameClaims(FolderCase folders = FolderCase::exact);

    // The first free name in the folder, which is then claimed: "{stem}.{extension}" itself, else
    // "{stem} ({n}).{extension}" for n = 2, 3, … (no dot when the extension is empty). The stem is
    // cut where needed so that the whole name fits in the bytes a name may take.
    QString claim(const QString& folder, const QString& stem, const QString& extension, const Options& options);
    // The same with the default options.
    QString claim(const QString& folder, const QString& stem, const QString& extension);

    // The stem without one trailing " (n)", n being a decimal number.
    static QString withoutNumber(const QString& stem);

private:
    QString folderKey(const QString& folder) const;
    bool isClaimed(const QString& folder, const QString& name) const;
    bool isFree(const QString& folder, const QString& name, const QString& ownPath) const;
    void take(const QString& folder, const QString& name);

    FolderCase m_folders;
    QHash<QString, QSet<QString>> m_claimed; // folder key -> lower-cased names
    QHash<QString, qint64> m_nextNumber; // folder, stem and extension -> lowest number not known taken
};
