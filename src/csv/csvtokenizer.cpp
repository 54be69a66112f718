#include "csv/csvtokenizer.h"

#include "model/textdecoding.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <cstring>
#include <optional>

namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Reads the bytes of one encoding character by character around the ASCII bytes that the
// tokenizer acts on.
class Neighbours {
public:
    Neighbours(QByteArrayView bytes, CsvEncoding encoding)
        : m_bytes(bytes)
        , m_encoding(encoding)
    {
    }

    // Whether the quote or comma at i is a character of its own: nothing before it binds to what
    // follows (a prepended mark), and nothing after it binds to it (a combining mark, a joiner).
    bool standsAlone(qsizetype i) const
    {
        const bool asciiBefore = i == 0 || static_cast<unsigned char>(m_bytes[i - 1]) < 0x80;
        const bool asciiAfter = i + 1 == m_bytes.size() || static_cast<unsigned char>(m_bytes[i + 1]) < 0x80;
        if (asciiBefore && asciiAfter)
            return true;
        // Grapheme boundaries on both sides of an ASCII punctuation mark depend only on the
        // characters right next to it.
        QString window;
        if (i > 0)
            window += characterBefore(i);
        const qsizetype at = window.size();
        window += QLatin1Char(m_bytes[i]);
        if (i + 1 < m_bytes.size())
            window += characterAt(i + 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
        finder.setPosition(at);
        if (!finder.isAtBoundary())
            return false;
        finder.setPosition(at + 1);
        return finder.isAtBoundary();
    }

private:
    QString characterBefore(qsizetype end) const
    {
        qsizetype begin = end - 1;
        if (m_encoding == CsvEncoding::utf8) {
            while (begin > 0 && end - begin < 4 && isContinuation(m_bytes[begin]))
                --begin;
        }
        return decodedCell(m_bytes.sliced(begin, end - begin), m_encoding);
    }

    QString characterAt(qsizetype begin) const
    {
        qsizetype end = begin + 1;
        if (m_encoding == CsvEncoding::utf8) {
            while (end < m_bytes.size() && end - begin < 4 && isContinuation(m_bytes[end]))
                ++end;
        }
        return decodedCell(m_bytes.sliced(begin, end - begin), m_encoding);
    }

    QByteArrayView m_bytes;
    CsvEncoding m_encoding;
};

// The row being read: its cells' bytes and their ends.
class RowBuilder {
public:
    explicit RowBuilder(const std::function<bool(const CsvRow&)>& onRow)
        : m_onRow(onRow)
    {
    }

    void append(QByteArrayView bytes) { m_bytes.append(bytes); }
    void append(char byte) { m_bytes.append(byte); }
    bool fieldIsEmpty() const { return m_bytes.size() == m_fieldStart; }
    bool rowIsEmpty() const { return fieldIsEmpty() && m_ends.isEmpty(); }

    void endField()
    {
        m_ends.append(m_bytes.size());
        m_fieldStart = m_bytes.size();
    }

    // Ends the row and hands it over unless it is a blank line; false when reading should stop.
    bool endRow()
    {
        endField();
        bool goOn = true;
        if (!(m_ends.size() == 1 && m_ends.front() == 0))
            goOn = m_onRow(CsvRow { m_bytes, m_ends });
        m_bytes.clear();
        m_ends.clear();
        m_fieldStart = 0;
        return goOn;
    }

private:
    const std::function<bool(const CsvRow&)>& m_onRow;
    QByteArray m_bytes;
    QList<qsizetype> m_ends;
    qsizetype m_fieldStart = 0;
};

bool isSpecial(char byte)
{
    return byte == '"' || byte == ',' || byte == '\n' || byte == '\r';
}

} // namespace

QString decodedCell(QByteArrayView cell, CsvEncoding encoding)
{
    if (encoding == CsvEncoding::windows1252)
        return TextDecoding::fromWindows1252(cell);
    // A U+FEFF that begins a cell is a character of the cell: only the file's own byte-order mark,
    // removed before the rows are read, is not text.
    QStringDecoder utf8(
        QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(cell);
}

void tokenizeCsv(QByteArrayView bytes, CsvEncoding encoding, const std::function<bool(const CsvRow&)>& onRow)
{
    const Neighbours neighbours(bytes, encoding);
    RowBuilder row(onRow);
    const qsizetype size = bytes.size();
    const char* data = bytes.data();
    bool inQuotes = false;
    qsizetype i = 0;
    while (i < size) {
        if (inQuotes) {
            const void* quote = std::memchr(data + i, '"', size_t(size - i));
            const qsizetype at = quote ? static_cast<const char*>(quote) - data : size;
            row.append(bytes.sliced(i, at - i));
            i = at;
            if (i == size)
                break;
            if (!neighbours.standsAlone(i)) {
                row.append('"');
                ++i;
            } else if (i + 1 < size && data[i + 1] == '"' && neighbours.standsAlone(i + 1)) {
                row.append('"');
                i += 2;
            } else {
                // The closing quote; the next character is read as outside quotes.
                inQuotes = false;
                ++i;
            }
            continue;
        }
        qsizetype at = i;
        while (at < size && !isSpecial(data[at]))
            ++at;
        row.append(bytes.sliced(i, at - i));
        i = at;
        if (i == size)
            break;
        const char c = data[i];
        if (c == '\n' || c == '\r') {
            i += c == '\r' && i + 1 < size && data[i + 1] == '\n' ? 2 : 1;
            if (!row.endRow())
                return;
        } else if (!neighbours.standsAlone(i)) {
            row.append(c);
            ++i;
        } else if (c == '"') {
            if (row.fieldIsEmpty())
                inQuotes = true;
            else
                row.append(c);
            ++i;
        } else {
            row.endField();
            ++i;
        }
    }
    if (!row.rowIsEmpty())
        row.endRow();
}

QList<QStringList> tokenizeCsv(const QString& text)
{
    QList<QStringList> rows;
    tokenizeCsv(text.toUtf8(), CsvEncoding::utf8, [&rows](const CsvRow& row) {
        QStringList cells;
        cells.reserve(row.size());
        for (qsizetype c = 0; c < row.size(); ++c)
            cells.append(decodedCell(row.cell(c), CsvEncoding::utf8));
        rows.append(cells);
        return true;
    });
    return rows;
}
