"""Writes Ogg Vorbis files and inspects what a player would decode from them."""

import subprocess

import numpy as np

from .synth import RATE

FULL_SCALE = 32767
CLIPPING = 0.99
CEILING = 0.9  # the highest peak a file is levelled to, which leaves room for the encoder's error
AUDIBLE_EDGE = 0.01
SEAM_WINDOW = 1024  # samples on each side of a loop's seam
SMOOTH_SEAM = 1.2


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
    """How sharply the decoded sound bends where its end runs into its start, as a share of the sharpest bend on either
    side. A value over 1 is a kink that the ear hears as a tick at every turn of the loop, even where no sample jumps."""
    around = np.concatenate([sound[-SEAM_WINDOW:], sound[:SEAM_WINDOW]])
    bends = np.abs(np.diff(around, 2))
    at_seam = [SEAM_WINDOW - 2, SEAM_WINDOW - 1]
    return bends[at_seam].max() / max(np.delete(bends, at_seam).max(), 1 / FULL_SCALE)


def faults(sound, loops):
    if np.abs(sound).max() >= CLIPPING:
        yield "clips"
    if loops and seam(sound) > SMOOTH_SEAM:
        yield "clicks at the seam"
    if not loops and max(abs(sound[0]), abs(sound[-1])) > AUDIBLE_EDGE:
        yield "clicks at an end"
