/*
 * Undoes one recorded batch and turns the outcome into banner text, a style and failure lines. A
 * refused undo returns from inside the switch with a message of its own, while one that ran leaves
 * the switch and is worded below it as complete or partial.
 */
#include "workflows/undoreport.h"

#include "engines/batchundo.h"
#include "workflows/wording.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

UndoReport UndoReport::undo(const QString& id)
{
    const BatchUndo::Result result = BatchUndo::undo(id);
    UndoReport report;
    switch (result.status) {
    case BatchUndo::Result::Status::notFound:
        report.message = QCoreApplication::translate("UndoReport", "That batch is no longer in the journal.");
        report.style = ResultStyle::error;
        return report;
    case BatchUndo::Result::Status::alreadyUndone:
        report.message = QCoreApplication::translate("UndoReport", "That batch was already undone.");
        report.style = ResultStyle::error;
        return report;
    case BatchUndo::Result::Status::newerFirst:
        //: %1 is the name of a batch in the journal
        report.message = QCoreApplication::translate(
            "UndoReport", "A later batch (%1) changed some of the same files. Undo that one first.")
                             .arg(result.newerBatch);
        report.style = ResultStyle::error;
        // Only this refusal sets the flag: the batch can still be undone once the later one is,
        // unlike one that is missing or already undone.
        report.changesLeft = true;
        return report;
    case BatchUndo::Result::Status::undone:
        break;
    }
    report.failures = result.failures;
    // With 5 changes reversed and 2 failures, translate() puts 5 for %Ln and picks the plural
    // form, then arg() puts 2 for %1. Without failures the default success style stays.
    if (result.failures.isEmpty()) {
        report.message = QCoreApplication::translate("UndoReport", "Undid %Ln change(s).", nullptr, result.reversed);
    } else {
        //: %1 is the number of changes that could not be undone
        report.message = QCoreApplication::translate(
            "UndoReport", "Undid %Ln change(s), %1 could not be undone (see list).", nullptr, result.reversed)
                             .arg(QLocale().toString(result.failures.size()));
        report.style = ResultStyle::warning;
        report.changesLeft = true;
    }
    return report;
}
