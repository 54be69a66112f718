/*
 * Turns a record into text for failure messages and assembles FLAC metadata from raw bytes.
 * Lengths inside a comment block are little-endian, the length in a block header is big-endian.
 */
#include "trackinfotesting.h"

#include <QString>
#include <QtEndian>
#include <QtTest>

char* toString(const TrackInfo& info)
{
    const auto text
        = [](const std::optional<QString>& value) { return value ? u'"' + *value + u'"' : QStringLiteral("absent"); };
    const QString bpm = info.bpm ? QString::number(*info.bpm) : QStringLiteral("absent");
    const QString shown = QStringLiteral("{title %1, artist %2, album %3, year %4, bpm %5}")
                              .arg(text(info.title), text(info.artist), text(info.album), text(info.year), bpm);
    // Qt Test releases the text with delete[], which matches the new[] inside qstrdup.
    return qstrdup(shown.toUtf8().constData());
}

namespace FlacBytes {

namespace {

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray commentBlock(const QList<QByteArray>& comments, qint64 count, const QByteArray& vendor)
{
    QByteArray data = littleEndian(vendor.size()) + vendor;
    // A negative count writes the real number; another value is written as it is, so a block can
    // announce 5 comments and hold 2.
    data += littleEndian(quint32(count < 0 ? comments.size() : count));
    for (const QByteArray& comment : comments)
        data += littleEndian(comment.size()) + comment;
    return data;
}

QByteArray header(int type, quint32 length, bool last)
{
    QByteArray bytes;
    // The top bit marks the last block: type 4 becomes 0x84.
    bytes += char((last ? 0x80 : 0) | type);
    bytes += char((length >> 16) & 0xFF);
    bytes += char((length >> 8) & 0xFF);
    bytes += char(length & 0xFF);
    return bytes;
}

QByteArray block(int type, const QByteArray& data, bool last)
{
    return header(type, quint32(data.size()), last) + data;
}

QByteArray streamInfo()
{
    return QByteArray(34, '\0');
}

} // namespace FlacBytes
