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
