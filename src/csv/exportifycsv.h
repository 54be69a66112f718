#pragma once

#include "model/trackinfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// A playlist export in Exportify's comma-separated form: one row per track, in file order. The
// rows are held compactly and shared, unchanged, by every copy; a copy costs nothing.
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

    // The number of rows.
    qsizetype size() const;
    // The row at the index, 0 to size() - 1.
    Row row(qsizetype index) const;
    // Every row, in file order.
    QList<Row> rows() const;

    // Equal when the rows are.
    friend bool operator==(const ExportifyCSV& a, const ExportifyCSV& b);

    // The playlist read from the file (UTF-8, else Windows-1252); no value when the file cannot
    // be read, is no text (a NUL byte in its first 64 KiB), has no header with a title column, or
    // has no row with a title.
    static std::optional<ExportifyCSV> load(const QString& path);

    struct LoadResult;
    // The playlist as load reads it, with the system's reason when the file could not be read.
    static LoadResult loadReporting(const QString& path);

    // The playlist built from the bytes of a file; no value on the same grounds as load.
    static std::optional<ExportifyCSV> fromBytes(const QByteArray& bytes);

    // The playlist built from already decoded text; no value on the same grounds as load.
    static std::optional<ExportifyCSV> fromText(const QString& text);

    // The track of the row that the file's base name most likely is; no value when none fits. A
    // row's title, and its first artist, count where they occur in the name as whole words; a
    // title also counts without its version notes ("Song - Remastered 2011" as "Song"), scored by
    // that shorter length and second to the full title at an equal score. A row fits only when
    // its title, artists and album account for every word of the name that is not a track
    // number, version note, featured-artist credit or download noise.
    static std::optional<TrackInfo> match(const ExportifyCSV& csv, const QString& baseName);

    // The index of the row that match picks; it looks only at the rows filed under a run of the
    // name's words (each row under its title, or under its first artist when its title is short)
    // or under the whole name.
    static std::optional<qsizetype> matchingRow(const ExportifyCSV& csv, const QString& baseName);

    // The same row as matchingRow, found by scoring every row in turn.
    static std::optional<qsizetype> matchingRowByScan(const ExportifyCSV& csv, const QString& baseName);

    // The first of the artists in an artist cell: the text before the first comma that is not
    // escaped as "\,", trimmed, with each "\," in it written as ",".
    static QString firstArtist(const QString& artistCell);

    // Each of the artists in an artist cell, split at the commas that are not escaped, trimmed.
    static QStringList artists(const QString& artistCell);

    struct Storage;

private:
    std::shared_ptr<const Storage> m_storage;
};

struct ExportifyCSV::LoadResult {
    std::optional<ExportifyCSV> csv;
    // Why the file could not be read ("No such file or directory", "Permission denied"); empty
    // when it was read, even when it holds no playlist.
    QString readError;
};
