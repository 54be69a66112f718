#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts in the sources: new texts are added unfinished,
# texts no longer in the sources are dropped. The English catalogue holds only the plural forms.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
mapfile -t sources < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h')
languages=()
for ts in translations/tessarin_*.ts; do
  [ "$ts" = translations/tessarin_en.ts ] || languages+=("$ts")
done
"$lupdate" -silent -no-obsolete -locations none -I src "${sources[@]}" -ts "${languages[@]}"
"$lupdate" -silent -no-obsolete -locations none -pluralonly -I src "${sources[@]}" -ts translations/tessarin_en.ts
