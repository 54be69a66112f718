<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>ScanTexts</name>
        <message>
            <source>Scanning folder…</source>
            <translation>Ordner wird durchsucht …</translation>
        </message>
        <message numerus="yes">
            <source>Found %Ln audio files. Reading metadata…</source>
            <translation>
                <numerusform>%Ln Audiodatei gefunden. Metadaten werden gelesen …</numerusform>
                <numerusform>%Ln Audiodateien gefunden. Metadaten werden gelesen …</numerusform>
            </translation>
        </message>
        <message>
            <source>Analyzing %1 of %2…</source>
            <translation>Datei %1 von %2 wird analysiert …</translation>
        </message>
    </context>
</TS>
