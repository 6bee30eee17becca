# SPDX-License-Identifier: GPL-2.0-or-later
"""Scenes of the 22 major cards, drawn in the card's picture panel (164 x 262)."""

import math

from animals import (angel_head, bat_wing, bird, bull, bull_head, crayfish, crown_icon, dog,
                     eagle, eagle_head, flames, great_wing, jackal_man, keys, lantern, lion,
                     LION_JAW, LION_MANE, lion_head, lion_point, serpent, sphinx, wing,
                     winged_head)
from figures import Figure, horse, horse_back, throne
from svgkit import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREEN, LGREY, ORANGE,
                    RED, SKIN, WHITE, YELLOW, baton, castle, circle, cloud, coin, crescent, cup,
                    ellipse, f, flower, pool, ground, group, infinity, leaf, lightning, line,
                    mountains, outlined, path, pillar, poly, rect, rose, star, star_points, sun,
                    sword, tower, tree, trumpet, water)

W = 164
H = 262


def magician(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, YELLOW), (1, ORANGE)]))]
    # a bower of roses overhead and lilies below
    for i, x in enumerate(range(6, W, 22)):
        out.append(leaf(x - 8, 12, x + 8, 6, 4))
        out.append(rose(x, 8 + (i % 2) * 4, 6, RED, ORANGE))
    fig = Figure(82, 48, 1.45, robe=RED, sleeve=WHITE, cloak=RED, hair=BLACK, hands=[(-17, -8),
                                                                                    (19, 52)],
                 elbows=[(-17, 12), (18, 36)], belt=LCYAN, trim=WHITE)
    out.append(infinity(82, 36, 24, BLUE))
    hx, hy = fig.hand(0)
    wand = line(hx - 1, hy - 24, hx + 1, hy + 10, BLACK, 5) + line(hx - 1, hy - 24, hx + 1,
                                                                    hy + 10, WHITE, 3)
    out.append(fig.render(wand))
    px, py = fig.hand(1)
    out.append(line(px, py, px + 2, py + 8, SKIN, 2))
    # the table with the four emblems
    out.append(rect(10, 168, 144, 10, BROWN, BLACK, 1))
    out.append(rect(16, 178, 132, 44, BROWN, BLACK, 1))
    out.append(rect(16, 178, 132, 6, ORANGE, BLACK, 0.6))
    out.append(cup(32, 167, 26))
    out.append(baton(56, 166, 74, 138, 5))
    out.append(sword(112, 130, 40, angle=75))
    out.append(coin(132, 158, 9))
    for x in range(22, 150, 20):
        out.append(flower(x, 238, 6, WHITE, YELLOW))
        out.append(leaf(x - 2, 246, x - 10, 256, 3))
    return out


def high_priestess(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLUE), (1, LBLUE)]))]
    # the veil hung between the pillars
    out.append(rect(28, 20, 108, 200, GREEN))
    for y in range(34, 210, 24):
        for x in range(40 + (y // 24 % 2) * 12, 130, 24):
            out.append(circle(x, y, 5, RED, BLACK, 0.8))
            out.append(leaf(x, y - 5, x + 7, y - 11, 2.5))
    out.append(pillar(6, 14, 20, 214, DGREY, DGREY))
    out.append(pillar(138, 14, 20, 214, WHITE, WHITE))
    out.append(rect(0, 222, W, H - 222, d.vgrad([(0, LGREY), (1, DGREY)])))
    out.append(throne(82, 92, 56, 110, LGREY, LCYAN))
    fig = Figure(82, 68, 1.55, robe=LBLUE, sleeve=LBLUE, cloak=BLUE, pose="seat", hair=None,
                 head="veil", head_colour=WHITE, hands=[(-9, 52), (10, 46)], belt=WHITE,
                 trim=WHITE)
    hx, hy = fig.hand(0)
    scroll = rect(hx - 4, hy - 10, 16, 20, WHITE, BLACK, 1) + line(hx, hy - 5, hx + 8, hy - 5,
                                                                    DGREY, 1) + line(
        hx, hy, hx + 8, hy, DGREY, 1)
    out.append(fig.render(scroll))
    mx, my = fig.pt(0, -3)
    out.append(crescent(mx - 6, my - 2, 7, YELLOW, None, -1))
    out.append(crescent(mx + 6, my - 2, 7, YELLOW, None, 1))
    out.append(circle(mx, my - 2, 4.5, YELLOW, BLACK, 1))
    out.append(crescent(82, 214, 13, YELLOW, None, 1))
    out.append(star(82, 150, 6, fill=WHITE, n=4))
    return out


def empress(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (1, WHITE)]))]
    out.append(tree(18, 150, 120, GREEN))
    out.append(tree(146, 150, 110, GREEN))
    out.append(tree(130, 140, 80, GREEN))
    out.append(ground(d, 150, W, H, LGREEN, GREEN))
    out.append(rect(36, 86, 92, 100, RED, BLACK, 1, rx=10))
    out.append(rect(42, 92, 80, 88, ORANGE, BLACK, 0.8, rx=8))
    fig = Figure(82, 70, 1.5, robe=WHITE, sleeve=WHITE, pose="seat", long_hair=True,
                 hair=YELLOW, head="wreath", head_colour=GREEN, hands=[(-16, 50), (14, 34)],
                 elbows=[None, (20, 44)], belt=RED, trim=RED)
    hx, hy = fig.hand(1)
    sceptre = line(hx, hy + 8, hx + 6, hy - 34, BLACK, 4) + line(hx, hy + 8, hx + 6, hy - 34,
                                                                  YELLOW, 2.4) + circle(
        hx + 6, hy - 36, 4, YELLOW, BLACK, 1)
    body = fig.render(sceptre)
    out.append(body)
    # pomegranate pattern on the gown
    for x, y in ((72, 118), (90, 128), (78, 142), (94, 150)):
        out.append(circle(x, y, 2.4, RED))
    # crown of stars
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        out.append(star(82 + 19 * math.cos(a), 80 + 19 * math.sin(a), 3.4, fill=YELLOW,
                        stroke=BLACK, sw=0.5))
    # heart shield at her side
    sx, sy = fig.hand(0)
    out.append(path("M %s,%s c -10,-10 -20,2 0,18 c 20,-16 10,-28 0,-18 z" % (f(sx - 12),
                                                                            f(sy - 10)),
                    RED, BLACK, 1))
    # wheat
    for x in range(6, W, 9):
        h = 28 + (x * 7) % 10
        out.append(line(x, H, x + 2, H - h, BROWN, 1.4))
        out.append(ellipse(x + 2, H - h - 3, 2.4, 6, YELLOW, BROWN, 0.6))
    return out


def emperor(d):
    # orange into yellow: neighbours among the colours, so the sky dithers without speckle
    out = [rect(0, 0, W, H, d.vgrad([(0, ORANGE), (0.25, ORANGE), (1, YELLOW)]))]
    out.append(mountains(190, W, BROWN, ((0.1, 80), (0.45, 60), (0.9, 96))))
    out.append(mountains(204, W, RED, ((0.02, 30), (0.3, 24), (0.72, 20), (1.0, 36))))
    out.append(ground(d, 204, W, H, BROWN))
    out.append(throne(82, 70, 84, 150, LGREY, DGREY, WHITE))
    out.append(bull_head(47, 84, 9))
    out.append(bull_head(117, 84, 9))
    fig = Figure(82, 66, 1.6, robe=RED, sleeve=LGREY, pose="seat", hair=WHITE, beard=WHITE,
                 head="crown", hands=[(-16, 40), (16, 38)], elbows=[(-20, 34), (20, 32)],
                 belt=YELLOW, trim=YELLOW, cloak=RED)
    lx, ly = fig.hand(0)
    rx, ry = fig.hand(1)
    sceptre = "".join([line(lx, ly + 10, lx, ly - 40, BLACK, 5), line(lx, ly + 10, lx, ly - 40,
                                                                      YELLOW, 3),
                       circle(lx, ly - 46, 6, "none", BLACK, 4),
                       circle(lx, ly - 46, 6, "none", YELLOW, 2.4),
                       line(lx - 8, ly - 38, lx + 8, ly - 38, YELLOW, 3)])
    orb = circle(rx, ry - 6, 8, YELLOW, BLACK, 1) + line(rx - 8, ry - 6, rx + 8, ry - 6, BROWN,
                                                          1) + line(rx, ry - 14, rx, ry - 19,
                                                                    BROWN, 1.6)
    out.append(fig.render(sceptre + orb))
    # armoured shins
    out.append(rect(68, 198, 8, 14, LGREY, BLACK, 1))
    out.append(rect(88, 198, 8, 14, LGREY, BLACK, 1))
    return out


def hierophant(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LGREY), (1, DGREY)]))]
    out.append(pillar(4, 10, 22, 200, LGREY, WHITE))
    out.append(pillar(138, 10, 22, 200, LGREY, WHITE))
    out.append(rect(0, 210, W, 52, DGREY))
    for x in range(0, W, 16):
        out.append(rect(x, 210 + (x // 16 % 2) * 10, 16, 10, LGREY, BLACK, 0.6))
        out.append(rect(x, 230 + (x // 16 % 2) * 10, 16, 10, LGREY, BLACK, 0.6))
    out.append(throne(82, 52, 70, 150, DGREY, YELLOW))
    fig = Figure(82, 56, 1.6, robe=RED, sleeve=WHITE, pose="seat", hair=None, head="tiara",
                 hands=[(-18, 8), (15, 44)], elbows=[(-22, 30), (20, 36)], belt=WHITE,
                 trim=WHITE, cloak=RED)
    rx, ry = fig.hand(1)
    staff = "".join([line(rx, ry + 20, rx, ry - 70, BLACK, 4.4), line(rx, ry + 20, rx, ry - 70,
                                                                      YELLOW, 2.6)] +
                    [line(rx - w, ry - y, rx + w, ry - y, YELLOW, 2.6)
                     for w, y in ((9, 58), (7, 50), (5, 42))])
    out.append(fig.render(staff))
    lx, ly = fig.hand(0)
    out.append(line(lx - 1, ly - 3, lx - 1, ly - 7, SKIN, 1.6))
    out.append(line(lx + 1, ly - 3, lx + 1, ly - 7, SKIN, 1.6))
    out.append(keys(82, 228, 30))
    # two followers seen from behind
    for x, robe in ((28, ORANGE), (136, WHITE)):
        out.append(path("M %d,262 L %d,236 Q %d,226 %d,236 L %d,262 Z" % (x - 18, x - 12, x,
                                                                        x + 12, x + 18),
                        robe, BLACK, 1))
        out.append(circle(x, 226, 9, SKIN, BLACK, 1))
        out.append(circle(x, 224, 4, BROWN))
    return out


def lovers(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LBLUE), (1, LCYAN)]))]
    out.append(sun(82, 20, 16, 20))
    out.append(mountains(200, W, LGREY, ((0.5, 70),), WHITE))
    out.append(ground(d, 196, W, H, LGREEN, GREEN))
    out.append(cloud(82, 102, 120, WHITE, LGREY))
    out.append(wing(78, 62, 1.1, -1, RED))
    out.append(wing(86, 62, 1.1, 1, RED))
    angel = Figure(82, 42, 0.85, robe=LBLUE, sleeve=LBLUE, hair=RED, hands=[(-22, 16), (22, 16)],
                   elbows=[(-16, 26), (16, 26)], belt=None)
    out.append(angel.render())
    # tree of flames behind him, fruit tree with serpent behind her
    out.append(tree(20, 206, 100, GREEN))
    for x, y in ((12, 132), (22, 120), (30, 140)):
        out.append(flames(x, y, 10))
    out.append(tree(144, 206, 100, GREEN))
    for x, y in ((136, 128), (150, 134), (144, 118)):
        out.append(circle(x, y, 3.4, RED, BLACK, 0.6))
    out.append(serpent([(146, 200), (152, 186), (144, 172), (138, 160), (146, 146)], YELLOW, 3))
    man = Figure(50, 128, 1.0, robe=LBLUE, hair=BROWN, pose="tunic", legs=SKIN,
                 hands=[(-14, 44), (14, 30)], belt=YELLOW)
    woman = Figure(114, 130, 0.98, robe=WHITE, sleeve=WHITE, hair=YELLOW, long_hair=True,
                   hands=[(-14, 30), (14, 44)], belt=RED)
    out.append(man.render())
    out.append(woman.render())
    return out


def chariot(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, YELLOW), (1, ORANGE)]))]
    out.append(castle(6, 150, 50, 50, LGREY))
    out.append(castle(112, 150, 46, 44, LGREY))
    out.append(rect(0, 150, W, 10, LGREY, BLACK, 0.6))
    out.append(ground(d, 160, W, H, LGREEN, GREEN))
    out.append(water(d, 160, W, 175, CYAN, BLUE, LCYAN, 1))
    # canopy of stars on four posts
    out.append(rect(30, 24, 104, 16, BLUE, BLACK, 1))
    for x in range(38, 132, 14):
        out.append(star(x, 32, 4, fill=WHITE))
    out.append(line(34, 40, 34, 150, LGREY, 4))
    out.append(line(130, 40, 130, 150, LGREY, 4))
    fig = Figure(82, 54, 1.25, robe=LGREY, sleeve=LGREY, hair=BROWN, head="crown",
                 hands=[(-18, 34), (18, 34)], elbows=[(-16, 34), (16, 34)], belt=YELLOW,
                 trim=YELLOW)
    lx, ly = fig.hand(0)
    wand = line(lx, ly + 8, lx - 4, ly - 36, BLACK, 4) + line(lx, ly + 8, lx - 4, ly - 36, WHITE,
                                                              2.4)
    out.append(fig.render(wand))
    out.append(star(82, 86, 5, fill=YELLOW, stroke=BLACK, sw=0.5))
    # the stone car itself
    out.append(rect(26, 124, 112, 58, LGREY, BLACK, 1))
    out.append(rect(34, 132, 96, 40, DGREY, BLACK, 0.8))
    out.append(circle(82, 152, 11, YELLOW, BLACK, 1))
    out.append(wing(82, 152, 0.3, -1, BLUE, LBLUE))
    out.append(wing(82, 152, 0.3, 1, BLUE, LBLUE))
    for x in (26, 138):
        out.append(circle(x, 190, 13, BROWN, BLACK, 1.4))
        out.append(circle(x, 190, 4, YELLOW, BLACK, 1))
    # the two sphinxes lie before the car, the dark one and the light one
    out.append(sphinx(40, 252, 0.9, -1, DGREY, BLACK, WHITE))
    out.append(sphinx(124, 252, 0.9, 1, WHITE, BLUE, YELLOW))
    return out


def strength(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, YELLOW), (1, WHITE)]))]
    out.append(mountains(150, W, BLUE, ((0.62, 50),), WHITE))
    out.append(ground(d, 146, W, H, LGREEN, GREEN))
    out.append(infinity(44, 22, 24, BLUE))
    # she closes the lion's jaws: one hand on its muzzle, the other on its mane
    lx, ly, ls = 104, 172, 0.96
    jaw = lion_point(lx, ly, ls, -1, LION_JAW)
    mane = lion_point(lx, ly, ls, -1, LION_MANE)
    fig = Figure(38, 68, 1.3, robe=WHITE, sleeve=WHITE, hair=YELLOW, long_hair=True,
                 head="wreath", head_colour=RED, belt=RED,
                 hands=[((jaw[0] - 38) / 1.3, (jaw[1] - 68) / 1.3),
                        ((mane[0] - 38) / 1.3, (mane[1] - 68) / 1.3)],
                 elbows=[(4, 42), (22, 34)])
    out.append(fig.body())
    out.append(lion(lx, ly, ls, -1))
    out.append(fig.hands_layer())
    for i in range(5):
        wx, wy = fig.pt(-6 + i * 3, 4.6 - abs(i - 2) * 1.2)
        out.append(circle(wx, wy, 1.6, RED))
    for x in range(10, W, 24):
        out.append(flower(x, 246, 5, RED, YELLOW, 5))
    return out


def hermit(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLACK), (1, BLUE)]))]
    for x, y in ((14, 20), (150, 14), (132, 52), (24, 70), (150, 100), (8, 120)):
        out.append(star(x, y, 2.4, fill=WHITE, n=4))
    # he stands on the peak, the world below in the dark
    out.append(poly([(0, 262), (0, 236), (34, 220), (70, 200), (116, 214), (164, 236), (164, 262)],
                    LGREY, BLACK, 1))
    out.append(poly([(34, 220), (70, 200), (116, 214), (100, 218), (86, 212), (72, 218), (56, 212)],
                    WHITE))
    fig = Figure(70, 40, 1.6, robe=LGREY, sleeve=LGREY, hair=None, beard=WHITE, head="hood",
                 head_colour=DGREY, cloak=DGREY, hands=[(30, 14), (-18, 46)],
                 elbows=[(18, 34), (-20, 32)], belt=DGREY)
    lx, ly = fig.hand(0)
    sx, sy = fig.hand(1)
    staff = line(sx, sy - 40, sx, 208, BLACK, 5.4) + line(sx, sy - 40, sx, 208, BROWN, 3.6)
    # the lantern's light, rays into the night
    for i in range(12):
        a = math.radians(i * 30 + 15)
        reach = 22 if i % 2 else 17
        out.append(line(lx + 12 * math.cos(a), ly + 20 + 12 * math.sin(a),
                        lx + reach * math.cos(a), ly + 20 + reach * math.sin(a), YELLOW, 1))
    out.append(fig.render(staff))
    out.append(lantern(lx, ly + 20, 11))
    out.append(star(lx, ly + 20, 5, fill=WHITE, n=6, r_in=2.6))
    return out


def four_creatures():
    """The four creatures in the corners, each on its cloud: the winged child, the eagle, the
    bull and the lion, whole heads large enough to be told apart at card size."""
    out = []
    for x, y in ((24, 30), (140, 30), (24, 238), (140, 238)):
        out.append(cloud(x, y, 56, WHITE, LGREY))
    out.append(winged_head(24, 24, 1.2))
    out.append(eagle(140, 24, 1.25))
    out.append(bull(24, 232, 1.15))
    out.append(lion_head(140, 232, 15))
    return "".join(out)


def wheel(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LBLUE), (1, LCYAN)]))]
    out.append(four_creatures())
    cx, cy, r = 82, 146, 50
    out.append(circle(cx, cy, r, ORANGE, BLACK, 1.4))
    out.append(circle(cx, cy, r - 12, LCYAN, BLACK, 1.2))
    out.append(circle(cx, cy, r - 26, BLUE, BLACK, 1.2))
    out.append(circle(cx, cy, 7, YELLOW, BLACK, 1))
    for i in range(8):
        a = math.radians(i * 45)
        out.append(line(cx + 7 * math.cos(a), cy + 7 * math.sin(a), cx + (r - 12) * math.cos(a),
                        cy + (r - 12) * math.sin(a), YELLOW if i % 2 else WHITE, 2.4))
        b = math.radians(22.5 + i * 45)
        sx, sy = cx + (r - 6) * math.cos(b), cy + (r - 6) * math.sin(b)
        if i % 2:
            out.append(star(sx, sy, 4, fill=RED, n=4))
        else:
            out.append(circle(sx, sy, 3, BLUE))
    # the serpent going down on the left, the jackal-headed man rising on the right, and the
    # sphinx with her sword on top
    out.append(serpent([(48, 110), (10, 100), (20, 132), (28, 162), (16, 186)], GREEN, 5, 2.0))
    out.append(group([jackal_man(0, 0, 0.9, -1)], "translate(146 208) rotate(10)"))
    out.append(sword(112, 40, 50, angle=0))
    out.append(sphinx(72, 97, 0.95, 1, YELLOW, BLUE))
    return out


def justice(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, YELLOW), (1, ORANGE)]))]
    out.append(pillar(4, 10, 20, 220, LGREY, WHITE))
    out.append(pillar(140, 10, 20, 220, LGREY, WHITE))
    out.append(rect(26, 18, 112, 196, RED))
    for x in range(34, 138, 12):
        out.append(line(x, 18, x, 214, BROWN, 1.4))
    out.append(rect(0, 222, W, 40, DGREY))
    out.append(rect(0, 222, W, 4, LGREY))
    out.append(throne(82, 60, 70, 150, LGREY, YELLOW))
    fig = Figure(82, 58, 1.6, robe=RED, sleeve=RED, pose="seat", hair=BROWN, head="crown",
                 cloak=GREEN, hands=[(-18, 40), (18, 40)], elbows=[(-20, 34), (20, 34)],
                 belt=YELLOW, trim=YELLOW)
    lx, ly = fig.hand(0)
    rx, ry = fig.hand(1)
    sw_ = sword(lx, ly - 70, 80)
    beam_y = ry - 40
    scales = "".join([line(rx, ry + 6, rx, beam_y - 4, BLACK, 3), line(rx, ry + 6, rx, beam_y - 4,
                                                                       YELLOW, 1.8),
                      line(rx - 20, beam_y, rx + 20, beam_y, YELLOW, 2.2),
                      line(rx - 20, beam_y, rx - 26, beam_y + 24, BLACK, 0.8),
                      line(rx - 20, beam_y, rx - 14, beam_y + 24, BLACK, 0.8),
                      line(rx + 20, beam_y, rx + 14, beam_y + 24, BLACK, 0.8),
                      line(rx + 20, beam_y, rx + 26, beam_y + 24, BLACK, 0.8),
                      path("M %s,%s q 6,6 12,0 z" % (f(rx - 26), f(beam_y + 24)), YELLOW, BLACK,
                           1),
                      path("M %s,%s q 6,6 12,0 z" % (f(rx + 14), f(beam_y + 24)), YELLOW, BLACK,
                           1)])
    out.append(fig.render(sw_ + scales))
    return out


def hanged_man(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (1, WHITE)]))]
    out.append(ground(d, 236, W, H, GREEN))
    # one living tree, trunk and crossbeam, in leaf; no gallows. The trunk stands behind him:
    # wider than his leg, narrower than his body
    out.append(path("M 70,244 Q 72,200 72,40 L 93,40 Q 93,200 95,244 Q 105,250 113,252 L 52,252 "
                    "Q 60,250 70,244 Z", BROWN, BLACK, 1))
    out.append(path("M 16,22 Q 50,14 82,20 Q 114,14 148,22 L 146,38 Q 114,32 82,38 Q 50,32 18,38 "
                    "Z", BROWN, BLACK, 1))
    out.append(line(75, 60, 75, 236, ORANGE, 1.6))
    out.append(path("M 24,24 Q 50,18 80,24", "none", ORANGE, 1.4))
    for x, y in ((88, 210), (40, 30), (120, 28)):
        out.append(circle(x, y, 1.6, BLACK))
    for x, y, dx, dy in ((14, 26, -10, -10), (12, 34, -12, 2), (20, 18, -4, -12),
                         (150, 26, 10, -10), (152, 34, 12, 2), (144, 18, 4, -12), (60, 18, -4, -12),
                         (104, 18, 4, -12), (92, 150, 12, -6), (72, 190, -12, -6),
                         (92, 222, 12, -4)):
        out.append(leaf(x, y, x + dx, y + dy, 3))
    # he hangs by one ankle, the other leg tucked behind the straight one, hands behind his back;
    # pale hose against the dark wood
    out.append(outlined("M 84,98 L 106,74 L 86,60", WHITE, 8, 1))
    out.append(rect(78, 44, 9, 60, WHITE, BLACK, 1))
    out.append(ellipse(82.5, 44, 6, 4, DGREY, BLACK, 1))
    # the rope, from the crossbeam down to a turn round the ankle
    out.append(line(82.5, 34, 82.5, 48, BLACK, 6, "butt"))
    out.append(line(82.5, 34, 82.5, 48, YELLOW, 4, "butt"))
    out.append(rect(77, 47, 11, 4, YELLOW, BLACK, 1))
    out.append(outlined("M 70,154 L 56,128 L 80,118", LBLUE, 7.4, 1))
    out.append(outlined("M 94,154 L 108,128 L 84,118", LBLUE, 7.4, 1))
    out.append(path("M 70,100 L 96,100 L 98,158 Q 82,162 66,158 Z", LBLUE, BLACK, 1))
    out.append(line(68, 112, 97, 112, YELLOW, 2.4))
    out.append(circle(82, 184, 19, YELLOW, ORANGE, 1.5))
    out.append(rect(78, 158, 8, 10, SKIN, BLACK, 1))
    out.append(circle(82, 178, 11, SKIN, BLACK, 1))
    out.append(path("M 71,180 Q 70,196 82,198 Q 94,196 93,180 Q 88,186 82,186 Q 76,186 71,180 Z",
                    BROWN, BLACK, 1))
    out.append(circle(78, 180, 1.2, BLACK))
    out.append(circle(86, 180, 1.2, BLACK))
    out.append(line(80, 172, 84, 172, RED, 1))
    return out


def death(d):
    # a night sky over one warm band of dawn at the horizon, where the sun rises between two
    # towers beyond the river
    out = [rect(0, 0, W, H, d.vgrad([(0, BLACK), (0.52, BLUE)]))]
    out.append(rect(0, 138, W, 28, ORANGE))
    out.append(sun(118, 166, 20, 20, ray_len=14, ray_fill=YELLOW))
    out.append(tower(92, 168, 14, 46, LGREY))
    out.append(tower(136, 168, 14, 40, LGREY))
    out.append(water(d, 166, W, 200, LBLUE, BLUE, LCYAN, 2))
    out.append(ground(d, 196, W, H, DGREY, BLACK))
    out.append(horse(72, 192, 1.0, WHITE, LGREY, -1, False, BLACK))
    bx, by = horse_back(72, 192, 1.0, -1)
    # the rider: dark armour under a hood, a bare skull, a black banner with a white rose
    rider = Figure(bx + 4, by - 58, 0.95, robe=DGREY, sleeve=DGREY, skin=WHITE, hair=None,
                   head="hood", head_colour=BLACK, pose="seat", hands=[(-24, 34), (16, 40)],
                   elbows=[(-20, 26), (16, 32)], belt=LGREY, trim=LGREY, face=False)
    lx, ly = rider.hand(0)
    pole = line(lx, ly + 30, lx, ly - 98, BLACK, 4) + line(lx, ly + 30, lx, ly - 98, BROWN, 2.4)
    flag = path("M %s,%s L %s,%s Q %s,%s %s,%s L %s,%s Z" % (
        f(lx), f(ly - 96), f(lx + 64), f(ly - 96), f(lx + 54), f(ly - 74), f(lx + 64), f(ly - 52),
        f(lx), f(ly - 52)), BLACK, LGREY, 1.2)
    banner = pole + flag + rose(lx + 27, ly - 74, 13, WHITE, LGREY)
    out.append(rider.render(banner))
    hx, hy = rider.pt(0, 9)
    out.append(circle(hx - 2.6, hy - 0.6, 1.8, BLACK))
    out.append(circle(hx + 2.6, hy - 0.6, 1.8, BLACK))
    out.append(poly([(hx, hy + 1), (hx - 1.2, hy + 3), (hx + 1.2, hy + 3)], BLACK))
    for i in range(-2, 3):
        out.append(line(hx + i * 1.3, hy + 4.6, hx + i * 1.3, hy + 6.2, BLACK, 0.7))
    # a fallen crown and a white rose in the foreground
    out.append(group([crown_icon(0, 0, 20)], "translate(134 238) rotate(-20)"))
    out.append(leaf(22, 244, 36, 252, 4))
    out.append(rose(22, 238, 8, WHITE, LGREY))
    return out


def temperance(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (1, WHITE)]))]
    out.append(mountains(186, W, LBLUE, ((0.82, 60),), WHITE))
    out.append(sun(134, 118, 8, 12, ray_len=6))
    out.append(path("M 164,188 Q 120,206 110,262 L 128,262 Q 132,212 164,196 Z", ORANGE))
    out.append(ground(d, 186, W, H, LGREEN, GREEN))
    out.append(pool(d, 54, 206, 46, 14))
    out.append(wing(76, 66, 1.3, -1, RED))
    out.append(wing(88, 66, 1.3, 1, RED))
    fig = Figure(82, 46, 1.45, robe=WHITE, sleeve=WHITE, hair=YELLOW, halo=YELLOW,
                 hands=[(-20, 32), (20, 58)], elbows=[(-18, 40), (18, 46)], belt=None)
    lx, ly = fig.hand(0)
    rx, ry = fig.hand(1)
    pour = path("M %s,%s Q %s,%s %s,%s" % (f(lx + 4), f(ly - 4), f(lx + 40), f(ly - 4), f(rx - 2),
                                           f(ry - 12)), "none", LCYAN, 3.4)
    cups = cup(lx, ly + 8, 20) + cup(rx, ry + 6, 20)
    out.append(fig.render(cups + pour))
    out.append(poly(star_points(82, 100, 8, 8, 3, -90), YELLOW, BLACK, 0.8))
    for x, y in ((134, 228), (148, 242), (122, 250)):
        out.append(flower(x, y, 6, YELLOW, ORANGE, 5))
    return out


def devil(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLACK), (1, RED)]))]
    out.append(star(82, 14, 10, fill="none", stroke=WHITE, sw=1.4, rot=90))
    out.append(bat_wing(70, 70, 1.4, -1, DGREY))
    out.append(bat_wing(94, 70, 1.4, 1, DGREY))
    fig = Figure(82, 36, 1.4, robe=BROWN, sleeve=BROWN, hair=BLACK, beard=BLACK, pose="seat",
                 hands=[(-22, 4), (18, 52)], elbows=[(-22, 24), (20, 42)], belt=None,
                 skin=ORANGE)
    horns = path("M 74,44 Q 66,32 68,24 Q 72,34 78,40 Z", LGREY, BLACK, 1) + path(
        "M 90,44 Q 98,32 96,24 Q 92,34 86,40 Z", LGREY, BLACK, 1)
    rx, ry = fig.hand(1)
    torch = line(rx, ry - 8, rx + 6, ry + 36, BLACK, 5) + line(rx, ry - 8, rx + 6, ry + 36, BROWN,
                                                               3.4) + flames(rx + 7, ry + 48,
                                                                             -16)
    out.append(fig.render(torch))
    out.append(horns)
    # the block, its ring and the two chained figures
    out.append(rect(52, 168, 60, 40, DGREY, BLACK, 1))
    out.append(circle(82, 182, 6, "none", LGREY, 2))
    for x, robe in ((34, ORANGE), (130, ORANGE)):
        small = Figure(x, 170, 0.72, robe=robe, sleeve=robe, hair=BROWN if x < 80 else YELLOW,
                       long_hair=x > 80, pose="stand", hands=[(-12, 40), (12, 40)], belt=None)
        out.append(small.render())
        out.append(poly([(x - 5, 170), (x - 8, 162), (x - 2, 168)], LGREY))
        out.append(poly([(x + 5, 170), (x + 8, 162), (x + 2, 168)], LGREY))
        out.append(path("M %s,%s Q %s,%s %s,%s" % (f(x), f(186), f((x + 82) / 2), f(200), f(82),
                                                   f(188)), "none", LGREY, 1.6))
    out.append(rect(0, 240, W, 22, BLACK))
    return out


def tower_card(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLACK), (1, BLUE)]))]
    out.append(cloud(140, 18, 60, DGREY, LGREY))
    out.append(lightning([(150, 26), (130, 50), (138, 54), (112, 78), (120, 80), (96, 104)]))
    out.append(poly([(20, 262), (40, 224), (64, 210), (100, 210), (130, 226), (150, 262)], DGREY,
                    BLACK, 1))
    out.append(rect(58, 92, 48, 124, LGREY, BLACK, 1))
    for x in range(58, 106, 12):
        out.append(rect(x, 86, 8, 8, LGREY, BLACK, 1))
    for y in range(100, 216, 10):
        out.append(line(58, y, 106, y, DGREY, 0.6))
    for x, y in ((68, 118), (88, 140), (70, 170), (90, 188)):
        out.append(rect(x, y, 8, 12, BLACK))
        out.append(flames(x + 4, y + 4, 18))
    out.append(flames(82, 92, 28))
    # the crown knocked off the top
    out.append(group([crown_icon(0, 0, 22)], "translate(118 70) rotate(30)"))
    # two figures falling head first
    for x, y, robe, rot in ((30, 130, RED, 160), (132, 160, LBLUE, -160)):
        fall = Figure(0, 0, 0.5, robe=robe, sleeve=robe, hair=BROWN, pose="tunic",
                      legs=robe, hands=[(-22, 0), (22, 4)], belt=None)
        out.append(group([fall.render()], "translate(%d %d) rotate(%d)" % (x, y, rot)))
    for x, y in ((20, 80), (40, 60), (140, 120), (120, 200), (30, 190), (150, 170)):
        out.append(flames(x, y, 8, ORANGE, YELLOW, WHITE))
    return out


def star_card(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLUE), (1, LBLUE)]))]
    out.append(star(82, 40, 30, 12, n=8, fill=YELLOW, stroke=ORANGE, sw=1))
    out.append(star(82, 40, 22, 9, n=8, fill=WHITE, rot=-67.5))
    for x, y in ((18, 18), (146, 18), (24, 64), (140, 64), (40, 100), (124, 100), (82, 94)):
        out.append(star(x, y, 8, 3, n=8, fill=WHITE))
    out.append(mountains(170, W, BLUE, ((0.3, 30), (0.72, 44)), LBLUE))
    out.append(ground(d, 168, W, H, LGREEN, GREEN))
    out.append(pool(d, 44, 228, 54, 22))
    out.append(tree(142, 180, 60))
    out.append(bird(140, 134, 0.7, -1, RED, BLACK, True))
    fig = Figure(84, 124, 0.95, robe=LCYAN, sleeve=SKIN, hair=YELLOW, long_hair=True,
                 pose="seat", hands=[(-30, 56), (26, 50)], elbows=[(-20, 42), (18, 40)],
                 belt=None)
    lx, ly = fig.hand(0)
    rx, ry = fig.hand(1)
    jugs = "".join([ellipse(lx - 4, ly + 4, 7, 8, ORANGE, BLACK, 1),
                    path("M %s,%s Q %s,%s %s,%s" % (f(lx - 10), f(ly + 4), f(lx - 18), f(ly + 16),
                                                    f(lx - 16), f(230)), "none", LCYAN, 2.4),
                    ellipse(rx + 4, ry + 4, 7, 8, ORANGE, BLACK, 1),
                    path("M %s,%s Q %s,%s %s,%s" % (f(rx + 10), f(ry + 4), f(rx + 20), f(ry + 14),
                                                    f(rx + 24), f(214)), "none", LCYAN, 2.4)])
    out.append(fig.render(jugs))
    return out


def moon(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLUE), (1, LBLUE)]))]
    out.append(sun(82, 44, 26, 24, ray_len=10, fill=YELLOW, ray_fill=LCYAN))
    out.append(circle(82, 44, 26, YELLOW, ORANGE, 1.4))
    out.append(path("M 92,20 A 26,26 0 1 0 92,68 A 20,24 0 0 1 92,20 Z", ORANGE))
    out.append(circle(76, 38, 1.8, BROWN))
    out.append(path("M 72,54 Q 78,58 84,54", "none", BROWN, 1.2))
    for x, y in ((30, 90), (50, 80), (110, 84), (132, 96), (70, 100), (96, 104)):
        out.append(path("M %d,%d q -3,5 0,7 q 3,-2 0,-7 z" % (x, y), YELLOW))
    out.append(mountains(150, W, DGREY, ((0.5, 30),), LGREY))
    out.append(tower(6, 168, 22, 72, LGREY))
    out.append(tower(136, 168, 22, 72, LGREY))
    out.append(ground(d, 160, W, H, GREEN, BLACK))
    out.append(path("M 82,150 Q 60,180 84,200 Q 108,222 80,236", "none", ORANGE, 6))
    out.append(dog(36, 200, 0.95, 1, WHITE, None, True))
    out.append(dog(128, 200, 0.95, -1, DGREY, None, True))
    out.append(water(d, 228, W, H, LBLUE, BLUE, LCYAN, 2))
    out.append(crayfish(82, 236, 0.55))
    return out


def sun_card(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (1, WHITE)]))]
    out.append(sun(82, 56, 34, 24, True, 18))
    out.append(rect(0, 150, W, 40, ORANGE))
    for y in range(150, 190, 10):
        for x in range(-(y // 10 % 2) * 10, W, 20):
            out.append(rect(x, y, 20, 10, ORANGE, BROWN, 0.8))
    for x in (18, 60, 104, 146):
        out.append(line(x, 150, x + 2, 128, GREEN, 2))
        out.append(flower(x + 2, 122, 12, YELLOW, BROWN, 10))
    out.append(ground(d, 190, W, H, LGREEN, GREEN))
    out.append(horse(86, 216, 0.9, WHITE, LGREY, 1, False, None))
    bx, by = horse_back(86, 216, 0.9)
    child = Figure(bx - 4, by - 40, 0.72, robe=SKIN, sleeve=SKIN, hair=YELLOW, head="wreath",
                   head_colour=GREEN, pose="seat", hands=[(-26, 8), (20, 40)],
                   elbows=[(-20, 16), (16, 32)], belt=None)
    lx, ly = child.hand(0)
    banner = line(lx, ly + 26, lx + 2, ly - 34, BLACK, 3.4) + line(lx, ly + 26, lx + 2, ly - 34,
                                                                    BROWN, 2) + path(
        "M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (f(lx + 2), f(ly - 32), f(lx + 26), f(ly - 42),
                                                   f(lx + 54), f(ly - 28), f(lx + 28), f(ly - 16),
                                                   f(lx + 2), f(ly - 12)), RED, BLACK, 1)
    out.append(child.render(banner))
    return out


def judgement(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LBLUE), (1, LCYAN)]))]
    out.append(mountains(210, W, WHITE, ((0.1, 40), (0.9, 50)), None))
    out.append(water(d, 206, W, H, LBLUE, BLUE, LCYAN, 3))
    # the angel leans out of the clouds on great white wings and blows a long trumpet, held
    # in both hands, its banner hanging from the tube
    angel = Figure(58, 22, 1.05, robe=LBLUE, sleeve=LBLUE, hair=YELLOW, belt=None,
                   hands=[(19, 22), (35, 33)], elbows=[(4, 33), (22, 38)])
    sx, sy = angel.pt(0, 23)
    out.append(great_wing(sx - 8, sy + 2, 0.86, -1, WHITE, LGREY))
    out.append(great_wing(sx + 8, sy + 2, 0.86, 1, WHITE, LGREY))
    (mx, my), (bx, by) = angel.pt(4, 12), (142, 86)

    def along(t):
        return (mx + (bx - mx) * t, my + (by - my) * t)

    (p1x, p1y), (p2x, p2y) = along(0.5), along(0.74)
    drop = 22
    banner = [path("M %s,%s L %s,%s L %s,%s L %s,%s Z" % (
        f(p1x), f(p1y + 2), f(p2x), f(p2y + 2), f(p2x), f(p2y + 2 + drop), f(p1x),
        f(p1y + 2 + drop)), WHITE, BLACK, 1)]
    cx_, cy_ = (p1x + p2x) / 2, (p1y + p2y) / 2 + 2
    banner.append(line(cx_, cy_ + 1, cx_, cy_ + drop - 1, RED, 4, "butt"))
    banner.append(line(p1x + 1, p1y + 2 + drop * 0.5, p2x - 1, p2y + 2 + drop * 0.5, RED, 4,
                       "butt"))
    horn = "".join(banner) + trumpet(mx, my, bx, by, 2.6, 5.4, 13)
    out.append(angel.render(horn))
    out.append(cloud(74, 120, 120, WHITE, LGREY))
    # the risen, arms raised, from their boxes
    for x, y, s in ((30, 168, 0.6), (82, 178, 0.66), (134, 168, 0.6)):
        out.append(rect(x - 20, y + 40, 40, 16, BROWN, BLACK, 1))
        risen = Figure(x, y, s, robe=LGREY, sleeve=SKIN, hair=BROWN if x != 82 else YELLOW,
                       long_hair=x == 134, hands=[(-22, -8), (22, -8)],
                       elbows=[(-18, 10), (18, 10)], belt=None)
        out.append(risen.render())
        out.append(rect(x - 20, y + 48, 40, 14, BROWN, BLACK, 1))
    return out


def world(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, BLUE), (0.5, LBLUE), (1, BLUE)]))]
    for x, y in ((70, 14), (100, 20), (40, 240), (124, 246), (8, 130), (156, 130)):
        out.append(star(x, y, 2.4, fill=WHITE, n=4))
    # the wreath
    cx, cy, rx, ry = 82, 132, 54, 96
    out.append(ellipse(cx, cy, rx, ry, "none", GREEN, 10))
    for i in range(36):
        a = math.radians(i * 10)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        x2, y2 = cx + (rx + 8) * math.cos(a + 0.12), cy + (ry + 8) * math.sin(a + 0.12)
        out.append(leaf(x, y, x2, y2, 2.6))
    for y in (cy - ry, cy + ry):
        out.append(path("M %s,%s l -10,-6 l 0,12 z M %s,%s l 10,-6 l 0,12 z" % (
            f(cx), f(y), f(cx), f(y)), RED, BLACK, 1))
    # the dancer, one leg crossed behind the other
    fig = Figure(82, 64, 1.1, robe=SKIN, sleeve=SKIN, hair=YELLOW, long_hair=True,
                 pose="tunic", legs=SKIN, hands=[(-28, 12), (26, 44)],
                 elbows=[(-20, 26), (20, 36)], belt=None, crossed=True)
    lx, ly = fig.hand(0)
    rx_, ry_ = fig.hand(1)
    wands = line(lx, ly - 14, lx, ly + 14, BLACK, 3.6) + line(lx, ly - 14, lx, ly + 14, WHITE,
                                                              2) + line(
        rx_, ry_ - 14, rx_, ry_ + 14, BLACK, 3.6) + line(rx_, ry_ - 14, rx_, ry_ + 14, WHITE, 2)
    out.append(fig.render(wands))
    out.append(path("M 70,90 Q 94,110 86,140 Q 100,160 96,176 L 90,176 Q 90,150 76,140 Q 86,112"
                    " 66,96 Z", LBLUE, BLACK, 1))
    out.append(four_creatures())
    return out


def fool(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, YELLOW), (1, WHITE)]))]
    out.append(sun(138, 26, 14, 16, fill=WHITE, ray_fill=ORANGE))
    out.append(mountains(190, W, LBLUE, ((0.15, 60), (0.55, 90), (0.95, 70)), WHITE))
    out.append(poly([(0, 150), (34, 146), (90, 176), (120, 184), (128, 262), (0, 262)], BROWN,
                    BLACK, 1))
    out.append(poly([(0, 150), (34, 146), (90, 176), (120, 184), (118, 194), (80, 186), (30, 160),
                     (0, 162)], GREEN))
    fig = Figure(74, 72, 1.12, robe=GREEN, sleeve=WHITE, hair=YELLOW, head="cap",
                 head_colour=RED, pose="tunic", legs=YELLOW, hands=[(-24, 20), (13, 17)],
                 elbows=[(-22, 36), (21, 36)], belt=RED, trim=YELLOW)
    # the staff lies over his shoulder, the bag hanging from its far end behind him
    (ax, ay), (bx, by) = fig.pt(4, 22), fig.pt(46, -2)
    stick = line(ax, ay, bx, by, BLACK, 3.6) + line(ax, ay, bx, by, BROWN, 2.2)
    stick += line(bx - 1, by, bx + 1, by + 6, BLACK, 1.2)
    stick += path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        f(bx - 2), f(by + 5), f(bx - 11), f(by + 14), f(bx - 3), f(by + 24), f(bx + 6),
        f(by + 26), f(bx + 9), f(by + 15), f(bx + 4), f(by + 5), f(bx - 2), f(by + 5)),
        RED, BLACK, 1)
    stick += line(bx - 3, by + 6, bx + 4, by + 6, YELLOW, 1.4)
    lx, ly = fig.hand(0)
    out.append(fig.render(stick + line(lx, ly, lx - 4, ly - 14, GREEN, 1.4)))
    out.append(rose(lx - 4, ly - 16, 4.6, WHITE, LGREY))
    for x, y in ((84, 104), (72, 118), (90, 128)):
        out.append(flower(x, y, 3.4, RED, YELLOW, 5))
    out.append(dog(30, 170, 0.8, 1, WHITE, None, False))
    return out


# Card number (1..22) -> (numeral, name, scene), in the order of the card texts.
MAJORS = {
    1: ("I", "THE MAGICIAN", magician),
    2: ("II", "HIGH PRIESTESS", high_priestess),
    3: ("III", "THE EMPRESS", empress),
    4: ("IV", "THE EMPEROR", emperor),
    5: ("V", "THE HIEROPHANT", hierophant),
    6: ("VI", "THE LOVERS", lovers),
    7: ("VII", "THE CHARIOT", chariot),
    8: ("VIII", "JUSTICE", justice),
    9: ("IX", "THE HERMIT", hermit),
    10: ("X", "FORTUNE'S WHEEL", wheel),
    11: ("XI", "STRENGTH", strength),
    12: ("XII", "THE HANGED MAN", hanged_man),
    13: ("XIII", "DEATH", death),
    14: ("XIV", "TEMPERANCE", temperance),
    15: ("XV", "THE DEVIL", devil),
    16: ("XVI", "THE TOWER", tower_card),
    17: ("XVII", "THE STAR", star_card),
    18: ("XVIII", "THE MOON", moon),
    19: ("XIX", "THE SUN", sun_card),
    20: ("XX", "JUDGEMENT", judgement),
    21: ("XXI", "THE WORLD", world),
    22: ("0", "THE FOOL", fool),
}
