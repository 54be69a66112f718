/*
 * Holds the one process-wide table of system calls that systemCalls() hands out. It starts with
 * the native calls, and a SystemCallsOverride swaps in another table until it is destroyed.
 */
#include "model/systemcalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace FileServices {

namespace {

SystemCalls& current()
{
    // Filled on first use, so it is ready even for callers that run during static initialisation.
    static SystemCalls calls = nativeSystemCalls();
    return calls;
}

} // namespace

const SystemCalls& systemCalls()
{
    return current();
}

SystemCalls nativeSystemCalls()
{
    SystemCalls calls;
    // open and fcntl are variadic in C, so lambdas give them the fixed signatures of the table.
    calls.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.close = ::close;
    calls.read = ::read;
    calls.write = ::write;
    calls.lseek = ::lseek;
    calls.fsync = ::fsync;
    calls.fdatasync = ::fdatasync;
    calls.fcntl = [](int fd, int command, int argument) { return ::fcntl(fd, command, argument); };
    calls.flock = ::flock;
    calls.fadvise = ::posix_fadvise;
    calls.fstat = ::fstat;
    calls.stat = ::stat;
    calls.lstat = ::lstat;
    calls.statfs = ::statfs;
    calls.fstatat = ::fstatat;
    calls.fchmod = ::fchmod;
    calls.futimens = ::futimens;
    calls.renameat2 = [](const char* from, const char* to, unsigned int flags) {
        // AT_FDCWD resolves relative paths against the working directory, as rename does.
        return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
    };
    calls.rename = ::rename;
    calls.link = ::link;
    calls.unlink = ::unlink;
    calls.mkdir = ::mkdir;
    calls.rmdir = ::rmdir;
    calls.fdopendir = ::fdopendir;
    calls.readdir = ::readdir;
    calls.closedir = ::closedir;
    calls.getcwd = ::getcwd;
    return calls;
}

SystemCallsOverride::SystemCallsOverride(SystemCalls calls)
    : m_previous(std::exchange(current(), std::move(calls)))
{
}

SystemCallsOverride::~SystemCallsOverride()
{
    // Nested overrides must end in reverse order, or an outdated table is put back.
    current() = std::move(m_previous);
}

} // namespace FileServices
