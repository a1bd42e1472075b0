"""Writes Ogg Vorbis files and inspects what a player would decode from them."""

import subprocess

import numpy as np

from .synth import RATE

FULL_SCALE = 32767
CLIPPING = 0.99
CEILING = 0.9  # the highest peak a file is levelled to, which leaves room for the encoder's error
AUDIBLE_EDGE = 0.003  # about -50 dB of full scale: a sound that starts or stops on more than this clicks
# A single sound begins on this much silence, under about -60 dB of full scale, as decoded. Without it the first samples
# are already the encoder's smear of the attack, and the sound starts on a step however small its first sample.
SILENT_LEAD = 0.002
QUIET_EDGE = 0.001
SEAM_WINDOW = 1024  # samples on each side of a loop's seam
SMOOTH_SEAM = 1.2
HIGH_BAND = 6000  # Hz: a tick is heard over a sound's own high band, where a machine's hum leaves little
SEAM_SPOT = 44  # samples, 1 ms, on each side of the seam
SEAM_CLEARANCE = 441  # samples, 10 ms, on each side of the seam left out of the rest of the file
QUIET_HIGH_BAND = 1e-4  # about -80 dB of full scale, under anything heard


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


def high_band(sound):
    """What a looping sound holds over `HIGH_BAND`. The filter is circular, so it meets the seam as the loop plays."""
    spectrum = np.fft.rfft(sound)
    spectrum[np.fft.rfftfreq(len(sound), 1 / RATE) < HIGH_BAND] = 0
    return np.fft.irfft(spectrum, len(sound))


def seam_high_band(sound):
    """The loudest high band of the seam, as a share of the loudest anywhere else in the file (or of a level under
    hearing, where the file has less). A value over 1 is a tick of the seam's own, which is heard even under music."""
    level = np.abs(high_band(sound))
    at_seam = np.concatenate([level[-SEAM_SPOT:], level[:SEAM_SPOT]]).max()
    return at_seam / max(level[SEAM_CLEARANCE:-SEAM_CLEARANCE].max(), QUIET_HIGH_BAND)


def faults(sound, loops, turns=False):
    """What is wrong with a decoded sound; `turns` for a loop that may begin anywhere, which is held to a seam as quiet
    as the file itself over the high band. A piece of music begins at its start and is held to a smooth one."""
    if np.abs(sound).max() >= CLIPPING:
        yield "clips"
    if loops and seam(sound) > SMOOTH_SEAM:
        yield "clicks at the seam"
    if loops and turns and seam_high_band(sound) > 1:
        yield "ticks at the seam"
    if not loops and max(abs(sound[0]), abs(sound[-1])) > AUDIBLE_EDGE:
        yield "clicks at an end"
    if not loops and np.abs(sound[:round(SILENT_LEAD * RATE)]).max() > QUIET_EDGE:
        yield "starts without silence"
