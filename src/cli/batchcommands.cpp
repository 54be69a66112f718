#include "cli/batchcommands.h"

#include "cli/cliarguments.h"
#include "cli/clireport.h"
#include "cli/clisession.h"
#include "model/paths.h"
#include "workflows/historymodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

int unusable(CliSession& session, const QString& text)
{
    session.err << u"tessarin-cli: "_s << text << Qt::endl;
    return ExitStatus::unusable;
}

QString utcText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// Whether a batch was taken back: "yes", "no", or "partly ({n} left)".
QString undoneText(const HistoryModel::Batch& batch)
{
    switch (HistoryModel::state(batch)) {
    case HistoryModel::State::undone:
        return u"yes"_s;
    case HistoryModel::State::partlyUndone:
        return u"partly (%1 left)"_s.arg(batch.leftCount);
    case HistoryModel::State::notUndone:
        break;
    }
    return u"no"_s;
}

int runHistory(CliSession& session)
{
    const HistoryModel history;
    const QList<HistoryModel::Batch> batches = history.batches();
    if (session.json) {
        QJsonArray items;
        for (const HistoryModel::Batch& batch : batches) {
            items.append(QJsonObject { { u"id"_s, batch.id }, { u"time"_s, utcText(batch.time) },
                { u"tool"_s, batch.tool }, { u"folder"_s, Paths::jsonText(batch.folder) },
                { u"changes"_s, batch.changeCount }, { u"undone"_s, batch.undone },
                { u"partlyUndone"_s, batch.partlyUndone }, { u"left"_s, batch.leftCount } });
        }
        session.out << QString::fromUtf8(documentText({ { u"command"_s, u"history"_s }, { u"batches"_s, items } }));
        return ExitStatus::done;
    }
    if (batches.isEmpty()) {
        session.out << u"No batches recorded.\n"_s;
        return ExitStatus::done;
    }
    qsizetype idWidth = 5;
    for (const HistoryModel::Batch& batch : batches)
        idWidth = qMax(idWidth, batch.id.size());
    session.out << u"BATCH"_s.leftJustified(idWidth)
                << u"  TIME                 TOOL         CHANGES  UNDONE             FOLDER\n"_s;
    for (const HistoryModel::Batch& batch : batches) {
        session.out << batch.id.leftJustified(idWidth) << u"  "_s
                    << batch.time.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s).leftJustified(19) << u"  "_s
                    << batch.tool.leftJustified(11) << u"  "_s << QString::number(batch.changeCount).rightJustified(7)
                    << u"  "_s << undoneText(batch).leftJustified(17) << u"  "_s << batch.folder << u"\n"_s;
    }
    return ExitStatus::done;
}

int runUndo(const CliCommand& command, CliSession& session)
{
    HistoryModel history;
    // Without a name: the newest batch not wholly undone.
    const std::optional<HistoryModel::Batch> chosen
        = command.batch.isEmpty() ? history.newestToUndo() : history.batch(command.batch);
    if (!chosen) {
        if (!command.batch.isEmpty())
            return unusable(session, u"no batch “%1” in the journal (see “tessarin-cli history”)"_s.arg(command.batch));
        return unusable(session, u"no batch to undo in the journal"_s);
    }
    if (!HistoryModel::canUndo(*chosen))
        return unusable(session, u"batch “%1” was already undone"_s.arg(chosen->id));

    const UndoReport report = history.undo(chosen->id);
    if (report.style == ResultStyle::error)
        return unusable(session, u"batch “%1”: %2"_s.arg(chosen->id, report.message));
    if (session.json) {
        session.out << QString::fromUtf8(documentText({ { u"command"_s, u"undo"_s }, { u"batch"_s, chosen->id },
            { u"tool"_s, chosen->tool }, { u"folder"_s, Paths::jsonText(chosen->folder) },
            { u"result"_s, resultJson(report.message, report.style, report.failures) } }));
    } else {
        session.out << report.message << u"\n"_s;
        session.out.flush();
        for (const QString& line : report.failures)
            session.err << line << u"\n"_s;
    }
    return report.failures.isEmpty() ? ExitStatus::done : ExitStatus::someFailed;
}

} // namespace

int runBatchCommand(const CliCommand& command, CliSession& session)
{
    if (command.kind == CliCommand::Kind::history)
        return runHistory(session);
    return runUndo(command, session);
}
