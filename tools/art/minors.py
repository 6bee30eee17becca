# SPDX-License-Identifier: GPL-2.0-or-later
"""Scenes of the suit cards (Batons 23..36, Cups 37..44) in the picture panel (164 x 262)."""

import math

from animals import bird, cat, fish, lion_head
from figures import Figure, horse, horse_back, throne
from svgkit import (BLACK, BLUE, BROWN, CYAN, DGREY, GREEN, LBLUE, LCYAN, LGREEN, LGREY, ORANGE,
                    RED, SKIN, WHITE, YELLOW, baton, castle, circle, cloud, cup, ellipse, f,
                    flower, grass_tufts, ground, group, hills, leaf, lidded_cup, line, path, poly,
                    rect, water)

W = 164
H = 262


# ------------------------------------------------------------ backgrounds

def desert(d, horizon=170):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (0.5, WHITE), (1, YELLOW)]))]
    out.append(poly([(10, horizon), (36, horizon - 34), (62, horizon)], ORANGE, BROWN, 1))
    out.append(poly([(104, horizon), (134, horizon - 44), (164, horizon)], ORANGE, BROWN, 1))
    out.append(poly([(134, horizon - 44), (164, horizon), (148, horizon)], BROWN))
    out.append(ground(d, horizon, W, H, ORANGE, BROWN))
    return out


def seaside(d, horizon=170):
    out = [rect(0, 0, W, H, d.vgrad([(0, LBLUE), (1, LCYAN)]))]
    out.append(cloud(30, 30, 40))
    out.append(cloud(134, 50, 34))
    out.append(water(d, horizon, W, H, CYAN, BLUE, LCYAN, 5))
    return out


def beach(d, y):
    """Sand from a wavy shore line at about y down to the bottom of the panel, paler at the
    water's edge, with a line of foam."""
    shore = "M 0,%s Q 40,%s 82,%s Q 124,%s 164,%s" % (f(y + 4), f(y - 6), f(y), f(y + 6),
                                                      f(y - 2))
    return "".join([path(shore + " L 164,262 L 0,262 Z", d.vgrad([(0, YELLOW), (1, ORANGE)])),
                    path(shore, "none", WHITE, 2)])


def meadow(d, horizon=176, sky_top=LBLUE, sky_bottom=LCYAN):
    out = [rect(0, 0, W, H, d.vgrad([(0, sky_top), (1, sky_bottom)]))]
    out.append(hills(horizon, W, GREEN, ((0.3, 16), (0.75, 22))))
    out.append(ground(d, horizon, W, H, LGREEN, GREEN))
    return out


def hand_from_cloud(cx, cy, side, sleeve=WHITE):
    """A cloud at the panel edge with an arm reaching to (cx, cy); side -1 left, 1 right."""
    ex = 0 if side < 0 else W
    out = [path("M %s,%s Q %s,%s %s,%s" % (f(ex), f(cy + 10), f((ex + cx) / 2), f(cy + 14),
                                           f(cx), f(cy)), "none", BLACK, 10),
           path("M %s,%s Q %s,%s %s,%s" % (f(ex), f(cy + 10), f((ex + cx) / 2), f(cy + 14),
                                           f(cx), f(cy)), "none", sleeve, 8),
           cloud(ex + side * -4, cy + 10, 56)]
    return "".join(out)


def fist(cx, cy, r=6):
    return ellipse(cx, cy, r, r * 1.15, SKIN, BLACK, 1) + line(cx - r * 0.7, cy - r * 0.2,
                                                               cx + r * 0.3, cy - r * 0.2, BROWN,
                                                               0.8) + line(
        cx - r * 0.7, cy + r * 0.3, cx + r * 0.3, cy + r * 0.3, BROWN, 0.8)


# ------------------------------------------------------------ court figures

def court(d, suit, rank):
    batons = suit == "batons"
    if batons:
        out = desert(d)
    elif rank == "page":
        out = seaside(d, 150) + [beach(d, 206)]
    else:
        out = seaside(d)
    emblem_colour = None
    if rank == "king":
        robe, cloak = (RED, YELLOW) if batons else (BLUE, CYAN)
        out.append(throne(82, 50, 80, 160, LGREY if batons else WHITE, YELLOW if batons else
                          LBLUE))
        fig = Figure(82, 56, 1.6, robe=robe, sleeve=robe, pose="seat", hair=BROWN if batons else
                     LGREY, beard=BROWN if batons else LGREY, head="crown", cloak=cloak,
                     hands=[(-18, 36), (18, 44)], elbows=[(-20, 30), (20, 36)], trim=YELLOW)
    elif rank == "queen" and not batons:
        # three-quarters on a throne by the sea, gazing at the covered cup she holds in both
        # hands
        out.append(throne(70, 52, 76, 158, LGREY, BLUE))
        fig = Figure(74, 58, 1.6, robe=WHITE, sleeve=WHITE, pose="seat_turned", hair=YELLOW,
                     long_hair=True, head="crown", cloak=LBLUE, gaze=(2.4, 1.6),
                     hands=[(14, 38), (34, 38)], elbows=[(2, 44), (26, 48)], trim=LBLUE,
                     belt=BLUE)
    elif rank == "queen":
        # on a throne with lions' heads, her face turned to the sunflower she holds up, a black
        # cat at her feet
        out.append(throne(82, 50, 80, 160, LGREY, RED))
        for tx in (39.5, 124.5):
            out.append(lion_head(tx, 146, 9))
        fig = Figure(82, 58, 1.6, robe=YELLOW, sleeve=YELLOW, pose="seat", hair=BROWN,
                     long_hair=True, head="crown", cloak=RED, gaze=(2, 0.6),
                     hands=[(-18, 40), (19, 30)], elbows=[(-21, 34), (22, 40)], trim=RED,
                     belt=RED)
    elif rank == "knight":
        # astride: a short tunic, one leg down the horse's side, its barrel and legs in view
        bx, by = horse_back(78, 184, 1.0, 1, batons)
        fig = Figure(bx - 2, by - 50 * 0.95, 0.95, robe=YELLOW if batons else RED, sleeve=LGREY,
                     pose="ride", hair=BROWN, head="helmet", head_colour=LGREY,
                     legs=LGREY if batons else DGREY, hands=[(-26, 4), (22, 36)],
                     elbows=[(-22, 20), (18, 32)], trim=RED if batons else YELLOW, belt=BROWN)
    elif batons:  # page
        fig = Figure(82, 46, 1.6, robe=YELLOW, sleeve=WHITE, pose="tunic", hair=BROWN,
                     head="cap", head_colour=RED, legs=RED, hands=[(-18, 40), (18, 34)],
                     elbows=[(-18, 36), (18, 30)], trim=RED, belt=BROWN)
    else:  # the page of cups stands on the beach, the sea behind him
        fig = Figure(82, 86, 1.5, robe=RED, sleeve=RED, pose="tunic", hair=YELLOW, head="cap",
                     head_colour=BLUE, legs=WHITE, hands=[(-18, 36), (18, 34)],
                     elbows=[(-18, 32), (18, 30)], trim=YELLOW, belt=BROWN)

    if rank == "knight":
        out.append(horse(78, 184, 1.0, BROWN if batons else WHITE, BLACK if batons else LGREY, 1,
                         batons, RED if batons else BLUE))

    held = ""
    if batons:
        hand = fig.hand(0)
        if rank == "page":
            held = baton(hand[0] - 2, 230, hand[0] + 4, 36, 7)
        elif rank == "knight":
            held = baton(hand[0] + 14, hand[1] + 34, hand[0] - 14, hand[1] - 74, 6)
        else:
            held = baton(hand[0] - 4, hand[1] + 60, hand[0] + 4, hand[1] - 90, 7)
    else:
        hand = fig.hand(1) if rank != "page" else fig.hand(0)
        if rank == "page":
            held = cup(hand[0] + 4, hand[1] + 4, 34)
            held += fish(hand[0] + 4, hand[1] - 36, 0.6, 1, LGREY, ORANGE)
        elif rank == "knight":
            held = cup(hand[0] + 6, hand[1] + 4, 22)
        elif rank == "queen":
            (ax, ay), (bx, by) = fig.hand(0), fig.hand(1)
            held = lidded_cup((ax + bx) / 2, ay + 20, 56)
        else:
            held = cup(hand[0] + 2, hand[1] + 6, 30)
    out.append(fig.render(held))

    if rank in ("king", "queen"):
        other = fig.hand(1) if batons else fig.hand(0)
        if batons and rank == "queen":
            out.append(line(other[0], other[1], other[0] + 2, other[1] - 26, GREEN, 2))
            out.append(flower(other[0] + 2, other[1] - 30, 10, YELLOW, BROWN, 10))
            out.append(cat(118, 246, 1.1, -1))
        elif batons:
            out.append(circle(other[0], other[1] + 6, 7, ORANGE, BLACK, 1))  # a little lion
            out.append(circle(other[0], other[1] + 6, 4, YELLOW))
        elif rank == "king":
            out.append(line(other[0], other[1] - 6, other[0], other[1] + 26, BLACK, 3.6))
            out.append(line(other[0], other[1] - 6, other[0], other[1] + 26, YELLOW, 2))
        if not batons and rank == "king":
            out.append(fish(20, 200, 0.8, 1))
            out.append(path("M 130,206 q 10,-14 20,0 z", DGREY, BLACK, 1))
            out.append(line(140, 206, 140, 184, BROWN, 1.4))
            out.append(poly([(141, 186), (152, 198), (141, 198)], WHITE, BLACK, 0.8))
    if rank == "page" and batons:
        out.append(grass_tufts(246, W, BROWN, 15, 3))
    return out


# ------------------------------------------------------------ aces

def ace_batons(d):
    out = meadow(d, 196)
    out.append(castle(108, 196, 40, 50))
    out.append(path("M 0,240 Q 60,212 90,226 Q 120,240 164,226 L 164,262 L 0,262 Z", CYAN))
    out.append(hand_from_cloud(100, 140, 1))
    out.append(baton(92, 246, 78, 22, 11))
    out.append(fist(96, 136, 8))
    for x, y in ((54, 60), (112, 40), (48, 120), (118, 96)):
        out.append(leaf(x, y, x + (6 if x > 80 else -6), y + 10, 3.4))
    return out


def ace_cups(d):
    out = seaside(d, 200)
    for x in (20, 44, 120, 144):
        out.append(ellipse(x, 236, 10, 3, GREEN, BLACK, 0.6))
        out.append(flower(x, 233, 4, WHITE, YELLOW, 5))
    out.append(hand_from_cloud(82, 164, -1))
    out.append(cup(82, 170, 90, water=True))
    out.append(fist(82, 158, 8))
    for dx in (-24, -12, 12, 24):
        out.append(path("M %s,80 Q %s,120 %s,210" % (f(82 + dx * 0.5), f(82 + dx * 1.6),
                                                     f(82 + dx * 2.2)), "none", LCYAN, 2))
    out.append(bird(82, 30, 1.0, -1, WHITE, ORANGE))
    out.append(circle(74, 46, 4, WHITE, BLACK, 0.8))
    return out


# ------------------------------------------------------------ number cards

def globe(cx, cy, r):
    return "".join([circle(cx, cy, r, LBLUE, BLACK, 1),
                    path("M %s,%s q %s,%s %s,%s q %s,%s %s,%s z" % (
                        f(cx - r * 0.6), f(cy - r * 0.4), f(r * 0.5), f(-r * 0.4), f(r * 0.9),
                        f(r * 0.1), f(-r * 0.2), f(r * 0.7), f(-r * 0.9), f(r * 0.4)), GREEN),
                    path("M %s,%s q %s,%s %s,%s" % (f(cx + r * 0.2), f(cy + r * 0.5),
                                                     f(r * 0.3), f(-r * 0.1), f(r * 0.5),
                                                     f(-r * 0.5)), "none", GREEN, max(1, r * 0.3)),
                    ellipse(cx, cy, r, r * 0.35, "none", LCYAN, 0.8)])


def two_batons(d):
    out = seaside(d, 126)
    out.append(path("M 60,128 Q 90,114 130,120 Q 150,122 164,118 L 164,132 L 60,132 Z", GREEN,
                    BLACK, 0.8))
    out.append(castle(122, 124, 18, 18, WHITE))
    # the lord on his battlements, one staff in hand, the world in the other; the second staff
    # is fixed to the wall
    lord = Figure(92, 54, 1.3, robe=RED, sleeve=RED, hair=BROWN, cloak=ORANGE,
                  hands=[(-20, 38), (18, 32)], elbows=[(-20, 30), (20, 38)], belt=YELLOW,
                  head="cap", head_colour=RED)
    (sx, sy), (gx, gy) = lord.hand(0), lord.hand(1)
    out.append(lord.render(baton(sx + 2, 232, sx - 2, 30, 8) + globe(gx + 4, gy - 8, 10)))
    out.append(rect(0, 176, W, 86, LGREY, BLACK, 1))
    for x in range(0, W, 20):
        out.append(rect(x + 2, 162, 12, 15, LGREY, BLACK, 1))
    for y in range(188, 262, 14):
        for x in range(-((y // 14) % 2) * 10, W, 20):
            out.append(rect(x, y, 20, 14, "none", DGREY, 0.6))
    out.append(baton(24, 250, 26, 36, 8))
    out.append(rect(16, 196, 20, 6, DGREY, BLACK, 1))
    return out


def ship(x, y, s, sail=WHITE, hull=BROWN):
    """A sailing ship on the water line at y, bow to the right; s 1 is about 40 long."""
    o = 1.2 / s
    parts = [path("M -22,-4 L 22,-4 L 16,6 L -18,6 Z", hull, BLACK, o),
             line(-4, -4, -4, -36, BLACK, 2 / s),
             line(10, -4, 10, -28, BLACK, 2 / s),
             path("M -15,-33 Q -4,-30 7,-33 L 7,-9 Q -4,-6 -15,-9 Z", sail, BLACK, o),
             path("M 3,-25 Q 10,-23 17,-25 L 17,-9 Q 10,-7 3,-9 Z", sail, BLACK, o),
             poly([(-4, -36), (4, -34), (-4, -32)], RED)]
    return group(parts, "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def three_batons(d):
    out = seaside(d, 140)
    out.append(ship(102, 150, 0.55, LGREY))
    out.append(ship(140, 166, 0.8))
    out.append(ship(112, 196, 1.2, YELLOW))
    # he watches from the headland, his back to us, a hand on one staff
    out.append(path("M 0,262 L 0,200 Q 40,196 70,204 Q 100,214 116,236 Q 124,250 122,262 Z",
                    GREEN, BLACK, 1))
    out.append(path("M 0,226 Q 50,222 84,236 Q 104,246 108,262 L 0,262 Z", BROWN))
    out.append(baton(14, 240, 16, 40, 7))
    out.append(baton(34, 246, 36, 56, 7))
    watcher = Figure(62, 110, 1.2, robe=YELLOW, sleeve=YELLOW, hair=BROWN, pose="stand",
                     back=True, cloak=RED, hands=[(20, 36)], elbows=[(18, 28)], belt=YELLOW)
    hx, hy = watcher.hand(0)
    out.append(watcher.render(baton(hx - 2, 248, hx + 2, 46, 7)))
    return out


def four_batons(d):
    out = meadow(d, 170)
    out.append(castle(50, 172, 64, 62))
    out.append(ground(d, 196, W, H, GREEN))
    # two figures come out from the castle raising bouquets, under the garland
    for x, robe, hair, long_hair in ((66, RED, BROWN, False), (98, WHITE, YELLOW, True)):
        fig = Figure(x, 134, 0.72, robe=robe, sleeve=robe, hair=hair, long_hair=long_hair,
                     head="wreath", head_colour=GREEN, hands=[(-14, -8), (14, -8)],
                     elbows=[(-16, 12), (16, 12)], belt=YELLOW)
        bouquets = "".join(flower(hx, hy - 4, 5, YELLOW if i else WHITE, RED, 6)
                           for i, (hx, hy) in enumerate((fig.hand(0), fig.hand(1))))
        out.append(fig.render(bouquets))
    for x in (16, 46, 118, 148):
        out.append(baton(x, 250, x, 44, 7))
    out.append(path("M 16,62 Q 31,86 46,62 Q 82,96 118,62 Q 133,86 148,62", "none", BLACK, 7))
    out.append(path("M 16,62 Q 31,86 46,62 Q 82,96 118,62 Q 133,86 148,62", "none", GREEN, 5))
    for i, (x, y) in enumerate(((24, 72), (38, 72), (60, 76), (82, 80), (104, 76), (126, 72),
                                (140, 72), (70, 79), (94, 79))):
        out.append(flower(x, y, 4, RED if i % 2 else YELLOW, YELLOW if i % 2 else RED, 5))
    return out


def five_batons(d):
    out = meadow(d, 150, LBLUE, LCYAN)
    # five youths at play, each staff raised against another's: the first hand is the upper
    # one, and the staff runs on past it
    youths = ((30, 96, 0.78, RED, YELLOW, [(12, 0), (-8, 26)], 3.0),
              (82, 70, 0.74, YELLOW, BROWN, [(-16, -8), (16, -6)], 1.6),
              (134, 96, 0.78, LBLUE, BLACK, [(-14, 2), (8, 26)], 3.0),
              (48, 146, 0.86, GREEN, BROWN, [(-12, 2), (10, 28)], 2.8),
              (116, 146, 0.86, WHITE, YELLOW, [(12, 2), (-10, 28)], 2.8))
    for x, y, s, robe, hair, hands, reach in youths:
        youth = Figure(x, y, s, robe=robe, sleeve=robe, hair=hair, pose="tunic",
                       legs=BROWN, hands=hands, belt=BLACK)
        (ux, uy), (lx, ly) = youth.hand(0), youth.hand(1)
        staff = baton(lx - (ux - lx) * 0.9, ly - (uy - ly) * 0.9, ux + (ux - lx) * reach,
                      uy + (uy - ly) * reach, 6, leaves=False)
        out.append(youth.render(staff))
    return out


def laurel(cx, cy, r, n=9):
    """A ring of leaves: a victor's wreath."""
    out = [circle(cx, cy, r, "none", BLACK, 4.4), circle(cx, cy, r, "none", GREEN, 2.6)]
    for i in range(n):
        a = math.radians(i * 360.0 / n)
        for side in (-1, 1):
            b = a + math.radians(30)
            out.append(leaf(cx + r * math.cos(a), cy + r * math.sin(a),
                            cx + (r + side * 6) * math.cos(b), cy + (r + side * 6) * math.sin(b),
                            2.4))
    return "".join(out)


def six_batons(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LCYAN), (1, WHITE)]))]
    out.append(hills(200, W, GREEN, ((0.3, 10), (0.75, 16))))
    out.append(ground(d, 200, W, H, LGREEN, GREEN))
    # the crowd walking beside the horse, their five staves raised
    for x, y, top, robe, hair in ((12, 168, 62, BLUE, BROWN), (32, 160, 46, RED, YELLOW),
                                  (52, 170, 74, ORANGE, BLACK), (132, 164, 54, LBLUE, BROWN),
                                  (152, 170, 70, RED, BLACK)):
        out.append(baton(x + 6, 214, x + 6, top, 6, leaves=x % 20 == 12))
        out.append(path("M %s,%s Q %s,%s %s,%s L %s,%s L %s,%s Z" % (
            f(x - 10), f(y + 22), f(x), f(y + 6), f(x + 10), f(y + 22), f(x + 11), f(y + 40),
            f(x - 11), f(y + 40)), robe, BLACK, 1))
        out.append(circle(x, y, 7, SKIN, BLACK, 1))
        out.append(path("M %s,%s Q %s,%s %s,%s Z" % (f(x - 7), f(y - 1), f(x), f(y - 11), f(x + 7),
                                                   f(y - 1)), hair, BLACK, 0.8))
        out.append(circle(x + 6, y + 18, 3, SKIN, BLACK, 1))
    out.append(horse(80, 190, 1.0, WHITE, LGREY, 1, False, RED))
    bx, by = horse_back(80, 190, 1.0)
    rider = Figure(bx - 4, by - 56, 0.95, robe=RED, sleeve=RED, hair=BROWN, pose="seat",
                   head="wreath", head_colour=LGREEN, hands=[(-20, 40), (26, 26)],
                   elbows=[(-18, 32), (22, 36)], belt=YELLOW, trim=YELLOW, cloak=GREEN)
    hx, hy = rider.hand(1)
    staff = baton(hx - 2, hy + 40, hx + 2, 46, 7, leaves=False) + laurel(hx + 2, 40, 11)
    staff += path("M %s,52 q -4,10 -8,14 M %s,52 q 4,10 2,16" % (f(hx), f(hx + 4)), "none", RED,
                  2.2)
    out.append(rider.render(staff))
    return out


def seven_batons(d):
    out = [rect(0, 0, W, H, d.vgrad([(0, LBLUE), (1, LCYAN)]))]
    out.append(hills(196, W, GREEN, ((0.2, 8), (0.55, 14))))
    # he holds the hilltop; six staves come up at him from below the ridge
    out.append(path("M 0,206 Q 40,196 70,172 Q 98,160 124,168 Q 148,176 164,174 L 164,262 "
                    "L 0,262 Z", LGREEN, BLACK, 1))
    defender = Figure(100, 52, 1.18, robe=YELLOW, sleeve=YELLOW, hair=BROWN, pose="tunic",
                      legs=BLUE, hands=[(-12, 46), (14, 20)], elbows=[(-18, 38), (20, 30)],
                      belt=BROWN, trim=RED)
    (lx, ly), (rx, ry) = defender.hand(0), defender.hand(1)
    dx, dy = rx - lx, ry - ly
    staff = baton(lx - dx * 0.7, ly - dy * 0.7, rx + dx * 2.4, ry + dy * 2.4, 8)
    out.append(defender.render(staff))
    for i, (x, tx, ty) in enumerate(((6, 44, 150), (30, 62, 134), (52, 76, 160), (112, 118, 156),
                                     (136, 136, 132), (160, 150, 152))):
        out.append(baton(x, 276, tx, ty, 6, leaves=i % 2 == 0))
    return out


def eight_batons(d):
    # eight staves in flight, coming down together over open country and a river
    out = meadow(d, 190, LBLUE, LCYAN)
    out.append(castle(16, 190, 28, 34))
    out.append(path("M 52,190 Q 36,206 50,218 Q 68,234 32,262 L 70,262 Q 90,234 68,216 "
                    "Q 56,204 64,190 Z", LBLUE, BLUE, 1))
    for i in range(8):
        x = 6 + (i % 2) * 16 + i * 3
        y = 20 + i * 19
        out.append(baton(x, y, x + 104, y + 50, 6, leaves=True))
    return out


def nine_batons(d):
    out = meadow(d, 196)
    # the eight behind him stand in a row like a palisade
    for i in range(8):
        x = 12 + i * 20
        out.append(baton(x, 214, x, 34 + (i % 2) * 8, 6, leaves=i % 2 == 0))
    out.append(ground(d, 212, W, H, GREEN))
    out.append(grass_tufts(214, W, LGREEN, 11, 2))
    # a wounded guard, bandaged head, leans on the ninth and watches
    guard = Figure(94, 92, 1.5, robe=RED, sleeve=LGREY, hair=BROWN, pose="tunic", legs=LGREY,
                   hands=[(-14, 30), (-13, 42)], elbows=[(-4, 42), (2, 48)], belt=BROWN,
                   trim=YELLOW)
    (hx, hy), (gx, gy) = guard.hand(0), guard.hand(1)
    staff = baton(gx - 4, 258, hx + 4, 74, 9, leaves=False)
    out.append(group([guard.render(staff)], "rotate(-6 94 236)"))
    bx, by = guard.pt(0, 3)
    out.append(group([path("M %s,%s Q %s,%s %s,%s" % (f(bx - 11), f(by + 1), f(bx), f(by - 5),
                                                    f(bx + 11), f(by + 1)), "none", BLACK, 6.4),
                      path("M %s,%s Q %s,%s %s,%s" % (f(bx - 11), f(by + 1), f(bx), f(by - 5),
                                                    f(bx + 11), f(by + 1)), "none", WHITE, 4.4),
                      line(bx + 10, by, bx + 16, by + 8, WHITE, 2.4)],
                     "rotate(-6 94 236)"))
    return out


def town(x, y, fill=LGREY, roof=RED):
    """A few houses and a tower standing on the horizon at y, from x rightwards."""
    out = [castle(x + 22, y, 26, 34, fill)]
    for hx, hw, hh in ((x, 16, 14), (x + 52, 14, 12)):
        out.append(rect(hx, y - hh, hw, hh, WHITE, BLACK, 0.8))
        out.append(poly([(hx - 2, y - hh), (hx + hw / 2, y - hh - 9), (hx + hw + 2, y - hh)], roof,
                        BLACK, 0.8))
        out.append(rect(hx + hw / 2 - 2, y - 7, 4, 7, BLACK))
    return "".join(out)


def ten_batons(d):
    out = meadow(d, 180)
    out.append(town(98, 182))
    out.append(path("M 40,262 Q 70,220 112,196 Q 124,188 130,182 L 138,182 Q 124,200 118,214 "
                    "Q 104,240 110,262 Z", ORANGE, BROWN, 1))
    # he is seen from behind, bent under the bundle he hugs to his chest
    bearer = Figure(0, -130, 1.3, robe=BLUE, sleeve=BLUE, hair=BLACK, pose="tunic", legs=BROWN,
                    back=True, hands=[(-15, 13), (15, 11)], elbows=[(-22, 32), (22, 30)],
                    belt=YELLOW)
    staves = []
    for i in range(10):
        t = i / 9.0
        staves.append(baton(-10 + t * 20, -60, -46 + t * 92, -206 + abs(t - 0.5) * 24, 6,
                            leaves=i % 3 == 0))
    out.append(group(staves + [bearer.render()], "translate(68 246) rotate(14)"))
    return out


def two_cups(d):
    out = meadow(d, 190)
    out.append(castle(66, 190, 32, 34))
    man = Figure(44, 104, 1.1, robe=LBLUE, sleeve=LBLUE, hair=BROWN, pose="tunic", legs=YELLOW,
                 hands=[(22, 34), (-16, 40)], elbows=[(16, 42), None], belt=YELLOW, trim=WHITE)
    woman = Figure(120, 104, 1.08, robe=WHITE, sleeve=WHITE, hair=YELLOW, long_hair=True,
                   head="wreath", head_colour=GREEN, hands=[(-22, 34), (16, 40)],
                   elbows=[(-16, 42), None], belt=RED, cloak=RED)
    # each holds a cup out to the other
    mx, my = man.hand(0)
    wx, wy = woman.hand(0)
    out.append(man.render(cup(mx + 2, my + 8, 26)))
    out.append(woman.render(cup(wx - 2, wy + 8, 26)))
    out.append(path("M 82,66 c -8,-8 -16,2 0,14 c 16,-12 8,-22 0,-14 z", RED, BLACK, 1))
    return out


def three_cups(d):
    out = meadow(d, 200)
    for x in range(10, W, 22):
        out.append(circle(x, 232, 8, GREEN, BLACK, 0.6))
        out.append(circle(x + 2, 230, 3, YELLOW, BROWN, 0.6))
    for x, y, robe in ((38, 124, RED), (82, 112, WHITE), (126, 124, LBLUE)):
        fig = Figure(x, y, 0.86, robe=robe, sleeve=robe, hair=(BROWN if robe == RED else YELLOW),
                     long_hair=True, head="wreath", head_colour=GREEN,
                     hands=[(-14, 40), (12, -12)], elbows=[None, (14, 12)], belt=None)
        hx, hy = fig.hand(1)
        out.append(fig.render(cup(hx, hy - 2, 26)))
    return out


def four_cups(d):
    out = meadow(d, 176)
    # the tree he sits under, its crown over his head
    out.append(rect(126, 60, 16, 150, BROWN, BLACK, 1))
    out.append(path("M 126,196 Q 118,206 110,210 L 156,210 Q 146,204 142,196 Z", BROWN, BLACK,
                    1))
    out.append(circle(120, 50, 34, GREEN, BLACK, 1))
    out.append(circle(150, 64, 24, GREEN, BLACK, 1))
    out.append(circle(104, 42, 12, LGREEN))
    out.append(circle(146, 56, 8, LGREEN))
    out.append(ellipse(110, 208, 40, 8, GREEN))
    youth = Figure(110, 112, 1.06, robe=RED, sleeve=WHITE, hair=BROWN, pose="seat",
                   folded=True, belt=YELLOW, trim=YELLOW)
    out.append(youth.render())
    # the fourth cup comes from a cloud at his shoulder; he does not look at it
    out.append(hand_from_cloud(66, 116, -1))
    out.append(cup(72, 122, 30))
    out.append(fist(66, 110, 6))
    for x, y in ((24, 250), (62, 254), (100, 250)):
        out.append(cup(x, y, 34))
    return out


# Card number -> (top label, caption, scene).
def _court(suit, rank):
    return lambda d: court(d, suit, rank)


MINORS = {
    23: ("K", "KING OF BATONS", _court("batons", "king")),
    24: ("Q", "QUEEN OF BATONS", _court("batons", "queen")),
    25: ("KN", "BATONS KNIGHT", _court("batons", "knight")),
    26: ("P", "PAGE OF BATONS", _court("batons", "page")),
    27: ("A", "ACE OF BATONS", ace_batons),
    28: ("2", "TWO OF BATONS", two_batons),
    29: ("3", "THREE OF BATONS", three_batons),
    30: ("4", "FOUR OF BATONS", four_batons),
    31: ("5", "FIVE OF BATONS", five_batons),
    32: ("6", "SIX OF BATONS", six_batons),
    33: ("7", "SEVEN OF BATONS", seven_batons),
    34: ("8", "EIGHT OF BATONS", eight_batons),
    35: ("9", "NINE OF BATONS", nine_batons),
    36: ("10", "TEN OF BATONS", ten_batons),
    37: ("K", "KING OF CUPS", _court("cups", "king")),
    38: ("Q", "QUEEN OF CUPS", _court("cups", "queen")),
    39: ("KN", "KNIGHT OF CUPS", _court("cups", "knight")),
    40: ("P", "PAGE OF CUPS", _court("cups", "page")),
    41: ("A", "ACE OF CUPS", ace_cups),
    42: ("2", "TWO OF CUPS", two_cups),
    43: ("3", "THREE OF CUPS", three_cups),
    44: ("4", "FOUR OF CUPS", four_cups),
}
