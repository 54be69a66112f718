/*
 * Asks the loaded ICU, GLib and SQLite for their versions, so the text can differ from that of the
 * headers used to build the program.
 */
#include "model/libraryversions.h"

#include <glib.h>
#include <sqlite3.h>
#include <unicode/uversion.h>

namespace LibraryVersions {

QList<LibraryVersion> model()
{
    UVersionInfo icu;
    u_getVersion(icu);
    char icuText[U_MAX_VERSION_STRING_LENGTH] = {};
    u_versionToString(icu, icuText);
    const QString glib
        = QStringLiteral("%1.%2.%3").arg(glib_major_version).arg(glib_minor_version).arg(glib_micro_version);
    return { { QStringLiteral("ICU"), QString::fromLatin1(icuText) }, { QStringLiteral("GLib/GIO"), glib },
        { QStringLiteral("SQLite"), QString::fromLatin1(sqlite3_libversion()) } };
}

} // namespace LibraryVersions
