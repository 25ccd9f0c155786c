"""The board's art: the tile (its face, its thickness, the layer below peeking out), every tile
kind, the overlays, the effects, the tray and the 42 tile pictures."""

import math

from kit import Svg, clip_convex, corner_points, fmt, glow, grow, hull, poly, rays, rrect, star4
from palette import (BONE, CREAM_BOTTOM, CREAM_TOP, KEY_COLOURS, MOSS_BOTTOM, MOSS_LINE, MOSS_TOP,
    RIM, SQUID_COLOURS)


# ---------------------------------------------------------------------------------------------
# Geometry of a tile, in the 80 x 120 units of its drawing. A tile is drawn exactly one board
# cell in size (0.8 x 1.2 board units), so tiles of one layer meet edge to edge. Its face is the
# upper-left part; the thickness shows along the right and bottom edges, where a tile of the
# layer below peeks out (each layer up sits 0.15 units further left and up).
# ---------------------------------------------------------------------------------------------
TW, TH = 80, 120
FACE = (0.8, 0.8, 73.6, 108.8)  # x0, y0, x1, y1
DEPTH = (6.4, 11.2)  # how far the tile's base lies right and down of its face
RADIUS = 9.0
FACE_CX = (FACE[0] + FACE[2]) / 2
FACE_CY = (FACE[1] + FACE[3]) / 2

# Native sizes in pixels at the 720 x 1280 reference: a 54 x 81 tile is one board cell when the
# board is drawn at 67.5 px per unit (the whole 10 x 10 x 7 board then fits the screen), and it
# is also one tray slot (the tray's slots stand 55 units apart).
TILE_SIZE = [54, 81]
PICTURE_SIZE = [48, 48]
PICTURE_FILL = 0.86  # how much of its box an emoji picture fills


def face_band(x_bottom, width, rise=46.0, inset=1.5):
    """A diagonal band of light across the face, kept inside the face's rounded outline."""
    f = grow(FACE, -inset)
    band = [(x_bottom, f[3] + 5), (x_bottom + rise, f[1] - 5), (x_bottom + rise + width, f[1] - 5),
            (x_bottom + width, f[3] + 5)]
    return poly(clip_convex(band, corner_points(*f, RADIUS - inset)))


def face_path(inset=0.0):
    f = grow(FACE, -inset)
    return rrect(f[0], f[1], f[2], f[3], max(RADIUS - inset, 1.0))


def body_rect():
    return (FACE[0] + DEPTH[0], FACE[1] + DEPTH[1], FACE[2] + DEPTH[0], FACE[3] + DEPTH[1])


def silhouette_path(grow_by=0.0):
    """Outline of the whole tile (face and thickness): the hull of the face and its base."""
    a, b = grow(FACE, grow_by), grow(body_rect(), grow_by)
    r = RADIUS + grow_by
    return poly(hull(corner_points(*a, r) + corner_points(*b, r)))


# ---------------------------------------------------------------------------------------------
# Tiles
# ---------------------------------------------------------------------------------------------
def tile_base(svg, face_top=CREAM_TOP, face_bottom=CREAM_BOTTOM, rim=RIM, body_top=MOSS_TOP,
              body_bottom=MOSS_BOTTOM, body_line=MOSS_LINE, bone=BONE, key="cream"):
    """The tile body: a moss base, a bone layer and the face on top, lit from the upper left."""
    svg.path(silhouette_path(), fill=svg.linear("body_" + key, [(0, body_top), (1, body_bottom)]),
             stroke=body_line, stroke_width=1.2, stroke_linejoin="round")
    b = (FACE[0] + DEPTH[0] * 0.42, FACE[1] + DEPTH[1] * 0.42,
         FACE[2] + DEPTH[0] * 0.42, FACE[3] + DEPTH[1] * 0.42)
    svg.path(rrect(*b, RADIUS), fill=bone)
    svg.path(face_path(), fill=svg.linear("face_" + key, [(0, face_top), (1, face_bottom)],
                                          0, 0, 0.35, 1),
             stroke=rim, stroke_width=1.4)
    # A soft light along the upper-left rim of the face.
    svg.path(face_path(2.2), fill="none",
             stroke=svg.linear("gloss_" + key, [(0, "#ffffff", 0.85), (0.55, "#ffffff", 0.0)],
                               0, 0, 0.6, 1),
             stroke_width=1.6)


def tile_default():
    svg = Svg(TW, TH)
    tile_base(svg)
    return svg


def tile_back(mark=True, light=False):
    """Face-down tile: the moss back with a leaf and, when marked, a question mark."""
    svg = Svg(TW, TH)
    top, bottom = ("#a9c886", "#6f9450") if light else ("#93b46e", "#5a7e41")
    tile_base(svg, face_top=top, face_bottom=bottom, rim="#48653a", bone="#c9d8a8",
              key="back_l" if light else "back")
    svg.path(face_path(5.5), fill="none", stroke="#e9f2d2", stroke_opacity=0.55, stroke_width=1.2,
             stroke_dasharray="3 2.4")
    cx, cy = FACE_CX, FACE_CY
    if mark:
        # The question mark, drawn as one stroke and a dot.
        q = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s"
             % tuple(fmt(v) for v in (cx - 11, cy - 14, cx - 11, cy - 30, cx + 13, cy - 30,
                                      cx + 12, cy - 15, cx + 11, cy - 6, cx, cy - 5, cx, cy + 7)))
        svg.path(q, fill="none", stroke="#3d5a2b", stroke_opacity=0.45, stroke_width=9,
                 stroke_linecap="round", stroke_linejoin="round",
                 transform="translate(1.2 1.8)")
        svg.path(q, fill="none", stroke="#fbf6e4", stroke_width=8.5, stroke_linecap="round",
                 stroke_linejoin="round")
        svg.add("circle", cx=cx + 1.2, cy=cy + 21.8, r=5.4, fill="#3d5a2b", fill_opacity=0.45)
        svg.add("circle", cx=cx, cy=cy + 20, r=5.4, fill="#fbf6e4")
    else:
        leaf(svg, cx, cy, 22, "#d9eab8", "#8fb56a")
    return svg


def leaf(svg, cx, cy, size, fill, vein):
    s = size
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % tuple(fmt(v) for v in (cx, cy + s, cx - s * 0.95, cy + s * 0.2, cx - s * 0.4, cy - s * 0.8,
                                  cx, cy - s, cx + s * 0.4, cy - s * 0.8, cx + s * 0.95, cy + s * 0.2,
                                  cx, cy + s)))
    svg.path(d, fill=fill)
    svg.path("M%s %s L%s %s" % (fmt(cx), fmt(cy + s * 0.95), fmt(cx), fmt(cy - s * 0.7)),
             fill="none", stroke=vein, stroke_width=1.6, stroke_linecap="round")


def stone_face(svg, key, light=False):
    top, bottom = ("#f4f1ea", "#d6d0c4") if light else ("#b9b0a0", "#8a7f6e")
    tile_base(svg, face_top=top, face_bottom=bottom, rim="#6d6353", body_top="#7d7466",
              body_bottom="#4d463c", body_line="#3a342c", bone="#a89e8d", key=key)
    # Pebbles and pits in the stone.
    for x, y, rx, ry, c, o in ((20, 24, 7, 5, "#ffffff", 0.18), (52, 38, 9, 6, "#5f5647", 0.16),
                               (28, 70, 10, 7, "#ffffff", 0.14), (58, 86, 7, 5, "#5f5647", 0.18),
                               (16, 96, 5, 3.5, "#5f5647", 0.15), (46, 60, 4, 3, "#ffffff", 0.2),
                               (62, 16, 4, 3, "#5f5647", 0.15), (36, 96, 4, 2.5, "#ffffff", 0.16)):
        svg.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=c, fill_opacity=o)


CRACKS = [
    # Each crack: the main line and its small branches (face coordinates).
    [(38, 2), (34, 18), (41, 30), (35, 46), (40, 56)],
    [(74, 66), (60, 62), (52, 72), (40, 68), (30, 78), (22, 76)],
    [(2, 40), (14, 44), (20, 38), (30, 48)],
    [(40, 56), (46, 66), (44, 80), (52, 94), (50, 110)],
    [(30, 78), (24, 92), (12, 98), (4, 108)],
    [(41, 30), (54, 28), (64, 20), (74, 22)],
]


def crack(svg, pts, width):
    d = poly(pts, close=False)
    svg.path(d, fill="none", stroke="#fff6e4", stroke_opacity=0.5, stroke_width=width * 0.9,
             stroke_linecap="round", stroke_linejoin="round", transform="translate(0.9 1.1)")
    svg.path(d, fill="none", stroke="#2e2922", stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round")


def tile_stone(n):
    svg = Svg(TW, TH)
    stone_face(svg, "stone")
    if n >= 2:
        crack(svg, CRACKS[0], 2.4)
        crack(svg, CRACKS[1], 2.0)
    if n >= 3:
        for c in CRACKS[2:]:
            crack(svg, c, 2.4)
        # A chip broken off the upper-right corner.
        svg.path(poly([(58, 0.8), (74.2, 0.8), (74.2, 14), (66, 12), (62, 6)]), fill="#4d463c")
        svg.path(poly([(58, 0.8), (62, 6), (66, 12), (74.2, 14)], close=False), fill="none",
                 stroke="#2e2922", stroke_width=1.4, stroke_linejoin="round")
    return svg


def tile_stone_flash():
    """The stone in white light: shown for a moment when a stone is struck."""
    svg = Svg(TW, TH)
    svg.path(silhouette_path(), fill="#ffffff", fill_opacity=0.9)
    svg.path(face_path(), fill="#fffdf4", stroke="#ffffff", stroke_width=1.4)
    return svg


def tile_steel():
    svg = Svg(TW, TH)
    tile_base(svg, face_top="#e7edf2", face_bottom="#8494a3", rim="#4d5a66", body_top="#66737f",
              body_bottom="#313a43", body_line="#232a31", bone="#a7b3be", key="steel")
    # Brushed sheen: two pale diagonal bands.
    for x0, w, o in ((2, 14, 0.35), (22, 6, 0.25)):
        svg.path(face_band(x0, w), fill="#ffffff", fill_opacity=o)
    # An inner plate with a groove.
    svg.path(face_path(7), fill="none", stroke="#5b6875", stroke_width=1.6, stroke_opacity=0.7)
    svg.path(face_path(8.2), fill="none", stroke="#ffffff", stroke_width=1.0, stroke_opacity=0.55)
    # Rivets in the four corners.
    for x, y in ((13, 13), (62, 13), (13, 98), (62, 98)):
        svg.add("circle", cx=x + 0.6, cy=y + 0.9, r=4.6, fill="#2b333b", fill_opacity=0.45)
        svg.add("circle", cx=x, cy=y, r=4.4,
                fill=svg.radial("rivet", [(0, "#ffffff"), (0.5, "#b9c4ce"), (1, "#5c6975")],
                                0.35, 0.3, 0.75))
    # A bar across the middle, the plate's strap.
    svg.path(rrect(8, FACE_CY - 6, 67, FACE_CY + 6, 3),
             fill=svg.linear("strap", [(0, "#b3bfca"), (0.5, "#eef2f5"), (1, "#6f7d8b")]),
             stroke="#46525e", stroke_width=1.2)
    return svg


def key_mark(svg, n, cx, cy, r, fill, stroke=None, opacity=1.0):
    """The number mark of keys and locks 1-3: a circle, a square or a triangle."""
    kw = {"fill": fill}
    if opacity < 1.0:
        kw["fill_opacity"] = opacity
    if stroke:
        kw.update(stroke=stroke, stroke_width=1.4, stroke_linejoin="round")
    if n == 1:
        svg.add("circle", cx=cx, cy=cy, r=r, **kw)
    elif n == 2:
        svg.path(rrect(cx - r * 0.9, cy - r * 0.9, cx + r * 0.9, cy + r * 0.9, r * 0.25), **kw)
    else:
        svg.path(poly([(cx, cy - r * 1.1), (cx + r * 1.05, cy + r * 0.75),
                       (cx - r * 1.05, cy + r * 0.75)]), **kw)


def pips(svg, n, cx, cy, gap, r, fill):
    for i in range(n):
        svg.add("circle", cx=cx + (i - (n - 1) / 2) * gap, cy=cy, r=r, fill=fill)


def draw_key(svg, n, cx, cy, scale=1.0):
    light, mid, dark = KEY_COLOURS[n]
    g = svg.linear("key%d" % n, [(0, light), (1, mid)], 0, 0, 1, 1)
    s = scale
    # Shaft with two teeth.
    shaft = rrect(cx - 3.6 * s, cy - 8 * s, cx + 3.6 * s, cy + 34 * s, 2.5 * s)
    teeth = (rrect(cx + 2 * s, cy + 18 * s, cx + 12 * s, cy + 24 * s, 1.6 * s) +
             rrect(cx + 2 * s, cy + 27 * s, cx + 9 * s, cy + 33 * s, 1.6 * s))
    shadow = "translate(%s %s)" % (fmt(1.2 * s), fmt(1.8 * s))
    for d in (shaft, teeth):
        svg.path(d, fill=dark, fill_opacity=0.35, transform=shadow)
    bow_y = cy - 17 * s
    key_mark(svg, n, cx + 1.2 * s, bow_y + 1.8 * s, 15 * s, dark, opacity=0.35)
    for d in (shaft, teeth):
        svg.path(d, fill=g, stroke=dark, stroke_width=1.4, stroke_linejoin="round")
    key_mark(svg, n, cx, bow_y, 15 * s, g, dark)
    # The bow's hole shows the number as pips.
    key_mark(svg, n, cx, bow_y, 8.5 * s, "#fffaf0", dark)
    pips(svg, n, cx, bow_y + (1.0 if n == 3 else 0) * s, 4.6 * s, 1.7 * s, dark)


def tile_key(n):
    svg = Svg(TW, TH)
    tile_base(svg)
    draw_key(svg, n, FACE_CX, FACE_CY - 2)
    return svg


def draw_padlock(svg, n, cx, cy, scale=1.0, open_=False):
    light, mid, dark = KEY_COLOURS[n]
    s = scale
    g = svg.linear("lock%d" % n, [(0, light), (1, mid)], 0, 0, 0.4, 1)
    sx = 10.5 * s
    lift = 9 * s if open_ else 0
    # An open shackle keeps its left leg in the body and lifts its right one out.
    shackle = ("M%s %s V%s A%s %s 0 0 1 %s %s V%s"
               % tuple(fmt(v) for v in (cx - sx, cy - 2 * s, cy - 12 * s - lift, sx, sx,
                                        cx + sx, cy - 12 * s - lift,
                                        cy - 7 * s - lift if open_ else cy - 2 * s)))
    svg.path(shackle, fill="none", stroke="#5f6870", stroke_width=6.5 * s, stroke_linecap="round")
    svg.path(shackle, fill="none", stroke="#c9d1d8", stroke_width=3.2 * s, stroke_linecap="round")
    body = rrect(cx - 17 * s, cy - 4 * s, cx + 17 * s, cy + 24 * s, 5 * s)
    svg.path(body, fill=dark, fill_opacity=0.35, transform="translate(%s %s)" % (fmt(1.2 * s),
                                                                                 fmt(1.8 * s)))
    svg.path(body, fill=g, stroke=dark, stroke_width=1.5)
    svg.path(rrect(cx - 14 * s, cy - 1.5 * s, cx + 14 * s, cy + 2 * s, 1.5 * s), fill="#ffffff",
             fill_opacity=0.4)
    key_mark(svg, n, cx, cy + 11 * s, 7.5 * s, "#fffaf0", dark)
    pips(svg, n, cx, cy + 11 * s + (0.6 * s if n == 3 else 0), 3.6 * s, 1.4 * s, dark)


def tile_lock(n):
    light, mid, dark = KEY_COLOURS[n]
    svg = Svg(TW, TH)
    tile_base(svg, face_top="#f3ecdc", face_bottom="#d9cdb2", key="lock")
    # A lock tile is tinted with its colour and carries a frame, so it reads as a closed door.
    svg.path(face_path(), fill=light, fill_opacity=0.28)
    svg.path(face_path(4.5), fill="none", stroke=mid, stroke_width=2.2, stroke_opacity=0.8)
    draw_padlock(svg, n, FACE_CX, FACE_CY - 4)
    # Bolts in the frame's corners.
    for x, y in ((11, 11), (64, 11), (11, 100), (64, 100)):
        svg.add("circle", cx=x, cy=y, r=2.4, fill=dark, fill_opacity=0.7)
    return svg


# Digits 1-9 as single strokes in a 20 x 30 box.
DIGITS = {
    1: "M6 8 L12 3 L12 27",
    2: "M4.5 8.5 C5 3, 16.5 2, 16.5 9 C16.5 14, 9 18.5, 4 27 L17 27",
    3: "M4.5 6.5 C8 1.5, 17 2.5, 16 9 C15.4 12.8, 12 14, 9 14 C13.5 14, 17 16.5, 17 20.5 "
       "C17 27.5, 7 28.5, 4 24",
    4: "M14 27 L14 3 L3.5 19.5 L18 19.5",
    5: "M16 3 L6.5 3 L5.5 13 C8.5 11, 17 10.5, 17 19 C17 27, 8 28.5, 4.5 24.5",
    6: "M15.5 4 C9 3, 4.5 9, 4.5 18.5 C4.5 24.5, 7.5 27.5, 11 27.5 C14.5 27.5, 17 24.5, 17 20 "
       "C17 15.5, 14 13, 11 13 C7.5 13, 5 15.5, 4.7 18",
    7: "M4 3 L17 3 L9 27",
    8: "M11 14 C6.5 14, 5 11.5, 5 8.5 C5 5, 7.5 3, 11 3 C14.5 3, 17 5, 17 8.5 C17 11.5, 15.5 14, "
       "11 14 C6 14, 4 17, 4 20.5 C4 24.5, 7 27.5, 11 27.5 C15 27.5, 18 24.5, 18 20.5 "
       "C18 17, 16 14, 11 14 Z",
    9: "M6.5 26 C13 27, 17.5 21, 17.5 11.5 C17.5 5.5, 14.5 2.5, 11 2.5 C7.5 2.5, 5 5.5, 5 10 "
       "C5 14.5, 8 17, 11 17 C14.5 17, 17 14.5, 17.3 12",
}


def digit(svg, n, cx, cy, height, colour, width, shadow=None):
    s = height / 30.0
    tr = "translate(%s %s) scale(%s)" % (fmt(cx - 11 * s), fmt(cy - 15 * s), fmt(s))
    if shadow:
        tr2 = "translate(%s %s) scale(%s)" % (fmt(cx - 11 * s + 1.2), fmt(cy - 15 * s + 1.8), fmt(s))
        svg.path(DIGITS[n], fill="none", stroke=shadow, stroke_opacity=0.4, stroke_width=width / s,
                 stroke_linecap="round", stroke_linejoin="round", transform=tr2)
    svg.path(DIGITS[n], fill="none", stroke=colour, stroke_width=width / s, stroke_linecap="round",
             stroke_linejoin="round", transform=tr)


def tile_number(n, opened):
    svg = Svg(TW, TH)
    cx, cy = FACE_CX, FACE_CY - 2
    if opened:
        tile_base(svg)
        svg.add("circle", cx=cx + 1.2, cy=cy + 1.8, r=25, fill="#7a3d12", fill_opacity=0.3)
        svg.add("circle", cx=cx, cy=cy, r=25,
                fill=svg.radial("numopen", [(0, "#ffb861"), (0.7, "#f08a2c"), (1, "#c4621a")],
                                0.4, 0.35, 0.7),
                stroke="#8f4411", stroke_width=1.6)
        svg.add("circle", cx=cx, cy=cy, r=21, fill="none", stroke="#ffe2b0", stroke_width=1.2,
                stroke_opacity=0.7)
        digit(svg, n, cx, cy, 30, "#fffaf0", 5.5, shadow="#6b300a")
    else:
        tile_base(svg, face_top="#dfe2df", face_bottom="#b4b9b6", rim="#7d8580", key="numshut")
        svg.add("circle", cx=cx, cy=cy, r=25, fill="#8d9591", stroke="#6a716d", stroke_width=1.6)
        svg.add("circle", cx=cx, cy=cy, r=21, fill="none", stroke="#c5cbc8", stroke_width=1.2,
                stroke_dasharray="3 2.5")
        digit(svg, n, cx, cy, 30, "#e6e9e7", 5.5, shadow="#3e4441")
        # A small padlock badge: closed numbers cannot be taken yet.
        bx, by = FACE[2] - 13, FACE[1] + 14
        svg.add("circle", cx=bx, cy=by, r=10, fill="#5e6662", stroke="#f3f4f2", stroke_width=1.6)
        svg.path("M%s %s V%s A3.6 3.6 0 0 1 %s %s V%s" % (fmt(bx - 3.6), fmt(by - 0.5),
                                                          fmt(by - 3.2), fmt(bx + 3.6),
                                                          fmt(by - 3.2), fmt(by - 0.5)),
                 fill="none", stroke="#f3f4f2", stroke_width=1.8)
        svg.path(rrect(bx - 5.2, by - 1, bx + 5.2, by + 6, 1.2), fill="#f3f4f2")
    return svg


def gift_box(svg, cx, cy, s=1.0):
    body = rrect(cx - 19 * s, cy - 6 * s, cx + 19 * s, cy + 24 * s, 3 * s)
    lid = rrect(cx - 22 * s, cy - 15 * s, cx + 22 * s, cy - 4 * s, 3 * s)
    sh = "translate(%s %s)" % (fmt(1.3 * s), fmt(2 * s))
    svg.path(body, fill="#5a1f1a", fill_opacity=0.3, transform=sh)
    svg.path(body, fill=svg.linear("giftbody", [(0, "#ef6a58"), (1, "#b8372c")]), stroke="#7e2119",
             stroke_width=1.4)
    svg.path(lid, fill=svg.linear("giftlid", [(0, "#ff8a74"), (1, "#d24a3a")]), stroke="#7e2119",
             stroke_width=1.4)
    ribbon = svg.linear("ribbon", [(0, "#ffe38a"), (1, "#e2a420")], 0, 0, 1, 0)
    svg.path(rrect(cx - 4.5 * s, cy - 15 * s, cx + 4.5 * s, cy + 24 * s, 1 * s), fill=ribbon,
             stroke="#a8700c", stroke_width=1.0)
    # The bow: two loops and a knot.
    for side in (-1, 1):
        loop = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                % tuple(fmt(v) for v in (cx, cy - 15 * s, cx + side * 6 * s, cy - 31 * s,
                                         cx + side * 20 * s, cy - 27 * s, cx + side * 14 * s,
                                         cy - 18 * s, cx + side * 10 * s, cy - 14 * s,
                                         cx + side * 4 * s, cy - 14 * s, cx, cy - 15 * s)))
        svg.path(loop, fill=ribbon, stroke="#a8700c", stroke_width=1.2, stroke_linejoin="round")
    svg.add("circle", cx=cx, cy=cy - 15 * s, r=4 * s, fill="#f6c445", stroke="#a8700c",
            stroke_width=1.0)


def tile_gift():
    svg = Svg(TW, TH)
    tile_base(svg, face_top="#fff8dc", face_bottom="#f6dc9a", rim="#c99b3d", key="gift")
    svg.add("circle", cx=FACE_CX, cy=FACE_CY, r=32,
            fill=svg.radial("giftglow", glow("#fffbe6", "#fff6c8", 0.95)))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        svg.path(poly([(FACE_CX, FACE_CY), (FACE_CX + 40 * math.cos(a - 0.12),
                                            FACE_CY + 40 * math.sin(a - 0.12)),
                       (FACE_CX + 40 * math.cos(a + 0.12), FACE_CY + 40 * math.sin(a + 0.12))]),
                 fill="#ffe9a0", fill_opacity=0.35)
    gift_box(svg, FACE_CX, FACE_CY + 2)
    for x, y, r in ((14, 16, 5), (62, 24, 4), (16, 94, 3.5), (63, 92, 5)):
        svg.path(star4(x, y, r), fill="#ffffff")
    return svg


def coin(svg, cx, cy, r):
    svg.add("circle", cx=cx + 1.2, cy=cy + 2, r=r, fill="#6d4a05", fill_opacity=0.3)
    svg.add("circle", cx=cx, cy=cy, r=r,
            fill=svg.radial("coin", [(0, "#fff0a8"), (0.55, "#f7c93b"), (1, "#d29512")],
                            0.38, 0.32, 0.75),
            stroke="#9a6a06", stroke_width=1.5)
    svg.add("circle", cx=cx, cy=cy, r=r * 0.78, fill="none", stroke="#b47f0a", stroke_width=1.4)
    # A leaf stamped on the coin, leaning as if it had just fallen.
    s = r * 0.48
    d = ("M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %s Z"
         % tuple(fmt(v) for v in (s, -s * 0.95, s * 0.2, -s * 0.4, -s * 0.8, -s, s * 0.4, -s * 0.8,
                                  s * 0.95, s * 0.2, s)))
    tr = "translate(%s %s) rotate(35)" % (fmt(cx), fmt(cy))
    svg.path(d, fill="#e09a12", stroke="#9a6a06", stroke_width=1.0, transform=tr)
    svg.path("M0 %s L0 %s" % (fmt(s * 1.25), fmt(-s * 0.6)), fill="none", stroke="#fff3c0",
             stroke_width=1.4, stroke_linecap="round", transform=tr)


def tile_coin():
    svg = Svg(TW, TH)
    tile_base(svg)
    coin(svg, FACE_CX, FACE_CY - 2, 24)
    return svg


def tile_squid():
    svg = Svg(TW, TH)
    tile_base(svg, face_top="#efeaf9", face_bottom="#cbc1e8", rim="#8a7cb8", key="squid")
    # Ink splashes in the corners hint at what the octopus does.
    for x, y, r in ((10, 12, 6), (17, 8, 3), (66, 104, 5.5), (58, 106, 3), (68, 10, 3.5),
                    (8, 100, 3)):
        svg.add("circle", cx=x, cy=y, r=r, fill="#4b3a7a", fill_opacity=0.28)
    return svg


def squid_icon(n):
    """An octopus picture, 64 x 64: colour and the spots on its head tell the three apart."""
    light, mid, dark = SQUID_COLOURS[n]
    svg = Svg(64, 64)
    g = svg.linear("sq%d" % n, [(0, light), (1, mid)], 0, 0, 0.3, 1)
    # Tentacles first, each a curl under the head.
    for i, x in enumerate((12, 21, 32, 43, 52)):
        bend = (-1, -1, 0, 1, 1)[i]
        d = ("M%s 34 C%s 46 %s 50 %s 56"
             % (fmt(x), fmt(x + bend * 2), fmt(x + bend * 8 - 3), fmt(x + bend * 6 + 3)))
        svg.path(d, fill="none", stroke=dark, stroke_width=8.4, stroke_linecap="round")
        svg.path(d, fill="none", stroke=mid, stroke_width=6, stroke_linecap="round")
    head = "M8 36 C6 16 18 5 32 5 C46 5 58 16 56 36 C50 42 14 42 8 36 Z"
    svg.path(head, fill=g, stroke=dark, stroke_width=1.8, stroke_linejoin="round")
    svg.add("ellipse", cx=24, cy=14, rx=8, ry=4.5, fill="#ffffff", fill_opacity=0.45,
            transform="rotate(-20 24 14)")
    # Eyes and a small smile.
    for x in (24, 40):
        svg.add("circle", cx=x, cy=27, r=5.2, fill="#ffffff", stroke=dark, stroke_width=1.2)
        svg.add("circle", cx=x + 0.8, cy=27.8, r=2.6, fill="#241a33")
    svg.path("M28.5 34 Q32 37 35.5 34", fill="none", stroke=dark, stroke_width=1.6,
             stroke_linecap="round")
    pips(svg, n, 32, 14.5, 7, 2.6, "#fffaf0")
    return svg


GAUGE = (12, FACE[3] - 14.5, 63, FACE[3] - 5.5)


def squid_gauge_bg():
    svg = Svg(TW, TH)
    x0, y0, x1, y1 = GAUGE
    svg.path(rrect(x0 - 1.5, y0 - 1.5, x1 + 1.5, y1 + 1.5, 5.5), fill="#fffaf0", fill_opacity=0.8)
    svg.path(rrect(x0, y0, x1, y1, 4.5), fill="#3c3154", stroke="#2a2240", stroke_width=1)
    return svg


def squid_gauge(n):
    """The octopus's countdown bar: one, two or three segments for 10, 20 or 30 seconds."""
    svg = Svg(TW, TH)
    x0, y0, x1, y1 = GAUGE
    seg = (x1 - x0 - 2 * 1.5 - 2 * 2) / 3.0
    g = svg.linear("gauge", [(0, "#ffe07a"), (1, "#f08a2c")])
    for i in range(n):
        sx = x0 + 1.5 + i * (seg + 2)
        svg.path(rrect(sx, y0 + 1.5, sx + seg, y1 - 1.5, 2.6), fill=g)
        svg.path(rrect(sx + 1.5, y0 + 2.3, sx + seg - 1.5, y0 + 3.6, 0.6), fill="#ffffff",
                 fill_opacity=0.55)
    return svg


# ---------------------------------------------------------------------------------------------
# Overlays on a tile, all drawn on the tile's own 80 x 120 frame
# ---------------------------------------------------------------------------------------------
def overlay_disable():
    """The shade of a covered tile: a dark veil over the whole tile."""
    svg = Svg(TW, TH)
    svg.path(silhouette_path(0.3), fill="#18200f", fill_opacity=0.45)
    return svg


def overlay_choose():
    svg = Svg(TW, TH)
    svg.path(face_path(), fill="#fff8d8", fill_opacity=0.22)
    svg.path(silhouette_path(-0.6), fill="none", stroke="#fff1a8", stroke_width=4.2,
             stroke_linejoin="round")
    svg.path(face_path(1.8), fill="none", stroke="#ffffff", stroke_width=1.6, stroke_opacity=0.9)
    return svg


def overlay_hint():
    svg = Svg(TW, TH)
    svg.path(silhouette_path(-1.2), fill="none", stroke="#9be15d", stroke_width=6.5,
             stroke_opacity=0.55, stroke_linejoin="round")
    svg.path(silhouette_path(-1.2), fill="none",
             stroke=svg.linear("hintrim", [(0, "#fff27a"), (1, "#7fd44a")], 0, 0, 1, 1),
             stroke_width=3.4, stroke_linejoin="round")
    svg.path(face_path(2.5), fill="none", stroke="#ffffff", stroke_width=1.3, stroke_opacity=0.85)
    for x, y, r in ((6, 6, 7), (70, 106, 6), (71, 7, 4.5), (5, 104, 4)):
        svg.path(star4(x, y, r), fill="#ffffff")
        svg.path(star4(x, y, r * 0.55), fill="#fff27a")
    return svg


def overlay_bad():
    svg = Svg(TW, TH)
    svg.path(face_path(), fill="#e0323c", fill_opacity=0.3)
    svg.path(silhouette_path(-0.8), fill="none", stroke="#e23a3a", stroke_width=4,
             stroke_linejoin="round")
    # A cross badge, so the refusal reads without colour too.
    bx, by = FACE[2] - 12, FACE[1] + 12
    svg.add("circle", cx=bx, cy=by, r=9, fill="#d22f34", stroke="#ffffff", stroke_width=1.8)
    svg.path("M%s %s L%s %s M%s %s L%s %s" % (fmt(bx - 4), fmt(by - 4), fmt(bx + 4), fmt(by + 4),
                                              fmt(bx + 4), fmt(by - 4), fmt(bx - 4), fmt(by + 4)),
             fill="none", stroke="#ffffff", stroke_width=2.6, stroke_linecap="round")
    return svg


def overlay_warning():
    svg = Svg(TW, TH)
    svg.path(face_path(), fill="#ff6a3a", fill_opacity=0.16)
    svg.path(silhouette_path(-0.8), fill="none", stroke="#ff5a2e", stroke_width=4.4,
             stroke_linejoin="round")
    bx, by = FACE[0] + 13, FACE[1] + 13
    svg.path(poly([(bx, by - 10), (bx + 11, by + 8), (bx - 11, by + 8)]), fill="#ff5a2e",
             stroke="#ffffff", stroke_width=1.8, stroke_linejoin="round")
    svg.path("M%s %s L%s %s" % (fmt(bx), fmt(by - 4), fmt(bx), fmt(by + 2)), fill="none",
             stroke="#ffffff", stroke_width=2.6, stroke_linecap="round")
    svg.add("circle", cx=bx, cy=by + 5.4, r=1.5, fill="#ffffff")
    return svg


def overlay_ice():
    svg = Svg(TW, TH)
    svg.path(silhouette_path(), fill="#cdeefc", fill_opacity=0.3)
    svg.path(face_path(),
             fill=svg.linear("ice", [(0, "#f2fbff", 0.5), (0.5, "#bfe7fa", 0.2),
                                     (1, "#8fd0ef", 0.42)], 0, 0, 0.6, 1),
             stroke="#e8f8ff", stroke_width=2.6)
    for x0, w in ((-2, 12), (16, 5), (36, 9)):
        svg.path(face_band(x0, w, rise=40), fill="#ffffff", fill_opacity=0.28)
    # Frost lines and glints.
    svg.path("M6 30 L18 36 L16 46 M18 36 L28 32", fill="none", stroke="#ffffff",
             stroke_width=1.4, stroke_opacity=0.85, stroke_linecap="round",
             stroke_linejoin="round")
    svg.path("M70 80 L58 86 L60 98 M58 86 L48 82", fill="none", stroke="#ffffff",
             stroke_width=1.4, stroke_opacity=0.85, stroke_linecap="round",
             stroke_linejoin="round")
    svg.path(star4(62, 16, 6), fill="#ffffff")
    svg.path(star4(14, 96, 4), fill="#ffffff")
    return svg


def fx_good():
    svg = Svg(120, 120)
    svg.add("circle", cx=60, cy=60, r=56,
            fill=svg.radial("goodglow", glow("#fffbe0", "#ffe27a", 0.95)))
    rays(svg, 60, 60, 18, 56, 12, 7, "#fff3b0", 0.8, rot=15)
    svg.add("circle", cx=60, cy=60, r=30, fill="none", stroke="#ffffff", stroke_width=3,
            stroke_opacity=0.8)
    svg.path(star4(60, 60, 24), fill="#ffffff")
    for x, y, r in ((24, 30, 9), (96, 36, 7), (92, 94, 10), (28, 92, 6)):
        svg.path(star4(x, y, r), fill="#fffbe0")
    return svg


def fx_hint():
    """A bright arrow that bobs over the hinted tile, with a halo around the tile. The tile
    sits in the middle of the drawing (40..120 across, 50..170 down)."""
    svg = Svg(120, 220)
    svg.add("ellipse", cx=60, cy=110, rx=56, ry=76,
            fill=svg.radial("hinthalo", [(0, "#fffbd0", 0.0), (0.72, "#fff27a", 0.0),
                                         (0.84, "#d8f56a", 0.6), (1, "#9be15d", 0)]))
    arrow = poly([(60, 46), (40, 24), (51, 24), (51, 4), (69, 4), (69, 24), (80, 24)])
    svg.path(arrow, fill="#3b5229", fill_opacity=0.35, transform="translate(1.5 2.5)")
    svg.path(arrow, fill=svg.linear("hintarrow", [(0, "#fff6a0"), (1, "#9be15d")]),
             stroke="#ffffff", stroke_width=2.4, stroke_linejoin="round")
    return svg


def fx_ice():
    svg = Svg(140, 140)
    svg.add("circle", cx=70, cy=70, r=64,
            fill=svg.radial("iceglow", glow("#ffffff", "#bfe7fa", 0.9)))
    for i in range(9):
        a = math.radians(10 + 40 * i)
        r0, r1 = 22 + (i % 3) * 6, 48 + (i % 2) * 14
        cx, cy = 70 + r0 * math.cos(a), 70 + r0 * math.sin(a)
        tx, ty = 70 + r1 * math.cos(a), 70 + r1 * math.sin(a)
        w = 6 + (i % 3) * 2
        n = (-math.sin(a) * w, math.cos(a) * w)
        svg.path(poly([(cx + n[0], cy + n[1]), (tx, ty), (cx - n[0], cy - n[1]),
                       (cx - math.cos(a) * 5, cy - math.sin(a) * 5)]),
                 fill=svg.linear("shard", [(0, "#f4fcff"), (1, "#8fd0ef")], 0, 0, 1, 1),
                 stroke="#ffffff", stroke_width=1.2, stroke_linejoin="round")
    svg.path(star4(70, 70, 20), fill="#ffffff")
    return svg


def fx_key(n):
    """A lock springs open in its own colour."""
    svg = Svg(120, 120)
    light = KEY_COLOURS[n][0]
    svg.add("circle", cx=60, cy=62, r=56,
            fill=svg.radial("keyglow%d" % n, glow("#ffffff", light, 0.95)))
    rays(svg, 60, 62, 30, 58, 10, 6, "#ffffff", 0.7, rot=18)
    draw_padlock(svg, n, 60, 62, scale=1.25, open_=True)
    for x, y, r in ((22, 26, 7), (98, 30, 6), (96, 98, 8)):
        svg.path(star4(x, y, r), fill="#ffffff")
    return svg


def fx_ring():
    svg = Svg(120, 120)
    svg.add("circle", cx=60, cy=60, r=50, fill="none", stroke="#fff6c0", stroke_width=10,
            stroke_opacity=0.35)
    svg.add("circle", cx=60, cy=60, r=50, fill="none", stroke="#ffffff", stroke_width=4)
    svg.add("circle", cx=60, cy=60, r=42, fill="none", stroke="#ffe27a", stroke_width=1.6,
            stroke_opacity=0.7)
    return svg


def fx_steel():
    """Sparks off metal: used when a numbered tile opens with a clank."""
    svg = Svg(120, 120)
    svg.add("circle", cx=60, cy=60, r=40,
            fill=svg.radial("steelflash", glow("#ffffff", "#e8f1ff", 0.95)))
    for i in range(14):
        a = math.radians(8 + 360.0 * i / 14)
        r0, r1 = 16 + (i % 3) * 5, 40 + (i % 4) * 5
        svg.path("M%s %s L%s %s" % (fmt(60 + r0 * math.cos(a)), fmt(60 + r0 * math.sin(a)),
                                    fmt(60 + r1 * math.cos(a)), fmt(60 + r1 * math.sin(a))),
                 fill="none", stroke="#ffd35a" if i % 2 else "#ffffff", stroke_width=2.6,
                 stroke_linecap="round")
    svg.path(star4(60, 60, 18), fill="#ffffff")
    return svg


def fx_stone():
    svg = Svg(140, 140)
    svg.add("circle", cx=70, cy=72, r=56,
            fill=svg.radial("dust", glow("#efe8dc", "#c8bca8", 0.8)))
    chips = [(30, 36, 12, 20), (104, 40, 10, -30), (112, 92, 13, 40), (34, 104, 11, 70),
             (70, 22, 8, 10), (72, 118, 9, -15), (18, 72, 7, 50), (122, 64, 7, 0)]
    for x, y, r, rot in chips:
        pts = []
        for k in range(5):
            a = math.radians(rot + 72 * k + (k % 2) * 14)
            rr = r * (0.75 + 0.25 * (k % 3) / 2)
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        svg.path(poly(pts), fill=svg.linear("chip", [(0, "#b9b0a0"), (1, "#6d6353")], 0, 0, 1, 1),
                 stroke="#3a342c", stroke_width=1.2, stroke_linejoin="round")
    for x, y, r in ((70, 70, 14), (56, 80, 10), (86, 80, 11)):
        svg.add("circle", cx=x, cy=y, r=r, fill="#f1ebe0", fill_opacity=0.55)
    return svg


# ---------------------------------------------------------------------------------------------
# The tray
# ---------------------------------------------------------------------------------------------
DECK_W, DECK_H = 550, 112


def deck_bg():
    """The tray: a wooden frame lined with moss; its nine slots stand 55 units apart."""
    svg = Svg(DECK_W, DECK_H)
    svg.path(rrect(2, 6, DECK_W - 2, DECK_H - 1, 18), fill="#20160d", fill_opacity=0.35)
    svg.path(rrect(2, 2, DECK_W - 2, DECK_H - 5, 18),
             fill=svg.linear("wood", [(0, "#9a7248"), (0.5, "#7d5a37"), (1, "#5d4126")]),
             stroke="#3f2b18", stroke_width=2)
    # Grain lines on the frame.
    for y, o in ((9, 0.25), (DECK_H - 12, 0.2)):
        svg.path("M26 %s C150 %s 300 %s 524 %s" % (fmt(y), fmt(y - 1.5), fmt(y + 2), fmt(y - 1)),
                 fill="none", stroke="#3f2b18", stroke_width=1.0, stroke_opacity=o)
    # The moss lining the slots sit on.
    svg.path(rrect(12, 8, DECK_W - 12, DECK_H - 12, 11),
             fill=svg.linear("felt", [(0, "#3f5a2e"), (0.25, "#557540"), (1, "#496635")]),
             stroke="#2c1e10", stroke_width=1.6)
    svg.path(rrect(13.5, 9.5, DECK_W - 13.5, 16, 6), fill="#1e2b15", fill_opacity=0.35)
    for x, y, r in ((40, 80, 3), (140, 30, 2.4), (236, 86, 2.8), (330, 26, 2.2), (420, 82, 3),
                    (512, 34, 2.4), (88, 56, 1.8), (380, 60, 1.8)):
        svg.add("circle", cx=x, cy=y, r=r, fill="#a8c97c", fill_opacity=0.3)
    svg.path(rrect(5, 4, DECK_W - 5, DECK_H - 8, 16), fill="none", stroke="#ffe3b8",
             stroke_width=1.4, stroke_opacity=0.35)
    return svg


def deck_slot():
    svg = Svg(TW, TH)
    svg.path(rrect(0.8, 0.8, 79.2, 119.2, RADIUS + 1),
             fill=svg.linear("slot", [(0, "#2a1c10", 0.6), (0.3, "#3a2818", 0.42),
                                      (1, "#4a3420", 0.35)]),
             stroke="#1f140a", stroke_width=1.4, stroke_opacity=0.6)
    svg.path("M6 118 H74", fill="none", stroke="#ffe3b8", stroke_width=1.4, stroke_opacity=0.4,
             stroke_linecap="round")
    return svg


def deck_fx(frame):
    """Match effect over a tray slot, frame 1 to 6: a flash that rings out into sparkles."""
    svg = Svg(110, 150)
    cx, cy = 55, 75
    t = (frame - 1) / 5.0
    glow_o = [1.0, 0.85, 0.55, 0.3, 0.12, 0.0][frame - 1]
    if glow_o > 0:
        svg.add("ellipse", cx=cx, cy=cy, rx=30 + 22 * t, ry=44 + 28 * t,
                fill=svg.radial("dfx%d" % frame, glow("#fffbe6", "#fff1a8", glow_o)))
    ring_r = 14 + 38 * t
    svg.add("ellipse", cx=cx, cy=cy, rx=ring_r, ry=ring_r * 1.3, fill="none", stroke="#ffffff",
            stroke_width=4.5 - 3.5 * t, stroke_opacity=1 - 0.8 * t)
    for i in range(6):
        a = math.radians(-90 + 60 * i + 20 * t)
        r = 10 + 44 * t
        size = 9 * (1 - abs(t - 0.4) * 1.2) + 2
        svg.path(star4(cx + r * math.cos(a), cy + r * 1.3 * math.sin(a), size), fill="#fffbe0",
                 fill_opacity=max(0.15, 1 - t * 0.9))
    if frame <= 2:
        svg.path(star4(cx, cy, 26 - 8 * frame), fill="#ffffff")
    return svg


# ---------------------------------------------------------------------------------------------
# The 42 tile pictures: emoji of the colour emoji font, each a single code point, chosen so that
# no two share a silhouette (they must stay apart without colour too).
# ---------------------------------------------------------------------------------------------
PICTURES = [
    ("🍎", "red apple"), ("🍌", "banana"), ("🍇", "grapes"), ("🍉", "watermelon slice"),
    ("🍒", "cherries"), ("🍍", "pineapple"), ("🥕", "carrot"), ("🍄", "mushroom"),
    ("🥑", "avocado"), ("🍩", "doughnut"), ("🧀", "cheese wedge"), ("⛵", "sailboat"),
    ("💡", "light bulb"), ("🍦", "soft ice cream"), ("🐢", "turtle"), ("🦋", "butterfly"),
    ("🐌", "snail"), ("🐝", "honeybee"), ("🦊", "fox"), ("🐸", "frog"), ("🐧", "penguin"),
    ("🐘", "elephant"), ("🐠", "tropical fish"), ("🦀", "crab"), ("🦔", "hedgehog"),
    ("🦒", "giraffe"), ("🌷", "tulip"), ("🪁", "kite"), ("🧩", "puzzle piece"),
    ("🦩", "flamingo"), ("🌵", "cactus"), ("🌻", "sunflower"), ("🍀", "four leaf clover"),
    ("🌈", "rainbow"), ("🍁", "maple leaf"), ("🎸", "guitar"), ("🚀", "rocket"), ("⚓", "anchor"),
    ("⌛", "hourglass"), ("🎩", "top hat"), ("👑", "crown"), ("🧲", "magnet"),
]


def board_sprites():
    """Name -> (file, drawing, size) for every sprite the board uses."""
    s = {}
    tile = TILE_SIZE
    s["pae_default"] = ("tiles/pae_default.svg", tile_default(), tile)
    s["pae_questian"] = ("tiles/pae_questian.svg", tile_back(), tile)
    s["pae_questian_1"] = ("tiles/pae_questian_1.svg", tile_back(mark=False), tile)
    s["pae_questian_2"] = ("tiles/pae_questian_2.svg", tile_back(light=True), tile)
    for n in (1, 2, 3):
        s["pae_stone_%d" % n] = ("tiles/pae_stone_%d.svg" % n, tile_stone(n), tile)
        s["pae_key_%d_1" % n] = ("tiles/pae_key_%d_1.svg" % n, tile_key(n), tile)
        s["pae_key_%d_2" % n] = ("tiles/pae_key_%d_2.svg" % n, tile_lock(n), tile)
        s["pae_squid_icon_%d" % n] = ("tiles/pae_squid_icon_%d.svg" % n, squid_icon(n),
                                      PICTURE_SIZE)
        s["pae_squid_gage_%d" % n] = ("overlays/pae_squid_gage_%d.svg" % n, squid_gauge(n), tile)
    s["pae_stone_w"] = ("tiles/pae_stone_w.svg", tile_stone_flash(), tile)
    for n in range(1, 10):
        s["pae_number_%d_1" % n] = ("tiles/pae_number_%d_1.svg" % n, tile_number(n, True), tile)
        s["pae_number_%d_2" % n] = ("tiles/pae_number_%d_2.svg" % n, tile_number(n, False), tile)
    s["pae_steel"] = ("tiles/pae_steel.svg", tile_steel(), tile)
    s["pae_gift"] = ("tiles/pae_gift.svg", tile_gift(), tile)
    s["pae_coin"] = ("tiles/pae_coin.svg", tile_coin(), tile)
    s["pae_squid"] = ("tiles/pae_squid.svg", tile_squid(), tile)
    s["pae_squid_gage_bg"] = ("overlays/pae_squid_gage_bg.svg", squid_gauge_bg(), tile)
    s["pae_squid_warning"] = ("overlays/pae_squid_warning.svg", overlay_warning(), tile)
    s["pae_ice"] = ("overlays/pae_ice.svg", overlay_ice(), tile)
    s["pae_eft_choose"] = ("overlays/pae_eft_choose.svg", overlay_choose(), tile)
    s["pae_eft_bad"] = ("overlays/pae_eft_bad.svg", overlay_bad(), tile)
    s["pae_eft_disable"] = ("overlays/pae_eft_disable.svg", overlay_disable(), tile)
    s["ingame_item_hint_focus"] = ("overlays/ingame_item_hint_focus.svg", overlay_hint(), tile)
    # Effects: drawn around a tile, about 1.5 tiles wide.
    fx_scale = TILE_SIZE[0] / 80.0
    for name, drawing in (("fx_good", fx_good()), ("fx_hint", fx_hint()), ("fx_ice", fx_ice()),
                          ("fx_key_1", fx_key(1)), ("fx_key_2", fx_key(2)),
                          ("fx_key_3", fx_key(3)), ("fx_ring", fx_ring()),
                          ("fx_steel", fx_steel()), ("fx_stone", fx_stone())):
        size = [round(drawing.w * fx_scale), round(drawing.h * fx_scale)]
        s[name] = ("fx/%s.svg" % name, drawing, size)
    s["ingame_deck_bg"] = ("deck/ingame_deck_bg.svg", deck_bg(), [DECK_W, DECK_H])
    s["ingame_deck_slot"] = ("deck/ingame_deck_slot.svg", deck_slot(), tile)
    for f in range(1, 7):
        d = deck_fx(f)
        s["ingame_deck_fx_%d" % f] = ("deck/ingame_deck_fx_%d.svg" % f, d,
                                      [round(d.w * fx_scale), round(d.h * fx_scale)])
    return s
