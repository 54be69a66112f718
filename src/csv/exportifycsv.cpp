#include "csv/exportifycsv.h"

#include "csv/csvtokenizer.h"
#include "csv/matchname.h"
#include "csv/titleversions.h"
#include "model/fileservices.h"
#include "model/namecomposer.h"
#include "model/posixsupport.h"
#include "model/textdecoding.h"
#include "model/textrules.h"
#include "tags/trackvalues.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <iterator>
#include <limits>
#include <string>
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
        Span artistKeys; // the key of each artist of the cell, one after another, each ending in a line feed
        Span albumKey, shortAlbumKey;
        qint64 bpm = 0;
        qint32 titleKeyLength = 0;
        qint32 firstArtistKeyLength = 0;
        qint32 shortTitleKeyLength = 0;
        quint8 present = 0;
    };

    QByteArray text; // the UTF-8 of every stored text, one after another
    std::vector<Entry> entries;
    // The rows by the hash of a run of words that any name they fit holds as a run of its own
    // words (see runHash): each title key and short title key of eight characters or more, and
    // the first artist key of a row with a shorter one; each list in file order.
    QHash<quint64, QList<qint32>> rowsByRun;
    // The most words of a run in rowsByRun.
    qsizetype longestRun = 0;
    // The rows by their title keys and short title keys shorter than that, which count only as
    // the whole name or beside the first artist. The keys point into text.
    QHash<QByteArrayView, QList<qint32>> rowsByTitle;

    std::string_view textOf(Span span) const { return std::string_view(text.constData() + span.offset, span.size); }
};

namespace {

using Span = ExportifyCSV::Storage::Span;
using Entry = ExportifyCSV::Storage::Entry;

// The words of a matching key, whose words are joined by single spaces.
QVarLengthArray<std::string_view, 16> wordsOf(std::string_view key)
{
    QVarLengthArray<std::string_view, 16> words;
    for (size_t begin = 0; begin < key.size();) {
        const size_t end = std::min(key.find(' ', begin), key.size());
        words.append(key.substr(begin, end - begin));
        begin = end + 1;
    }
    return words;
}

QByteArrayView viewOf(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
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
            const QStringList artists = ExportifyCSV::artists(*artistCell);
            const QString first = artists.front();
            entry.present |= Entry::hasArtist;
            entry.artist = add(first);
            const QString artistKey = normalizedForMatching(*artistCell);
            const QString firstArtistKey = normalizedForMatching(first);
            entry.artistKey = add(artistKey);
            // A single artist's keys are one text.
            entry.firstArtistKey = firstArtistKey == artistKey ? entry.artistKey : add(firstArtistKey);
            entry.firstArtistKeyLength = qint32(TextRules::graphemeCount(firstArtistKey));
            QString keys;
            for (const QString& one : artists) {
                const QString key = normalizedForMatching(one);
                if (!key.isEmpty())
                    keys += key + u'\n';
            }
            entry.artistKeys = add(keys);
        }
        if (albumText) {
            entry.present |= Entry::hasAlbum;
            entry.album = add(*albumText);
            const QString albumKey = normalizedForMatching(*albumText);
            entry.albumKey = add(albumKey);
            const QString shortAlbumKey = normalizedForMatching(titleWithoutVersion(*albumText));
            if (shortAlbumKey != albumKey)
                entry.shortAlbumKey = add(shortAlbumKey);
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

// The fewest characters of a title that counts where it occurs inside a longer name.
constexpr qint32 minimumInnerTitle = 8;

// The hash of a run of words, from the hash of the run without its last word (runStart for none)
// and the wordHash of that word: the same whether the words came from a row or from a name.
constexpr quint64 runStart = 0xCBF29CE484222325ULL;
quint64 wordHash(std::string_view word)
{
    return quint64(qHash(viewOf(word), size_t(0)));
}

quint64 runHash(quint64 before, quint64 wordHash)
{
    return (before ^ wordHash) * 0x100000001B3ULL;
}

quint64 runHash(std::string_view key)
{
    quint64 hash = runStart;
    for (const std::string_view word : wordsOf(key))
        hash = runHash(hash, wordHash(word));
    return hash;
}

// A row fits a name only when its title, or its short title, is a run of the name's words or the
// whole name without its track number; a title shorter than minimumInnerTitle counts only as the
// whole name or with the first artist, whose key then is a run of the name's words too. So each
// row is filed under the run that it needs (a long title, or the artist beside a short one) and
// a name, looking up its own runs, reaches only the rows whose whole title or artist it holds,
// however common the words of those titles are.
void buildIndex(ExportifyCSV::Storage& storage)
{
    const auto fileUnderRun = [&storage](std::string_view key, qint32 row) {
        const auto words = wordsOf(key);
        storage.longestRun = std::max(storage.longestRun, words.size());
        QList<qint32>& rows = storage.rowsByRun[runHash(key)];
        // Two keys of a row can share a hash; the row is filed once.
        if (rows.isEmpty() || rows.back() != row)
            rows.append(row);
    };
    for (qsizetype i = 0; i < qsizetype(storage.entries.size()); ++i) {
        const Entry& entry = storage.entries[size_t(i)];
        bool shortTitle = false;
        for (const auto& [key, length] : { std::pair(entry.titleKey, entry.titleKeyLength),
                 std::pair(entry.shortTitleKey, entry.shortTitleKeyLength) }) {
            const std::string_view text = storage.textOf(key);
            if (text.empty())
                continue;
            if (length >= minimumInnerTitle) {
                fileUnderRun(text, qint32(i));
                continue;
            }
            shortTitle = true;
            QList<qint32>& rows = storage.rowsByTitle[viewOf(text)];
            if (rows.isEmpty() || rows.back() != qint32(i))
                rows.append(qint32(i));
        }
        const std::string_view artist = storage.textOf(entry.firstArtistKey);
        if (shortTitle && !artist.empty())
            fileUnderRun(artist, qint32(i));
    }
}

// The storage of the rows in the file's bytes; none when they make no playlist.
std::shared_ptr<const ExportifyCSV::Storage> build(QByteArray bytes)
{
    // Lines that are not UTF-8 are read as Windows-1252, each on its own.
    qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (!TextDecoding::isUtf8(QByteArrayView(bytes).sliced(skip))) {
        bytes = TextDecoding::utf8ByLine(QByteArrayView(bytes).sliced(skip));
        skip = 0;
    }
    const QByteArrayView view = QByteArrayView(bytes).sliced(skip);
    const CsvEncoding encoding = CsvEncoding::utf8;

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
// A title counts inside a longer name without the artist only from minimumInnerTitle characters.
std::optional<qsizetype> titleScore(const MatchName& matchName, std::string_view title, qsizetype titleLength,
    std::string_view artist, qsizetype artistLength)
{
    const std::string_view name = matchName.key();
    if (title.empty())
        return std::nullopt;
    if (!artist.empty() && containsWords(name, title) && containsWords(name, artist))
        return titleLength + artistLength + 100;
    if (name == title || matchName.keyWithoutTrackNumber() == title)
        return titleLength + 90;
    if (titleLength >= minimumInnerTitle && containsWords(name, title))
        return titleLength + 40;
    return std::nullopt;
}

// Marks the words of the name that each whole-word occurrence of part covers.
void markOccurrences(const MatchName& name, std::string_view part, QVarLengthArray<bool, 32>& covered)
{
    if (part.empty())
        return;
    const std::string_view key = name.key();
    const qsizetype partWords = qsizetype(std::count(part.begin(), part.end(), ' ')) + 1;
    for (size_t at = key.find(part); at != std::string_view::npos; at = key.find(part, at + 1)) {
        const size_t end = at + part.size();
        if ((at == 0 || key[at - 1] == ' ') && (end == key.size() || key[end] == ' ')) {
            const qsizetype first = name.wordAt(at);
            std::fill(covered.begin() + first, covered.begin() + first + partWords, true);
        }
    }
}

// Marks the runs of words of the name that spell part once the spaces are left out of both, as
// "ac dc" spells the artist "AC/DC", whose key has no space where the slash was.
void markJoinedOccurrences(const MatchName& name, std::string_view part, QVarLengthArray<bool, 32>& covered)
{
    std::string joined;
    joined.reserve(part.size());
    std::copy_if(part.begin(), part.end(), std::back_inserter(joined), [](char c) { return c != ' '; });
    if (joined.empty())
        return;
    const std::string_view key = name.key();
    std::vector<std::string_view> words;
    for (size_t begin = 0; begin <= key.size();) {
        const size_t end = std::min(key.find(' ', begin), key.size());
        words.push_back(key.substr(begin, end - begin));
        begin = end + 1;
    }
    for (size_t first = 0; first < words.size(); ++first) {
        size_t length = 0;
        for (size_t last = first; last < words.size(); ++last) {
            const std::string_view word = words[last];
            if (length + word.size() > joined.size() || joined.compare(length, word.size(), word) != 0)
                break;
            length += word.size();
            if (length == joined.size()) {
                std::fill(covered.begin() + qsizetype(first), covered.begin() + qsizetype(last) + 1, true);
                break;
            }
        }
    }
}

// Whether the row accounts for the whole name: every word of it is the row's title or short
// title, one of its artists (a leading "the" optional), its album (with or without its version
// notes), or a word that needs no row.
bool explainsWholeName(const ExportifyCSV::Storage& storage, const Entry& entry, const MatchName& name)
{
    const std::string_view withoutNumber = name.keyWithoutTrackNumber();
    if (!withoutNumber.empty()
        && (withoutNumber == storage.textOf(entry.titleKey) || withoutNumber == storage.textOf(entry.shortTitleKey)))
        return true;
    QVarLengthArray<bool, 32> covered(name.wordCount());
    for (qsizetype w = 0; w < name.wordCount(); ++w)
        covered[w] = name.isIncidental(w);
    markOccurrences(name, storage.textOf(entry.titleKey), covered);
    markOccurrences(name, storage.textOf(entry.shortTitleKey), covered);
    markOccurrences(name, storage.textOf(entry.albumKey), covered);
    markOccurrences(name, storage.textOf(entry.shortAlbumKey), covered);
    const std::string_view artists = storage.textOf(entry.artistKeys);
    for (size_t begin = 0; begin < artists.size();) {
        const size_t end = artists.find('\n', begin);
        const std::string_view artist = artists.substr(begin, end - begin);
        markOccurrences(name, artist, covered);
        markJoinedOccurrences(name, artist, covered);
        // "The Beatles" is often written "Beatles".
        if (artist.starts_with("the "))
            markOccurrences(name, artist.substr(4), covered);
        begin = end + 1;
    }
    return std::all_of(covered.begin(), covered.end(), [](bool c) { return c; });
}

// The best row so far while rows are considered in file order.
class BestRow {
public:
    BestRow(const ExportifyCSV::Storage& storage, const MatchName& name)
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
        if (!explainsWholeName(m_storage, entry, m_name))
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
    const MatchName& m_name;
    std::optional<qsizetype> m_row;
    qsizetype m_score = 0;
    bool m_byFullTitle = false;
};

QString textAt(const ExportifyCSV::Storage& storage, Span span)
{
    return decodedCell(QByteArrayView(storage.text.constData() + span.offset, span.size), CsvEncoding::utf8);
}

constexpr qsizetype textProbeSize = 64 * 1024;

// The system's text for why the file at the path could not be opened, errno having been set by
// the failed open.
QString openErrorText(const QString& path)
{
    const int error = errno;
    const std::optional<FileServices::ItemInfo> info = FileServices::itemInfo(path);
    if (info && info->isDirectory)
        return FileServices::Posix::errorText(EISDIR);
    if (info && !info->isRegularFile)
        return QCoreApplication::translate("ExportifyCSV", "Not a regular file");
    return FileServices::Posix::errorText(error != 0 ? error : ENOENT);
}

// The file's bytes; none when it cannot be read (readError then says why) or shows a NUL byte
// within its first 64 KiB, which no text file has.
std::optional<QByteArray> readTextBytes(const QString& path, QString& readError)
{
    FileServices::ReadHandle handle;
    errno = 0;
    if (!handle.open(path)) {
        readError = openErrorText(path);
        return std::nullopt;
    }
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
        if (got < 0) {
            readError = FileServices::Posix::errorText(errno);
            return std::nullopt;
        }
        bytes.resize(have + got);
        if (have < textProbeSize && bytes.contains('\0'))
            return std::nullopt;
        if (got == 0)
            return bytes;
    }
}

} // namespace

QStringList ExportifyCSV::artists(const QString& artistCell)
{
    QStringList all;
    QString one;
    const qsizetype size = artistCell.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = artistCell.at(i);
        if (c == u'\\' && i + 1 < size && artistCell.at(i + 1) == u',') {
            one += u',';
            ++i;
        } else if (c == u',') {
            all.append(TextRules::trimmedWhitespace(one));
            one.clear();
        } else {
            one += c;
        }
    }
    all.append(TextRules::trimmedWhitespace(one));
    return all;
}

QString ExportifyCSV::firstArtist(const QString& artistCell)
{
    return artists(artistCell).front();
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
    return loadReporting(path).csv;
}

ExportifyCSV::LoadResult ExportifyCSV::loadReporting(const QString& path)
{
    LoadResult result;
    std::optional<QByteArray> bytes = readTextBytes(path, result.readError);
    if (!bytes)
        return result;
    ExportifyCSV csv;
    csv.m_storage = build(std::move(*bytes));
    if (csv.m_storage)
        result.csv = std::move(csv);
    return result;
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
    const MatchName name(baseName);
    if (name.key().empty() || !csv.m_storage)
        return std::nullopt;
    const Storage& storage = *csv.m_storage;
    QVarLengthArray<qint32, 64> candidates;
    const auto addRows = [&candidates](const QList<qint32>& rows) { candidates.append(rows.constData(), rows.size()); };
    QVarLengthArray<quint64, 32> words;
    for (const std::string_view word : wordsOf(name.key()))
        words.append(wordHash(word));
    for (qsizetype first = 0; first < words.size(); ++first) {
        quint64 hash = runStart;
        for (qsizetype last = first; last < words.size() && last - first < storage.longestRun; ++last) {
            hash = runHash(hash, words[last]);
            if (const auto found = storage.rowsByRun.constFind(hash); found != storage.rowsByRun.cend())
                addRows(*found);
        }
    }
    if (const std::string_view rest = name.keyWithoutTrackNumber(); !rest.empty()) {
        if (const auto found = storage.rowsByRun.constFind(runHash(rest)); found != storage.rowsByRun.cend())
            addRows(*found);
    }
    for (const std::string_view key : { name.key(), name.keyWithoutTrackNumber() }) {
        const auto found = storage.rowsByTitle.constFind(viewOf(key));
        if (!key.empty() && found != storage.rowsByTitle.cend())
            addRows(*found);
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
    const MatchName name(baseName);
    if (name.key().empty() || !csv.m_storage)
        return std::nullopt;
    BestRow best(*csv.m_storage, name);
    for (qsizetype i = 0; i < csv.size(); ++i)
        best.consider(i);
    return best.row();
}
