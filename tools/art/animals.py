# SPDX-License-Identifier: GPL-2.0-or-later
"""Beasts for the card scenes, in profile, drawn with their own (x, y, size)."""

import math

from svgkit import (BLACK, BLUE, BROWN, DGREY, LCYAN, LGREY, ORANGE, RED, WHITE, YELLOW, circle,
                    ellipse, f, group, line, outlined, path, poly, rect)


def _place(parts, x, y, s, facing):
    return group(parts, "translate(%s %s) scale(%s %s)" % (f(x), f(y), f(s * facing), f(s)))


def lion(x, y, s, facing=1, body=ORANGE, mane=BROWN, roar=True):
    """A lion standing side-on, head to the right when facing is 1; (x, y) is the middle of
    its back and s 1 makes it about 105 from rump to nose and 50 high at the shoulder. Its
    head is raised, the jaw open when roar is True. LION_JAW and LION_MANE are the points
    where a hand may rest (see lion_point)."""
    o = 1.5 / s
    parts = []

    def leg(points, width_top, width_paw, colour):
        (x1, y1), (x2, y2), (x3, y3) = points
        # a tapering leg: thigh, shank and paw, outlined
        d = "M %s,%s L %s,%s L %s,%s" % (f(x1), f(y1), f(x2), f(y2), f(x3), f(y3))
        return [outlined(d, colour, width_top, o),
                ellipse(x3 + 3, y3 + 1, width_paw, 3.4, colour, BLACK, o)]

    far = body
    # the far legs, a step out of line with the near ones
    parts += leg([(20, 8), (24, 30), (22, 46)], 9, 5.5, far)
    parts += leg([(-34, 8), (-40, 30), (-38, 46)], 10, 5.5, far)
    # the tail hangs behind the hind leg and curls up into its tuft
    tail = "M -40,0 Q -56,4 -56,22 Q -56,30 -52,34"
    parts.append(outlined(tail, body, 3.4, o, joins=False))
    parts.append(ellipse(-51, 35, 3.2, 4.6, mane, BLACK, o))
    # the body: deep chest, narrow waist, round haunch
    parts.append(path("M 30,-10 Q 0,-12 -28,-8 Q -44,-6 -42,10 Q -40,26 -26,28 Q -8,20 12,22 "
                      "Q 30,28 36,12 Q 40,-2 30,-10 Z", body, BLACK, o))
    parts.append(path("M -26,28 Q -34,16 -30,4", "none", BLACK, o))
    parts += leg([(28, 12), (30, 30), (28, 46)], 10, 6, body)
    parts += leg([(-26, 12), (-32, 32), (-28, 46)], 12, 6, body)
    # the mane, shaggy round the raised head, and the face in profile
    cx, cy = 40, -18
    points = []
    for i in range(22):
        a = math.radians(i * 360.0 / 22)
        r = 21 if i % 2 == 0 else 16
        points.append((cx + r * math.cos(a) - 2, cy + r * math.sin(a) * 1.05))
    parts.append(poly(points, mane, BLACK, o))
    parts.append(ellipse(42, -36, 4, 4, body, BLACK, o))  # ear
    if roar:
        parts.append(poly([(50, -12), (68, -16), (66, 0), (50, -8)], RED, BLACK, o))
        parts.append(poly([(56, -13), (58, -9), (60, -14)], WHITE))
        parts.append(poly([(62, -14), (63, -10), (65, -15)], WHITE))
        lower = "M 48,-10 L 65,-2 Q 66,3 60,3 Q 50,2 42,-4 Z"
    else:
        lower = "M 48,-10 L 66,-12 Q 66,-6 60,-5 Q 50,-4 42,-6 Z"
    parts.append(path(lower, body, BLACK, o))
    parts.append(path("M 32,-28 Q 44,-32 54,-26 L 68,-22 Q 72,-19 69,-15 L 52,-12 Q 44,-6 "
                      "34,-10 Q 28,-18 32,-28 Z", body, BLACK, o))
    parts.append(ellipse(69, -19, 2.6, 2.2, BLACK))  # nose
    parts.append(ellipse(52, -23, 2.2, 1.6, BLACK))  # eye
    parts.append(path("M 48,-27 L 56,-26", "none", BLACK, o))  # brow
    return _place(parts, x, y, s, facing)


# Where a hand may rest on lion(): the top of the muzzle and the crown of the mane.
LION_JAW = (60, -24)
LION_MANE = (34, -38)


def lion_point(x, y, s, facing, point):
    """The scene position of a point given in lion()'s own units."""
    return (x + point[0] * s * facing, y + point[1] * s)


def dog(x, y, s, facing=1, coat=WHITE, spot=None, howl=False):
    o = 1.5 / s
    parts = []
    for x1 in (-14, -8, 10, 16):
        parts.append(line(x1, 2, x1 + (2 if x1 > 0 else -2), 20, BLACK, 4 + 2 * o))
        parts.append(line(x1, 2, x1 + (2 if x1 > 0 else -2), 20, coat, 4))
    parts.append(path("M -18,-2 Q -28,-6 -28,-16", "none", BLACK, 3 + 2 * o))
    parts.append(path("M -18,-2 Q -28,-6 -28,-16", "none", coat, 3))
    parts.append(ellipse(0, 0, 20, 8, coat, BLACK, o))
    if spot:
        parts.append(ellipse(-4, -2, 6, 4, spot))
    if howl:
        parts.append(path("M 14,-4 L 20,-22 L 30,-32 L 34,-28 L 26,-16 L 22,2 Z", coat, BLACK, o))
        parts.append(poly([(20, -22), (19, -30), (24, -25)], coat, BLACK, o))
        parts.append(circle(25, -24, 1.3, BLACK))
    else:
        parts.append(path("M 14,-4 L 18,-16 L 30,-14 L 32,-8 L 22,-6 L 20,2 Z", coat, BLACK, o))
        parts.append(poly([(17, -15), (17, -23), (22, -15)], coat, BLACK, o))
        parts.append(circle(23, -12, 1.3, BLACK))
    return _place(parts, x, y, s, facing)


def cat(x, y, s, facing=1, coat=BLACK, eyes=YELLOW):
    """A cat sitting upright, looking out of the picture, its tail curled round its feet
    (to the right when facing is 1); (x, y) is the ground under it and s 1 makes it about 30
    high."""
    edge = DGREY if coat == BLACK else BLACK
    o = 1.2 / s
    parts = [outlined("M 4,-2 Q 18,0 16,-8 Q 14,-12 10,-10", coat, 3, o, edge, joins=False),
             path("M -8,0 Q -10,-14 -4,-20 L 4,-20 Q 10,-14 8,0 Z", coat, edge, o),
             poly([(-6.4, -26), (-6.4, -34), (-2.4, -29)], coat, edge, o),
             poly([(6.4, -26), (6.4, -34), (2.4, -29)], coat, edge, o),
             ellipse(0, -25, 7, 6, coat, edge, o),
             ellipse(-2.6, -26, 1.4, 1.1, eyes), ellipse(2.6, -26, 1.4, 1.1, eyes),
             poly([(-0.9, -23.4), (0.9, -23.4), (0, -22.4)], ORANGE),
             line(-3, -4, -3, 0, edge, o), line(3, -4, 3, 0, edge, o)]
    return _place(parts, x, y, s, facing)


def bird(x, y, s, facing=1, colour=WHITE, beak=ORANGE, long_beak=False):
    o = 1.5 / s
    parts = [ellipse(0, 0, 10, 6, colour, BLACK, o),
             path("M -6,-2 Q -2,-10 8,-4 Z", colour, BLACK, o),
             circle(10, -7, 4.4, colour, BLACK, o),
             circle(11, -8, 0.9, BLACK)]
    if long_beak:
        parts.append(path("M 14,-7 Q 22,-2 24,6", "none", beak, 1.6))
    else:
        parts.append(poly([(14, -8), (19, -6), (14, -5)], beak, BLACK, o * 0.6))
    parts.append(line(-1, 6, -2, 13, BLACK, 1.2))
    parts.append(line(3, 6, 4, 13, BLACK, 1.2))
    return _place(parts, x, y, s, facing)


def sphinx(x, y, s, facing=1, coat=YELLOW, headdress=BLUE, stripe=YELLOW, skin=ORANGE):
    """A sphinx lying down: a lion's body with its forepaws stretched out and its tail curled
    over its haunch, and a man's head in a striped headcloth on its chest, looking out of the
    picture. Head to the right when facing is 1; (x, y) is the ground under its chest and s 1
    makes it about 74 long and 50 high."""
    o = 1.5 / s
    dark = BLACK if coat != BLACK else DGREY
    parts = []
    # the far forepaw, a little behind the near one
    parts.append(outlined("M 12,-8 L 34,-8", coat, 6, o, dark, joins=False))
    parts.append(ellipse(36, -7.5, 5, 3.2, coat, dark, o))
    # the tail, from the rump up over the haunch to its tuft
    tail = "M -34,-8 Q -46,-12 -42,-26 Q -38,-34 -30,-30"
    parts.append(outlined(tail, coat, 3, o, dark, joins=False))
    parts.append(ellipse(-29, -30, 3.6, 2.8, BROWN if coat != BROWN else ORANGE, dark, o))
    # body, haunch and hind paw
    parts.append(path("M -36,0 Q -40,-16 -26,-20 Q -8,-22 8,-24 Q 22,-28 24,-12 L 24,0 Z", coat,
                      dark, o))
    parts.append(path("M -34,-2 Q -34,-16 -20,-16 Q -10,-14 -12,-2", "none", dark, o))
    parts.append(ellipse(-8, -2.2, 6, 2.6, coat, dark, o))
    # the near forepaw
    parts.append(outlined("M 14,-3 L 38,-3", coat, 6.4, o, dark, joins=False))
    parts.append(ellipse(40, -2.6, 5.4, 3.4, coat, dark, o))
    for tx in (38, 41):
        parts.append(line(tx, -4.4, tx + 1.5, -1, dark, 0.8))
    # the head: the headcloth's lappets fall on the chest, the face looks out
    hx, hy = 16, -38
    parts.append(path("M %s,%s L %s,%s Q %s,%s %s,%s L %s,%s L %s,%s L %s,%s L %s,%s Z" % (
        f(hx - 12), f(hy + 22), f(hx - 10), f(hy - 2), f(hx), f(hy - 14), f(hx + 10), f(hy - 2),
        f(hx + 12), f(hy + 22), f(hx + 6), f(hy + 20), f(hx + 6), f(hy + 6), f(hx - 6),
        f(hy + 6)), headdress, BLACK, o))
    for k in range(3):
        yy = hy + 10 + k * 4
        parts.append(line(hx - 10.8, yy, hx - 6.6, yy, stripe, 1.2))
        parts.append(line(hx + 6.6, yy, hx + 10.8, yy, stripe, 1.2))
    parts.append(path("M %s,%s Q %s,%s %s,%s L %s,%s Q %s,%s %s,%s Z" % (
        f(hx - 6.4), f(hy - 3), f(hx), f(hy - 7), f(hx + 6.4), f(hy - 3), f(hx + 6), f(hy + 8),
        f(hx), f(hy + 13), f(hx - 6), f(hy + 8)), skin, BLACK, o))
    parts.append(line(hx - 7, hy - 3.4, hx + 7, hy - 3.4, stripe, 1.6))
    parts.append(circle(hx - 2.6, hy + 2, 1, BLACK))
    parts.append(circle(hx + 2.6, hy + 2, 1, BLACK))
    parts.append(line(hx - 1.6, hy + 7.6, hx + 1.6, hy + 7.6, RED, 1))
    parts.append(rect(hx - 1, hy + 12, 2, 5, stripe, BLACK, o * 0.6))  # the plaited beard
    return _place(parts, x, y, s, facing)


def crayfish(x, y, s, colour=RED):
    o = 1.5 / s
    parts = []
    for i in range(4):
        parts.append(ellipse(0, i * 7, 7 - i * 0.8, 4, colour, BLACK, o))
    parts.append(poly([(-6, 28), (6, 28), (9, 34), (-9, 34)], colour, BLACK, o))
    parts.append(ellipse(0, -8, 8, 9, colour, BLACK, o))
    for side in (-1, 1):
        parts.append(path("M %s,-12 Q %s,-24 %s,-30" % (f(side * 5), f(side * 14), f(side * 10)),
                          "none", BLACK, 3 + 2 * o))
        parts.append(path("M %s,-12 Q %s,-24 %s,-30" % (f(side * 5), f(side * 14), f(side * 10)),
                          "none", colour, 3))
        parts.append(ellipse(side * 10, -33, 4, 6, colour, BLACK, o))
        parts.append(line(side * 3, -16, side * 8, -26, BLACK, 0.8))
    parts.append(circle(-3, -12, 1.3, BLACK))
    parts.append(circle(3, -12, 1.3, BLACK))
    return _place(parts, x, y, s, 1)


def fish(x, y, s, facing=1, colour=LGREY, fin=ORANGE):
    o = 1.5 / s
    parts = [poly([(-14, 0), (-22, -7), (-22, 7)], fin, BLACK, o),
             ellipse(0, 0, 15, 7, colour, BLACK, o),
             circle(9, -2, 1.4, BLACK),
             path("M 2,-6 Q 4,0 2,6", "none", DGREY, 1)]
    return _place(parts, x, y, s, facing)


def serpent(points, colour=YELLOW, width=4, head=1.0):
    """A snake along a polyline, head at the last point; head > 1 draws a larger head with a
    forked tongue, pointing on along the last stretch."""
    d = "M %s,%s" % (f(points[0][0]), f(points[0][1]))
    for i in range(1, len(points) - 1, 2):
        d += " Q %s,%s %s,%s" % (f(points[i][0]), f(points[i][1]), f(points[i + 1][0]),
                                  f(points[i + 1][1]))
    hx, hy = points[-1]
    body = [outlined(d, colour, width, 1, joins=False)]
    if head <= 1.0:
        return "".join(body + [ellipse(hx, hy, width * 1.1, width * 0.8, colour, BLACK, 1),
                               circle(hx + width * 0.3, hy - width * 0.2, 0.8, BLACK)])
    px, py = points[-2]
    angle = math.degrees(math.atan2(hy - py, hx - px))
    r = width * head
    head_parts = [path("M %s,0 L %s,0 L %s,%s M %s,0 L %s,%s" % (
                      f(r * 0.6), f(r * 1.2), f(r * 1.6), f(-r * 0.3), f(r * 1.2), f(r * 1.6),
                      f(r * 0.3)),
                       "none", RED, 1),
                  path("M %s,0 Q %s,%s %s,%s Q %s,0 %s,%s Q %s,%s %s,0 Z" % (
                      f(-r * 0.6), f(-r * 0.4), f(-r * 0.8), f(r * 0.3), f(-r * 0.7), f(r * 1.1),
                      f(r * 0.3), f(r * 0.7), f(-r * 0.4), f(r * 0.8), f(-r * 0.6)), colour, BLACK,
                       1),
                  circle(r * 0.2, -r * 0.35, max(0.9, r * 0.14), BLACK),
                  circle(r * 0.2, r * 0.35, max(0.9, r * 0.14), BLACK)]
    return "".join(body) + group(head_parts, "translate(%s %s) rotate(%s)" % (f(hx), f(hy),
                                                                             f(angle)))


def wing(x, y, s, facing=1, colour=RED, tip=ORANGE):
    """A feathered wing from the shoulder at (x, y), sweeping up and out."""
    o = 1.5 / s
    parts = [path("M 0,0 Q 10,-30 40,-46 Q 38,-20 30,0 Q 20,20 4,26 Z", colour, BLACK, o)]
    for i in range(4):
        parts.append(path("M %s,%s Q %s,%s %s,%s" % (f(6 + i * 6), f(-6 - i * 8), f(12 + i * 6),
                                                     f(4 - i * 6), f(6 + i * 4), f(14 - i * 4)),
                          "none", tip, 1.6))
    return _place(parts, x, y, s, facing)


def great_wing(x, y, s, facing=1, colour=WHITE, shade=LGREY):
    """A great feathered wing spread from the shoulder at (x, y), outwards when facing is 1:
    a fan of long round-ended feathers, the longest reaching about 62 out and 40 up (s 1),
    under a covert of small feathers at the shoulder."""
    o = 1.5 / s
    parts = []
    # from the tip down to the shoulder, so that each feather lies over the one before
    for angle, length in ((-40, 66), (-26, 62), (-12, 56), (2, 50), (16, 42), (30, 34)):
        a = math.radians(angle)
        cx, cy = math.cos(a) * length / 2, math.sin(a) * length / 2
        parts.append(group([ellipse(0, 0, length / 2, 6.5, colour, BLACK, o),
                            line(-length / 2 + 6, 0, length / 2 - 4, 0, shade, 1.2)],
                           "translate(%s %s) rotate(%s)" % (f(cx + 4), f(cy), f(angle))))
    parts.append(path("M -2,4 Q 2,-22 26,-26 Q 30,-12 22,-2 Q 12,8 -2,4 Z", colour, BLACK, o))
    parts.append(path("M 4,-6 Q 12,-16 22,-18", "none", shade, 1.2))
    return _place(parts, x, y, s, facing)


def bat_wing(x, y, s, facing=1, colour=DGREY):
    o = 1.5 / s
    parts = [path("M 0,0 L 20,-30 L 46,-36 L 40,-20 L 44,-6 L 32,-8 L 30,8 L 18,2 L 10,16 Z",
                  colour, BLACK, o),
             line(0, 0, 20, -30, BLACK, o), line(20, -30, 40, -20, BLACK, o),
             line(20, -30, 32, -8, BLACK, o), line(20, -30, 18, 2, BLACK, o)]
    return _place(parts, x, y, s, facing)


def bull_head(cx, cy, r):
    return "".join([path("M %s,%s Q %s,%s %s,%s" % (f(cx - r * 0.6), f(cy - r * 0.5),
                                                   f(cx - r * 1.3), f(cy - r * 0.8),
                                                   f(cx - r * 1.1), f(cy - r * 1.4)),
                         "none", WHITE, max(1.5, r * 0.25)),
                    path("M %s,%s Q %s,%s %s,%s" % (f(cx + r * 0.6), f(cy - r * 0.5),
                                                   f(cx + r * 1.3), f(cy - r * 0.8),
                                                   f(cx + r * 1.1), f(cy - r * 1.4)),
                         "none", WHITE, max(1.5, r * 0.25)),
                    ellipse(cx, cy, r * 0.75, r * 0.9, BROWN, BLACK, 1),
                    ellipse(cx, cy + r * 0.55, r * 0.5, r * 0.32, ORANGE, BLACK, 0.8),
                    circle(cx - r * 0.32, cy - r * 0.15, r * 0.1, BLACK),
                    circle(cx + r * 0.32, cy - r * 0.15, r * 0.1, BLACK)])


def lion_head(cx, cy, r, mane=BROWN, face=ORANGE):
    """A lion's head from the front, r the radius of its mane: a shaggy mane, round ears, a
    broad muzzle with a dark nose and a mouth."""
    points = []
    for i in range(24):
        a = math.radians(i * 15)
        rr = r if i % 2 == 0 else r * 0.8
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "".join([poly(points, mane, BLACK, 1),
                    circle(cx - r * 0.45, cy - r * 0.48, r * 0.2, face, BLACK, 1),
                    circle(cx + r * 0.45, cy - r * 0.48, r * 0.2, face, BLACK, 1),
                    path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
                        f(cx - r * 0.5), f(cy - r * 0.2), f(cx), f(cy - r * 0.75),
                        f(cx + r * 0.5), f(cy - r * 0.2), f(cx + r * 0.62), f(cy + r * 0.45),
                        f(cx), f(cy + r * 0.66), f(cx - r * 0.62), f(cy + r * 0.45),
                        f(cx - r * 0.5), f(cy - r * 0.2)), face, BLACK, 1),
                    ellipse(cx, cy + r * 0.3, r * 0.3, r * 0.22, YELLOW, BLACK, 1),
                    poly([(cx - r * 0.14, cy + r * 0.16), (cx + r * 0.14, cy + r * 0.16),
                          (cx, cy + r * 0.3)], BLACK),
                    line(cx, cy + r * 0.3, cx, cy + r * 0.44, BLACK, 1),
                    circle(cx - r * 0.24, cy - r * 0.08, max(1, r * 0.08), BLACK),
                    circle(cx + r * 0.24, cy - r * 0.08, max(1, r * 0.08), BLACK)])


def eagle_head(cx, cy, r):
    return "".join([ellipse(cx, cy + r * 0.2, r * 0.9, r * 0.8, BROWN, BLACK, 1),
                    circle(cx, cy - r * 0.2, r * 0.55, WHITE, BLACK, 0.8),
                    poly([(cx + r * 0.35, cy - r * 0.3), (cx + r * 0.95, cy - r * 0.05),
                          (cx + r * 0.35, cy + r * 0.05)], YELLOW, BLACK, 0.6),
                    circle(cx + r * 0.1, cy - r * 0.32, r * 0.1, BLACK)])


def angel_head(cx, cy, r):
    return "".join([circle(cx, cy - r * 0.1, r * 0.85, YELLOW, BLACK, 0.8),
                    circle(cx, cy + r * 0.1, r * 0.6, ORANGE, BLACK, 0.8),
                    circle(cx - r * 0.22, cy + r * 0.02, r * 0.08, BLACK),
                    circle(cx + r * 0.22, cy + r * 0.02, r * 0.08, BLACK),
                    line(cx - r * 0.15, cy + r * 0.35, cx + r * 0.15, cy + r * 0.35, RED, 0.8)])


def lantern(cx, cy, size):
    return "".join([line(cx, cy - size * 1.4, cx, cy - size * 0.9, BLACK, 1),
                    poly([(cx - size * 0.5, cy - size * 0.9), (cx + size * 0.5, cy - size * 0.9),
                          (cx + size * 0.7, cy - size * 0.6), (cx - size * 0.7, cy - size * 0.6)],
                         DGREY, BLACK, 0.8),
                    poly([(cx - size * 0.6, cy - size * 0.6), (cx + size * 0.6, cy - size * 0.6),
                          (cx + size * 0.5, cy + size * 0.6), (cx - size * 0.5, cy + size * 0.6)],
                         YELLOW, BLACK, 1),
                    poly([(cx - size * 0.6, cy + size * 0.6), (cx + size * 0.6, cy + size * 0.6),
                          (cx, cy + size * 0.95)], DGREY, BLACK, 0.8)])


def crown_icon(cx, cy, w, fill=YELLOW):
    h = w * 0.6
    return poly([(cx - w / 2, cy + h / 2), (cx - w / 2, cy - h / 2), (cx - w / 4, cy),
                 (cx, cy - h / 2 - 2), (cx + w / 4, cy), (cx + w / 2, cy - h / 2),
                 (cx + w / 2, cy + h / 2)], fill, BLACK, 1) + circle(cx, cy + h * 0.2, w * 0.07,
                                                                    RED)


def flames(cx, cy, h, outer=RED, mid=ORANGE, inner=YELLOW):
    w = h * 0.55

    def flame(scale, fill):
        hh = h * scale
        ww = w * scale
        return path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
            f(cx - ww / 2), f(cy), f(cx - ww * 0.6), f(cy - hh * 0.5), f(cx), f(cy - hh),
            f(cx + ww * 0.1), f(cy - hh * 0.45), f(cx + ww / 2), f(cy - hh * 0.5), f(cx + ww * 0.5),
            f(cy), f(cx - ww / 2), f(cy)), fill)

    return flame(1, outer) + flame(0.7, mid) + flame(0.4, inner)


def keys(cx, cy, size):
    out = []
    for angle, fill in ((35, YELLOW), (-35, LGREY)):
        parts = [circle(0, -size * 0.4, size * 0.16, "none", BLACK, size * 0.1 + 1.5),
                 circle(0, -size * 0.4, size * 0.16, "none", fill, size * 0.1),
                 line(0, -size * 0.24, 0, size * 0.45, BLACK, size * 0.1 + 1.5),
                 line(0, -size * 0.24, 0, size * 0.45, fill, size * 0.1),
                 poly([(0, size * 0.28), (size * 0.18, size * 0.28), (size * 0.18, size * 0.45),
                       (0, size * 0.45)], fill, BLACK, 0.8)]
        out.append(group(parts, "translate(%s %s) rotate(%s)" % (f(cx), f(cy), f(angle))))
    return "".join(out)


# ------------------------------------------------ the four creatures and the wheel's riders,
# drawn large enough to be told apart at card size

def eagle(cx, cy, s, body=BROWN, head=WHITE):
    """An eagle with spread wings, seen from the front, head turned right; s 1 is about 44
    across the wings."""
    o = 1.2 / s
    parts = []
    for side in (-1, 1):
        parts.append(path("M 0,-2 Q %s,-16 %s,-14 Q %s,-6 %s,-2 Q %s,2 %s,4 Q %s,8 %s,8 Z" % (
            f(side * 10), f(side * 22), f(side * 20), f(side * 22), f(side * 18), f(side * 18),
            f(side * 10), f(side * 3)), body, BLACK, o))
        for k in range(3):
            parts.append(line(side * (10 + k * 4), -8 + k * 2, side * (13 + k * 4), 0 + k * 2,
                              BLACK, o))
    parts.append(ellipse(0, 4, 6, 10, body, BLACK, o))
    parts.append(poly([(-5, 12), (0, 20), (5, 12)], body, BLACK, o))
    parts.append(circle(1, -8, 5.4, head, BLACK, o))
    parts.append(path("M 5,-10 Q 11,-9 10,-4 Q 8,-6 5,-6 Z", YELLOW, BLACK, o * 0.8))
    parts.append(circle(2.6, -9.4, 1, BLACK))
    return _place(parts, cx, cy, s, 1)


def bull(cx, cy, s, coat=BROWN, horn=WHITE):
    """A bull's head from the front with curved horns, ears and a pale muzzle; s 1 is about
    24 across the horns."""
    o = 1.2 / s
    parts = []
    for side in (-1, 1):
        horn_d = "M %s,-6 Q %s,-8 %s,-16" % (f(side * 5), f(side * 14), f(side * 11))
        parts.append(outlined(horn_d, horn, 3, 0.8, joins=False))
        parts.append(ellipse(side * 10, -2, 4.6, 2.4, coat, BLACK, o))
    parts.append(path("M -7,-8 Q 0,-11 7,-8 Q 8,4 5,10 L -5,10 Q -8,4 -7,-8 Z", coat, BLACK, o))
    parts.append(ellipse(0, 10, 6.4, 4.4, ORANGE, BLACK, o))
    parts.append(circle(-2.4, 10.6, 1, BLACK))
    parts.append(circle(2.4, 10.6, 1, BLACK))
    parts.append(circle(-3.4, -2, 1.2, BLACK))
    parts.append(circle(3.4, -2, 1.2, BLACK))
    parts.append(path("M -3,-8 Q 0,-5 3,-8", "none", WHITE, 1.2))
    return _place(parts, cx, cy, s, 1)


def winged_head(cx, cy, s, hair=YELLOW, wings=WHITE):
    """A child's head between two small wings; s 1 is about 30 across."""
    o = 1.2 / s
    parts = []
    for side in (-1, 1):
        parts.append(path("M %s,2 Q %s,-12 %s,-8 Q %s,0 %s,6 Z" % (
            f(side * 5), f(side * 12), f(side * 16), f(side * 14), f(side * 6)), wings, BLACK,
            o))
    parts += [circle(0, 0, 7, ORANGE, BLACK, o),
              path("M -7,0 Q -8,-9 0,-8 Q 8,-9 7,0 L 5.6,-3.6 Q 0,-5.4 -5.6,-3.6 Z", hair, BLACK,
                   o * 0.7),
              circle(-2.4, 0, 0.9, BLACK), circle(2.4, 0, 0.9, BLACK),
              line(-1.4, 3.4, 1.4, 3.4, RED, 0.9)]
    return _place(parts, cx, cy, s, 1)


def jackal_man(x, y, s, facing=1, body=RED, head=DGREY):
    """A jackal-headed man in profile, facing right when facing is 1, climbing; (x, y) is
    under his back foot and s 1 makes him about 90 tall."""
    o = 1.4 / s
    parts = []
    for d in ("M -4,-30 L -8,-14 L -10,0", "M 2,-30 L 10,-20 L 12,-6"):
        parts.append(outlined(d, ORANGE, 7, o))
    parts.append(path("M -8,-58 L 6,-58 L 8,-28 L -8,-26 Z", body, BLACK, o))
    parts.append(path("M -9,-30 L 9,-32 L 8,-26 L -8,-24 Z", YELLOW, BLACK, o))
    for d in ("M 2,-54 L 14,-48 L 22,-58", "M -4,-54 L 8,-44 L 18,-46"):
        parts.append(outlined(d, ORANGE, 5, o))
    # the head: long snout, tall pointed ears
    parts.append(path("M -6,-60 Q -8,-70 -2,-74 L -4,-88 L 3,-76 L 6,-88 L 8,-74 Q 12,-72 14,-70 "
                      "L 24,-66 Q 26,-62 22,-61 L 8,-60 Q 2,-56 -6,-60 Z", head, BLACK, o))
    parts.append(circle(7, -70, 1.3, YELLOW))
    parts.append(path("M -6,-60 L 6,-60 L 6,-56 L -6,-56 Z", YELLOW, BLACK, o))
    return _place(parts, x, y, s, facing)
