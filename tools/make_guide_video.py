#!/usr/bin/python3
"""Draws the headband guide frame by frame and writes assets/video/guide_<language>.ogv."""

import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from guide import storyboard

VIDEOS = Path(__file__).resolve().parent.parent / "assets" / "video"
FRAME_RATE = 15
QUALITY = 8  # of 10
KEYFRAME_INTERVAL = 60


def rasterise(svg):
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def make(language):
    frames = (storyboard.frame(i / FRAME_RATE, language) for i in range(round(storyboard.SECONDS * FRAME_RATE)))
    with ThreadPoolExecutor(4) as pool:
        pictures = b"".join(pool.map(rasterise, frames))
    path = VIDEOS / f"guide_{language}.ogv"
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "image2pipe", "-framerate", str(FRAME_RATE), "-i", "-",
                    "-c:v", "libtheora", "-pix_fmt", "yuv420p", "-q:v", str(QUALITY), "-g", str(KEYFRAME_INTERVAL),
                    "-fflags", "+bitexact", "-flags", "+bitexact", path], input=pictures, check=True)
    print(f"{path.name}  {storyboard.SECONDS:.1f} s  {path.stat().st_size / 1000:.0f} KB")


def main():
    VIDEOS.mkdir(parents=True, exist_ok=True)
    for language in storyboard.FONTS:
        make(language)


if __name__ == "__main__":
    main()
