/*
 * Checks in one forward pass that a list of progress texts is another list with entries left out.
 */
#include "support/progresslog.h"

namespace ProgressLog {

bool isThinnedOut(const QStringList& seen, const QStringList& full, qsizetype steps)
{
    if (seen.isEmpty() || full.isEmpty() || seen.last() != full.last() || seen.mid(0, steps) != full.mid(0, steps))
        return false;
    qsizetype next = 0;
    // With full a, b, a, c, the list a, a, c matches entries 0, 2 and 3; stepping past each match
    // keeps one entry from counting twice.
    for (const QString& text : seen) {
        while (next < full.size() && full.at(next) != text)
            ++next;
        if (next == full.size())
            return false;
        ++next;
    }
    return true;
}

} // namespace ProgressLog
