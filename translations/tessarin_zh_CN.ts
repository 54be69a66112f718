<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>关于 Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>整理音乐文件的文件夹树：重命名文件、将重复副本移到回收站，并将文件分类到文件夹中。</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>自由软件，采用 GNU 通用公共许可证第 3 版或任何更高版本（GPL-3.0-or-later）。</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>基于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>无法读取声道布局</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>音频流没有声道或没有采样率</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>没有输出格式</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>没有适用于该音频流的解码器</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>不支持的音频格式</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>无法解码音频数据</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>文件不含音频</translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a path, %2 why it could not be undone</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>changed since the batch</source>
        <translation>自该批次以来已被更改</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>原位置已被占用</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>已不在回收站中</translation>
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
            <numerusform>%Ln 字节</numerusform>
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
        <translation>排除此项</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>包含此项</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>折叠菜单</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>展开菜单</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>未指定命令（参见“tessarin-cli --help”）</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help 不接受参数；请使用“tessarin-cli COMMAND --help”</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version 不接受参数</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>未知命令“%1”（参见“tessarin-cli --help”）</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 不接受选项“%2”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source 的值可为 %1，而不是“%2”</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format 的值可为 %1，而不是“%2”</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by 的值可为 %1，而不是“%2”</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv 需要一个文件</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match 的值可为 %1，而不是“%2”</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in 需要一个文件夹</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 需要一个 FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 只接受一个 FOLDER，不能再加“%2”</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER 为空</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo 最多接受一个 BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history 不接受参数，“%1”无效</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache 接受 info 或 clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv 仅在 --source csv 时读取</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv 需要 --csv FILE</translation>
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
        <translation>用法：tessarin-cli COMMAND [OPTIONS]
整理音乐文件的文件夹树。不带 --apply 时，命令只显示它将要做的事。

命令：
  rename FOLDER       将音频文件就地重命名为“歌曲名 - 艺人”或“艺人 - 歌曲名”
  duplicates FOLDER   将相同文件的多余副本移到回收站，每份保留一个
  restructure FOLDER  将音频文件移入“艺人”“艺人/专辑”“BPM”或“年份”文件夹
  undo [BATCH]        撤回最近记录的批次，或指定的批次
  history             列出已记录的批次
  cache info|clear    显示扫描缓存的位置和内容，或清空它

选项：
  --help              显示此帮助；放在命令之后则显示该命令的帮助
  --version           显示版本

退出状态：0 表示全部完成，1 表示部分项目失败，2 表示用法错误、
文件夹无法使用或 CSV 无法加载，130 表示被中断。
参见 tessarin-cli(1)。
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
        <translation>用法：tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                           [--format song-artist|artist-song] [--apply] [--json]
将 FOLDER 下的音频文件就地重命名，文件留在各自的文件夹中。

  --source SOURCE  歌曲名和艺人的来源（默认：tags）
  --csv FILE       --source csv 读取的 Exportify 播放列表导出文件
  --format FORMAT  song-artist：“歌曲名 - 艺人”（默认）；artist-song：“艺人 - 歌曲名”
  --apply          执行所有计划的重命名并记录批次
  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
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
        <translation>用法：tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                               [--apply] [--json]
查找 FOLDER 下相同音频文件的副本；每组只保留一份，其余移到回收站。

  --match MATCH    bytes：逐字节相同的文件（默认）；audio：音频数据相同，不论标签；
                   recording：同一录音，任意格式，通过声学指纹判断
                   （相似度低于 90% 的副本保留不动）
  --keep-in DIR    在每个组中，若 DIR 下有副本则保留它；可多次指定以添加更多
                   文件夹，先列出的优先
  --apply          将所有多余副本移到回收站并记录批次
  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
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
        <translation>用法：tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                [--source %1] [--csv FILE] [--apply] [--json]
将 FOLDER 下的音频文件移入 FOLDER 内的文件夹结构，然后删除留下的空文件夹。

  --by STRUCTURE   要建立的文件夹（默认：artist）
  --source SOURCE  歌曲数据的来源（默认：tags）
  --csv FILE       --source csv 读取的 Exportify 播放列表导出文件
  --apply          执行所有计划的移动并记录批次
  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>用法：tessarin-cli undo [BATCH] [--json]
撤回最近记录的批次，或指定的批次（参见 history）。文件回到原来的位置，不会替换任何文件；
移到回收站的文件会从回收站还原。

  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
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
        <translation>用法：tessarin-cli cache info|clear [--json]
扫描缓存保存 --match recording 的指纹，使未更改的文件不必再次解码。

  info             显示缓存的路径、大小和条目数
  clear            清空缓存
  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>用法：tessarin-cli history [--json]
列出已记录的批次，最新的在前：ID、时间、工具、文件夹、更改数，以及批次是否已撤销。

  --json           输出一个 JSON 文档（参见 docs/cli-json.md）
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>路径</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>条目</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1（%2 字节）</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>已清空扫描缓存 %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>无法清空扫描缓存 %1：%2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>是</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>部分（剩余 %Ln 项）</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>没有已记录的批次。</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>批次</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>工具</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>更改</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>日志中没有批次“%1”（参见“tessarin-cli history”）</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>日志中没有可撤销的批次</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>批次“%1”已撤销</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>批次“%1”：%2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>无法使用文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>已中断；未做任何更改</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>已中断；其余部分保持原样</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>删除 %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>已跳过 %Ln 个（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln 个文件可重命名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>将移动 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>缺少元数据或已在正确位置</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>保留</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>回收站</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>留下</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>备注</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1，分为 %2 · 可释放 %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln 个重复文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln 组</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>无法在“%1”中保留副本：它不在“%2”内</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>未找到重复项——您的音乐库很整洁。</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>留在原处：相似度低于 %1%</translation>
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
        <translation>%1 位</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>完全相同</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>格式不同</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>分辨率不同</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>比特率不同</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>标签较少</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>标签不同</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>同一录音</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>相同音频</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>相似度 %1%</translation>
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
        <translation>保留的副本自扫描以来已被更改</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>保留的副本已不存在</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>其音频已与保留的副本不一致</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>已与保留的副本不再相同</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>此副本移到回收站后，保留的副本已不在原位；此副本已放回</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>此副本移到回收站后，保留的副本已不在原位，且此副本无法放回；它在回收站中</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>此副本移到回收站后，保留的副本已不在原位，且此副本无法放回；它在回收站中（%1）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be moved to the Trash</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>包括子文件夹。只有逐字节完全相同的文件才算作重复项。</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>识别重复项</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>视为副本</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>优先保留位于</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>移除</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>在每个组中，保留列表中第一个含有副本的文件夹里的那份副本。</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>查找重复项</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>检查并确认</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>未找到重复项——您的音乐库很整洁。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln 个重复文件</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>每首曲目保留一份副本。删除的文件会移到回收站，因此可以恢复。</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>分为 %Ln 组 · 可释放 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>确认——将 %Ln 个文件移到回收站</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>已将 %Ln 个移到回收站，%1 个失败。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>“%1”不在所选文件夹内。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln 个文件未比较</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>正在比较 %Ln 个文件…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>正在生成指纹：第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>正在计算候选文件哈希：第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>留在原处：另一副本移到回收站后，其所在组的保留副本已不在原位</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>已将 %Ln 个重复文件移到回收站。每首曲目的一份副本保留在原处。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>更改文件名</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>重组文件夹</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>根据元数据、CSV 或文件名重命名曲目</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>查找逐字节相同的副本并移到回收站</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>按艺人、专辑、BPM 或年份将文件整理到文件夹中</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>另一个批次正在更改它、它里面的文件夹或包含它的文件夹</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>自扫描以来已被更改</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>无法使用主目录回收站（%1：%2）</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>无法解码音频：%1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>指纹程序无法启动</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>指纹程序失败</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>无法打开文件</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>更改文件夹</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择一个文件夹</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1，保留的副本</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1，重复的副本</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>保留此副本</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>未撤销</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>部分撤销（剩余 %Ln 项）</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln 项更改 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>撤销…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>撤销此批次（会先询问）</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>您确认过的各批更改，最新的在前。“撤销”可撤回其中一批。</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>还没有批次。每次确认的文件更改都会记录在这里，以便撤销。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>更改 CSV 文件</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>未上传 CSV</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>上传 CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln 首曲目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>选择存放音乐的文件夹（包括子文件夹）。</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>选择您的 Exportify 播放列表导出文件（.csv）。</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>选择 CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify CSV（上传文件）</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>文件元数据（标签）</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>当前文件名（歌曲名 - 艺人）</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>当前文件名（艺人 - 歌曲名）</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>从文件名推断</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>歌曲名 - 艺人</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>艺人 - 歌曲名</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>艺人</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>艺人 → 专辑</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>完全相同的文件</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>音频相同，标签不同</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>同一录音，任意格式</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>离开预览</translation>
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
        <translation>显示跳过的文件及原因</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>已跳过 %Ln 个（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>请上传一个 CSV 文件以进行扫描：此来源从中读取歌曲数据。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>无法读取该 CSV——它是带有“Track Name”列的 Exportify 导出文件吗？</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>无法读取该 CSV——%1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 个文件/秒</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>扫描进度</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>未比较：短于 10 秒</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>未比较：静音或几乎静音</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>未比较：音频太少，无法判断</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>名称已正确</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>包括子文件夹。文件就地重命名——不会移动任何文件。</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>识别歌曲名和艺人</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>读取歌曲名和艺人自</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>输出名称格式</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>新文件名</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>预览并确认</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>扫描文件</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln 个文件可重命名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>已跳过 %Ln 个（无可用元数据或名称已正确）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>确认——重命名 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>清理杂乱的名称（例如 YouTube 下载的文件）：去掉“[UhOKGHENpms]”之类的 ID、“BJTF #9-3”之类的编号，以及“official video”或“downloaded”之类的词语。如果能识别出艺人（“艺人 - 歌曲名”格式），就按您选择的格式使用；否则文件名只保留清理后的歌曲名。</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>没有匹配的播放列表行，或名称已正确</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>无可用元数据，或名称已正确</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>已重命名 %Ln 个文件，%1 个失败（见列表）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>已重命名 %Ln 个文件。所有文件都留在原来的文件夹中。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>目标文件夹是符号链接</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>已在正确位置</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>包括子文件夹。新的结构会在此文件夹内创建。</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>当前文件元数据</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>读取元数据自</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>文件夹结构</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>整理方式</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>预览并确认</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>预览更改</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>将移动 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>已跳过 %Ln 个（缺少元数据或已在正确位置）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>确认——移动 %Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>示例：%1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>已将 %Ln 个文件移入新的文件夹结构。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>已删除 %Ln 个空文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln 个失败（见列表）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>移动后留下的空文件夹都将被删除</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>将删除 %Ln 个空文件夹，以及移动后留下的空文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says which empty folders will be removed, %2 lists them</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>撤销上一批次</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>在文件管理器中打开文件夹</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>另一个程序正在使用</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>扫描缓存已损坏，已重新构建。</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>已损坏且无法重新构建</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>未使用扫描缓存：%1。</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>停止扫描</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>正在扫描文件夹…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>找到 %Ln 个音频文件。正在读取元数据…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>正在分析第 %1 个，共 %2 个…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>已选择 %1 / %2 项</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is what the button does, %2 its keyboard shortcut, e.g. &quot;Ctrl+O&quot;</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>显示各批次并撤销</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>关于 Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>跳过的文件</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>已跳过 %Ln 个文件，原因如下：</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin 需要图形显示，但未设置（DISPLAY 和 WAYLAND_DISPLAY 均为空）。
在没有屏幕的机器上，请在虚拟显示中运行：  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin：未知选项“%1”（参见“tessarin --help”）</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin：一次只能指定一个文件夹，而不是 %1 个（参见“tessarin --help”）</translation>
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
        <translation>用法：tessarin [FOLDER]
整理音乐文件的文件夹树：重命名文件、将重复副本移到回收站，并将文件分类到文件夹中。
在您确认之前不会做任何更改，每个批次都可以撤销。

  FOLDER         在此文件夹打开窗口，显示第一个工具
  -h, --help     显示此帮助并退出
  --version      显示版本并退出

不带窗口的相同工具：tessarin-cli（参见 tessarin-cli --help）。
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin：无法使用文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>排除此项</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>包含此项</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>扫描已停止。未做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln 个文件夹或文件无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>批次未开始，因为无法使用文件夹“%1”：%2。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>其播放列表行没有曲目名</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>其播放列表行没有艺人</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>其播放列表行没有节拍速度</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>其播放列表行没有发行日期</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>标签中没有标题</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>标签中没有艺人</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>标签中没有 BPM</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>标签中没有年份</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>文件名中没有 BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>文件名中没有年份</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>播放列表中没有与其名称匹配的行</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>无法读取其标签或标签为空</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>文件名不符合“歌曲名 - 艺人”格式</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>文件名不符合“艺人 - 歌曲名”格式</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>清理文件名后没有剩下歌曲名</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>文件名中未找到艺人</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>撤销 %2 的“%1”？</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>撤销 %2 的“%1”</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>在 %1 中，中断的批次所做的所有更改都将撤回。</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>在 %1 中，将撤回 %Ln 项更改：文件将恢复原来的名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>在 %1 中，将撤回 %Ln 项更改：副本将从回收站还原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>在 %1 中，将撤回 %Ln 项更改：文件将回到原来的文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>在 %1 中，将撤回 %Ln 项更改：文件将回到原来的位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>撤销批次</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>该批次已不在日志中。</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>该批次已撤销。</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>之后的批次（%1）更改了部分相同的文件。请先撤销那个批次。</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>已撤销 %Ln 项更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>已撤销 %Ln 项更改，%1 项无法撤销（见列表）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file or folder name, %2 what became of it or why it failed</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Nothing was changed: the record of this batch could not be written (%1).</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>未做任何更改：无法写入此批次的记录（%1）。</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>已停止：无法写入此批次的记录（%1），其余部分保持原样。</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>%1 上的副本已移到它自己的回收站 %2，而不是主目录回收站。</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>无法使用文件夹“%1”：%2。</translation>
    </message>
</context>
</TS>
