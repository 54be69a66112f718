#pragma once

#include "model/fileservices.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// Where the readers of file structure read from: a file handle, or a buffer in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to n bytes from the current offset: fewer at the end, empty at the end, no value on error.
    virtual std::optional<QByteArray> read(qint64 n) = 0;
    // The current offset, -1 on error.
    virtual qint64 offset() const = 0;
    // Moves to an absolute offset (past the end is allowed); false on failure.
    virtual bool seek(qint64 offset) = 0;
    // The number of bytes the source holds.
    virtual qint64 size() const = 0;
};

// A byte source over bytes held in memory.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    std::optional<QByteArray> read(qint64 n) override;
    qint64 offset() const override { return m_offset; }
    bool seek(qint64 offset) override;
    qint64 size() const override { return m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qint64 m_offset = 0;
};

// An open file handle as a byte source. It reads ahead a little, so that neighbouring headers
// usually arrive with one system call.
class HandleSource : public ByteSource {
public:
    explicit HandleSource(FileServices::ReadHandle& handle, qint64 readAhead = 4096)
        : m_handle(handle)
        , m_readAhead(readAhead)
    {
    }
    std::optional<QByteArray> read(qint64 n) override;
    qint64 offset() const override { return m_offset; }
    bool seek(qint64 offset) override;
    qint64 size() const override { return m_handle.size(); }

private:
    FileServices::ReadHandle& m_handle;
    qint64 m_readAhead;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
    qint64 m_handlePosition = -1; // unknown until the first read
    qint64 m_offset = 0;
};
