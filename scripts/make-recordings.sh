#!/usr/bin/env bash
# Writes a set of synthesised recordings for testing acoustic matching: COUNT pieces of music with
# changing notes (ffmpeg's aevalsrc), each as FLAC, MP3 at two bitrates, Ogg/Opus and AAC, plus a
# copy of the FLAC with other tags, and decoys that must not match them: a slower take (atempo),
# a pitched take (asetrate), another mix of the same notes, silence, near silence and a short clip.
#
# usage: make-recordings.sh OUTDIR [COUNT] [SECONDS] [RATE]
#   COUNT pieces (default 20), SECONDS long each (default 40), sampled at RATE Hz (default 22050).
#   The bitrates can be lowered for small files: MP3HI, MP3LO, OPUS, AAC (ffmpeg's -b:a values);
#   GAIN (default 1) scales the music, and a low one makes the FLAC files small.
# The files are named pNN_<kind>.<ext>; files of one piece with a kind in "same" below are copies
# of one recording, every other pairing is not:
#   same:   flac, mp3hi, mp3lo, opus, aac, retag
#   decoys: slow, pitch, remix (one per piece); silence, quiet, short (once per set)
set -euo pipefail
out=${1:?output folder}
count=${2:-20}
seconds=${3:-40}
rate=${4:-22050}
mkdir -p "$out"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
gain=${GAIN:-1}
mp3hi=${MP3HI:-64k} mp3lo=${MP3LO:-24k} opus=${OPUS:-24k} aac=${AAC:-32k}
plain=(-map_metadata -1 -fflags +bitexact -flags:a +bitexact)

# A piece: a melody of notes NPS per second, picked from a 19-step scale by a quadratic in the
# note number, over a bass line; each note decays. The numbers differ for every piece.
piece() { # piece INDEX MIX -> an aevalsrc expression; MIX 0 is the recording, 1 another mix
  local i=$1 mix=$2
  local p=$(( (i * 7) % 11 + 2 )) q=$(( (i * 5) % 13 + 3 )) s=$(( (i * 3) % 17 ))
  local nps=$(( 3 + i % 4 ))
  local base=$(( 180 + (i * 37) % 160 ))
  local lead="sin(2*PI*t*${base}*pow(2,mod(floor(t*${nps})*floor(t*${nps})*${p}+floor(t*${nps})*${q}+${s},19)/12))"
  local bass="sin(2*PI*t*${base}/2*pow(2,mod(floor(t*${nps}/4)*${q}+${s},7)/12))"
  local env="exp(-4*mod(t,1/${nps}))"
  if [ "$mix" = 0 ]; then
    echo "${gain}*(0.5*${env}*${lead}+0.3*${bass})"
  else
    # The same notes with the lead an octave up, louder bass and a third voice.
    local third="sin(2*PI*t*${base}*1.5*pow(2,mod(floor(t*${nps})*${q}+${s},19)/12))"
    echo "${gain}*(0.3*${env}*sin(2*PI*t*2*${base}*pow(2,mod(floor(t*${nps})*floor(t*${nps})*${p}+floor(t*${nps})*${q}+${s},19)/12))+0.4*${bass}+0.2*${third})"
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 1; i <= count; i++)); do
  n=$(printf 'p%02d' "$i")
  src="$work/$n.wav"
  ff -f lavfi -i "aevalsrc='$(piece "$i" 0)':s=${rate}:d=${seconds}" -ac 1 -c:a pcm_s16le "$src"
  ff -i "$src" -c:a flac "${plain[@]}" -metadata title="Piece $i" -metadata artist="Synth" "$out/${n}_flac.flac"
  ff -i "$src" -c:a libmp3lame -b:a "$mp3hi" "${plain[@]}" "$out/${n}_mp3hi.mp3"
  ff -i "$src" -c:a libmp3lame -b:a "$mp3lo" "${plain[@]}" "$out/${n}_mp3lo.mp3"
  ff -i "$src" -c:a libopus -b:a "$opus" "${plain[@]}" "$out/${n}_opus.opus"
  ff -i "$src" -c:a aac -b:a "$aac" "${plain[@]}" "$out/${n}_aac.m4a"
  ff -i "$out/${n}_mp3hi.mp3" -c copy -map_metadata -1 -metadata title="Other title $i" -metadata album="Other" \
    "$out/${n}_retag.mp3"
  # Decoys made from the same recording or the same notes.
  ff -i "$src" -af atempo=0.9 -c:a libmp3lame -b:a "$mp3hi" "${plain[@]}" "$out/${n}_slow.mp3"
  ff -i "$src" -af "asetrate=${rate}*1.06,aresample=${rate}" -c:a libmp3lame -b:a "$mp3hi" "${plain[@]}" "$out/${n}_pitch.mp3"
  ff -f lavfi -i "aevalsrc='$(piece "$i" 1)':s=${rate}:d=${seconds}" -ac 1 -c:a libmp3lame -b:a "$mp3hi" "${plain[@]}" \
    "$out/${n}_remix.mp3"
done
ff -f lavfi -i "anullsrc=r=${rate}:cl=mono" -t "$seconds" -c:a flac -sample_fmt s16 "${plain[@]}" "$out/x_silence.flac"
ff -f lavfi -i "aevalsrc='0.0001*sin(2*PI*440*t)':s=${rate}:d=${seconds}" -c:a flac -sample_fmt s16 "${plain[@]}" "$out/x_quiet.flac"
ff -f lavfi -i "aevalsrc='$(piece 1 0)':s=${rate}:d=6" -c:a libmp3lame -b:a "$mp3hi" "${plain[@]}" "$out/x_short.mp3"
