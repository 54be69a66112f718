#include "csv/csvtokenizer.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

// The text's user-perceived characters in order; CR LF is one of them, and a quote or comma that
// carries a combining mark is a different character from the bare quote or comma.
QList<QStringView> characters(const QString& text)
{
    QList<QStringView> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype next = finder.toNextBoundary();
        if (next <= start)
            next = text.size();
        result.append(QStringView(text).sliced(start, next - start));
        start = next;
    }
    return result;
}

bool isLineBreak(QStringView c)
{
    return c == u"\n" || c == u"\r" || c == u"\r\n";
}

struct Tokenizer {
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
    const QList<QStringView> chars = characters(text);
    Tokenizer state;
    bool inQuotes = false;
    const qsizetype count = chars.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView c = chars.at(i);
        if (inQuotes) {
            if (c != u"\"") {
                state.field += c;
                continue;
            }
            if (i + 1 < count && chars.at(i + 1) == u"\"") {
                state.field += u'"';
                ++i;
                continue;
            }
            // The closing quote; the next character is read as outside quotes.
            inQuotes = false;
            continue;
        }
        if (c == u"\"" && state.field.isEmpty())
            inQuotes = true;
        else if (c == u",")
            state.endField();
        else if (isLineBreak(c))
            state.endRow();
        else
            state.field += c;
    }
    if (!state.field.isEmpty() || !state.row.isEmpty())
        state.endRow();
    return std::move(state.rows);
}
