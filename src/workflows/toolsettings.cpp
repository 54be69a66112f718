/*
 * Keeps the folder and options of each tool in the user's settings. Each remember function loads
 * the stored values into the model before it connects to the matching change signals, so restoring
 * a value does not write it back; later changes are stored as they happen. It is meant to run once
 * per model, as a second call would connect everything again.
 */
#include "workflows/toolsettings.h"

#include "model/fileservices.h"
#include "model/options.h"
#include "workflows/duplicatesviewmodel.h"
#include "workflows/renameviewmodel.h"
#include "workflows/restructureviewmodel.h"

#include <QSettings>

namespace {

// These names are part of the stored settings: after changing one, values saved under the old name
// are no longer found.
const QString folderKey = QStringLiteral("folder");
const QString sourceKey = QStringLiteral("source");
const QString formatKey = QStringLiteral("format");
const QString structureKey = QStringLiteral("structure");
const QString matchKey = QStringLiteral("match");

// The settings of one tool, in its own group.
class ToolGroup {
public:
    // The group prefixes the keys, so "folder" is stored as "rename/folder" for one tool and
    // "restructure/folder" for another. filePath has to use the same format, scope and names.
    explicit ToolGroup(const QString& tool)
        : m_settings(
            QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tessarin"), QStringLiteral("tessarin"))
    {
        m_settings.beginGroup(tool);
    }

    // The stored folder when it is still a folder; empty otherwise.
    QString folder() const
    {
        const QString folder = m_settings.value(folderKey).toString();
        if (folder.isEmpty())
            return {};
        // A folder that is gone, or has become a file, is passed over, but its stored value stays
        // and counts again once the folder is back.
        const auto info = FileServices::itemInfo(folder);
        return info && info->isDirectory ? folder : QString();
    }

    // The stored option under the key, when it is the label of one.
    template <typename Option> std::optional<Option> option(const QString& key) const
    {
        // Options are stored as labels; without a match there is no value and the model keeps its
        // default.
        return optionFromLabel<Option>(m_settings.value(key).toString());
    }

    void store(const QString& key, const QString& value)
    {
        m_settings.setValue(key, value);
        // Writes at once instead of waiting for the event loop, so the value outlasts a crash soon
        // after.
        m_settings.sync();
    }

private:
    QSettings m_settings;
};

// Restores and then keeps the folder and source that the rename and restructure tools share.
template <typename Model> void rememberSourceOptions(Model* model, const QString& tool)
{
    const ToolGroup group(tool);
    if (const auto source = group.template option<MetadataSource>(sourceKey))
        model->setSource(*source);
    if (const QString folder = group.folder(); !folder.isEmpty())
        model->setFolder(folder);
    // The lambdas hold their own copy of tool, as they outlive this call, and the model as context
    // ends the connections with it.
    QObject::connect(
        model, &Model::folderChanged, model, [model, tool] { ToolGroup(tool).store(folderKey, model->folder()); });
    QObject::connect(model, &Model::sourceChanged, model,
        [model, tool] { ToolGroup(tool).store(sourceKey, storedLabel(model->source())); });
}

} // namespace

namespace ToolSettings {

void remember(RenameViewModel* model)
{
    const QString tool = QStringLiteral("rename");
    if (const auto format = ToolGroup(tool).option<NameFormat>(formatKey))
        model->setFormat(*format);
    rememberSourceOptions(model, tool);
    QObject::connect(model, &RenameViewModel::formatChanged, model,
        [model, tool] { ToolGroup(tool).store(formatKey, storedLabel(model->format())); });
}

void remember(RestructureViewModel* model)
{
    const QString tool = QStringLiteral("restructure");
    if (const auto structure = ToolGroup(tool).option<FolderStructure>(structureKey))
        model->setStructure(*structure);
    rememberSourceOptions(model, tool);
    // setStructure notifies on each call, so setting the same structure again just stores the same
    // label.
    QObject::connect(model, &RestructureViewModel::structureChanged, model,
        [model, tool] { ToolGroup(tool).store(structureKey, storedLabel(model->structure())); });
}

// Does not use rememberSourceOptions, which needs a model with a source and a sourceChanged
// signal; only the folder and the match are stored here.
void remember(DuplicatesViewModel* model)
{
    const QString tool = QStringLiteral("duplicates");
    if (const auto match = ToolGroup(tool).option<DuplicateMatch>(matchKey))
        model->setMatch(*match);
    if (const QString folder = ToolGroup(tool).folder(); !folder.isEmpty())
        model->setFolder(folder);
    QObject::connect(model, &DuplicatesViewModel::folderChanged, model,
        [model, tool] { ToolGroup(tool).store(folderKey, model->folder()); });
    QObject::connect(model, &DuplicatesViewModel::matchChanged, model,
        [model, tool] { ToolGroup(tool).store(matchKey, storedLabel(model->match())); });
}

// With the native format this is a registry path on Windows, not a file.
QString filePath()
{
    return QSettings(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tessarin"), QStringLiteral("tessarin"))
        .fileName();
}

} // namespace ToolSettings
