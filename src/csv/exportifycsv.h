#pragma once

#include "model/trackinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A playlist export in Exportify's comma-separated form: one row per track, in file order.
class ExportifyCSV {
public:
    struct Row {
        TrackInfo track; // artist holds the first artist only
        QString normalizedTitle; // matching key of the title
        QString normalizedArtist; // matching key of the whole artist cell
        QString normalizedFirstArtist; // matching key of the first artist
        QString normalizedShortTitle; // matching key of the title without its version notes; empty without any

        friend bool operator==(const Row&, const Row&) = default;
    };

    QList<Row> rows;

    // The playlist read from the file (UTF-8, else ISO Latin-1); no value when the file cannot be
    // read, has no header with a title column, or has no row with a title.
    static std::optional<ExportifyCSV> load(const QString& path);

    // The playlist built from already decoded text; no value on the same grounds as load.
    static std::optional<ExportifyCSV> fromText(const QString& text);

    // The track of the row that the file's base name most likely is; no value when none fits. A
    // row's title, and its first artist, count where they occur in the name as whole words; a
    // title also counts without its version notes ("Song - Remastered 2011" as "Song"), scored by
    // that shorter length and second to the full title at an equal score.
    static std::optional<TrackInfo> match(const ExportifyCSV& csv, const QString& baseName);

    // The first of the artists in an artist cell: the text before the first comma that is not
    // escaped as "\,", trimmed, with each "\," in it written as ",".
    static QString firstArtist(const QString& artistCell);
};
