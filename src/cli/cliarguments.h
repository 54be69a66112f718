#pragma once

#include "model/options.h"

#include <QString>
#include <QStringList>
#include <optional>

// What one run of the command line asks for, read from its arguments.
struct CliCommand {
    enum class Kind { help, version, rename, duplicates, restructure, undo, history, cache };
    enum class CacheAction { info, clear };

    Kind kind = Kind::help;
    std::optional<Kind> helpTopic; // with help: the command whose help is asked for
    QString folder; // as given
    MetadataSource source = MetadataSource::fileMetadata;
    QString csvPath; // as given; empty when none
    NameFormat format = NameFormat::songArtist;
    FolderStructure structure = FolderStructure::artist;
    DuplicateMatch match = DuplicateMatch::bytes;
    QStringList keepIn; // as given, in priority order
    QString batch; // undo: the batch to take back; empty for the last one
    CacheAction cacheAction = CacheAction::info;
    bool apply = false;
    bool json = false;
};

// The command, or the line that says why the arguments are not one.
struct CliParse {
    std::optional<CliCommand> command;
    QString error;
};

// The arguments that follow the program name in argv, each taken from its bytes as a path is, so
// that a folder whose name is not UTF-8 still names that folder.
QStringList argumentsFrom(int argc, const char* const* argv);

// Reads the arguments that follow the program name.
CliParse parseCliArguments(const QStringList& arguments);

// The command's name as typed ("rename"); empty for help and version.
QString commandName(CliCommand::Kind kind);

// The text of --help, for the whole program or for one command.
QString helpText(std::optional<CliCommand::Kind> topic);

// The command-line word of a metadata source, a name format and a folder structure.
QString sourceWord(MetadataSource source);
QString formatWord(NameFormat format);
QString structureWord(FolderStructure structure);
QString matchWord(DuplicateMatch match);
