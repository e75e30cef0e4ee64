#!/bin/sh
# Makes the .pix pictures the window tests show: a JPEG stream made by ImageMagick behind
# 21 header bytes (zeros here; the reader skips the header).
#   quad.pix   800 x 600, quarters red | green over blue | yellow
#   blue.pix   400 x 300, one colour
#   wide.pix  2000 x 1000, one colour
set -eu
out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert -size 400x300 xc:'rgb(220,0,0)' xc:'rgb(0,200,0)' +append \
        \( -size 400x300 xc:'rgb(0,0,220)' xc:'rgb(230,230,0)' +append \) -append -quality 95 "$tmp/quad.jpg"
convert -size 400x300 xc:'rgb(0,0,220)' -quality 95 "$tmp/blue.jpg"
convert -size 2000x1000 xc:'rgb(200,0,200)' -quality 95 "$tmp/wide.jpg"
for name in quad blue wide; do
  { head -c 21 /dev/zero; cat "$tmp/$name.jpg"; } > "$out/$name.pix"
done
