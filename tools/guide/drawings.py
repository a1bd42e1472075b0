"""The drawings of the headband guide, as SVG fragments. Amounts of movement run from 0 to 1."""

import math

TEXT, PRIMARY, CARD, HIGHLIGHT, POSITIVE = "#1F2A37", "#0B6570", "#FFFBF3", "#F6B93B", "#1B6E37"
SKIN, SKIN_SHADE, HAIR, HAIR_SHADE = "#F2BE96", "#E3A67C", "#C5CAD3", "#A7AFBC"
BLOUSE, BLOUSE_SHADE, BAND_SHADE, BAND_LIGHT, LAMP = "#D9603B", "#B93E12", "#084C55", "#3F949D", "#7BF0A0"
PALM_TO_ELBOW = 128


def group(*parts, x=0, y=0, scale=1, turn=0, mirror=False, opacity=1):
    if opacity <= 0 or scale <= 0:
        return ""
    transform = f"translate({x} {y}) scale({-scale if mirror else scale} {scale}) rotate({turn})"
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(parts)}</g>'


def both_sides(*parts):
    return group(*parts) + group(*parts, mirror=True)


def shape(path, colour):
    return f'<path d="{path}" fill="{colour}"/>'


def line(path, colour, width):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, rx, ry, colour, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}"/>'


def disc(x, y, radius, colour, opacity=1):
    return oval(x, y, radius, radius, colour, opacity)


def box(x, y, width, height, radius, colour):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def room():
    window = group(box(0, 0, 116, 104, 8, "#6B3E22"), box(8, 8, 100, 88, 4, "#BFE3F2"),
                   shape("M8 96V66h22V48h26v30h18V58h22v16h12v22z", "#9CCAE0"),
                   line("M58 6v92M6 52h104", "#6B3E22", 4), x=34, y=52)
    lantern = group(line("M0 -90V-26M-6 32v16M0 32v20M6 32v16", "#C98F2B", 2), oval(0, 0, 30, 27, "#D9432F"),
                    oval(0, 0, 15, 27, "#E96445"), box(-12, -31, 24, 7, 2, HIGHLIGHT),
                    box(-12, 24, 24, 7, 2, HIGHLIGHT), x=560, y=84)
    grout = "M0 268H640M0 312H640M0 356H640" + "".join(f"M{x} 226V400" for x in range(20, 640, 50))
    return group(box(0, 0, 640, 400, 0, "#F7E2C2"), window, lantern, box(0, 222, 640, 178, 0, "#8CC4BC"),
                 line(grout, "#A9D5CF", 2), box(0, 216, 640, 10, 0, "#6B3E22"))


def table():
    return box(0, 190, 640, 210, 0, "#E9C48A") + box(0, 190, 640, 8, 0, "#F3D7A8")


def tick(x, y, scale):
    return group(disc(0, 0, 17, CARD), disc(0, 0, 14, POSITIVE), line("M-6 0l4 5l8 -10", CARD, 3.5),
                 x=x, y=y, scale=scale)


def arrow_down():
    return line("M0 -22V20M-14 6L0 21L14 6", BLOUSE_SHADE, 8)


def band_front(lit):
    """The half of the headband that crosses the forehead, with the power button at (0, 0)."""
    return group(line("M-68 -2Q0 4 68 -2", PRIMARY, 20), line("M52 -.8L68 -2", BAND_SHADE, 20),
                 line("M-64 -6L-38 -4.5", BAND_LIGHT, 3), box(-27, -14, 54, 28, 11, CARD),
                 disc(0, 0, 10, BLOUSE_SHADE), line("M-3.4 -3.2A5 5 0 1 0 3.4 -3.2M0 -6V-.5", CARD, 1.7),
                 disc(18, 0, 3.6, HAIR_SHADE), disc(18, 0, 8, LAMP, 0.45 * lit), disc(18, 0, 3.8, "#1FB857", lit))


def band_back():
    """The half that goes behind the head, with the two ear sensors."""
    return line("M-68 -4C-78 -42 78 -42 68 -4", BAND_SHADE, 13) + both_sides(
        line("M69 -2Q82 12 80 32", BAND_SHADE, 8), oval(79, 36, 7, 10, HIGHLIGHT))


def sleeve():
    return line(f"M0 56V{PALM_TO_ELBOW}", "#E47650", 40) + box(-22, 34, 44, 13, 6, CARD)


def pointing_hand():
    """The fingertip is at (0, 0)."""
    return group(line("M0 6V52", SKIN, 15), box(-9, 38, 48, 50, 18, SKIN), line("M-4 72L-17 54", SKIN, 14),
                 line("M13 40v10M25 42v10", SKIN_SHADE, 2.5), oval(0, 6, 4, 5, "#FBE0CB"),
                 group(sleeve(), x=15, y=46))


def open_hand():
    """The palm is at (0, 0)."""
    fingers = "M-12 -4V-32M-3 -4V-38M6 -4V-35M14 -2V-26M-12 16L-27 -2"
    return group(line(fingers, SKIN_SHADE, 11), box(-18, -12, 38, 52, 16, SKIN_SHADE),
                 line(fingers, "#F7CBA8", 8), box(-16, -12, 32, 50, 15, "#F7CBA8"), sleeve())


def arm(x, y, turn):
    """Reaches from the shoulder to a palm at (x, y), with the forearm turned by `turn` degrees."""
    elbow_x = x - PALM_TO_ELBOW * math.sin(math.radians(turn))
    elbow_y = y + PALM_TO_ELBOW * math.cos(math.radians(turn))
    return line(f"M78 130L{elbow_x} {elbow_y}", BLOUSE, 42) + group(open_hand(), x=x, y=y, turn=turn)


def body():
    return group(shape("M-92 260V150Q-98 106 -36 100H36Q98 106 92 150V260z", BLOUSE),
                 shape("M60 260Q74 190 66 146Q86 190 84 260z", BLOUSE_SHADE),
                 box(-22, 60, 44, 60, 20, SKIN_SHADE), both_sides(shape("M0 122L23 94L44 102L26 134z", CARD)),
                 disc(0, -94, 27, HAIR_SHADE), oval(0, -18, 75, 70, HAIR))


def head(swept, happy):
    """The face is centred on (0, 0); `swept` parts the fringe."""
    eye = line("M18 15Q26 5 34 15", TEXT, 4) if happy else disc(26, 12, 5, TEXT) + disc(24.5, 10.5, 1.5, CARD)
    mouth = shape("M-17 44H17Q15 62 0 62T-17 44z", "#8E2F22") if happy else line("M-14 47Q0 59 14 47", TEXT, 4)
    tip_x, tip_y = 14 + 48 * swept, -14 - 22 * swept
    fringe = shape(f"M-1 -82Q60 -82 69 -14Q{tip_x + 14} {tip_y - 4} {tip_x} {tip_y}"
                   f"Q{2 + 28 * swept} {-36 - 24 * swept} -1 -64z", HAIR)
    return group(both_sides(oval(67, 16, 11, 15, SKIN_SHADE), disc(69, 31, 4, CARD)), oval(0, 4, 66, 76, SKIN),
                 shape("M44 -52A66 76 0 0 1 22 75Q72 24 44 -52z", "#EBB189"),
                 both_sides(eye, line("M16 -3Q27 -9 38 -2", "#8B94A3", 4), disc(40, 35, 10, "#EE9682"), fringe),
                 line("M-5 32Q0 37 5 32", "#CF8F66", 3), mouth, line("M-52 -56Q-42 -72 -22 -76", "#EEF0F4", 4))
