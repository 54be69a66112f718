<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>Sobre o Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Organiza uma árvore de pastas de arquivos de música: renomeia os arquivos, move cópias duplicadas para a Lixeira e os distribui em pastas.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Software livre sob a Licença Pública Geral GNU, versão 3 ou qualquer versão posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Disposição de canais ilegível</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>O fluxo de áudio não tem canais ou taxa de amostragem</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Nenhum formato de saída</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Nenhum decodificador para o fluxo de áudio</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Formato de áudio não suportado</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Os dados de áudio não podem ser decodificados</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>O arquivo não contém áudio</translation>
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
        <translation>alterado desde o lote</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>não está mais lá</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>seu lugar antigo está ocupado</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>não está mais na Lixeira</translation>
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
        <translation>Excluir este item</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Incluir este item</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Recolher o menu</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Expandir o menu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>nenhum comando informado (veja “tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help não aceita argumentos; use “tessarin-cli COMMAND --help”</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>comando desconhecido “%1” (veja “tessarin-cli --help”)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 não aceita a opção “%2”</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source aceita %1, não “%2”</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format aceita %1, não “%2”</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by aceita %1, não “%2”</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv precisa de um arquivo</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match aceita %1, não “%2”</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in precisa de uma pasta</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 precisa de uma FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 aceita uma FOLDER, não também “%2”</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>a FOLDER está vazia</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo aceita no máximo um BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history não aceita argumentos, não “%1”</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache aceita info ou clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv só é lido com --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv precisa de --csv FILE</translation>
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
Organiza uma árvore de pastas de arquivos de música. Sem --apply, um comando só mostra
o que faria.

Comandos:
  rename FOLDER       Renomeia arquivos de áudio no lugar como “Música - Artista” ou
                      “Artista - Música”
  duplicates FOLDER   Move cópias extras para a Lixeira, mantendo uma de cada arquivo
  restructure FOLDER  Move arquivos de áudio para pastas de Artista, Artista/Álbum, BPM ou Ano
  undo [BATCH]        Desfaz o último lote registrado, ou o indicado
  history             Lista os lotes registrados
  cache info|clear    Mostra onde está o cache de análise e o que ele contém, ou o esvazia

Opções:
  --help              Mostra esta ajuda, ou a ajuda de um comando se vier depois dele
  --version           Mostra a versão

Status de saída: 0 quando tudo foi feito, 1 quando alguns itens falharam, 2 para uso
incorreto, uma pasta que não pode ser usada ou um CSV que não carrega, 130 quando interrompido.
Veja tessarin-cli(1).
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
Renomeia os arquivos de áudio em FOLDER no lugar, dentro de suas próprias pastas.

  --source SOURCE  De onde vêm a música e o artista (padrão: tags)
  --csv FILE       A exportação de playlist do Exportify lida por --source csv
  --format FORMAT  song-artist: “Música - Artista” (padrão);
                   artist-song: “Artista - Música”
  --apply          Executa todas as renomeações planejadas e registra o lote
  --json           Imprime um documento JSON (veja docs/cli-json.md)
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
Encontra cópias dos mesmos arquivos de áudio em FOLDER; de cada um, todas as cópias menos
uma vão para a Lixeira.

  --match MATCH    bytes: arquivos idênticos byte a byte (padrão); audio: os mesmos dados
                   de áudio, quaisquer que sejam as tags; recording: a mesma gravação em
                   qualquer formato, por impressões digitais acústicas (cópias menos de
                   90 % semelhantes ficam)
  --keep-in DIR    Em cada grupo, mantém uma cópia em DIR quando houver; repita a opção
                   para mais pastas, a primeira indicada tem prioridade
  --apply          Move todas as cópias extras para a Lixeira e registra o lote
  --json           Imprime um documento JSON (veja docs/cli-json.md)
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
Move os arquivos de áudio em FOLDER para uma estrutura de pastas dentro de FOLDER e
depois remove as pastas que ficaram vazias.

  --by STRUCTURE   As pastas a criar (padrão: artist)
  --source SOURCE  De onde vêm os dados das músicas (padrão: tags)
  --csv FILE       A exportação de playlist do Exportify lida por --source csv
  --apply          Executa todas as movimentações planejadas e registra o lote
  --json           Imprime um documento JSON (veja docs/cli-json.md)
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
Desfaz o último lote registrado, ou o lote indicado (veja history). Os arquivos voltam
para seus lugares antigos sem substituir nada; arquivos enviados à Lixeira voltam da Lixeira.

  --json           Imprime um documento JSON (veja docs/cli-json.md)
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
O cache de análise guarda as impressões digitais de --match recording, para que um arquivo
que não mudou não seja decodificado de novo.

  info             Imprime o caminho, o tamanho e o número de entradas do cache
  clear            Esvazia o cache
  --json           Imprime um documento JSON (veja docs/cli-json.md)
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
Lista os lotes registrados, do mais recente ao mais antigo: id, data, ferramenta, pasta,
alterações e se o lote foi desfeito.

  --json           Imprime um documento JSON (veja docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>caminho</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>tamanho</translation>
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
        <translation>Cache de análise %1 esvaziado</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>não é possível esvaziar o cache de análise %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>sim</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>em parte (resta %Ln)</numerusform>
            <numerusform>em parte (restam %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>não</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Nenhum lote registrado.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>LOTE</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>DATA</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>FERRAMENTA</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ALTERAÇÕES</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>DESFEITO</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>PASTA</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>nenhum lote “%1” no registro (veja “tessarin-cli history”)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>nenhum lote para desfazer no registro</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>o lote “%1” já foi desfeito</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>lote “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>não é possível usar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ela não pode ser lida</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>interrompido; nada foi alterado</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>interrompido; o restante ficou como estava</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>remover %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln ignorado (%1)</numerusform>
            <numerusform>%Ln ignorados (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln arquivo pode ser renomeado</numerusform>
            <numerusform>%Ln arquivos podem ser renomeados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln arquivo será movido</numerusform>
            <numerusform>%Ln arquivos serão movidos</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>faltam metadados ou já está no lugar</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>manter</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>lixeira</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>fica</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 em %2 · %3 recuperáveis</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln arquivo duplicado</numerusform>
            <numerusform>%Ln arquivos duplicados</numerusform>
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
        <translation>não é possível manter cópias em “%1”: ela não está dentro de “%2”</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nenhuma duplicata encontrada — sua biblioteca está limpa.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>deixado no lugar: menos de %1 % semelhante</translation>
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
        <translation>idêntica</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>outro formato</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>outra resolução</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>outra taxa de bits</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>menos tags</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>outras tags</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>mesma gravação</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>mesmo áudio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>%1 % semelhante</translation>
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
        <translation>a cópia mantida foi alterada desde a análise</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>a cópia mantida não está mais lá</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>seu áudio não corresponde mais à cópia mantida</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>não é mais idêntica à cópia mantida</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>a cópia mantida não estava mais no lugar depois que esta cópia foi para a Lixeira; esta cópia foi restaurada</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>a cópia mantida não estava mais no lugar depois que esta cópia foi para a Lixeira, e esta cópia não pôde ser restaurada; ela está na Lixeira</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>a cópia mantida não estava mais no lugar depois que esta cópia foi para a Lixeira, e esta cópia não pôde ser restaurada; ela está na Lixeira (%1)</translation>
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
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>As subpastas são incluídas. Os arquivos só contam como duplicatas quando são idênticos byte a byte.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Identificar duplicatas</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Contar como cópias</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Preferir cópias em</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>Em cada grupo, é mantida a cópia da primeira pasta da lista que tiver uma.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Procurar duplicatas</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Revisar e confirmar</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Nenhuma duplicata encontrada — sua biblioteca está limpa.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln arquivo duplicado</numerusform>
            <numerusform>%Ln arquivos duplicados</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Uma cópia de cada faixa é mantida. Os arquivos removidos vão para a Lixeira, então você pode recuperá-los.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>em %Ln grupo · %1 recuperáveis</numerusform>
            <numerusform>em %Ln grupos · %1 recuperáveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Confirmar — Mover %Ln arquivo para a Lixeira</numerusform>
            <numerusform>Confirmar — Mover %Ln arquivos para a Lixeira</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>%Ln movido para a Lixeira; falhas: %1.</numerusform>
            <numerusform>%Ln movidos para a Lixeira; falhas: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>“%1” não está dentro da pasta escolhida.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln arquivo não foi comparado</numerusform>
            <numerusform>%Ln arquivos não foram comparados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Comparando %Ln arquivo…</numerusform>
            <numerusform>Comparando %Ln arquivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Gerando impressões digitais acústicas: %1 de %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Calculando hash do candidato %1 de %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>deixado no lugar: a cópia mantida do seu grupo não estava no lugar depois que outra cópia foi para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln arquivo duplicado movido para a Lixeira. Uma cópia de cada faixa foi mantida no lugar.</numerusform>
            <numerusform>%Ln arquivos duplicados movidos para a Lixeira. Uma cópia de cada faixa foi mantida no lugar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Renomear arquivos</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Remover duplicatas</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Reestruturar pastas</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Renomear faixas a partir de metadados, CSV ou nomes de arquivo</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Encontrar cópias idênticas byte a byte e enviá-las para a Lixeira</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Organizar arquivos em pastas por artista, álbum, BPM ou ano</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>outro lote está alterando esta pasta, uma pasta dentro dela ou uma pasta que a contém</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>alterado desde a análise</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>a Lixeira pessoal não pode ser usada (%1: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Não foi possível decodificar o áudio: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>não foi possível iniciar o cálculo de impressões digitais acústicas</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>o cálculo de impressões digitais acústicas falhou</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Alterar a pasta</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Nenhuma pasta selecionada</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Selecionar pasta…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, a cópia que é mantida</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, uma cópia duplicada</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Manter esta cópia</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Não desfeito</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Desfeito em parte (resta %Ln)</numerusform>
            <numerusform>Desfeito em parte (restam %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Desfeito</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln alteração · %1</numerusform>
            <numerusform>%Ln alterações · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Desfazer…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Desfazer este lote (pede confirmação)</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Os lotes de alterações que você confirmou, do mais recente ao mais antigo. Desfazer reverte um deles.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Nenhum lote ainda. Cada alteração de arquivos confirmada é registrada aqui, para que possa ser desfeita.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Alterar o arquivo CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Nenhum CSV carregado</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Carregar CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln faixa</numerusform>
            <numerusform>%Ln faixas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Selecione a pasta que contém suas músicas (as subpastas são incluídas).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Selecione a exportação da sua playlist feita no Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Escolher CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV do Exportify (carregar arquivo)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Metadados do arquivo (tags)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Nome atual (Música - Artista)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Nome atual (Artista - Música)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Deduzir do nome do arquivo</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Música - Artista</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Artista - Música</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Arquivos idênticos</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Mesmo áudio, outras tags</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Mesma gravação, qualquer formato</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Iniciar a análise</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Sair da pré-visualização</translation>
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
        <translation>Mostrar os arquivos ignorados e o motivo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln ignorado (%1)</numerusform>
            <numerusform>%Ln ignorados (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Carregue um arquivo CSV para analisar com ele: esta fonte obtém dele os dados das músicas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Não foi possível ler esse CSV — é uma exportação do Exportify com uma coluna “Track Name”?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Não foi possível ler esse CSV — %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 arquivos/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Progresso da análise</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Não comparado: menos de 10 segundos</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Não comparado: silencioso ou quase silencioso</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Não comparado: pouco áudio para avaliar</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>já tem o nome correto</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>As subpastas são incluídas. Os arquivos são renomeados no lugar — nada é movido.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Identificar música e artista</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Ler música e artista de</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Novo nome de arquivo</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Pré-visualizar e confirmar</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Analisar arquivos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln arquivo pode ser renomeado</numerusform>
            <numerusform>%Ln arquivos podem ser renomeados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln ignorado (sem metadados úteis ou já com o nome correto)</numerusform>
            <numerusform>%Ln ignorados (sem metadados úteis ou já com o nome correto)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Confirmar — Renomear %Ln arquivo</numerusform>
            <numerusform>Confirmar — Renomear %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Limpa nomes bagunçados (ex.: downloads do YouTube): remove IDs como “[UhOKGHENpms]”, códigos como “BJTF #9-3” e frases como “official video” ou “downloaded”. Se um artista puder ser detectado (padrão Artista - Música), ele é usado com o formato escolhido; caso contrário, o arquivo recebe apenas o nome da música já limpo.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>nenhuma linha da playlist correspondeu ou já tem o nome correto</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>sem metadados úteis ou já tem o nome correto</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>%Ln arquivo renomeado; falhas: %1 (veja a lista).</numerusform>
            <numerusform>%Ln arquivos renomeados; falhas: %1 (veja a lista).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>%Ln arquivo renomeado. Todos os arquivos continuam em suas pastas originais.</numerusform>
            <numerusform>%Ln arquivos renomeados. Todos os arquivos continuam em suas pastas originais.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>a pasta de destino é um link simbólico</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>já está no lugar</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>As subpastas são incluídas. A nova estrutura é criada dentro desta pasta.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Metadados atuais dos arquivos</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Ler metadados de</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Estrutura de pastas</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Organizar em</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Pré-visualizar e confirmar</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Visualizar alterações</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln arquivo será movido</numerusform>
            <numerusform>%Ln arquivos serão movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln ignorado (faltam metadados ou já está no lugar)</numerusform>
            <numerusform>%Ln ignorados (faltam metadados ou já estão no lugar)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Confirmar — Mover %Ln arquivo</numerusform>
            <numerusform>Confirmar — Mover %Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Exemplo: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln arquivo movido para a nova estrutura de pastas.</numerusform>
            <numerusform>%Ln arquivos movidos para a nova estrutura de pastas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>%Ln pasta vazia removida.</numerusform>
            <numerusform>%Ln pastas vazias removidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln falhou (veja a lista).</numerusform>
            <numerusform>%Ln falharam (veja a lista).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Toda pasta que ficar vazia após as movimentações será removida</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln pasta vazia será removida, e toda pasta que ficar vazia após as movimentações</numerusform>
            <numerusform>%Ln pastas vazias serão removidas, e toda pasta que ficar vazia após as movimentações</numerusform>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostrar em Arquivos</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Desfazer o último lote</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Abrir a pasta no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>ele está danificado</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>outro programa o está usando</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>O cache de análise estava danificado e foi reconstruído.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>ele está danificado e não pode ser reconstruído</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>sua pasta não pode ser criada</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>O cache de análise não está sendo usado: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Parar a análise</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Analisando a pasta…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>%Ln arquivo de áudio encontrado. Lendo metadados…</numerusform>
            <numerusform>%Ln arquivos de áudio encontrados. Lendo metadados…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analisando %1 de %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 de %2 selecionados</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Mostrar os lotes e desfazê-los</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>Sobre o Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Arquivos ignorados</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln arquivo ignorado, e o motivo:</numerusform>
            <numerusform>%Ln arquivos ignorados, e o motivo:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Arquivo</translation>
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
        <translation>O Tessarin precisa de uma tela gráfica, e nenhuma está definida (DISPLAY e WAYLAND_DISPLAY
estão vazias). Em uma máquina sem tela, execute-o em uma tela virtual:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin: opção desconhecida “%1” (veja “tessarin --help”)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin: uma pasta por vez, não %1 (veja “tessarin --help”)</translation>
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
Organiza uma árvore de pastas de arquivos de música: renomeia os arquivos, move cópias
duplicadas para a Lixeira e distribui os arquivos em pastas. Nada muda antes que você
confirme, e cada lote pode ser desfeito.

  FOLDER         abre a janela nesta pasta, na ferramenta que ela mostra primeiro
  -h, --help     mostra esta ajuda e sai
  --version      mostra a versão e sai

As mesmas ferramentas sem janela: tessarin-cli (veja tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin: não é possível usar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ela não pode ser lida</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Excluir este item</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Incluir este item</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Análise interrompida. Nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln pasta ou arquivo não pôde ser lido</numerusform>
            <numerusform>%Ln pastas ou arquivos não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>O lote não foi iniciado, pois a pasta “%1” não pode ser usada: %2. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>sua linha na playlist não tem nome de faixa</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>sua linha na playlist não tem artista</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>sua linha na playlist não tem andamento</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>sua linha na playlist não tem data de lançamento</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>sem título nas tags</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>sem artista nas tags</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>sem BPM nas tags</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>sem ano nas tags</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>o nome não indica o BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>o nome não indica o ano</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>nenhuma linha da playlist correspondeu ao nome</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>as tags não puderam ser lidas ou estão vazias</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>o nome não segue o padrão “Música - Artista”</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>o nome não segue o padrão “Artista - Música”</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>nenhum nome de música restou após a limpeza do nome</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>nenhum artista foi encontrado no nome</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Desfazer “%1” de %2?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Desfazer “%1” de %2</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Em %1, tudo o que o lote interrompido alterou é revertido.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Em %1, %Ln alteração será revertida: os arquivos voltam a ter seus nomes antigos.</numerusform>
            <numerusform>Em %1, %Ln alterações serão revertidas: os arquivos voltam a ter seus nomes antigos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Em %1, %Ln alteração será revertida: as cópias voltam da Lixeira.</numerusform>
            <numerusform>Em %1, %Ln alterações serão revertidas: as cópias voltam da Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Em %1, %Ln alteração será revertida: os arquivos voltam para suas pastas antigas.</numerusform>
            <numerusform>Em %1, %Ln alterações serão revertidas: os arquivos voltam para suas pastas antigas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Em %1, %Ln alteração será revertida: os arquivos voltam para onde estavam.</numerusform>
            <numerusform>Em %1, %Ln alterações serão revertidas: os arquivos voltam para onde estavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Desfazer lote</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Esse lote não está mais no registro.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Esse lote já foi desfeito.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Um lote posterior (%1) alterou alguns dos mesmos arquivos. Desfaça-o primeiro.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>%Ln alteração desfeita.</numerusform>
            <numerusform>%Ln alterações desfeitas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>%Ln alteração desfeita; não desfeitas: %1 (veja a lista).</numerusform>
            <numerusform>%Ln alterações desfeitas; não desfeitas: %1 (veja a lista).</numerusform>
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
        <translation>Nada foi alterado: o registro deste lote não pôde ser gravado (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Interrompido: o registro deste lote não pôde ser gravado (%1), então o restante ficou como estava.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>As cópias em %1 foram para a Lixeira própria desse volume, %2, e não para a Lixeira pessoal.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível usar a pasta “%1”: %2.</translation>
    </message>
</context>
</TS>
