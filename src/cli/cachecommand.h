#pragma once

struct CliCommand;
struct CliSession;

// Runs cache info or cache clear over the scan cache. Gives the exit status.
int runCacheCommand(const CliCommand& command, CliSession& session);
