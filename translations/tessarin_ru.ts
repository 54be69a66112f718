<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AudioDecoder</name>
    <message>
        <source>Unreadable channel layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio stream has no channels or no sample rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decoder for the audio stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported audio format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio data cannot be decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchUndo</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a path, %2 why it could not be undone</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed since the batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its old place is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 EB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyNotes</name>
    <message>
        <source>%1 kHz</source>
        <extracomment>a sample rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-bit</source>
        <extracomment>a bit depth</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <extracomment>a bitrate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % similar</source>
        <extracomment>%1 is a percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateFinder</name>
    <message>
        <source>the kept copy changed since the scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kept copy is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its audio no longer matches the kept copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer identical to the kept copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash; this copy was put back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kept copy was no longer in place after this copy went to the Trash, and this copy could not be put back; it is in the Trash (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be moved to the Trash</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not inside the chosen folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Fingerprinting %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hashing candidate %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left in place: the kept copy of its group was not in place after another copy went to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportifyCSV</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileServices</name>
    <message>
        <source>another batch is changing it, a folder inside it or a folder that holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed since the scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the home Trash cannot be used (%1: %2)</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fingerprinter</name>
    <message>
        <source>Could not decode the audio: %1</source>
        <extracomment>%1 is the decoder&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fingerprinter could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the fingerprinter failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Not undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Exportify CSV (upload file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File metadata (tags)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file name (Songname - Artist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file name (Artist - Songname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work out from file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songname - Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist - Songname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist → Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identical files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same audio, other tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same recording, any format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanToolModel</name>
    <message>
        <source>Upload a CSV file to scan with: this source takes the song data from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — is it an Exportify export with a “Track Name” column?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t read that CSV — %1</source>
        <extracomment>%1 is the reason the file could not be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingMatcher</name>
    <message>
        <source>Not compared: shorter than 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compared: silent or nearly silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not compared: too little audio to judge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameEngine</name>
    <message>
        <source>already named correctly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message>
        <source>no row of the playlist matched or already named correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable metadata or already named correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureEngine</name>
    <message>
        <source>the target folder is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Any folder the moves leave empty will be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says which empty folders will be removed, %2 lists them</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanCache</name>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan cache was damaged and has been rebuilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged and cannot be rebuilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan cache is not used: %1.</source>
        <extracomment>%1 says why, e.g. &quot;another program is using it&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>Scanning folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message>
        <source>Scan stopped. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The batch was not started, as the folder “%1” cannot be used: %2. Nothing was changed.</source>
        <extracomment>%1 is a folder name, %2 why it cannot be used</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackSource</name>
    <message>
        <source>its playlist row has no track name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist row has no artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist row has no tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist row has no release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no title in its tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no artist in its tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no BPM in its tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no year in its tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name gives no BPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name gives no year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no row of the playlist matched its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its tags could not be read or are empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name does not read as “Songname - Artist”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name does not read as “Artist - Songname”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no song name was left after cleaning its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no artist was found in its name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message>
        <source>That batch is no longer in the journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That batch was already undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A later batch (%1) changed some of the same files. Undo that one first.</source>
        <extracomment>%1 is the name of a batch in the journal</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file or folder name, %2 what became of it or why it failed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed: the record of this batch could not be written (%1).</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: the record of this batch could not be written (%1), so the rest was left as it was.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copies on %1 went to its own Trash, %2, not to the home Trash.</source>
        <extracomment>%1 is a volume&apos;s folder, %2 the Trash folder on it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the folder “%1”: %2.</source>
        <extracomment>%1 is a folder name, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
