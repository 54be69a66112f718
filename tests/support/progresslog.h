#pragma once

#include <QStringList>

// Progress texts reach the main thread at a limited rate, so a scan may skip some running texts.
namespace ProgressLog {

// True when seen is full with some running texts left out: in the same order, with the first
// steps texts of full (those that never repeat) and its last text all present.
bool isThinnedOut(const QStringList& seen, const QStringList& full, qsizetype steps);

} // namespace ProgressLog
