#pragma once

#include <QByteArrayView>
#include <QString>

class ByteSource;

// The kinds of audio file whose tags can be read.
enum class AudioType { unknown, mpeg, flac, oggVorbis, oggOpus, oggFlac, oggSpeex, mp4, asf, wav, aiff };

// The audio type that a file's first bytes announce; unknown when they announce none. An ID3v2
// tag in front is not looked past here: the caller reads on at id3v2Size(head).
AudioType audioTypeFromHeader(QByteArrayView head);

// The byte count of the ID3v2 tag at the start of head, header and footer included; 0 when there is none.
qint64 id3v2Size(QByteArrayView head);

// The audio type that the lower-case extension stands for; unknown for any other extension.
AudioType audioTypeFromExtension(const QString& extension);

// The audio type of the file from its content (past an ID3v2 tag); unknown when it cannot be told.
AudioType audioTypeOfFile(const QString& path);

// The audio type of the source's content from its start (past an ID3v2 tag); unknown when it cannot be told.
AudioType audioTypeOfSource(ByteSource& source);
