#pragma once

#include "model/libraryversions.h"

namespace LibraryVersions {

// OpenSSL, as loaded at run time.
QList<LibraryVersion> engines();

} // namespace LibraryVersions
