#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <optional>

// What a file's audio is, as its headers tell, and how completely it is tagged: what decides
// which of several copies of a song stays, and what the duplicates list shows of each copy.
struct AudioProperties {
    QString format; // "MP3", "AAC", "ALAC", "FLAC", "Vorbis", "Opus", "WMA", "WAV", "AIFF", …
    bool lossless = false;
    int bitrate = 0; // kbit/s
    int sampleRate = 0; // Hz
    int bitDepth = 0; // bits per sample; 0 for a lossy coding, which has none
    int channels = 0;
    qint64 durationMs = 0;
    // One point each for a title, an artist, an album, a year, a track number and cover art.
    int tagScore = 0;

    friend bool operator==(const AudioProperties&, const AudioProperties&) = default;
};

Q_DECLARE_METATYPE(AudioProperties)

// The audio properties of the file, read as the type its content shows (its extension when the
// content shows none); no value when the file cannot be read as audio of a known type.
std::optional<AudioProperties> readAudioProperties(const QString& path);
