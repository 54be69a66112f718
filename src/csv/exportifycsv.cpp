#include "csv/exportifycsv.h"

#include "csv/csvtokenizer.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/textrules.h"
#include "tags/trackvalues.h"

#include <array>

namespace {

using namespace Qt::StringLiterals;

enum Column { title, artist, album, releaseDate, tempo, columnCount };

// Header names of each column, most specific first.
const std::array<QStringList, columnCount>& columnAliases()
{
    static const std::array<QStringList, columnCount> aliases = {
        QStringList { u"track name"_s, u"name"_s, u"title"_s, u"song name"_s },
        QStringList { u"artist name(s)"_s, u"artist name"_s, u"artist(s)"_s, u"artists"_s, u"artist"_s },
        QStringList { u"album name"_s, u"album"_s },
        QStringList { u"album release date"_s, u"release date"_s, u"year"_s },
        QStringList { u"tempo"_s, u"bpm"_s },
    };
    return aliases;
}

// The index of each column in the header, -1 when the header has none of its names.
std::array<qsizetype, columnCount> findColumns(const QStringList& header)
{
    QStringList names;
    names.reserve(header.size());
    for (const QString& cell : header)
        names.append(TextRules::trimmedWhitespace(cell).toLower());

    std::array<qsizetype, columnCount> columns;
    for (int column = 0; column < columnCount; ++column) {
        columns[column] = -1;
        for (const QString& alias : columnAliases()[column]) {
            columns[column] = names.indexOf(alias);
            if (columns[column] >= 0)
                break;
        }
    }
    return columns;
}

// The cell of the column, trimmed; no value when the row is too short or the cell is blank.
std::optional<QString> cellValue(const QStringList& row, qsizetype column)
{
    if (column < 0 || column >= row.size())
        return std::nullopt;
    QString value = TextRules::trimmedWhitespace(row.at(column));
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

QString ExportifyCSV::firstArtist(const QString& artistCell)
{
    QString first;
    const qsizetype size = artistCell.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = artistCell.at(i);
        if (c == u'\\' && i + 1 < size && artistCell.at(i + 1) == u',') {
            first += u',';
            ++i;
        } else if (c == u',') {
            break;
        } else {
            first += c;
        }
    }
    return TextRules::trimmedWhitespace(first);
}

std::optional<ExportifyCSV> ExportifyCSV::load(const QString& path)
{
    const std::optional<QString> text = FileServices::readText(path);
    if (!text)
        return std::nullopt;
    return fromText(*text);
}

std::optional<ExportifyCSV> ExportifyCSV::fromText(const QString& text)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);

    const QList<QStringList> table = tokenizeCsv(body);
    if (table.size() < 2)
        return std::nullopt;
    const auto columns = findColumns(table.front());
    if (columns[title] < 0)
        return std::nullopt;

    ExportifyCSV csv;
    for (qsizetype r = 1; r < table.size(); ++r) {
        const QStringList& cells = table.at(r);
        const std::optional<QString> titleText = cellValue(cells, columns[title]);
        if (!titleText)
            continue;
        const std::optional<QString> artistCell = cellValue(cells, columns[artist]);
        const std::optional<QString> tempoText = cellValue(cells, columns[tempo]);
        const std::optional<QString> dateText = cellValue(cells, columns[releaseDate]);

        Row row;
        row.track.title = titleText;
        if (artistCell)
            row.track.artist = firstArtist(*artistCell);
        row.track.album = cellValue(cells, columns[album]);
        if (dateText)
            row.track.year = TrackValues::extractYear(*dateText);
        if (tempoText)
            row.track.bpm = TrackValues::tempo(*tempoText);
        row.normalizedTitle = normalizedForMatching(*titleText);
        row.normalizedArtist = normalizedForMatching(artistCell.value_or(QString()));
        row.normalizedFirstArtist = normalizedForMatching(row.track.artist.value_or(QString()));
        csv.rows.append(std::move(row));
    }
    if (csv.rows.isEmpty())
        return std::nullopt;
    return csv;
}

std::optional<TrackInfo> ExportifyCSV::match(const ExportifyCSV& csv, const QString& baseName)
{
    const QString name = normalizedForMatching(baseName);
    if (name.isEmpty())
        return std::nullopt;

    const Row* best = nullptr;
    qsizetype bestScore = 0;
    for (const Row& row : csv.rows) {
        const QString& t = row.normalizedTitle;
        const QString& a = row.normalizedFirstArtist;
        if (t.isEmpty())
            continue;
        qsizetype score = 0;
        if (!a.isEmpty() && name.contains(t) && name.contains(a))
            score = TextRules::graphemeCount(t) + TextRules::graphemeCount(a) + 100;
        else if (name == t)
            score = TextRules::graphemeCount(t) + 90;
        else if (name.contains(t) && TextRules::graphemeCount(t) >= 8)
            score = TextRules::graphemeCount(t) + 40;
        else
            continue;
        if (!best || score > bestScore) {
            best = &row;
            bestScore = score;
        }
    }
    if (!best)
        return std::nullopt;
    return best->track;
}
