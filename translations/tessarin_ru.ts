<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>О программе Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Наводит порядок в дереве папок с музыкальными файлами: переименовывает их, перемещает копии-дубликаты в корзину и раскладывает файлы по папкам.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Свободное программное обеспечение под лицензией GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Создано на основе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Нечитаемая раскладка каналов</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>В аудиопотоке нет каналов или частоты дискретизации</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Нет выходного формата</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Нет декодера для аудиопотока</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Неподдерживаемый аудиоформат</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Невозможно декодировать аудиоданные</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Файл не содержит звука</translation>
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
        <translation>изменён после выполнения пакета</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>больше не существует</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>его прежнее место занято</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>его больше нет в корзине</translation>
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
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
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
        <translation>%1 ЭБ</translation>
    </message>
</context>
<context>
    <name>CheckToggle</name>
    <message>
        <source>Exclude this item</source>
        <translation>Исключить этот элемент</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Включить этот элемент</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Свернуть меню</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Развернуть меню</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>не указана команда (см. «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help не принимает аргументов; используйте «tessarin-cli COMMAND --help»</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version не принимает аргументов</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>неизвестная команда «%1» (см. «tessarin-cli --help»)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 не принимает параметр «%2»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv требует файла</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in требует папки</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 требует аргумента FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 принимает один FOLDER, а указан ещё и «%2»</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>аргумент FOLDER пуст</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo принимает не более одного BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history не принимает аргументов, а указан «%1»</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache принимает info или clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv читается только вместе с --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv требует --csv FILE</translation>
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
        <translation>Использование: tessarin-cli COMMAND [OPTIONS]
Наводит порядок в дереве папок с музыкальными файлами. Без --apply команда только
показывает, что она сделала бы.

Команды:
  rename FOLDER       Переименовать аудиофайлы на месте в «Название - Исполнитель»
                      или «Исполнитель - Название»
  duplicates FOLDER   Переместить лишние копии одинаковых файлов в корзину, оставив
                      по одной
  restructure FOLDER  Разложить аудиофайлы по папкам: исполнитель, исполнитель/альбом,
                      BPM или год
  undo [BATCH]        Отменить последний записанный пакет или указанный пакет
  history             Показать записанные пакеты
  cache info|clear    Показать, где находится кэш сканирования и что в нём, или очистить его

Параметры:
  --help              Показать эту справку или, после команды, справку по команде
  --version           Показать версию

Код возврата: 0, если всё выполнено; 1, если некоторые элементы не удались; 2 при
неправильном использовании, при папке, которую невозможно использовать, или при CSV,
который не загружается; 130 при прерывании.
См. tessarin-cli(1).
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
        <translation>Использование: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                                   [--format song-artist|artist-song] [--apply] [--json]
Переименовывает аудиофайлы в FOLDER на месте, в их собственных папках.

  --source SOURCE  Откуда берутся название и исполнитель (по умолчанию: tags)
  --csv FILE       Экспорт плейлиста из Exportify, читаемый при --source csv
  --format FORMAT  song-artist: «Название - Исполнитель» (по умолчанию);
                   artist-song: «Исполнитель - Название»
  --apply          Выполнить все запланированные переименования и записать пакет
  --json           Вывести один документ JSON (см. docs/cli-json.md)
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
        <translation>Использование: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                                       [--apply] [--json]
Находит копии одинаковых аудиофайлов в FOLDER; все копии, кроме одной, попадают в корзину.

  --match MATCH    bytes: побайтно идентичные файлы (по умолчанию); audio: те же
                   аудиоданные при любых тегах; recording: та же запись в любом формате,
                   по акустическим отпечаткам (копии со сходством менее 90 % остаются)
  --keep-in DIR    В каждой группе сохранять копию из DIR, если она там есть; укажите
                   ещё раз для других папок, первая указанная — первая по приоритету
  --apply          Переместить все лишние копии в корзину и записать пакет
  --json           Вывести один документ JSON (см. docs/cli-json.md)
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
        <translation>Использование: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                        [--source %1] [--csv FILE] [--apply] [--json]
Перемещает аудиофайлы из FOLDER в структуру папок внутри FOLDER, затем удаляет
опустевшие папки.

  --by STRUCTURE   Какие папки создавать (по умолчанию: artist)
  --source SOURCE  Откуда берутся данные о песнях (по умолчанию: tags)
  --csv FILE       Экспорт плейлиста из Exportify, читаемый при --source csv
  --apply          Выполнить все запланированные перемещения и записать пакет
  --json           Вывести один документ JSON (см. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Использование: tessarin-cli undo [BATCH] [--json]
Отменяет последний записанный пакет или указанный пакет (см. history). Файлы возвращаются
на прежние места, ничего не заменяя; файлы из корзины возвращаются из корзины.

  --json           Вывести один документ JSON (см. docs/cli-json.md)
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
        <translation>Использование: tessarin-cli cache info|clear [--json]
Кэш сканирования хранит акустические отпечатки для --match recording, чтобы файл,
который не изменился, не декодировался повторно.

  info             Вывести путь к кэшу, его размер и число записей
  clear            Очистить кэш
  --json           Вывести один документ JSON (см. docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Использование: tessarin-cli history [--json]
Показывает записанные пакеты, сначала новые: идентификатор, время, инструмент, папку,
число изменений и был ли пакет отменён.

  --json           Вывести один документ JSON (см. docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>путь</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>размер</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>записей</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 байт)</numerusform>
            <numerusform>%1 (%2 байта)</numerusform>
            <numerusform>%1 (%2 байт)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Кэш сканирования %1 очищен</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>невозможно очистить кэш сканирования %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>да</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>частично (осталось %Ln)</numerusform>
            <numerusform>частично (осталось %Ln)</numerusform>
            <numerusform>частично (осталось %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>нет</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Записанных пакетов нет.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ПАКЕТ</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ИНСТРУМЕНТ</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ИЗМЕНЕНИЯ</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ОТМЕНЁН</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>в журнале нет пакета «%1» (см. «tessarin-cli history»)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>в журнале нет пакета для отмены</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>пакет «%1» уже отменён</translation>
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
        <translation>невозможно использовать папку «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>её невозможно прочитать</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>невозможно прочитать %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>прервано; ничего не изменено</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>прервано; остальное оставлено как было</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>удалить %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln пропущен (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln файл можно переименовать</numerusform>
            <numerusform>%Ln файла можно переименовать</numerusform>
            <numerusform>%Ln файлов можно переименовать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln файл будет перемещён</numerusform>
            <numerusform>%Ln файла будут перемещены</numerusform>
            <numerusform>%Ln файлов будет перемещено</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>нет метаданных или уже на месте</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>оставить</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>в корзину</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>на месте</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>примечание</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 в %2 · освободится %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln файл-дубликат</numerusform>
            <numerusform>%Ln файла-дубликата</numerusform>
            <numerusform>%Ln файлов-дубликатов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln группе</numerusform>
            <numerusform>%Ln группах</numerusform>
            <numerusform>%Ln группах</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>невозможно сохранять копии в «%1»: она не находится внутри «%2»</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Дубликаты не найдены — ваша фонотека в порядке.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>оставлен на месте: сходство менее %1 %</translation>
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
        <translation>%1 бит</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>идентична</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>другой формат</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>другое разрешение</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>другой битрейт</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>меньше тегов</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>другие теги</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>та же запись</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>тот же звук</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>сходство %1 %</translation>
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
        <translation>сохраняемая копия изменилась после сканирования</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>сохраняемой копии больше нет</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>её звук больше не совпадает с сохраняемой копией</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>больше не идентична сохраняемой копии</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>сохраняемой копии не оказалось на месте после перемещения этой копии в корзину; эта копия возвращена</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>сохраняемой копии не оказалось на месте после перемещения этой копии в корзину, а эту копию не удалось вернуть; она в корзине</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>сохраняемой копии не оказалось на месте после перемещения этой копии в корзину, а эту копию не удалось вернуть; она в корзине (%1)</translation>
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
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Вложенные папки учитываются. Файлы считаются дубликатами, только если они побайтно идентичны.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Считать копиями</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Предпочитать копии в</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>В каждой группе сохраняется копия из первой по списку папки, в которой она есть.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Найти дубликаты</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Проверка и подтверждение</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Дубликаты не найдены — ваша фонотека в порядке.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln файл-дубликат</numerusform>
            <numerusform>%Ln файла-дубликата</numerusform>
            <numerusform>%Ln файлов-дубликатов</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Сохраняется одна копия каждого трека. Удалённые файлы попадают в корзину, и их можно восстановить.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>в %Ln группе · освободится %1</numerusform>
            <numerusform>в %Ln группах · освободится %1</numerusform>
            <numerusform>в %Ln группах · освободится %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Подтвердить — переместить %Ln файл в корзину</numerusform>
            <numerusform>Подтвердить — переместить %Ln файла в корзину</numerusform>
            <numerusform>Подтвердить — переместить %Ln файлов в корзину</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Перемещено в корзину: %Ln, с ошибкой: %1.</numerusform>
            <numerusform>Перемещено в корзину: %Ln, с ошибкой: %1.</numerusform>
            <numerusform>Перемещено в корзину: %Ln, с ошибкой: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>«%1» не находится внутри выбранной папки.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln файл не сравнивался</numerusform>
            <numerusform>%Ln файла не сравнивались</numerusform>
            <numerusform>%Ln файлов не сравнивалось</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Сравнение %Ln файла…</numerusform>
            <numerusform>Сравнение %Ln файлов…</numerusform>
            <numerusform>Сравнение %Ln файлов…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Снятие акустического отпечатка: %1 из %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Вычисление хеша кандидата %1 из %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>оставлен на месте: сохраняемой копии из его группы не оказалось на месте после перемещения другой копии в корзину</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln файл-дубликат перемещён в корзину. Одна копия каждого трека осталась на месте.</numerusform>
            <numerusform>%Ln файла-дубликата перемещены в корзину. Одна копия каждого трека осталась на месте.</numerusform>
            <numerusform>%Ln файлов-дубликатов перемещено в корзину. Одна копия каждого трека осталась на месте.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Переименование файлов</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Удаление дубликатов</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Реорганизация папок</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Переименование треков по метаданным, CSV или именам файлов</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Поиск побайтно идентичных копий и перемещение их в корзину</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Раскладывание файлов по папкам: исполнитель, альбом, BPM или год</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>другой пакет изменяет её, папку внутри неё или папку, в которой она находится</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>изменён после сканирования</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>невозможно использовать корзину в домашней папке (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Не удалось декодировать звук: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>не удалось запустить создание акустических отпечатков</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>ошибка создания акустических отпечатков</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Изменить папку</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, сохраняемая копия</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, копия-дубликат</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Сохранить эту копию</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Не отменён</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Отменён частично (осталось %Ln)</numerusform>
            <numerusform>Отменён частично (осталось %Ln)</numerusform>
            <numerusform>Отменён частично (осталось %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Отменён</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln изменение · %1</numerusform>
            <numerusform>%Ln изменения · %1</numerusform>
            <numerusform>%Ln изменений · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Отменить…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Отменить этот пакет изменений (с подтверждением)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Подтверждённые пакеты изменений, сначала новые. «Отменить» отменяет один из них.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Пакетов изменений пока нет. Каждое подтверждённое изменение файлов записывается сюда, чтобы его можно было отменить.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Изменить файл CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Файл CSV не загружен</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Загрузить CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln трек</numerusform>
            <numerusform>%Ln трека</numerusform>
            <numerusform>%Ln треков</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Выберите папку с музыкой (вложенные папки учитываются).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Выберите экспорт плейлиста из Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Выбрать CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV из Exportify (загрузить файл)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Метаданные файла (теги)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Текущее имя файла (Название - Исполнитель)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Текущее имя файла (Исполнитель - Название)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Определить по имени файла</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Название - Исполнитель</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Исполнитель - Название</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Исполнитель → Альбом</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Идентичные файлы</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Тот же звук, другие теги</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Та же запись, любой формат</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Начать сканирование</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Закрыть предпросмотр</translation>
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
        <translation>Показать пропущенные файлы и причины</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln пропущен (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
            <numerusform>%Ln пропущено (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Загрузите файл CSV для сканирования: этот источник берёт из него данные о песнях.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Не удалось прочитать этот CSV — это экспорт из Exportify со столбцом «Track Name»?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Не удалось прочитать этот CSV — %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 файлов/с</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Ход сканирования</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Не сравнивался: короче 10 секунд</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Не сравнивался: тишина или почти тишина</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Не сравнивался: слишком мало звука для оценки</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>имя уже правильное</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Вложенные папки учитываются. Файлы переименовываются на месте — ничего не перемещается.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Определение названия и исполнителя</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Источник названия и исполнителя</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Формат нового имени</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Новое имя файла</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Предпросмотр и подтверждение</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Сканировать</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln файл можно переименовать</numerusform>
            <numerusform>%Ln файла можно переименовать</numerusform>
            <numerusform>%Ln файлов можно переименовать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln пропущен (нет пригодных метаданных или имя уже правильное)</numerusform>
            <numerusform>%Ln пропущено (нет пригодных метаданных или имя уже правильное)</numerusform>
            <numerusform>%Ln пропущено (нет пригодных метаданных или имя уже правильное)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Подтвердить — переименовать %Ln файл</numerusform>
            <numerusform>Подтвердить — переименовать %Ln файла</numerusform>
            <numerusform>Подтвердить — переименовать %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Приводит в порядок неаккуратные имена (например, файлов, скачанных с YouTube): удаляет идентификаторы вроде «[UhOKGHENpms]», коды вроде «BJTF #9-3» и фразы вроде «official video» или «downloaded». Если удаётся определить исполнителя (шаблон Исполнитель - Название), он используется в выбранном формате; иначе файл получает только очищенное название песни.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>ни одна строка плейлиста не подошла или имя уже правильное</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>нет пригодных метаданных или имя уже правильное</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Переименован %Ln файл, с ошибкой: %1 (см. список).</numerusform>
            <numerusform>Переименовано %Ln файла, с ошибкой: %1 (см. список).</numerusform>
            <numerusform>Переименовано %Ln файлов, с ошибкой: %1 (см. список).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Переименован %Ln файл. Все файлы остались в своих папках.</numerusform>
            <numerusform>Переименовано %Ln файла. Все файлы остались в своих папках.</numerusform>
            <numerusform>Переименовано %Ln файлов. Все файлы остались в своих папках.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>целевая папка является символической ссылкой</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>уже на месте</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Вложенные папки учитываются. Новая структура создаётся внутри этой папки.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Текущие метаданные файлов</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Источник метаданных</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Структура папок</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Упорядочить по</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Предпросмотр и подтверждение</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Предпросмотр</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln файл будет перемещён</numerusform>
            <numerusform>%Ln файла будут перемещены</numerusform>
            <numerusform>%Ln файлов будет перемещено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln пропущен (нет метаданных или уже на месте)</numerusform>
            <numerusform>%Ln пропущено (нет метаданных или уже на месте)</numerusform>
            <numerusform>%Ln пропущено (нет метаданных или уже на месте)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Подтвердить — переместить %Ln файл</numerusform>
            <numerusform>Подтвердить — переместить %Ln файла</numerusform>
            <numerusform>Подтвердить — переместить %Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Пример: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln файл перемещён в новую структуру папок.</numerusform>
            <numerusform>%Ln файла перемещены в новую структуру папок.</numerusform>
            <numerusform>%Ln файлов перемещено в новую структуру папок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Удалена %Ln пустая папка.</numerusform>
            <numerusform>Удалены %Ln пустые папки.</numerusform>
            <numerusform>Удалено %Ln пустых папок.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>С ошибкой: %Ln (см. список).</numerusform>
            <numerusform>С ошибкой: %Ln (см. список).</numerusform>
            <numerusform>С ошибкой: %Ln (см. список).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Все папки, которые опустеют после перемещения, будут удалены</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>Будет удалена %Ln пустая папка, а также все папки, которые опустеют после перемещения</numerusform>
            <numerusform>Будут удалены %Ln пустые папки, а также все папки, которые опустеют после перемещения</numerusform>
            <numerusform>Будут удалены %Ln пустых папок, а также все папки, которые опустеют после перемещения</numerusform>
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
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Показать папку</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Отменить последний пакет изменений</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Открыть папку в файловом менеджере</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>его использует другая программа</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Кэш сканирования был повреждён и создан заново.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>он повреждён и не может быть создан заново</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>невозможно создать его папку</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Кэш сканирования не используется: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Остановить сканирование</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Сканирование папки…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Найден %Ln аудиофайл. Чтение метаданных…</numerusform>
            <numerusform>Найдено %Ln аудиофайла. Чтение метаданных…</numerusform>
            <numerusform>Найдено %Ln аудиофайлов. Чтение метаданных…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Анализ: %1 из %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>Выбрано: %1 из %2</translation>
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
        <translation>История</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Показать пакеты изменений и отменить их</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>О программе Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Пропущенные файлы</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>Пропущен %Ln файл. Причина:</numerusform>
            <numerusform>Пропущено %Ln файла. Причины:</numerusform>
            <numerusform>Пропущено %Ln файлов. Причины:</numerusform>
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
        <translation>Для Tessarin нужен графический дисплей, но он не задан (DISPLAY и WAYLAND_DISPLAY пусты).
На компьютере без экрана запустите программу на виртуальном дисплее:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: неизвестный параметр «%1» (см. «tessarin --help»)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: только одна папка за раз, а не %1 (см. «tessarin --help»)</translation>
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
        <translation>Использование: tessarin [FOLDER]
Наводит порядок в дереве папок с музыкальными файлами: переименовывает файлы,
перемещает копии-дубликаты в корзину и раскладывает файлы по папкам. До вашего
подтверждения ничего не меняется, и любой пакет изменений можно отменить.

  FOLDER         открыть окно с этой папкой в инструменте, который показан первым
  -h, --help     показать эту справку и выйти
  --version      показать версию и выйти

Те же инструменты без окна: tessarin-cli (см. tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: невозможно использовать папку «%1»: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>её невозможно прочитать</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Исключить этот элемент</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Включить этот элемент</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Сканирование остановлено. Ничего не изменено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>Не удалось прочитать %Ln папку или файл</numerusform>
            <numerusform>Не удалось прочитать %Ln папки или файла</numerusform>
            <numerusform>Не удалось прочитать %Ln папок или файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Пакет не запущен, так как папку «%1» невозможно использовать: %2. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>в его строке плейлиста нет названия трека</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>в его строке плейлиста нет исполнителя</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>в его строке плейлиста нет темпа</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>в его строке плейлиста нет даты выпуска</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>нет названия в тегах</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>нет исполнителя в тегах</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>нет BPM в тегах</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>нет года в тегах</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>в имени нет BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>в имени нет года</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>ни одна строка плейлиста не подошла к его имени</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>теги не удалось прочитать или они пусты</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>имя не имеет вида «Название - Исполнитель»</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>имя не имеет вида «Исполнитель - Название»</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>после очистки имени не осталось названия песни</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>в имени не найден исполнитель</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Отменить «%1» от %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Отменить «%1» от %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>В папке %1 будет отменено всё, что изменил прерванный пакет.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>В папке %1 будет отменено %Ln изменение: файлам вернутся прежние имена.</numerusform>
            <numerusform>В папке %1 будут отменены %Ln изменения: файлам вернутся прежние имена.</numerusform>
            <numerusform>В папке %1 будет отменено %Ln изменений: файлам вернутся прежние имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>В папке %1 будет отменено %Ln изменение: копии вернутся из корзины.</numerusform>
            <numerusform>В папке %1 будут отменены %Ln изменения: копии вернутся из корзины.</numerusform>
            <numerusform>В папке %1 будет отменено %Ln изменений: копии вернутся из корзины.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>В папке %1 будет отменено %Ln изменение: файлы вернутся в прежние папки.</numerusform>
            <numerusform>В папке %1 будут отменены %Ln изменения: файлы вернутся в прежние папки.</numerusform>
            <numerusform>В папке %1 будет отменено %Ln изменений: файлы вернутся в прежние папки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>В папке %1 будет отменено %Ln изменение: файлы вернутся туда, где были.</numerusform>
            <numerusform>В папке %1 будут отменены %Ln изменения: файлы вернутся туда, где были.</numerusform>
            <numerusform>В папке %1 будет отменено %Ln изменений: файлы вернутся туда, где были.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Отменить пакет</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Этого пакета больше нет в журнале.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Этот пакет уже отменён.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Более поздний пакет (%1) изменил некоторые из тех же файлов. Сначала отмените его.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Отменено %Ln изменение.</numerusform>
            <numerusform>Отменено %Ln изменения.</numerusform>
            <numerusform>Отменено %Ln изменений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Отменено %Ln изменение, не удалось отменить: %1 (см. список).</numerusform>
            <numerusform>Отменено %Ln изменения, не удалось отменить: %1 (см. список).</numerusform>
            <numerusform>Отменено %Ln изменений, не удалось отменить: %1 (см. список).</numerusform>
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
        <translation>Ничего не изменено: не удалось записать сведения об этом пакете (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Остановлено: не удалось записать сведения об этом пакете (%1), поэтому остальное оставлено как было.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Копии с %1 попали в собственную корзину этого тома, %2, а не в корзину домашней папки.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Невозможно использовать папку «%1»: %2.</translation>
    </message>
</context>
</TS>
