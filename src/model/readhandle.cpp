#include "model/fileservices.h"

#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

namespace FileServices {

using Posix::encoded;

namespace {

// The compare reads both files in windows of this size, one window of each alive at a time.
constexpr qint64 compareWindow = 4 * 1024 * 1024;

// Compares the rest of two open files with read(); true when both end together with equal bytes.
bool restEqual(ReadHandle& first, ReadHandle& second, const StopToken& stop)
{
    constexpr qint64 chunk = 1 << 20;
    QByteArray bufferA(chunk, Qt::Uninitialized);
    QByteArray bufferB(chunk, Qt::Uninitialized);
    while (!stop.stopRequested()) {
        const qint64 readA = first.readInto(bufferA.data(), chunk);
        const qint64 readB = second.readInto(bufferB.data(), chunk);
        if (readA < 0 || readB < 0 || readA != readB)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(bufferA.constData(), bufferB.constData(), size_t(readA)) != 0)
            return false;
    }
    return false;
}

} // namespace

bool contentsEqual(const QString& a, const QString& b, const StopToken& stop)
{
    ReadHandle first;
    ReadHandle second;
    if (!first.open(a) || !second.open(b))
        return false;
    // Files of different sizes differ.
    if (first.size() != second.size())
        return false;
    first.adviseSequential();
    second.adviseSequential();
    // Mapped windows save copying the bytes out of the page cache; read() takes over where the
    // file system cannot map, and reads whatever follows the size seen at open.
    qint64 offset = 0;
    while (offset < first.size()) {
        if (stop.stopRequested())
            return false;
        const qint64 length = std::min(compareWindow, first.size() - offset);
        const MappedWindow windowA = first.map(offset, length);
        const MappedWindow windowB = windowA.isValid() ? second.map(offset, length) : MappedWindow();
        if (!windowB.isValid())
            break;
        if (std::memcmp(windowA.data(), windowB.data(), size_t(length)) != 0)
            return false;
        offset += length;
    }
    return first.seek(offset) && second.seek(offset) && restEqual(first, second, stop);
}

MappedWindow::~MappedWindow()
{
    release();
}

MappedWindow::MappedWindow(MappedWindow&& other) noexcept
    : m_address(std::exchange(other.m_address, nullptr))
    , m_length(std::exchange(other.m_length, 0))
{
}

MappedWindow& MappedWindow::operator=(MappedWindow&& other) noexcept
{
    if (this != &other) {
        release();
        m_address = std::exchange(other.m_address, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}

void MappedWindow::release()
{
    if (m_address) {
        systemCalls().munmap(m_address, m_length);
        m_address = nullptr;
        m_length = 0;
    }
}

ReadHandle::~ReadHandle()
{
    close();
}

ReadHandle::ReadHandle(ReadHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(std::exchange(other.m_size, 0))
{
}

ReadHandle& ReadHandle::operator=(ReadHandle&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

bool ReadHandle::open(const QString& path)
{
    close();
    const SystemCalls& sys = systemCalls();
    // Only regular files are opened: a fifo would block and a device node may act on being
    // opened. The check is made again on the open file, and O_NONBLOCK keeps a fifo that took
    // the file's place meanwhile from blocking the open.
    const QByteArray name = encoded(path);
    struct stat before;
    if (sys.stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    int fd;
    do {
        fd = sys.open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st;
    if (sys.fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        sys.close(fd);
        return false;
    }
    const int flags = sys.fcntl(fd, F_GETFL, 0);
    if (flags >= 0)
        sys.fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    m_size = qint64(st.st_size);
    return true;
}

std::optional<QByteArray> ReadHandle::read(qint64 n)
{
    QByteArray bytes(qMax<qint64>(n, 0), Qt::Uninitialized);
    const qint64 count = readInto(bytes.data(), bytes.size());
    if (count < 0)
        return std::nullopt;
    bytes.truncate(count);
    return bytes;
}

qint64 ReadHandle::readInto(char* buffer, qint64 n)
{
    if (m_fd < 0)
        return -1;
    const SystemCalls& sys = systemCalls();
    qint64 total = 0;
    while (total < n) {
        const ssize_t got = sys.read(m_fd, buffer + total, size_t(n - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

qint64 ReadHandle::offset() const
{
    return m_fd < 0 ? -1 : qint64(systemCalls().lseek(m_fd, 0, SEEK_CUR));
}

bool ReadHandle::seek(qint64 offset)
{
    return m_fd >= 0 && offset >= 0 && systemCalls().lseek(m_fd, off_t(offset), SEEK_SET) == off_t(offset);
}

void ReadHandle::adviseSequential()
{
    if (m_fd >= 0)
        systemCalls().fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
}

void ReadHandle::adviseWillNeed(qint64 offset, qint64 length)
{
    const qint64 within = std::min(length, m_size - offset);
    if (m_fd >= 0 && offset >= 0 && within > 0)
        systemCalls().fadvise(m_fd, off_t(offset), off_t(within), POSIX_FADV_WILLNEED);
}

MappedWindow ReadHandle::map(qint64 offset, qint64 length)
{
    MappedWindow window;
    if (m_fd < 0 || offset < 0 || length <= 0)
        return window;
    const SystemCalls& sys = systemCalls();
    // Filling the mapping faults the pages in a few at a time and waits for each read. Asked for
    // ahead, this window comes in large reads, and the next one is read while this one is used.
    adviseWillNeed(offset, 2 * length);
    void* address = sys.mmap(size_t(length), PROT_READ, MAP_SHARED | MAP_POPULATE, m_fd, off_t(offset));
    if (address == MAP_FAILED)
        return window;
    sys.madvise(address, size_t(length), MADV_SEQUENTIAL);
    window.m_address = address;
    window.m_length = size_t(length);
    return window;
}

void ReadHandle::close()
{
    if (m_fd >= 0) {
        systemCalls().close(m_fd); // errors are of no use to a reader
        m_fd = -1;
        m_size = 0;
    }
}

} // namespace FileServices
