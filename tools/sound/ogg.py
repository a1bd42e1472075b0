"""Writes Ogg Vorbis files and inspects what a player would decode from them."""

import subprocess

import numpy as np

from .synth import RATE

FULL_SCALE = 32767
CLIPPING = 0.99
AUDIBLE_EDGE = 0.01
SEAM_WINDOW = 1024  # samples on each side of a loop's seam


def write(path, sound, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed stream serial keeps the file the same from run to run.
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"],
                   input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)


def read(path):
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], stdout=subprocess.PIPE, check=True)
    return np.frombuffer(decoded.stdout, "<i2") / FULL_SCALE


def seam(sound):
    """The jump from the last sample to the first, as a share of the largest step on either side of it."""
    steps = np.abs(np.diff([sound[-SEAM_WINDOW:], sound[:SEAM_WINDOW]]))
    return abs(sound[0] - sound[-1]) / steps.max()


def faults(sound, loops):
    if np.abs(sound).max() >= CLIPPING:
        yield "clips"
    if loops and seam(sound) > 1:
        yield "clicks at the seam"
    if not loops and max(abs(sound[0]), abs(sound[-1])) > AUDIBLE_EDGE:
        yield "clicks at an end"
