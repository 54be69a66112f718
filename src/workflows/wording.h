#pragma once

#include "model/paths.h"

#include <QCoreApplication>
#include <QString>

// A line of a list that says what became of a file or folder: "{name}: {reason}", the name already
// in the form shown to people.
inline QString reasonLine(const QString& shownName, const QString& reason)
{
    //: %1 is a file or folder name, %2 what became of it or why it failed
    return QCoreApplication::translate("Wording", "%1: %2").arg(shownName, reason);
}

// The line that reports a change that failed: "{file name}: {reason}", the name as shown to people.
inline QString failureLine(const QString& path, const QString& reason)
{
    return reasonLine(Paths::displayText(Paths::lastComponent(path)), reason);
}

// The banner of a confirmation that did not start because the journal of its batch could not be
// written; nothing was changed.
inline QString batchNotStartedText(const QString& reason)
{
    //: %1 is the system's reason
    return QCoreApplication::translate(
        "Wording", "Nothing was changed: the record of this batch could not be written (%1).")
        .arg(reason);
}

// Put before the result of a batch that stopped because its journal could not take a record.
inline QString batchStoppedText(const QString& reason)
{
    //: %1 is the system's reason
    return QCoreApplication::translate(
        "Wording", "Stopped: the record of this batch could not be written (%1), so the rest was left as it was.")
        .arg(reason);
}

// Put after the result of a batch that moved copies on another volume to that volume's own
// Trash rather than to the home Trash: where they are.
inline QString volumeTrashText(const QString& volume, const QString& trashFolder)
{
    //: %1 is a volume's folder, %2 the Trash folder on it
    return QCoreApplication::translate("Wording", "The copies on %1 went to its own Trash, %2, not to the home Trash.")
        .arg(Paths::displayText(volume), Paths::displayText(trashFolder));
}

// The banner of a scan whose folder could not be used at all, with the system's reason.
inline QString cannotUseFolderText(const QString& folder, const QString& reason)
{
    //: %1 is a folder name, %2 the system's reason
    return QCoreApplication::translate("Wording", "Cannot use the folder “%1”: %2.")
        .arg(Paths::displayText(Paths::lastComponent(folder)), reason);
}
