#include "model/fileservices.h"

#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace FileServices {

using Posix::encoded;

bool contentsEqual(const QString& a, const QString& b, const StopToken& stop,
    const std::function<void(const char* first, const char* second, qint64 size)>& eachPiece)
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
    // Both are read side by side in pieces that stay in the processor cache, which costs less
    // than filling mappings when both files are in the page cache, as after hashing.
    // Reading on to the end of both also covers whatever follows the size seen at open.
    constexpr qint64 piece = 64 * 1024;
    const auto bufferA = std::make_unique<char[]>(piece);
    const auto bufferB = std::make_unique<char[]>(piece);
    while (!stop.stopRequested()) {
        const qint64 readA = first.readInto(bufferA.get(), piece);
        const qint64 readB = second.readInto(bufferB.get(), piece);
        if (readA < 0 || readB < 0 || readA != readB)
            return false;
        if (readA == 0)
            return true;
        if (std::memcmp(bufferA.get(), bufferB.get(), size_t(readA)) != 0)
            return false;
        if (eachPiece)
            eachPiece(bufferA.get(), bufferB.get(), readA);
    }
    return false;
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

void ReadHandle::close()
{
    if (m_fd >= 0) {
        systemCalls().close(m_fd); // errors are of no use to a reader
        m_fd = -1;
        m_size = 0;
    }
}

} // namespace FileServices
