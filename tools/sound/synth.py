"""Oscillators, envelopes and instruments. A sound is a mono numpy array; times are in seconds."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def seed(name):
    """Gives each sound its own run of chance, so that editing one leaves the others as they are."""
    np.random.seed(zlib.crc32(name.encode()))


def chance(low, high):
    return np.random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "C4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def fade(sound, attack, release):
    """Starts and ends the sound at zero, which is what keeps it from clicking."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def swell(sound):
    return sound * np.hanning(len(sound))


def decay(sound, attack=0.004):
    seconds = len(sound) / RATE
    return fade(sound * np.exp(-4.5 * clock(seconds) / seconds), attack, seconds / 4)


def at_peak(sound, peak):
    return sound * peak / np.abs(sound).max()


def loudness(sound, seconds=0.4):
    """The level of the loudest stretch of `seconds`, which is how loud a sound seems to a listener."""
    window = min(samples(seconds), len(sound))
    power = np.convolve(sound ** 2, np.ones(window) / window, mode="valid")
    return np.sqrt(power.max())


def at_loudness(sound, decibels, ceiling):
    """Scales the sound to the loudness, unless that would take its peak over `ceiling`; says whether it did."""
    gain = 10 ** (decibels / 20) / loudness(sound)
    held = gain * np.abs(sound).max() > ceiling
    return sound * (ceiling / np.abs(sound).max() if held else gain), held


def mix(*parts):
    """Sums (start, sound) pairs."""
    out = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        out[samples(start):samples(start) + len(sound)] += sound
    return out


def wrap(sound, seconds):
    """Folds whatever rings past the end back onto the start, making a loop without a seam."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def band(sound, centre, octaves):
    """Keeps a bell-shaped band. The filter is circular, so a loop stays a loop."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1)
    gain = np.exp(-2 * (np.log2(frequencies / centre) / octaves) ** 2)
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, centre, octaves=1.0):
    return at_peak(band(np.random.standard_normal(samples(seconds)), centre, octaves), 1)


def tone(frequencies, harmonics=(1,)):
    """Follows one frequency per sample; `harmonics` holds the level of each overtone."""
    phase = TAU * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def room(sound, seconds=0.35, wet=0.15):
    """Adds the echo of a warm room, which lengthens the sound by `seconds`."""
    echo = decay(noise(seconds, 900, 3), attack=0.02)
    length = len(sound) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))[:length]
    return mix((0, sound), (0, tail * wet * np.linalg.norm(sound) / np.linalg.norm(tail)))


def struck(*partials, attack=0.004):
    """An instrument made of (frequency ratio, level, share of the note's length) partials."""

    def play(frequency, seconds):
        return mix(*((0, level * decay(np.sin(TAU * frequency * ratio * clock(seconds * share)), attack))
                     for ratio, level, share in partials))

    return play


marimba = struck((1, 1, 1), (4, 0.2, 0.25), (2, 0.08, 0.5))
kalimba = struck((1, 1, 1), (2, 0.15, 0.6), (5.4, 0.06, 0.12))
celesta = struck((1, 1, 1), (2, 0.3, 0.6), (3, 0.1, 0.35), (4, 0.05, 0.2))
harp = struck((1, 1, 1), (2, 0.45, 0.7), (3, 0.22, 0.45), (4, 0.1, 0.3), (5, 0.05, 0.2), attack=0.006)
piano = struck((1, 1, 1), (1.002, 0.3, 1), (2, 0.4, 0.8), (3.004, 0.14, 0.5), (4.01, 0.07, 0.3), attack=0.008)
bass = struck((1, 1, 1), (2, 0.55, 0.8), (3, 0.22, 0.5), attack=0.012)
wood = struck((1, 1, 1), (2.4, 0.35, 0.5), (3.9, 0.12, 0.3), attack=0.002)
metal = struck((1, 1, 1), (1.006, 0.4, 1), (1.52, 0.4, 0.6), (2.33, 0.2, 0.4), attack=0.002)
gong = struck((1, 1, 1), (1.005, 0.5, 1), (2.01, 0.4, 0.7), (2.76, 0.35, 0.5), (5.4, 0.1, 0.2))


def flute(frequency, seconds):
    t = clock(seconds)
    vibrato = 1 + 0.004 * np.minimum(t / 0.5, 1) * np.sin(TAU * 5 * t)
    return fade(0.55 * tone(frequency * vibrato, (1, 0.22, 0.08)) * np.exp(-0.6 * t), 0.05, seconds / 3)


def pad(frequency, seconds):
    voices = (tone(curve(seconds, frequency * detune), (1, 0.2)) for detune in (0.998, 1.002))
    return fade(sum(voices) / 2, seconds / 3, seconds / 3)
