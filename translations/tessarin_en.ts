<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
    <name>ScanTexts</name>
    <message numerus="yes">
        <source>Found %Ln audio files. Reading metadata…</source>
        <translation>
            <numerusform>Found %Ln audio files. Reading metadata…</numerusform>
            <numerusform>Found %Ln audio files. Reading metadata…</numerusform>
        </translation>
    </message>
</context>
</TS>
