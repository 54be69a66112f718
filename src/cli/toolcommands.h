#pragma once

struct CliCommand;
struct CliSession;

// Runs rename, restructure or duplicates: scan, print the preview, and with --apply carry out
// every planned change and print the result. Gives the exit status.
int runToolCommand(const CliCommand& command, CliSession& session);
