#pragma once

#include "workflows/resultstyle.h"

#include <QString>
#include <QStringList>

// The result banner of taking back a recorded batch: its text, its look and the failure lines.
struct UndoReport {
    QString message;
    ResultStyle style = ResultStyle::success;
    QStringList failures;
    bool changesLeft = false; // the batch still holds changes to take back by a later undo

    // Takes back the batch with the journal id and words the outcome.
    static UndoReport undo(const QString& id);
};
