/*
 * Turns the arguments typed after the program name into a command to run or an error to print, and
 * supplies the help texts. Small tables pair each option value with its typed word, and the
 * parser, its error messages and the word lookups all read them, so what is accepted and what is
 * listed agree. Parsing first settles the command, then walks the options against that command's
 * own list, and checks the positional arguments and the CSV rules last, when everything typed is
 * known. The parser keeps no state between calls, which matters because runCommandLine parses
 * failing arguments a second time to get the error in the chosen language.
 */
#include "cli/cliarguments.h"

#include "model/posixsupport.h"

#include <QCoreApplication>
#include <QList>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Kind = CliCommand::Kind;

// One row of a value table. The tables fill it by braces, so the order of the two fields matters.
template <typename Option> struct Word {
    Option option;
    QString word;
};

// The table is built on the first call and lives until the program ends, so callers may hold the
// reference. The words are not translated, so they stay the same whichever catalogue is installed.
// Both an option and a word should appear once in a table, because the lookups in either direction
// stop at the first match.
const QList<Word<MetadataSource>>& sourceWords()
{
    static const QList<Word<MetadataSource>> words {
        { MetadataSource::fileMetadata, u"tags"_s },
        { MetadataSource::exportifyCSV, u"csv"_s },
        { MetadataSource::filenameSmart, u"filename"_s },
        { MetadataSource::filenameSongArtist, u"song-artist"_s },
        { MetadataSource::filenameArtistSong, u"artist-song"_s },
    };
    return words;
}

// Shares the words song-artist and artist-song with the source table. Here they choose the shape
// of the new name, there the way an old file name is read, so the two tables must stay apart.
const QList<Word<NameFormat>>& formatWords()
{
    static const QList<Word<NameFormat>> words {
        { NameFormat::songArtist, u"song-artist"_s },
        { NameFormat::artistSong, u"artist-song"_s },
    };
    return words;
}

// These words are also written out by hand in the duplicates help text, so a new row needs a
// change there too.
const QList<Word<DuplicateMatch>>& matchWords()
{
    static const QList<Word<DuplicateMatch>> words {
        { DuplicateMatch::bytes, u"bytes"_s },
        { DuplicateMatch::audio, u"audio"_s },
        { DuplicateMatch::recording, u"recording"_s },
    };
    return words;
}

// The restructure help text spells these words out as well and has to follow a change here.
const QList<Word<FolderStructure>>& structureWords()
{
    static const QList<Word<FolderStructure>> words {
        { FolderStructure::artist, u"artist"_s },
        { FolderStructure::artistAlbum, u"artist-album"_s },
        { FolderStructure::bpm, u"bpm"_s },
        { FolderStructure::year, u"year"_s },
    };
    return words;
}

// Searches by option; one without a row gives a null string rather than an error.
template <typename Option> QString wordOf(const QList<Word<Option>>& words, Option option)
{
    for (const Word<Option>& word : words) {
        if (word.option == option)
            return word.word;
    }
    return {};
}

// The opposite direction of wordOf. The comparison is exact and respects case: "csv" is found,
// while "CSV" or "" gives nullopt, which the parser turns into an error that lists the choices.
template <typename Option> std::optional<Option> optionOf(const QList<Word<Option>>& words, const QString& text)
{
    for (const Word<Option>& word : words) {
        if (word.word == text)
            return word.option;
    }
    return std::nullopt;
}

// Joins the words in table order, for example "song-artist|artist-song" for the formats, as used
// in error messages and usage lines.
template <typename Option> QString choices(const QList<Word<Option>>& words)
{
    QStringList list;
    for (const Word<Option>& word : words)
        list << word.word;
    return list.join(u'|');
}

// Finds the command by comparing against commandName, so the spelling is kept in one place.
std::optional<Kind> commandOf(const QString& word)
{
    // Help and version are left out on purpose of this list: commandName gives an empty string for
    // both, so with them in it an empty first argument would match. A new command has to be added
    // here to be recognised.
    for (const Kind kind :
        { Kind::rename, Kind::duplicates, Kind::restructure, Kind::undo, Kind::history, Kind::cache }) {
        if (commandName(kind) == word)
            return kind;
    }
    return std::nullopt;
}

// Builds a successful result that carries nothing but a kind and, for help, the command it is
// about. Options read before it, --json among them, are dropped.
CliParse only(Kind kind, std::optional<Kind> helpTopic = std::nullopt)
{
    CliCommand command;
    command.kind = kind;
    command.helpTopic = helpTopic;
    return { command, {} };
}

// The empty command is what marks a failure; runCommandLine tests for that and not for the error
// text.
CliParse failure(const QString& error)
{
    return { std::nullopt, error };
}

// The options each command takes besides --json and --help.
QStringList optionsOf(Kind kind)
{
    switch (kind) {
    case Kind::rename:
        return { u"--source"_s, u"--csv"_s, u"--format"_s, u"--apply"_s };
    case Kind::duplicates:
        return { u"--match"_s, u"--keep-in"_s, u"--apply"_s };
    case Kind::restructure:
        return { u"--by"_s, u"--source"_s, u"--csv"_s, u"--apply"_s };
    default:
        return {};
    }
}

// Whatever is not named here is taken to need a value, so a new plain switch must be added or it
// would swallow the argument after it.
bool takesValue(const QString& option)
{
    return option != u"--apply"_s;
}

} // namespace

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// a kind is added.
QString commandName(Kind kind)
{
    switch (kind) {
    case Kind::rename:
        return u"rename"_s;
    case Kind::duplicates:
        return u"duplicates"_s;
    case Kind::restructure:
        return u"restructure"_s;
    case Kind::undo:
        return u"undo"_s;
    case Kind::history:
        return u"history"_s;
    case Kind::cache:
        return u"cache"_s;
    case Kind::help:
    case Kind::version:
        break;
    }
    return {};
}

// Gives back the word that --source accepts for this value, so text built from it can be typed
// again.
QString sourceWord(MetadataSource source)
{
    return wordOf(sourceWords(), source);
}

QString formatWord(NameFormat format)
{
    return wordOf(formatWords(), format);
}

QString structureWord(FolderStructure structure)
{
    return wordOf(structureWords(), structure);
}

QString matchWord(DuplicateMatch match)
{
    return wordOf(matchWords(), match);
}

// Starts at 1 to skip the program name, so an argc of 0 or 1 gives an empty list. The raw bytes go
// through the Posix decoder with their length, since arguments may be file paths.
QStringList argumentsFrom(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(FileServices::Posix::decoded(argv[i], qsizetype(std::strlen(argv[i]))));
    return arguments;
}

// Exactly one outcome is filled in: a command with an empty error, or an error without a command.
// The first problem met ends the parse, so the order of the checks decides which message the user
// sees.
CliParse parseCliArguments(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "no command given (see “tessarin-cli --help”)"));

    // The command must come first. "--json rename Music" is refused as an unknown command
    // "--json", while "rename --json Music" works.
    const QString first = arguments.first();
    if (first == u"--help"_s || first == u"-h"_s) {
        if (arguments.size() > 1)
            return failure(QCoreApplication::translate(
                "CommandLine", "--help takes no arguments; use “tessarin-cli COMMAND --help”"));
        return only(Kind::help);
    }
    if (first == u"--version"_s) {
        if (arguments.size() > 1)
            return failure(QCoreApplication::translate("CommandLine", "--version takes no arguments"));
        return only(Kind::version);
    }
    const std::optional<Kind> kind = commandOf(first);
    if (!kind)
        return failure(
            QCoreApplication::translate("CommandLine", "unknown command “%1” (see “tessarin-cli --help”)").arg(first));

    CliCommand command;
    command.kind = *kind;
    // Fixed before the loop, so an option that belongs to another command is refused: --keep-in is
    // fine for duplicates but an error for rename.
    const QStringList allowed = optionsOf(*kind);
    QStringList positional;
    // Remembers that --source was typed, which command.source alone cannot tell, since a typed
    // default looks the same as an untouched one. The CSV rules at the end depend on it.
    bool sourceGiven = false;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        // A lone "-" and an empty argument count as positional. After "--" everything does, so a
        // folder called "-old" can be given as "rename -- -old", and a second "--" is itself an
        // argument.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-"_s) {
            positional << argument;
            continue;
        }
        if (argument == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        // Help wins over whatever follows it, as the rest is not read, but not over an earlier
        // mistake: "rename --bogus --help" still fails on --bogus.
        if (argument == u"--help"_s || argument == u"-h"_s)
            return only(Kind::help, kind);

        QString option = argument;
        std::optional<QString> value;
        // Splits at the first equals sign, so "--csv=a=b.csv" gives the option "--csv" and the
        // value "a=b.csv". In "--csv=" the value is present but empty, which differs from no
        // value: the next argument is then not consumed.
        if (const qsizetype equals = argument.indexOf(u'='); equals > 0) {
            option = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        // Accepted for any command, so it is tested before the allowed list. "--json=1" does not
        // match here and is refused below as an option the command does not take.
        if (option == u"--json"_s && !value) {
            command.json = true;
            continue;
        }
        if (!allowed.contains(option))
            //: %1 is a command (rename), %2 an option as typed
            return failure(
                QCoreApplication::translate("CommandLine", "%1 does not take the option “%2”").arg(first, option));
        if (!takesValue(option)) {
            if (value)
                //: %1 is an option (--apply)
                return failure(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(option));
            // Only --apply can get here, because takesValue says no to nothing else. A second
            // switch would need a test of its own.
            command.apply = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size())
                //: %1 is an option (--source)
                return failure(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(option));
            // Takes the next argument whatever it looks like, even with a leading dash, and moves
            // the index so that the loop does not read it again.
            value = arguments.at(++i);
        }
        // Each option that takes a value needs a branch in this chain as well as an entry in
        // optionsOf; with the entry alone its value would be read and ignored. When --source,
        // --format, --by, --csv or --match is repeated, the last one counts.
        if (option == u"--source"_s) {
            const auto source = optionOf(sourceWords(), *value);
            // The message fills both places in a single arg call. With two chained calls, a typed
            // value containing "%1" could itself be taken for a placeholder.
            if (!source)
                //: %1 lists the values that may be typed, %2 the value that was typed
                return failure(QCoreApplication::translate("CommandLine", "--source takes %1, not “%2”")
                                   .arg(choices(sourceWords()), *value));
            command.source = *source;
            sourceGiven = true;
        } else if (option == u"--format"_s) {
            const auto format = optionOf(formatWords(), *value);
            if (!format)
                return failure(QCoreApplication::translate("CommandLine", "--format takes %1, not “%2”")
                                   .arg(choices(formatWords()), *value));
            command.format = *format;
        } else if (option == u"--by"_s) {
            const auto structure = optionOf(structureWords(), *value);
            if (!structure)
                return failure(QCoreApplication::translate("CommandLine", "--by takes %1, not “%2”")
                                   .arg(choices(structureWords()), *value));
            command.structure = *structure;
        } else if (option == u"--csv"_s) {
            if (value->isEmpty())
                return failure(QCoreApplication::translate("CommandLine", "--csv needs a file"));
            command.csvPath = *value;
        } else if (option == u"--match"_s) {
            const auto match = optionOf(matchWords(), *value);
            if (!match)
                return failure(QCoreApplication::translate("CommandLine", "--match takes %1, not “%2”")
                                   .arg(choices(matchWords()), *value));
            command.match = *match;
        } else if (option == u"--keep-in"_s) {
            if (value->isEmpty())
                return failure(QCoreApplication::translate("CommandLine", "--keep-in needs a folder"));
            // Repeats add up here instead of replacing, and the order typed is kept, because the
            // folders listed first are preferred.
            command.keepIn.append(*value);
        }
    }

    // Positional arguments are judged only now because options may stand before, between or after
    // them.
    switch (*kind) {
    case Kind::rename:
    case Kind::duplicates:
    case Kind::restructure:
        if (positional.isEmpty())
            //: %1 is a command (rename); FOLDER is the argument of the usage line
            return failure(QCoreApplication::translate("CommandLine", "%1 needs a FOLDER").arg(first));
        if (positional.size() > 1)
            //: %1 is a command (rename), %2 the extra argument as typed
            return failure(QCoreApplication::translate("CommandLine", "%1 takes one FOLDER, not also “%2”")
                               .arg(first, positional.at(1)));
        // An empty argument still counts as one, as when a quoted shell variable is unset, so it
        // passes the two checks on the number and has to be caught here.
        if (positional.first().isEmpty())
            return failure(QCoreApplication::translate("CommandLine", "the FOLDER is empty"));
        command.folder = positional.first();
        break;
    case Kind::undo:
        if (positional.size() > 1)
            return failure(QCoreApplication::translate("CommandLine", "undo takes at most one BATCH"));
        // Gives an empty string when no batch was named, which runUndo reads as a request for the
        // newest batch that can be undone.
        command.batch = positional.value(0);
        break;
    case Kind::history:
        if (!positional.isEmpty())
            return failure(QCoreApplication::translate("CommandLine", "history takes no arguments, not “%1”")
                               .arg(positional.first()));
        break;
    case Kind::cache:
        // The size is tested first, since first() must not be called on an empty list.
        if (positional.size() != 1 || (positional.first() != u"info"_s && positional.first() != u"clear"_s))
            return failure(QCoreApplication::translate("CommandLine", "cache takes info or clear"));
        command.cacheAction
            = positional.first() == u"clear"_s ? CliCommand::CacheAction::clear : CliCommand::CacheAction::info;
        break;
    case Kind::help:
    case Kind::version:
        break;
    }

    // A CSV alone chooses the CSV source; the CSV source needs a CSV.
    if (!command.csvPath.isEmpty()) {
        // Running after the loop makes the order of --csv and --source irrelevant. "--csv
        // list.csv" alone switches the source to csv, and "--source tags --csv list.csv" is an
        // error rather than a silently unused file.
        if (!sourceGiven)
            command.source = MetadataSource::exportifyCSV;
        else if (command.source != MetadataSource::exportifyCSV)
            return failure(QCoreApplication::translate("CommandLine", "--csv is read only with --source csv"));
    }
    if (command.source == MetadataSource::exportifyCSV && command.csvPath.isEmpty())
        return failure(QCoreApplication::translate("CommandLine", "--source csv needs --csv FILE"));
    // The command is moved into the result and must not be used after this line.
    return { std::move(command), {} };
}

// Without a topic gives the general help, otherwise the help of that command. The texts are looked
// up at each call, so the catalogues have to be installed before it, as runCommandLine does.
QString helpText(std::optional<Kind> topic)
{
    // Only the rename and restructure texts have a %1 for this list. The values of --format,
    // --match and --by are part of the translated text itself.
    const QString sources = choices(sourceWords());
    if (!topic) {
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli COMMAND [OPTIONS]\n"
            "Tidies a folder tree of music files. Without --apply a command only shows what it would do.\n"
            "\n"
            "Commands:\n"
            "  rename FOLDER       Rename audio files in place to \"Songname - Artist\" or \"Artist - Songname\"\n"
            "  duplicates FOLDER   Move extra copies of the same files to the Trash, keeping one of each\n"
            "  restructure FOLDER  Move audio files into Artist, Artist/Album, BPM or Year folders\n"
            "  undo [BATCH]        Take back the last recorded batch, or the one named\n"
            "  history             List the recorded batches\n"
            "  cache info|clear    Show where the scan cache is and what it holds, or empty it\n"
            "\n"
            "Options:\n"
            "  --help              Show this help, or a command's help after the command\n"
            "  --version           Show the version\n"
            "\n"
            "Exit status: 0 when everything was done, 1 when some items failed, 2 for bad usage,\n"
            "a folder that cannot be used or a CSV that does not load, 130 when interrupted.\n"
            "See tessarin-cli(1).\n");
    }
    switch (*topic) {
    case Kind::rename:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli rename FOLDER [--source %1] [--csv FILE]\n"
            "                           [--format song-artist|artist-song] [--apply] [--json]\n"
            "Renames the audio files under FOLDER in place, inside their own folders.\n"
            "\n"
            "  --source SOURCE  Where song and artist come from (default: tags)\n"
            "  --csv FILE       The Exportify playlist export read by --source csv\n"
            "  --format FORMAT  song-artist: \"Songname - Artist\" (default); artist-song: \"Artist - Songname\"\n"
            "  --apply          Carry out every planned rename and record the batch\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n")
            .arg(sources);
    case Kind::duplicates:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…\n"
            "                               [--apply] [--json]\n"
            "Finds copies of the same audio files under FOLDER; all but one copy of each go to the Trash.\n"
            "\n"
            "  --match MATCH    bytes: byte-for-byte identical files (default); audio: the same audio\n"
            "                   data whatever the tags; recording: the same recording in any format,\n"
            "                   by acoustic fingerprints (copies less than 90 % similar are left)\n"
            "  --keep-in DIR    In each group, keep a copy under DIR where there is one; give it again\n"
            "                   for more folders, first listed first\n"
            "  --apply          Move every extra copy to the Trash and record the batch\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n");
    case Kind::restructure:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]\n"
            "                                [--source %1] [--csv FILE] [--apply] [--json]\n"
            "Moves the audio files under FOLDER into a folder structure inside FOLDER, then removes\n"
            "the folders left empty.\n"
            "\n"
            "  --by STRUCTURE   The folders to build (default: artist)\n"
            "  --source SOURCE  Where the song data comes from (default: tags)\n"
            "  --csv FILE       The Exportify playlist export read by --source csv\n"
            "  --apply          Carry out every planned move and record the batch\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n")
            .arg(sources);
    case Kind::undo:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli undo [BATCH] [--json]\n"
            "Takes back the last recorded batch, or the batch named (see history). Files go back to\n"
            "their old places without replacing anything; trashed files come back from the Trash.\n"
            "\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n");
    case Kind::cache:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli cache info|clear [--json]\n"
            "The scan cache keeps the fingerprints of --match recording, so that a file that has not\n"
            "changed is not decoded again.\n"
            "\n"
            "  info             Print the cache's path, size and number of entries\n"
            "  clear            Empty the cache\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n");
    case Kind::history:
        //: Commands, options and their values are typed as shown and stay in English.
        return QCoreApplication::translate("CommandLine",
            "Usage: tessarin-cli history [--json]\n"
            "Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether\n"
            "the batch was undone.\n"
            "\n"
            "  --json           Print one JSON document (see docs/cli-json.md)\n");
    case Kind::help:
    case Kind::version:
        break;
    }
    // Help and version have no page of their own and fall back to the general one. The call passes
    // no topic, so it returns at the first test and cannot recurse further.
    return helpText(std::nullopt);
}
