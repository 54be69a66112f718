#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// A file's tags as the tag library reads them, in the shape that tag loading consumes: the common
// items (one per field of each tag, holding the field's first value) and, for each tag format
// present, that format's items in order (one per value).
namespace TagAdapter {

// The four common keys that tag loading looks at.
enum class CommonKey { title, artist, albumName, creationDate };

// The first value of a common field; no string value when the tag holds the field without any text.
struct CommonItem {
    CommonKey key;
    std::optional<QString> stringValue;

    friend bool operator==(const CommonItem&, const CommonItem&) = default;
};

// One item of a tag format, under its own key ("TBPM", "DATE", "WM/Year", …).
struct FormatItem {
    QString key;
    std::optional<QString> stringValue;
    std::optional<qint64> numberValue;

    friend bool operator==(const FormatItem&, const FormatItem&) = default;
};

// The items of one tag format ("ID3v2", "ID3v1", "APE", "Vorbis", "MP4", "ASF", "RIFF INFO").
struct Format {
    QString identifier;
    QList<FormatItem> items;
};

// Everything tag loading reads from one file.
struct Tags {
    // Ordered so that the tag the library prefers comes last.
    QList<CommonItem> commonItems;
    // Ordered with the tag the library prefers first.
    QList<Format> formats;
};

// The tags of the file, read as the type its extension names, else as the type its content shows; no
// value when the file cannot be read as audio of a known type.
std::optional<Tags> readTags(const QString& path);

} // namespace TagAdapter
