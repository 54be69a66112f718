#pragma once

#include "model/libraryversions.h"

namespace LibraryVersions {

// TagLib (as built against), FFmpeg and Chromaprint (as loaded at run time).
QList<LibraryVersion> tags();

} // namespace LibraryVersions
