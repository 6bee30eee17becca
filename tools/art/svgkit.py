# SPDX-License-Identifier: GPL-2.0-or-later
"""Drawing helpers shared by the deck's picture sources.

Everything is plain SVG text. The colours are the program's own 16 (at 0..255),
so flat areas come through the colour mapping untouched and only gradients are
dithered. Edges are drawn crisp and strokes are whole pixels wide: an
anti-aliased edge is a run of in-between colours, which the dithering turns into
speckle and dotted outlines.
"""

import math
import os
import re
import xml.etree.ElementTree as ET

BLACK = "#000000"
BLUE = "#0000aa"
RED = "#aa0000"
ORANGE = "#ffaa55"  # light orange, also the skin tone
GREEN = "#00aa00"
LGREEN = "#55ff55"
BROWN = "#aa5500"
YELLOW = "#ffff55"
DGREY = "#555555"
LBLUE = "#5555ff"
CYAN = "#00aaaa"
LCYAN = "#55ffff"
LGREY = "#aaaaaa"
WHITE = "#ffffff"

SKIN = ORANGE
FONT = "DejaVu Sans Condensed"

COLOUR_NAMES = {BLACK: "black", BLUE: "blue", RED: "red", ORANGE: "orange", GREEN: "green",
                LGREEN: "lgreen", BROWN: "brown", YELLOW: "yellow", DGREY: "dgrey",
                LBLUE: "lblue", CYAN: "cyan", LCYAN: "lcyan", LGREY: "lgrey", WHITE: "white"}

SVG_NS = "http://www.w3.org/2000/svg"


def _read_neighbours():
    here = os.path.dirname(os.path.abspath(__file__))
    pairs = set()
    with open(os.path.join(here, "..", "..", "data", "art", "neighbours.txt"),
              encoding="utf-8") as listing:
        for row in listing:
            words = row.split("#", 1)[0].split()
            if words:
                pairs.add(frozenset(words))
    return pairs


# The pairs of colours a gradient may run between (data/art/neighbours.txt).
NEIGHBOURS = _read_neighbours()


def check_gradient(stops):
    """Refuses a gradient whose consecutive stops are not neighbouring colours."""
    colours = [c for _, c in stops]
    for a, b in zip(colours, colours[1:]):
        if a == b:
            continue
        pair = frozenset((COLOUR_NAMES.get(a, a), COLOUR_NAMES.get(b, b)))
        if pair not in NEIGHBOURS:
            raise ValueError("a gradient from %s to %s dithers into speckle; "
                             "data/art/neighbours.txt lists the pairs that blend" % (a, b))


def f(v):
    """A number as short SVG text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f(x) + "," + f(y) for x, y in points)


class Doc:
    """One SVG document: the definitions (gradients, clips) and the body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, *parts):
        self.body.extend(parts)

    def vgrad(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient (top to bottom unless told); returns its fill."""
        check_gradient(stops)
        gid = self.new_id("g")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         "</linearGradient>" % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        check_gradient(stops)
        gid = self.new_id("r")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def clip_rect(self, x, y, w, h):
        cid = self.new_id("c")
        self.defs.append('<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/>'
                         "</clipPath>" % (cid, f(x), f(y), f(w), f(h)))
        return "url(#%s)" % cid

    def text(self):
        svg = ('<svg xmlns="%s" width="%d" height="%d" viewBox="0 0 %d %d" '
               'shape-rendering="crispEdges" text-rendering="optimizeSpeed">\n<defs>\n%s\n'
               '</defs>\n%s\n</svg>\n'
               % (SVG_NS, self.width, self.height, self.width, self.height,
                  "\n".join(self.defs), "\n".join(self.body)))
        return whole_pixel_strokes(svg)


# ---------------------------------------------------------------- whole-pixel strokes

def _transform_scale(transform):
    """How much a transform attribute enlarges lengths (the root of its area factor)."""
    scale = 1.0
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", transform or ""):
        values = [float(v) for v in re.split(r"[\s,]+", args.strip()) if v]
        if name == "scale":
            sx = values[0]
            sy = values[1] if len(values) > 1 else sx
            scale *= math.sqrt(abs(sx * sy))
        elif name == "matrix":
            scale *= math.sqrt(abs(values[0] * values[3] - values[1] * values[2]))
    return scale


def whole_pixel_strokes(svg):
    """The SVG with every stroke as wide as a whole number of pixels (at least one), in the
    scale of the groups around it. Crisp edges draw a stroke of 1.4 pixels 1 or 2 pixels wide
    by turns, and one under a pixel as dots."""
    ET.register_namespace("", SVG_NS)
    root = ET.fromstring(svg)

    def walk(element, scale):
        scale *= _transform_scale(element.get("transform"))
        stroke = element.get("stroke")
        if stroke not in (None, "none"):
            width = float(element.get("stroke-width", "1"))
            # halves round down: an outline asked for as 1.5 pixels is one pixel, which
            # leaves a small beast more of its own colour
            pixels = max(1, math.ceil(width * scale - 0.5))
            # rounded up, so that the width never comes out a hair under the whole pixels
            local = math.ceil(pixels / scale * 1000) / 1000
            element.set("stroke-width", ("%.3f" % local).rstrip("0").rstrip("."))
        for child in element:
            walk(child, scale)

    walk(root, 1.0)
    return ET.tostring(root, encoding="unicode") + "\n"


# ---------------------------------------------------------------- primitives

def attrs(fill=None, stroke=None, sw=None, extra=""):
    a = []
    if fill is not None:
        a.append('fill="%s"' % fill)
    if stroke is not None:
        a.append('stroke="%s"' % stroke)
    if sw is not None:
        a.append('stroke-width="%s"' % f(sw))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, fill, stroke=None, sw=None, rx=0, extra=""):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        f(x), f(y), f(w), f(h), r, attrs(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=None, sw=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r),
                                                     attrs(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, extra))


def poly(points, fill, stroke=None, sw=None, extra=""):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke, sw=1, cap="round"):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="%s"/>' % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), cap))


def path(d, fill="none", stroke=None, sw=None, extra=""):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, extra))


def outlined(d, colour, width, outline, edge=BLACK, joins=True):
    """A stroke `width` wide along the path d, with an edge `outline` wide on each side: the
    edge colour drawn wider underneath. Round ends, and round joins unless told."""
    ends = 'stroke-linecap="round" stroke-linejoin="round"' if joins else 'stroke-linecap="round"'
    return path(d, "none", edge, width + 2 * outline, ends) + path(d, "none", colour, width, ends)


def polyline(points, stroke, sw=1, fill="none"):
    return ('<polyline points="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (pts(points), fill, stroke, f(sw)))


def group(parts, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(parts))


def text(x, y, s, size, fill, anchor="middle", weight="bold", family=FONT, crisp=True):
    # Caption text is drawn without anti-aliasing: grey fringes would dither
    # into speckle around such small letters.
    mode = ' text-rendering="optimizeSpeed"' if crisp else ""
    s = s.replace("&", "&amp;")
    return ('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" '
            'fill="%s" text-anchor="%s"%s>%s</text>' % (f(x), f(y), family, weight, f(size),
                                                      fill, anchor, mode, s))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_out, r_in=None, n=5, fill=YELLOW, stroke=None, sw=None, rot=-90):
    if r_in is None:
        r_in = r_out * 0.42
    return poly(star_points(cx, cy, r_out, r_in, n, rot), fill, stroke, sw)


# ---------------------------------------------------------------- scenery

def sky(doc, w, h, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.5, mid), (1, bottom)]
    return rect(0, 0, w, h, doc.vgrad(stops))


def ground(doc, y, w, h, top, bottom=None):
    fill = top if bottom is None else doc.vgrad([(0, top), (1, bottom)])
    return rect(0, y, w, h - y, fill)


def hills(y, w, fill, bumps=((0.25, 14), (0.7, 20)), stroke=None):
    d = "M 0,%s" % f(y)
    last = 0
    for frac, height in bumps:
        x = frac * w
        d += " Q %s,%s %s,%s" % (f((last + x) / 2), f(y - height * 2 + 4), f(x), f(y - height))
        last = x
    d += " Q %s,%s %s,%s L %s,400 L 0,400 Z" % (f((last + w) / 2), f(y - 4), f(w), f(y), f(w))
    return path(d, fill, stroke, 1 if stroke else None)


def mountains(y, w, fill, peaks=((0.2, 40), (0.5, 25), (0.8, 50)), snow=None):
    points = [(0, y)]
    for frac, height in peaks:
        points.append((frac * w - 18, y - height * 0.35))
        points.append((frac * w, y - height))
        points.append((frac * w + 18, y - height * 0.35))
    points += [(w, y), (w, y + 400), (0, y + 400)]
    out = [poly(points, fill)]
    if snow:
        for frac, height in peaks:
            px, py = frac * w, y - height
            out.append(poly([(px, py), (px - 7, py + 9), (px - 2, py + 7), (px + 2, py + 10),
                             (px + 7, py + 9)], snow))
    return "".join(out)


def sun(cx, cy, r, rays=16, face=False, ray_len=None, fill=YELLOW, ray_fill=ORANGE):
    ray_len = ray_len if ray_len is not None else r * 0.6
    out = []
    for i in range(rays):
        a = math.radians(i * 360.0 / rays)
        b1 = math.radians(i * 360.0 / rays - 180.0 / rays * 0.55)
        b2 = math.radians(i * 360.0 / rays + 180.0 / rays * 0.55)
        rr = r + ray_len * (1.0 if i % 2 == 0 else 0.6)
        out.append(poly([(cx + r * 0.9 * math.cos(b1), cy + r * 0.9 * math.sin(b1)),
                         (cx + rr * math.cos(a), cy + rr * math.sin(a)),
                         (cx + r * 0.9 * math.cos(b2), cy + r * 0.9 * math.sin(b2))],
                        ray_fill if i % 2 else fill))
    out.append(circle(cx, cy, r, fill, ORANGE, max(1, r * 0.06)))
    if face:
        out.append(face_marks(cx, cy, r, BROWN))
    return "".join(out)


def face_marks(cx, cy, r, colour):
    e = r * 0.32
    return "".join([
        circle(cx - e, cy - r * 0.12, r * 0.09, colour),
        circle(cx + e, cy - r * 0.12, r * 0.09, colour),
        path("M %s,%s Q %s,%s %s,%s" % (f(cx - e * 0.9), f(cy + r * 0.32), f(cx),
                                        f(cy + r * 0.55), f(cx + e * 0.9), f(cy + r * 0.32)),
             "none", colour, max(1, r * 0.08)),
    ])


def crescent(cx, cy, r, fill, bg=None, facing=1):
    """A crescent whose horns point right (facing 1) or left (-1). bg is unused and kept
    so that older calls still read the same."""
    a, b = (0, 1) if facing > 0 else (1, 0)
    return path("M %s,%s A %s,%s 0 0 %d %s,%s A %s,%s 0 0 %d %s,%s Z" % (
        f(cx), f(cy - r), f(r), f(r), a, f(cx), f(cy + r), f(r * 1.25), f(r * 1.25), b, f(cx),
        f(cy - r)), fill)


def cloud(cx, cy, w, fill=WHITE, shade=LGREY):
    s = w / 60.0
    parts = [(-18, 4, 14), (0, -4, 17), (18, 2, 14), (-30, 9, 9), (30, 9, 9)]
    out = [ellipse(cx, cy + 10 * s, 34 * s, 7 * s, shade)]
    for dx, dy, r in parts:
        out.append(circle(cx + dx * s, cy + dy * s, r * s, fill))
    return "".join(out)


def water(doc, y, w, h, top=LBLUE, bottom=BLUE, waves=LCYAN, rows=5, seed=0):
    out = [rect(0, y, w, h - y, doc.vgrad([(0, top), (1, bottom)]))]
    for i in range(rows):
        yy = y + 6 + i * (h - y) / (rows + 0.5)
        off = ((i * 17 + seed * 7) % 23)
        for x in range(-20 + off, int(w) + 20, 26):
            out.append(path("M %s,%s q 4,-3 8,0 q 4,3 8,0" % (f(x), f(yy)), "none", waves, 1.2))
    return "".join(out)


def pool(doc, cx, cy, rx, ry, top=LBLUE, bottom=BLUE, waves=LCYAN):
    out = [ellipse(cx, cy, rx, ry, doc.vgrad([(0, top), (1, bottom)]), BLACK, 1)]
    for i in range(3):
        yy = cy - ry * 0.5 + i * ry * 0.45
        for x in range(int(cx - rx * 0.6) + (i % 2) * 8, int(cx + rx * 0.6) - 10, 22):
            out.append(path("M %s,%s q 4,-3 8,0 q 4,3 8,0" % (f(x), f(yy)), "none", waves, 1.2))
    return "".join(out)


def pillar(x, y, w, h, fill, cap=None, letter=None, letter_fill=None):
    cap = cap or fill
    out = [rect(x, y + 8, w, h - 16, fill, BLACK, 1),
           rect(x - 3, y, w + 6, 9, cap, BLACK, 1),
           rect(x - 3, y + h - 9, w + 6, 9, cap, BLACK, 1)]
    if letter:
        out.append(text(x + w / 2, y + h * 0.45, letter, 12, letter_fill or BLACK))
    return "".join(out)


def grass_tufts(y, w, colour=GREEN, step=13, seed=0):
    out = []
    for i, x in enumerate(range(4 + seed % 7, int(w), step)):
        h = 4 + (i * 5 + seed) % 4
        out.append(polyline([(x - 3, y), (x - 1, y - h), (x, y), (x + 2, y - h + 1), (x + 3, y)],
                            colour, 1))
    return "".join(out)


def flower(cx, cy, r, petal=WHITE, centre=YELLOW, n=6):
    # A small flower goes without outlines: a pixel of black round each petal
    # would leave nothing of its colour.
    edge = (BLACK, 0.6) if r >= 5 else (None, None)
    out = []
    for i in range(n):
        a = math.radians(i * 360.0 / n)
        out.append(ellipse(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a),
                           r * 0.45, r * 0.45, petal, *edge))
    out.append(circle(cx, cy, r * 0.35, centre, *edge))
    return "".join(out)


def rose(cx, cy, r, fill=WHITE, line_colour=LGREY):
    out = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(circle(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.55,
                          fill, BLACK, 0.8))
    out.append(circle(cx, cy, r * 0.5, fill, line_colour, 1))
    out.append(circle(cx, cy, r * 0.2, YELLOW if fill == WHITE else line_colour))
    return "".join(out)


def tree(x, y, h, crown=GREEN, trunk=BROWN, light=LGREEN):
    r = h * 0.3
    return "".join([rect(x - h * 0.05, y - h * 0.5, h * 0.1, h * 0.5, trunk, BLACK, 0.8),
                    circle(x, y - h * 0.62, r, crown, BLACK, 0.8),
                    circle(x - r * 0.35, y - h * 0.7, r * 0.35, light)])


def tower(x, y, w, h, fill=LGREY, roof=None, windows=2):
    out = [rect(x, y - h, w, h, fill, BLACK, 1)]
    # battlements
    n = 3
    bw = w / (2 * n - 1)
    for i in range(n):
        out.append(rect(x + i * 2 * bw, y - h - bw, bw, bw + 1, fill, BLACK, 1))
    if roof:
        out.append(poly([(x - 2, y - h), (x + w / 2, y - h - w * 0.9), (x + w + 2, y - h)], roof,
                        BLACK, 1))
    for i in range(windows):
        out.append(rect(x + w / 2 - 2, y - h + 8 + i * (h / (windows + 1)), 4, 6, BLACK))
    return "".join(out)


def castle(x, y, w, h, fill=LGREY):
    out = [rect(x, y - h * 0.6, w, h * 0.6, fill, BLACK, 0.8)]
    out.append(tower(x - 2, y, w * 0.28, h, fill, None, 1))
    out.append(tower(x + w * 0.74 + 2, y, w * 0.28, h, fill, None, 1))
    out.append(rect(x + w / 2 - 3, y - 8, 6, 8, BLACK))
    return "".join(out)


def lightning(points, fill=YELLOW):
    return polyline(points, fill, 3) + polyline(points, WHITE, 1)


# ---------------------------------------------------------------- emblems

def baton(x1, y1, x2, y2, w=6, leaves=True, wood=BROWN, light=ORANGE):
    """A rough wooden staff from (x1, y1) to (x2, y2) with a few fresh shoots."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    out = [line(x1, y1, x2, y2, BLACK, w + 2),
           line(x1, y1, x2, y2, wood, w),
           line(x1 + nx * w * 0.22, y1 + ny * w * 0.22, x2 + nx * w * 0.22, y2 + ny * w * 0.22,
                light, max(1, w * 0.25))]
    # knots
    for t in (0.3, 0.62):
        kx, ky = x1 + dx * t, y1 + dy * t
        out.append(circle(kx - nx * w * 0.2, ky - ny * w * 0.2, w * 0.18, BLACK))
    if leaves:
        for t, side in ((0.15, 1), (0.45, -1), (0.8, 1)):
            lx, ly = x1 + dx * t, y1 + dy * t
            bx = lx + side * nx * w * 0.5
            by = ly + side * ny * w * 0.5
            tx = bx + side * nx * w * 1.1 + dx / length * w * 0.9
            ty = by + side * ny * w * 1.1 + dy / length * w * 0.9
            out.append(leaf(bx, by, tx, ty, w * 0.5))
    return "".join(out)


def leaf(x1, y1, x2, y2, width, fill=LGREEN):
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * width, dx / length * width
    return path("M %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        f(x1), f(y1), f(mx + nx), f(my + ny), f(x2), f(y2), f(mx - nx), f(my - ny), f(x1), f(y1)),
        fill, GREEN, 0.6)


def cup(cx, base, h, gold=YELLOW, shade=ORANGE, gem=RED, water=False):
    """A goblet standing on (cx, base), h high."""
    w = h * 0.62
    top = base - h
    bowl_bottom = top + h * 0.5
    out = []
    if water:
        out.append(ellipse(cx, top + 1, w * 0.5, h * 0.07, LCYAN, BLUE, 0.8))
    out.append(path("M %s,%s L %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        f(cx - w / 2), f(top), f(cx + w / 2), f(top), f(cx + w / 2), f(bowl_bottom), f(cx),
        f(bowl_bottom), f(cx - w / 2), f(bowl_bottom), f(cx - w / 2), f(top)),
        gold, BLACK, 1))
    out.append(path("M %s,%s Q %s,%s %s,%s" % (f(cx - w * 0.3), f(top + h * 0.08),
                                              f(cx - w * 0.3), f(bowl_bottom - h * 0.08),
                                              f(cx - w * 0.08), f(bowl_bottom - h * 0.02)),
                    "none", WHITE, max(1, h * 0.05)))
    out.append(rect(cx - w * 0.08, bowl_bottom, w * 0.16, h * 0.32, shade, BLACK, 0.8))
    out.append(ellipse(cx, bowl_bottom + h * 0.16, w * 0.15, h * 0.05, gold, BLACK, 0.8))
    out.append(path("M %s,%s L %s,%s L %s,%s L %s,%s Z" % (
        f(cx - w * 0.1), f(base - h * 0.18), f(cx + w * 0.1), f(base - h * 0.18),
        f(cx + w * 0.36), f(base), f(cx - w * 0.36), f(base)), gold, BLACK, 1))
    if gem:
        out.append(circle(cx, top + h * 0.22, h * 0.07, gem, BLACK, 0.6))
    out.append(line(cx - w / 2, top, cx + w / 2, top, shade, max(1, h * 0.05)))
    return "".join(out)


def lidded_cup(cx, base, h, gold=YELLOW, shade=ORANGE, gem=RED):
    """An ornate covered cup standing on (cx, base), h high with its lid: a domed lid with a
    cross on top, a deep bowl with a band of gems, two curled handles, a knop on the stem and
    a broad foot."""
    w = h * 0.42
    lid_top = base - h * 0.86
    rim = base - h * 0.7
    bowl_bottom = base - h * 0.38
    out = []
    for side in (-1, 1):
        handle = "M %s,%s Q %s,%s %s,%s" % (
            f(cx + side * w * 0.46), f(rim + h * 0.05), f(cx + side * w * 1.05), f(rim + h * 0.06),
            f(cx + side * w * 0.4), f(bowl_bottom - h * 0.04))
        out.append(path(handle, "none", BLACK, max(3, h * 0.07)))
        out.append(path(handle, "none", gold, max(1, h * 0.04)))
    out.append(path("M %s,%s L %s,%s Q %s,%s %s,%s Q %s,%s %s,%s Z" % (
        f(cx - w / 2), f(rim), f(cx + w / 2), f(rim), f(cx + w / 2), f(bowl_bottom), f(cx),
        f(bowl_bottom), f(cx - w / 2), f(bowl_bottom), f(cx - w / 2), f(rim)), gold, BLACK, 1))
    out.append(line(cx - w * 0.44, rim + h * 0.09, cx + w * 0.44, rim + h * 0.09, shade,
                    max(1, h * 0.05)))
    for k in (-1, 0, 1):
        out.append(circle(cx + k * w * 0.27, rim + h * 0.09, max(1, h * 0.028),
                          gem if k == 0 else LCYAN))
    out.append(path("M %s,%s Q %s,%s %s,%s" % (f(cx - w * 0.3), f(rim + h * 0.15),
                                              f(cx - w * 0.28), f(bowl_bottom - h * 0.06),
                                              f(cx - w * 0.05), f(bowl_bottom - h * 0.02)),
                    "none", WHITE, 1))
    # the lid, its finial and cross
    out.append(path("M %s,%s Q %s,%s %s,%s Z" % (f(cx - w * 0.55), f(rim), f(cx),
                                                f(lid_top - h * 0.08), f(cx + w * 0.55), f(rim)),
                    gold, BLACK, 1))
    out.append(line(cx - w * 0.55, rim, cx + w * 0.55, rim, shade, max(1, h * 0.03)))
    for colour, width in ((BLACK, 3), (gold, 1)):  # the cross's edge, then the cross
        out.append(line(cx, lid_top - h * 0.02, cx, lid_top - h * 0.13, colour, width))
        out.append(line(cx - h * 0.04, lid_top - h * 0.09, cx + h * 0.04, lid_top - h * 0.09,
                        colour, width))
    # stem, knop and foot
    out.append(rect(cx - w * 0.09, bowl_bottom, w * 0.18, h * 0.26, shade, BLACK, 1))
    out.append(ellipse(cx, bowl_bottom + h * 0.12, w * 0.2, h * 0.05, gold, BLACK, 1))
    out.append(path("M %s,%s L %s,%s L %s,%s Q %s,%s %s,%s Z" % (
        f(cx - w * 0.12), f(base - h * 0.12), f(cx + w * 0.12), f(base - h * 0.12),
        f(cx + w * 0.5), f(base), f(cx), f(base + h * 0.03), f(cx - w * 0.5), f(base)),
        gold, BLACK, 1))
    return "".join(out)


def sword(x, y_top, length, fill=LGREY, hilt=YELLOW, angle=0):
    w = max(3, length * 0.07)
    blade = [(x - w / 2, y_top + length * 0.78), (x - w / 2, y_top + w), (x, y_top),
             (x + w / 2, y_top + w), (x + w / 2, y_top + length * 0.78)]
    out = [poly(blade, fill, BLACK, 0.8),
           line(x, y_top + w, x, y_top + length * 0.76, WHITE, 1),
           rect(x - w * 1.8, y_top + length * 0.78, w * 3.6, w * 0.8, hilt, BLACK, 0.8),
           rect(x - w * 0.35, y_top + length * 0.78 + w * 0.8, w * 0.7, length * 0.16, BROWN,
                BLACK, 0.6),
           circle(x, y_top + length, w * 0.5, hilt, BLACK, 0.6)]
    return group(out, "rotate(%s %s %s)" % (f(angle), f(x), f(y_top + length * 0.8)))


def coin(cx, cy, r):
    return circle(cx, cy, r, YELLOW, BLACK, 1) + circle(cx, cy, r * 0.78, "none", ORANGE, 1) + \
        poly(star_points(cx, cy, r * 0.7, r * 0.28), "none", BROWN, 1)


def infinity(cx, cy, w, colour=YELLOW):
    r = w / 4
    return path("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" % (
        f(cx), f(cy), f(cx + r * 0.6), f(cy - r * 1.3), f(cx + r * 2.2), f(cy - r * 1.1),
        f(cx + r * 2), f(cy), f(cx + r * 1.8), f(cy + r * 1.1), f(cx + r * 0.6), f(cy + r * 1.3),
        f(cx), f(cy)), "none", colour, max(1.5, w * 0.08)) + path(
        "M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z" % (
            f(cx), f(cy), f(cx - r * 0.6), f(cy - r * 1.3), f(cx - r * 2.2), f(cy - r * 1.1),
            f(cx - r * 2), f(cy), f(cx - r * 1.8), f(cy + r * 1.1), f(cx - r * 0.6),
            f(cy + r * 1.3), f(cx), f(cy)), "none", colour, max(1.5, w * 0.08))


def trumpet(x1, y1, x2, y2, mouth=2.4, flare=5.0, bell=10.0, brass=YELLOW, shade=ORANGE):
    """A straight herald's trumpet from the mouthpiece at (x1, y1) to the bell at (x2, y2):
    a tube that widens from `mouth` to `flare` across, then a round bell `bell` across,
    seen a little from the side so that its opening shows."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    neck = 0.78  # where the tube opens into the bell
    bx, by = x1 + dx * neck, y1 + dy * neck

    def side(x, y, half, sign):
        return (x + sign * nx * half, y + sign * ny * half)

    tube = [side(x1, y1, mouth / 2, 1), side(bx, by, flare / 2, 1), side(x2, y2, bell / 2, 1),
            side(x2, y2, bell / 2, -1), side(bx, by, flare / 2, -1), side(x1, y1, mouth / 2, -1)]
    angle = math.degrees(math.atan2(dy, dx))
    rim = group([ellipse(0, 0, bell * 0.22, bell / 2, brass, BLACK, 1),
                 ellipse(bell * 0.04, 0, bell * 0.12, bell * 0.34, shade)],
                "translate(%s %s) rotate(%s)" % (f(x2), f(y2), f(angle)))
    return "".join([poly(tube, brass, BLACK, 1),
                    line(x1 + nx * mouth * 0.1, y1 + ny * mouth * 0.1, bx + nx * flare * 0.2,
                         by + ny * flare * 0.2, WHITE, 1),
                    circle(x1, y1, mouth * 0.8, brass, BLACK, 1),
                    rim])
