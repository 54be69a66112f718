#pragma once

#include "model/fileextent.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

class ByteSource;

// What the audio payload locators share: reading at an offset and collecting extents.
namespace AudioPayload::Reading {

// Exactly n bytes at the offset; no value when fewer are there or reading fails.
std::optional<QByteArray> readAt(ByteSource& source, qint64 offset, qint64 n);

// True when the bytes at the offset are the marker.
bool hasAt(ByteSource& source, qint64 offset, QByteArrayView marker);

// True when length bytes from the offset lie inside the first size bytes, without overflow.
bool fitsIn(qint64 offset, qint64 length, qint64 size);

// Unsigned integers from the front of bytes, which must hold enough of them.
quint16 be16(QByteArrayView bytes);
quint32 be32(QByteArrayView bytes);
quint64 be64(QByteArrayView bytes);
quint32 le32(QByteArrayView bytes);
quint64 le64(QByteArrayView bytes);

// Collects the extents of a payload: runs that follow each other end to end become one, and a
// run that leaves the source, overlaps another or makes the payload longer than the source
// spoils the whole list, so that hostile index tables cannot make a reader read a byte twice.
class ExtentList {
public:
    explicit ExtentList(qint64 sourceSize)
        : m_sourceSize(sourceSize)
    {
    }
    // Adds a run; an empty one is passed over. False once the list is spoilt.
    bool add(qint64 offset, qint64 length);
    // The extents; no value when the list is spoilt or empty.
    std::optional<FileExtents> result() const;

private:
    // More runs than this are taken for hostile input rather than a real file's index.
    static constexpr qsizetype maxExtents = qsizetype(1) << 22;
    qint64 m_sourceSize;
    qint64 m_total = 0;
    bool m_ascending = true;
    bool m_spoilt = false;
    FileExtents m_extents;
};

// The offset after the ID3v2 tags at the start of the source (0 when there is none); no value
// when a tag there does not parse or runs past the end.
std::optional<qint64> endOfLeadingTags(ByteSource& source);

// The offset where the trailing ID3v1, APEv2, Lyrics3 and appended ID3v2 tags begin, looking
// back from end no further than start; no value when a tag there does not parse.
std::optional<qint64> startOfTrailingTags(ByteSource& source, qint64 start, qint64 end);

} // namespace AudioPayload::Reading
