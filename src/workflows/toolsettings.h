#pragma once

#include <QString>

class DuplicatesViewModel;
class RenameViewModel;
class RestructureViewModel;

// Each tool's last folder and options, kept between launches in the user's configuration folder
// ($XDG_CONFIG_HOME/tessarin/tessarin.conf). A folder that is gone by the next launch is not
// given back.
namespace ToolSettings {

// Gives the model its tool's stored folder and options, then stores them whenever they change.
void remember(RenameViewModel* model);
void remember(RestructureViewModel* model);
void remember(DuplicatesViewModel* model);

// The file the settings are kept in.
QString filePath();

} // namespace ToolSettings
