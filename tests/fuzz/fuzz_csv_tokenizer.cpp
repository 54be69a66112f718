// Drives the CSV tokenizer and the Exportify row building with arbitrary text.
#include "csv/csvtokenizer.h"
#include "csv/exportifycsv.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    const QList<QStringList> rows = tokenizeCsv(text);
    qsizetype cells = 0;
    for (const QStringList& row : rows) {
        // A blank line never becomes a row, and every row has at least one cell.
        if (row.isEmpty() || (row.size() == 1 && row.front().isEmpty()))
            std::abort();
        cells += row.size();
    }
    // Each cell but the first of a row was ended by a comma of the input.
    if (cells - rows.size() > text.count(u','))
        std::abort();

    if (const auto csv = ExportifyCSV::fromText(text)) {
        if (csv->size() == 0)
            std::abort();
        for (const ExportifyCSV::Row& row : csv->rows()) {
            if (!row.track.title || row.track.title->isEmpty())
                std::abort();
        }
        ExportifyCSV::match(*csv, text.left(64));
    }
    // The same bytes as a file's, which need not be UTF-8; the index and the scan agree.
    if (const auto csv = ExportifyCSV::fromBytes(bytes)) {
        const QString name = QString::fromUtf8(bytes.right(48));
        if (ExportifyCSV::matchingRow(*csv, name) != ExportifyCSV::matchingRowByScan(*csv, name))
            std::abort();
    }
    return 0;
}
