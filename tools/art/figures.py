# SPDX-License-Identifier: GPL-2.0-or-later
"""Simple front-facing people and a horse, drawn in local units and placed on a card.

A figure is 100 units tall when standing (92 seated), with the top of the head
at the origin. Scenes draw the figure's body, then whatever it holds, then its
hands, so that a hand closes over a staff or a cup.
"""

import math

from svgkit import (BLACK, BROWN, DGREY, LGREY, RED, SKIN, WHITE, YELLOW, circle, ellipse, f,
                    group, line, outlined, path, poly, rect)


class Figure:
    def __init__(self, x, y, scale, robe=RED, sleeve=None, skin=SKIN, hair=BROWN,
                 long_hair=False, beard=None, pose="stand", cloak=None, legs=None,
                 hands=(), elbows=None, head="bare", head_colour=YELLOW, halo=None,
                 trim=None, belt=YELLOW, face=True, back=False, folded=False, gaze=(0, 0),
                 crossed=False):
        self.x = x
        self.y = y
        self.s = scale
        self.robe = robe
        self.sleeve = sleeve or robe
        self.skin = skin
        self.hair = hair
        self.long_hair = long_hair
        self.beard = beard
        # "stand" (long robe), "tunic" (short with legs), "seat" (from the front), "seat_turned"
        # (seated three-quarters, knees to the right of the picture), "ride" (astride, the near
        # leg down the mount's side: the hips sit at local y 50)
        self.pose = pose
        self.cloak = cloak
        self.legs = legs or BROWN
        self.hands = list(hands)  # local hand points, left of picture first
        self.elbows = elbows
        self.head = head  # bare, crown, tiara, hood, cap, helmet, wreath, moon, veil
        self.head_colour = head_colour
        self.halo = halo
        self.trim = trim
        self.belt = belt
        self.face = face
        # Seen from behind: the hair covers the head and hangs over the shoulders.
        self.back = back
        # Forearms crossed over the chest; no hands reach out to hold anything.
        self.folded = folded
        # Where the face looks: eyes and mouth moved this far (local units) from the front,
        # e.g. (2.5, 1.5) for a three-quarter face looking down to the right.
        self.gaze = gaze
        # In a tunic, the right leg (on the picture's right) bent at the knee and crossed
        # behind the straight one, as a dancer stands.
        self.crossed = crossed

    def pt(self, lx, ly):
        """Scene position of a local point."""
        return (self.x + lx * self.s, self.y + ly * self.s)

    def hand(self, i):
        return self.pt(*self.hands[i])

    def _group(self, parts):
        return group(parts, "translate(%s %s) scale(%s)" % (f(self.x), f(self.y), f(self.s)))

    def body(self):
        o = 0.9 / self.s * 1.6  # outline width that reads as about 1.5 pixels
        out = []
        if self.halo:
            out.append(circle(0, 8, 13, self.halo, BLACK, o))
        cloak = []
        if self.cloak:
            bottom = {"tunic": 70, "ride": 52}.get(self.pose, 92)
            cloak.append(path("M -9,19 L -25,%d Q 0,%d 25,%d L 9,19 Z" % (bottom, bottom + 5,
                                                                            bottom),
                              self.cloak, BLACK, o))
        if not self.back:
            out.extend(cloak)
        if self.long_hair and not self.back:
            out.append(path("M -8,6 Q -11,20 -11,30 L 11,30 Q 11,20 8,6 Z", self.hair, BLACK, o))
        out.extend(self._torso(o))
        if self.back:
            out.extend(cloak)
        out.append(rect(-2.5, 14, 5, 6, self.skin, BLACK, o))
        if self.back:
            out.append(circle(0, 9, 7.5, self.hair or self.skin, BLACK, o))
            if self.long_hair:
                out.append(path("M -7.5,8 Q -9,24 -8,30 Q 0,33 8,30 Q 9,24 7.5,8 Z", self.hair,
                                BLACK, o))
            out.extend(self._headwear(o))
            out.extend(self._arms(o))
            return self._group(out)
        out.append(circle(0, 9, 7.5, self.skin, BLACK, o))
        if self.beard:
            out.append(path("M -7,9 Q -7,22 0,24 Q 7,22 7,9 Q 4,15 0,15 Q -4,15 -7,9 Z",
                            self.beard, BLACK, o))
        if self.face:
            gx, gy = self.gaze
            out.append(circle(-2.7 + gx, 8.5 + gy, 0.95, BLACK))
            out.append(circle(2.7 + gx * 0.8, 8.5 + gy, 0.95, BLACK))
            if gx:
                # the nose, on the side the face turns to
                side = 1 if gx > 0 else -1
                out.append(path("M %s,%s L %s,%s L %s,%s" % (
                    f(gx * 0.9), f(9 + gy), f(gx * 0.9 + side * 1.6), f(11.4 + gy),
                    f(gx * 0.9), f(11.8 + gy)), "none", BLACK, 0.7))
            if not self.beard:
                my = 12.5 + gy * 0.6
                out.append(line(-1.5 + gx * 0.9, my, 1.5 + gx * 0.9, my, RED, 0.9))
        if self.hair and self.head not in ("hood", "helmet"):
            out.append(path("M -7.8,10 Q -8.6,0.2 0,0.8 Q 8.6,0.2 7.8,10 L 6.8,5.6 Q 0,3.2 "
                            "-6.8,5.6 Z", self.hair, BLACK, o * 0.7))
        out.extend(self._headwear(o))
        out.extend(self._arms(o))
        return self._group(out)

    def hands_layer(self):
        o = 0.9 / self.s * 1.6
        return self._group([circle(hx, hy, 3, self.skin, BLACK, o) for hx, hy in self.hands])

    def render(self, held=""):
        return self.body() + held + self.hands_layer()

    # -- parts

    def _torso(self, o):
        out = []
        if self.pose == "stand":
            out.append(path("M -10,19 L 10,19 L 19,95 Q 0,99 -19,95 Z", self.robe, BLACK, o))
            if self.trim:
                out.append(path("M -18.6,92 Q 0,96 18.6,92", "none", self.trim, 2.2))
                out.append(line(0, 22, 0, 95, self.trim, 1.6))
            out.append(ellipse(-7, 97, 5, 2.6, DGREY, BLACK, o))
            out.append(ellipse(7, 97, 5, 2.6, DGREY, BLACK, o))
        elif self.pose == "tunic" and self.crossed:
            bent = "M 5,60 L 14,78 L -5,86"
            out.append(outlined(bent, self.legs, 6.4, o))
            out.append(ellipse(-9, 87, 4.4, 2.4, BROWN, BLACK, o))
            out.append(path("M -7.2,60 L -0.8,60 L -1.4,94 L -7.8,94 Z", self.legs, BLACK, o))
            out.append(ellipse(-3, 95, 5, 2.6, BROWN, BLACK, o))
        elif self.pose == "tunic":
            for lx in (-5, 5):
                out.append(rect(lx - 3.2, 60, 6.4, 34, self.legs, BLACK, o))
                out.append(ellipse(lx + (2 if lx > 0 else -2), 95, 5, 2.6, BROWN, BLACK, o))
            out.append(path("M -10,19 L 10,19 L 15,63 Q 0,67 -15,63 Z", self.robe, BLACK, o))
            if self.trim:
                out.append(path("M -14.6,61 Q 0,65 14.6,61", "none", self.trim, 2))
        elif self.pose == "ride":
            # the thigh forward along the mount's back, the shin down its side
            leg = "M 2,50 L 15,58 L 12,82"
            out.append(outlined(leg, self.legs, 7, o))
            out.append(ellipse(15, 84, 5.4, 2.8, DGREY, BLACK, o))
            out.append(path("M -10,19 L 10,19 L 13,46 Q 0,49 -13,46 Z", self.robe, BLACK, o))
            out.append(path("M -13,45 L 13,45 L 19,55 Q 4,60 -9,55 Z", self.robe, BLACK, o))
            if self.trim:
                out.append(path("M -8.6,54 Q 4,58.6 18,54", "none", self.trim, 2))
        elif self.pose == "seat_turned":
            # the lap and knees come out to the right, the feet under the knees
            out.append(path("M -10,19 L 10,19 L 13,46 L 30,52 Q 36,58 32,66 L 26,90 Q 8,94 -12,90 "
                            "L -16,72 L -16,52 Z", self.robe, BLACK, o))
            out.append(path("M -14,54 Q 8,50 30,54", "none", BLACK, o))
            if self.trim:
                out.append(path("M -11.6,88 Q 8,92 25.4,88", "none", self.trim, 2))
            out.append(ellipse(6, 92, 5, 2.6, DGREY, BLACK, o))
            out.append(ellipse(20, 91, 5, 2.6, DGREY, BLACK, o))
        else:  # seated, seen from the front
            out.append(path("M -10,19 L 10,19 L 14,48 L 21,58 L 20,76 L 17,89 Q 0,93 -17,89 "
                            "L -20,76 L -21,58 L -14,48 Z", self.robe, BLACK, o))
            out.append(path("M -20,60 Q 0,55 20,60", "none", BLACK, o))
            if self.trim:
                out.append(path("M -16.6,87 Q 0,91 16.6,87", "none", self.trim, 2))
            out.append(ellipse(-7, 91, 5, 2.6, DGREY, BLACK, o))
            out.append(ellipse(7, 91, 5, 2.6, DGREY, BLACK, o))
        if self.belt:
            # half the waist's width and its height, by pose
            half, y = {"seat": (13.5, 44), "seat_turned": (13, 44),
                       "ride": (12.5, 40)}.get(self.pose, (12.5, 42))
            out.append(line(-half, y, half, y, self.belt, 2))
        return out

    def _headwear(self, o):
        c = self.head_colour
        h = self.head
        if h == "crown":
            return [poly([(-7, 4), (-8, -5), (-4, 0), (0, -7), (4, 0), (8, -5), (7, 4)], c, BLACK,
                         o), circle(0, 1.5, 1.3, RED)]
        if h == "tiara":  # three tiers
            return [path("M -6,4 Q -7,-8 0,-14 Q 7,-8 6,4 Z", c, BLACK, o),
                    line(-6.4, 0, 6.4, 0, RED, 1.2), line(-5.4, -5, 5.4, -5, RED, 1.2),
                    line(-3.4, -10, 3.4, -10, RED, 1.2), circle(0, -15, 1.6, c, BLACK, o)]
        if h == "hood":
            return [path("M -9,18 Q -11,-3 0,-2 Q 11,-3 9,18 L 6.5,16 Q 7.5,4 0,3.5 Q -7.5,4 "
                         "-6.5,16 Z", c, BLACK, o)]
        if h == "cap":
            return [path("M -8.5,5 Q -7,-2 0,-2 Q 9,-2 10,4 Z", c, BLACK, o),
                    path("M 5,-1 Q 12,-10 17,-6 Q 12,-6 7,1 Z", RED, BLACK, o)]
        if h == "helmet":
            return [path("M -8,10 Q -8.5,-2 0,-2 Q 8.5,-2 8,10 L 6,10 L 6,6 L -6,6 L -6,10 Z", c,
                         BLACK, o),
                    path("M 0,-2 Q 6,-12 14,-8 Q 8,-7 3,-1 Z", RED, BLACK, o)]
        if h == "wreath":
            return [path("M -8,5 Q 0,-1 8,5", "none", c, 2.4)]
        if h == "moon":
            return [circle(0, -2, 3.6, c, BLACK, o),
                    path("M -9,-3 Q -6,-1 -3.4,-2", "none", c, 1.6),
                    path("M 9,-3 Q 6,-1 3.4,-2", "none", c, 1.6)]
        if h == "veil":
            return [path("M -8.5,12 Q -10,-1 0,-1 Q 10,-1 8.5,12 L 10,26 L 6,20 Q 7,4 0,3.6 Q "
                         "-7,4 -6,20 L -10,26 Z", c, BLACK, o)]
        return []

    def _arms(self, o):
        out = []
        if self.folded:
            for d in ("M -9,23 L -13,38 L 9,35", "M 9,23 L 13,38 L -9,41"):
                out.append(outlined(d, self.sleeve, 6.4, o))
            return out
        shoulders = [(-9, 23), (9, 23)]
        for i, (hx, hy) in enumerate(self.hands):
            # With two hands the one further left takes the left shoulder, so that
            # arms never cross the chest by accident of order.
            if len(self.hands) == 2:
                other = self.hands[1 - i][0]
                left = hx < other or (hx == other and i == 0)
            else:
                left = hx <= 0
            sx, sy = shoulders[0] if left else shoulders[1]
            if self.elbows and self.elbows[i] is not None:
                ex, ey = self.elbows[i]
            else:
                ex = (sx + hx) / 2 + (-4 if sx < 0 else 4)
                ey = (sy + hy) / 2 + 3
            d = "M %s,%s L %s,%s L %s,%s" % (f(sx), f(sy), f(ex), f(ey), f(hx), f(hy))
            out.append(outlined(d, self.sleeve, 6.4, o))
        return out


def throne(cx, top, w, h, fill=LGREY, trim=YELLOW, knob=None):
    """A throne seen from the front; cx, top is the top middle of its back."""
    out = [rect(cx - w / 2, top, w, h, fill, BLACK, 1),
           rect(cx - w / 2 + 4, top + 4, w - 8, h * 0.5, "none", trim, 1),
           rect(cx - w / 2 - 5, top + h * 0.62, w + 10, h * 0.38, fill, BLACK, 1),
           rect(cx - w / 2 - 7, top + h * 0.6, 9, h * 0.4, fill, BLACK, 1),
           rect(cx + w / 2 - 2, top + h * 0.6, 9, h * 0.4, fill, BLACK, 1)]
    out.append(circle(cx - w / 2 - 2.5, top + h * 0.6, 4.5, knob or trim, BLACK, 1))
    out.append(circle(cx + w / 2 + 2.5, top + h * 0.6, 4.5, knob or trim, BLACK, 1))
    return "".join(out)


def horse(x, y, s, coat=WHITE, mane=LGREY, facing=1, rearing=False, saddle=RED):
    """A horse in profile, head to the right when facing is 1; (x, y) is the middle of its
    back and s its size (1 = about 100 long). saddle=None leaves it bare."""
    o = 1.5 / s
    parts = []
    hoof = DGREY if coat != DGREY else BLACK
    if rearing:
        near_front = [(24, 12), (40, 10), (42, 24)]
        far_front = [(18, 12), (34, 2), (40, 12)]
    else:
        near_front = [(24, 12), (32, 28), (30, 44)]
        far_front = [(18, 14), (17, 30), (19, 44)]
    near_hind = [(-28, 10), (-36, 28), (-30, 44)]
    far_hind = [(-22, 12), (-26, 30), (-22, 44)]

    def leg(points, colour, width):
        d = "M %s,%s L %s,%s L %s,%s" % tuple(f(v) for p in points for v in p)
        return [outlined(d, colour, width, o),
                ellipse(points[2][0] + 1, points[2][1] + 1.5, 3.6, 2.4, hoof, BLACK, o)]

    far = LGREY if coat == WHITE else coat
    parts += leg(far_front, far, 6.5) + leg(far_hind, far, 7)
    parts.append(path("M -40,-4 Q -56,4 -52,32 Q -46,14 -38,4 Z", mane, BLACK, o))
    parts.append(path("M -38,-6 Q -10,-13 16,-11 Q 28,-24 36,-40 L 38,-49 L 43,-42 Q 53,-34 "
                      "62,-21 Q 64,-15 58,-12 Q 51,-13 46,-15 Q 40,-4 36,8 Q 33,17 24,18 Q 0,22 "
                      "-28,18 Q -43,16 -44,2 Q -44,-4 -38,-6 Z", coat, BLACK, o))
    parts.append(path("M 14,-11 Q 26,-24 35,-41 L 39,-39 Q 32,-22 22,-8 Z", mane, BLACK, o))
    parts.append(circle(48, -31, 1.8, BLACK))
    parts.append(circle(59, -16, 1.1, BLACK))
    if saddle:
        parts.append(path("M -14,-12 Q 0,-8 12,-12 L 14,6 Q 0,10 -14,6 Z", saddle, BLACK, o))
        parts.append(path("M 44,-15 L 30,-4", "none", BROWN, 1.4))
    parts += leg(near_front, coat, 7) + leg(near_hind, coat, 8)
    t = "translate(%s %s) scale(%s %s)" % (f(x), f(y), f(s * facing), f(s))
    if rearing:
        t += " rotate(-16 -28 44)"
    return group(parts, t)


def horse_back(x, y, s, facing=1, rearing=False):
    """Where a rider sits on horse(x, y, s, ...): the scene point over the saddle."""
    if rearing:
        a = math.radians(-16)
        lx, ly = 0 - (-28), -11 - 44
        rx = lx * math.cos(a) - ly * math.sin(a) - 28
        ry = lx * math.sin(a) + ly * math.cos(a) + 44
        return (x + rx * s * facing, y + ry * s)
    return (x, y - 11 * s)
