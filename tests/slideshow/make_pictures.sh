#!/bin/sh
# Makes the JPEG files of the pictures the window tests show; the tests wrap them as picture
# files with pixtool pack on first use (tests/support/pix_pictures.h).
#   quad.jpg   800 x 600, quarters red | green over blue | yellow
#   blue.jpg   400 x 300, one colour
#   wide.jpg  2000 x 1000, one colour
#   photo.jpg  320 x 240, a photograph-like plasma of thousands of colours
set -eu
out=$1
mkdir -p "$out"
convert -size 400x300 xc:'rgb(220,0,0)' xc:'rgb(0,200,0)' +append \
        \( -size 400x300 xc:'rgb(0,0,220)' xc:'rgb(230,230,0)' +append \) -append -quality 95 "$out/quad.jpg"
convert -size 400x300 xc:'rgb(0,0,220)' -quality 95 "$out/blue.jpg"
convert -size 2000x1000 xc:'rgb(200,0,200)' -quality 95 "$out/wide.jpg"
convert -seed 7 -size 320x240 plasma:fractal -quality 90 "$out/photo.jpg"
