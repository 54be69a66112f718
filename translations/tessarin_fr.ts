<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation>À propos de Tessarin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation>Range une arborescence de fichiers musicaux&#x202f;: les renomme, met les copies en double à la corbeille et les trie dans des dossiers.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Logiciel libre sous licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>Basé sur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation>Disposition des canaux illisible</translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation>Le flux audio n’a pas de canaux ou pas de fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>No output format</source>
        <translation>Aucun format de sortie</translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation>Aucun décodeur pour le flux audio</translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation>Format audio non pris en charge</translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation>Les données audio ne peuvent pas être décodées</translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation>Le fichier ne contient pas d’audio</translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a path, %2 why it could not be undone</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>changed since the batch</source>
        <translation>modifié depuis le lot</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>n’est plus là</translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation>son ancien emplacement est occupé</translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation>n’est plus dans la corbeille</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation>Zéro Ko</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation>%1 Po</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation>%1 Eo</translation>
    </message>
</context>
<context>
    <name>CheckToggle</name>
    <message>
        <source>Exclude this item</source>
        <translation>Exclure cet élément</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Inclure cet élément</translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Réduire le menu</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Déplier le menu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no command given (see “tessarin-cli --help”)</source>
        <translation>aucune commande indiquée (voir «&#x202f;tessarin-cli --help&#x202f;»)</translation>
    </message>
    <message>
        <source>--help takes no arguments; use “tessarin-cli COMMAND --help”</source>
        <translation>--help ne prend pas d’argument&#x202f;; utilisez «&#x202f;tessarin-cli COMMAND --help&#x202f;»</translation>
    </message>
    <message>
        <source>--version takes no arguments</source>
        <translation>--version ne prend pas d’argument</translation>
    </message>
    <message>
        <source>unknown command “%1” (see “tessarin-cli --help”)</source>
        <translation>commande inconnue «&#x202f;%1&#x202f;» (voir «&#x202f;tessarin-cli --help&#x202f;»)</translation>
    </message>
    <message>
        <source>%1 does not take the option “%2”</source>
        <extracomment>%1 is a command (rename), %2 an option as typed</extracomment>
        <translation>%1 n’accepte pas l’option «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is an option (--apply)</extracomment>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is an option (--source)</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--source takes %1, not “%2”</source>
        <extracomment>%1 lists the values that may be typed, %2 the value that was typed</extracomment>
        <translation>--source accepte %1, pas «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>--format takes %1, not “%2”</source>
        <translation>--format accepte %1, pas «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>--by takes %1, not “%2”</source>
        <translation>--by accepte %1, pas «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>--csv needs a file</source>
        <translation>--csv demande un fichier</translation>
    </message>
    <message>
        <source>--match takes %1, not “%2”</source>
        <translation>--match accepte %1, pas «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>--keep-in needs a folder</source>
        <translation>--keep-in demande un dossier</translation>
    </message>
    <message>
        <source>%1 needs a FOLDER</source>
        <extracomment>%1 is a command (rename); FOLDER is the argument of the usage line</extracomment>
        <translation>%1 demande un FOLDER</translation>
    </message>
    <message>
        <source>%1 takes one FOLDER, not also “%2”</source>
        <extracomment>%1 is a command (rename), %2 the extra argument as typed</extracomment>
        <translation>%1 prend un seul FOLDER, pas aussi «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>the FOLDER is empty</source>
        <translation>le FOLDER est vide</translation>
    </message>
    <message>
        <source>undo takes at most one BATCH</source>
        <translation>undo prend au plus un BATCH</translation>
    </message>
    <message>
        <source>history takes no arguments, not “%1”</source>
        <translation>history ne prend pas d’argument, pas «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>cache takes info or clear</source>
        <translation>cache prend info ou clear</translation>
    </message>
    <message>
        <source>--csv is read only with --source csv</source>
        <translation>--csv n’est lu qu’avec --source csv</translation>
    </message>
    <message>
        <source>--source csv needs --csv FILE</source>
        <translation>--source csv demande --csv FILE</translation>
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
        <translation>Utilisation&#x202f;: tessarin-cli COMMAND [OPTIONS]
Range une arborescence de fichiers musicaux. Sans --apply, une commande montre seulement ce qu’elle ferait.

Commandes&#x202f;:
  rename FOLDER       Renommer sur place les fichiers audio en «&#x202f;Titre - Artiste&#x202f;» ou «&#x202f;Artiste - Titre&#x202f;»
  duplicates FOLDER   Mettre à la corbeille les copies en trop des mêmes fichiers, en gardant une de chaque
  restructure FOLDER  Déplacer les fichiers audio dans des dossiers Artiste, Artiste/Album, BPM ou Année
  undo [BATCH]        Annuler le dernier lot enregistré, ou celui indiqué
  history             Lister les lots enregistrés
  cache info|clear    Montrer où est le cache d’analyse et ce qu’il contient, ou le vider

Options&#x202f;:
  --help              Afficher cette aide, ou l’aide d’une commande après la commande
  --version           Afficher la version

Code de sortie&#x202f;: 0 si tout a été fait, 1 si certains éléments ont échoué, 2 pour une mauvaise
utilisation, un dossier inutilisable ou un CSV qui ne se charge pas, 130 en cas d’interruption.
Voir tessarin-cli(1).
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
        <translation>Utilisation&#x202f;: tessarin-cli rename FOLDER [--source %1] [--csv FILE]
                           [--format song-artist|artist-song] [--apply] [--json]
Renomme sur place les fichiers audio sous FOLDER, dans leurs propres dossiers.

  --source SOURCE  D’où viennent le titre et l’artiste (par défaut&#x202f;: tags)
  --csv FILE       L’export de playlist Exportify lu par --source csv
  --format FORMAT  song-artist&#x202f;: «&#x202f;Titre - Artiste&#x202f;» (par défaut)&#x202f;; artist-song&#x202f;: «&#x202f;Artiste - Titre&#x202f;»
  --apply          Effectuer chaque renommage prévu et enregistrer le lot
  --json           Afficher un document JSON (voir docs/cli-json.md)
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
        <translation>Utilisation&#x202f;: tessarin-cli duplicates FOLDER [--match bytes|audio|recording] [--keep-in DIR]…
                               [--apply] [--json]
Trouve les copies des mêmes fichiers audio sous FOLDER&#x202f;; toutes les copies sauf une vont à la corbeille.

  --match MATCH    bytes&#x202f;: fichiers identiques octet par octet (par défaut)&#x202f;; audio&#x202f;: les mêmes
                   données audio quelles que soient les étiquettes&#x202f;; recording&#x202f;: le même
                   enregistrement dans tout format, par empreintes acoustiques (les copies
                   similaires à moins de 90&#x202f;% sont laissées)
  --keep-in DIR    Dans chaque groupe, garder une copie sous DIR s’il y en a une&#x202f;; à répéter
                   pour d’autres dossiers, le premier indiqué en premier
  --apply          Mettre chaque copie en trop à la corbeille et enregistrer le lot
  --json           Afficher un document JSON (voir docs/cli-json.md)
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
        <translation>Utilisation&#x202f;: tessarin-cli restructure FOLDER [--by artist|artist-album|bpm|year]
                                [--source %1] [--csv FILE] [--apply] [--json]
Déplace les fichiers audio sous FOLDER dans une structure de dossiers à l’intérieur de FOLDER,
puis supprime les dossiers laissés vides.

  --by STRUCTURE   Les dossiers à créer (par défaut&#x202f;: artist)
  --source SOURCE  D’où viennent les données des morceaux (par défaut&#x202f;: tags)
  --csv FILE       L’export de playlist Exportify lu par --source csv
  --apply          Effectuer chaque déplacement prévu et enregistrer le lot
  --json           Afficher un document JSON (voir docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli undo [BATCH] [--json]
Takes back the last recorded batch, or the batch named (see history). Files go back to
their old places without replacing anything; trashed files come back from the Trash.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Utilisation&#x202f;: tessarin-cli undo [BATCH] [--json]
Annule le dernier lot enregistré, ou le lot indiqué (voir history). Les fichiers retournent
à leur ancien emplacement sans rien remplacer&#x202f;; les fichiers mis à la corbeille en reviennent.

  --json           Afficher un document JSON (voir docs/cli-json.md)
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
        <translation>Utilisation&#x202f;: tessarin-cli cache info|clear [--json]
Le cache d’analyse garde les empreintes de --match recording, afin qu’un fichier qui n’a pas
changé ne soit pas décodé à nouveau.

  info             Afficher le chemin, la taille et le nombre d’entrées du cache
  clear            Vider le cache
  --json           Afficher un document JSON (voir docs/cli-json.md)
</translation>
    </message>
    <message>
        <source>Usage: tessarin-cli history [--json]
Lists the recorded batches, newest first: id, time, tool, folder, changes, and whether
the batch was undone.

  --json           Print one JSON document (see docs/cli-json.md)
</source>
        <extracomment>Commands, options and their values are typed as shown and stay in English.</extracomment>
        <translation>Utilisation&#x202f;: tessarin-cli history [--json]
Liste les lots enregistrés, du plus récent au plus ancien&#x202f;: identifiant, heure, outil, dossier,
changements, et si le lot a été annulé.

  --json           Afficher un document JSON (voir docs/cli-json.md)
</translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message>
        <source>path</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s path</extracomment>
        <translation>chemin</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>Label of the line of cache info that gives the cache&apos;s size</extracomment>
        <translation>taille</translation>
    </message>
    <message>
        <source>entries</source>
        <extracomment>Label of the line of cache info that gives how many files the cache holds</extracomment>
        <translation>entrées</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 octet)</numerusform>
            <numerusform>%1 (%2 octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>Emptied the scan cache %1</source>
        <extracomment>%1 is the cache&apos;s path</extracomment>
        <translation>Cache d’analyse vidé&#x202f;: %1</translation>
    </message>
    <message>
        <source>cannot empty the scan cache %1: %2</source>
        <extracomment>%1 is the cache&apos;s path, %2 the reason</extracomment>
        <translation>impossible de vider le cache d’analyse %1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message>
        <source>yes</source>
        <extracomment>The batch was undone</extracomment>
        <translation>oui</translation>
    </message>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>en partie (%Ln restant)</numerusform>
            <numerusform>en partie (%Ln restants)</numerusform>
        </translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The batch was not undone</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>No batches recorded.</source>
        <translation>Aucun lot enregistré.</translation>
    </message>
    <message>
        <source>BATCH</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>LOT</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>TOOL</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>OUTIL</translation>
    </message>
    <message>
        <source>CHANGES</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>CHANGEMENTS</translation>
    </message>
    <message>
        <source>UNDONE</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>ANNULÉ</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <extracomment>Heading of a column of the history table</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>no batch “%1” in the journal (see “tessarin-cli history”)</source>
        <translation>aucun lot «&#x202f;%1&#x202f;» dans le journal (voir «&#x202f;tessarin-cli history&#x202f;»)</translation>
    </message>
    <message>
        <source>no batch to undo in the journal</source>
        <translation>aucun lot à annuler dans le journal</translation>
    </message>
    <message>
        <source>batch “%1” was already undone</source>
        <translation>le lot «&#x202f;%1&#x202f;» a déjà été annulé</translation>
    </message>
    <message>
        <source>batch “%1”: %2</source>
        <extracomment>%1 is a batch&apos;s id, %2 why it could not be undone</extracomment>
        <translation>lot «&#x202f;%1&#x202f;»&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message>
        <source>cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder as typed, %2 the reason</extracomment>
        <translation>impossible d’utiliser le dossier «&#x202f;%1&#x202f;»&#x202f;: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 is a path, %2 the reason</extracomment>
        <translation>impossible de lire %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>interrupted; nothing was changed</source>
        <translation>interrompu&#x202f;; rien n’a été modifié</translation>
    </message>
    <message>
        <source>interrupted; the rest was left as it was</source>
        <translation>interrompu&#x202f;; le reste a été laissé tel quel</translation>
    </message>
    <message>
        <source>remove %1/</source>
        <extracomment>%1 is a folder that is left empty and will be removed</extracomment>
        <translation>supprimer %1/</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln ignoré (%1)</numerusform>
            <numerusform>%Ln ignorés (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln fichier peut être renommé</numerusform>
            <numerusform>%Ln fichiers peuvent être renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln fichier sera déplacé</numerusform>
            <numerusform>%Ln fichiers seront déplacés</numerusform>
        </translation>
    </message>
    <message>
        <source>missing metadata or already in place</source>
        <translation>métadonnées manquantes ou déjà à sa place</translation>
    </message>
    <message>
        <source>keep</source>
        <extracomment>Starts the line of the copy that is kept</extracomment>
        <translation>garder</translation>
    </message>
    <message>
        <source>trash</source>
        <extracomment>Starts the line of a copy that goes to the Trash</extracomment>
        <translation>corbeille</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Starts the line of a copy that stays where it is</extracomment>
        <translation>laissé</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>Starts the line of a note on a file</extracomment>
        <translation>note</translation>
    </message>
    <message>
        <source>%1 in %2 · %3 reclaimable</source>
        <extracomment>%1 is &quot;{n} duplicate files&quot;, %2 is &quot;{n} groups&quot;, %3 a size such as &quot;4.2 MB&quot;</extracomment>
        <translation>%1 dans %2 · %3 récupérables</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln fichier en double</numerusform>
            <numerusform>%Ln fichiers en double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln groupe</numerusform>
            <numerusform>%Ln groupes</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot keep copies in “%1”: it is not inside “%2”</source>
        <extracomment>%1 is the folder of --keep-in, %2 the folder searched, both as typed</extracomment>
        <translation>impossible de garder des copies dans «&#x202f;%1&#x202f;»&#x202f;: il n’est pas dans «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Aucun doublon trouvé – votre bibliothèque est propre.</translation>
    </message>
    <message>
        <source>left in place: less than %1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>laissé en place&#x202f;: similaire à moins de %1&#x202f;%</translation>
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
        <translation>identique</translation>
    </message>
    <message>
        <source>other format</source>
        <translation>autre format</translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation>autre résolution</translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation>autre débit</translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation>moins d’étiquettes</translation>
    </message>
    <message>
        <source>other tags</source>
        <translation>autres étiquettes</translation>
    </message>
    <message>
        <source>same recording</source>
        <translation>même enregistrement</translation>
    </message>
    <message>
        <source>same audio</source>
        <translation>même audio</translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation>similaire à %1&#x202f;%</translation>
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
        <translation>la copie conservée a changé depuis l’analyse</translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation>la copie conservée n’est plus là</translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation>son audio ne correspond plus à la copie conservée</translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation>n’est plus identique à la copie conservée</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation>la copie conservée n’était plus en place après la mise à la corbeille de cette copie&#x202f;; cette copie a été remise</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation>la copie conservée n’était plus en place après la mise à la corbeille de cette copie, et cette copie n’a pas pu être remise&#x202f;; elle est dans la corbeille</translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>la copie conservée n’était plus en place après la mise à la corbeille de cette copie, et cette copie n’a pas pu être remise&#x202f;; elle est dans la corbeille (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be moved to the Trash</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation>Les sous-dossiers sont inclus. Des fichiers ne sont des doublons que s’ils sont identiques octet par octet.</translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation>Identifier les doublons</translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation>Considérer comme copies</translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation>Garder en priorité dans</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation>Dans chaque groupe, la copie conservée est celle du premier dossier de la liste qui en contient une.</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Chercher les doublons</translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation>Vérifier et confirmer</translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation>Aucun doublon trouvé – votre bibliothèque est propre.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln fichier en double</numerusform>
            <numerusform>%Ln fichiers en double</numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation>Une copie de chaque morceau est conservée. Les fichiers supprimés vont dans la corbeille&#x202f;: vous pouvez donc les récupérer.</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>dans %Ln groupe · %1 récupérables</numerusform>
            <numerusform>dans %Ln groupes · %1 récupérables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Confirmer – Mettre %Ln fichier à la corbeille</numerusform>
            <numerusform>Confirmer – Mettre %Ln fichiers à la corbeille</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>%Ln mis à la corbeille, %1 en échec.</numerusform>
            <numerusform>%Ln mis à la corbeille, %1 en échec.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas dans le dossier choisi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln fichier n’a pas été comparé</numerusform>
            <numerusform>%Ln fichiers n’ont pas été comparés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Comparaison de %Ln fichier…</numerusform>
            <numerusform>Comparaison de %Ln fichiers…</numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation>Empreinte de %1 sur %2…</translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation>Hachage du candidat %1 sur %2…</translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation>laissé en place&#x202f;: la copie conservée de son groupe n’était plus en place après la mise à la corbeille d’une autre copie</translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>%Ln fichier en double mis à la corbeille. Une copie de chaque morceau est restée en place.</numerusform>
            <numerusform>%Ln fichiers en double mis à la corbeille. Une copie de chaque morceau est restée en place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation>Renommer les fichiers</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation>Restructurer les dossiers</translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation>Renommer les morceaux d’après les métadonnées, un CSV ou les noms de fichiers</translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation>Trouver les copies identiques à l’octet près et les mettre à la corbeille</translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation>Ranger les fichiers dans des dossiers par artiste, album, BPM ou année</translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation>un autre lot le modifie, ou modifie un dossier qu’il contient ou qui le contient</translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation>modifié depuis l’analyse</translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation>la corbeille personnelle ne peut pas être utilisée (%1&#x202f;: %2)</translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation>Impossible de décoder l’audio&#x202f;: %1</translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation>le calcul d’empreinte n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation>le calcul d’empreinte a échoué</translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, la copie conservée</translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation>%1, une copie en double</translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation>Garder cette copie</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation>Non annulé</translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Annulé en partie (%Ln restant)</numerusform>
            <numerusform>Annulé en partie (%Ln restants)</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln changement · %1</numerusform>
            <numerusform>%Ln changements · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation>Annuler…</translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation>Annuler ce lot, après confirmation</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation>Les lots de changements que vous avez confirmés, du plus récent au plus ancien. Annuler en défait un.</translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation>Aucun lot pour l’instant. Chaque changement de fichiers confirmé est enregistré ici pour pouvoir être annulé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation>Changer de fichier CSV</translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation>Aucun CSV chargé</translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation>Charger un CSV…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln morceau</numerusform>
            <numerusform>%Ln morceaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation>Choisissez le dossier qui contient votre musique (sous-dossiers inclus).</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation>Choisissez votre export de playlist Exportify (.csv).</translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation>Choisir le CSV</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation>CSV Exportify (charger un fichier)</translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation>Métadonnées des fichiers (étiquettes)</translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation>Nom actuel du fichier (Titre - Artiste)</translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation>Nom actuel du fichier (Artiste - Titre)</translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation>Déduire du nom de fichier</translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation>Titre - Artiste</translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation>Artiste - Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation>Artiste → Album</translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation>Fichiers identiques</translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation>Même audio, autres étiquettes</translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation>Même enregistrement, tout format</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation>Lancer l’analyse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation>Quitter l’aperçu</translation>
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
        <translation>Afficher les fichiers ignorés et pourquoi</translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln ignoré (%1)</numerusform>
            <numerusform>%Ln ignorés (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation>Chargez un fichier CSV pour lancer l’analyse&#x202f;: cette source en tire les données des morceaux.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation>Impossible de lire ce CSV – est-ce un export Exportify avec une colonne «&#x202f;Track Name&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation>Impossible de lire ce CSV – %1</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 files/s</source>
        <translation>%1 fichiers/s</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation>Progression de l’analyse</translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation>Non comparé&#x202f;: moins de 10 secondes</translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation>Non comparé&#x202f;: silencieux ou presque</translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation>Non comparé&#x202f;: trop peu d’audio pour juger</translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation>nom déjà correct</translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation>Les sous-dossiers sont inclus. Les fichiers sont renommés sur place – rien n’est déplacé.</translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation>Identifier le titre et l’artiste</translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation>Lire le titre et l’artiste depuis</translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation>Format du nom</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Aperçu et confirmation</translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation>Analyser les fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln fichier peut être renommé</numerusform>
            <numerusform>%Ln fichiers peuvent être renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln ignoré (aucune métadonnée utilisable ou nom déjà correct)</numerusform>
            <numerusform>%Ln ignorés (aucune métadonnée utilisable ou nom déjà correct)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Confirmer – Renommer %Ln fichier</numerusform>
            <numerusform>Confirmer – Renommer %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation>Nettoie les noms désordonnés (p. ex. téléchargements YouTube)&#x202f;: retire les identifiants comme «&#x202f;[UhOKGHENpms]&#x202f;», les codes comme «&#x202f;BJTF #9-3&#x202f;» et les expressions comme «&#x202f;official video&#x202f;» ou «&#x202f;downloaded&#x202f;». Si un artiste est détecté (motif Artiste - Titre), il est utilisé avec le format choisi&#x202f;; sinon le fichier reçoit seulement le titre nettoyé.</translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation>aucune ligne de la playlist ne correspond, ou nom déjà correct</translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation>aucune métadonnée utilisable, ou nom déjà correct</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>%Ln fichier renommé, %1 en échec (voir la liste).</numerusform>
            <numerusform>%Ln fichiers renommés, %1 en échec (voir la liste).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>%Ln fichier renommé. Tous les fichiers sont restés dans leurs dossiers d’origine.</numerusform>
            <numerusform>%Ln fichiers renommés. Tous les fichiers sont restés dans leurs dossiers d’origine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation>le dossier cible est un lien symbolique</translation>
    </message>
    <message>
        <source>already in place</source>
        <translation>déjà à sa place</translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation>Les sous-dossiers sont inclus. La nouvelle structure est créée dans ce dossier.</translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation>Métadonnées actuelles des fichiers</translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation>Lire les métadonnées depuis</translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation>Structure des dossiers</translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation>Organiser par</translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation>Aperçu et confirmation</translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation>Aperçu des changements</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln fichier sera déplacé</numerusform>
            <numerusform>%Ln fichiers seront déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln ignoré (métadonnées manquantes ou déjà à sa place)</numerusform>
            <numerusform>%Ln ignorés (métadonnées manquantes ou déjà à leur place)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Confirmer – Déplacer %Ln fichier</numerusform>
            <numerusform>Confirmer – Déplacer %Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
        <translation>Exemple&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>%Ln fichier déplacé dans la nouvelle structure de dossiers.</numerusform>
            <numerusform>%Ln fichiers déplacés dans la nouvelle structure de dossiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>%Ln dossier vide supprimé.</numerusform>
            <numerusform>%Ln dossiers vides supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln en échec (voir la liste).</numerusform>
            <numerusform>%Ln en échec (voir la liste).</numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation>Tout dossier laissé vide par les déplacements sera supprimé</translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln dossier vide sera supprimé, ainsi que tout dossier laissé vide par les déplacements</numerusform>
            <numerusform>%Ln dossiers vides seront supprimés, ainsi que tout dossier laissé vide par les déplacements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says which empty folders will be removed, %2 lists them</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation>Annuler le dernier lot</translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation>Ouvrir le dossier dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>un autre programme l’utilise</translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation>Le cache d’analyse était endommagé et a été reconstruit.</translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation>il est endommagé et ne peut pas être reconstruit</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation>Le cache d’analyse n’est pas utilisé&#x202f;: %1.</translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Arrêter l’analyse</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation>Analyse du dossier…</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>%Ln fichier audio trouvé. Lecture des métadonnées…</numerusform>
            <numerusform>%Ln fichiers audio trouvés. Lecture des métadonnées…</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation>Analyse de %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation>%1 sur %2 sélectionnés</translation>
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
        <translation>Historique</translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation>Afficher les lots et les annuler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation>À propos de Tessarin</translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation>Fichiers ignorés</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln fichier ignoré, et pourquoi&#x202f;:</numerusform>
            <numerusform>%Ln fichiers ignorés, et pourquoi&#x202f;:</numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation>Tessarin a besoin d’un affichage graphique, et aucun n’est défini (DISPLAY et WAYLAND_DISPLAY sont vides).
Sur une machine sans écran, lancez-le dans un écran virtuel&#x202f;:  xvfb-run -a tessarin</translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation>tessarin&#x202f;: option inconnue «&#x202f;%1&#x202f;» (voir «&#x202f;tessarin --help&#x202f;»)</translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation>tessarin&#x202f;: un seul dossier à la fois, pas %1 (voir «&#x202f;tessarin --help&#x202f;»)</translation>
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
        <translation>Utilisation&#x202f;: tessarin [FOLDER]
Range une arborescence de fichiers musicaux&#x202f;: renomme les fichiers, met les copies en double
à la corbeille et trie les fichiers dans des dossiers. Rien ne change avant votre confirmation,
et chaque lot peut être annulé.

  FOLDER         ouvrir la fenêtre sur ce dossier, dans le premier outil affiché
  -h, --help     afficher cette aide et quitter
  --version      afficher la version et quitter

Les mêmes outils sans fenêtre&#x202f;: tessarin-cli (voir tessarin-cli --help).
</translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation>tessarin&#x202f;: impossible d’utiliser le dossier «&#x202f;%1&#x202f;»&#x202f;: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation>Exclure cet élément</translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation>Inclure cet élément</translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation>Analyse arrêtée. Rien n’a été modifié.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln dossier ou fichier n’a pas pu être lu</numerusform>
            <numerusform>%Ln dossiers ou fichiers n’ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation>Le lot n’a pas été lancé, car le dossier «&#x202f;%1&#x202f;» ne peut pas être utilisé&#x202f;: %2. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation>sa ligne de playlist n’a pas de titre</translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation>sa ligne de playlist n’a pas d’artiste</translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation>sa ligne de playlist n’a pas de tempo</translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation>sa ligne de playlist n’a pas de date de sortie</translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation>aucun titre dans ses étiquettes</translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation>aucun artiste dans ses étiquettes</translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation>aucun BPM dans ses étiquettes</translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation>aucune année dans ses étiquettes</translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation>son nom ne donne pas de BPM</translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation>son nom ne donne pas d’année</translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation>aucune ligne de la playlist ne correspond à son nom</translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation>ses étiquettes sont illisibles ou vides</translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation>son nom n’a pas la forme «&#x202f;Titre - Artiste&#x202f;»</translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation>son nom n’a pas la forme «&#x202f;Artiste - Titre&#x202f;»</translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation>il ne reste aucun titre après nettoyage du nom</translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation>aucun artiste trouvé dans son nom</translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Annuler «&#x202f;%1&#x202f;» (%2)&#x202f;?</translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation>Annuler «&#x202f;%1&#x202f;» (%2)</translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>Dans %1, tout ce que le lot interrompu a changé est défait.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Dans %1, %Ln changement sera défait&#x202f;: le fichier retrouve son ancien nom.</numerusform>
            <numerusform>Dans %1, %Ln changements seront défaits&#x202f;: les fichiers retrouvent leurs anciens noms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Dans %1, %Ln changement sera défait&#x202f;: la copie revient de la corbeille.</numerusform>
            <numerusform>Dans %1, %Ln changements seront défaits&#x202f;: les copies reviennent de la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Dans %1, %Ln changement sera défait&#x202f;: le fichier retourne dans son ancien dossier.</numerusform>
            <numerusform>Dans %1, %Ln changements seront défaits&#x202f;: les fichiers retournent dans leurs anciens dossiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>Dans %1, %Ln changement sera défait&#x202f;: le fichier retourne là où il était.</numerusform>
            <numerusform>Dans %1, %Ln changements seront défaits&#x202f;: les fichiers retournent là où ils étaient.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation>Annuler le lot</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation>Ce lot n’est plus dans le journal.</translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation>Ce lot a déjà été annulé.</translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation>Un lot ultérieur (%1) a modifié certains des mêmes fichiers. Annulez-le d’abord.</translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>%Ln changement annulé.</numerusform>
            <numerusform>%Ln changements annulés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>%Ln changement annulé, %1 en échec (voir la liste).</numerusform>
            <numerusform>%Ln changements annulés, %1 en échec (voir la liste).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file or folder name, %2 what became of it or why it failed</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Nothing was changed: the record of this batch could not be written (%1).</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Rien n’a été modifié&#x202f;: l’enregistrement de ce lot n’a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Arrêté&#x202f;: l’enregistrement de ce lot n’a pas pu être écrit (%1), le reste a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation>Les copies sur %1 sont allées dans sa propre corbeille, %2, et non dans la corbeille personnelle.</translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d’utiliser le dossier «&#x202f;%1&#x202f;»&#x202f;: %2.</translation>
    </message>
</context>
</TS>
