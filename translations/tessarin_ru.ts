<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DuplicatesView</name>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolders are included. Files count as duplicates only when they are byte-for-byte identical.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count as copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer copies in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Takes the chosen folder off the list of preferred folders</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In each group, the copy in the first listed folder that holds one is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review &amp; confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicates found — your library is clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>One copy of each track is kept. Removed files go to the Trash, so you can recover them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %Ln group(s) · %1 reclaimable</source>
        <extracomment>%1 is a size, such as 4.2 MB</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s) to Trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupListModel</name>
    <message>
        <source>%1, the copy that is kept</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a duplicate copy</source>
        <extracomment>%1 is the path of a file</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupRowDelegate</name>
    <message>
        <source>Keep this copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Start the scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanListModel</name>
    <message>
        <source>%1 → %2</source>
        <extracomment>%1 is a file&apos;s name now, %2 what it becomes</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanReviewPanel</name>
    <message>
        <source>Show the skipped files and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (%1)</source>
        <extracomment>%1 is why the files were skipped</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameView</name>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolders are included. Files are renamed in place — nothing moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify song name and artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read song &amp; artist from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output name format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files can be renamed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (no usable metadata or already named correctly)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Rename %Ln File(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cleans up messy names (e.g. YouTube downloads): strips IDs like “[UhOKGHENpms]”, codes like “BJTF #9-3”, and phrases like “official video” or “downloaded”. If an artist can be detected (Artist - Songname pattern) it&apos;s used with your chosen format; otherwise the file gets just the cleaned-up song name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestructureView</name>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolders are included. The new structure is created inside this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read metadata from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview &amp; confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln files will be moved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln skipped (missing metadata or already in place)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Confirm — Move %Ln File(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Example: %1</source>
        <extracomment>%1 is the path a file gets in the chosen folder structure</extracomment>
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
    <name>SkippedFilesDialog</name>
    <message>
        <source>Skipped files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) skipped, and why:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Column headers: the skipped file, and why it was skipped</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToggleRowDelegate</name>
    <message>
        <source>Exclude this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
