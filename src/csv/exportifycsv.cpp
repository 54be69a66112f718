#include "csv/exportifycsv.h"

#include "csv/csvtokenizer.h"
#include "csv/titleversions.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/textrules.h"
#include "tags/trackvalues.h"

#include <array>

namespace {

using namespace Qt::StringLiterals;

enum Column { title, artist, album, releaseDate, tempo, columnCount };

// A header cell as compared with the column names: trimmed and in lower case. The lower case is
// the same in every locale, so a Turkish user's "I" still folds to "i".
QString headerKey(const QString& cell)
{
    return TextRules::trimmedWhitespace(cell).toLower();
}

// Exportify writes its header in the browser's language. Its names of the five columns in the
// languages it ships other than English, in the order of the columns above.
constexpr std::array<std::array<const char16_t*, columnCount>, 11> exportifyHeaders = { {
    { u"اسم الأغنية", u"أسماء الفنانين", u"اسم الألبوم", u"تاريخ إصدار الألبوم", u"الإيقاع" }, // ar
    { u"Track-Name", u"Künstlername(n)", u"Album-Name", u"Veröffentlichungsdatum des Albums", u"Tempo" }, // de
    { u"Όνομα κομματιού", u"Όνομα/τα καλλιτέχνη", u"Όνομα άλμπουμ", u"Ημερομηνία κυκλοφορίας άλμπουμ",
        u"Ρυθμός" }, // el
    { u"Nombre de la canción", u"Nombre(s) del artista", u"Nombre del álbum", u"Fecha de lanzamiento del álbum",
        u"Tempo" }, // es
    { u"Nom du titre", u"Nom(s) de l'artiste", u"Nom de l'album", u"Date de sortie de l'album", u"Tempo" }, // fr
    { u"Nome della traccia", u"Nome dell'artista", u"Nome dell'album", u"Data di rilascio dell'album", u"Tempo" }, // it
    { u"トラック名", u"アーティスト名", u"アルバム名", u"アルバム発売日", u"テンポ" }, // ja
    { u"Nummernaam", u"Naam van artiest", u"Naam van album", u"Releasedatum van het album", u"Tempo" }, // nl
    { u"Nome da faixa", u"Nome(s) do artista", u"Nome do álbum", u"Data de lançamento do álbum", u"Tempo" }, // pt
    { u"Låtens namn", u"Artistens namn", u"Albumets namn", u"Albumets releasedatum", u"Tempo" }, // sv
    { u"Parça Adı", u"Sanatçı Adı", u"Albüm Adı", u"Albüm Çıkış Tarihi", u"Tempo" }, // tr
} };

// Header names of each column as compared (lower case): the English ones, most specific first,
// then Exportify's names in its other languages.
const std::array<QStringList, columnCount>& columnAliases()
{
    static const std::array<QStringList, columnCount> aliases = [] {
        std::array<QStringList, columnCount> names = {
            QStringList { u"track name"_s, u"name"_s, u"title"_s, u"song name"_s },
            QStringList { u"artist name(s)"_s, u"artist name"_s, u"artist(s)"_s, u"artists"_s, u"artist"_s },
            QStringList { u"album name"_s, u"album"_s },
            QStringList { u"album release date"_s, u"release date"_s, u"year"_s },
            QStringList { u"tempo"_s, u"bpm"_s },
        };
        for (const auto& language : exportifyHeaders) {
            for (int column = 0; column < columnCount; ++column) {
                const QString name = headerKey(QString::fromUtf16(language[column]));
                if (!names[column].contains(name))
                    names[column].append(name);
            }
        }
        return names;
    }();
    return aliases;
}

// The index of each column in the header, -1 when the header has none of its names.
std::array<qsizetype, columnCount> findColumns(const QStringList& header)
{
    QStringList names;
    names.reserve(header.size());
    for (const QString& cell : header)
        names.append(headerKey(cell));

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

// Whether the words of part occur in the name one after another: the part begins at the start of
// the name or after a space and ends at its end or before a space. Both are matching keys, whose
// words are joined by single spaces.
bool containsWords(QStringView name, QStringView part)
{
    for (qsizetype at = name.indexOf(part); at >= 0; at = name.indexOf(part, at + 1)) {
        const qsizetype end = at + part.size();
        if ((at == 0 || name.at(at - 1) == u' ') && (end == name.size() || name.at(end) == u' '))
            return true;
    }
    return false;
}

// The score of a row whose title key is title, for the name; no value when it does not qualify.
std::optional<qsizetype> titleScore(
    QStringView name, QStringView title, qsizetype titleLength, QStringView artist, qsizetype artistLength)
{
    if (title.isEmpty())
        return std::nullopt;
    if (!artist.isEmpty() && containsWords(name, title) && containsWords(name, artist))
        return titleLength + artistLength + 100;
    if (name == title)
        return titleLength + 90;
    if (titleLength >= 8 && containsWords(name, title))
        return titleLength + 40;
    return std::nullopt;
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
        const QString shortTitle = normalizedForMatching(titleWithoutVersion(*titleText));
        if (shortTitle != row.normalizedTitle)
            row.normalizedShortTitle = shortTitle;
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
    bool bestByFullTitle = false;
    for (const Row& row : csv.rows) {
        const qsizetype artistLength = TextRules::graphemeCount(row.normalizedFirstArtist);
        const auto full = titleScore(name, row.normalizedTitle, TextRules::graphemeCount(row.normalizedTitle),
            row.normalizedFirstArtist, artistLength);
        const auto shortened = titleScore(name, row.normalizedShortTitle,
            TextRules::graphemeCount(row.normalizedShortTitle), row.normalizedFirstArtist, artistLength);
        if (!full && !shortened)
            continue;
        const bool byFullTitle = full && (!shortened || *full >= *shortened);
        const qsizetype score = byFullTitle ? *full : *shortened;
        // A higher score wins; at an equal score the full title beats a shortened one, and then
        // the earlier row stays.
        if (!best || score > bestScore || (score == bestScore && byFullTitle && !bestByFullTitle)) {
            best = &row;
            bestScore = score;
            bestByFullTitle = byFullTitle;
        }
    }
    if (!best)
        return std::nullopt;
    return best->track;
}
