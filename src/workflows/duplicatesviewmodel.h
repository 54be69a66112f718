#pragma once

#include "engines/duplicatefinder.h"
#include "engines/recordingfinder.h"
#include "workflows/toolmodel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The state of the Remove Duplicates tool: what every tool holds, the groups of identical files
// and the copies the user includes. Every field is read and written on the main thread; every
// assignment notifies.
class DuplicatesViewModel : public ToolModel {
    Q_OBJECT
    Q_PROPERTY(QList<DuplicateFinder::Group> groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(DuplicateMatch match READ match WRITE setMatch NOTIFY matchChanged)
    Q_PROPERTY(
        QStringList preferredFolders READ preferredFolders WRITE setPreferredFolders NOTIFY preferredFoldersChanged)
    Q_PROPERTY(QSet<QString> selectedPaths READ selectedPaths WRITE setSelectedPaths NOTIFY selectedPathsChanged)
    // Written directly here: the failures come from the last batch, not from a list of plans.
    Q_PROPERTY(QStringList failures READ failures WRITE setFailures NOTIFY failuresChanged)
    Q_PROPERTY(QHash<QString, QString> failedCopies READ failedCopies NOTIFY failedCopiesChanged)
    Q_PROPERTY(QList<RecordingFinder::FileNote> fileNotes READ fileNotes NOTIFY fileNotesChanged)

public:
    explicit DuplicatesViewModel(QObject* parent = nullptr);

    QList<DuplicateFinder::Group> groups() const { return m_groups; }
    DuplicateMatch match() const { return m_match; }
    // Folders in priority order: in each group found, the copy in the first of them that holds
    // one is kept.
    QStringList preferredFolders() const { return m_preferredFolders; }
    QSet<QString> selectedPaths() const { return m_selectedPaths; }
    // The copies of the last batch that failed, by path, with the reason of each: also a copy
    // that went to the Trash but could not be brought back when its kept copy was lost.
    QHash<QString, QString> failedCopies() const { return m_failedCopies; }
    // The files the last scan could not judge, or left out of the comparison, each with the
    // reason, and what went wrong with the scan cache: only a search for the same recording
    // gives them.
    QList<RecordingFinder::FileNote> fileNotes() const { return m_fileNotes; }
    // "{n} files were not compared", shown beside the review; empty when there is no note.
    QString fileNotesSummary() const;
    // One "{path}: {note}" line per file note, its path below the folder.
    QStringList fileNoteLines() const;

    // From this similarity to the kept copy up, a copy of the same recording is included when the
    // scan ends; the copies below it stay in their group for the user to include.
    static constexpr double preselectedSimilarity = 0.9;

    void setGroups(const QList<DuplicateFinder::Group>& groups);
    void setSelectedPaths(const QSet<QString>& selectedPaths);
    void setMatch(DuplicateMatch match);
    void setPreferredFolders(const QStringList& preferredFolders);

    // Why the folder cannot be a preferred folder: it does not lie inside the chosen folder.
    // Empty when it can.
    QString preferredFolderProblem(const QString& preferred) const;
    // Adds the folder last to the preferred folders unless it is one already; refuses it, with
    // the reason as the result message, when it cannot be one. True when it is one now.
    Q_INVOKABLE bool addPreferredFolder(const QString& preferred);
    Q_INVOKABLE void removePreferredFolder(const QString& preferred);
    using ToolModel::setFailures;

    // Whether the copy at index copy of the group is included when a scan ends.
    static bool preselected(const DuplicateFinder::Group& group, qsizetype copy);

    // The number of extra copies over all groups.
    int totalDuplicates() const;
    // The bytes that moving the included copies to the Trash frees once it is emptied: a file
    // counts once, and not at all while it keeps a name that is not included (a hard link).
    qint64 selectedBytes() const;

    // Starts a scan of the folder and returns at once; does nothing without a folder. The progress
    // counts the candidates being hashed, or for the same recording, the files being decoded.
    Q_INVOKABLE void scan();
    // Includes the copy when it is excluded, excludes it otherwise.
    Q_INVOKABLE void toggle(const QString& path);
    // Includes every extra copy of every group.
    Q_INVOKABLE void selectAll();
    // Makes the copy at path the kept copy of its group, with what the scan saw of it, so that the
    // checks before each move guard it; the old kept copy takes its place among the extra copies,
    // included. Copies of the same recording that are not alike enough to the new kept copy to be
    // included at a scan's end are excluded. Does nothing when path is not an extra copy of any
    // group.
    Q_INVOKABLE void keepCopy(const QString& path);
    // Moves the included copies to the Trash and words the result; does nothing when none is included.
    Q_INVOKABLE void trashSelected();
    // The same, ending early once stop is raised: the copy being moved is finished, the journal is
    // completed, and the copies not reached stay where they are.
    void trashSelectedUntil(const StopToken& stop);

signals:
    void groupsChanged();
    void matchChanged();
    void preferredFoldersChanged();
    void selectedPathsChanged();
    void failedCopiesChanged();
    void fileNotesChanged();

private:
    void keepResults(bool keep) override;
    void restoreKeptResults() override;
    void clearResults() override;
    QSet<QString> allDuplicatePaths() const;
    QSet<QString> preselectedPaths() const;
    void setFailedCopies(const QHash<QString, QString>& failedCopies);
    void setFileNotes(const QList<RecordingFinder::FileNote>& fileNotes);

    // The groups, selection and failures shown before the running scan.
    struct Kept {
        QList<DuplicateFinder::Group> groups;
        QSet<QString> selectedPaths;
        QStringList failures;
        QHash<QString, QString> failedCopies;
        QList<RecordingFinder::FileNote> fileNotes;
    };
    Kept m_kept;

    QList<DuplicateFinder::Group> m_groups;
    DuplicateMatch m_match = DuplicateMatch::bytes;
    QStringList m_preferredFolders;
    QSet<QString> m_selectedPaths;
    QHash<QString, QString> m_failedCopies;
    QList<RecordingFinder::FileNote> m_fileNotes;
};
