#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian package in a build
# folder (default build/test) and checks that it installs exactly the programs, the desktop entry,
# the icons, the metadata and the manual pages, with PNG icons of their stated sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}

desktop-file-validate app/tessarin.desktop
appstreamcli validate --no-net --no-color app/io.github.tessarin.Tessarin.metainfo.xml

rm -f "$build"/tessarin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tessarin_*.deb)
echo "built $deb"

expected=(
  ./usr/bin/tessarin
  ./usr/share/applications/tessarin.desktop
  ./usr/share/metainfo/io.github.tessarin.Tessarin.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/tessarin.svg
  ./usr/share/icons/hicolor/48x48/apps/tessarin.png
  ./usr/share/icons/hicolor/128x128/apps/tessarin.png
  ./usr/share/icons/hicolor/256x256/apps/tessarin.png
)
# The command-line program where the build has one, and every manual page of the sources.
if [ -n "$(find "$build" -name tessarin-cli -type f -perm -u+x -print -quit)" ]; then
  expected+=(./usr/bin/tessarin-cli)
fi
while IFS= read -r page; do
  expected+=("./usr/share/man/man1/$(basename "$page")")
done < <(git ls-files -- '*.1')

actual=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  echo "the package's files differ from the expected list (< package, > expected):"
  diff <(echo "$actual") <(echo "$wanted") || true
  exit 1
fi

[ -n "$(dpkg-deb --field "$deb" Depends)" ] || { echo "the package depends on nothing"; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
for size in 48 128 256; do
  file "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/tessarin.png" | grep -q "PNG image data, $size x $size" \
    || { echo "the ${size}px icon is not a ${size}x${size} PNG"; exit 1; }
done
echo "package holds the ${#expected[@]} expected files"
