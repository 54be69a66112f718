#include "model/fileservices.h"

#include "model/posixsupport.h"
#include "model/systemcalls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace FileServices {

using Posix::encoded;

bool contentsEqual(const QString& a, const QString& b, const StopToken& stop)
{
    return contentsEqual(a, std::nullopt, b, std::nullopt, stop);
}

bool contentsEqual(const QString& a, const std::optional<FileExtents>& extentsA, const QString& b,
    const std::optional<FileExtents>& extentsB, const StopToken& stop)
{
    ContentReader first;
    ContentReader second;
    if (!first.open(a, extentsA) || !second.open(b, extentsB))
        return false;
    // Contents of different sizes differ.
    if (first.size() != second.size())
        return false;
    first.adviseSequential();
    second.adviseSequential();
    // Both are read side by side in pieces that stay in the processor cache, which costs less
    // than filling mappings when both files are in the page cache, as after hashing.
    // Reading a whole file on to its end also covers whatever follows the size seen at open.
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

bool ContentReader::open(const QString& path, const std::optional<FileExtents>& extents)
{
    m_runs.reset();
    m_run = 0;
    m_inRun = 0;
    m_size = 0;
    if (!m_handle.open(path))
        return false;
    if (!extents) {
        m_size = m_handle.size();
        return true;
    }
    const qint64 fileSize = m_handle.size();
    for (const FileExtent& run : *extents) {
        if (run.offset < 0 || run.length < 0 || run.offset > fileSize || run.length > fileSize - run.offset) {
            m_handle.close();
            m_size = 0;
            return false;
        }
        m_size += run.length;
    }
    m_runs = extents;
    return seek(0);
}

qint64 ContentReader::readInto(char* buffer, qint64 n)
{
    if (!m_runs)
        return m_handle.readInto(buffer, n);
    if (!m_handle.isOpen())
        return -1;
    const FileExtents& runs = *m_runs;
    qint64 total = 0;
    while (total < n && m_run < runs.size()) {
        const FileExtent& run = runs[m_run];
        const qint64 wanted = std::min(n - total, run.length - m_inRun);
        // Fewer bytes than the run still holds: the file was cut short after it was opened.
        if (m_handle.readInto(buffer + total, wanted) != wanted)
            return -1;
        total += wanted;
        m_inRun += wanted;
        if (m_inRun < run.length)
            continue;
        const qint64 end = run.offset + run.length;
        do
            ++m_run;
        while (m_run < runs.size() && runs[m_run].length == 0);
        m_inRun = 0;
        if (m_run < runs.size() && runs[m_run].offset != end && !m_handle.seek(runs[m_run].offset))
            return -1;
    }
    return total;
}

bool ContentReader::seek(qint64 position)
{
    if (!m_handle.isOpen() || position < 0)
        return false;
    if (!m_runs)
        return m_handle.seek(position);
    if (position > m_size)
        return false;
    const FileExtents& runs = *m_runs;
    qint64 start = 0;
    m_run = 0;
    while (m_run < runs.size() && start + runs[m_run].length <= position)
        start += runs[m_run++].length;
    m_inRun = position - start;
    return m_run == runs.size() || m_handle.seek(runs[m_run].offset + m_inRun);
}

} // namespace FileServices
