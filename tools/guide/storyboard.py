"""What the headband guide shows when. Each step draws itself `t` seconds after its start."""

import math
from dataclasses import dataclass
from typing import Callable
from xml.sax.saxutils import escape

from . import drawings as draw
from .drawings import both_sides, group

WIDTH, HEIGHT = 640, 400
FONTS = {"en": "Noto Sans", "cn": "Noto Sans CJK SC"}
FACE_X, FACE_Y = 320, 158
WORN_Y, RAISED_Y = -30, -112  # the headband's height above the middle of the face
RESTING_ARM = (130, 220, -4)
DISSOLVE = 0.3


def ease(t, start, end):
    share = min(max((t - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def ripple(x, y, radius, t):
    share = t % 1
    return group(f'<circle r="{radius * (1 + share)}" fill="none" stroke="{draw.HIGHLIGHT}" stroke-width="5"/>',
                 x=x, y=y, opacity=1 - share)


def reach(x, y, turn, away):
    """An arm in the given pose, or lowered out of sight as `away` goes to 1."""
    return draw.arm(*(posed + (rest - posed) * away for posed, rest in zip((x, y, turn), RESTING_ARM)))


def wearer(*in_front, band_y=None, swept=1, happy=False):
    back, front = ("", "") if band_y is None else (group(draw.band_back(), y=band_y),
                                                   group(draw.band_front(1), y=band_y))
    return draw.room() + group(draw.body(), back, draw.head(swept, happy), front, *in_front, x=FACE_X, y=FACE_Y)


def switch_on(t):
    away = 1 - ease(t, 0.3, 1.1) + ease(t, 2.7, 3.4)
    lit = ease(t, 2.2, 2.4)
    return group(draw.room(), draw.table(), draw.oval(320, 262, 200, 18, draw.TEXT, 0.12),
                 group(draw.band_back(), draw.band_front(lit), x=320, y=168, scale=2.1),
                 ripple(320, 168, 24, t - 1.1) if 1.1 < t < 2.1 else "",
                 ripple(358, 168, 14, t - 2.3) if t > 2.3 else "",
                 group(draw.pointing_hand(), x=320 - 70 * away, y=172 + 170 * away, turn=24, scale=1.15),
                 draw.tick(410, 62, 1.6 * ease(t, 2.6, 2.9)))


def clear_forehead(t):
    away = 1 - ease(t, 0.2, 1) + ease(t, 2.2, 2.9)
    swept = ease(t, 1.1, 2)
    hand = reach(52 + 42 * swept, -8 - 12 * swept, -42 + 14 * swept, away)
    return wearer(both_sides(hand), swept=swept)


def put_on(t):
    band_y = RAISED_Y + (WORN_Y - RAISED_Y) * ease(t, 0.7, 2.2)
    away = ease(t, 2.6, 3.3)
    hand = reach(96, band_y + 22, -26, away)
    arrow = group(draw.arrow_down(), x=150, y=-100 + 6 * math.sin(6 * t), opacity=1 - ease(t, 2.2, 2.6))
    return wearer(both_sides(hand, arrow), band_y=band_y)


def check_sensors(t):
    # Each sensor's place, its tick's place, and when the tick appears.
    sensors = ((46, WORN_Y, 112, -72, 0.9), (79, WORN_Y + 36, 136, 22, 2))
    marks = [both_sides(draw.arm(*RESTING_ARM))]
    for x, y, tick_x, tick_y, due in sensors:
        shown = ease(t, due, due + 0.3)
        pointer = group(draw.line(f"M{x} {y}L{tick_x} {tick_y}", draw.POSITIVE, 3), opacity=shown)
        marks += [both_sides(pointer, draw.disc(x, y, 7, draw.HIGHLIGHT), ripple(x, y, 10, t)),
                  draw.tick(tick_x, tick_y, 1.2 * shown), draw.tick(-tick_x, tick_y, 1.2 * shown)]
    return wearer(*marks, band_y=WORN_Y)


def ready(t):
    wave = math.sin(7 * t)
    arms = draw.arm(*RESTING_ARM) + group(reach(160 + 14 * wave, 36, 10 + 6 * wave, 1 - ease(t, 0, 0.6)), mirror=True)
    return wearer(arms, draw.tick(140, -30, 2.4 * ease(t, 0.3, 0.7)), band_y=WORN_Y, happy=True)


@dataclass
class Step:
    seconds: float
    picture: Callable
    captions: dict


STEPS = (
    Step(3.8, switch_on, {"en": "Hold the button until it lights up", "cn": "按住电源键，直到指示灯亮起"}),
    Step(3, clear_forehead, {"en": "Brush your hair off your forehead", "cn": "拨开额头上的头发"}),
    Step(3.6, put_on, {"en": "Wear it just above your eyebrows", "cn": "将头环戴在眉毛上方"}),
    Step(3.6, check_sensors, {"en": "Let all four sensors touch your skin", "cn": "让四个传感器都贴紧皮肤"}),
    Step(2, ready, {"en": "Relax. You are ready!", "cn": "放轻松，准备好了！"}),
)
SECONDS = sum(step.seconds for step in STEPS)


def caption(index, language):
    def text(x, y, colour, words):
        return (f'<text x="{x}" y="{y}" fill="{colour}" font-family="{FONTS[language]}" font-size="29" '
                f'font-weight="bold" text-anchor="middle">{escape(words)}</text>')

    return group(draw.box(0, 326, WIDTH, 110, 24, draw.CARD), draw.disc(44, 363, 22, draw.PRIMARY),
                 text(44, 373, draw.CARD, str(index + 1)), text(345, 373, draw.TEXT, STEPS[index].captions[language]))


def frame(t, language):
    index = 0
    while index < len(STEPS) - 1 and t >= STEPS[index].seconds:
        t -= STEPS[index].seconds
        index += 1
    picture = STEPS[index].picture(t)
    if index > 0:
        before = STEPS[index - 1]
        picture += group(before.picture(before.seconds), opacity=1 - ease(t, 0, DISSOLVE))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">'
            f"{picture}{caption(index, language)}</svg>")
