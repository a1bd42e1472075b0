"""The background music: five scores and the small band that plays them.

A bar is written "chord: melody". The melody has one word per half beat: a note starts, "-" holds it
and "." rests. Bars are separated by "|".
"""

from dataclasses import dataclass
from typing import Callable

from .synth import (bass, celesta, chance, decay, fade, flute, harp, kalimba, marimba, mix, noise, pad, piano, pitch,
                    room, wrap)

# The bass note, then three notes voiced to lie under the melody.
CHORDS = {
    "A": "A2 A3 C#4 E4", "Am": "A2 A3 C4 E4", "Bb": "Bb2 Bb3 D4 F4", "Bm": "B2 B3 D4 F#4",
    "C": "C3 G3 C4 E4", "D": "D3 A3 D4 F#4", "Dm": "D3 A3 D4 F4", "Em": "E3 G3 B3 E4",
    "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4", "Gm": "G2 G3 Bb3 D4",
}


@dataclass
class Piece:
    tempo: int  # beats per minute
    lead: Callable
    backing: Callable
    pattern: str  # the chord note that the backing plays on each half beat; its length sets the metre
    form: str  # the order of the sections
    sections: dict
    shaker: float = 0

    @property
    def step(self):
        return 30 / self.tempo

    @property
    def bar(self):
        return self.step * len(self.pattern)

    def __call__(self):
        bars = [bar.split(":") for section in self.form for bar in self.sections[section].split("|")]
        played = mix(*((i * self.bar + start, sound) for i, (chord, melody) in enumerate(bars)
                       for start, sound in (*self.melody(melody.split()), *self.accompaniment(chord.strip()))))
        # The brief dip under the first beat lets a playlist start and end the piece without a click.
        return fade(wrap(room(played, 1.4, 0.3), len(bars) * self.bar), 0.005, 0.02)

    def melody(self, words):
        if len(words) != len(self.pattern):
            raise ValueError(f"the bar '{' '.join(words)}' should have {len(self.pattern)} half beats")
        starts = [i for i, word in enumerate(words) if word != "-"]
        for start, end in zip(starts, starts[1:] + [len(words)]):
            if words[start] != ".":
                held = (end - start) * self.step
                ring = held + 0.08 if self.lead is flute else 1.3 * held + 0.7
                yield start * self.step, chance(0.85, 1) * self.lead(pitch(words[start]), ring)

    def accompaniment(self, chord):
        root, *notes = map(pitch, CHORDS[chord].split())
        yield 0, 0.45 * bass(root, 1.3 * self.bar)
        for note in notes:
            yield 0, 0.05 * pad(note, 1.15 * self.bar)
        for i, mark in enumerate(self.pattern):
            if mark != ".":
                yield i * self.step + chance(0, 0.008), chance(0.22, 0.3) * self.backing(notes[int(mark)], 1.2)
            if self.shaker and i % 2:
                yield i * self.step, self.shaker * decay(noise(0.09, 4500, 0.7), 0.015)


PIECES = {
    "hub": Piece(84, piano, harp, "0121.121", "ABCAB", {
        "A": "C: E5 - G5 - A5 G5 E5 - | Am: C5 - - D5 E5 - - - | F: A4 - C5 - D5 C5 A4 C5 | G: D5 - - - - - . .",
        "B": "C: E5 - G5 - A5 G5 E5 - | Am: C6 - - A5 E5 - - - | G: G5 - E5 - D5 - E5 D5 | C: C5 - - - - - . .",
        "C": "F: A5 - - G5 A5 - C6 - | Em: G5 - - E5 G5 - - - | Dm: F5 - E5 - D5 - A4 - | G: B4 - D5 - G5 - . .",
    }),
    "game_1": Piece(76, kalimba, piano, "0.1.2.1.", "ABCB", {
        "A": "F: A4 - C5 - F5 - - - | Dm: F5 - E5 D5 A4 - - - | Bb: Bb4 - D5 - F5 - D5 - | C: C5 - - - G4 - . .",
        "B": "F: A4 - C5 - F5 - G5 - | Dm: A5 - G5 F5 D5 - - - | C: E5 - G5 - C5 - E5 - | F: F5 - - - - - . .",
        "C": "Bb: D5 - F5 - Bb5 - - - | Am: A5 - E5 - C5 - - - | Gm: D5 - G5 - Bb4 - D5 - | C: E5 - D5 - C5 - . .",
    }),
    "game_2": Piece(88, celesta, harp, "0.1.2.", "ABCDAB", {
        "A": "G: B4 - D5 - G5 - | Em: G5 - - F#5 E5 - | C: E5 - G5 - E5 - | D: D5 - - - . .",
        "B": "G: B4 - D5 - G5 - | C: A5 - - G5 E5 - | D: D5 - A4 - F#5 - | G: G5 - - - . .",
        "C": "Em: B5 - - A5 G5 - | Bm: F#5 - - - D5 - | C: E5 - - F#5 G5 - | G: D5 - - - . .",
        "D": "Am: C5 - E5 - A5 - | Em: G5 - - - E5 - | C: E5 - D5 - C5 - | D: A4 - - - . .",
    }),
    "game_3": Piece(70, flute, harp, "012.1.2.", "ABCB", {
        "A": "D: F#5 - - E5 D5 - A4 - | Bm: B4 - D5 - F#5 - - - | G: B4 - - A4 B4 - D5 - | A: E5 - - - - - . .",
        "B": "D: F#5 - A5 - F#5 E5 D5 - | G: B4 - - D5 B4 - - - | A: A4 - - B4 E5 - F#5 E5 | D: D5 - - - - - . .",
        "C": "Bm: B5 - - A5 F#5 - - - | D: A5 - F#5 E5 D5 - - - | Em: E5 - - F#5 E5 - B4 - | A: A4 - - - - - . .",
    }),
    "ride": Piece(104, marimba, kalimba, "0.12.121", "ABCDAB", {
        "A": "G: D5 - B4 D5 - G5 - - | C: E5 - C5 E5 - G5 - - | G: B5 - A5 G5 - D5 - B4 | D: A4 - D5 - - - . .",
        "B": "G: D5 - B4 D5 - G5 - - | C: E5 - G5 A5 - G5 - E5 | D: D5 - F#5 A5 - F#5 E5 F#5 | G: G5 - - - - - . .",
        "C": "Em: G5 - - E5 B4 - E5 - | C: G5 - - E5 C5 - - - | Am: A5 - - E5 C5 - E5 - | D: F#5 - E5 D5 - - . .",
        "D": "C: E5 - G5 - C6 - G5 - | G: B5 - G5 - D5 - - - | Am: C5 - E5 A5 - G5 E5 - | D: D5 - - - A4 - . .",
    }, shaker=0.06),
}
