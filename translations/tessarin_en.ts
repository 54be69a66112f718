<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
