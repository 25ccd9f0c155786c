#!/bin/sh
# Builds the sprite preview outside the game's CMake tree (a developer's helper, not shipped).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/spritepreview}
g++ -std=c++20 -O2 -Wall -Wextra -Wshadow -o "$out" "$here"/*.cpp \
    $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
echo "$out"
