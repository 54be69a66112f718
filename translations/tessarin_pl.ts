<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>O programie Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Porządkuje drzewo katalogów z plikami muzycznymi: zmienia ich nazwy, przenosi zduplikowane kopie do kosza i sortuje pliki do katalogów.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub dowolnej późniejszej (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Korzysta z</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Nieczytelny układ kanałów</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Strumień audio nie ma kanałów lub częstotliwości próbkowania</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Brak formatu wyjściowego</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Brak dekodera dla strumienia audio</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Nieobsługiwany format audio</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Nie można zdekodować danych audio</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Plik nie zawiera dźwięku</translation>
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
        <translation>zmieniony po wykonaniu pakietu</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>jego dawne miejsce jest zajęte</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>nie ma go już w koszu</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtów</numerusform>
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
        <translation>Wyklucz ten element</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Uwzględnij ten element</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Zwiń menu</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Rozwiń menu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>nie podano polecenia (zob. „tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help nie przyjmuje argumentów; należy użyć „tessarin-cli COMMAND --help”</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>nieznane polecenie „%1” (zob. „tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 nie przyjmuje opcji „%2”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source przyjmuje %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format przyjmuje %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by przyjmuje %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv wymaga pliku</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match przyjmuje %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in wymaga katalogu</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 wymaga argumentu FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 przyjmuje jeden FOLDER, a podano też „%2”</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>argument FOLDER jest pusty</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo przyjmuje najwyżej jeden BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history nie przyjmuje argumentów, a podano „%1”</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache przyjmuje info lub clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv jest odczytywane tylko z --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv wymaga --csv FILE</translation>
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
        <translation>Użycie: tessarin-cli COMMAND [OPTIONS]
Porządkuje drzewo katalogów z plikami muzycznymi. Bez --apply polecenie tylko pokazuje,
co by zrobiło.

Polecenia:
  rename FOLDER       Zmienia nazwy plików audio w miejscu na „Tytuł - Wykonawca”
                      lub „Wykonawca - Tytuł”
  duplicates FOLDER   Przenosi nadmiarowe kopie tych samych plików do kosza, zachowując
                      po jednej
  restructure FOLDER  Przenosi pliki audio do katalogów według wykonawcy, wykonawcy/albumu,
                      BPM lub roku
  undo [BATCH]        Cofa ostatni zapisany pakiet zmian lub pakiet o podanej nazwie
  history             Wyświetla zapisane pakiety zmian
  cache info|clear    Pokazuje położenie i zawartość pamięci podręcznej skanowania
                      lub ją opróżnia

Opcje:
  --help              Wyświetla tę pomoc lub, po nazwie polecenia, pomoc polecenia
  --version           Wyświetla wersję

Kod wyjścia: 0, gdy wszystko wykonano; 1, gdy niektóre elementy się nie powiodły; 2 przy
błędnym użyciu, katalogu, którego nie można użyć, lub pliku CSV, którego nie można wczytać;
130 po przerwaniu.
Zob. tessarin-cli(1).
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
        <translation>Użycie: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                            [--format song-artist|artist-song] [--apply] [--json]
Zmienia nazwy plików audio w FOLDER w miejscu, w ich własnych katalogach.

  --source SOURCE  Skąd pochodzą tytuł i wykonawca (domyślnie: tags)
  --csv FILE       Eksport listy odtwarzania z Exportify odczytywany przez --source csv
  --format FORMAT  song-artist: „Tytuł - Wykonawca” (domyślnie);
                   artist-song: „Wykonawca - Tytuł”
  --apply          Wykonuje wszystkie zaplanowane zmiany nazw i zapisuje pakiet
  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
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
        <translation>Użycie: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                                [--apply] [--json]
Znajduje kopie tych samych plików audio w FOLDER; wszystkie kopie poza jedną trafiają do kosza.

  --match MATCH    bytes: pliki identyczne co do bajtu (domyślnie); audio: te same dane
                   audio bez względu na znaczniki; recording: to samo nagranie w dowolnym
                   formacie, według odcisków akustycznych (kopie podobne w mniej niż 90 %
                   są pozostawiane)
  --keep-in DIR    W każdej grupie zachowuje kopię w DIR, jeśli taka istnieje; można podać
                   wielokrotnie dla kolejnych katalogów, pierwszy podany ma pierwszeństwo
  --apply          Przenosi wszystkie nadmiarowe kopie do kosza i zapisuje pakiet
  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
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
        <translation>Użycie: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                 [--source %1] [--csv FILE] [--apply] [--json]
Przenosi pliki audio z FOLDER do struktury katalogów wewnątrz FOLDER, a następnie usuwa
katalogi, które pozostały puste.

  --by STRUCTURE   Katalogi do utworzenia (domyślnie: artist)
  --source SOURCE  Skąd pochodzą dane utworów (domyślnie: tags)
  --csv FILE       Eksport listy odtwarzania z Exportify odczytywany przez --source csv
  --apply          Wykonuje wszystkie zaplanowane przeniesienia i zapisuje pakiet
  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Użycie: tessarin-cli undo [BATCH] [--json]
Cofa ostatni zapisany pakiet zmian lub pakiet o podanej nazwie (zob. history). Pliki wracają
na dawne miejsca bez zastępowania czegokolwiek; pliki z kosza wracają z kosza.

  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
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
        <translation>Użycie: tessarin-cli cache info|clear [--json]
Pamięć podręczna skanowania przechowuje odciski akustyczne dla --match recording, aby plik,
który się nie zmienił, nie był ponownie dekodowany.

  info             Wypisuje ścieżkę, rozmiar i liczbę wpisów pamięci podręcznej
  clear            Opróżnia pamięć podręczną
  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Użycie: tessarin-cli history [--json]
Wyświetla zapisane pakiety zmian, od najnowszego: identyfikator, czas, narzędzie, katalog,
liczbę zmian i informację, czy pakiet został cofnięty.

  --json           Wypisuje jeden dokument JSON (zob. docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>rozmiar</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>wpisy</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 bajt)</numerusform>
            <numerusform>%1 (%2 bajty)</numerusform>
            <numerusform>%1 (%2 bajtów)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Opróżniono pamięć podręczną skanowania %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>nie można opróżnić pamięci podręcznej skanowania %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>tak</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>częściowo (pozostała %Ln)</numerusform>
            <numerusform>częściowo (pozostały %Ln)</numerusform>
            <numerusform>częściowo (pozostało %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Brak zapisanych pakietów zmian.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>PAKIET</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>CZAS</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>NARZĘDZIE</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ZMIANY</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>COFNIĘTO</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>KATALOG</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>w dzienniku nie ma pakietu „%1” (zob. „tessarin-cli history”)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>w dzienniku nie ma pakietu do cofnięcia</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>pakiet „%1” został już cofnięty</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>pakiet „%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>nie można użyć katalogu „%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>przerwano; nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>przerwano; resztę pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>usuń %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln pominięty (%1)</numerusform>
            <numerusform>%Ln pominięte (%1)</numerusform>
            <numerusform>%Ln pominiętych (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln plik do zmiany nazwy</numerusform>
            <numerusform>%Ln pliki do zmiany nazwy</numerusform>
            <numerusform>%Ln plików do zmiany nazwy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln plik zostanie przeniesiony</numerusform>
            <numerusform>%Ln pliki zostaną przeniesione</numerusform>
            <numerusform>%Ln plików zostanie przeniesionych</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>brak metadanych lub już na miejscu</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>zachowaj</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>do kosza</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>zostaw</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 w %2 · %3 do odzyskania</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln zduplikowany plik</numerusform>
            <numerusform>%Ln zduplikowane pliki</numerusform>
            <numerusform>%Ln zduplikowanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln grupie</numerusform>
            <numerusform>%Ln grupach</numerusform>
            <numerusform>%Ln grupach</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>nie można zachować kopii w „%1”: nie znajduje się w „%2”</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nie znaleziono duplikatów – biblioteka jest uporządkowana.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>pozostawiony na miejscu: podobieństwo poniżej %1 %</translation>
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
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identyczna</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>inny format</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>inna rozdzielczość</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>inna przepływność</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>mniej znaczników</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>inne znaczniki</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>to samo nagranie</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>ten sam dźwięk</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>podobieństwo %1 %</translation>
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
        <translation>zachowana kopia zmieniła się od czasu skanowania</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>zachowanej kopii już nie ma</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>jej dźwięk nie odpowiada już zachowanej kopii</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>nie jest już identyczna z zachowaną kopią</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>zachowanej kopii nie było już na miejscu po przeniesieniu tej kopii do kosza; tę kopię przywrócono</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>zachowanej kopii nie było już na miejscu po przeniesieniu tej kopii do kosza, a tej kopii nie udało się przywrócić; jest w koszu</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>zachowanej kopii nie było już na miejscu po przeniesieniu tej kopii do kosza, a tej kopii nie udało się przywrócić; jest w koszu (%1)</translation>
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
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Podkatalogi są uwzględniane. Pliki są uznawane za duplikaty tylko wtedy, gdy są identyczne co do bajtu.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Rozpoznaj duplikaty</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Uznawaj za kopie</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Preferuj kopie w</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dodaj katalog…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>W każdej grupie zachowywana jest kopia z pierwszego katalogu na liście, który ją zawiera.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Przejrzyj i potwierdź</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nie znaleziono duplikatów – biblioteka jest uporządkowana.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln zduplikowany plik</numerusform>
            <numerusform>%Ln zduplikowane pliki</numerusform>
            <numerusform>%Ln zduplikowanych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Zachowywana jest jedna kopia każdego utworu. Usunięte pliki trafiają do kosza, więc można je odzyskać.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>w %Ln grupie · %1 do odzyskania</numerusform>
            <numerusform>w %Ln grupach · %1 do odzyskania</numerusform>
            <numerusform>w %Ln grupach · %1 do odzyskania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Potwierdź – przenieś %Ln plik do kosza</numerusform>
            <numerusform>Potwierdź – przenieś %Ln pliki do kosza</numerusform>
            <numerusform>Potwierdź – przenieś %Ln plików do kosza</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Przeniesiono do kosza: %Ln, niepowodzenia: %1.</numerusform>
            <numerusform>Przeniesiono do kosza: %Ln, niepowodzenia: %1.</numerusform>
            <numerusform>Przeniesiono do kosza: %Ln, niepowodzenia: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>„%1” nie znajduje się w wybranym katalogu.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>Nie porównano %Ln pliku</numerusform>
            <numerusform>Nie porównano %Ln plików</numerusform>
            <numerusform>Nie porównano %Ln plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Porównywanie %Ln pliku…</numerusform>
            <numerusform>Porównywanie %Ln plików…</numerusform>
            <numerusform>Porównywanie %Ln plików…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Tworzenie odcisku akustycznego %1 z %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Obliczanie sumy kontrolnej kandydata %1 z %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>pozostawiony na miejscu: zachowanej kopii z jego grupy nie było na miejscu po przeniesieniu innej kopii do kosza</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>Przeniesiono %Ln zduplikowany plik do kosza. Jedna kopia każdego utworu została na miejscu.</numerusform>
            <numerusform>Przeniesiono %Ln zduplikowane pliki do kosza. Jedna kopia każdego utworu została na miejscu.</numerusform>
            <numerusform>Przeniesiono %Ln zduplikowanych plików do kosza. Jedna kopia każdego utworu została na miejscu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Zmiana nazw plików</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Usuwanie duplikatów</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Reorganizacja katalogów</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Zmiana nazw utworów na podstawie metadanych, pliku CSV lub nazw plików</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Znajdowanie identycznych kopii i przenoszenie ich do kosza</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Porządkowanie plików w katalogach według wykonawcy, albumu, BPM lub roku</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>inny pakiet zmienia ten katalog, katalog w nim lub katalog, który go zawiera</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>zmieniony od czasu skanowania</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>nie można użyć kosza w katalogu domowym (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Nie można zdekodować dźwięku: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>nie można uruchomić generatora odcisków akustycznych</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>błąd generatora odcisków akustycznych</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Zmień katalog</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Nie wybrano katalogu</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Wybierz katalog…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Wybór katalogu</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, zachowywana kopia</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, zduplikowana kopia</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Zachowaj tę kopię</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Nie cofnięto</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Częściowo cofnięto (pozostała %Ln)</numerusform>
            <numerusform>Częściowo cofnięto (pozostały %Ln)</numerusform>
            <numerusform>Częściowo cofnięto (pozostało %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln zmiana · %1</numerusform>
            <numerusform>%Ln zmiany · %1</numerusform>
            <numerusform>%Ln zmian · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Cofnij…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Cofnij ten pakiet zmian (po potwierdzeniu)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Zatwierdzone pakiety zmian, od najnowszego. Cofnij wycofuje jeden z nich.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Brak pakietów zmian. Każda zatwierdzona zmiana plików jest tu zapisywana, aby można ją było cofnąć.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Zmień plik CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Nie wczytano pliku CSV</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Wczytaj CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln utwór</numerusform>
            <numerusform>%Ln utwory</numerusform>
            <numerusform>%Ln utworów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Wybierz katalog zawierający muzykę (podkatalogi są uwzględniane).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Wybierz listę odtwarzania wyeksportowaną z Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Wybierz CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV z Exportify (wczytaj plik)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Metadane pliku (znaczniki)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Bieżąca nazwa pliku (Tytuł - Wykonawca)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Bieżąca nazwa pliku (Wykonawca - Tytuł)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Ustal na podstawie nazwy pliku</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Tytuł - Wykonawca</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Wykonawca</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Wykonawca → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Identyczne pliki</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Ten sam dźwięk, inne znaczniki</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>To samo nagranie, dowolny format</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Zamknij podgląd</translation>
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
        <translation>Pokaż pominięte pliki i powody</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln pominięty (%1)</numerusform>
            <numerusform>%Ln pominięte (%1)</numerusform>
            <numerusform>%Ln pominiętych (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Wczytaj plik CSV, aby na jego podstawie skanować: to źródło pobiera z niego dane utworów.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Nie można odczytać tego pliku CSV – czy to eksport z Exportify z kolumną „Track Name”?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Nie można odczytać tego pliku CSV – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 plików/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Postęp skanowania</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Nie porównano: krótszy niż 10 sekund</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Nie porównano: cisza lub prawie cisza</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Nie porównano: za mało dźwięku do oceny</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>nazwa jest już poprawna</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Podkatalogi są uwzględniane. Nazwy plików są zmieniane w miejscu – nic nie jest przenoszone.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Rozpoznaj tytuł i wykonawcę</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Źródło tytułu i wykonawcy</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Format nowej nazwy</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nowa nazwa pliku</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Podejrzyj i potwierdź</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Skanuj pliki</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln plik do zmiany nazwy</numerusform>
            <numerusform>%Ln pliki do zmiany nazwy</numerusform>
            <numerusform>%Ln plików do zmiany nazwy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln pominięty (brak użytecznych metadanych lub nazwa jest już poprawna)</numerusform>
            <numerusform>%Ln pominięte (brak użytecznych metadanych lub nazwa jest już poprawna)</numerusform>
            <numerusform>%Ln pominiętych (brak użytecznych metadanych lub nazwa jest już poprawna)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Potwierdź – zmień nazwę %Ln pliku</numerusform>
            <numerusform>Potwierdź – zmień nazwy %Ln plików</numerusform>
            <numerusform>Potwierdź – zmień nazwy %Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Porządkuje nieuporządkowane nazwy (np. plików pobranych z YouTube): usuwa identyfikatory takie jak „[UhOKGHENpms]”, kody takie jak „BJTF #9-3” i wyrażenia takie jak „official video” czy „downloaded”. Jeśli da się rozpoznać wykonawcę (wzorzec Wykonawca - Tytuł), zostanie on użyty w wybranym formacie; w przeciwnym razie plik otrzyma tylko oczyszczony tytuł utworu.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>żaden wiersz listy odtwarzania nie pasował lub nazwa jest już poprawna</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>brak użytecznych metadanych lub nazwa jest już poprawna</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Zmieniono nazwę %Ln pliku, niepowodzenia: %1 (zob. listę).</numerusform>
            <numerusform>Zmieniono nazwy %Ln plików, niepowodzenia: %1 (zob. listę).</numerusform>
            <numerusform>Zmieniono nazwy %Ln plików, niepowodzenia: %1 (zob. listę).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Zmieniono nazwę %Ln pliku. Wszystkie pliki pozostały w swoich katalogach.</numerusform>
            <numerusform>Zmieniono nazwy %Ln plików. Wszystkie pliki pozostały w swoich katalogach.</numerusform>
            <numerusform>Zmieniono nazwy %Ln plików. Wszystkie pliki pozostały w swoich katalogach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>katalog docelowy jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>już na miejscu</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Podkatalogi są uwzględniane. Nowa struktura jest tworzona wewnątrz tego katalogu.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Bieżące metadane plików</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Źródło metadanych</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Struktura katalogów</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Uporządkuj według</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Podejrzyj i potwierdź</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Podgląd zmian</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln plik zostanie przeniesiony</numerusform>
            <numerusform>%Ln pliki zostaną przeniesione</numerusform>
            <numerusform>%Ln plików zostanie przeniesionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln pominięty (brak metadanych lub już na miejscu)</numerusform>
            <numerusform>%Ln pominięte (brak metadanych lub już na miejscu)</numerusform>
            <numerusform>%Ln pominiętych (brak metadanych lub już na miejscu)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Potwierdź – przenieś %Ln plik</numerusform>
            <numerusform>Potwierdź – przenieś %Ln pliki</numerusform>
            <numerusform>Potwierdź – przenieś %Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Przykład: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>Przeniesiono %Ln plik do nowej struktury katalogów.</numerusform>
            <numerusform>Przeniesiono %Ln pliki do nowej struktury katalogów.</numerusform>
            <numerusform>Przeniesiono %Ln plików do nowej struktury katalogów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Usunięto %Ln pusty katalog.</numerusform>
            <numerusform>Usunięto %Ln puste katalogi.</numerusform>
            <numerusform>Usunięto %Ln pustych katalogów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln nieudany (zob. listę).</numerusform>
            <numerusform>%Ln nieudane (zob. listę).</numerusform>
            <numerusform>%Ln nieudanych (zob. listę).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Każdy katalog, który po przeniesieniu plików pozostanie pusty, zostanie usunięty</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln pusty katalog zostanie usunięty, a także każdy katalog, który po przeniesieniu plików pozostanie pusty</numerusform>
            <numerusform>%Ln puste katalogi zostaną usunięte, a także każdy katalog, który po przeniesieniu plików pozostanie pusty</numerusform>
            <numerusform>%Ln pustych katalogów zostanie usuniętych, a także każdy katalog, który po przeniesieniu plików pozostanie pusty</numerusform>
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
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Pokaż katalog</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Cofnij ostatni pakiet zmian</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Otwórz katalog w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzona</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>używa jej inny program</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Pamięć podręczna skanowania była uszkodzona i została odbudowana.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>jest uszkodzona i nie można jej odbudować</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>nie można utworzyć jej katalogu</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Pamięć podręczna skanowania nie jest używana: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Skanowanie katalogu…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Znaleziono %Ln plik audio. Odczytywanie metadanych…</numerusform>
            <numerusform>Znaleziono %Ln pliki audio. Odczytywanie metadanych…</numerusform>
            <numerusform>Znaleziono %Ln plików audio. Odczytywanie metadanych…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analizowanie %1 z %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>Zaznaczono %1 z %2</translation>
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
        <translation>Historia</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Pokaż pakiety zmian i cofnij je</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>O programie Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Pominięte pliki</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>Pominięto %Ln plik. Powód:</numerusform>
            <numerusform>Pominięto %Ln pliki. Powody:</numerusform>
            <numerusform>Pominięto %Ln plików. Powody:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Program Tessarin wymaga ekranu graficznego, a żaden nie jest ustawiony (DISPLAY i WAYLAND_DISPLAY są puste).
Na komputerze bez ekranu można go uruchomić na ekranie wirtualnym:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: nieznana opcja „%1” (zob. „tessarin --help”)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: tylko jeden katalog naraz, nie %1 (zob. „tessarin --help”)</translation>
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
        <translation>Użycie: tessarin [FOLDER]
Porządkuje drzewo katalogów z plikami muzycznymi: zmienia nazwy plików, przenosi
zduplikowane kopie do kosza i sortuje pliki do katalogów. Nic nie zostanie zmienione
przed potwierdzeniem, a każdy pakiet zmian można cofnąć.

  FOLDER         otwiera okno w tym katalogu, w narzędziu wyświetlanym jako pierwsze
  -h, --help     wyświetla tę pomoc i kończy działanie
  --version      wyświetla wersję i kończy działanie

Te same narzędzia bez okna: tessarin-cli (zob. tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: nie można użyć katalogu „%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Wyklucz ten element</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Uwzględnij ten element</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Zatrzymano skanowanie. Nic nie zostało zmienione.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>Nie można odczytać %Ln katalogu lub pliku</numerusform>
            <numerusform>Nie można odczytać %Ln katalogów lub plików</numerusform>
            <numerusform>Nie można odczytać %Ln katalogów lub plików</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Pakiet nie został rozpoczęty, ponieważ nie można użyć katalogu „%1”: %2. Nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>jego wiersz listy odtwarzania nie zawiera tytułu utworu</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>brak tytułu w znacznikach</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>jego wiersz listy odtwarzania nie zawiera wykonawcy</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>brak wykonawcy w znacznikach</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>jego wiersz listy odtwarzania nie zawiera tempa</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>brak BPM w znacznikach</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>nazwa nie zawiera BPM</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>jego wiersz listy odtwarzania nie zawiera daty wydania</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>brak roku w znacznikach</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>nazwa nie zawiera roku</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>żaden wiersz listy odtwarzania nie pasuje do nazwy</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>nie można odczytać znaczników lub są puste</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>nazwa nie ma postaci „Tytuł - Wykonawca”</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>nazwa nie ma postaci „Wykonawca - Tytuł”</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>po oczyszczeniu nazwy nie pozostał tytuł utworu</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>w nazwie nie znaleziono wykonawcy</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Cofnąć „%1” z %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Cofnij „%1” z %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>W %1 zostanie wycofane wszystko, co zmienił przerwany pakiet.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>W %1 zostanie wycofana %Ln zmiana: pliki odzyskają dawne nazwy.</numerusform>
            <numerusform>W %1 zostaną wycofane %Ln zmiany: pliki odzyskają dawne nazwy.</numerusform>
            <numerusform>W %1 zostanie wycofanych %Ln zmian: pliki odzyskają dawne nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>W %1 zostanie wycofana %Ln zmiana: kopie wrócą z kosza.</numerusform>
            <numerusform>W %1 zostaną wycofane %Ln zmiany: kopie wrócą z kosza.</numerusform>
            <numerusform>W %1 zostanie wycofanych %Ln zmian: kopie wrócą z kosza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>W %1 zostanie wycofana %Ln zmiana: pliki wrócą do dawnych katalogów.</numerusform>
            <numerusform>W %1 zostaną wycofane %Ln zmiany: pliki wrócą do dawnych katalogów.</numerusform>
            <numerusform>W %1 zostanie wycofanych %Ln zmian: pliki wrócą do dawnych katalogów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>W %1 zostanie wycofana %Ln zmiana: pliki wrócą tam, gdzie były.</numerusform>
            <numerusform>W %1 zostaną wycofane %Ln zmiany: pliki wrócą tam, gdzie były.</numerusform>
            <numerusform>W %1 zostanie wycofanych %Ln zmian: pliki wrócą tam, gdzie były.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Cofnij pakiet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Tego pakietu nie ma już w dzienniku.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Ten pakiet został już cofnięty.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Późniejszy pakiet (%1) zmienił niektóre z tych samych plików. Najpierw należy cofnąć tamten.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Cofnięto %Ln zmianę.</numerusform>
            <numerusform>Cofnięto %Ln zmiany.</numerusform>
            <numerusform>Cofnięto %Ln zmian.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Cofnięto %Ln zmianę, nie udało się cofnąć: %1 (zob. listę).</numerusform>
            <numerusform>Cofnięto %Ln zmiany, nie udało się cofnąć: %1 (zob. listę).</numerusform>
            <numerusform>Cofnięto %Ln zmian, nie udało się cofnąć: %1 (zob. listę).</numerusform>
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
        <translation>Nic nie zostało zmienione: nie można zapisać rejestru tego pakietu (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Zatrzymano: nie można zapisać rejestru tego pakietu (%1), więc resztę pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Kopie z %1 trafiły do jego własnego kosza, %2, a nie do kosza w katalogu domowym.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Nie można użyć katalogu „%1”: %2.</translation>
    </message>
</context>
</TS>
