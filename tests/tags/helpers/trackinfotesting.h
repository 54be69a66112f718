#pragma once

#include "model/trackinfo.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTestData>

Q_DECLARE_METATYPE(TrackInfo)

// The record as text in QCOMPARE failure messages.
char* toString(const TrackInfo& info);

// Builds a record field by field: Track().title(u"A"_s).bpm(120).
struct Track {
    TrackInfo info;
    Track& title(const QString& value) { return info.title = value, *this; }
    Track& artist(const QString& value) { return info.artist = value, *this; }
    Track& album(const QString& value) { return info.album = value, *this; }
    Track& year(const QString& value) { return info.year = value, *this; }
    Track& bpm(qint64 value) { return info.bpm = value, *this; }
    operator TrackInfo() const { return info; }
};

// Lets a built record go straight into a test data row of TrackInfo.
inline QTestData& operator<<(QTestData& data, const Track& track)
{
    return data << track.info;
}

// Bytes of FLAC streams and Vorbis comment blocks, put together for the tests.
namespace FlacBytes {

// Vorbis comment block data: vendor text, then the comments, with the count given or their number.
QByteArray commentBlock(
    const QList<QByteArray>& comments, qint64 count = -1, const QByteArray& vendor = QByteArrayLiteral("test vendor"));
// One metadata block: header (last-block flag, type, 24-bit length) and data.
QByteArray block(int type, const QByteArray& data, bool last = false);
// A metadata block header announcing the length, whatever data follows.
QByteArray header(int type, quint32 length, bool last = false);
// The stream information block data (34 bytes).
QByteArray streamInfo();

} // namespace FlacBytes
