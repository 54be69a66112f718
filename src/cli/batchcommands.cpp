#include "cli/batchcommands.h"

#include "cli/clisession.h"

int runBatchCommand(const CliCommand&, CliSession& session)
{
    session.err << QStringLiteral("tessarin-cli: not yet") << Qt::endl;
    return ExitStatus::unusable;
}
