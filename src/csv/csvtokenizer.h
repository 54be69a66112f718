#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a comma-separated text, each a list of cells as written (not trimmed). Quoted cells
// may hold commas, line breaks and doubled quotes; CR LF, CR and LF all end a row; blank lines are
// dropped; rows may differ in length.
QList<QStringList> tokenizeCsv(const QString& text);
