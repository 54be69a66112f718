<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
