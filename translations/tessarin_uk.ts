<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Tessarin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidies a folder tree of music files: renames them, moves duplicate copies to the Trash and sorts them into folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckToggle</name>
    <message>
        <source>Exclude this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include this item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollapseButton</name>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountPill</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A count and the noun after it, e.g. &quot;3 duplicate files&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Feature</name>
    <message>
        <source>Change File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restructure Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename tracks from metadata, CSV or file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find and trash byte-identical copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize files into folders by Artist, Album, BPM or Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderPickerRow</name>
    <message>
        <source>Change…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message numerus="yes">
        <source>%Ln change(s) · %1</source>
        <extracomment>%1 is where the batch stands, e.g. &quot;Not undone&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this batch back, after a question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The batches of changes you confirmed, newest first. Undo takes one back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No batches yet. Each confirmed change of files is recorded here, so that it can be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetadataSourcePicker</name>
    <message>
        <source>Change…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CSV uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln tracks</source>
        <extracomment>The rows of the loaded CSV file; English keeps &quot;tracks&quot; for any count</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>Select the folder containing your music (subfolders are included).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Exportify playlist export (.csv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Scan progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultBanner</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanProgressView</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the scan</source>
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
    <name>SelectAllBar</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <extracomment>How many items of a list are checked: &quot;3 of 12 selected&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is what the button does, %2 its keyboard shortcut, e.g. &quot;Ctrl+O&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the batches and undo them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessarin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TessarinApp</name>
    <message>
        <source>Tessarin needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty).
On a machine without a screen, run it under a virtual one:  xvfb-run -a tessarin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessarin: unknown option “%1” (see “tessarin --help”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessarin: one folder at a time, not %1 (see “tessarin --help”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessarin [FOLDER]
Tidies a folder tree of music files: renames the files, moves duplicate copies to the Trash
and sorts the files into folders. Nothing changes before you confirm, and every batch can
be undone.

  FOLDER         open the window at this folder, in the tool it shows first
  -h, --help     show this help and exit
  --version      show the version and exit

The same tools without a window: tessarin-cli (see tessarin-cli --help).
</source>
        <extracomment>Keep the command, option and program names as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessarin: cannot use the folder “%1”: %2</source>
        <extracomment>%1 is a folder, %2 the reason it cannot be opened</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoConfirmation</name>
    <message>
        <source>Undo “%1” of %2?</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, whatever the interrupted batch changed is taken back.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files get their old names again.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the copies come back from the Trash.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to their old folders.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %1, %Ln change(s) will be taken back: the files go back to where they were.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Batch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo “%1” of %2</source>
        <extracomment>%1 is a tool&apos;s title, %2 the date and time of the batch</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
