#pragma once

#include "model/paths.h"

#include <QString>

// "s" unless the count is exactly 1, for messages that say "file{s}".
inline QString pluralS(qsizetype count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}

// The line that reports a change that failed: "{file name}: {reason}", the name as shown to people.
inline QString failureLine(const QString& path, const QString& reason)
{
    return Paths::displayText(Paths::lastComponent(path)) + QStringLiteral(": ") + reason;
}

// The banner of a confirmation that did not start because the journal of its batch could not be
// written; nothing was changed.
inline QString batchNotStartedText(const QString& reason)
{
    return QStringLiteral("Nothing was changed: the record of this batch could not be written (%1).").arg(reason);
}

// Put before the result of a batch that stopped because its journal could not take a record.
inline QString batchStoppedText(const QString& reason)
{
    return QStringLiteral(
        "Stopped: the record of this batch could not be written (%1), so the rest was left as it was.")
        .arg(reason);
}

// Put after the result of a batch that moved copies on another volume to that volume's own
// Trash rather than to the home Trash: where they are.
inline QString volumeTrashText(const QString& volume, const QString& trashFolder)
{
    return QStringLiteral("The copies on %1 went to its own Trash, %2, not to the home Trash.")
        .arg(Paths::displayText(volume), Paths::displayText(trashFolder));
}

// The banner of a scan whose folder could not be used at all, with the system's reason.
inline QString cannotUseFolderText(const QString& folder, const QString& reason)
{
    return QStringLiteral("Cannot use the folder “%1”: %2.")
        .arg(Paths::displayText(Paths::lastComponent(folder)), reason);
}
