#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the Debian package in a build
# folder (default build/test) and checks that it installs exactly the programs, the desktop entry,
# the icons, the metadata, the compressed manual pages and the documents, with PNG icons of their
# stated sizes; lintian then finds no error in it (its warnings are printed). Last, the package
# recipe's configuration (tests and benchmarks off) is checked to have no test targets.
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
  ./usr/share/doc/tessarin/copyright
  ./usr/share/doc/tessarin/changelog.gz
  ./usr/share/doc/tessarin/cli-json.md
  ./usr/share/doc/tessarin/journal.md
)
# The command-line program where the build has one, and every manual page of the sources, compressed.
if [ -n "$(find "$build" -name tessarin-cli -type f -perm -u+x -print -quit)" ]; then
  expected+=(./usr/bin/tessarin-cli)
fi
while IFS= read -r page; do
  expected+=("./usr/share/man/man1/$(basename "$page").gz")
done < <(git ls-files -- '*.1')

actual=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -v '/$' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  echo "the package's files differ from the expected list (< package, > expected):"
  diff <(echo "$actual") <(echo "$wanted") || true
  exit 1
fi

[ -n "$(dpkg-deb --field "$deb" Depends)" ] || { echo "the package depends on nothing"; exit 1; }
dpkg-deb --field "$deb" Recommends | grep -qw qt6-translations-l10n \
  || { echo "the package does not recommend Qt's own translations"; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
for size in 48 128 256; do
  file "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/tessarin.png" | grep -q "PNG image data, $size x $size" \
    || { echo "the ${size}px icon is not a ${size}x${size} PNG"; exit 1; }
done
for page in "$unpacked"/usr/share/man/man1/*.gz; do
  gzip -t "$page" || { echo "$page is not gzip data"; exit 1; }
done
echo "package holds the ${#expected[@]} expected files"

# lintian exits non-zero on an error; a warning is only printed.
echo "lintian:"
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian finds no error"

# The package recipe builds no tests: configured the same way, no target of a test is there.
recipe=$(mktemp -d)
trap 'rm -rf "$unpacked" "$recipe"' EXIT
cmake -S . -B "$recipe" -DCMAKE_BUILD_TYPE=Release -DTESSARIN_BENCH=OFF -DTESSARIN_TESTS=OFF >/dev/null
tests=$(cmake --build "$recipe" --target help | grep -E '(tst_|fuzz_|killshim|testsupport)' || true)
if [ -n "$tests" ]; then
  echo "TESSARIN_TESTS=OFF still builds tests:"
  echo "$tests"
  exit 1
fi
if [ -n "$(find "$recipe" -name CTestTestfile.cmake -exec grep -l add_test {} +)" ]; then
  echo "TESSARIN_TESTS=OFF still registers tests with CTest"
  exit 1
fi
echo "the package recipe builds no tests"
