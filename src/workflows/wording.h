#pragma once

#include "model/paths.h"

#include <QString>

// "s" unless the count is exactly 1, for messages that say "file{s}".
inline QString pluralS(qsizetype count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}

// The line that reports a change that failed: "{file name}: {reason}".
inline QString failureLine(const QString& path, const QString& reason)
{
    return Paths::lastComponent(path) + QStringLiteral(": ") + reason;
}
