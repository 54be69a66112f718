#pragma once

struct CliCommand;
struct CliSession;

// Runs undo or history over the journal of recorded batches. Gives the exit status.
int runBatchCommand(const CliCommand& command, CliSession& session);
