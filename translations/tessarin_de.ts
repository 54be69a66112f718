<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Über Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Räumt einen Ordnerbaum mit Musikdateien auf: benennt sie um, verschiebt doppelte Kopien in den Papierkorb und sortiert sie in Ordner.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Basiert auf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Unlesbare Kanalanordnung</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Der Audiostrom hat keine Kanäle oder keine Abtastrate</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Kein Ausgabeformat</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Kein Decoder für den Audiostrom</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Nicht unterstütztes Audioformat</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Die Audiodaten können nicht dekodiert werden</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Die Datei enthält kein Audio</translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a path, %2 why it could not be undone</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>changed since the batch</source>
        <translation>seit dem Vorgang geändert</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>ihr alter Platz ist belegt</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>nicht mehr im Papierkorb</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 EB</translation>
    </message>
</context>
<context>
    <name>CheckToggle</name>
    <message>
        <source>Exclude this item</source>
        <translation>Dieses Element ausschließen</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Dieses Element einschließen</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Menü einklappen</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Menü ausklappen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>kein Befehl angegeben (siehe „tessarin-cli --help“)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help erwartet keine Argumente; verwenden Sie „tessarin-cli COMMAND --help“</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version erwartet keine Argumente</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>unbekannter Befehl „%1“ (siehe „tessarin-cli --help“)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 kennt die Option „%2“ nicht</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source erwartet %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format erwartet %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by erwartet %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv braucht eine Datei</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match erwartet %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in braucht einen Ordner</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 braucht einen FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 erwartet nur einen FOLDER, nicht auch „%2“</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>der FOLDER ist leer</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo erwartet höchstens einen BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history erwartet keine Argumente, nicht „%1“</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache erwartet info oder clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv wird nur mit --source csv gelesen</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv braucht --csv FILE</translation>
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
        <translation>Aufruf: tessarin-cli COMMAND [OPTIONS]
Räumt einen Ordnerbaum mit Musikdateien auf. Ohne --apply zeigt ein Befehl nur, was er tun würde.

Befehle:
  rename FOLDER       Audiodateien an Ort und Stelle in „Songtitel - Interpret“ oder „Interpret - Songtitel“ umbenennen
  duplicates FOLDER   Überzählige Kopien derselben Dateien in den Papierkorb verschieben, je eine bleibt
  restructure FOLDER  Audiodateien in Ordner nach Interpret, Interpret/Album, BPM oder Jahr verschieben
  undo [BATCH]        Den letzten aufgezeichneten Vorgang zurücknehmen, oder den genannten
  history             Die aufgezeichneten Vorgänge auflisten
  cache info|clear    Zeigen, wo der Scan-Cache liegt und was er enthält, oder ihn leeren

Optionen:
  --help              Diese Hilfe zeigen, oder nach einem Befehl dessen Hilfe
  --version           Die Version zeigen

Exit-Status: 0, wenn alles erledigt wurde, 1, wenn einiges fehlschlug, 2 bei falschem Aufruf,
einem unbrauchbaren Ordner oder einer CSV, die sich nicht laden lässt, 130 bei Abbruch.
Siehe tessarin-cli(1).
</translation>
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
        <translation>Aufruf: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                            [--format song-artist|artist-song] [--apply] [--json]
Benennt die Audiodateien unter FOLDER an Ort und Stelle um, in ihren eigenen Ordnern.

  --source SOURCE  Woher Songtitel und Interpret kommen (Standard: tags)
  --csv FILE       Der Playlist-Export von Exportify, den --source csv liest
  --format FORMAT  song-artist: „Songtitel - Interpret“ (Standard); artist-song: „Interpret - Songtitel“
  --apply          Jede geplante Umbenennung ausführen und den Vorgang aufzeichnen
  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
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
        <translation>Aufruf: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                                [--apply] [--json]
Findet Kopien derselben Audiodateien unter FOLDER; von jeder kommen alle bis auf eine in den Papierkorb.

  --match MATCH    bytes: Byte für Byte identische Dateien (Standard); audio: dieselben
                   Audiodaten, gleich welche Tags; recording: dieselbe Aufnahme in jedem Format,
                   per akustischem Fingerabdruck (Kopien unter 90 % Ähnlichkeit bleiben)
  --keep-in DIR    In jeder Gruppe eine Kopie unter DIR behalten, wo es eine gibt; für weitere
                   Ordner erneut angeben, der zuerst genannte zuerst
  --apply          Jede überzählige Kopie in den Papierkorb verschieben und den Vorgang aufzeichnen
  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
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
        <translation>Aufruf: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                 [--source %1] [--csv FILE] [--apply] [--json]
Verschiebt die Audiodateien unter FOLDER in eine Ordnerstruktur innerhalb von FOLDER und
entfernt dann die leer gebliebenen Ordner.

  --by STRUCTURE   Die anzulegenden Ordner (Standard: artist)
  --source SOURCE  Woher die Songdaten kommen (Standard: tags)
  --csv FILE       Der Playlist-Export von Exportify, den --source csv liest
  --apply          Jede geplante Verschiebung ausführen und den Vorgang aufzeichnen
  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Aufruf: tessarin-cli undo [BATCH] [--json]
Nimmt den letzten aufgezeichneten Vorgang zurück, oder den genannten (siehe history). Dateien
kommen an ihren alten Ort zurück, ohne etwas zu ersetzen; Dateien im Papierkorb kommen daraus zurück.

  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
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
        <translation>Aufruf: tessarin-cli cache info|clear [--json]
Der Scan-Cache speichert die Fingerabdrücke von --match recording, damit eine unveränderte
Datei nicht erneut dekodiert wird.

  info             Pfad, Größe und Zahl der Einträge des Caches ausgeben
  clear            Den Cache leeren
  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Aufruf: tessarin-cli history [--json]
Listet die aufgezeichneten Vorgänge auf, die neuesten zuerst: ID, Zeit, Werkzeug, Ordner,
Änderungen und ob der Vorgang rückgängig gemacht wurde.

  --json           Ein JSON-Dokument ausgeben (siehe docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>Einträge</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 Byte)</numerusform>
            <numerusform>%1 (%2 Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Scan-Cache %1 geleert</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>der Scan-Cache %1 kann nicht geleert werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>ja</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>teilweise (%Ln übrig)</numerusform>
            <numerusform>teilweise (%Ln übrig)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Keine Vorgänge aufgezeichnet.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>VORGANG</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>WERKZEUG</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ÄNDERUNGEN</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>RÜCKGÄNGIG</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>kein Vorgang „%1“ im Protokoll (siehe „tessarin-cli history“)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>kein rückgängig zu machender Vorgang im Protokoll</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>Vorgang „%1“ wurde bereits rückgängig gemacht</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>Vorgang „%1“: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>der Ordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>er kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>abgebrochen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>abgebrochen; der Rest blieb unverändert</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>entfernen %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln übersprungen (%1)</numerusform>
            <numerusform>%Ln übersprungen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln Datei kann umbenannt werden</numerusform>
            <numerusform>%Ln Dateien können umbenannt werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln Datei wird verschoben</numerusform>
            <numerusform>%Ln Dateien werden verschoben</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>fehlende Metadaten oder schon am Ziel</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>behalten</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>belassen</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 in %2 · %3 freigebbar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln doppelte Datei</numerusform>
            <numerusform>%Ln doppelte Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln Gruppe</numerusform>
            <numerusform>%Ln Gruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>Kopien können nicht in „%1“ behalten werden: Der Ordner liegt nicht in „%2“</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Keine Duplikate gefunden – Ihre Sammlung ist aufgeräumt.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>an Ort und Stelle belassen: weniger als %1 % ähnlich</translation>
    </message>
</context>
<context>
    <name>CopyNotes</name>
    <message>
        <source>%1 kHz</source>
        <extracomment>a sample rate</extracomment>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <extracomment>a bit depth</extracomment>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identisch</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>anderes Format</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>andere Auflösung</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>andere Bitrate</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>weniger Tags</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>andere Tags</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>gleiche Aufnahme</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>gleiches Audio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>%1 % ähnlich</translation>
    </message>
</context>
<context>
    <name>CountPill</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A count and the noun after it, e.g. &quot;3 duplicate files&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DuplicateFinder</name>
    <message>
        <source>the kept copy changed since the scan</source>
        <translation>die behaltene Kopie hat sich seit der Suche geändert</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>die behaltene Kopie ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>ihr Audio stimmt nicht mehr mit der behaltenen Kopie überein</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>nicht mehr identisch mit der behaltenen Kopie</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>die behaltene Kopie war nicht mehr an ihrem Platz, nachdem diese Kopie in den Papierkorb kam; diese Kopie wurde zurückgelegt</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>die behaltene Kopie war nicht mehr an ihrem Platz, nachdem diese Kopie in den Papierkorb kam, und diese Kopie ließ sich nicht zurücklegen; sie ist im Papierkorb</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>die behaltene Kopie war nicht mehr an ihrem Platz, nachdem diese Kopie in den Papierkorb kam, und diese Kopie ließ sich nicht zurücklegen; sie ist im Papierkorb (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be moved to the Trash</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Unterordner werden einbezogen. Dateien gelten nur als Duplikate, wenn sie Byte für Byte identisch sind.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Duplikate erkennen</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Als Kopien gelten</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Bevorzugt behalten in</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>In jeder Gruppe bleibt die Kopie im ersten aufgeführten Ordner erhalten, der eine enthält.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate suchen</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Prüfen und bestätigen</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Keine Duplikate gefunden – Ihre Sammlung ist aufgeräumt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln doppelte Datei</numerusform>
            <numerusform>%Ln doppelte Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Von jedem Titel bleibt eine Kopie erhalten. Entfernte Dateien kommen in den Papierkorb, Sie können sie also wiederherstellen.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>in %Ln Gruppe · %1 freigebbar</numerusform>
            <numerusform>in %Ln Gruppen · %1 freigebbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Bestätigen – %Ln Datei in den Papierkorb</numerusform>
            <numerusform>Bestätigen – %Ln Dateien in den Papierkorb</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>%Ln in den Papierkorb verschoben, %1 fehlgeschlagen.</numerusform>
            <numerusform>%Ln in den Papierkorb verschoben, %1 fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>„%1“ liegt nicht im gewählten Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln Datei wurde nicht verglichen</numerusform>
            <numerusform>%Ln Dateien wurden nicht verglichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>%Ln Datei wird verglichen …</numerusform>
            <numerusform>%Ln Dateien werden verglichen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Fingerabdruck %1 von %2 …</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Prüfsumme für Kandidat %1 von %2 …</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>an Ort und Stelle belassen: die behaltene Kopie ihrer Gruppe war nicht an ihrem Platz, nachdem eine andere Kopie in den Papierkorb kam</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln doppelte Datei in den Papierkorb verschoben. Von jedem Titel blieb eine Kopie an ihrem Platz.</numerusform>
            <numerusform>%Ln doppelte Dateien in den Papierkorb verschoben. Von jedem Titel blieb eine Kopie an ihrem Platz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Dateinamen ändern</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Duplikate entfernen</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Ordner umstrukturieren</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Titel nach Metadaten, CSV oder Dateinamen umbenennen</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Byte-identische Kopien finden und in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Dateien nach Interpret, Album, BPM oder Jahr in Ordner sortieren</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>ein anderer Vorgang ändert ihn, einen Ordner darin oder einen Ordner, der ihn enthält</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>seit der Suche geändert</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>der persönliche Papierkorb kann nicht verwendet werden (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Das Audio ließ sich nicht dekodieren: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>der Fingerprinter konnte nicht starten</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>der Fingerprinter ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Die Datei ließ sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Ordner ändern</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Kein Ordner ausgewählt</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Ordner auswählen …</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Einen Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, die Kopie, die erhalten bleibt</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, eine doppelte Kopie</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Diese Kopie behalten</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Nicht rückgängig gemacht</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Teilweise rückgängig gemacht (%Ln übrig)</numerusform>
            <numerusform>Teilweise rückgängig gemacht (%Ln übrig)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln Änderung · %1</numerusform>
            <numerusform>%Ln Änderungen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Rückgängig …</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Diesen Vorgang nach einer Rückfrage zurücknehmen</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Die bestätigten Vorgänge, die neuesten zuerst. „Rückgängig“ nimmt einen davon zurück.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Noch keine Vorgänge. Jede bestätigte Änderung an Dateien wird hier aufgezeichnet, damit sie rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Ändern …</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>CSV-Datei ändern</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Keine CSV geladen</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>CSV laden …</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln Titel</numerusform>
            <numerusform>%Ln Titel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Wählen Sie den Ordner mit Ihrer Musik aus (Unterordner werden einbezogen).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Wählen Sie Ihren Playlist-Export von Exportify aus (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>CSV auswählen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify-CSV (Datei laden)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Metadaten der Datei (Tags)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Aktueller Dateiname (Songtitel - Interpret)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Aktueller Dateiname (Interpret - Songtitel)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Aus dem Dateinamen ermitteln</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Songtitel - Interpret</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Interpret - Songtitel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Interpret → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Identische Dateien</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Gleiches Audio, andere Tags</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Gleiche Aufnahme, beliebiges Format</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Vorschau verlassen</translation>
    </message>
</context>
<context>
    <name>PlanListModel</name>
    <message>
        <source>%1 → %2</source>
        <extracomment>%1 is a file&apos;s name now, %2 what it becomes</extracomment>
        <translation>%1 → %2</translation>
    </message>
</context>
<context>
    <name>PlanReviewPanel</name>
    <message>
        <source>Show the skipped files and why</source>
        <translation>Übersprungene Dateien und Gründe zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln übersprungen (%1)</numerusform>
            <numerusform>%Ln übersprungen (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Laden Sie eine CSV-Datei, um damit zu suchen: Diese Quelle nimmt die Songdaten daraus.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Diese CSV ließ sich nicht lesen – ist es ein Export von Exportify mit einer Spalte „Track Name“?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Diese CSV ließ sich nicht lesen – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 Dateien/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Fortschritt der Suche</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Nicht verglichen: kürzer als 10 Sekunden</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Nicht verglichen: still oder fast still</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Nicht verglichen: zu wenig Audio zum Beurteilen</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>schon richtig benannt</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Unterordner werden einbezogen. Dateien werden an Ort und Stelle umbenannt – nichts wird verschoben.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Songtitel und Interpret erkennen</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Songtitel und Interpret lesen aus</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Namensformat</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Vorschau und bestätigen</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln Datei kann umbenannt werden</numerusform>
            <numerusform>%Ln Dateien können umbenannt werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln übersprungen (keine brauchbaren Metadaten oder schon richtig benannt)</numerusform>
            <numerusform>%Ln übersprungen (keine brauchbaren Metadaten oder schon richtig benannt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Bestätigen – %Ln Datei umbenennen</numerusform>
            <numerusform>Bestätigen – %Ln Dateien umbenennen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Bereinigt unordentliche Namen (z. B. von YouTube-Downloads): entfernt IDs wie „[UhOKGHENpms]“, Codes wie „BJTF #9-3“ und Wendungen wie „official video“ oder „downloaded“. Lässt sich ein Interpret erkennen (Muster Interpret - Songtitel), wird er mit dem gewählten Format verwendet; sonst erhält die Datei nur den bereinigten Songtitel.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>keine Zeile der Playlist passte oder schon richtig benannt</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>keine brauchbaren Metadaten oder schon richtig benannt</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>%Ln Datei umbenannt, %1 fehlgeschlagen (siehe Liste).</numerusform>
            <numerusform>%Ln Dateien umbenannt, %1 fehlgeschlagen (siehe Liste).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>%Ln Datei umbenannt. Alle Dateien blieben in ihren ursprünglichen Ordnern.</numerusform>
            <numerusform>%Ln Dateien umbenannt. Alle Dateien blieben in ihren ursprünglichen Ordnern.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>der Zielordner ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>schon am Ziel</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Unterordner werden einbezogen. Die neue Struktur wird in diesem Ordner angelegt.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Aktuelle Metadaten der Dateien</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Metadaten lesen aus</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Ordnerstruktur</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Ordnen nach</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Vorschau und bestätigen</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln Datei wird verschoben</numerusform>
            <numerusform>%Ln Dateien werden verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln übersprungen (fehlende Metadaten oder schon am Ziel)</numerusform>
            <numerusform>%Ln übersprungen (fehlende Metadaten oder schon am Ziel)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Bestätigen – %Ln Datei verschieben</numerusform>
            <numerusform>Bestätigen – %Ln Dateien verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln Datei in die neue Ordnerstruktur verschoben.</numerusform>
            <numerusform>%Ln Dateien in die neue Ordnerstruktur verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>%Ln leerer Ordner entfernt.</numerusform>
            <numerusform>%Ln leere Ordner entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln fehlgeschlagen (siehe Liste).</numerusform>
            <numerusform>%Ln fehlgeschlagen (siehe Liste).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Jeder Ordner, den das Verschieben leert, wird entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln leerer Ordner wird entfernt, dazu jeder Ordner, den das Verschieben leert</numerusform>
            <numerusform>%Ln leere Ordner werden entfernt, dazu jeder Ordner, den das Verschieben leert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says which empty folders will be removed, %2 lists them</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Den letzten Vorgang rückgängig machen</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Den Ordner im Dateimanager öffnen</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>er ist beschädigt</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ein anderes Programm verwendet ihn</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Der Scan-Cache war beschädigt und wurde neu aufgebaut.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>er ist beschädigt und kann nicht neu aufgebaut werden</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Der Scan-Cache wird nicht verwendet: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Die Suche anhalten</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Ordner wird durchsucht …</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>%Ln Audiodatei gefunden. Metadaten werden gelesen …</numerusform>
            <numerusform>%Ln Audiodateien gefunden. Metadaten werden gelesen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Datei %1 von %2 wird analysiert …</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 von %2 ausgewählt</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is what the button does, %2 its keyboard shortcut, e.g. &quot;Ctrl+O&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Die Vorgänge zeigen und rückgängig machen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Über Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Übersprungene Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln Datei übersprungen, aus diesen Gründen:</numerusform>
            <numerusform>%Ln Dateien übersprungen, aus diesen Gründen:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin braucht eine grafische Anzeige, und keine ist eingestellt (DISPLAY und WAYLAND_DISPLAY sind leer).
Starten Sie es auf einem Rechner ohne Bildschirm unter einem virtuellen:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: unbekannte Option „%1“ (siehe „tessarin --help“)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: nur ein Ordner auf einmal, nicht %1 (siehe „tessarin --help“)</translation>
    </message>
    <message>
        <source>Usage: tessarin [FOLDER]
Tidies a folder tree of music files: renames the files, moves duplicate copies to the Trash
and sorts the files into folders. Nothing changes before you confirm, and every batch can
be undone.

  FOLDER         open the window at this folder, in the tool it shows first
  -h, --help     show this help and exit
  --version      show the version and exit

The same tools without a window: tessarin-cli (see tessarin-cli --help).
</source>
        <extracomment>Keep the command, option and program names as they are</extracomment>
        <translation>Aufruf: tessarin [FOLDER]
Räumt einen Ordnerbaum mit Musikdateien auf: benennt die Dateien um, verschiebt doppelte Kopien
in den Papierkorb und sortiert die Dateien in Ordner. Nichts ändert sich, bevor Sie bestätigen,
und jeder Vorgang lässt sich rückgängig machen.

  FOLDER         das Fenster mit diesem Ordner öffnen, im zuerst gezeigten Werkzeug
  -h, --help     diese Hilfe zeigen und beenden
  --version      die Version zeigen und beenden

Dieselben Werkzeuge ohne Fenster: tessarin-cli (siehe tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: der Ordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>er kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Dieses Element ausschließen</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Dieses Element einschließen</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Suche angehalten. Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln Ordner oder Datei konnte nicht gelesen werden</numerusform>
            <numerusform>%Ln Ordner oder Dateien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Der Vorgang wurde nicht gestartet, da der Ordner „%1“ nicht verwendet werden kann: %2. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>ihre Zeile in der Playlist hat keinen Titelnamen</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>ihre Zeile in der Playlist hat keinen Interpreten</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>ihre Zeile in der Playlist hat kein Tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>ihre Zeile in der Playlist hat kein Erscheinungsdatum</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>kein Titel in ihren Tags</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>kein Interpret in ihren Tags</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>kein BPM-Wert in ihren Tags</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>kein Jahr in ihren Tags</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>ihr Name nennt keinen BPM-Wert</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>ihr Name nennt kein Jahr</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>keine Zeile der Playlist passte zu ihrem Namen</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>ihre Tags ließen sich nicht lesen oder sind leer</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>ihr Name lässt sich nicht als „Songtitel - Interpret“ lesen</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>ihr Name lässt sich nicht als „Interpret - Songtitel“ lesen</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>nach dem Bereinigen ihres Namens blieb kein Songtitel übrig</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>in ihrem Namen wurde kein Interpret gefunden</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>„%1“ vom %2 rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>„%1“ vom %2 rückgängig machen</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>In %1 wird alles zurückgenommen, was der unterbrochene Vorgang geändert hat.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wird %Ln Änderung zurückgenommen: Die Dateien erhalten wieder ihre alten Namen.</numerusform>
            <numerusform>In %1 werden %Ln Änderungen zurückgenommen: Die Dateien erhalten wieder ihre alten Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wird %Ln Änderung zurückgenommen: Die Kopien kommen aus dem Papierkorb zurück.</numerusform>
            <numerusform>In %1 werden %Ln Änderungen zurückgenommen: Die Kopien kommen aus dem Papierkorb zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wird %Ln Änderung zurückgenommen: Die Dateien kommen in ihre alten Ordner zurück.</numerusform>
            <numerusform>In %1 werden %Ln Änderungen zurückgenommen: Die Dateien kommen in ihre alten Ordner zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wird %Ln Änderung zurückgenommen: Die Dateien kommen an ihren alten Ort zurück.</numerusform>
            <numerusform>In %1 werden %Ln Änderungen zurückgenommen: Die Dateien kommen an ihren alten Ort zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Vorgang rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Dieser Vorgang ist nicht mehr im Protokoll.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Dieser Vorgang wurde bereits rückgängig gemacht.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Ein späterer Vorgang (%1) hat einige derselben Dateien geändert. Machen Sie zuerst diesen rückgängig.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>%Ln Änderung rückgängig gemacht.</numerusform>
            <numerusform>%Ln Änderungen rückgängig gemacht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>%Ln Änderung rückgängig gemacht, %1 konnten nicht rückgängig gemacht werden (siehe Liste).</numerusform>
            <numerusform>%Ln Änderungen rückgängig gemacht, %1 konnten nicht rückgängig gemacht werden (siehe Liste).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file or folder name, %2 what became of it or why it failed</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nothing was changed: the record of this batch could not be written (%1).</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Es wurde nichts geändert: Das Protokoll dieses Vorgangs ließ sich nicht schreiben (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Angehalten: Das Protokoll dieses Vorgangs ließ sich nicht schreiben (%1), daher blieb der Rest unverändert.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Die Kopien auf %1 kamen in dessen eigenen Papierkorb, %2, nicht in den persönlichen Papierkorb.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Der Ordner „%1“ kann nicht verwendet werden: %2.</translation>
    </message>
</context>
</TS>
