#include "cli/batchcommands.h"

#include "cli/cliarguments.h"
#include "cli/clireport.h"
#include "cli/clisession.h"
#include "cli/terminaltext.h"
#include "model/paths.h"
#include "workflows/historymodel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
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
        //: The batch was undone
        return QCoreApplication::translate("CommandLineHistory", "yes");
    case HistoryModel::State::partlyUndone:
        //: The batch was undone but for the changes left
        return QCoreApplication::translate("CommandLineHistory", "partly (%Ln left)", nullptr, batch.leftCount);
    case HistoryModel::State::notUndone:
        break;
    }
    //: The batch was not undone
    return QCoreApplication::translate("CommandLineHistory", "no");
}

// One column of the history table: its heading and the texts under it, each as wide as the widest
// of them and at least as wide as minimum, in terminal cells.
struct Column {
    QString heading;
    QStringList cells;
    qsizetype minimum = 0;
    bool rightAligned = false;

    qsizetype width() const
    {
        qsizetype widest = std::max(minimum, terminalCells(heading));
        for (const QString& cell : cells)
            widest = std::max(widest, terminalCells(cell));
        return widest;
    }
    QString shown(const QString& text) const { return padToCells(text, width(), rightAligned); }
};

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
        session.out << QCoreApplication::translate("CommandLineHistory", "No batches recorded.") << u"\n"_s;
        return ExitStatus::done;
    }
    //: Heading of a column of the history table
    Column id { QCoreApplication::translate("CommandLineHistory", "BATCH"), {} };
    //: Heading of a column of the history table
    Column time { QCoreApplication::translate("CommandLineHistory", "TIME"), {}, 19 };
    //: Heading of a column of the history table
    Column tool { QCoreApplication::translate("CommandLineHistory", "TOOL"), {}, 11 };
    //: Heading of a column of the history table
    Column changes { QCoreApplication::translate("CommandLineHistory", "CHANGES"), {}, 7, true };
    //: Heading of a column of the history table
    Column undone { QCoreApplication::translate("CommandLineHistory", "UNDONE"), {}, 17 };
    for (const HistoryModel::Batch& batch : batches) {
        id.cells << batch.id;
        time.cells << batch.time.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        tool.cells << batch.tool;
        changes.cells << QLocale().toString(batch.changeCount);
        undone.cells << undoneText(batch);
    }
    const QList<const Column*> columns { &id, &time, &tool, &changes, &undone };
    for (const Column* column : columns)
        session.out << column->shown(column->heading) << u"  "_s;
    //: Heading of a column of the history table
    session.out << QCoreApplication::translate("CommandLineHistory", "FOLDER") << u"\n"_s;
    for (qsizetype row = 0; row < batches.size(); ++row) {
        for (const Column* column : columns)
            session.out << column->shown(column->cells.at(row)) << u"  "_s;
        session.out << batches.at(row).folder << u"\n"_s;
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
            return unusable(session,
                QCoreApplication::translate(
                    "CommandLineHistory", "no batch “%1” in the journal (see “tessarin-cli history”)")
                    .arg(command.batch));
        return unusable(session, QCoreApplication::translate("CommandLineHistory", "no batch to undo in the journal"));
    }
    if (!HistoryModel::canUndo(*chosen))
        return unusable(session,
            QCoreApplication::translate("CommandLineHistory", "batch “%1” was already undone").arg(chosen->id));

    const UndoReport report = history.undo(chosen->id);
    if (report.style == ResultStyle::error) {
        //: %1 is a batch's id, %2 why it could not be undone
        return unusable(session,
            QCoreApplication::translate("CommandLineHistory", "batch “%1”: %2").arg(chosen->id, report.message));
    }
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
