// Preloaded into a program under test: counts the calls that change names on disk (rename,
// renameat, renameat2, link, linkat, unlink, unlinkat) and kills the process with SIGKILL just
// before the one numbered TESSARIN_KILL_AT (from 1). With TESSARIN_KILL_COUNT_FILE set, the
// number of such calls is written there when the process exits normally.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

long calls = 0;

void counted()
{
    static long killAt = -1;
    if (killAt < 0) {
        const char* value = getenv("TESSARIN_KILL_AT");
        killAt = value ? std::atol(value) : 0;
    }
    ++calls;
    if (killAt > 0 && calls == killAt)
        raise(SIGKILL);
}

__attribute__((destructor)) void reportCount()
{
    const char* path = getenv("TESSARIN_KILL_COUNT_FILE");
    if (!path)
        return;
    std::FILE* file = std::fopen(path, "w");
    if (file) {
        std::fprintf(file, "%ld\n", calls);
        std::fclose(file);
    }
}

// The next definition of the function: the C library's.
template <typename Function> Function* next(Function*, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

#define NEXT(name) next(&::name, #name)

extern "C" {

int rename(const char* from, const char* to)
{
    counted();
    return NEXT(rename)(from, to);
}

int renameat(int fromFd, const char* from, int toFd, const char* to)
{
    counted();
    return NEXT(renameat)(fromFd, from, toFd, to);
}

int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned int flags)
{
    counted();
    return NEXT(renameat2)(fromFd, from, toFd, to, flags);
}

int link(const char* from, const char* to)
{
    counted();
    return NEXT(link)(from, to);
}

int linkat(int fromFd, const char* from, int toFd, const char* to, int flags)
{
    counted();
    return NEXT(linkat)(fromFd, from, toFd, to, flags);
}

int unlink(const char* path)
{
    counted();
    return NEXT(unlink)(path);
}

int unlinkat(int fd, const char* path, int flags)
{
    counted();
    return NEXT(unlinkat)(fd, path, flags);
}

} // extern "C"
