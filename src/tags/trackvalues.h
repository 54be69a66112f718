#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Value conversions shared by every tag and CSV reader.
namespace TrackValues {

// The first run of four consecutive numeric characters ("1999-05-01" gives "1999").
std::optional<QString> extractYear(const QString& text);

// The text read in full as a C-locale decimal number, rounded half away from zero; no value when
// it is not such a number, or is infinite, not a number or outside the 64-bit range. Not trimmed.
std::optional<qint64> tempo(const QString& text);

} // namespace TrackValues
