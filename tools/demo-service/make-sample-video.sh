#!/usr/bin/env bash
# Remakes the sample lecture video of the demo service: a 6-second 320x180 test pattern with a tone,
# H.264 + AAC, the index at the front so a player can start before the whole file has arrived.
set -euo pipefail
videos="$(cd "$(dirname "$0")" && pwd)/data/media/videos"
mkdir -p "$videos"
ffmpeg -y -loglevel error \
    -f lavfi -i testsrc=duration=6:size=320x180:rate=25 \
    -f lavfi -i sine=frequency=440:duration=6 \
    -c:v libx264 -pix_fmt yuv420p -profile:v baseline -crf 30 \
    -c:a aac -b:a 48k -shortest -map_metadata -1 -movflags +faststart \
    "$videos/lecture-sample.mp4"
# The introduction video of the demo page, where the media storage keeps it.
mkdir -p "$videos/../lectures/videos"
cp "$videos/lecture-sample.mp4" "$videos/../lectures/videos/00_Introduction_To_Quorvia-1.mp4"
