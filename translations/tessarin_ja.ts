<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Tessarin について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>音楽ファイルのフォルダーツリーを整理します。名前を変更し、重複したコピーをゴミ箱に移動し、フォルダーに振り分けます。</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>GNU 一般公衆利用許諾書（GPL）バージョン 3 またはそれ以降のバージョン（GPL-3.0-or-later）のもとで配布されるフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>使用ライブラリ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>チャンネル配置を読み取れません</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>オーディオストリームにチャンネルまたはサンプルレートがありません</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>出力形式がありません</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>オーディオストリームのデコーダーがありません</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>サポートされていないオーディオ形式です</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>オーディオデータをデコードできません</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>ファイルにオーディオが含まれていません</translation>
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
        <translation>操作の後に変更されています</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>元の場所がすでに使われています</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>もうゴミ箱にありません</translation>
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
            <numerusform>%Ln バイト</numerusform>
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
        <translation>この項目を除外</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>この項目を含める</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>メニューを折りたたむ</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>メニューを展開</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>コマンドが指定されていません（「tessarin-cli --help」を参照）</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help は引数を取りません。「tessarin-cli COMMAND --help」を使ってください</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version は引数を取りません</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>不明なコマンド「%1」です（「tessarin-cli --help」を参照）</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 にはオプション「%2」は使えません</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source には %1 を指定します。「%2」は指定できません</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format には %1 を指定します。「%2」は指定できません</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by には %1 を指定します。「%2」は指定できません</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv にはファイルが必要です</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match には %1 を指定します。「%2」は指定できません</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 には FOLDER が必要です</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 に指定できる FOLDER は 1 つだけです。「%2」は指定できません</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>FOLDER が空です</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo に指定できる BATCH は 1 つまでです</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history は引数を取りません。「%1」は指定できません</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache には info または clear を指定します</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv は --source csv のときだけ読み込まれます</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv には --csv FILE が必要です</translation>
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
        <translation>使い方: tessarin-cli COMMAND [OPTIONS]
音楽ファイルのフォルダーツリーを整理します。--apply を付けない場合、コマンドは実行内容を表示するだけです。

コマンド:
  rename FOLDER       オーディオファイルをその場で「曲名 - アーティスト」または「アーティスト - 曲名」に名前変更
  duplicates FOLDER   同じファイルの余分なコピーをゴミ箱に移動し、それぞれ 1 つを残す
  restructure FOLDER  オーディオファイルをアーティスト、アーティスト/アルバム、BPM、年のフォルダーに移動
  undo [BATCH]        最後に記録された操作、または指定した操作を元に戻す
  history             記録された操作を一覧表示
  cache info|clear    スキャンキャッシュの場所と内容を表示、またはキャッシュを空にする

オプション:
  --help              このヘルプを表示（コマンドの後に付けるとそのコマンドのヘルプ）
  --version           バージョンを表示

終了ステータス: すべて完了したときは 0、一部の項目が失敗したときは 1、使い方の誤り、
使用できないフォルダー、読み込めない CSV のときは 2、中断されたときは 130。
tessarin-cli(1) を参照してください。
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
        <translation>使い方: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                            [--format song-artist|artist-song] [--apply] [--json]
FOLDER 以下のオーディオファイルの名前を、それぞれのフォルダー内でその場で変更します。

  --source SOURCE  曲名とアーティストの取得元（既定: tags）
  --csv FILE       --source csv で読み込む Exportify のプレイリストのエクスポート
  --format FORMAT  song-artist:「曲名 - アーティスト」（既定）、artist-song:「アーティスト - 曲名」
  --apply          予定したすべての名前変更を実行し、操作を記録する
  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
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
        <translation>使い方: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                                [--apply] [--json]
FOLDER 以下で同じオーディオファイルのコピーを探し、それぞれ 1 つを残して残りをゴミ箱に移動します。

  --match MATCH    bytes: バイト単位で同一のファイル（既定）、audio: タグに関係なく同じ
                   オーディオデータ、recording: 形式を問わず同じ録音、音響フィンガー
                   プリントで判定（類似度 90% 未満のコピーは残す）
  --keep-in DIR    各グループで、DIR 以下にコピーがあればそれを残す。複数のフォルダーには
                   繰り返し指定し、先に指定したものを優先
  --apply          余分なコピーをすべてゴミ箱に移動し、操作を記録する
  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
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
        <translation>使い方: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                 [--source %1] [--csv FILE] [--apply] [--json]
FOLDER 以下のオーディオファイルを FOLDER 内のフォルダー構成に移動し、その後
空になったフォルダーを削除します。

  --by STRUCTURE   作成するフォルダー（既定: artist）
  --source SOURCE  曲のデータの取得元（既定: tags）
  --csv FILE       --source csv で読み込む Exportify のプレイリストのエクスポート
  --apply          予定したすべての移動を実行し、操作を記録する
  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>使い方: tessarin-cli undo [BATCH] [--json]
最後に記録された操作、または指定した操作（history を参照）を元に戻します。ファイルは何も
上書きせずに元の場所に戻り、ゴミ箱に移動したファイルはゴミ箱から戻ります。

  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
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
        <translation>使い方: tessarin-cli cache info|clear [--json]
スキャンキャッシュには --match recording のフィンガープリントが保存され、変更されていない
ファイルは再びデコードされません。

  info             キャッシュのパス、サイズ、エントリー数を出力する
  clear            キャッシュを空にする
  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>使い方: tessarin-cli history [--json]
記録された操作を新しい順に一覧表示します: ID、日時、ツール、フォルダー、変更数、
元に戻したかどうか。

  --json           JSON ドキュメントを 1 つ出力する（docs/cli-json.md を参照）
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>エントリー数</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1（%2 バイト）</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>スキャンキャッシュ %1 を空にしました</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>スキャンキャッシュ %1 を空にできません: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>はい</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>一部（残り %Ln 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>記録された操作はありません。</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>操作</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>日時</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ツール</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>変更</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>記録に操作「%1」はありません（「tessarin-cli history」を参照）</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>記録に元に戻せる操作はありません</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>操作「%1」はすでに元に戻されています</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>操作「%1」: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>フォルダー「%1」を使用できません: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>中断しました。何も変更されていません</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>中断しました。残りはそのままです</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>削除 %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln 個をスキップ（%1）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln 個のファイルの名前を変更できます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln 個のファイルを移動します</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>メタデータがないか、すでに正しい場所</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>残す</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>注記</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1（%2）· %3 を解放可能</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln 個の重複ファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln グループ</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>「%1」にコピーを残せません: 「%2」の中にありません</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>重複は見つかりませんでした。ライブラリは整理されています。</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>その場に残しました: 類似度が %1% 未満</translation>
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
        <translation>%1 ビット</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>同一</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>別の形式</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>別の解像度</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>別のビットレート</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>タグが少ない</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>別のタグ</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>同じ録音</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>同じオーディオ</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>類似度 %1%</translation>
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
        <translation>スキャン後に残すコピーが変更されました</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>残すコピーがもう存在しません</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>オーディオが残すコピーと一致しなくなりました</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>残すコピーと同一ではなくなりました</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>このコピーをゴミ箱に移動した後、残すコピーが元の場所にありませんでした。このコピーは元に戻されました</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>このコピーをゴミ箱に移動した後、残すコピーが元の場所にありませんでした。このコピーは元に戻せず、ゴミ箱にあります</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>このコピーをゴミ箱に移動した後、残すコピーが元の場所にありませんでした。このコピーは元に戻せず、ゴミ箱にあります（%1）</translation>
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
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>サブフォルダーも対象です。バイト単位で完全に同一のファイルだけを重複とみなします。</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>重複の判定</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>重複とみなす条件</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>優先して残すフォルダー</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>各グループでは、コピーを含むフォルダーのうちリストの最初のフォルダーにあるコピーが残ります。</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>重複を検索</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>確認して確定</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>重複は見つかりませんでした。ライブラリは整理されています。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln 個の重複ファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>各曲のコピーが 1 つ残ります。削除したファイルはゴミ箱に移動するので、元に戻せます。</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>%Ln グループ · %1 を解放可能</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>確定 — %Ln 個のファイルをゴミ箱へ移動</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>%Ln 個をゴミ箱に移動しました。%1 個は失敗しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>「%1」は選択したフォルダーの中にありません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln 個のファイルは比較されませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>%Ln 個のファイルを比較しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>フィンガープリントを作成しています（%1 / %2）…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>候補のハッシュを計算しています（%1 / %2）…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>その場に残しました: 別のコピーをゴミ箱に移動した後、グループの残すコピーが元の場所にありませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln 個の重複ファイルをゴミ箱に移動しました。各曲のコピーが 1 つずつ元の場所に残っています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>ファイル名を変更</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>重複を削除</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>フォルダーを再構成</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>メタデータ、CSV またはファイル名から曲の名前を変更</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>バイト単位で同一のコピーを探してゴミ箱へ移動</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>アーティスト、アルバム、BPM または年ごとにフォルダーへ整理</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>別の操作がこのフォルダー、その中のフォルダー、またはこれを含むフォルダーを変更中です</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>スキャン後に変更されています</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>ホームのゴミ箱を使用できません（%1: %2）</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>オーディオをデコードできませんでした: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>フィンガープリント処理を開始できませんでした</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>フィンガープリント処理に失敗しました</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>フォルダーを変更</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1、残すコピー</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1、重複したコピー</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>このコピーを残す</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>未取り消し</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>一部取り消し済み（残り %Ln 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>取り消し済み</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln 件の変更 · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>元に戻す…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>確認したうえで、この操作を取り消します</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>確定した操作の一覧です（新しい順）。「元に戻す」で 1 つずつ取り消せます。</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>まだ操作はありません。確定したファイルの変更はすべてここに記録され、元に戻せます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>CSV ファイルを変更</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>CSV が読み込まれていません</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>CSV を読み込む…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln 曲</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>音楽が入っているフォルダーを選択してください（サブフォルダーも対象です）。</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Exportify でエクスポートしたプレイリスト（.csv）を選択してください。</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>CSV を選択</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>Exportify の CSV（ファイルを読み込む）</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>ファイルのメタデータ（タグ）</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>現在のファイル名（曲名 - アーティスト）</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>現在のファイル名（アーティスト - 曲名）</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>ファイル名から推定</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>曲名 - アーティスト</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>アーティスト - 曲名</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>アーティスト → アルバム</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>同一のファイル</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>同じオーディオ、異なるタグ</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>同じ録音、形式は問わない</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>プレビューを終了</translation>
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
        <translation>スキップしたファイルとその理由を表示</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln 個をスキップ（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>スキャンに使う CSV ファイルを読み込んでください。この取得元では曲のデータを CSV から読み取ります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>その CSV を読み取れませんでした。「Track Name」列のある Exportify のエクスポートですか？</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>その CSV を読み取れませんでした — %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 ファイル/秒</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>スキャンの進行状況</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>比較していません: 10 秒より短い</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>比較していません: 無音またはほぼ無音</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>比較していません: 判定するにはオーディオが短すぎる</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>すでに正しい名前</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>サブフォルダーも対象です。ファイルはその場で名前が変更され、移動はしません。</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>曲名とアーティストの判定</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>曲名とアーティストの取得元</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>出力する名前の形式</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>新しいファイル名</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>プレビューして確定</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>ファイルをスキャン</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln 個のファイルの名前を変更できます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln 個をスキップ（使えるメタデータがないか、すでに正しい名前）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>確定 — %Ln 個のファイルの名前を変更</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>乱雑な名前（YouTube からのダウンロードなど）を整えます。「[UhOKGHENpms]」のような ID、「BJTF #9-3」のようなコード、「official video」や「downloaded」などの語句を取り除きます。アーティストを判別できる場合（アーティスト - 曲名 のパターン）は選択した形式で使われ、できない場合は整えた曲名だけがファイル名になります。</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>プレイリストに一致する行がないか、すでに正しい名前</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>使えるメタデータがないか、すでに正しい名前</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>%Ln 個のファイルの名前を変更しました。%1 個は失敗しました（リストを参照）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>%Ln 個のファイルの名前を変更しました。ファイルはすべて元のフォルダーにあります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>移動先のフォルダーがシンボリックリンクです</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>すでに正しい場所</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>サブフォルダーも対象です。新しい構成はこのフォルダーの中に作成されます。</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>現在のファイルのメタデータ</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>メタデータの取得元</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>フォルダー構成</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>整理の単位</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>プレビューして確定</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>変更をプレビュー</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln 個のファイルを移動します</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln 個をスキップ（メタデータがないか、すでに正しい場所）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>確定 — %Ln 個のファイルを移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>例: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln 個のファイルを新しいフォルダー構成に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>%Ln 個の空のフォルダーを削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln 個が失敗しました（リストを参照）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>移動によって空になるフォルダーはすべて削除されます</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln 個の空のフォルダーと、移動によって空になるフォルダーが削除されます</numerusform>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>最後の操作を元に戻す</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>ファイルマネージャーでフォルダーを開く</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>スキャンキャッシュが破損していたため、作り直しました。</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>破損しており、作り直せません</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>そのフォルダーを作成できません</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>スキャンキャッシュは使用されません: %1。</translation>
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
        <translation>スキャンを停止</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>フォルダーをスキャンしています…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>%Ln 個のオーディオファイルが見つかりました。メタデータを読み込んでいます…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>解析しています（%1 / %2）…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%2 個中 %1 個を選択</translation>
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
        <translation>履歴</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>操作の一覧を表示して元に戻す</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tessarin について</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Tessarin について</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>スキップしたファイル</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln 個のファイルをスキップしました。理由は次のとおりです:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin にはグラフィカルなディスプレイが必要ですが、設定されていません（DISPLAY と WAYLAND_DISPLAY が空です）。
画面のないマシンでは、仮想ディスプレイの上で実行してください:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: 不明なオプション「%1」です（「tessarin --help」を参照）</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: 一度に指定できるフォルダーは 1 つだけです。%1 個は指定できません（「tessarin --help」を参照）</translation>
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
        <translation>使い方: tessarin [FOLDER]
音楽ファイルのフォルダーツリーを整理します。ファイルの名前を変更し、重複したコピーをゴミ箱に
移動し、ファイルをフォルダーに振り分けます。確定するまで何も変更されず、どの操作も
元に戻せます。

  FOLDER         このフォルダーを開いた状態でウィンドウを開く（最初に表示されるツール）
  -h, --help     このヘルプを表示して終了する
  --version      バージョンを表示して終了する

ウィンドウなしで同じツールを使うには: tessarin-cli（tessarin-cli --help を参照）
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: フォルダー「%1」を使用できません: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み取れません</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>この項目を除外</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>この項目を含める</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>スキャンを停止しました。何も変更されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln 個のフォルダーまたはファイルを読み取れませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>フォルダー「%1」を使用できないため、操作は開始されませんでした: %2。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>プレイリストの行に曲名がありません</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>プレイリストの行にアーティストがありません</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>プレイリストの行にテンポがありません</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>プレイリストの行にリリース日がありません</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>タグにタイトルがありません</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>タグにアーティストがありません</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>タグに BPM がありません</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>タグに年がありません</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>名前から BPM がわかりません</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>名前から年がわかりません</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>名前に一致するプレイリストの行がありません</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>タグを読み取れないか、タグが空です</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>名前が「曲名 - アーティスト」の形になっていません</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>名前が「アーティスト - 曲名」の形になっていません</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>名前を整えた後に曲名が残りませんでした</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>名前からアーティストが見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>%2 の「%1」を元に戻しますか？</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>%2 の「%1」を元に戻す</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>%1 では、中断された操作による変更がすべて取り消されます。</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>%1 では、%Ln 件の変更が取り消されます。ファイルは元の名前に戻ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>%1 では、%Ln 件の変更が取り消されます。コピーはゴミ箱から戻ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>%1 では、%Ln 件の変更が取り消されます。ファイルは元のフォルダーに戻ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>%1 では、%Ln 件の変更が取り消されます。ファイルは元の場所に戻ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>操作を元に戻す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>その操作はもう記録にありません。</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>その操作はすでに元に戻されています。</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>後の操作（%1）が同じファイルの一部を変更しています。先にそちらを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>%Ln 件の変更を元に戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>%Ln 件の変更を元に戻しました。%1 件は元に戻せませんでした（リストを参照）。</numerusform>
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
        <translation>何も変更されていません: この操作の記録を書き込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>停止しました: この操作の記録を書き込めなかったため（%1）、残りはそのままにしました。</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>%1 上のコピーは、ホームのゴミ箱ではなく、そのボリューム自身のゴミ箱 %2 に移動しました。</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>フォルダー「%1」を使用できません: %2。</translation>
    </message>
</context>
</TS>
