/*
 * Serves the recorded batches from a copy held in memory, which only a reload refreshes from the
 * journal. An undo takes back one batch, publishes its outcome as the banner, then reloads, so
 * that states and counts in the list follow the change. The lookups search that copy and give
 * nothing when no batch fits.
 */
#include "workflows/historymodel.h"

using namespace Qt::StringLiterals;

HistoryModel::HistoryModel(QObject* parent)
    : QObject(parent)
{
    reload();
}

void HistoryModel::reload()
{
    QList<Batch> batches = BatchUndo::history();
    // Read again when the window comes back: a list that stayed the same is not drawn anew.
    if (batches == m_batches)
        return;
    m_batches = std::move(batches);
    emit batchesChanged();
}

std::optional<HistoryModel::Batch> HistoryModel::batch(const QString& id) const
{
    for (const Batch& batch : m_batches) {
        if (batch.id == id)
            return batch;
    }
    return std::nullopt;
}

std::optional<HistoryModel::Batch> HistoryModel::newestToUndo() const
{
    for (const Batch& batch : m_batches) {
        // The first match is the newest one because the list is ordered newest first.
        if (canUndo(batch))
            return batch;
    }
    return std::nullopt;
}

UndoReport HistoryModel::undo(const QString& id)
{
    const UndoReport report = UndoReport::undo(id);
    setResult(report.message, report.style, report.failures);
    reload();
    return report;
}

void HistoryModel::clearResult()
{
    setResult({}, ResultStyle::success, {});
}

void HistoryModel::setResult(const QString& message, ResultStyle style, const QStringList& failures)
{
    // The message goes out last, so a listener to resultMessageChanged already finds the matching
    // failures and style.
    m_failures = failures;
    emit failuresChanged();
    m_resultStyle = style;
    emit resultStyleChanged();
    m_resultMessage = message;
    emit resultMessageChanged();
}

HistoryModel::State HistoryModel::state(const Batch& batch)
{
    // The undone flag is tested first, so it wins when partlyUndone is set as well.
    if (batch.undone)
        return State::undone;
    return batch.partlyUndone ? State::partlyUndone : State::notUndone;
}

QString HistoryModel::stateText(const Batch& batch)
{
    switch (state(batch)) {
    case State::notUndone:
        return tr("Not undone");
    case State::partlyUndone:
        //: the number of changes not yet undone
        return tr("Partly undone (%Ln left)", nullptr, int(batch.leftCount));
    case State::undone:
        return tr("Undone");
    }
    return {};
}
