/*
 * Serves bytes from memory or from a file handle under one contract: read moves the offset on by
 * what it returns, and seek only records where the next read starts. HandleSource keeps three
 * positions in step, the caller's offset, the buffer's start and the handle's own, so that a read
 * inside the buffer makes no call on the handle.
 */
#include "tags/bytesource.h"

std::optional<QByteArray> MemorySource::read(qint64 n)
{
    if (n < 0)
        return std::nullopt;
    // seek accepts offsets past the end, which would make this difference negative; such a read
    // returns an empty array.
    const qint64 available = qMax<qint64>(m_bytes.size() - m_offset, 0);
    const qint64 count = qMin(n, available);
    QByteArray bytes = count > 0 ? m_bytes.sliced(m_offset, count).toByteArray() : QByteArray();
    m_offset += count;
    return bytes;
}

bool MemorySource::seek(qint64 offset)
{
    if (offset < 0)
        return false;
    m_offset = offset;
    return true;
}

std::optional<QByteArray> HandleSource::read(qint64 n)
{
    if (n < 0)
        return std::nullopt;
    QByteArray out;
    while (n > 0) {
        const qint64 buffered = m_bufferStart + m_buffer.size() - m_offset;
        if (m_offset >= m_bufferStart && buffered > 0) {
            // With 4096 bytes buffered from 0 and the offset at 4000, a request for 200 takes 96
            // here, refills at 4096 and takes the other 104.
            const qint64 take = qMin(n, buffered);
            out.append(m_buffer.constData() + (m_offset - m_bufferStart), take);
            m_offset += take;
            n -= take;
            continue;
        }
        if (m_handlePosition != m_offset && !m_handle.seek(m_offset))
            return std::nullopt;
        if (n >= m_readAhead) {
            // A read as large as the read-ahead goes to the caller as it is, without a copy
            // into the buffer and out again.
            std::optional<QByteArray> piece = m_handle.read(n);
            if (!piece)
                return std::nullopt;
            m_handlePosition = m_offset + piece->size();
            m_offset = m_handlePosition;
            if (out.isEmpty())
                return piece;
            out.append(*piece);
            return out;
        }
        std::optional<QByteArray> piece = m_handle.read(m_readAhead);
        if (!piece)
            return std::nullopt;
        m_bufferStart = m_offset;
        m_buffer = std::move(*piece);
        m_handlePosition = m_offset + m_buffer.size();
        if (m_buffer.isEmpty())
            break; // end of the file
    }
    return out;
}

bool HandleSource::seek(qint64 offset)
{
    if (offset < 0)
        return false;
    m_offset = offset; // the handle follows on the next read that needs it
    return true;
}
