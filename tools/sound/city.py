"""What a rider hears now and then from the streets."""

import numpy as np

from .effects import phrase, rustle, sweep
from .synth import at_peak, band, chance, curve, fade, gong, metal, mix, noise, pitch, room, swell, tone

VOWEL_FORMANTS = ((730, 1090), (530, 1840), (400, 2000), (570, 840), (440, 1020))


def chirp(seconds, *frequencies):
    return swell(tone(curve(seconds, *frequencies), (1, 0.08)))


def birds():
    def song(start, frequency, count, gap):
        return [(start + i * gap, chance(0.6, 1) * chirp(0.08, frequency, frequency * chance(1.2, 1.4), frequency))
                for i in range(count)]

    return room(mix(*song(0, 2500, 3, 0.14), *song(0.7, 3000, 6, 0.085), *song(1.5, 2300, 3, 0.17)), 0.5)


def myna():
    call = mix((0, chirp(0.2, 1200, 1900, 1800)), (0.24, chirp(0.28, 2100, 2200, 1300)),
               (0.6, 0.7 * chirp(0.08, 1500, 1900)), (0.71, 0.7 * chirp(0.08, 1500, 2000)))
    return room(mix((0, call), (1.1, 0.8 * call)), 0.5)


def bicycle_bell():
    ring = mix(*((i * 0.045, metal(2000, 0.8)) for i in range(4)))
    return room(mix((0.02, ring), (0.4, ring)))


def horn():
    def toot(seconds):
        return fade(sum(tone(curve(seconds, f), (1, 0.7, 0.45, 0.2, 0.1)) for f in (349, 440)), 0.02, 0.05)

    return room(mix((0, toot(0.15)), (0.23, toot(0.3))), 0.6, 0.3)


def syllable(voice):
    seconds = chance(0.12, 0.26)
    buzz = tone(voice * curve(seconds, chance(0.9, 1.2), chance(0.85, 1.15)), 1 / np.arange(1, 20))
    low, high = VOWEL_FORMANTS[np.random.randint(len(VOWEL_FORMANTS))]
    return chance(0.3, 1) * swell(at_peak(band(buzz, low, 0.6) + band(buzz, high, 0.4), 1))


def chatter():
    """A crowd too far away for words."""
    talk = ((start + chance(0, 0.12), syllable(voice))
            for voice in (110, 128, 150, 190, 215, 240) for start in np.arange(0, 3, 0.2) if chance(0, 1) < 0.7)
    return fade(room(mix(*talk), 0.5, 0.6), 0.6, 1)


def breeze():
    leaves = 0.2 * swell(rustle(2.6, 3000, 70))
    return mix((0, swell(noise(4, 350, 1.5))), (0.2, 0.7 * sweep(3.6, 500, 800, 1000, 600)), (0.7, leaves))


def temple_chime():
    return room(mix((0, gong(pitch("D4"), 3.5)), (0.7, 0.3 * phrase(gong, "A5 E5 B5 D6", 0.3, 1.6))), 0.6)


AMBIENCE = {
    "CityBirds": birds,
    "CityMyna": myna,
    "CityBell": bicycle_bell,
    "CityHorn": horn,
    "CityChatter": chatter,
    "CityBreeze": breeze,
    "CityTempleChime": temple_chime,
}
