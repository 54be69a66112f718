<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli COMMAND [OPTIONS]
Tidies a folder tree of music files. Without --apply a command only shows what it would do.

Commands:
  rename FOLDER       Rename audio files in place to &quot;Songname - Artist&quot; or &quot;Artist - Songname&quot;
  duplicates FOLDER   Move extra copies of the same files to the Trash, keeping one of each
  restructure FOLDER  Move audio files into Artist, Artist/Album, BPM or Year folders
  undo [BATCH]        Take back the last recorded batch, or the one named
  history             List the recorded batches
  cache info|clear    Show where the scan cache is and what it holds, or empty it

Options:
  --help              Show this help, or a command&apos;s help after the command
  --version           Show the version

Exit status: 0 when everything was done, 1 when some items failed, 2 for bad usage,
a folder that cannot be used or a CSV that does not load, 130 when interrupted.
See tessarin-cli(1).
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                           [--format song-artist|artist-song] [--apply] [--json]
Renames the audio files under FOLDER in place, inside their own folders.

  --source SOURCE  Where song and artist come from (default: tags)
  --csv FILE       The Exportify playlist export read by --source csv
  --format FORMAT  song-artist: &quot;Songname - Artist&quot; (default); artist-song: &quot;Artist - Songname&quot;
  --apply          Carry out every planned rename and record the batch
  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                               [--apply] [--json]
Finds copies of the same audio files under FOLDER; all but one copy of each go to the Trash.

  --match MATCH    bytes: byte-for-byte identical files (default); audio: the same audio
                   data whatever the tags; recording: the same recording in any format,
                   by acoustic fingerprints (copies less than 90 % similar are left)
  --keep-in DIR    In each group, keep a copy under DIR where there is one; give it again
                   for more folders, first listed first
  --apply          Move every extra copy to the Trash and record the batch
  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                [--source %1] [--csv FILE] [--apply] [--json]
Moves the audio files under FOLDER into a folder structure inside FOLDER, then removes
the folders left empty.

  --by STRUCTURE   The folders to build (default: artist)
  --source SOURCE  Where the song data comes from (default: tags)
  --csv FILE       The Exportify playlist export read by --source csv
  --apply          Carry out every planned move and record the batch
  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli cache info|clear [--json]
The scan cache keeps the fingerprints of --match recording, so that a file that has not
changed is not decoded again.

  info             Print the cache&apos;s path, size and number of entries
  clear            Empty the cache
  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
