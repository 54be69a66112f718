<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ByteCount</name>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineCache</name>
    <message numerus="yes">
        <source>%1 (%2 bytes)</source>
        <extracomment>%1 is a size such as &quot;4.2 MB&quot;, %2 the same in bytes</extracomment>
        <translation>
            <numerusform>%1 (%2 bytes)</numerusform>
            <numerusform>%1 (%2 bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineHistory</name>
    <message numerus="yes">
        <source>partly (%Ln left)</source>
        <extracomment>The batch was undone but for the changes left</extracomment>
        <translation>
            <numerusform>partly (%Ln left)</numerusform>
            <numerusform>partly (%Ln left)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineTools</name>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 says why those files were skipped</extracomment>
        <translation>
            <numerusform>%Ln skipped (%1)</numerusform>
            <numerusform>%Ln skipped (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) can be renamed</source>
        <translation>
            <numerusform>%Ln file can be renamed</numerusform>
            <numerusform>%Ln files can be renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) will be moved</source>
        <translation>
            <numerusform>%Ln file will be moved</numerusform>
            <numerusform>%Ln files will be moved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate file(s)</source>
        <translation>
            <numerusform>%Ln duplicate file</numerusform>
            <numerusform>%Ln duplicate files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln group(s)</source>
        <translation>
            <numerusform>%Ln group</numerusform>
            <numerusform>%Ln groups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesView</name>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation>
            <numerusform>%Ln duplicate files</numerusform>
            <numerusform>%Ln duplicate files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation>
            <numerusform>in %Ln group · %1 reclaimable</numerusform>
            <numerusform>in %Ln groups · %1 reclaimable</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation>
            <numerusform>Confirm — Move %Ln File to Trash</numerusform>
            <numerusform>Confirm — Move %Ln Files to Trash</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln to Trash, %1 failed.</source>
        <extracomment>%1 is the number of copies that could not be moved</extracomment>
        <translation>
            <numerusform>Moved %Ln to Trash, %1 failed.</numerusform>
            <numerusform>Moved %Ln to Trash, %1 failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files were not compared</source>
        <translation>
            <numerusform>%Ln files were not compared</numerusform>
            <numerusform>%Ln files were not compared</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Comparing %Ln files…</source>
        <translation>
            <numerusform>Comparing %Ln files…</numerusform>
            <numerusform>Comparing %Ln files…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %Ln duplicate file(s) to the Trash. One copy of each track was kept in place.</source>
        <translation>
            <numerusform>Moved %Ln duplicate file to the Trash. One copy of each track was kept in place.</numerusform>
            <numerusform>Moved %Ln duplicate files to the Trash. One copy of each track was kept in place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message numerus="yes">
        <source>Partly undone (%Ln left)</source>
        <extracomment>the number of changes not yet undone</extracomment>
        <translation>
            <numerusform>Partly undone (%Ln left)</numerusform>
            <numerusform>Partly undone (%Ln left)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation>
            <numerusform>%Ln change · %1</numerusform>
            <numerusform>%Ln changes · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation>
            <numerusform>%Ln tracks</numerusform>
            <numerusform>%Ln tracks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanReviewPanel</name>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation>
            <numerusform>%Ln skipped (%1)</numerusform>
            <numerusform>%Ln skipped (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation>
            <numerusform>%Ln files can be renamed</numerusform>
            <numerusform>%Ln files can be renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation>
            <numerusform>%Ln skipped (no usable metadata or already named correctly)</numerusform>
            <numerusform>%Ln skipped (no usable metadata or already named correctly)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation>
            <numerusform>Confirm — Rename %Ln File</numerusform>
            <numerusform>Confirm — Rename %Ln Files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameViewModel</name>
    <message numerus="yes">
        <source>Renamed %Ln file(s), %1 failed (see list).</source>
        <extracomment>%1 is the number of files that failed</extracomment>
        <translation>
            <numerusform>Renamed %Ln file, %1 failed (see list).</numerusform>
            <numerusform>Renamed %Ln files, %1 failed (see list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %Ln file(s). All files stayed in their original folders.</source>
        <translation>
            <numerusform>Renamed %Ln file. All files stayed in their original folders.</numerusform>
            <numerusform>Renamed %Ln files. All files stayed in their original folders.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation>
            <numerusform>%Ln files will be moved</numerusform>
            <numerusform>%Ln files will be moved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation>
            <numerusform>%Ln skipped (missing metadata or already in place)</numerusform>
            <numerusform>%Ln skipped (missing metadata or already in place)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation>
            <numerusform>Confirm — Move %Ln File</numerusform>
            <numerusform>Confirm — Move %Ln Files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestructureViewModel</name>
    <message numerus="yes">
        <source>Moved %Ln file(s) into the new folder structure.</source>
        <translation>
            <numerusform>Moved %Ln file into the new folder structure.</numerusform>
            <numerusform>Moved %Ln files into the new folder structure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln empty folder(s).</source>
        <translation>
            <numerusform>Removed %Ln empty folder.</numerusform>
            <numerusform>Removed %Ln empty folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed (see list).</source>
        <translation>
            <numerusform>%Ln failed (see list).</numerusform>
            <numerusform>%Ln failed (see list).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln empty folder(s) will be removed, and any folder the moves leave empty</source>
        <translation>
            <numerusform>%Ln empty folder will be removed, and any folder the moves leave empty</numerusform>
            <numerusform>%Ln empty folders will be removed, and any folder the moves leave empty</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Found %Ln audio files. Reading metadata…</numerusform>
            <numerusform>Found %Ln audio files. Reading metadata…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SkippedFilesDialog</name>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation>
            <numerusform>%Ln file skipped, and why:</numerusform>
            <numerusform>%Ln files skipped, and why:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolModel</name>
    <message numerus="yes">
        <source>%Ln folders or files could not be read</source>
        <translation>
            <numerusform>%Ln folders or files could not be read</numerusform>
            <numerusform>%Ln folders or files could not be read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1, %Ln change will be taken back: the files get their old names again.</numerusform>
            <numerusform>In %1, %Ln changes will be taken back: the files get their old names again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1, %Ln change will be taken back: the copies come back from the Trash.</numerusform>
            <numerusform>In %1, %Ln changes will be taken back: the copies come back from the Trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1, %Ln change will be taken back: the files go back to their old folders.</numerusform>
            <numerusform>In %1, %Ln changes will be taken back: the files go back to their old folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>
            <numerusform>In %1, %Ln change will be taken back: the files go back to where they were.</numerusform>
            <numerusform>In %1, %Ln changes will be taken back: the files go back to where they were.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoReport</name>
    <message numerus="yes">
        <source>Undid %Ln change(s).</source>
        <translation>
            <numerusform>Undid %Ln change.</numerusform>
            <numerusform>Undid %Ln changes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %Ln change(s), %1 could not be undone (see list).</source>
        <extracomment>%1 is the number of changes that could not be undone</extracomment>
        <translation>
            <numerusform>Undid %Ln change, %1 could not be undone (see list).</numerusform>
            <numerusform>Undid %Ln changes, %1 could not be undone (see list).</numerusform>
        </translation>
    </message>
</context>
</TS>
