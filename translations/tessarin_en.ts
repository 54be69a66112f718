<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
