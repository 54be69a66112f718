#include "cli/cli.h"

#include "cli/batchcommands.h"
#include "cli/cachecommand.h"
#include "cli/cliarguments.h"
#include "cli/clisession.h"
#include "cli/progressbar.h"
#include "cli/signalwatch.h"
#include "cli/toolcommands.h"
#include "model/systemcalls.h"
#include "model/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// For the tests of an interrupted confirmation only: with TESSARIN_TEST_SIGINT_AFTER_MOVES=N in
// the environment, the process sends itself SIGINT right after its Nth successful move, so that
// the signal falls between two files at a known point.
std::unique_ptr<FileServices::SystemCallsOverride> interruptionForTests()
{
    bool set = false;
    const int after = qEnvironmentVariableIntValue("TESSARIN_TEST_SIGINT_AFTER_MOVES", &set);
    if (!set || after <= 0)
        return nullptr;
    FileServices::SystemCalls calls = FileServices::systemCalls();
    const auto moved = [after, count = std::make_shared<int>(0)](int result) {
        if (result == 0 && ++*count == after)
            std::raise(SIGINT);
        return result;
    };
    calls.renameat2 = [moved, native = calls.renameat2](const char* from, const char* to, unsigned int flags) {
        return moved(native(from, to, flags));
    };
    calls.rename = [moved, native = calls.rename](const char* from, const char* to) { return moved(native(from, to)); };
    return std::make_unique<FileServices::SystemCallsOverride>(std::move(calls));
}

// Installs the catalogues of the texts. A JSON document is read by scripts: its texts, those of the
// models included, stay in English and its numbers ungrouped, whatever the user's locale.
void installTexts(bool json)
{
    if (json) {
        Translations::install({});
        QLocale::setDefault(QLocale::c());
    } else {
        Translations::install(Translations::requestedLanguages());
    }
}

} // namespace

int runCommandLine(const QStringList& arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Whether the output is JSON decides the language, so the arguments are read before the
    // catalogues are installed; arguments that are no command are read again for the error line in
    // the language chosen, English when they ask for JSON.
    CliParse parsed = parseCliArguments(arguments);
    installTexts(parsed.command ? parsed.command->json : arguments.contains(u"--json"_s));
    if (!parsed.command) {
        parsed = parseCliArguments(arguments);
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
    const auto interruption = interruptionForTests();
    ProgressBar progress(stderr, ProgressBar::isTerminal(stderr));
    CliSession session { out, err, progress, signalWatch, command.json };
    if (command.kind == CliCommand::Kind::undo || command.kind == CliCommand::Kind::history)
        return runBatchCommand(command, session);
    if (command.kind == CliCommand::Kind::cache)
        return runCacheCommand(command, session);
    return runToolCommand(command, session);
}
