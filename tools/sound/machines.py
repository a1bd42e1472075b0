"""Things that run. In a loop every tone and rhythm fits a whole number of times into the length."""

import numpy as np

from .synth import TAU, at_peak, band, chance, clock, curve, decay, fade, mix, noise, tone, wood, wrap

LOOP = 4
IDLE_HZ = 56
ENGINE_HARMONICS = (0.7, 1, 0.7, 0.6, 0.35, 0.3, 0.15, 0.12, 0.06)


def hum(frequency, harmonics):
    return tone(curve(LOOP, frequency), harmonics)


def throb(per_second, depth):
    return 1 + depth * np.sin(TAU * per_second * clock(LOOP))


def repeat(per_second, make):
    return wrap(mix(*(((i + 0.5) / per_second, make()) for i in range(LOOP * per_second))), LOOP)


def sewing_machine():
    def stitch():
        needle = mix((0, wood(chance(880, 920), 0.04)), (0, 0.6 * decay(noise(0.03, 2200))))
        return chance(0.8, 1) * mix((0, needle), (0.06, 0.7 * wood(310, 0.06)))

    return repeat(8, stitch) + 0.12 * hum(120, (1, 0.6, 0.4, 0.2)) * throb(8, 0.4) + 0.12 * noise(LOOP, 900)


def grill():
    spits = ((chance(0, LOOP), chance(0.3, 1) ** 2 * decay(noise(0.025, chance(1200, 3200)))) for _ in range(90))
    sizzle = 0.4 * noise(LOOP, 3600, 1.2) * throb(0.75, 0.15)
    return 0.7 * wrap(mix(*spits), LOOP) + sizzle + 0.35 * noise(LOOP, 220) * throb(1.25, 0.3)


def conveyor():
    rollers = repeat(4, lambda: chance(0.6, 1) * wood(chance(230, 260), 0.12))
    return 0.6 * rollers + 0.2 * hum(90, (0.6, 1, 0.5, 0.3, 0.1)) + 0.5 * noise(LOOP, 520, 1.4) * throb(2, 0.3)


def car_engine():
    return 0.3 * hum(IDLE_HZ, ENGINE_HARMONICS) * throb(14, 0.2) + 0.4 * noise(LOOP, 300, 1.5) * throb(28, 0.4)


def bicycle_roll():
    chain = repeat(18, lambda: chance(0.5, 1) * wood(chance(1900, 2100), 0.02))
    return noise(LOOP, 380, 1.6) * throb(1.5, 0.15) + 0.2 * chain * throb(1, 0.4)


def engine_start():
    """Settles on the idle of the engine loop, which takes over after two seconds."""
    cranking = (tone(curve(0.6, 140, 190), (1, 0.6, 0.4)) + noise(0.6, 700)) * np.sin(TAU * 5 * clock(0.6)) ** 2
    revs = tone(curve(1.7, 45, 105, 85, 64, IDLE_HZ, IDLE_HZ), ENGINE_HARMONICS) + noise(1.7, 300, 1.5)
    running = at_peak(band(revs, 250, 4), 1) * curve(1.7, 0.8, 1, 0.7, 0.6)
    return mix((0, 0.3 * fade(cranking, 0.03, 0.1)), (0.5, fade(running, 0.1, 0.25)))


WORKSHOP_LOOPS = {"SewingMachine": sewing_machine, "Grill": grill, "Conveyor": conveyor}
ROAD_LOOPS = {"CarEngine": car_engine, "BicycleRoll": bicycle_roll}
STARTS = {"EngineStart": engine_start}
