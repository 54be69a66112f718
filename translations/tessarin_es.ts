<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        </translation>
    </message>
    <message>
        <source>Analyzing %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
