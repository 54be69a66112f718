/*
 * Picks the first non-empty locale variable in order of precedence and strips it down to the part
 * ICU reads.
 */
#include "model/userlocale.h"

#include <cstdlib>

namespace UserLocale {

QByteArray icuLocaleId(const char* categoryVariable)
{
    QByteArray name;
    for (const char* variable : { "LC_ALL", categoryVariable, "LANG" }) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    // "de_DE.UTF-8@euro": the codeset and the modifier mean nothing to ICU.
    const qsizetype cut = name.indexOf('.');
    // "de_DE.UTF-8@euro" already ends as "de_DE" here, so the search for '@' below matters for
    // names without a codeset, such as "de_DE@euro".
    if (cut >= 0)
        name.truncate(cut);
    const qsizetype at = name.indexOf('@');
    if (at >= 0)
        name.truncate(at);
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

} // namespace UserLocale
