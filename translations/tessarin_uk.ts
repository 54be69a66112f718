<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Про Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Упорядковує дерево тек із музичними файлами: перейменовує їх, переміщує копії-дублікати до Смітника та розкладає їх по теках.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Вільне програмне забезпечення за умовами GNU General Public License версії 3 або будь-якої пізнішої версії (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Створено на основі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Нечитабельне розташування каналів</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Аудіопотік не має каналів або частоти дискретизації</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Немає вихідного формату</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Немає декодера для аудіопотоку</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Непідтримуваний аудіоформат</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Не вдалося декодувати аудіодані</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Файл не містить аудіо</translation>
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
        <translation>змінено після виконання пакета</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>більше не існує</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>його старе місце зайняте</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>більше немає у Смітнику</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>0 КБ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байти</numerusform>
            <numerusform>%Ln байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 ЕБ</translation>
    </message>
</context>
<context>
    <name>CheckToggle</name>
    <message>
        <source>Exclude this item</source>
        <translation>Виключити цей елемент</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Включити цей елемент</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Згорнути меню</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Розгорнути меню</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>не вказано команду (див. «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help не приймає аргументів; використовуйте «tessarin-cli COMMAND --help»</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version не приймає аргументів</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>невідома команда «%1» (див. «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 не приймає параметра «%2»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 не приймає значення</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source приймає %1, а не «%2»</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format приймає %1, а не «%2»</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by приймає %1, а не «%2»</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv потребує файла</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match приймає %1, а не «%2»</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in потребує теки</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 потребує FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 приймає лише один FOLDER, а не ще й «%2»</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER порожній</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo приймає щонайбільше один BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history не приймає аргументів, зокрема «%1»</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache приймає info або clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv читається лише з --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv потребує --csv FILE</translation>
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
        <translation>Використання: tessarin-cli COMMAND [OPTIONS]
Упорядковує дерево тек із музичними файлами. Без --apply команда лише показує, що вона зробила б.

Команди:
  rename FOLDER       Перейменувати аудіофайли на місці на «Назва пісні - Виконавець» або «Виконавець - Назва пісні»
  duplicates FOLDER   Перемістити зайві копії тих самих файлів до Смітника, зберігши по одній
  restructure FOLDER  Перемістити аудіофайли до тек за виконавцем, виконавцем/альбомом, BPM або роком
  undo [BATCH]        Вернути останній записаний пакет змін або названий
  history             Показати записані пакети змін
  cache info|clear    Показати, де кеш сканування і що в ньому, або спорожнити його

Параметри:
  --help              Показати цю довідку або довідку команди (після команди)
  --version           Показати версію

Стан виходу: 0, якщо все виконано; 1, якщо деякі елементи не вдалися; 2 — неправильне
використання, теку неможливо використати або CSV не завантажується; 130 — перервано.
Див. tessarin-cli(1).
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
        <translation>Використання: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                           [--format song-artist|artist-song] [--apply] [--json]
Перейменовує аудіофайли в FOLDER на місці, у їхніх власних теках.

  --source SOURCE  Звідки брати пісню й виконавця (типово: tags)
  --csv FILE       Експорт списку відтворення з Exportify, який читає --source csv
  --format FORMAT  song-artist: «Назва пісні - Виконавець» (типово); artist-song: «Виконавець - Назва пісні»
  --apply          Виконати всі заплановані перейменування і записати пакет змін
  --json           Вивести один документ JSON (див. docs/cli-json.md)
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
        <translation>Використання: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                               [--apply] [--json]
Знаходить копії тих самих аудіофайлів у FOLDER; усі копії, крім однієї, потрапляють до Смітника.

  --match MATCH    bytes: файли, ідентичні байт у байт (типово); audio: ті самі аудіодані
                   незалежно від теґів; recording: той самий запис у будь-якому форматі,
                   за акустичними відбитками (копії зі схожістю менше 90 % залишаються)
  --keep-in DIR    У кожній групі зберігати копію з DIR, якщо вона там є; повторіть параметр
                   для інших тек, перша вказана має перевагу
  --apply          Перемістити всі зайві копії до Смітника і записати пакет змін
  --json           Вивести один документ JSON (див. docs/cli-json.md)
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
        <translation>Використання: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                [--source %1] [--csv FILE] [--apply] [--json]
Переміщує аудіофайли з FOLDER до структури тек усередині FOLDER, а потім вилучає
теки, що залишилися порожніми.

  --by STRUCTURE   Теки, які слід створити (типово: artist)
  --source SOURCE  Звідки брати дані пісень (типово: tags)
  --csv FILE       Експорт списку відтворення з Exportify, який читає --source csv
  --apply          Виконати всі заплановані переміщення і записати пакет змін
  --json           Вивести один документ JSON (див. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Використання: tessarin-cli undo [BATCH] [--json]
Вертає останній записаний пакет змін або названий пакет (див. history). Файли повертаються
на свої старі місця, нічого не замінюючи; файли зі Смітника повертаються зі Смітника.

  --json           Вивести один документ JSON (див. docs/cli-json.md)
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
        <translation>Використання: tessarin-cli cache info|clear [--json]
Кеш сканування зберігає відбитки для --match recording, щоб файл, який не змінився,
не декодувався знову.

  info             Вивести шлях до кешу, його розмір і кількість записів
  clear            Спорожнити кеш
  --json           Вивести один документ JSON (див. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Використання: tessarin-cli history [--json]
Показує записані пакети змін, від найновіших: ідентифікатор, час, інструмент, теку, зміни
і чи пакет вернуто.

  --json           Вивести один документ JSON (див. docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>шлях</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>розмір</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>записи</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 байт)</numerusform>
            <numerusform>%1 (%2 байти)</numerusform>
            <numerusform>%1 (%2 байтів)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Кеш сканування %1 спорожнено</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>не вдалося спорожнити кеш сканування %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>так</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>частково (лишилася %Ln)</numerusform>
            <numerusform>частково (лишилося %Ln)</numerusform>
            <numerusform>частково (лишилося %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>ні</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Немає записаних пакетів змін.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ПАКЕТ</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ЧАС</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ІНСТРУМЕНТ</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ЗМІНИ</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ВЕРНУТО</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ТЕКА</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>у журналі немає пакета «%1» (див. «tessarin-cli history»)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>у журналі немає пакета, який можна вернути</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>пакет «%1» уже вернуто</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>пакет «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>не вдалося використати теку «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>її неможливо прочитати</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>перервано; нічого не змінено</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>перервано; решту залишено як було</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>вилучити %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln файл можна перейменувати</numerusform>
            <numerusform>%Ln файли можна перейменувати</numerusform>
            <numerusform>%Ln файлів можна перейменувати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln файл буде переміщено</numerusform>
            <numerusform>%Ln файли буде переміщено</numerusform>
            <numerusform>%Ln файлів буде переміщено</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>бракує метаданих або вже на місці</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>зберегти</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>у смітник</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>лишено</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>примітка</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 у %2 · можна звільнити %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln файл-дублікат</numerusform>
            <numerusform>%Ln файли-дублікати</numerusform>
            <numerusform>%Ln файлів-дублікатів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln групі</numerusform>
            <numerusform>%Ln групах</numerusform>
            <numerusform>%Ln групах</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>не вдалося зберігати копії в «%1»: вона не перебуває всередині «%2»</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Дублікатів не знайдено — ваша фонотека в порядку.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>залишено на місці: схожість менша за %1 %</translation>
    </message>
</context>
<context>
    <name>CopyNotes</name>
    <message>
        <source>%1 kHz</source>
        <extracomment>a sample rate</extracomment>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>%1-bit</source>
        <extracomment>a bit depth</extracomment>
        <translation>%1 біт</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 кбіт/с</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>ідентична</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>інший формат</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>інша роздільність</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>інша бітова швидкість</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>менше теґів</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>інші теґи</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>той самий запис</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>те саме аудіо</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>схожість %1 %</translation>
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
        <translation>копію, що зберігається, змінено після сканування</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>копії, що зберігається, більше не існує</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>її аудіо більше не збігається з копією, що зберігається</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>більше не ідентична копії, що зберігається</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>копії, що зберігається, вже не було на місці після переміщення цієї копії до Смітника; цю копію повернуто</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>копії, що зберігається, вже не було на місці після переміщення цієї копії до Смітника, а цю копію не вдалося повернути; вона у Смітнику</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>копії, що зберігається, вже не було на місці після переміщення цієї копії до Смітника, а цю копію не вдалося повернути; вона у Смітнику (%1)</translation>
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
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Підтеки також враховуються. Файли вважаються дублікатами, лише коли вони ідентичні байт у байт.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Визначення дублікатів</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Вважати копіями</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Надавати перевагу копіям у</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Додати теку…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>У кожній групі зберігається копія з першої теки списку, в якій вона є.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Знайти дублікати</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Перегляд і підтвердження</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Дублікатів не знайдено — ваша фонотека в порядку.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln файл-дублікат</numerusform>
            <numerusform>%Ln файли-дублікати</numerusform>
            <numerusform>%Ln файлів-дублікатів</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Одна копія кожної композиції зберігається. Вилучені файли потрапляють до Смітника, тож їх можна відновити.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>у %Ln групі · можна звільнити %1</numerusform>
            <numerusform>у %Ln групах · можна звільнити %1</numerusform>
            <numerusform>у %Ln групах · можна звільнити %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Підтвердити — перемістити %Ln файл до Смітника</numerusform>
            <numerusform>Підтвердити — перемістити %Ln файли до Смітника</numerusform>
            <numerusform>Підтвердити — перемістити %Ln файлів до Смітника</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>До Смітника переміщено %Ln, не вдалося: %1.</numerusform>
            <numerusform>До Смітника переміщено %Ln, не вдалося: %1.</numerusform>
            <numerusform>До Смітника переміщено %Ln, не вдалося: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>«%1» не перебуває всередині вибраної теки.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln файл не порівнювався</numerusform>
            <numerusform>%Ln файли не порівнювалися</numerusform>
            <numerusform>%Ln файлів не порівнювалися</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Порівняння %Ln файлу…</numerusform>
            <numerusform>Порівняння %Ln файлів…</numerusform>
            <numerusform>Порівняння %Ln файлів…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Створення відбитків %1 з %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Хешування кандидата %1 з %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>залишено на місці: копії, що зберігається, з її групи не було на місці після переміщення іншої копії до Смітника</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>До Смітника переміщено %Ln файл-дублікат. Одну копію кожної композиції залишено на місці.</numerusform>
            <numerusform>До Смітника переміщено %Ln файли-дублікати. Одну копію кожної композиції залишено на місці.</numerusform>
            <numerusform>До Смітника переміщено %Ln файлів-дублікатів. Одну копію кожної композиції залишено на місці.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Не звичайний файл</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Перейменування файлів</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Вилучення дублікатів</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Упорядкування тек</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Перейменування композицій за метаданими, CSV або назвами файлів</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Пошук і вилучення до Смітника ідентичних копій</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Розкладання файлів по теках за виконавцем, альбомом, BPM або роком</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>інший пакет змінює її, теку в ній або теку, що її містить</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>змінено після сканування</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>неможливо використати домашній Смітник (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Не вдалося декодувати аудіо: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>не вдалося запустити засіб створення відбитків</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>помилка засобу створення відбитків</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Змінити теку</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Теку не вибрано</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Вибрати теку…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Виберіть теку</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, копія, що зберігається</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, копія-дублікат</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Зберегти цю копію</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Не вернуто</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Частково вернуто (лишилася %Ln)</numerusform>
            <numerusform>Частково вернуто (лишилося %Ln)</numerusform>
            <numerusform>Частково вернуто (лишилося %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Вернуто</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln зміна · %1</numerusform>
            <numerusform>%Ln зміни · %1</numerusform>
            <numerusform>%Ln змін · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Вернути…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Вернути цей пакет змін (з підтвердженням)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Підтверджені вами пакети змін, від найновіших. «Вернути» скасовує один із них.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Пакетів змін ще немає. Кожну підтверджену зміну файлів записують сюди, щоб її можна було вернути.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Змінити файл CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>CSV не завантажено</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Завантажити CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln композиція</numerusform>
            <numerusform>%Ln композиції</numerusform>
            <numerusform>%Ln композицій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Виберіть теку з вашою музикою (підтеки також враховуються).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Виберіть експорт списку відтворення з Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Вибрати CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify CSV (завантажити файл)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Метадані файлу (теґи)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Поточна назва файлу (Назва пісні - Виконавець)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Поточна назва файлу (Виконавець - Назва пісні)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Визначити з назви файлу</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Назва пісні - Виконавець</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Виконавець - Назва пісні</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Виконавець</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Виконавець → Альбом</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Ідентичні файли</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Те саме аудіо, інші теґи</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Той самий запис, будь-який формат</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Почати сканування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Вийти з попереднього перегляду</translation>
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
        <translation>Показати пропущені файли та причини</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Завантажте файл CSV для сканування: це джерело бере дані пісень із нього.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Не вдалося прочитати цей CSV — це експорт Exportify зі стовпчиком «Track Name»?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Не вдалося прочитати цей CSV — %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 файлів/с</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Поступ сканування</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Не порівнювався: коротший за 10 секунд</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Не порівнювався: тиша або майже тиша</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Не порівнювався: замало аудіо для оцінки</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>назва вже правильна</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Підтеки також враховуються. Файли перейменовуються на місці — нічого не переміщується.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Визначення назви пісні та виконавця</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Брати пісню й виконавця з</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Формат назви</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Нова назва файлу</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Перегляд і підтвердження</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Сканувати файли</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln файл можна перейменувати</numerusform>
            <numerusform>%Ln файли можна перейменувати</numerusform>
            <numerusform>%Ln файлів можна перейменувати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln пропущено (немає придатних метаданих або назва вже правильна)</numerusform>
            <numerusform>%Ln пропущено (немає придатних метаданих або назва вже правильна)</numerusform>
            <numerusform>%Ln пропущено (немає придатних метаданих або назва вже правильна)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Підтвердити — перейменувати %Ln файл</numerusform>
            <numerusform>Підтвердити — перейменувати %Ln файли</numerusform>
            <numerusform>Підтвердити — перейменувати %Ln файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Упорядковує безладні назви (наприклад, завантаження з YouTube): вилучає ідентифікатори на кшталт «[UhOKGHENpms]», коди на кшталт «BJTF #9-3» і фрази на кшталт «official video» чи «downloaded». Якщо вдається визначити виконавця (шаблон «Виконавець - Назва пісні»), його буде використано у вибраному вами форматі; інакше файл отримає лише очищену назву пісні.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>не збігся жоден рядок списку відтворення або назва вже правильна</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>немає придатних метаданих або назва вже правильна</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Перейменовано %Ln файл, не вдалося: %1 (див. список).</numerusform>
            <numerusform>Перейменовано %Ln файли, не вдалося: %1 (див. список).</numerusform>
            <numerusform>Перейменовано %Ln файлів, не вдалося: %1 (див. список).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Перейменовано %Ln файл. Усі файли залишилися у своїх початкових теках.</numerusform>
            <numerusform>Перейменовано %Ln файли. Усі файли залишилися у своїх початкових теках.</numerusform>
            <numerusform>Перейменовано %Ln файлів. Усі файли залишилися у своїх початкових теках.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>цільова тека є символічним посиланням</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>уже на місці</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Виберіть теку</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Підтеки також враховуються. Нова структура створюється всередині цієї теки.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Поточні метадані файлів</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Брати метадані з</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Структура тек</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Упорядкувати за</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Перегляд і підтвердження</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Переглянути зміни</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln файл буде переміщено</numerusform>
            <numerusform>%Ln файли буде переміщено</numerusform>
            <numerusform>%Ln файлів буде переміщено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln пропущено (бракує метаданих або файл уже на місці)</numerusform>
            <numerusform>%Ln пропущено (бракує метаданих або файли вже на місці)</numerusform>
            <numerusform>%Ln пропущено (бракує метаданих або файли вже на місці)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Підтвердити — перемістити %Ln файл</numerusform>
            <numerusform>Підтвердити — перемістити %Ln файли</numerusform>
            <numerusform>Підтвердити — перемістити %Ln файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Приклад: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln файл переміщено до нової структури тек.</numerusform>
            <numerusform>%Ln файли переміщено до нової структури тек.</numerusform>
            <numerusform>%Ln файлів переміщено до нової структури тек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Вилучено %Ln порожню теку.</numerusform>
            <numerusform>Вилучено %Ln порожні теки.</numerusform>
            <numerusform>Вилучено %Ln порожніх тек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln не вдалося (див. список).</numerusform>
            <numerusform>%Ln не вдалося (див. список).</numerusform>
            <numerusform>%Ln не вдалося (див. список).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Усі теки, які спорожніють після переміщення, буде вилучено</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>Буде вилучено %Ln порожню теку, а також теки, які спорожніють після переміщення</numerusform>
            <numerusform>Буде вилучено %Ln порожні теки, а також теки, які спорожніють після переміщення</numerusform>
            <numerusform>Буде вилучено %Ln порожніх тек, а також теки, які спорожніють після переміщення</numerusform>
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
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Показати у «Файлах»</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Вернути останній пакет змін</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Відкрити теку в менеджері файлів</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>його пошкоджено</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>його використовує інша програма</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Кеш сканування було пошкоджено, його створено заново.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>його пошкоджено, і його неможливо створити заново</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>неможливо створити його теку</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Кеш сканування не використовується: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Зупинити сканування</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Сканування теки…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Знайдено %Ln аудіофайл. Читання метаданих…</numerusform>
            <numerusform>Знайдено %Ln аудіофайли. Читання метаданих…</numerusform>
            <numerusform>Знайдено %Ln аудіофайлів. Читання метаданих…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Аналіз %1 з %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Позначити все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Зняти всі позначки</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>Вибрано %1 з %2</translation>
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
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Показати пакети змін і вернути їх</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Про Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Пропущені файли</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln файл пропущено з такої причини:</numerusform>
            <numerusform>%Ln файли пропущено з таких причин:</numerusform>
            <numerusform>%Ln файлів пропущено з таких причин:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin потребує графічного дисплея, а його не задано (DISPLAY і WAYLAND_DISPLAY порожні).
На машині без екрана запускайте програму у віртуальному:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: невідомий параметр «%1» (див. «tessarin --help»)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: лише одна тека за раз, а не %1 (див. «tessarin --help»)</translation>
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
        <translation>Використання: tessarin [FOLDER]
Упорядковує дерево тек із музичними файлами: перейменовує файли, переміщує копії-дублікати
до Смітника та розкладає файли по теках. Нічого не змінюється до вашого підтвердження,
і кожен пакет змін можна вернути.

  FOLDER         відкрити вікно з цією текою в інструменті, який показано першим
  -h, --help     показати цю довідку і вийти
  --version      показати версію і вийти

Ті самі інструменти без вікна: tessarin-cli (див. tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: не вдалося використати теку «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>її неможливо прочитати</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Виключити цей елемент</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Включити цей елемент</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Сканування зупинено. Нічого не змінено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>Не вдалося прочитати %Ln теку або файл</numerusform>
            <numerusform>Не вдалося прочитати %Ln теки або файли</numerusform>
            <numerusform>Не вдалося прочитати %Ln тек або файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Пакет не запущено, оскільки теку «%1» неможливо використати: %2. Нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>у його рядку списку відтворення немає назви композиції</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>у його рядку списку відтворення немає виконавця</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>у його рядку списку відтворення немає темпу</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>у його рядку списку відтворення немає дати випуску</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>у його теґах немає назви</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>у його теґах немає виконавця</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>у його теґах немає BPM</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>у його теґах немає року</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>його назва не містить BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>його назва не містить року</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>жоден рядок списку відтворення не збігся з його назвою</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>його теґи неможливо прочитати або вони порожні</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>його назва не читається як «Назва пісні - Виконавець»</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>його назва не читається як «Виконавець - Назва пісні»</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>після очищення його назви не лишилося назви пісні</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>у його назві не знайдено виконавця</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Вернути «%1» від %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Вернути «%1» від %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>У %1 буде скасовано все, що змінив перерваний пакет.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>У %1 буде скасовано %Ln зміну: файли отримають свої старі назви.</numerusform>
            <numerusform>У %1 буде скасовано %Ln зміни: файли отримають свої старі назви.</numerusform>
            <numerusform>У %1 буде скасовано %Ln змін: файли отримають свої старі назви.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>У %1 буде скасовано %Ln зміну: копії повернуться зі Смітника.</numerusform>
            <numerusform>У %1 буде скасовано %Ln зміни: копії повернуться зі Смітника.</numerusform>
            <numerusform>У %1 буде скасовано %Ln змін: копії повернуться зі Смітника.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>У %1 буде скасовано %Ln зміну: файли повернуться до своїх старих тек.</numerusform>
            <numerusform>У %1 буде скасовано %Ln зміни: файли повернуться до своїх старих тек.</numerusform>
            <numerusform>У %1 буде скасовано %Ln змін: файли повернуться до своїх старих тек.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>У %1 буде скасовано %Ln зміну: файли повернуться туди, де були.</numerusform>
            <numerusform>У %1 буде скасовано %Ln зміни: файли повернуться туди, де були.</numerusform>
            <numerusform>У %1 буде скасовано %Ln змін: файли повернуться туди, де були.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Вернути пакет</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Цього пакета змін більше немає в журналі.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Цей пакет змін уже вернуто.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Пізніший пакет (%1) змінив деякі з тих самих файлів. Спершу верніть його.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Вернуто %Ln зміну.</numerusform>
            <numerusform>Вернуто %Ln зміни.</numerusform>
            <numerusform>Вернуто %Ln змін.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Вернуто %Ln зміну, не вдалося вернути: %1 (див. список).</numerusform>
            <numerusform>Вернуто %Ln зміни, не вдалося вернути: %1 (див. список).</numerusform>
            <numerusform>Вернуто %Ln змін, не вдалося вернути: %1 (див. список).</numerusform>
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
        <translation>Нічого не змінено: не вдалося записати відомості про цей пакет (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Зупинено: не вдалося записати відомості про цей пакет (%1), тож решту залишено як було.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Копії з %1 потрапили до його власного Смітника, %2, а не до домашнього Смітника.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Не вдалося використати теку «%1»: %2.</translation>
    </message>
</context>
</TS>
