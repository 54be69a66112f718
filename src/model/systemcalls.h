#pragma once

#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>

// The system calls of the file services, in one table. The file services call the system only
// through systemCalls(), so that a test can swap one entry (a rename that refuses a flag, a
// write that finds the disk full, a file that appears between two steps) and watch what the
// code does about it. Every entry behaves like the system call of its name: -1 (or a null
// pointer) with errno set on failure.
namespace FileServices {

struct SystemCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<int(int fd)> close;
    std::function<ssize_t(int fd, void* buffer, size_t count)> read;
    std::function<ssize_t(int fd, const void* buffer, size_t count)> write;
    std::function<off_t(int fd, off_t offset, int whence)> lseek;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> fdatasync;
    std::function<int(int fd, int command, int argument)> fcntl;
    std::function<int(int fd, int operation)> flock;
    std::function<int(int fd, off_t offset, off_t length, int advice)> fadvise;
    std::function<int(int fd, struct stat* st)> fstat;
    std::function<int(const char* path, struct stat* st)> stat;
    std::function<int(const char* path, struct stat* st)> lstat;
    std::function<int(const char* path, struct statfs* info)> statfs;
    std::function<int(int folderFd, const char* name, struct stat* st, int flags)> fstatat;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd, const struct timespec times[2])> futimens;
    std::function<int(const char* from, const char* to, unsigned int flags)> renameat2;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* path)> unlink;
    std::function<int(const char* path, mode_t mode)> mkdir;
    std::function<int(const char* path)> rmdir;
    std::function<DIR*(int fd)> fdopendir;
    std::function<dirent*(DIR* dir)> readdir;
    std::function<int(DIR* dir)> closedir;
    std::function<char*(char* buffer, size_t size)> getcwd;
};

// The table the file services use.
const SystemCalls& systemCalls();

// The operating system's own calls.
SystemCalls nativeSystemCalls();

// Puts a table in place for as long as it lives, then the previous one again. Only for tests,
// and only while no other thread is inside the file services.
class SystemCallsOverride {
public:
    explicit SystemCallsOverride(SystemCalls calls);
    ~SystemCallsOverride();
    SystemCallsOverride(const SystemCallsOverride&) = delete;
    SystemCallsOverride& operator=(const SystemCallsOverride&) = delete;

private:
    SystemCalls m_previous;
};

} // namespace FileServices
