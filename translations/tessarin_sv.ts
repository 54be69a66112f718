<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Om Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Städar ett mappträd med musikfiler: byter namn på dem, flyttar dubblettkopior till Papperskorgen och sorterar dem i mappar.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Fri programvara under GNU General Public License, version 3 eller senare (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Byggt på</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Oläslig kanallayout</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Ljudströmmen har inga kanaler eller ingen samplingsfrekvens</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Inget utdataformat</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Ingen avkodare för ljudströmmen</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Ljudformatet stöds inte</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Ljuddata kan inte avkodas</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Filen innehåller inget ljud</translation>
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
        <translation>ändrad sedan omgången</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>finns inte längre</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>dess gamla plats är upptagen</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>finns inte längre i Papperskorgen</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>0 kB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>Uteslut det här objektet</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Ta med det här objektet</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Fäll ihop</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Fäll ihop menyn</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Fäll ut menyn</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>inget kommando angavs (se ”tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help tar inga argument; använd ”tessarin-cli COMMAND --help”</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version tar inga argument</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>okänt kommando ”%1” (se ”tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 tar inte flaggan ”%2”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 tar inget värde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 behöver ett värde</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source tar %1, inte ”%2”</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format tar %1, inte ”%2”</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by tar %1, inte ”%2”</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv behöver en fil</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match tar %1, inte ”%2”</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in behöver en mapp</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 behöver en FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 tar en FOLDER, inte även ”%2”</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER är tom</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo tar högst en BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history tar inga argument, inte ”%1”</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache tar info eller clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv läses bara med --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv behöver --csv FILE</translation>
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
        <translation>Användning: tessarin-cli COMMAND [OPTIONS]
Städar ett mappträd med musikfiler. Utan --apply visar ett kommando bara vad det skulle göra.

Kommandon:
  rename FOLDER       Byt namn på ljudfiler på plats till ”Låtnamn - Artist” eller ”Artist - Låtnamn”
  duplicates FOLDER   Flytta extra kopior av samma filer till Papperskorgen och behåll en av varje
  restructure FOLDER  Flytta ljudfiler till mappar för artist, artist/album, BPM eller år
  undo [BATCH]        Ta tillbaka den senast sparade omgången, eller den angivna
  history             Lista de sparade omgångarna
  cache info|clear    Visa var genomsökningscachen finns och vad den innehåller, eller töm den

Flaggor:
  --help              Visa den här hjälpen, eller ett kommandos hjälp efter kommandot
  --version           Visa versionen

Slutstatus: 0 när allt gjordes, 1 när några objekt misslyckades, 2 för felaktig användning,
en mapp som inte kan användas eller en CSV som inte kan läsas in, 130 vid avbrott.
Se tessarin-cli(1).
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
        <translation>Användning: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                           [--format song-artist|artist-song] [--apply] [--json]
Byter namn på ljudfilerna under FOLDER på plats, i deras egna mappar.

  --source SOURCE  Var låt och artist hämtas från (standard: tags)
  --csv FILE       Spellisteexporten från Exportify som läses av --source csv
  --format FORMAT  song-artist: ”Låtnamn - Artist” (standard); artist-song: ”Artist - Låtnamn”
  --apply          Utför varje planerat namnbyte och spara omgången
  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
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
        <translation>Användning: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                               [--apply] [--json]
Hittar kopior av samma ljudfiler under FOLDER; alla kopior utom en av varje hamnar i Papperskorgen.

  --match MATCH    bytes: filer som är identiska byte för byte (standard); audio: samma
                   ljuddata oavsett taggar; recording: samma inspelning i valfritt format,
                   med akustiska fingeravtryck (kopior under 90 % lika lämnas kvar)
  --keep-in DIR    I varje grupp, behåll en kopia under DIR där det finns en; ange den igen
                   för fler mappar, den först angivna går först
  --apply          Flytta varje extra kopia till Papperskorgen och spara omgången
  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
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
        <translation>Användning: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                [--source %1] [--csv FILE] [--apply] [--json]
Flyttar ljudfilerna under FOLDER till en mappstruktur i FOLDER och tar sedan bort
mapparna som blev tomma.

  --by STRUCTURE   Mapparna som ska byggas (standard: artist)
  --source SOURCE  Var låtdata hämtas från (standard: tags)
  --csv FILE       Spellisteexporten från Exportify som läses av --source csv
  --apply          Utför varje planerad flytt och spara omgången
  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Användning: tessarin-cli undo [BATCH] [--json]
Tar tillbaka den senast sparade omgången, eller den angivna omgången (se history). Filer går
tillbaka till sina gamla platser utan att ersätta något; slängda filer kommer tillbaka från
Papperskorgen.

  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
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
        <translation>Användning: tessarin-cli cache info|clear [--json]
Genomsökningscachen sparar fingeravtrycken för --match recording, så att en fil som inte
har ändrats inte avkodas igen.

  info             Skriv ut cachens sökväg, storlek och antal poster
  clear            Töm cachen
  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Användning: tessarin-cli history [--json]
Listar de sparade omgångarna, nyaste först: id, tid, verktyg, mapp, ändringar och om
omgången har ångrats.

  --json           Skriv ut ett JSON-dokument (se docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>sökväg</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>storlek</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>poster</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 byte)</numerusform>
            <numerusform>%1 (%2 byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Tömde genomsökningscachen %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>kan inte tömma genomsökningscachen %1: %2</translation>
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
            <numerusform>delvis (%Ln kvar)</numerusform>
            <numerusform>delvis (%Ln kvar)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>nej</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Inga omgångar sparade.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>OMGÅNG</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>TID</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>VERKTYG</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ÄNDRINGAR</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ÅNGRAD</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>MAPP</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>ingen omgång ”%1” i journalen (se ”tessarin-cli history”)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>ingen omgång att ångra i journalen</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>omgången ”%1” har redan ångrats</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>omgång ”%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>kan inte använda mappen ”%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>den kan inte läsas</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>avbrutet; inget ändrades</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>avbrutet; resten lämnades som det var</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>ta bort %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln överhoppad (%1)</numerusform>
            <numerusform>%Ln överhoppade (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln fil kan byta namn</numerusform>
            <numerusform>%Ln filer kan byta namn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln fil kommer att flyttas</numerusform>
            <numerusform>%Ln filer kommer att flyttas</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>metadata saknas eller redan på plats</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>behåll</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>släng</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>kvar</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>not</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 i %2 · %3 kan frigöras</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln dubblettfil</numerusform>
            <numerusform>%Ln dubblettfiler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln grupp</numerusform>
            <numerusform>%Ln grupper</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>kan inte behålla kopior i ”%1”: den ligger inte i ”%2”</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Inga dubbletter hittades – ditt bibliotek är rent.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>lämnad på plats: mindre än %1 % lika</translation>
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
        <translation>%1 bitar</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identisk</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>annat format</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>annan upplösning</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>annan bithastighet</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>färre taggar</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>andra taggar</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>samma inspelning</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>samma ljud</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>%1 % lika</translation>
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
        <translation>den behållna kopian har ändrats sedan genomsökningen</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>den behållna kopian finns inte längre</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>dess ljud matchar inte längre den behållna kopian</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>inte längre identisk med den behållna kopian</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>den behållna kopian fanns inte längre på plats efter att den här kopian gick till Papperskorgen; den här kopian lades tillbaka</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>den behållna kopian fanns inte längre på plats efter att den här kopian gick till Papperskorgen, och den här kopian kunde inte läggas tillbaka; den ligger i Papperskorgen</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>den behållna kopian fanns inte längre på plats efter att den här kopian gick till Papperskorgen, och den här kopian kunde inte läggas tillbaka; den ligger i Papperskorgen (%1)</translation>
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
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Undermappar tas med. Filer räknas som dubbletter bara när de är identiska byte för byte.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Identifiera dubbletter</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Räkna som kopior</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Föredra kopior i</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Lägg till mapp…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>I varje grupp behålls kopian i den första mappen i listan som har en.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Hitta dubbletter</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Granska och bekräfta</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Inga dubbletter hittades – ditt bibliotek är rent.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln dubblettfil</numerusform>
            <numerusform>%Ln dubblettfiler</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>En kopia av varje spår behålls. Borttagna filer hamnar i Papperskorgen, så du kan återställa dem.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>i %Ln grupp · %1 kan frigöras</numerusform>
            <numerusform>i %Ln grupper · %1 kan frigöras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Bekräfta – flytta %Ln fil till Papperskorgen</numerusform>
            <numerusform>Bekräfta – flytta %Ln filer till Papperskorgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Flyttade %Ln till Papperskorgen, %1 misslyckades.</numerusform>
            <numerusform>Flyttade %Ln till Papperskorgen, %1 misslyckades.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>”%1” ligger inte i den valda mappen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln fil jämfördes inte</numerusform>
            <numerusform>%Ln filer jämfördes inte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Jämför %Ln fil…</numerusform>
            <numerusform>Jämför %Ln filer…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Skapar fingeravtryck %1 av %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Beräknar kontrollsumma för kandidat %1 av %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>lämnad på plats: gruppens behållna kopia fanns inte på plats efter att en annan kopia gick till Papperskorgen</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>Flyttade %Ln dubblettfil till Papperskorgen. En kopia av varje spår behölls på plats.</numerusform>
            <numerusform>Flyttade %Ln dubblettfiler till Papperskorgen. En kopia av varje spår behölls på plats.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Byt filnamn</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Ta bort dubbletter</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Strukturera om mappar</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Byt namn på spår utifrån metadata, CSV eller filnamn</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Hitta och släng byte-identiska kopior</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Ordna filer i mappar efter artist, album, BPM eller år</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>en annan omgång ändrar den, en mapp i den eller en mapp som innehåller den</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>ändrad sedan genomsökningen</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>hemmappens papperskorg kan inte användas (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Kunde inte avkoda ljudet: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>fingeravtrycksverktyget kunde inte starta</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>fingeravtrycksverktyget misslyckades</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Kunde inte öppna filen</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Ändra…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Ändra mapp</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Ingen mapp vald</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Välj mapp…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Välj en mapp</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, kopian som behålls</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, en dubblettkopia</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Behåll den här kopian</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Inte ångrad</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Delvis ångrad (%Ln kvar)</numerusform>
            <numerusform>Delvis ångrad (%Ln kvar)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ångrad</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln ändring · %1</numerusform>
            <numerusform>%Ln ändringar · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Ångra…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Ångra den här omgången (frågar först)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Ändringsomgångarna du har bekräftat, nyaste först. Ångra tar tillbaka en.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Inga omgångar ännu. Varje bekräftad ändring av filer sparas här så att den kan ångras.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Ändra…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Ändra CSV-fil</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Ingen CSV uppladdad</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Ladda upp CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Läser in…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln spår</numerusform>
            <numerusform>%Ln spår</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Välj mappen som innehåller din musik (undermappar tas med).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Välj din spellisteexport från Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Välj CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify-CSV (ladda upp fil)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Filens metadata (taggar)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Nuvarande filnamn (Låtnamn - Artist)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Nuvarande filnamn (Artist - Låtnamn)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Tolka från filnamnet</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Låtnamn - Artist</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Artist - Låtnamn</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Artist → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Identiska filer</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Samma ljud, andra taggar</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Samma inspelning, valfritt format</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Starta genomsökningen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Lämna förhandsgranskningen</translation>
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
        <translation>Visa överhoppade filer och varför</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln överhoppad (%1)</numerusform>
            <numerusform>%Ln överhoppade (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Ladda upp en CSV-fil att söka igenom med: den här källan tar låtdata från den.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Kunde inte läsa den CSV-filen – är det en Exportify-export med kolumnen ”Track Name”?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Kunde inte läsa den CSV-filen – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 filer/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Genomsökningens förlopp</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Inte jämförd: kortare än 10 sekunder</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Inte jämförd: tyst eller nästan tyst</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Inte jämförd: för lite ljud att bedöma</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>redan rätt namngiven</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Undermappar tas med. Filerna byter namn på plats – inget flyttas.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Identifiera låtnamn och artist</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Läs låt och artist från</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Format för namnet</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nytt filnamn</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Förhandsgranska och bekräfta</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Sök igenom filer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln fil kan byta namn</numerusform>
            <numerusform>%Ln filer kan byta namn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln överhoppad (inga användbara metadata eller redan rätt namngiven)</numerusform>
            <numerusform>%Ln överhoppade (inga användbara metadata eller redan rätt namngivna)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Bekräfta – byt namn på %Ln fil</numerusform>
            <numerusform>Bekräfta – byt namn på %Ln filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Städar upp röriga namn (t.ex. YouTube-nedladdningar): tar bort ID:n som ”[UhOKGHENpms]”, koder som ”BJTF #9-3” och fraser som ”official video” eller ”downloaded”. Om en artist kan hittas (mönstret Artist - Låtnamn) används den med ditt valda format; annars får filen bara det upprensade låtnamnet.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>ingen rad i spellistan matchade eller redan rätt namngiven</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>inga användbara metadata eller redan rätt namngiven</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Bytte namn på %Ln fil, %1 misslyckades (se listan).</numerusform>
            <numerusform>Bytte namn på %Ln filer, %1 misslyckades (se listan).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Bytte namn på %Ln fil. Alla filer stannade i sina ursprungliga mappar.</numerusform>
            <numerusform>Bytte namn på %Ln filer. Alla filer stannade i sina ursprungliga mappar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>målmappen är en symbolisk länk</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>redan på plats</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Undermappar tas med. Den nya strukturen skapas i den här mappen.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Filernas nuvarande metadata</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Läs metadata från</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Mappstruktur</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Ordna efter</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Förhandsgranska och bekräfta</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Förhandsgranska ändringar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln fil kommer att flyttas</numerusform>
            <numerusform>%Ln filer kommer att flyttas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln överhoppad (metadata saknas eller redan på plats)</numerusform>
            <numerusform>%Ln överhoppade (metadata saknas eller redan på plats)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Bekräfta – flytta %Ln fil</numerusform>
            <numerusform>Bekräfta – flytta %Ln filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Exempel: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>Flyttade %Ln fil till den nya mappstrukturen.</numerusform>
            <numerusform>Flyttade %Ln filer till den nya mappstrukturen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Tog bort %Ln tom mapp.</numerusform>
            <numerusform>Tog bort %Ln tomma mappar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln misslyckades (se listan).</numerusform>
            <numerusform>%Ln misslyckades (se listan).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Mappar som flyttarna lämnar tomma tas bort</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln tom mapp tas bort, och mappar som flyttarna lämnar tomma</numerusform>
            <numerusform>%Ln tomma mappar tas bort, och mappar som flyttarna lämnar tomma</numerusform>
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
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Visa i Filer</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Ångra den senaste omgången</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Öppna mappen i filhanteraren</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>den är skadad</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ett annat program använder den</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Genomsökningscachen var skadad och har byggts om.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>den är skadad och kan inte byggas om</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>dess mapp kan inte skapas</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Genomsökningscachen används inte: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Stoppa genomsökningen</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Söker igenom mappen…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Hittade %Ln ljudfil. Läser metadata…</numerusform>
            <numerusform>Hittade %Ln ljudfiler. Läser metadata…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analyserar %1 av %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 av %2 valda</translation>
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
        <translation>Historik</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Visa omgångarna och ångra dem</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Om Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Överhoppade filer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln fil hoppades över, och varför:</numerusform>
            <numerusform>%Ln filer hoppades över, och varför:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Orsak</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin behöver en grafisk skärm, och ingen är angiven (DISPLAY och WAYLAND_DISPLAY är tomma).
På en dator utan skärm kör du det under en virtuell:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: okänd flagga ”%1” (se ”tessarin --help”)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: en mapp i taget, inte %1 (se ”tessarin --help”)</translation>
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
        <translation>Användning: tessarin [FOLDER]
Städar ett mappträd med musikfiler: byter namn på filerna, flyttar dubblettkopior till
Papperskorgen och sorterar filerna i mappar. Inget ändras innan du bekräftar, och varje
omgång kan ångras.

  FOLDER         öppna fönstret i den här mappen, i verktyget som visas först
  -h, --help     visa den här hjälpen och avsluta
  --version      visa versionen och avsluta

Samma verktyg utan fönster: tessarin-cli (se tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: kan inte använda mappen ”%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>den kan inte läsas</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Uteslut det här objektet</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Ta med det här objektet</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Genomsökningen stoppades. Inget ändrades.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln mapp eller fil kunde inte läsas</numerusform>
            <numerusform>%Ln mappar eller filer kunde inte läsas</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Omgången startades inte eftersom mappen ”%1” inte kan användas: %2. Inget ändrades.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>dess rad i spellistan har inget spårnamn</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>dess rad i spellistan har ingen artist</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>dess rad i spellistan har inget tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>dess rad i spellistan har inget utgivningsdatum</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>ingen titel i dess taggar</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>ingen artist i dess taggar</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>inget BPM i dess taggar</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>inget år i dess taggar</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>dess namn ger inget BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>dess namn ger inget år</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>ingen rad i spellistan matchade dess namn</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>dess taggar kunde inte läsas eller är tomma</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>dess namn läses inte som ”Låtnamn - Artist”</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>dess namn läses inte som ”Artist - Låtnamn”</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>inget låtnamn blev kvar efter att namnet rensats</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>ingen artist hittades i dess namn</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Ångra ”%1” från %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Ångra ”%1” från %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>I %1 tas allt som den avbrutna omgången ändrade tillbaka.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>I %1 tas %Ln ändring tillbaka: filerna får sina gamla namn igen.</numerusform>
            <numerusform>I %1 tas %Ln ändringar tillbaka: filerna får sina gamla namn igen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>I %1 tas %Ln ändring tillbaka: kopiorna kommer tillbaka från Papperskorgen.</numerusform>
            <numerusform>I %1 tas %Ln ändringar tillbaka: kopiorna kommer tillbaka från Papperskorgen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>I %1 tas %Ln ändring tillbaka: filerna går tillbaka till sina gamla mappar.</numerusform>
            <numerusform>I %1 tas %Ln ändringar tillbaka: filerna går tillbaka till sina gamla mappar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>I %1 tas %Ln ändring tillbaka: filerna går tillbaka dit de var.</numerusform>
            <numerusform>I %1 tas %Ln ändringar tillbaka: filerna går tillbaka dit de var.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Ångra omgång</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Den omgången finns inte längre i journalen.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Den omgången har redan ångrats.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>En senare omgång (%1) ändrade några av samma filer. Ångra den först.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Ångrade %Ln ändring.</numerusform>
            <numerusform>Ångrade %Ln ändringar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Ångrade %Ln ändring, %1 kunde inte ångras (se listan).</numerusform>
            <numerusform>Ångrade %Ln ändringar, %1 kunde inte ångras (se listan).</numerusform>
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
        <translation>Inget ändrades: uppgifterna om den här omgången kunde inte skrivas (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Stoppad: uppgifterna om den här omgången kunde inte skrivas (%1), så resten lämnades som det var.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Kopiorna på %1 hamnade i dess egen papperskorg, %2, inte i hemmappens papperskorg.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Kan inte använda mappen ”%1”: %2.</translation>
    </message>
</context>
</TS>
