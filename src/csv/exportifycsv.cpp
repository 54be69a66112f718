#include "csv/exportifycsv.h"

#include "csv/csvtokenizer.h"
#include "csv/titleversions.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/textdecoding.h"
#include "model/textrules.h"
#include "tags/trackvalues.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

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

} // namespace

struct ExportifyCSV::Storage {
    // A stretch of the text.
    struct Span {
        quint32 offset = 0;
        quint32 size = 0;
    };

    // One row: its texts as stretches of the text, with the character counts of its matching
    // keys worked out once.
    struct Entry {
        enum Present : quint8 { hasArtist = 1, hasAlbum = 2, hasYear = 4, hasBpm = 8 };

        Span title, artist, album, year;
        Span titleKey, artistKey, firstArtistKey, shortTitleKey;
        qint64 bpm = 0;
        qint32 titleKeyLength = 0;
        qint32 firstArtistKeyLength = 0;
        qint32 shortTitleKeyLength = 0;
        quint8 present = 0;
    };

    QByteArray text; // the UTF-8 of every stored text, one after another
    std::vector<Entry> entries;
    // The rows by the first word of their title key, and of their short title key; each list in
    // file order. The keys point into text.
    QHash<QByteArrayView, QList<qint32>> rowsByFirstWord;

    std::string_view textOf(Span span) const { return std::string_view(text.constData() + span.offset, span.size); }
};

namespace {

using Span = ExportifyCSV::Storage::Span;
using Entry = ExportifyCSV::Storage::Entry;

// The first word of a matching key.
std::string_view firstWord(std::string_view key)
{
    return key.substr(0, key.find(' '));
}

// Builds the storage from the rows of a file.
class Builder {
public:
    Builder(ExportifyCSV::Storage& storage, CsvEncoding encoding)
        : m_storage(storage)
        , m_encoding(encoding)
    {
    }

    bool failed() const { return m_failed; }

    // Takes one row of the file: the header first, then the data rows. False when reading
    // should stop.
    bool take(const CsvRow& row)
    {
        if (!m_sawHeader) {
            m_sawHeader = true;
            QStringList header;
            for (qsizetype c = 0; c < row.size(); ++c)
                header.append(decodedCell(row.cell(c), m_encoding));
            m_columns = findColumns(header);
            m_failed = m_columns[title] < 0;
            return !m_failed;
        }
        addRow(row);
        return !m_failed;
    }

private:
    // The cell of the column, trimmed; no value when the row is too short or the cell is blank.
    std::optional<QString> cellValue(const CsvRow& row, Column column) const
    {
        const qsizetype index = m_columns[column];
        if (index < 0 || index >= row.size())
            return std::nullopt;
        QString value = TextRules::trimmedWhitespace(decodedCell(row.cell(index), m_encoding));
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }

    Span add(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        if (m_storage.text.size() + utf8.size() > std::numeric_limits<quint32>::max()) {
            m_failed = true;
            return {};
        }
        const Span span { quint32(m_storage.text.size()), quint32(utf8.size()) };
        m_storage.text += utf8;
        return span;
    }

    void addRow(const CsvRow& row)
    {
        const std::optional<QString> titleText = cellValue(row, title);
        if (!titleText)
            return;
        const std::optional<QString> artistCell = cellValue(row, artist);
        const std::optional<QString> albumText = cellValue(row, album);
        const std::optional<QString> dateText = cellValue(row, releaseDate);
        const std::optional<QString> tempoText = cellValue(row, tempo);

        Entry entry;
        entry.title = add(*titleText);
        const QString titleKey = normalizedForMatching(*titleText);
        entry.titleKey = add(titleKey);
        entry.titleKeyLength = qint32(TextRules::graphemeCount(titleKey));
        const QString shortTitleKey = normalizedForMatching(titleWithoutVersion(*titleText));
        if (shortTitleKey != titleKey) {
            entry.shortTitleKey = add(shortTitleKey);
            entry.shortTitleKeyLength = qint32(TextRules::graphemeCount(shortTitleKey));
        }
        if (artistCell) {
            const QString first = ExportifyCSV::firstArtist(*artistCell);
            entry.present |= Entry::hasArtist;
            entry.artist = add(first);
            const QString artistKey = normalizedForMatching(*artistCell);
            const QString firstArtistKey = normalizedForMatching(first);
            entry.artistKey = add(artistKey);
            // A single artist's keys are one text.
            entry.firstArtistKey = firstArtistKey == artistKey ? entry.artistKey : add(firstArtistKey);
            entry.firstArtistKeyLength = qint32(TextRules::graphemeCount(firstArtistKey));
        }
        if (albumText) {
            entry.present |= Entry::hasAlbum;
            entry.album = add(*albumText);
        }
        if (dateText) {
            if (const std::optional<QString> year = TrackValues::extractYear(*dateText)) {
                entry.present |= Entry::hasYear;
                entry.year = add(*year);
            }
        }
        if (tempoText) {
            if (const std::optional<qint64> bpm = TrackValues::tempo(*tempoText)) {
                entry.present |= Entry::hasBpm;
                entry.bpm = *bpm;
            }
        }
        m_storage.entries.push_back(entry);
    }

    ExportifyCSV::Storage& m_storage;
    CsvEncoding m_encoding;
    std::array<qsizetype, columnCount> m_columns {};
    bool m_sawHeader = false;
    bool m_failed = false;
};

void buildIndex(ExportifyCSV::Storage& storage)
{
    for (qsizetype i = 0; i < qsizetype(storage.entries.size()); ++i) {
        const Entry& entry = storage.entries[size_t(i)];
        const std::string_view word = firstWord(storage.textOf(entry.titleKey));
        if (!word.empty())
            storage.rowsByFirstWord[QByteArrayView(word.data(), qsizetype(word.size()))].append(qint32(i));
        const std::string_view shortWord = firstWord(storage.textOf(entry.shortTitleKey));
        if (!shortWord.empty() && shortWord != word)
            storage.rowsByFirstWord[QByteArrayView(shortWord.data(), qsizetype(shortWord.size()))].append(qint32(i));
    }
}

// The storage of the rows in the file's bytes; none when they make no playlist.
std::shared_ptr<const ExportifyCSV::Storage> build(QByteArray bytes)
{
    QByteArrayView view(bytes);
    const CsvEncoding encoding = TextDecoding::isUtf8(view) ? CsvEncoding::utf8 : CsvEncoding::windows1252;
    if (encoding == CsvEncoding::utf8 && view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);

    auto storage = std::make_shared<ExportifyCSV::Storage>();
    // Every row ends at a line break but the last: a bound on the number of rows.
    const qsizetype lineFeeds = qsizetype(std::count(view.begin(), view.end(), '\n'));
    storage->entries.reserve(size_t(lineFeeds > 0 ? lineFeeds + 1 : std::count(view.begin(), view.end(), '\r') + 1));
    Builder builder(*storage, encoding);
    tokenizeCsv(view, encoding, [&builder](const CsvRow& row) { return builder.take(row); });
    bytes = QByteArray();
    if (builder.failed() || storage->entries.empty())
        return nullptr;
    storage->entries.shrink_to_fit();
    storage->text.squeeze();
    buildIndex(*storage);
    return storage;
}

// Whether the words of part occur in the name one after another: the part begins at the start of
// the name or after a space and ends at its end or before a space. Both are matching keys, whose
// words are joined by single spaces.
bool containsWords(std::string_view name, std::string_view part)
{
    for (size_t at = name.find(part); at != std::string_view::npos; at = name.find(part, at + 1)) {
        const size_t end = at + part.size();
        if ((at == 0 || name[at - 1] == ' ') && (end == name.size() || name[end] == ' '))
            return true;
    }
    return false;
}

// The score of a row whose title key is title, for the name; no value when it does not qualify.
std::optional<qsizetype> titleScore(std::string_view name, std::string_view title, qsizetype titleLength,
    std::string_view artist, qsizetype artistLength)
{
    if (title.empty())
        return std::nullopt;
    if (!artist.empty() && containsWords(name, title) && containsWords(name, artist))
        return titleLength + artistLength + 100;
    if (name == title)
        return titleLength + 90;
    if (titleLength >= 8 && containsWords(name, title))
        return titleLength + 40;
    return std::nullopt;
}

// The best row so far while rows are considered in file order.
class BestRow {
public:
    BestRow(const ExportifyCSV::Storage& storage, std::string_view name)
        : m_storage(storage)
        , m_name(name)
    {
    }

    void consider(qsizetype index)
    {
        const Entry& entry = m_storage.entries[size_t(index)];
        const std::string_view artist = m_storage.textOf(entry.firstArtistKey);
        const auto full = titleScore(
            m_name, m_storage.textOf(entry.titleKey), entry.titleKeyLength, artist, entry.firstArtistKeyLength);
        const auto shortened = titleScore(m_name, m_storage.textOf(entry.shortTitleKey), entry.shortTitleKeyLength,
            artist, entry.firstArtistKeyLength);
        if (!full && !shortened)
            return;
        const bool byFullTitle = full && (!shortened || *full >= *shortened);
        const qsizetype score = byFullTitle ? *full : *shortened;
        // A higher score wins; at an equal score the full title beats a shortened one, and then
        // the earlier row stays.
        if (!m_row || score > m_score || (score == m_score && byFullTitle && !m_byFullTitle)) {
            m_row = index;
            m_score = score;
            m_byFullTitle = byFullTitle;
        }
    }

    std::optional<qsizetype> row() const { return m_row; }

private:
    const ExportifyCSV::Storage& m_storage;
    std::string_view m_name;
    std::optional<qsizetype> m_row;
    qsizetype m_score = 0;
    bool m_byFullTitle = false;
};

QString textAt(const ExportifyCSV::Storage& storage, Span span)
{
    return decodedCell(QByteArrayView(storage.text.constData() + span.offset, span.size), CsvEncoding::utf8);
}

constexpr qsizetype textProbeSize = 64 * 1024;

// The file's bytes; none when it cannot be read or shows a NUL byte within its first 64 KiB,
// which no text file has.
std::optional<QByteArray> readTextBytes(const QString& path)
{
    FileServices::ReadHandle handle;
    if (!handle.open(path))
        return std::nullopt;
    constexpr qsizetype chunk = 1 << 20;
    QByteArray bytes;
    if (const auto info = FileServices::itemInfo(path); info && info->isRegularFile)
        bytes.reserve(info->fileSize + chunk);
    handle.adviseSequential();
    while (true) {
        const qsizetype have = bytes.size();
        const qsizetype want = have < textProbeSize ? textProbeSize - have : chunk;
        bytes.resize(have + want);
        const qint64 got = handle.readInto(bytes.data() + have, want);
        if (got < 0)
            return std::nullopt;
        bytes.resize(have + got);
        if (have < textProbeSize && bytes.contains('\0'))
            return std::nullopt;
        if (got == 0)
            return bytes;
    }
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

qsizetype ExportifyCSV::size() const
{
    return m_storage ? qsizetype(m_storage->entries.size()) : 0;
}

ExportifyCSV::Row ExportifyCSV::row(qsizetype index) const
{
    const Storage& storage = *m_storage;
    const Entry& entry = storage.entries[size_t(index)];
    const auto optionalText = [&storage, &entry](Entry::Present part, Span span) {
        return entry.present & part ? std::optional<QString>(textAt(storage, span)) : std::nullopt;
    };
    Row row;
    row.track.title = textAt(storage, entry.title);
    row.track.artist = optionalText(Entry::hasArtist, entry.artist);
    row.track.album = optionalText(Entry::hasAlbum, entry.album);
    row.track.year = optionalText(Entry::hasYear, entry.year);
    if (entry.present & Entry::hasBpm)
        row.track.bpm = entry.bpm;
    row.normalizedTitle = textAt(storage, entry.titleKey);
    row.normalizedArtist = textAt(storage, entry.artistKey);
    row.normalizedFirstArtist = textAt(storage, entry.firstArtistKey);
    row.normalizedShortTitle = textAt(storage, entry.shortTitleKey);
    return row;
}

QList<ExportifyCSV::Row> ExportifyCSV::rows() const
{
    QList<Row> all;
    all.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        all.append(row(i));
    return all;
}

bool operator==(const ExportifyCSV& a, const ExportifyCSV& b)
{
    return a.m_storage == b.m_storage || a.rows() == b.rows();
}

std::optional<ExportifyCSV> ExportifyCSV::load(const QString& path)
{
    std::optional<QByteArray> bytes = readTextBytes(path);
    if (!bytes)
        return std::nullopt;
    ExportifyCSV csv;
    csv.m_storage = build(std::move(*bytes));
    if (!csv.m_storage)
        return std::nullopt;
    return csv;
}

std::optional<ExportifyCSV> ExportifyCSV::fromBytes(const QByteArray& bytes)
{
    ExportifyCSV csv;
    csv.m_storage = build(bytes);
    if (!csv.m_storage)
        return std::nullopt;
    return csv;
}

std::optional<ExportifyCSV> ExportifyCSV::fromText(const QString& text)
{
    return fromBytes(text.toUtf8());
}

std::optional<TrackInfo> ExportifyCSV::match(const ExportifyCSV& csv, const QString& baseName)
{
    const std::optional<qsizetype> index = matchingRow(csv, baseName);
    if (!index)
        return std::nullopt;
    return csv.row(*index).track;
}

std::optional<qsizetype> ExportifyCSV::matchingRow(const ExportifyCSV& csv, const QString& baseName)
{
    const QByteArray key = normalizedForMatching(baseName).toUtf8();
    if (key.isEmpty() || !csv.m_storage)
        return std::nullopt;
    const Storage& storage = *csv.m_storage;
    // A row qualifies only when its title, or short title, is a run of the name's words, so the
    // first word of that title is one of the name's words.
    QVarLengthArray<qint32, 64> candidates;
    const std::string_view name(key.constData(), size_t(key.size()));
    for (size_t begin = 0; begin <= name.size();) {
        const size_t end = std::min(name.find(' ', begin), name.size());
        const auto found
            = storage.rowsByFirstWord.constFind(QByteArrayView(name.data() + begin, qsizetype(end - begin)));
        if (found != storage.rowsByFirstWord.cend())
            candidates.append(found->constData(), found->size());
        begin = end + 1;
    }
    std::sort(candidates.begin(), candidates.end());
    BestRow best(storage, name);
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (i == 0 || candidates[i] != candidates[i - 1])
            best.consider(candidates[i]);
    }
    return best.row();
}

std::optional<qsizetype> ExportifyCSV::matchingRowByScan(const ExportifyCSV& csv, const QString& baseName)
{
    const QByteArray key = normalizedForMatching(baseName).toUtf8();
    if (key.isEmpty() || !csv.m_storage)
        return std::nullopt;
    BestRow best(*csv.m_storage, std::string_view(key.constData(), size_t(key.size())));
    for (qsizetype i = 0; i < csv.size(); ++i)
        best.consider(i);
    return best.row();
}
