<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Informazioni su Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Mette in ordine un albero di cartelle di file musicali: li rinomina, sposta le copie duplicate nel Cestino e li ordina in cartelle.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Software libero sotto la GNU General Public License, versione 3 o qualsiasi versione successiva (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Disposizione dei canali illeggibile</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Il flusso audio non ha canali o frequenza di campionamento</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Nessun formato di uscita</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Nessun decodificatore per il flusso audio</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Formato audio non supportato</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Impossibile decodificare i dati audio</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Il file non contiene audio</translation>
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
        <translation>modificato dopo l’operazione</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>non c’è più</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>il suo vecchio posto è occupato</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>non è più nel Cestino</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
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
        <translation>Escludi questo elemento</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Includi questo elemento</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Comprimi il menu</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Espandi il menu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>nessun comando indicato (vedi «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help non accetta argomenti; usa «tessarin-cli COMMAND --help»</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version non accetta argomenti</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>comando sconosciuto «%1» (vedi «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 non accetta l’opzione «%2»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 non accetta un valore</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source accetta %1, non «%2»</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format accetta %1, non «%2»</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by accetta %1, non «%2»</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv richiede un file</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match accetta %1, non «%2»</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in richiede una cartella</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 richiede FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 accetta una sola FOLDER, non anche «%2»</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER è vuoto</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo accetta al massimo un BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history non accetta argomenti, non «%1»</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache accetta info o clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv viene letto solo con --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv richiede --csv FILE</translation>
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
        <translation>Uso: tessarin-cli COMMAND [OPTIONS]
Mette in ordine un albero di cartelle di file musicali. Senza --apply un comando mostra
soltanto cosa farebbe.

Comandi:
  rename FOLDER       Rinomina sul posto i file audio in «Songname - Artist» o «Artist - Songname»
  duplicates FOLDER   Sposta nel Cestino le copie in più degli stessi file, tenendone una per ciascuno
  restructure FOLDER  Sposta i file audio in cartelle per artista, artista/album, BPM o anno
  undo [BATCH]        Annulla l’ultima operazione registrata, o quella indicata
  history             Elenca le operazioni registrate
  cache info|clear    Mostra dov’è la cache di scansione e cosa contiene, oppure la svuota

Opzioni:
  --help              Mostra questo aiuto, o l’aiuto di un comando se indicato dopo il comando
  --version           Mostra la versione

Stato di uscita: 0 se tutto è stato fatto, 1 se alcuni elementi non sono riusciti, 2 per uso
errato, una cartella non utilizzabile o un CSV che non si carica, 130 se interrotto.
Vedi tessarin-cli(1).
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
        <translation>Uso: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                         [--format song-artist|artist-song] [--apply] [--json]
Rinomina sul posto i file audio sotto FOLDER, dentro le loro cartelle.

  --source SOURCE  Da dove vengono titolo e artista (predefinito: tags)
  --csv FILE       L’esportazione della playlist di Exportify letta da --source csv
  --format FORMAT  song-artist: «Songname - Artist» (predefinito); artist-song: «Artist - Songname»
  --apply          Esegue ogni rinomina prevista e registra l’operazione
  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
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
        <translation>Uso: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                             [--apply] [--json]
Trova le copie degli stessi file audio sotto FOLDER; tutte tranne una per ciascuno vanno
nel Cestino.

  --match MATCH    bytes: file identici byte per byte (predefinito); audio: gli stessi dati
                   audio, qualunque siano i tag; recording: la stessa registrazione in
                   qualsiasi formato, tramite impronte acustiche (restano le copie simili
                   per meno del 90 %)
  --keep-in DIR    In ogni gruppo tiene una copia sotto DIR, se ce n’è una; ripetilo per
                   altre cartelle, la prima indicata ha la precedenza
  --apply          Sposta nel Cestino ogni copia in più e registra l’operazione
  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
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
        <translation>Uso: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                              [--source %1] [--csv FILE] [--apply] [--json]
Sposta i file audio sotto FOLDER in una struttura di cartelle dentro FOLDER, poi rimuove
le cartelle rimaste vuote.

  --by STRUCTURE   Le cartelle da creare (predefinito: artist)
  --source SOURCE  Da dove vengono i dati dei brani (predefinito: tags)
  --csv FILE       L’esportazione della playlist di Exportify letta da --source csv
  --apply          Esegue ogni spostamento previsto e registra l’operazione
  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Uso: tessarin-cli undo [BATCH] [--json]
Annulla l’ultima operazione registrata, o quella indicata (vedi history). I file tornano
al loro vecchio posto senza sostituire nulla; i file cestinati tornano dal Cestino.

  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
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
        <translation>Uso: tessarin-cli cache info|clear [--json]
La cache di scansione conserva le impronte di --match recording, così un file che non è
cambiato non viene decodificato di nuovo.

  info             Stampa percorso, dimensione e numero di voci della cache
  clear            Svuota la cache
  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Uso: tessarin-cli history [--json]
Elenca le operazioni registrate, dalla più recente: id, ora, strumento, cartella, modifiche
e se l’operazione è stata annullata.

  --json           Stampa un unico documento JSON (vedi docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>percorso</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>dimensione</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>voci</translation>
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
        <translation>Svuotata la cache di scansione %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>impossibile svuotare la cache di scansione %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>sì</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>in parte (%Ln rimasta)</numerusform>
            <numerusform>in parte (%Ln rimaste)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Nessuna operazione registrata.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>OPERAZIONE</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ORA</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>STRUMENTO</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>MODIFICHE</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ANNULLATA</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>nessuna operazione «%1» nel registro (vedi «tessarin-cli history»)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>nessuna operazione da annullare nel registro</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>l’operazione «%1» è già stata annullata</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>operazione «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>impossibile usare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>interrotto; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>interrotto; il resto è stato lasciato com’era</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>rimuovi %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln saltato (%1)</numerusform>
            <numerusform>%Ln saltati (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln file può essere rinominato</numerusform>
            <numerusform>%Ln file possono essere rinominati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln file verrà spostato</numerusform>
            <numerusform>%Ln file verranno spostati</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>metadati mancanti o già al suo posto</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>tieni</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>cestino</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>resta</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 in %2 · %3 recuperabili</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln file duplicato</numerusform>
            <numerusform>%Ln file duplicati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln gruppo</numerusform>
            <numerusform>%Ln gruppi</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>impossibile tenere copie in «%1»: non è dentro «%2»</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nessun duplicato trovato – la tua libreria è in ordine.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>lasciato al suo posto: simile per meno del %1 %</translation>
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
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identico</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>altro formato</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>altra risoluzione</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>altro bitrate</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>meno tag</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>altri tag</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>stessa registrazione</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>stesso audio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>simile al %1 %</translation>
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
        <translation>la copia tenuta è cambiata dopo la scansione</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>la copia tenuta non c’è più</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>il suo audio non corrisponde più alla copia tenuta</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>non è più identico alla copia tenuta</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>la copia tenuta non era più al suo posto dopo che questa copia è andata nel Cestino; questa copia è stata rimessa al suo posto</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>la copia tenuta non era più al suo posto dopo che questa copia è andata nel Cestino, e non è stato possibile rimettere questa copia al suo posto; è nel Cestino</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>la copia tenuta non era più al suo posto dopo che questa copia è andata nel Cestino, e non è stato possibile rimettere questa copia al suo posto; è nel Cestino (%1)</translation>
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
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Le sottocartelle sono incluse. I file contano come duplicati solo se sono identici byte per byte.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Identifica i duplicati</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Conta come copie</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Preferisci copie in</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>In ogni gruppo si tiene la copia nella prima cartella dell’elenco che ne contiene una.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Verifica e conferma</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nessun duplicato trovato – la tua libreria è in ordine.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln file duplicato</numerusform>
            <numerusform>%Ln file duplicati</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Di ogni brano si tiene una copia. I file rimossi vanno nel Cestino, da cui puoi recuperarli.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>in %Ln gruppo · %1 recuperabili</numerusform>
            <numerusform>in %Ln gruppi · %1 recuperabili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Conferma – Sposta %Ln file nel Cestino</numerusform>
            <numerusform>Conferma – Sposta %Ln file nel Cestino</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Spostato %Ln nel Cestino, %1 non riusciti.</numerusform>
            <numerusform>Spostati %Ln nel Cestino, %1 non riusciti.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>«%1» non è dentro la cartella scelta.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln file non è stato confrontato</numerusform>
            <numerusform>%Ln file non sono stati confrontati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Confronto di %Ln file…</numerusform>
            <numerusform>Confronto di %Ln file…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Calcolo dell’impronta %1 di %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Calcolo dell’hash del candidato %1 di %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>lasciato al suo posto: la copia tenuta del suo gruppo non era al suo posto dopo che un’altra copia è andata nel Cestino</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>Spostato %Ln file duplicato nel Cestino. Di ogni brano è rimasta una copia al suo posto.</numerusform>
            <numerusform>Spostati %Ln file duplicati nel Cestino. Di ogni brano è rimasta una copia al suo posto.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Rimuovi duplicati</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Ristruttura cartelle</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Rinomina i brani da metadati, CSV o nomi dei file</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Trova le copie identiche byte per byte e spostale nel Cestino</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Organizza i file in cartelle per artista, album, BPM o anno</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>un’altra operazione sta modificando questo elemento, una cartella al suo interno o una cartella che lo contiene</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>modificato dopo la scansione</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>il Cestino della cartella home non può essere usato (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Impossibile decodificare l’audio: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>il programma per le impronte non si è avviato</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>il programma per le impronte non è riuscito</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Cambia cartella</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Nessuna cartella selezionata</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Seleziona cartella…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, la copia che viene tenuta</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, una copia duplicata</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Tieni questa copia</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Non annullata</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Annullata in parte (%Ln rimasta)</numerusform>
            <numerusform>Annullata in parte (%Ln rimaste)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullata</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln modifica · %1</numerusform>
            <numerusform>%Ln modifiche · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Annulla…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Annulla questa operazione, dopo una conferma</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Le operazioni che hai confermato, dalla più recente. Con Annulla ne annulli una.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Ancora nessuna operazione. Ogni modifica confermata ai file viene registrata qui, così da poterla annullare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Cambia file CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Nessun CSV caricato</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Carica CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln brano</numerusform>
            <numerusform>%Ln brani</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Seleziona la cartella che contiene la tua musica (sottocartelle incluse).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Seleziona l’esportazione della playlist di Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Scegli CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV di Exportify (carica file)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Metadati del file (tag)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Nome file attuale (Songname - Artist)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Nome file attuale (Artist - Songname)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Ricava dal nome file</translation>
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
        <translation>Artista</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Artista → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>File identici</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Stesso audio, altri tag</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Stessa registrazione, qualsiasi formato</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Avvia la scansione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Esci dall’anteprima</translation>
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
        <translation>Mostra i file saltati e il motivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln saltato (%1)</numerusform>
            <numerusform>%Ln saltati (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Carica un file CSV per la scansione: questa fonte prende da lì i dati dei brani.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Impossibile leggere quel CSV – è un’esportazione di Exportify con una colonna «Track Name»?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Impossibile leggere quel CSV – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 file/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Avanzamento della scansione</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Non confrontato: più corto di 10 secondi</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Non confrontato: silenzioso o quasi</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Non confrontato: troppo poco audio per giudicare</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>nome già corretto</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Le sottocartelle sono incluse. I file vengono rinominati sul posto – nulla viene spostato.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Identifica titolo e artista</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Leggi titolo e artista da</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nuovo nome file</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Anteprima e conferma</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Analizza file</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln file può essere rinominato</numerusform>
            <numerusform>%Ln file possono essere rinominati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln saltato (metadati inutilizzabili o nome già corretto)</numerusform>
            <numerusform>%Ln saltati (metadati inutilizzabili o nome già corretto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Conferma – Rinomina %Ln file</numerusform>
            <numerusform>Conferma – Rinomina %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Ripulisce i nomi disordinati (ad es. download da YouTube): toglie ID come «[UhOKGHENpms]», codici come «BJTF #9-3» e frasi come «official video» o «downloaded». Se viene riconosciuto un artista (schema Artist - Songname), viene usato con il formato scelto; altrimenti il file riceve solo il titolo ripulito.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>nessuna riga della playlist corrisponde o nome già corretto</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>metadati inutilizzabili o nome già corretto</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Rinominato %Ln file, %1 non riusciti (vedi elenco).</numerusform>
            <numerusform>Rinominati %Ln file, %1 non riusciti (vedi elenco).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Rinominato %Ln file. Tutti i file sono rimasti nelle loro cartelle originali.</numerusform>
            <numerusform>Rinominati %Ln file. Tutti i file sono rimasti nelle loro cartelle originali.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>la cartella di destinazione è un collegamento simbolico</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>già al suo posto</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Le sottocartelle sono incluse. La nuova struttura viene creata dentro questa cartella.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Metadati attuali dei file</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Leggi i metadati da</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Struttura delle cartelle</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Organizza in</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Anteprima e conferma</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Anteprima modifiche</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln file verrà spostato</numerusform>
            <numerusform>%Ln file verranno spostati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln saltato (metadati mancanti o già al suo posto)</numerusform>
            <numerusform>%Ln saltati (metadati mancanti o già al loro posto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Conferma – Sposta %Ln file</numerusform>
            <numerusform>Conferma – Sposta %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Esempio: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>Spostato %Ln file nella nuova struttura di cartelle.</numerusform>
            <numerusform>Spostati %Ln file nella nuova struttura di cartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Rimossa %Ln cartella vuota.</numerusform>
            <numerusform>Rimosse %Ln cartelle vuote.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln non riuscito (vedi elenco).</numerusform>
            <numerusform>%Ln non riusciti (vedi elenco).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Ogni cartella lasciata vuota dagli spostamenti verrà rimossa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>Verrà rimossa %Ln cartella vuota, e ogni cartella lasciata vuota dagli spostamenti</numerusform>
            <numerusform>Verranno rimosse %Ln cartelle vuote, e ogni cartella lasciata vuota dagli spostamenti</numerusform>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostra in File</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Annulla l’ultima operazione</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Apri la cartella nel gestore di file</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiata</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>un altro programma la sta usando</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>La cache di scansione era danneggiata ed è stata ricostruita.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>è danneggiata e non può essere ricostruita</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>non è possibile creare la sua cartella</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>La cache di scansione non viene usata: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Ferma la scansione</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Scansione della cartella…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Trovato %Ln file audio. Lettura dei metadati…</numerusform>
            <numerusform>Trovati %Ln file audio. Lettura dei metadati…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analisi di %1 di %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 di %2 selezionati</translation>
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
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Mostra le operazioni e annullale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Informazioni su Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>File saltati</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln file saltato, con il motivo:</numerusform>
            <numerusform>%Ln file saltati, con il motivo:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin ha bisogno di uno schermo grafico e non ne è impostato nessuno (DISPLAY e WAYLAND_DISPLAY sono vuote).
Su una macchina senza schermo, avvialo in uno schermo virtuale:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: opzione sconosciuta «%1» (vedi «tessarin --help»)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: una cartella alla volta, non %1 (vedi «tessarin --help»)</translation>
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
        <translation>Uso: tessarin [FOLDER]
Mette in ordine un albero di cartelle di file musicali: rinomina i file, sposta le copie
duplicate nel Cestino e ordina i file in cartelle. Nulla cambia prima della tua conferma
e ogni operazione può essere annullata.

  FOLDER         apre la finestra su questa cartella, nello strumento mostrato per primo
  -h, --help     mostra questo aiuto ed esce
  --version      mostra la versione ed esce

Gli stessi strumenti senza finestra: tessarin-cli (vedi tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: impossibile usare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non può essere letta</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Escludi questo elemento</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Includi questo elemento</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Scansione interrotta. Non è stato modificato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>Impossibile leggere %Ln cartella o file</numerusform>
            <numerusform>Impossibile leggere %Ln cartelle o file</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>L’operazione non è stata avviata perché la cartella «%1» non può essere usata: %2. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>la sua riga della playlist non ha il titolo del brano</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>la sua riga della playlist non ha l’artista</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>la sua riga della playlist non ha il tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>la sua riga della playlist non ha la data di uscita</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>nessun titolo nei tag</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>nessun artista nei tag</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>nessun BPM nei tag</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>nessun anno nei tag</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>il nome non indica il BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>il nome non indica l’anno</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>nessuna riga della playlist corrisponde al nome</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>i tag non si possono leggere o sono vuoti</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>il nome non ha la forma «Songname - Artist»</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>il nome non ha la forma «Artist - Songname»</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>dopo la pulizia del nome non è rimasto nessun titolo</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>nel nome non è stato trovato nessun artista</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Annullare «%1» del %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Annulla «%1» del %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>In %1 viene annullato tutto ciò che l’operazione interrotta aveva modificato.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 verrà annullata %Ln modifica: i file riprendono i vecchi nomi.</numerusform>
            <numerusform>In %1 verranno annullate %Ln modifiche: i file riprendono i vecchi nomi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 verrà annullata %Ln modifica: le copie tornano dal Cestino.</numerusform>
            <numerusform>In %1 verranno annullate %Ln modifiche: le copie tornano dal Cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 verrà annullata %Ln modifica: i file tornano nelle vecchie cartelle.</numerusform>
            <numerusform>In %1 verranno annullate %Ln modifiche: i file tornano nelle vecchie cartelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1 verrà annullata %Ln modifica: i file tornano dov’erano.</numerusform>
            <numerusform>In %1 verranno annullate %Ln modifiche: i file tornano dov’erano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Annulla operazione</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Quell’operazione non è più nel registro.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Quell’operazione è già stata annullata.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Un’operazione successiva (%1) ha modificato alcuni degli stessi file. Annulla prima quella.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Annullata %Ln modifica.</numerusform>
            <numerusform>Annullate %Ln modifiche.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Annullata %Ln modifica; %1 non annullabili (vedi elenco).</numerusform>
            <numerusform>Annullate %Ln modifiche; %1 non annullabili (vedi elenco).</numerusform>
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
        <translation>Non è stato modificato nulla: non è stato possibile scrivere il registro di questa operazione (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Interrotto: non è stato possibile scrivere il registro di questa operazione (%1), quindi il resto è stato lasciato com’era.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Le copie su %1 sono andate nel suo Cestino, %2, non nel Cestino della cartella home.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile usare la cartella «%1»: %2.</translation>
    </message>
</context>
</TS>
