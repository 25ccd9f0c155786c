"""The drawing kit of the game's art: an SVG document under construction and the shapes every
drawing is made of (rounded rectangles, polygons, hulls, stars, glows, rays).

The SVG keeps to what SDL2_image's rasteriser draws: paths, rects, circles, ellipses, linear
and radial gradients and opacity; no text, filters, masks, clip paths or CSS.
"""

import math


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def pct(v):
    """Gradient coordinates as percentages: the SVG rasteriser reads bare fractions of the
    bounding box as user units."""
    return fmt(v * 100) + "%"


class Svg:
    """An SVG document under construction: shared gradients go to <defs>, shapes to the body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = set()

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1):
        """Gradient over the shape's bounding box; stops are (offset, colour[, opacity])."""
        if gid in self.ids:
            return "url(#%s)" % gid
        self.ids.add(gid)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, pct(x1), pct(y1), pct(x2), pct(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5):
        if gid in self.ids:
            return "url(#%s)" % gid
        self.ids.add(gid)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, pct(cx), pct(cy), pct(r), self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            op = ' stop-opacity="%s"' % fmt(s[2]) if len(s) > 2 else ""
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (fmt(s[0]), s[1], op))
        return "".join(out)

    def add(self, tag, **attrs):
        parts = []
        for k, v in attrs.items():
            k = k.rstrip("_").replace("_", "-")
            parts.append('%s="%s"' % (k, fmt(v) if isinstance(v, float) else v))
        self.body.append("<%s %s/>" % (tag, " ".join(parts)))

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


# ---------------------------------------------------------------------------------------------
# Shape helpers
# ---------------------------------------------------------------------------------------------
def rrect(x0, y0, x1, y1, r):
    """A rounded rectangle as a path."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % tuple(fmt(v) for v in (x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1,
                                     x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0)))


def poly(points, close=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + ("Z" if close else "")


def corner_points(x0, y0, x1, y1, r, steps=10):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                       (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90.0 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hull(points):
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def clip_convex(subject, clip):
    """The part of polygon subject inside the convex polygon clip (both clockwise on screen)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cut(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cut(p, q, a, b))
        if not out:
            break
    return out


def grow(rect, d):
    return (rect[0] - d, rect[1] - d, rect[2] + d, rect[3] + d)


def star4(cx, cy, r, waist=0.28):
    """A four-pointed sparkle."""
    pts = []
    for i in range(8):
        a = math.radians(-90 + 45 * i)
        rr = r if i % 2 == 0 else r * waist
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def star5(cx, cy, r, inner=0.45, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + 36 * i)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def glow(inner, outer, alpha, core=0.3):
    """Stops of a radial glow: full strength over its core, then fading out. A plain linear
    fade of opacity looks dim and grey on a dark ground."""
    return [(0, inner, alpha), (core, inner, alpha), (0.3 + core * 0.7, outer, alpha * 0.55),
            (1, outer, 0)]


def circle_path(cx, cy, r):
    return ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ"
            % tuple(fmt(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)))


# ---------------------------------------------------------------------------------------------
# Board effects, one per effect kind
# ---------------------------------------------------------------------------------------------
def rays(svg, cx, cy, r0, r1, count, width, fill, opacity, rot=0.0):
    for i in range(count):
        a = math.radians(rot + 360.0 * i / count)
        n = (-math.sin(a) * width / 2, math.cos(a) * width / 2)
        svg.path(poly([(cx + r0 * math.cos(a) + n[0], cy + r0 * math.sin(a) + n[1]),
                       (cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
                       (cx + r0 * math.cos(a) - n[0], cy + r0 * math.sin(a) - n[1])]),
                 fill=fill, fill_opacity=opacity)
