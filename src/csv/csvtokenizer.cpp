#include "csv/csvtokenizer.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

// Walks the text one user-perceived character at a time: CR LF is one character, and a quote or
// comma that carries a combining mark is a different character from the bare quote or comma.
class Characters {
public:
    explicit Characters(const QString& text)
        : m_text(text)
        , m_finder(QTextBoundaryFinder::Grapheme, text)
    {
        m_end = nextBoundary();
    }

    bool atEnd() const { return m_start >= m_text.size(); }
    qsizetype position() const { return m_start; }
    QStringView current() const { return m_text.sliced(m_start, m_end - m_start); }
    void advance()
    {
        m_start = m_end;
        m_end = nextBoundary();
    }

private:
    qsizetype nextBoundary()
    {
        const qsizetype next = m_finder.toNextBoundary();
        return next < 0 ? m_text.size() : next;
    }

    QStringView m_text;
    QTextBoundaryFinder m_finder;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
};

bool isLineBreak(QStringView c)
{
    return c == u"\n" || c == u"\r" || c == u"\r\n";
}

bool isSpecial(QStringView c)
{
    return c == u"\"" || c == u"," || isLineBreak(c);
}

struct Rows {
    QList<QStringList> rows;
    QStringList row;
    QString field;

    void endField()
    {
        row.append(field);
        field.clear();
    }

    void endRow()
    {
        endField();
        // A row of one empty field is a blank line.
        if (!(row.size() == 1 && row.front().isEmpty()))
            rows.append(row);
        row.clear();
    }
};

} // namespace

QList<QStringList> tokenizeCsv(const QString& text)
{
    const QStringView all(text);
    Characters chars(text);
    Rows state;
    bool inQuotes = false;
    // Ordinary characters are copied into the field in runs rather than one at a time.
    qsizetype runStart = -1;
    const auto flushRun = [&] {
        if (runStart >= 0) {
            state.field += all.sliced(runStart, chars.position() - runStart);
            runStart = -1;
        }
    };

    while (!chars.atEnd()) {
        const QStringView c = chars.current();
        if (inQuotes ? c != u"\"" : !isSpecial(c)) {
            if (runStart < 0)
                runStart = chars.position();
            chars.advance();
            continue;
        }
        flushRun();
        chars.advance();
        if (inQuotes) {
            if (!chars.atEnd() && chars.current() == u"\"") {
                state.field += u'"';
                chars.advance();
            } else {
                // The closing quote; the next character is read as outside quotes.
                inQuotes = false;
            }
        } else if (c == u"\"") {
            if (state.field.isEmpty())
                inQuotes = true;
            else
                state.field += c;
        } else if (c == u",") {
            state.endField();
        } else {
            state.endRow();
        }
    }
    flushRun();
    if (!state.field.isEmpty() || !state.row.isEmpty())
        state.endRow();
    return std::move(state.rows);
}
