<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
    <context>
        <name>ScanTexts</name>
        <message>
            <source>Scanning folder…</source>
            <translation>Skanowanie folderu…</translation>
        </message>
        <message numerus="yes">
            <source>Found %Ln audio files. Reading metadata…</source>
            <translation>
                <numerusform>Znaleziono %Ln plik audio. Odczytywanie metadanych…</numerusform>
                <numerusform>Znaleziono %Ln pliki audio. Odczytywanie metadanych…</numerusform>
                <numerusform>Znaleziono %Ln plików audio. Odczytywanie metadanych…</numerusform>
            </translation>
        </message>
        <message>
            <source>Analyzing %1 of %2…</source>
            <translation>Analizowanie %1 z %2…</translation>
        </message>
    </context>
</TS>
