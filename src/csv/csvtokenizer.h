#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The encodings the comma-separated bytes may be in; both write the quote, comma, CR and LF as
// the ASCII bytes.
enum class CsvEncoding { utf8, windows1252 };

// One row as the tokenizer hands it over: the cells' bytes back to back, and where each cell ends.
struct CsvRow {
    QByteArrayView bytes;
    QList<qsizetype> ends;

    qsizetype size() const { return ends.size(); }
    QByteArrayView cell(qsizetype index) const
    {
        const qsizetype begin = index == 0 ? 0 : ends.at(index - 1);
        return bytes.sliced(begin, ends.at(index) - begin);
    }
};

// Calls onRow with each row of the comma-separated bytes, in order, until it returns false. The
// cells are as written (not trimmed). Quoted cells may hold commas, line breaks and doubled
// quotes; CR LF, CR and LF all end a row; blank lines are dropped; rows may differ in length. The
// text is read one user-perceived character at a time: a quote or comma that carries a combining
// mark is data, not a quote or separator.
void tokenizeCsv(QByteArrayView bytes, CsvEncoding encoding, const std::function<bool(const CsvRow&)>& onRow);

// The rows of a comma-separated text, each a list of cells as written, by the same rules.
QList<QStringList> tokenizeCsv(const QString& text);

// The cell's text in the encoding.
QString decodedCell(QByteArrayView cell, CsvEncoding encoding);
