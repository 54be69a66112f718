/*
 * Lists the libraries behind tag reading with their versions for display, TagLib's assembled from
 * its header macros and the other two asked from the libraries themselves.
 */
#include "tags/taglibraries.h"

#include <chromaprint.h>
#include <taglib/taglib.h>

extern "C" {
#include <libavutil/avutil.h>
}

namespace LibraryVersions {

QList<LibraryVersion> tags()
{
    const QString taglib
        = QStringLiteral("%1.%2.%3").arg(TAGLIB_MAJOR_VERSION).arg(TAGLIB_MINOR_VERSION).arg(TAGLIB_PATCH_VERSION);
    return { { QStringLiteral("TagLib"), taglib }, { QStringLiteral("FFmpeg"), QString::fromLatin1(av_version_info()) },
        { QStringLiteral("Chromaprint"), QString::fromLatin1(chromaprint_get_version()) } };
}

} // namespace LibraryVersions
