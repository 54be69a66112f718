/*
 * Reads and writes the window's state under three keys of the tools' INI file, with a default for
 * each value that is missing.
 */
#include "ui/windowsettings.h"

#include "workflows/toolsettings.h"

#include <QSettings>

namespace {

const QString sizeKey = QStringLiteral("window/size");
const QString maximizedKey = QStringLiteral("window/maximized");
const QString sidebarKey = QStringLiteral("window/sidebarExpanded");

} // namespace

namespace WindowSettings {

State load()
{
    const QSettings stored(ToolSettings::filePath(), QSettings::IniFormat);
    State state;
    const QSize size = stored.value(sizeKey).toSize();
    // A missing size reads as an invalid QSize and a zero width or height as empty; both leave
    // state.size unset.
    if (size.isValid() && !size.isEmpty())
        state.size = size;
    state.maximized = stored.value(maximizedKey, false).toBool();
    state.sidebarExpanded = stored.value(sidebarKey, true).toBool();
    return state;
}

void store(const State& state)
{
    QSettings stored(ToolSettings::filePath(), QSettings::IniFormat);
    // Without a size, the one stored earlier stays in the file.
    if (state.size)
        stored.setValue(sizeKey, *state.size);
    stored.setValue(maximizedKey, state.maximized);
    stored.setValue(sidebarKey, state.sidebarExpanded);
    stored.sync();
}

} // namespace WindowSettings
