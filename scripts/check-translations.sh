#!/usr/bin/env bash
# Fails when a catalogue lacks a text of the sources or holds one that is unfinished: the catalogues
# are brought up to date in a scratch copy, and lrelease must report every message finished.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/translations" "$scratch/scripts"
cp translations/*.ts "$scratch/translations/"
cp scripts/update-translations.sh "$scratch/scripts/"
# The scratch copy reads the sources of this checkout.
git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' | tar -cf - -T - | tar -xf - -C "$scratch"
(cd "$scratch" && git init -q && git add -A >/dev/null && bash scripts/update-translations.sh 2>/dev/null)
failed=0
for ts in "$scratch"/translations/tessarin_*.ts; do
  report=$(/usr/lib/qt6/bin/lrelease "$ts" -qm "$scratch/out.qm" | grep -E 'Generated|Ignored' | sed 's/^ *//' | paste -sd ' ' -)
  echo "$(basename "$ts"): $report"
  # Untranslated texts are reported as ignored, texts marked for review as unfinished.
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'Ignored' <<<"$report"; then
    failed=1
  fi
done
exit $failed
