#pragma once

#include "engines/batchundo.h"
#include "workflows/resultstyle.h"
#include "workflows/undoreport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The recorded batches of every tool, newest first, and the outcome of the last undo taken from
// them. The window's history and the command line's history and undo read it; every undo goes
// through the same code as the pages' Undo. Every field is read and written on the main thread;
// every assignment notifies. An empty resultMessage means that none is set.
class HistoryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<BatchUndo::Summary> batches READ batches NOTIFY batchesChanged)
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY resultMessageChanged)
    Q_PROPERTY(ResultStyle resultStyle READ resultStyle NOTIFY resultStyleChanged)
    Q_PROPERTY(QStringList failures READ failures NOTIFY failuresChanged)

public:
    using Batch = BatchUndo::Summary;

    // Where a batch stands.
    enum class State { notUndone, partlyUndone, undone };

    // Reads the journal.
    explicit HistoryModel(QObject* parent = nullptr);

    // The batches the journal holds, newest first, as of the last reload.
    QList<Batch> batches() const { return m_batches; }
    // The text of the banner after an undo.
    QString resultMessage() const { return m_resultMessage; }
    // Its look.
    ResultStyle resultStyle() const { return m_resultStyle; }
    // One "{path}: {reason}" line per change the last undo had to leave as it was.
    QStringList failures() const { return m_failures; }

    // Reads the journal again.
    Q_INVOKABLE void reload();
    // The batch with the id, as of the last reload.
    std::optional<Batch> batch(const QString& id) const;
    // The newest batch that is not wholly undone: what an undo without a choice takes back.
    std::optional<Batch> newestToUndo() const;

    // Takes back the batch with the id, sets the banner and the failures, and reads the journal
    // again; the outcome.
    UndoReport undo(const QString& id);
    // Clears the banner and the failures.
    Q_INVOKABLE void clearResult();

    static State state(const Batch& batch);
    // Whether an undo may still take something back: the batch is not wholly undone.
    static bool canUndo(const Batch& batch) { return state(batch) != State::undone; }
    // "Not undone", "Partly undone ({n} left)" or "Undone".
    static QString stateText(const Batch& batch);

signals:
    void batchesChanged();
    void resultMessageChanged();
    void resultStyleChanged();
    void failuresChanged();

private:
    void setResult(const QString& message, ResultStyle style, const QStringList& failures);

    QList<Batch> m_batches;
    QString m_resultMessage;
    ResultStyle m_resultStyle = ResultStyle::success;
    QStringList m_failures;
};
