#!/usr/bin/env bash
# Opens Tessarin's real window on a virtual display (xvfb-run), drives one flow per tool over a
# generated music library, then runs one tool with the keyboard alone, and saves screenshots of
# each page's preview and result under docs/screenshots/, and the rename preview in German and Japanese. Needs xvfb-run and the system python3 with python3-mutagen (to tag the generated files).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target tessarin_realwindow -j2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Builds the generated music library in the folder $1.
make_library() {
local library="$1"

# The library: tagged copies of the silent fixture, with messy names, in three tool folders.
/usr/bin/python3 - "$library" tests/fixtures/untagged.mp3 <<'PY'
import os, shutil, sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TDRC, TBPM

library, silent = sys.argv[1], sys.argv[2]

def track(relative, title=None, artist=None, album=None, year=None, bpm=None):
    path = os.path.join(library, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    shutil.copyfile(silent, path)
    if title is None:
        return path
    tags = ID3()
    tags.add(TIT2(encoding=3, text=title))
    tags.add(TPE1(encoding=3, text=artist))
    if album: tags.add(TALB(encoding=3, text=album))
    if year: tags.add(TDRC(encoding=3, text=year))
    if bpm: tags.add(TBPM(encoding=3, text=bpm))
    tags.save(path)
    return path

songs = [
    ("One More Time", "Daft Punk", "Discovery", "2001", "123"),
    ("Digital Love", "Daft Punk", "Discovery", "2001", "125"),
    ("Teardrop", "Massive Attack", "Mezzanine", "1998", "77"),
    ("Angel", "Massive Attack", "Mezzanine", "1998", "84"),
    ("Windowlicker", "Aphex Twin", "Windowlicker", "1999", "128"),
    ("Roygbiv", "Boards of Canada", "Music Has the Right to Children", "1998", "88"),
    ("Midnight City", "M83", "Hurry Up, We're Dreaming", "2011", "105"),
    ("Kids", "MGMT", "Oracular Spectacular", "2007", "123"),
]
messy = ["track01 (official video) [UhOKGHENpms].mp3", "02 - digital_love_final.mp3", "teardrop 320kbps.mp3",
         "Angel (Remastered) downloaded.mp3", "aphex_windowlicker_x.mp3", "BOC - roygbiv.mp3",
         "midnight-city-m83-lyrics.mp3", "KIDS mgmt HQ.mp3"]

for (title, artist, album, year, bpm), name in zip(songs, messy):
    folder = "Downloads" if len(name) % 2 else "Old Phone/Music"
    track(f"rename/{folder}/{name}", title, artist, album, year, bpm)
track("rename/Downloads/unknown track.mp3")
track("rename/Sorted/Teardrop - Massive Attack.mp3", "Teardrop", "Massive Attack")

for i, (title, artist, album, year, bpm) in enumerate(songs[:5]):
    original = track(f"duplicates/{artist}/{title}.mp3", title, artist, album, year, bpm)
    for copy in range(1 + i % 3):
        os.makedirs(os.path.join(library, f"duplicates/Backup {copy + 1}"), exist_ok=True)
        shutil.copyfile(original, os.path.join(library, f"duplicates/Backup {copy + 1}/{title} ({copy + 1}).mp3"))

for (title, artist, album, year, bpm), name in zip(songs, messy):
    track(f"restructure/Incoming/{title}.mp3", title, artist, album, year, bpm)
track("restructure/Incoming/no tags.mp3")

# For the keyboard-only run: two tracks, each with a copy in a dump folder.
for title, artist, album, year, bpm in songs[5:7]:
    original = track(f"keyboard/{artist}/{album}/{title}.mp3", title, artist, album, year, bpm)
    os.makedirs(os.path.join(library, "keyboard/Copies"), exist_ok=True)
    shutil.copyfile(original, os.path.join(library, f"keyboard/Copies/{title}.mp3"))
PY

# Two sparse files of one size, so that a duplicates scan is seen while it hashes, and stopped.
mkdir -p "$library/large"
truncate -s 4G "$library/large/a.mp3" "$library/large/b.mp3"
}

make_library "$scratch/library"

mkdir -p docs/screenshots "$scratch/home"
# A private home, so that the Trash of the duplicates flow is the scratch folder's.
LANGUAGE= LC_ALL=C.UTF-8 HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" XDG_STATE_HOME="$scratch/home/.local/state" XDG_CONFIG_HOME="$scratch/home/.config" \
  xvfb-run -a -s "-screen 0 1400x1100x24" "$build/tests/realwindow/tessarin_realwindow" "$scratch/library" docs/screenshots

# The same flows in German and in Japanese, each over a fresh library; README shows their rename preview.
for language in de ja; do
  make_library "$scratch/library-$language"
  mkdir -p "$scratch/shots-$language" "$scratch/home-$language"
  LANGUAGE=$language HOME="$scratch/home-$language" XDG_DATA_HOME="$scratch/home-$language/.local/share" \
    XDG_STATE_HOME="$scratch/home-$language/.local/state" XDG_CONFIG_HOME="$scratch/home-$language/.config" \
    xvfb-run -a -s "-screen 0 1400x1100x24" "$build/tests/realwindow/tessarin_realwindow" "$scratch/library-$language" \
    "$scratch/shots-$language"
  cp "$scratch/shots-$language/rename-preview.png" "docs/screenshots/rename-preview-$language.png"
done
ls -l docs/screenshots
