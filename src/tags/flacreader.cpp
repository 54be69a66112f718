#include "tags/flacreader.h"

#include "model/fileservices.h"
#include "model/textrules.h"
#include "tags/trackvalues.h"

#include <QStringDecoder>
#include <QtEndian>

namespace FlacReader {

namespace {

constexpr int vorbisCommentType = 4;
// A comment block is read in pieces of this size, so that a length that lies costs no more memory
// than the file really holds.
constexpr qint64 readPiece = 64 * 1024;

// Reads integers and UTF-8 texts from the front of a comment block.
class CommentCursor {
public:
    explicit CommentCursor(QByteArrayView data)
        : m_data(data)
    {
    }

    std::optional<quint32> readLength()
    {
        if (m_data.size() - m_position < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(m_data.data() + m_position);
        m_position += 4;
        return value;
    }

    // The next length bytes as text; no value when they are missing or not valid UTF-8.
    std::optional<QString> readText(quint32 length)
    {
        if (qint64(length) > m_data.size() - m_position)
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(m_data.sliced(m_position, length));
        if (decoder.hasError())
            return std::nullopt;
        m_position += length;
        return text;
    }

private:
    QByteArrayView m_data;
    qint64 m_position = 0;
};

bool complete(const TrackInfo& info)
{
    return info.title && info.artist && info.album && info.year && info.bpm;
}

// Applies one KEY=value comment to the fields that are still absent.
void applyComment(const QString& comment, TrackInfo& info)
{
    const qsizetype equals = comment.indexOf(u'=');
    if (equals < 0)
        return;
    const QString key = comment.first(equals).toUpper();
    const QString value = TextRules::trimmedWhitespace(comment.sliced(equals + 1));
    if (value.isEmpty())
        return;
    auto setText = [&value](std::optional<QString>& field) {
        if (!field)
            field = value;
    };
    if (key == u"TITLE")
        setText(info.title);
    else if (key == u"ARTIST")
        setText(info.artist);
    else if (key == u"ALBUM")
        setText(info.album);
    else if (key == u"DATE" || key == u"YEAR" || key == u"ORIGINALDATE") {
        if (!info.year)
            info.year = TrackValues::extractYear(value);
    } else if (key == u"BPM" || key == u"TEMPO") {
        if (!info.bpm)
            info.bpm = TrackValues::tempo(value);
    }
}

// Up to length bytes from the source; no value when reading fails.
std::optional<QByteArray> readBlock(ByteSource& source, qint64 length)
{
    QByteArray block;
    while (block.size() < length) {
        const std::optional<QByteArray> piece = source.read(qMin(length - block.size(), readPiece));
        if (!piece)
            return std::nullopt;
        if (piece->isEmpty())
            break;
        block.append(*piece);
    }
    return block;
}

} // namespace

TrackInfo readStream(ByteSource& source)
{
    const std::optional<QByteArray> marker = source.read(4);
    if (!marker || *marker != QByteArrayLiteral("fLaC"))
        return {};
    for (;;) {
        const std::optional<QByteArray> header = source.read(4);
        if (!header || header->size() < 4)
            return {};
        const auto byte = [&header](int i) { return quint8(header->at(i)); };
        const bool last = byte(0) & 0x80;
        const int type = byte(0) & 0x7F;
        const qint64 length = byte(1) * 65536 + byte(2) * 256 + byte(3);
        if (type == vorbisCommentType) {
            const std::optional<QByteArray> block = readBlock(source, length);
            if (!block || block->size() != length)
                return {};
            return parseVorbisComment(*block);
        }
        const qint64 here = source.offset();
        if (here < 0 || !source.seek(here + length) || last)
            return {};
    }
}

TrackInfo parseVorbisComment(QByteArrayView block)
{
    TrackInfo info;
    CommentCursor cursor(block);
    const std::optional<quint32> vendorLength = cursor.readLength();
    if (!vendorLength || !cursor.readText(*vendorLength))
        return info;
    const std::optional<quint32> count = cursor.readLength();
    if (!count)
        return info;
    // A count larger than the data ends at the first comment that is not there.
    for (quint32 i = 0; i < *count && !complete(info); ++i) {
        const std::optional<quint32> length = cursor.readLength();
        if (!length)
            break;
        const std::optional<QString> comment = cursor.readText(*length);
        if (!comment)
            break;
        applyComment(*comment, info);
    }
    return info;
}

} // namespace FlacReader

TrackInfo readFlacTags(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return {};
    HandleSource source(handle);
    return FlacReader::readStream(source); // the handle closes when it goes out of scope
}
