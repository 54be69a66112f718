#pragma once

#include <QStringList>

// Runs the command line with the arguments that follow the program name and gives the exit
// status. Needs a QCoreApplication; writes to the standard output and error streams.
int runCommandLine(const QStringList& arguments);
