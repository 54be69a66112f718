#pragma once

#include <QString>

// "s" unless the count is exactly 1, for messages that say "file{s}".
inline QString pluralS(qsizetype count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}
