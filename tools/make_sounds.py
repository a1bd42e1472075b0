#!/usr/bin/python3
"""Synthesises assets/sounds and assets/music, levelled by loudness, and fails if a decoded file clips or clicks."""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from sound import city, effects, machines, music, ogg, synth

ASSETS = Path(__file__).resolve().parent.parent / "assets"


# Where the encoder leaves a loop's seam rougher than the sound around it, the loop is turned to begin a little later,
# and where no start will do, encoded finer; where it leaves a single sound's ends short of silence, the sound is given
# a moment of silence more at each.
TURN = 0.05
# Silence before every single sound. The encoder smears a sound's first milliseconds back in time, and a sound that
# begins on its first sample starts on that smear: a step that is heard as a tap of its own.
LEAD = 0.01
TRIES = 40
FINER = 2
FINEST = 10


@dataclass
class Family:
    recipes: dict
    loudness: float  # dB of full scale, as `synth.loudness` measures it
    loops: bool = False
    turns: bool = True  # whether a loop may begin anywhere; a piece of music begins at its start
    folder: str = "sounds"
    quality: int = 4


# A family's files sound equally loud; how loud each is played against the others is the app's own mix.
FAMILIES = (
    Family(effects.TOUCHES, loudness=-23),
    Family(effects.MOVEMENTS, loudness=-22),
    Family(effects.RIGHT, loudness=-18),
    Family(effects.WRONG, loudness=-18),
    Family(effects.ALERTS, loudness=-18),
    Family(machines.STARTS, loudness=-18),
    Family(machines.ROAD_LOOPS, loudness=-19, loops=True, quality=6),
    # The app plays these two families very quietly, so they are made loud.
    Family(machines.WORKSHOP_LOOPS, loudness=-15, loops=True, quality=6),
    Family(city.AMBIENCE, loudness=-14),
    Family(music.PIECES, loudness=-14, loops=True, turns=False, folder="music", quality=2),
)


def decibels(level):
    return 20 * np.log10(level)


def variant(sound, family, attempt):
    if not family.loops:
        more = synth.samples(attempt * TURN / 5)
        return np.pad(sound, (synth.samples(LEAD) + more, more))
    return np.roll(sound, -synth.samples(attempt * TURN)) if family.turns else sound


def encode(path, sound, family):
    """Writes the file and gives back what a player decodes from it."""
    qualities = range(family.quality, FINEST + 1, FINER) if family.loops and family.turns else [family.quality]
    for quality in qualities:
        for attempt in range(TRIES if family.turns else 1):
            ogg.write(path, variant(sound, family, attempt), quality)
            heard = ogg.read(path)
            if not any(ogg.faults(heard, family.loops, family.turns)):
                return heard
    return heard


def make(name, family):
    """Writes one file, prints its figures and says whether it is free of faults."""
    path = ASSETS / family.folder / f"{name}.ogg"
    synth.seed(name)
    sound, held = synth.at_loudness(family.recipes[name](), family.loudness, ogg.CEILING)
    heard = encode(path, sound, family)
    faults = ", ".join(ogg.faults(heard, family.loops, family.turns))
    print(f"{name:18} {len(heard) / synth.RATE:5.2f} s  peak {decibels(np.abs(heard).max()):5.1f} dB  "
          f"loudness {decibels(synth.loudness(heard)):5.1f} dB{' (held at its peak)' if held else ''}  "
          f"{path.stat().st_size / 1000:3.0f} KB  {faults or 'ok'}")
    return not faults


def main():
    families = {name: family for family in FAMILIES for name in family.recipes}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to make; all of them by default")
    names = parser.parse_args().names or families
    if unknown := [name for name in names if name not in families]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    results = [make(name, families[name]) for name in names]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
