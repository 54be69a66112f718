#include "cli/batchcommands.h"

#include "cli/cliarguments.h"
#include "cli/clisession.h"

using namespace Qt::StringLiterals;

int runBatchCommand(const CliCommand& command, CliSession& session)
{
    session.err << u"tessarin-cli: %1 is not available yet: this build keeps no journal of batches"_s.arg(
        commandName(command.kind))
                << Qt::endl;
    return ExitStatus::unusable;
}
