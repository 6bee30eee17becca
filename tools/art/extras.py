# SPDX-License-Identifier: GPL-2.0-or-later
"""The card back (67 x 92) and the side picture of the card reader (182 x 300)."""

from figures import Figure
from svgkit import (BLACK, BLUE, BROWN, CYAN, GREEN, LBLUE, LCYAN, ORANGE, RED, WHITE, YELLOW,
                    Doc, circle, crescent, ellipse, f, line, path, poly, rect, star)


def card_back():
    """Drawn small and often: a few flat shapes and a lattice that stay clear at this size."""
    w, h = 67, 92
    d = Doc(w, h)
    crisp = 'shape-rendering="crispEdges"'
    d.add(rect(0, 0, w, h, BLACK))
    d.add(rect(0.5, 0.5, w - 1, h - 1, BLUE, YELLOW, 1, rx=3))
    clip = d.clip_rect(4, 4, w - 8, h - 8)
    d.add('<g clip-path="%s">' % clip)
    d.add(rect(4, 4, w - 8, h - 8, BLUE, extra=crisp))
    for k in range(-100, 100, 10):
        d.add(line(4 + k, 4, 4 + k + 84, 88, LBLUE, 1, "butt"))
        d.add(line(4 + k, 88, 4 + k + 84, 4, LBLUE, 1, "butt"))
    d.add("</g>")
    d.add(rect(3.5, 3.5, w - 7, h - 7, "none", LCYAN, 1, extra=crisp))
    cx, cy = w / 2, h / 2
    d.add(circle(cx, cy, 17, BLUE, YELLOW, 1.2))
    d.add(star(cx, cy, 15, 6, n=8, fill=YELLOW))
    d.add(star(cx, cy, 8, 3.5, n=8, fill=WHITE, rot=-67.5))
    d.add(circle(cx, cy, 2.4, RED))
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        d.add(poly([(x, y - 4), (x + 4, y), (x, y + 4), (x - 4, y)], YELLOW, BLACK, 0.6))
    d.add(crescent(cx, 15, 5, LCYAN, BLUE, 1))
    d.add(crescent(cx, h - 15, 5, LCYAN, BLUE, -1))
    return d.text()


def side_picture():
    w, h = 182, 300
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, BLACK))
    d.add(rect(1.5, 1.5, w - 3, h - 3, BLUE, YELLOW, 2, rx=8))
    d.add(rect(4.5, 4.5, w - 9, h - 9, "none", LCYAN, 1, rx=6))
    px, py, pw, ph = 9, 9, w - 18, h - 18
    clip = d.clip_rect(px, py, pw, ph)
    d.add('<g clip-path="%s"><g transform="translate(%d %d)">' % (clip, px, py))
    d.add(*_reader_scene(d, pw, ph))
    d.add("</g></g>")
    d.add(rect(px - 0.5, py - 0.5, pw + 1, ph + 1, "none", YELLOW, 1))
    return d.text()


def _reader_scene(d, w, h):
    out = [rect(0, 0, w, h, d.vgrad([(0, BLACK), (1, BLUE)]))]
    # a draped window onto the night
    out.append(rect(20, 12, 124, 112, d.vgrad([(0, BLUE), (1, LBLUE)]), BLACK, 1))
    out.append(crescent(116, 40, 13, YELLOW, BLUE, 1))
    for x, y in ((36, 30), (60, 22), (84, 44), (132, 86), (44, 74), (100, 96)):
        out.append(star(x, y, 2.6, fill=WHITE, n=4))
    for side in (-1, 1):
        x0 = 0 if side < 0 else w
        xs = 40 if side < 0 else w - 40
        out.append(path("M %s,0 L %s,0 Q %s,60 %s,140 L %s,%s Z" % (
            f(x0), f(xs), f(xs - side * 8), f(xs + side * 14), f(x0), f(h)), RED, BLACK, 1))
        for i in range(3):
            xx = x0 + (xs - x0) * (0.3 + i * 0.22)
            out.append(path("M %s,0 Q %s,80 %s,%s" % (f(xx), f(xx - side * 4), f(xx + side * 6),
                                                      f(h)), "none", BROWN, 1.2))
    # the reader, in a patterned headscarf with gold rings at her ears
    fig = Figure(82, 44, 2.0, robe=GREEN, sleeve=GREEN, hair=BLACK, long_hair=True,
                 head="veil", head_colour=RED, cloak=BLUE, hands=[(-22, 70), (22, 70)],
                 elbows=[(-24, 50), (24, 50)], belt=None, trim=YELLOW)
    out.append(fig.render())
    for lx in (-7.6, 7.6):
        ex, ey = fig.pt(lx, 13)
        out.append(circle(ex, ey, 3.2, "none", YELLOW, 1.6))
    for lx, ly in ((-4, 1.5), (4, 1.5), (0, 0.4), (-7.5, 9), (7.5, 9)):
        sx, sy = fig.pt(lx, ly)
        out.append(circle(sx, sy, 1.6, YELLOW))
    nx, ny = fig.pt(0, 24)
    out.append(path("M %s,%s Q %s,%s %s,%s" % (f(nx - 14), f(ny), f(nx), f(ny + 22), f(nx + 14),
                                              f(ny)), "none", YELLOW, 1.6))
    for i in range(5):
        out.append(circle(nx - 10 + i * 5, ny + 4 + 8 - abs(i - 2) * 3, 2, RED, BLACK, 0.5))
    # the table, its cloth, the glass and the cards
    out.append(rect(0, 196, w, h - 196, BLUE, BLACK, 1))
    out.append(rect(0, 196, w, 10, LBLUE, BLACK, 1))
    for x in range(4, w, 8):
        out.append(line(x, 206, x, 212, YELLOW, 1.4))
    for i, x in enumerate(range(12, w, 28)):
        out.append(star(x + 6, 244 + (i % 2) * 16, 5, fill=YELLOW, n=5))
    out.append(circle(82, 178, 20, d.rgrad([(0, WHITE), (0.4, LCYAN), (1, CYAN)], 0.4, 0.35, 0.6),
                      BLACK, 1))
    out.append(ellipse(82, 198, 16, 4, YELLOW, BLACK, 1))
    for x, rot in ((30, -12), (134, 12)):
        out.append('<g transform="rotate(%d %d 186)">%s%s%s</g>' % (
            rot, x, rect(x - 9, 172, 18, 26, WHITE, BLACK, 1, rx=1),
            rect(x - 6, 175, 12, 20, LBLUE), star(x, 185, 4, fill=YELLOW)))
    # a candle
    out.append(rect(150, 150, 8, 40, WHITE, BLACK, 1))
    out.append(ellipse(154, 146, 3, 6, YELLOW, ORANGE, 1))
    out.append(ellipse(154, 192, 10, 3, YELLOW, BLACK, 1))
    return out
