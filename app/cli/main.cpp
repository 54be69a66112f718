#include "cli/cli.h"
#include "cli/cliarguments.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // Taken as bytes before Qt sees them: its own decoding would lose a name that is not UTF-8.
    const QStringList arguments = argumentsFrom(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessarin-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
    return runCommandLine(arguments);
}
