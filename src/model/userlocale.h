#pragma once

#include <QByteArray>

// The user's locale for one category, as an ICU locale id ("" is the root locale).
namespace UserLocale {

// The ICU locale id from LC_ALL, then the given category variable, then LANG; C and POSIX give "".
QByteArray icuLocaleId(const char* categoryVariable);

} // namespace UserLocale
