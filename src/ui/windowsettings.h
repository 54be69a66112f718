#pragma once

#include <QSize>
#include <optional>

// The window's size and the sidebar's state, kept between launches beside the tools' settings
// ($XDG_CONFIG_HOME/tessarin/tessarin.conf).
namespace WindowSettings {

struct State {
    std::optional<QSize> size; // the size of the window when not maximized
    bool maximized = false;
    bool sidebarExpanded = true;
};

// What was stored when the window last closed; the defaults when nothing was.
State load();
// Stores the state.
void store(const State& state);

} // namespace WindowSettings
