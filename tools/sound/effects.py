"""The short sounds of menus and games. What is right rises in pitch; what is wrong falls."""

import numpy as np

from .synth import (TAU, celesta, chance, clock, curve, decay, fade, flute, harp, kalimba, marimba, metal, mix,
                    noise, piano, pitch, room, swell, tone, wood)


def phrase(instrument, notes, step, ring):
    """Notes `step` apart, each ringing for `ring`; "C5+E5" sounds two together."""
    return mix(*((i * step, instrument(pitch(note), ring))
                 for i, chord in enumerate(notes.split()) for note in chord.split("+")))


def jingle(instrument, notes, step, ring):
    return room(phrase(instrument, notes, step, ring), 0.2)


def bubble(seconds, *frequencies):
    return decay(tone(curve(seconds, *frequencies), (1, 0.12)))


def sweep(seconds, *centres):
    """Moving air: overlapping gusts, each in its own band."""
    gust = 2 * seconds / (len(centres) + 1)
    return mix(*((i * gust / 2, swell(noise(gust, centre))) for i, centre in enumerate(centres)))


def rustle(seconds, centre, folds):
    return mix(*((seconds * i / folds, chance(0.4, 1) * decay(noise(0.09, centre * chance(0.7, 1.3)), 0.012))
                 for i in range(folds)))


def coins(seconds, count):
    return mix(*((seconds * (i / count) ** 1.2, chance(0.5, 1) * metal(chance(1900, 2900), 0.2))
                 for i in range(count)))


def till():
    return mix((0, 0.6 * wood(320, 0.08)), (0.04, 0.3 * coins(0.12, 3)), (0.14, jingle(celesta, "B5 E6", 0.09, 0.5)))


def munch():
    bite = mix((0, bubble(0.11, 380, 240)), (0, 0.7 * decay(noise(0.09, 1500), 0.008)))
    return mix((0, bite), (0.17, 0.8 * bite), (0.34, 0.6 * bite))


def sprout():
    stem = 0.25 * swell(tone(curve(0.8, 260, 390, 780)))
    return mix((0, stem), (0.05, jingle(harp, "C4 E4 G4 A4 C5 D5 E5 G5", 0.085, 0.5)))


def pour():
    drops = ((i * 0.04 + chance(0, 0.02), chance(0.4, 1) * bubble(0.07, low, 1.7 * low))
             for i, low in enumerate(np.linspace(520, 980, 14) * np.random.uniform(0.85, 1.15, 14)))
    return mix((0, 0.35 * swell(noise(0.7, 2400))), *drops)


def slide_plates():
    rollers = noise(0.6, 420) * (1 + 0.5 * np.sin(TAU * 18 * clock(0.6)))
    return mix((0, swell(rollers)), (0.5, 0.45 * wood(620, 0.12)))


def lean_in():
    return room(swell(tone(curve(0.6, 294, 370, 587), (1, 0.25)) + 0.25 * noise(0.6, 1100)), 0.2)


def heart_alert():
    """Two level pairs of notes: heard as neither right nor wrong, and not meant to startle."""
    pair = mix(*((start, fade(tone(curve(0.18, pitch("A5")), (1, 0.2, 0.1)), 0.02, 0.1)) for start in (0, 0.22)))
    return room(mix((0, pair), (0.7, pair)))


TOUCHES = {
    "ButtonClick1": lambda: wood(560, 0.09),
    "ButtonClick2": lambda: wood(760, 0.09),
    "ButtonClick3": lambda: marimba(pitch("E5"), 0.16),
    "ButtonClick4": lambda: kalimba(pitch("A5"), 0.2),
    "Click": lambda: wood(1050, 0.05),
    "ClickSound": lambda: mix((0, 0.6 * wood(680, 0.05)), (0.035, wood(900, 0.08))),
    "CountdownTick": lambda: mix((0, marimba(pitch("G5"), 0.22)), (0, 0.4 * wood(1180, 0.04))),
    "MapZoomIn": lambda: phrase(wood, "D5 A5", 0.06, 0.09),
    "MapZoomOut": lambda: phrase(wood, "A5 D5", 0.06, 0.09),
    "MoneySelectBill": lambda: rustle(0.1, 2300, 3),
    "MoneySelectCoin": lambda: coins(0.1, 2),
    "Pop": lambda: bubble(0.08, 360, 720),
    "pophigh2": lambda: mix((0, 0.7 * bubble(0.07, 620, 1050)), (0.07, bubble(0.11, 880, 1500))),
    "Select": lambda: phrase(kalimba, "G5 C6", 0.05, 0.16),
    "SelectionClick": lambda: mix((0, bubble(0.11, 480, 700)), (0, 0.4 * wood(960, 0.04))),
    "SelectionReturn": lambda: mix((0, bubble(0.12, 620, 400)), (0.06, 0.4 * wood(380, 0.07))),
    "TextShow": lambda: phrase(wood, "E5 G5 E5 A5", 0.055, 0.05),
}

MOVEMENTS = {
    "BannerSound": lambda: mix((0, 0.35 * sweep(0.3, 600, 1200)), (0.08, jingle(harp, "G4 D5+G5", 0.1, 0.55))),
    "Eat": munch,
    "FocusIconPopUp": lambda: mix((0, bubble(0.1, 440, 880)), (0.07, 0.7 * celesta(pitch("D6"), 0.35))),
    "FocusPopUp": lambda: mix((0, bubble(0.12, 330, 660)), (0.08, 0.8 * kalimba(pitch("B5"), 0.4))),
    "GrowingAudio": sprout,
    "ItemMoveSound": lambda: mix((0, sweep(0.28, 500, 800, 1100)), (0.22, 0.5 * marimba(pitch("D5"), 0.15))),
    "ItemReveal": lambda: jingle(kalimba, "D5 E5 G5 A5 B5", 0.05, 0.25),
    "MoneySound": lambda: mix((0, 0.6 * rustle(0.25, 2000, 4)), (0.05, coins(0.55, 9))),
    "NotePadShow": lambda: mix((0, rustle(0.16, 1700, 3)), (0.19, 0.6 * wood(300, 0.09))),
    "ObjectMove": slide_plates,
    "PaperShow": lambda: mix((0, 0.6 * sweep(0.4, 1200, 2200)), (0.03, rustle(0.3, 2100, 6))),
    "RevealItemSound": lambda: jingle(celesta, "A5 E6 C#6 E6", 0.075, 0.35),
    "SpeechBubblePopUp": lambda: bubble(0.17, 300, 680, 600),
    "SpeechBubbleSound": lambda: mix((0, bubble(0.1, 390, 520)), (0.09, 0.8 * bubble(0.13, 490, 660))),
    "ToolSound": pour,
    "Woosh": lambda: swell(sweep(0.42, 450, 900, 1700, 1100)),
    "ZoomSound": lean_in,
}

RIGHT = {
    "Arrival": lambda: mix((0, jingle(marimba, "G4 C5 E5 G5 E5 G5", 0.12, 0.4)),
                           (0.72, 0.7 * jingle(celesta, "E5+C6", 0, 0.9))),
    "Buy": till,
    "Correct": lambda: jingle(celesta, "E5 G5 C6", 0.085, 0.45),
    "CountdownGo": lambda: jingle(marimba, "G5 C6+E6", 0.08, 0.55),
    "GameOver": lambda: mix((0, jingle(piano, "C4+E4 F4+A4 G4+B4 G4+D5 E4+C5+E5", 0.2, 0.9)),
                            (0.8, jingle(celesta, "G5 C6", 0.1, 0.8))),
    "RevealCorrect": lambda: jingle(kalimba, "F5 C6", 0.09, 0.35),
    "RevealSuccess": lambda: jingle(celesta, "D5 F#5 A5 D6", 0.065, 0.5),
    "RoundOverPass": lambda: jingle(harp, "F4 A4 C5 F5 A5", 0.09, 0.55),
    "RoundPass": lambda: jingle(marimba, "C5 E5 G5 A5 G5+C6", 0.11, 0.55),
}

WRONG = {
    "RevealFail": lambda: jingle(flute, "C5 A4 F4", 0.17, 0.26),
    "RevealWrong": lambda: jingle(kalimba, "A4 E4", 0.11, 0.35),
    "RoundFail": lambda: jingle(marimba, "C5 B4 A4 E4", 0.16, 0.55),
    "RoundOverFail": lambda: jingle(harp, "A4 F4 D4", 0.15, 0.55),
    "Wrong": lambda: jingle(piano, "G4 Eb4", 0.16, 0.45),
}

ALERTS = {"HeartAlert": heart_alert}
