#include "workflows/undoreport.h"

#include "engines/batchundo.h"
#include "workflows/wording.h"

using namespace Qt::StringLiterals;

UndoReport UndoReport::undo(const QString& id)
{
    const BatchUndo::Result result = BatchUndo::undo(id);
    UndoReport report;
    switch (result.status) {
    case BatchUndo::Result::Status::notFound:
        report.message = u"That batch is no longer in the journal."_s;
        report.style = ResultStyle::error;
        return report;
    case BatchUndo::Result::Status::alreadyUndone:
        report.message = u"That batch was already undone."_s;
        report.style = ResultStyle::error;
        return report;
    case BatchUndo::Result::Status::newerFirst:
        report.message
            = u"A later batch (%1) changed some of the same files. Undo that one first."_s.arg(result.newerBatch);
        report.style = ResultStyle::error;
        report.changesLeft = true;
        return report;
    case BatchUndo::Result::Status::undone:
        break;
    }
    report.failures = result.failures;
    const QString count = QString::number(result.reversed);
    if (result.failures.isEmpty()) {
        report.message = u"Undid %1 change%2."_s.arg(count, pluralS(result.reversed));
    } else {
        report.message = u"Undid %1 change%2, %3 could not be undone (see list)."_s.arg(
            count, pluralS(result.reversed), QString::number(result.failures.size()));
        report.style = ResultStyle::warning;
        report.changesLeft = true;
    }
    return report;
}
