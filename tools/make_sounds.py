#!/usr/bin/python3
"""Synthesises assets/sounds and assets/music, and fails if a decoded file clips or clicks."""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from sound import city, effects, machines, music, ogg, synth

ASSETS = Path(__file__).resolve().parent.parent / "assets"


@dataclass
class Family:
    recipes: dict
    peak: float
    loops: bool = False
    folder: str = "sounds"
    quality: int = 4


FAMILIES = (
    Family(effects.TOUCHES, peak=0.35),
    Family(effects.MOVEMENTS, peak=0.4),
    Family(effects.RIGHT, peak=0.5),
    Family(effects.WRONG, peak=0.4),
    Family(effects.ALERTS, peak=0.5),
    Family(machines.STARTS, peak=0.5),
    Family(machines.ROAD_LOOPS, peak=0.4, loops=True, quality=6),
    # The app plays these two families very quietly, so they use the full range.
    Family(machines.WORKSHOP_LOOPS, peak=0.88, loops=True, quality=6),
    Family(city.AMBIENCE, peak=0.92),
    Family(music.PIECES, peak=0.6, folder="music", quality=2),
)


def decibels(level):
    return 20 * np.log10(level)


def make(name, family):
    """Writes one file, prints its figures and says whether it is free of faults."""
    path = ASSETS / family.folder / f"{name}.ogg"
    synth.seed(name)
    ogg.write(path, synth.at_peak(family.recipes[name](), family.peak), family.quality)
    heard = ogg.read(path)
    faults = ", ".join(ogg.faults(heard, family.loops))
    print(f"{name:18} {len(heard) / synth.RATE:5.2f} s  peak {decibels(np.abs(heard).max()):5.1f} dB  "
          f"rms {decibels(heard.std()):5.1f} dB  {path.stat().st_size / 1000:3.0f} KB  {faults or 'ok'}")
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
