<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Over Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Ruimt een mappenboom met muziekbestanden op: hernoemt de bestanden, verplaatst dubbele kopieën naar de Prullenbak en deelt ze in mappen in.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Vrije software onder de GNU General Public License, versie 3 of een latere versie (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Gebouwd met</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Onleesbare kanaalindeling</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>De audiostroom heeft geen kanalen of geen samplefrequentie</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Geen uitvoerformaat</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Geen decoder voor de audiostroom</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Niet-ondersteund audioformaat</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>De audiogegevens kunnen niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Het bestand bevat geen audio</translation>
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
        <translation>gewijzigd sinds de bewerking</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>niet meer aanwezig</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>de oude plek is bezet</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>niet meer in de Prullenbak</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Nul KB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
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
        <translation>Dit item uitsluiten</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Dit item opnemen</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Inklappen</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Menu inklappen</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Menu uitklappen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>geen opdracht gegeven (zie “tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help neemt geen argumenten; gebruik “tessarin-cli COMMAND --help”</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version neemt geen argumenten</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>onbekende opdracht “%1” (zie “tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 kent de optie “%2” niet</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source neemt %1, niet “%2”</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format neemt %1, niet “%2”</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by neemt %1, niet “%2”</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv heeft een bestand nodig</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match neemt %1, niet “%2”</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in heeft een map nodig</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 heeft een FOLDER nodig</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 neemt één FOLDER, niet ook “%2”</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER is leeg</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo neemt hoogstens één BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history neemt geen argumenten, niet “%1”</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache neemt info of clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv wordt alleen gelezen met --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv heeft --csv FILE nodig</translation>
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
        <translation>Gebruik: tessarin-cli COMMAND [OPTIONS]
Ruimt een mappenboom met muziekbestanden op. Zonder --apply toont een opdracht alleen wat
die zou doen.

Opdrachten:
  rename FOLDER       Audiobestanden ter plekke hernoemen naar “Songname - Artist” of “Artist - Songname”
  duplicates FOLDER   Extra kopieën van dezelfde bestanden naar de Prullenbak verplaatsen, één van elk blijft
  restructure FOLDER  Audiobestanden verplaatsen naar mappen per artiest, artiest/album, BPM of jaar
  undo [BATCH]        De laatst vastgelegde bewerking terugdraaien, of de genoemde
  history             De vastgelegde bewerkingen tonen
  cache info|clear    Tonen waar de scancache staat en wat die bevat, of hem legen

Opties:
  --help              Deze hulp tonen, of de hulp bij een opdracht als het na de opdracht staat
  --version           De versie tonen

Afsluitstatus: 0 als alles gedaan is, 1 als sommige items mislukt zijn, 2 bij verkeerd
gebruik, een map die niet kan worden gebruikt of een CSV die niet laadt, 130 bij onderbreking.
Zie tessarin-cli(1).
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
        <translation>Gebruik: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                             [--format song-artist|artist-song] [--apply] [--json]
Hernoemt de audiobestanden onder FOLDER ter plekke, binnen hun eigen mappen.

  --source SOURCE  Waar titel en artiest vandaan komen (standaard: tags)
  --csv FILE       De playlistexport van Exportify die --source csv leest
  --format FORMAT  song-artist: “Songname - Artist” (standaard); artist-song: “Artist - Songname”
  --apply          Elke geplande hernoeming uitvoeren en de bewerking vastleggen
  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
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
        <translation>Gebruik: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                                 [--apply] [--json]
Zoekt kopieën van dezelfde audiobestanden onder FOLDER; op één na gaan alle kopieën van elk
naar de Prullenbak.

  --match MATCH    bytes: byte voor byte identieke bestanden (standaard); audio: dezelfde
                   audiogegevens, ongeacht de tags; recording: dezelfde opname in elk
                   formaat, via akoestische vingerafdrukken (kopieën die minder dan 90 %
                   gelijk zijn, blijven staan)
  --keep-in DIR    In elke groep een kopie onder DIR houden als die er is; herhaal de optie
                   voor meer mappen, de eerstgenoemde eerst
  --apply          Elke extra kopie naar de Prullenbak verplaatsen en de bewerking vastleggen
  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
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
        <translation>Gebruik: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                  [--source %1] [--csv FILE] [--apply] [--json]
Verplaatst de audiobestanden onder FOLDER naar een mapstructuur binnen FOLDER en verwijdert
daarna de mappen die leeg zijn geraakt.

  --by STRUCTURE   De mappen die worden aangemaakt (standaard: artist)
  --source SOURCE  Waar de nummergegevens vandaan komen (standaard: tags)
  --csv FILE       De playlistexport van Exportify die --source csv leest
  --apply          Elke geplande verplaatsing uitvoeren en de bewerking vastleggen
  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Gebruik: tessarin-cli undo [BATCH] [--json]
Draait de laatst vastgelegde bewerking terug, of de genoemde (zie history). Bestanden gaan
terug naar hun oude plek zonder iets te vervangen; bestanden in de Prullenbak komen terug.

  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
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
        <translation>Gebruik: tessarin-cli cache info|clear [--json]
De scancache bewaart de vingerafdrukken van --match recording, zodat een bestand dat niet
gewijzigd is niet opnieuw wordt gedecodeerd.

  info             Het pad, de grootte en het aantal items van de cache afdrukken
  clear            De cache legen
  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Gebruik: tessarin-cli history [--json]
Toont de vastgelegde bewerkingen, nieuwste eerst: id, tijd, hulpmiddel, map, wijzigingen
en of de bewerking ongedaan is gemaakt.

  --json           Eén JSON-document afdrukken (zie docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>pad</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>grootte</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>items</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 bytes)</numerusform>
            <numerusform>%1 (%2 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Scancache %1 geleegd</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>kan de scancache %1 niet legen: %2</translation>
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
            <numerusform>deels (nog %Ln over)</numerusform>
            <numerusform>deels (nog %Ln over)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>nee</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Geen bewerkingen vastgelegd.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>BEWERKING</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>TIJD</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>HULPMIDDEL</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>WIJZIGINGEN</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ONGEDAAN</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>MAP</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>geen bewerking “%1” in het logboek (zie “tessarin-cli history”)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>geen bewerking om ongedaan te maken in het logboek</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>bewerking “%1” is al ongedaan gemaakt</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>bewerking “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>kan de map “%1” niet gebruiken: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>deze is niet leesbaar</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>onderbroken; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>onderbroken; de rest is gelaten zoals het was</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>%1/ verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln overgeslagen (%1)</numerusform>
            <numerusform>%Ln overgeslagen (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln bestand kan worden hernoemd</numerusform>
            <numerusform>%Ln bestanden kunnen worden hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln bestand wordt verplaatst</numerusform>
            <numerusform>%Ln bestanden worden verplaatst</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>ontbrekende metadata of al op de juiste plek</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>houden</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>prullenbak</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>blijft</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>opmerking</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 in %2 · %3 vrij te maken</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln dubbel bestand</numerusform>
            <numerusform>%Ln dubbele bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln groep</numerusform>
            <numerusform>%Ln groepen</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>kan geen kopieën houden in “%1”: deze map ligt niet in “%2”</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Geen duplicaten gevonden – je bibliotheek is schoon.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>ter plekke gelaten: minder dan %1 % gelijk</translation>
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
        <translation>%1-bit</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identiek</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>ander formaat</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>andere resolutie</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>andere bitrate</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>minder tags</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>andere tags</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>zelfde opname</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>zelfde audio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>%1 % gelijk</translation>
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
        <translation>de bewaarde kopie is gewijzigd sinds de scan</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>de bewaarde kopie is er niet meer</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>de audio komt niet meer overeen met de bewaarde kopie</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>niet meer identiek aan de bewaarde kopie</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>de bewaarde kopie stond niet meer op haar plek nadat deze kopie naar de Prullenbak ging; deze kopie is teruggezet</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>de bewaarde kopie stond niet meer op haar plek nadat deze kopie naar de Prullenbak ging, en deze kopie kon niet worden teruggezet; ze staat in de Prullenbak</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>de bewaarde kopie stond niet meer op haar plek nadat deze kopie naar de Prullenbak ging, en deze kopie kon niet worden teruggezet; ze staat in de Prullenbak (%1)</translation>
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
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Submappen worden meegenomen. Bestanden gelden alleen als duplicaat als ze byte voor byte identiek zijn.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Duplicaten herkennen</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Gelden als kopie</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Kopieën bij voorkeur in</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Map toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>In elke groep blijft de kopie staan in de eerste map uit de lijst die er een bevat.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplicaten zoeken</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Controleren en bevestigen</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Geen duplicaten gevonden – je bibliotheek is schoon.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln dubbel bestand</numerusform>
            <numerusform>%Ln dubbele bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Van elk nummer blijft één kopie staan. Verwijderde bestanden gaan naar de Prullenbak, zodat je ze kunt terughalen.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>in %Ln groep · %1 vrij te maken</numerusform>
            <numerusform>in %Ln groepen · %1 vrij te maken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Bevestigen – %Ln bestand naar Prullenbak verplaatsen</numerusform>
            <numerusform>Bevestigen – %Ln bestanden naar Prullenbak verplaatsen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>%Ln naar de Prullenbak verplaatst, %1 mislukt.</numerusform>
            <numerusform>%Ln naar de Prullenbak verplaatst, %1 mislukt.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>“%1” ligt niet in de gekozen map.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln bestand is niet vergeleken</numerusform>
            <numerusform>%Ln bestanden zijn niet vergeleken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>%Ln bestand vergelijken…</numerusform>
            <numerusform>%Ln bestanden vergelijken…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Vingerafdruk %1 van %2 maken…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Hash van kandidaat %1 van %2 berekenen…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>ter plekke gelaten: de bewaarde kopie van de groep stond niet op haar plek nadat een andere kopie naar de Prullenbak ging</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln dubbel bestand naar de Prullenbak verplaatst. Van elk nummer is één kopie op haar plek gebleven.</numerusform>
            <numerusform>%Ln dubbele bestanden naar de Prullenbak verplaatst. Van elk nummer is één kopie op haar plek gebleven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Bestandsnaam wijzigen</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Duplicaten verwijderen</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Mappen herindelen</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Nummers hernoemen op basis van metadata, CSV of bestandsnamen</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Byte-identieke kopieën zoeken en naar de Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Bestanden in mappen indelen op artiest, album, BPM of jaar</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>een andere bewerking wijzigt dit item, een map erin of een map die het bevat</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>gewijzigd sinds de scan</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>de Prullenbak in de persoonlijke map kan niet worden gebruikt (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Kon de audio niet decoderen: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>het vingerafdrukprogramma kon niet starten</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>het vingerafdrukprogramma is mislukt</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Kon het bestand niet openen</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Geen map geselecteerd</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Map selecteren…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Kies een map</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, de kopie die blijft</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, een dubbele kopie</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Deze kopie houden</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Niet ongedaan gemaakt</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Deels ongedaan gemaakt (nog %Ln over)</numerusform>
            <numerusform>Deels ongedaan gemaakt (nog %Ln over)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Ongedaan gemaakt</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln wijziging · %1</numerusform>
            <numerusform>%Ln wijzigingen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Ongedaan maken…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Deze bewerking terugdraaien, na een vraag</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>De bewerkingen die je hebt bevestigd, nieuwste eerst. Met Ongedaan maken draai je er een terug.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Nog geen bewerkingen. Elke bevestigde wijziging van bestanden wordt hier vastgelegd, zodat je die ongedaan kunt maken.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Wijzigen…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>CSV-bestand wijzigen</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Geen CSV geladen</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>CSV laden…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln nummer</numerusform>
            <numerusform>%Ln nummers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Selecteer de map met je muziek (submappen worden meegenomen).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Selecteer je playlistexport van Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>CSV kiezen</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify-CSV (bestand laden)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Bestandsmetadata (tags)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Huidige bestandsnaam (Songname - Artist)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Huidige bestandsnaam (Artist - Songname)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Afleiden uit bestandsnaam</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Songname - Artist</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Artist - Songname</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Artiest → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Identieke bestanden</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Zelfde audio, andere tags</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Zelfde opname, elk formaat</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>De scan starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Het voorbeeld verlaten</translation>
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
        <translation>De overgeslagen bestanden tonen, en waarom</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln overgeslagen (%1)</numerusform>
            <numerusform>%Ln overgeslagen (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Laad een CSV-bestand om mee te scannen: deze bron haalt de nummergegevens daaruit.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Kon die CSV niet lezen – is het een Exportify-export met een kolom “Track Name”?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Kon die CSV niet lezen – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 bestanden/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Voortgang van de scan</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Niet vergeleken: korter dan 10 seconden</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Niet vergeleken: stil of bijna stil</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Niet vergeleken: te weinig audio om te beoordelen</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>al juist benoemd</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Submappen worden meegenomen. Bestanden worden ter plekke hernoemd – er wordt niets verplaatst.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Titel en artiest herkennen</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Titel en artiest lezen uit</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Opmaak van de naam</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nieuwe bestandsnaam</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Voorbeeld en bevestigen</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Bestanden scannen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln bestand kan worden hernoemd</numerusform>
            <numerusform>%Ln bestanden kunnen worden hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln overgeslagen (geen bruikbare metadata of al juist benoemd)</numerusform>
            <numerusform>%Ln overgeslagen (geen bruikbare metadata of al juist benoemd)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Bevestigen – %Ln bestand hernoemen</numerusform>
            <numerusform>Bevestigen – %Ln bestanden hernoemen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Ruimt rommelige namen op (bijv. YouTube-downloads): verwijdert ID’s zoals “[UhOKGHENpms]”, codes zoals “BJTF #9-3” en woorden zoals “official video” of “downloaded”. Als er een artiest herkend wordt (patroon Artist - Songname), wordt die gebruikt met de gekozen opmaak; anders krijgt het bestand alleen de opgeschoonde titel.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>geen rij van de playlist kwam overeen, of al juist benoemd</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>geen bruikbare metadata of al juist benoemd</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>%Ln bestand hernoemd, %1 mislukt (zie lijst).</numerusform>
            <numerusform>%Ln bestanden hernoemd, %1 mislukt (zie lijst).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>%Ln bestand hernoemd. Alle bestanden zijn in hun oorspronkelijke mappen gebleven.</numerusform>
            <numerusform>%Ln bestanden hernoemd. Alle bestanden zijn in hun oorspronkelijke mappen gebleven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>de doelmap is een symbolische koppeling</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>al op de juiste plek</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Submappen worden meegenomen. De nieuwe structuur wordt binnen deze map aangemaakt.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Huidige metadata van de bestanden</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Metadata lezen uit</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Mapstructuur</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Indelen in</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Voorbeeld en bevestigen</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Wijzigingen bekijken</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln bestand wordt verplaatst</numerusform>
            <numerusform>%Ln bestanden worden verplaatst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln overgeslagen (ontbrekende metadata of al op de juiste plek)</numerusform>
            <numerusform>%Ln overgeslagen (ontbrekende metadata of al op de juiste plek)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Bevestigen – %Ln bestand verplaatsen</numerusform>
            <numerusform>Bevestigen – %Ln bestanden verplaatsen</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Bijvoorbeeld: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln bestand naar de nieuwe mapstructuur verplaatst.</numerusform>
            <numerusform>%Ln bestanden naar de nieuwe mapstructuur verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>%Ln lege map verwijderd.</numerusform>
            <numerusform>%Ln lege mappen verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln mislukt (zie lijst).</numerusform>
            <numerusform>%Ln mislukt (zie lijst).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Elke map die door het verplaatsen leeg raakt, wordt verwijderd</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln lege map wordt verwijderd, en elke map die door het verplaatsen leeg raakt</numerusform>
            <numerusform>%Ln lege mappen worden verwijderd, en elke map die door het verplaatsen leeg raakt</numerusform>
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
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Tonen in Bestanden</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>De laatste bewerking ongedaan maken</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>De map openen in de bestandsbeheerder</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>deze is beschadigd</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>een ander programma gebruikt deze</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>De scancache was beschadigd en is opnieuw opgebouwd.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>deze is beschadigd en kan niet opnieuw worden opgebouwd</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>De scancache wordt niet gebruikt: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>De scan stoppen</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Map scannen…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>%Ln audiobestand gevonden. Metadata lezen…</numerusform>
            <numerusform>%Ln audiobestanden gevonden. Metadata lezen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>%1 van %2 analyseren…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 van %2 geselecteerd</translation>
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
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>De bewerkingen tonen en ongedaan maken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Over Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Overgeslagen bestanden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln bestand overgeslagen, en waarom:</numerusform>
            <numerusform>%Ln bestanden overgeslagen, en waarom:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin heeft een grafisch scherm nodig, maar er is er geen ingesteld (DISPLAY en WAYLAND_DISPLAY zijn leeg).
Start het op een machine zonder scherm in een virtueel scherm:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: onbekende optie “%1” (zie “tessarin --help”)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: één map tegelijk, niet %1 (zie “tessarin --help”)</translation>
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
        <translation>Gebruik: tessarin [FOLDER]
Ruimt een mappenboom met muziekbestanden op: hernoemt de bestanden, verplaatst dubbele
kopieën naar de Prullenbak en deelt de bestanden in mappen in. Er verandert niets voordat
je bevestigt, en elke bewerking kan ongedaan worden gemaakt.

  FOLDER         het venster openen bij deze map, in het hulpmiddel dat het eerst toont
  -h, --help     deze hulp tonen en afsluiten
  --version      de versie tonen en afsluiten

Dezelfde hulpmiddelen zonder venster: tessarin-cli (zie tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: kan de map “%1” niet gebruiken: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>deze is niet leesbaar</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Dit item uitsluiten</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Dit item opnemen</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Scan gestopt. Er is niets gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln map of bestand kon niet worden gelezen</numerusform>
            <numerusform>%Ln mappen of bestanden konden niet worden gelezen</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>De bewerking is niet gestart, omdat de map “%1” niet kan worden gebruikt: %2. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>de playlistrij heeft geen titel</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>de playlistrij heeft geen artiest</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>de playlistrij heeft geen tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>de playlistrij heeft geen releasedatum</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>geen titel in de tags</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>geen artiest in de tags</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>geen BPM in de tags</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>geen jaar in de tags</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>de naam geeft geen BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>de naam geeft geen jaar</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>geen rij van de playlist kwam overeen met de naam</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>de tags konden niet worden gelezen of zijn leeg</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>de naam heeft niet de vorm “Songname - Artist”</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>de naam heeft niet de vorm “Artist - Songname”</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>na het opschonen van de naam bleef er geen titel over</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>er is geen artiest in de naam gevonden</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>“%1” van %2 ongedaan maken?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>“%1” van %2 ongedaan maken</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>In %1 wordt alles teruggedraaid wat de onderbroken bewerking heeft gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wordt %Ln wijziging teruggedraaid: de bestanden krijgen weer hun oude namen.</numerusform>
            <numerusform>In %1 worden %Ln wijzigingen teruggedraaid: de bestanden krijgen weer hun oude namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wordt %Ln wijziging teruggedraaid: de kopieën komen terug uit de Prullenbak.</numerusform>
            <numerusform>In %1 worden %Ln wijzigingen teruggedraaid: de kopieën komen terug uit de Prullenbak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wordt %Ln wijziging teruggedraaid: de bestanden gaan terug naar hun oude mappen.</numerusform>
            <numerusform>In %1 worden %Ln wijzigingen teruggedraaid: de bestanden gaan terug naar hun oude mappen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 wordt %Ln wijziging teruggedraaid: de bestanden gaan terug naar waar ze waren.</numerusform>
            <numerusform>In %1 worden %Ln wijzigingen teruggedraaid: de bestanden gaan terug naar waar ze waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Bewerking ongedaan maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Die bewerking staat niet meer in het logboek.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Die bewerking is al ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Een latere bewerking (%1) heeft een deel van dezelfde bestanden gewijzigd. Maak die eerst ongedaan.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>%Ln wijziging ongedaan gemaakt.</numerusform>
            <numerusform>%Ln wijzigingen ongedaan gemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>%Ln wijziging ongedaan gemaakt; bij %1 lukte dat niet (zie lijst).</numerusform>
            <numerusform>%Ln wijzigingen ongedaan gemaakt; bij %1 lukte dat niet (zie lijst).</numerusform>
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
        <translation>Er is niets gewijzigd: het verslag van deze bewerking kon niet worden weggeschreven (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Gestopt: het verslag van deze bewerking kon niet worden weggeschreven (%1), dus de rest is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>De kopieën op %1 zijn naar de eigen Prullenbak daarvan gegaan, %2, niet naar de Prullenbak in de persoonlijke map.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Kan de map “%1” niet gebruiken: %2.</translation>
    </message>
</context>
</TS>
