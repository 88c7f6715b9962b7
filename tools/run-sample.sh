#!/usr/bin/env bash
# What `make run` starts: the program on a folder of sample files, BUILD-DIR/sample/,
# made afresh for each run so that whatever the last run renamed is back as it was.
# Their names show what each mode does, and each file says so in its first line for
# "View Content". The terminal is told in one line which folder is opened, and how to
# open another.
#
#   bash tools/run-sample.sh BUILD-DIR
set -euo pipefail

(($# == 1)) || {
  echo "usage: run-sample.sh BUILD-DIR" >&2
  exit 2
}
build=$1
sample=$build/sample
[[ -x $build/zol ]] || {
  echo "run-sample: no program at $build/zol (make build makes it)" >&2
  exit 1
}
# The folder is this script's own, inside the build folder; a link there is never
# followed out of it.
if [[ -L $sample ]]; then
  echo "run-sample: $sample is a link, not the sample folder; remove it to run" >&2
  exit 1
fi
rm -rf --one-file-system "$sample"
mkdir -p "$sample/more"

# One file a line: its name, then what it shows.
files=(
  "Beach.JPG|An upper-case extension: every batch writes the new name in lower case."
  "City.PNG|An upper-case extension, like Beach.JPG."
  "holiday-lake.jpg|Names that share the prefix holiday-: Subtract takes it off."
  "holiday-sea.jpg|Shares the prefix holiday- with holiday-lake.jpg."
  "holiday-town.jpg|Shares the prefix holiday- with holiday-lake.jpg."
  "img00001.jpg|Change numbers the files: with the prefix img, the first, Beach.JPG, would be img00001.jpg, which this file holds, so it gets \"img00001 (1) .jpg\"."
  "scan 1.pdf|A numbered name: the list orders scan 1, scan 10, scan 2 by their letters."
  "scan 2.pdf|A numbered name, like scan 1.pdf."
  "scan 10.pdf|A numbered name, like scan 1.pdf."
  "notes.txt|Select a file to rename it alone in Single Rename; Chek Extension keeps its .txt."
  "README|A name without a dot is its own extension: Change makes it prefix00001.readme."
  ".hidden.txt|A hidden file: listed only with Show SHR, and left alone by every batch until then."
  "more/inside.txt|A file of a subfolder: a batch renames the files of the open folder only."
)
for file in "${files[@]}"; do
  printf '%s\n' "${file#*|}" >"$sample/${file%%|*}"
done

echo "make run: ZOL opens $sample/, sample files made afresh for each run; to open another folder: $build/zol FOLDER"
exec "$build/zol" "$sample"
