#include "cli/cli.h"

#include "cli/batchcommands.h"
#include "cli/cliarguments.h"
#include "cli/clisession.h"
#include "cli/progressbar.h"
#include "cli/signalwatch.h"
#include "cli/toolcommands.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

int runCommandLine(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CliParse parsed = parseCliArguments(arguments);
    if (!parsed.command) {
        err << u"tessarin-cli: "_s << parsed.error << Qt::endl;
        return ExitStatus::unusable;
    }
    const CliCommand& command = *parsed.command;
    switch (command.kind) {
    case CliCommand::Kind::help:
        out << helpText(command.helpTopic);
        return ExitStatus::done;
    case CliCommand::Kind::version:
        out << u"tessarin-cli "_s << QCoreApplication::applicationVersion() << u"\n"_s;
        return ExitStatus::done;
    default:
        break;
    }

    SignalWatch signalWatch;
    ProgressBar progress(stderr, ProgressBar::isTerminal(stderr));
    CliSession session { out, err, progress, signalWatch, command.json };
    if (command.kind == CliCommand::Kind::undo || command.kind == CliCommand::Kind::history)
        return runBatchCommand(command, session);
    return runToolCommand(command, session);
}
