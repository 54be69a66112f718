/*
 * Reports OpenSSL's version by asking the loaded library, as header macros may differ.
 */
#include "engines/enginelibraries.h"

#include <openssl/crypto.h>

namespace LibraryVersions {

QList<LibraryVersion> engines()
{
    return { { QStringLiteral("OpenSSL"), QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION_STRING)) } };
}

} // namespace LibraryVersions
