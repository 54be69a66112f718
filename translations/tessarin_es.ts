<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Acerca de Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Ordena un árbol de carpetas de archivos de música: les cambia el nombre, mueve las copias duplicadas a la Papelera y los organiza en carpetas.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Creado con</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Disposición de canales ilegible</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>El flujo de audio no tiene canales o frecuencia de muestreo</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>No hay formato de salida</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>No hay decodificador para el flujo de audio</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Formato de audio no admitido</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>No se pueden decodificar los datos de audio</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>El archivo no contiene audio</translation>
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
        <translation>cambió desde el lote</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>su ubicación anterior está ocupada</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>ya no está en la Papelera</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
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
        <translation>Excluir este elemento</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Incluir este elemento</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Contraer el menú</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Expandir el menú</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>no se indicó ninguna orden (consulte «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help no admite argumentos; use «tessarin-cli COMMAND --help»</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version no admite argumentos</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>orden desconocida «%1» (consulte «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 no admite la opción «%2»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source admite %1, no «%2»</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format admite %1, no «%2»</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by admite %1, no «%2»</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv necesita un archivo</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match admite %1, no «%2»</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in necesita una carpeta</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 necesita una FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 admite una sola FOLDER, no también «%2»</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>la FOLDER está vacía</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo admite como máximo un BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history no admite argumentos, no «%1»</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache admite info o clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv solo se lee con --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv necesita --csv FILE</translation>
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
Ordena un árbol de carpetas de archivos de música. Sin --apply, una orden solo muestra
lo que haría.

Órdenes:
  rename FOLDER       Renombra los archivos de audio en su sitio como «Canción - Artista»
                      o «Artista - Canción»
  duplicates FOLDER   Mueve a la Papelera las copias sobrantes de cada archivo y conserva una
  restructure FOLDER  Mueve archivos de audio a carpetas de Artista, Artista/Álbum, BPM o Año
  undo [BATCH]        Deshace el último lote registrado, o el indicado
  history             Lista los lotes registrados
  cache info|clear    Muestra dónde está la caché de análisis y qué contiene, o la vacía

Opciones:
  --help              Muestra esta ayuda, o la de una orden si va después de la orden
  --version           Muestra la versión

Estado de salida: 0 si se hizo todo, 1 si fallaron algunos elementos, 2 por uso
incorrecto, una carpeta que no se puede usar o un CSV que no se carga, 130 si se interrumpió.
Consulte tessarin-cli(1).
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
Renombra los archivos de audio bajo FOLDER en su sitio, dentro de sus propias carpetas.

  --source SOURCE  De dónde salen la canción y el artista (predeterminado: tags)
  --csv FILE       La exportación de Exportify (lista de reproducción) que lee --source csv
  --format FORMAT  song-artist: «Canción - Artista» (predeterminado);
                   artist-song: «Artista - Canción»
  --apply          Realiza todos los cambios de nombre previstos y registra el lote
  --json           Imprime un documento JSON (consulte docs/cli-json.md)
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
Busca copias de los mismos archivos de audio bajo FOLDER; de cada uno, todas las copias
menos una van a la Papelera.

  --match MATCH    bytes: archivos idénticos byte a byte (predeterminado); audio: los
                   mismos datos de audio, sean cuales sean las etiquetas; recording: la
                   misma grabación en cualquier formato, por huellas acústicas (las copias
                   con menos del 90 % de similitud se quedan)
  --keep-in DIR    En cada grupo, conserva una copia bajo DIR si la hay; repítala para más
                   carpetas, la primera indicada tiene prioridad
  --apply          Mueve todas las copias sobrantes a la Papelera y registra el lote
  --json           Imprime un documento JSON (consulte docs/cli-json.md)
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
Mueve los archivos de audio bajo FOLDER a una estructura de carpetas dentro de FOLDER
y después elimina las carpetas que quedan vacías.

  --by STRUCTURE   Las carpetas que se crean (predeterminado: artist)
  --source SOURCE  De dónde salen los datos de las canciones (predeterminado: tags)
  --csv FILE       La exportación de Exportify (lista de reproducción) que lee --source csv
  --apply          Realiza todos los movimientos previstos y registra el lote
  --json           Imprime un documento JSON (consulte docs/cli-json.md)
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
Deshace el último lote registrado, o el lote indicado (consulte history). Los archivos
vuelven a sus ubicaciones anteriores sin reemplazar nada; los que se enviaron a la Papelera
vuelven de ella.

  --json           Imprime un documento JSON (consulte docs/cli-json.md)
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
La caché de análisis guarda las huellas de --match recording, para que un archivo que
no ha cambiado no se vuelva a decodificar.

  info             Imprime la ruta, el tamaño y el número de entradas de la caché
  clear            Vacía la caché
  --json           Imprime un documento JSON (consulte docs/cli-json.md)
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
Lista los lotes registrados, del más reciente al más antiguo: id., fecha, herramienta,
carpeta, cambios y si el lote se deshizo.

  --json           Imprime un documento JSON (consulte docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>ruta</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>tamaño</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>entradas</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 byte)</numerusform>
            <numerusform>%1 (%2 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Se vació la caché de análisis %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>no se puede vaciar la caché de análisis %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>sí</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>en parte (queda %Ln)</numerusform>
            <numerusform>en parte (quedan %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>No hay lotes registrados.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>LOTE</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>HERRAMIENTA</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>CAMBIOS</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>DESHECHO</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>no hay ningún lote «%1» en el registro (consulte «tessarin-cli history»)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>no hay ningún lote que deshacer en el registro</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>el lote «%1» ya se deshizo</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>lote «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>no se puede usar la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>interrumpido; no se cambió nada</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>interrumpido; el resto se dejó como estaba</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>eliminar %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln omitido (%1)</numerusform>
            <numerusform>%Ln omitidos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>Se puede renombrar %Ln archivo</numerusform>
            <numerusform>Se pueden renombrar %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>Se moverá %Ln archivo</numerusform>
            <numerusform>Se moverán %Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>faltan metadatos o ya está en su sitio</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>conservar</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>papelera</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>queda</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 en %2 · %3 recuperables</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln archivo duplicado</numerusform>
            <numerusform>%Ln archivos duplicados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln grupo</numerusform>
            <numerusform>%Ln grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>no se pueden conservar copias en «%1»: no está dentro de «%2»</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>No se encontraron duplicados: su biblioteca está limpia.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>se deja en su sitio: menos del %1 % de similitud</translation>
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
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>idéntica</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>otro formato</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>otra resolución</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>otra tasa de bits</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>menos etiquetas</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>otras etiquetas</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>misma grabación</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>mismo audio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>%1 % de similitud</translation>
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
        <translation>la copia conservada cambió desde el análisis</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>la copia conservada ya no está</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>su audio ya no coincide con la copia conservada</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>ya no es idéntica a la copia conservada</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>la copia conservada ya no estaba en su sitio después de que esta copia fuera a la Papelera; esta copia se restauró</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>la copia conservada ya no estaba en su sitio después de que esta copia fuera a la Papelera, y esta copia no se pudo restaurar; está en la Papelera</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>la copia conservada ya no estaba en su sitio después de que esta copia fuera a la Papelera, y esta copia no se pudo restaurar; está en la Papelera (%1)</translation>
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
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Se incluyen las subcarpetas. Los archivos solo cuentan como duplicados si son idénticos byte a byte.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Identificar duplicados</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Contar como copias</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Preferir copias en</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>En cada grupo se conserva la copia de la primera carpeta de la lista que tenga una.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Revisar y confirmar</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>No se encontraron duplicados: su biblioteca está limpia.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln archivo duplicado</numerusform>
            <numerusform>%Ln archivos duplicados</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Se conserva una copia de cada pista. Los archivos eliminados van a la Papelera, así que puede recuperarlos.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>en %Ln grupo · %1 recuperables</numerusform>
            <numerusform>en %Ln grupos · %1 recuperables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Confirmar: mover %Ln archivo a la Papelera</numerusform>
            <numerusform>Confirmar: mover %Ln archivos a la Papelera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Se movió %Ln a la Papelera; errores: %1.</numerusform>
            <numerusform>Se movieron %Ln a la Papelera; errores: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>«%1» no está dentro de la carpeta elegida.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln archivo no se comparó</numerusform>
            <numerusform>%Ln archivos no se compararon</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Comparando %Ln archivo…</numerusform>
            <numerusform>Comparando %Ln archivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Calculando huellas acústicas: %1 de %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Calculando el hash del candidato %1 de %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>se deja en su sitio: la copia conservada de su grupo no estaba en su sitio después de que otra copia fuera a la Papelera</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>Se movió %Ln archivo duplicado a la Papelera. Se conservó en su sitio una copia de cada pista.</numerusform>
            <numerusform>Se movieron %Ln archivos duplicados a la Papelera. Se conservó en su sitio una copia de cada pista.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Renombrar archivos</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Reestructurar carpetas</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Renombrar pistas a partir de metadatos, un CSV o los nombres de archivo</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Buscar copias idénticas byte a byte y enviarlas a la Papelera</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Organizar archivos en carpetas por artista, álbum, BPM o año</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>otro lote está modificando esta carpeta, una carpeta dentro de ella o una carpeta que la contiene</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>cambió desde el análisis</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>no se puede usar la Papelera personal (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>No se pudo decodificar el audio: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>no se pudo iniciar el cálculo de huellas acústicas</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>falló el cálculo de huellas acústicas</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Cambiar la carpeta</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Ninguna carpeta seleccionada</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Seleccionar carpeta…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, la copia que se conserva</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, una copia duplicada</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Conservar esta copia</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>No deshecho</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Deshecho en parte (queda %Ln)</numerusform>
            <numerusform>Deshecho en parte (quedan %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln cambio · %1</numerusform>
            <numerusform>%Ln cambios · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Deshacer…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Deshacer este lote (pide confirmación)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Los lotes de cambios que confirmó, del más reciente al más antiguo. Deshacer revierte uno.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Aún no hay lotes. Cada cambio de archivos confirmado se registra aquí para poder deshacerlo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Cambiar el archivo CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Ningún CSV cargado</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Cargar CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln pista</numerusform>
            <numerusform>%Ln pistas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Seleccione la carpeta que contiene su música (se incluyen las subcarpetas).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Seleccione la exportación de su lista de reproducción de Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Elegir CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV de Exportify (cargar archivo)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Metadatos del archivo (etiquetas)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Nombre actual (Canción - Artista)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Nombre actual (Artista - Canción)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Deducir del nombre de archivo</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Canción - Artista</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Artista - Canción</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Artista → Álbum</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Archivos idénticos</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Mismo audio, otras etiquetas</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Misma grabación, cualquier formato</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Iniciar el análisis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Salir de la vista previa</translation>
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
        <translation>Mostrar los archivos omitidos y el motivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln omitido (%1)</numerusform>
            <numerusform>%Ln omitidos (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Cargue un archivo CSV para analizar con él: esta fuente toma de él los datos de las canciones.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>No se pudo leer ese CSV: ¿es una exportación de Exportify con una columna «Track Name»?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>No se pudo leer ese CSV: %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 archivos/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Progreso del análisis</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>No comparado: dura menos de 10 segundos</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>No comparado: silencioso o casi silencioso</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>No comparado: muy poco audio para juzgar</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>ya tiene el nombre correcto</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Se incluyen las subcarpetas. Los archivos se renombran en su sitio: nada se mueve.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Identificar canción y artista</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Leer canción y artista de</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nuevo nombre de archivo</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Vista previa y confirmación</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Analizar archivos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>Se puede renombrar %Ln archivo</numerusform>
            <numerusform>Se pueden renombrar %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln omitido (sin metadatos útiles o ya tiene el nombre correcto)</numerusform>
            <numerusform>%Ln omitidos (sin metadatos útiles o ya tienen el nombre correcto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Confirmar: renombrar %Ln archivo</numerusform>
            <numerusform>Confirmar: renombrar %Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Limpia nombres desordenados (p. ej., descargas de YouTube): quita identificadores como «[UhOKGHENpms]», códigos como «BJTF #9-3» y frases como «official video» o «downloaded». Si se puede detectar un artista (patrón Artista - Canción), se usa con el formato elegido; si no, el archivo recibe solo el nombre de la canción ya limpio.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>ninguna fila de la lista de reproducción coincidió o ya tiene el nombre correcto</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>sin metadatos útiles o ya tiene el nombre correcto</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Se renombró %Ln archivo; errores: %1 (vea la lista).</numerusform>
            <numerusform>Se renombraron %Ln archivos; errores: %1 (vea la lista).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Se renombró %Ln archivo. Todos los archivos siguen en sus carpetas originales.</numerusform>
            <numerusform>Se renombraron %Ln archivos. Todos los archivos siguen en sus carpetas originales.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>la carpeta de destino es un enlace simbólico</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>ya está en su sitio</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Se incluyen las subcarpetas. La nueva estructura se crea dentro de esta carpeta.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Metadatos actuales de los archivos</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Leer metadatos de</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Estructura de carpetas</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Organizar en</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Vista previa y confirmación</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Previsualizar cambios</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>Se moverá %Ln archivo</numerusform>
            <numerusform>Se moverán %Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln omitido (faltan metadatos o ya está en su sitio)</numerusform>
            <numerusform>%Ln omitidos (faltan metadatos o ya están en su sitio)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Confirmar: mover %Ln archivo</numerusform>
            <numerusform>Confirmar: mover %Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Ejemplo: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>Se movió %Ln archivo a la nueva estructura de carpetas.</numerusform>
            <numerusform>Se movieron %Ln archivos a la nueva estructura de carpetas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Se eliminó %Ln carpeta vacía.</numerusform>
            <numerusform>Se eliminaron %Ln carpetas vacías.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln falló (vea la lista).</numerusform>
            <numerusform>%Ln fallaron (vea la lista).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Se eliminará cualquier carpeta que quede vacía tras los movimientos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>Se eliminará %Ln carpeta vacía, y cualquier carpeta que quede vacía tras los movimientos</numerusform>
            <numerusform>Se eliminarán %Ln carpetas vacías, y cualquier carpeta que quede vacía tras los movimientos</numerusform>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostrar en Archivos</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Deshacer el último lote</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Abrir la carpeta en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>otro programa la está usando</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>La caché de análisis estaba dañada y se ha reconstruido.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>está dañada y no se puede reconstruir</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>No se usa la caché de análisis: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Detener el análisis</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Analizando la carpeta…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Se encontró %Ln archivo de audio. Leyendo metadatos…</numerusform>
            <numerusform>Se encontraron %Ln archivos de audio. Leyendo metadatos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analizando %1 de %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 de %2 seleccionados</translation>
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
        <translation>Historial</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Mostrar los lotes y deshacerlos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Acerca de Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Archivos omitidos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln archivo omitido, y el motivo:</numerusform>
            <numerusform>%Ln archivos omitidos, y el motivo:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Archivo</translation>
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
        <translation>Tessarin necesita una pantalla gráfica y no hay ninguna definida (DISPLAY y WAYLAND_DISPLAY
están vacías). En un equipo sin pantalla, ejecútelo en una virtual:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: opción desconocida «%1» (consulte «tessarin --help»)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: una carpeta cada vez, no %1 (consulte «tessarin --help»)</translation>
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
Ordena un árbol de carpetas de archivos de música: les cambia el nombre, mueve las copias
duplicadas a la Papelera y los organiza en carpetas. Nada cambia antes de que lo confirme,
y cada lote se puede deshacer.

  FOLDER         abre la ventana en esta carpeta, en la herramienta que muestra primero
  -h, --help     muestra esta ayuda y sale
  --version      muestra la versión y sale

Las mismas herramientas sin ventana: tessarin-cli (consulte tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: no se puede usar la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Excluir este elemento</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Incluir este elemento</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Análisis detenido. No se cambió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>No se pudo leer %Ln carpeta o archivo</numerusform>
            <numerusform>No se pudieron leer %Ln carpetas o archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>El lote no se inició porque no se puede usar la carpeta «%1»: %2. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>su fila de la lista de reproducción no tiene nombre de pista</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>su fila de la lista de reproducción no tiene artista</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>su fila de la lista de reproducción no tiene tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>su fila de la lista de reproducción no tiene fecha de lanzamiento</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>sin título en sus etiquetas</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>sin artista en sus etiquetas</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>sin BPM en sus etiquetas</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>sin año en sus etiquetas</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>su nombre no indica BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>su nombre no indica año</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>ninguna fila de la lista de reproducción coincidió con su nombre</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>sus etiquetas no se pudieron leer o están vacías</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>su nombre no tiene la forma «Canción - Artista»</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>su nombre no tiene la forma «Artista - Canción»</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>no quedó ningún nombre de canción tras limpiar su nombre</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>no se encontró ningún artista en su nombre</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>¿Deshacer «%1» del %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Deshacer «%1» del %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>En %1 se revierte todo lo que cambió el lote interrumpido.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>En %1 se revertirá %Ln cambio: los archivos recuperan sus nombres anteriores.</numerusform>
            <numerusform>En %1 se revertirán %Ln cambios: los archivos recuperan sus nombres anteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>En %1 se revertirá %Ln cambio: las copias vuelven de la Papelera.</numerusform>
            <numerusform>En %1 se revertirán %Ln cambios: las copias vuelven de la Papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>En %1 se revertirá %Ln cambio: los archivos vuelven a sus carpetas anteriores.</numerusform>
            <numerusform>En %1 se revertirán %Ln cambios: los archivos vuelven a sus carpetas anteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>En %1 se revertirá %Ln cambio: los archivos vuelven a donde estaban.</numerusform>
            <numerusform>En %1 se revertirán %Ln cambios: los archivos vuelven a donde estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Deshacer lote</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Ese lote ya no está en el registro.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Ese lote ya se deshizo.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Un lote posterior (%1) cambió algunos de los mismos archivos. Deshaga ese primero.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Se deshizo %Ln cambio.</numerusform>
            <numerusform>Se deshicieron %Ln cambios.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Se deshizo %Ln cambio; %1 no se pudieron deshacer (vea la lista).</numerusform>
            <numerusform>Se deshicieron %Ln cambios; %1 no se pudieron deshacer (vea la lista).</numerusform>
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
        <translation>No se cambió nada: no se pudo escribir el registro de este lote (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Detenido: no se pudo escribir el registro de este lote (%1), así que el resto se dejó como estaba.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Las copias de %1 fueron a su propia Papelera, %2, no a la Papelera personal.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>No se puede usar la carpeta «%1»: %2.</translation>
    </message>
</context>
</TS>
