"""The screens' art: backgrounds, the HUD, buttons and icons, popups, the character, the title,
drawn with the same kit and palette as the board."""

import math

from kit import Svg, fmt, glow, poly, rays, rrect, star4, star5
from palette import (BUTTONS, CREAM_BOTTOM, CREAM_TOP, INK, ITEM_COLOURS, PARCHMENT_BOTTOM,
    PARCHMENT_TOP, RIM, WOOD_BOTTOM, WOOD_LINE, WOOD_MID, WOOD_TOP)
from board_art import coin, gift_box


def sprites():
    """Name -> (file, drawing, size)."""
    s = {}

    def put(name, folder, drawing, size=None):
        s[name] = ("%s/%s.svg" % (folder, name), drawing, size or [drawing.w, drawing.h])

    put("ingame_bg", "ui", background(title=False))
    put("title_bg", "ui", background(title=True))
    put("title_emblem", "ui", title_emblem())
    put("ingame_hud_bar", "ui", hud_bar())
    put("ingame_btn_pause", "ui", round_button("pause", "orange", 84))
    for item in ("hint", "shuffle", "undo"):
        put("ingame_item_%s" % item, "ui", item_button(item))
        put("ui_icon_%s" % item, "ui", item_icon_only(item))
    put("ingame_item_undo_fail", "ui", item_disabled())
    put("ingame_item_count", "ui", count_bubble())
    put("ui_plus", "ui", plus_badge())
    put("ingame_star_on", "ui", star_mark(True, 48))
    put("ingame_star_off", "ui", star_mark(False, 48))
    put("ui_star_big_on", "ui", star_mark(True, 150))
    put("ui_star_big_off", "ui", star_mark(False, 150))
    put("ingame_gauge_bg", "ui", gauge_track(216, 35))
    put("ingame_gauge_fill", "ui", gauge_fill(200, 23, "timegauge"))
    put("ingame_gauge_line", "ui", gauge_line())
    put("ui_star_gauge_bg", "ui", gauge_track(420, 44))
    put("ui_star_gauge_fill", "ui", gauge_fill(400, 30, "stargauge"))
    put("ingame_mission_base", "ui", mission_base())
    put("ingame_mission_type", "ui", mission_type())
    put("ingame_squid_ink_1", "ui", ink(1))
    put("ingame_squid_ink_2", "ui", ink(2))
    put("ingame_shuffle", "ui", shuffle_picture())
    put("ui_coin", "ui", coin_icon())
    put("ui_coin_hud", "ui", coin_hud())
    for name, drawing in characters().items():
        put(name, "char", drawing)
    put("ui_popup_panel", "ui", panel(620, 760))
    put("ui_popup_panel_small", "ui", panel(620, 480))
    put("ui_popup_title", "ui", ribbon())
    for colour in ("green", "orange", "gray", "blue"):
        put("ui_btn_%s" % colour, "ui", pill_button(colour))
        put("ui_btn_square_%s" % colour, "ui", square_button(colour))
    put("ui_btn_close", "ui", round_button("close", "orange", 76))
    for icon in ("home", "play", "retry", "sound_on", "sound_off", "video", "pause", "close"):
        put("ui_icon_%s" % icon, "ui", icon_only(icon))
    put("ui_gift", "ui", gift_picture(opened=False))
    put("ui_gift_open", "ui", gift_picture(opened=True))
    put("ui_fx_burst", "ui", burst())
    put("ui_dim", "ui", dim())
    put("loader_spinner", "ui", spinner())
    put("editor_cell", "editor", editor_cell())
    put("editor_toggle_on", "editor", editor_toggle(True))
    put("editor_toggle_off", "editor", editor_toggle(False))
    put("editor_btn", "editor", pill_button("gray", 160, 56))
    return s


# ---------------------------------------------------------------------------------------------
# Backgrounds
# ---------------------------------------------------------------------------------------------
def background(title):
    svg = Svg(720, 1280)
    top, mid, bottom = (("#a9c98a", "#6f9657", "#3b5630") if title else
                        ("#7f9f68", "#5b7b4b", "#344a2d"))
    svg.add("rect", x=0, y=0, width=720, height=1280,
            fill=svg.linear("bg", [(0, top), (0.55, mid), (1, bottom)]))
    # Light falling from the upper left through leaves.
    for x0, w, o in ((40, 90, 0.10), (180, 50, 0.08), (300, 120, 0.06)):
        svg.path(poly([(x0, -10), (x0 + w, -10), (x0 + w + 420, 1290), (x0 + 300, 1290)]),
                 fill="#fffbe0", fill_opacity=o)
    svg.add("ellipse", cx=140, cy=80, rx=360, ry=300,
            fill=svg.radial("sun", [(0, "#fff6c8", 0.45), (1, "#fff6c8", 0)]))
    # Soft motes of light.
    for x, y, r, o in ((90, 260, 16, 0.12), (620, 180, 24, 0.1), (560, 520, 12, 0.12),
                       (120, 760, 20, 0.08), (650, 880, 14, 0.1), (330, 1180, 26, 0.06),
                       (40, 1060, 12, 0.1), (470, 330, 8, 0.14), (250, 600, 6, 0.16)):
        svg.add("circle", cx=x, cy=y, r=r, fill="#fffbe0", fill_opacity=o)
    # Moss banks along the bottom, darker near the edge.
    for y, c, o in ((1170, "#4f6d3a", 0.7), (1215, "#3c5530", 0.85), (1255, "#2e4325", 1.0)):
        d = "M0 %d " % y
        for k in range(9):
            x = 90 * k
            d += "Q%d %d %d %d " % (x + 45, y - 30 + (k % 3) * 10, x + 90, y)
        d += "V1280 H0 Z"
        svg.path(d, fill=c, fill_opacity=o)
    if title:
        for x, y, sz, rot in ((70, 1150, 40, -20), (650, 1120, 46, 25), (560, 1190, 30, 10)):
            svg.path(leaf_path(x, y, sz), fill="#8fb56a", transform="rotate(%d %d %d)" % (rot, x, y))
    return svg


def leaf_path(cx, cy, s):
    f = fmt
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
            % (f(cx), f(cy + s), f(cx - s * 0.95), f(cy + s * 0.2), f(cx - s * 0.4), f(cy - s * 0.8),
               f(cx), f(cy - s), f(cx + s * 0.4), f(cy - s * 0.8), f(cx + s * 0.95), f(cy + s * 0.2),
               f(cx), f(cy + s)))


def title_emblem():
    """Three stacked tiles under a glowing sprout: the game's mark above the title text."""
    svg = Svg(420, 300)
    svg.add("ellipse", cx=210, cy=150, rx=205, ry=145,
            fill=svg.radial("emglow", glow("#fffbe0", "#fff1a8", 0.9)))
    rays(svg, 210, 130, 70, 150, 16, 16, "#fff6c8", 0.35, rot=5)
    for dx, dy, rot in ((-70, 40, -12), (70, 40, 12), (0, 20, 0)):
        mini_tile(svg, 210 + dx, 150 + dy, 1.25, rot)
    # The sprout on the middle tile.
    svg.path("M210 120 C208 96 212 80 210 60", fill="none", stroke="#4c6a38", stroke_width=7,
             stroke_linecap="round")
    svg.path(leaf_path(0, 0, 26), fill="#7fbf4f", stroke="#3b5229", stroke_width=2,
             transform="translate(186 66) rotate(-55)")
    svg.path(leaf_path(0, 0, 30), fill="#9ad66f", stroke="#3b5229", stroke_width=2,
             transform="translate(236 58) rotate(50)")
    for x, y, r in ((120, 60, 12), (310, 80, 10), (340, 200, 8), (80, 190, 9)):
        svg.path(star4(x, y, r), fill="#ffffff")
    return svg


def mini_tile(svg, cx, cy, s, rot):
    """A small tile, for icons: moss base, cream face."""
    w, h, d = 40 * s, 56 * s, 6 * s
    tr = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    svg.path(rrect(cx - w / 2 + d, cy - h / 2 + d, cx + w / 2 + d, cy + h / 2 + d, 7 * s),
             fill="#4c6a38", transform=tr)
    svg.path(rrect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 7 * s),
             fill=svg.linear("minitile", [(0, CREAM_TOP), (1, CREAM_BOTTOM)]), stroke=RIM,
             stroke_width=1.5, transform=tr)


# ---------------------------------------------------------------------------------------------
# HUD
# ---------------------------------------------------------------------------------------------
def hud_bar():
    svg = Svg(720, 170)
    svg.path("M0 0 H720 V132 Q360 176 0 132 Z", fill="#1c2614", fill_opacity=0.3,
             transform="translate(0 6)")
    svg.path("M0 0 H720 V132 Q360 176 0 132 Z",
             fill=svg.linear("hud", [(0, WOOD_MID), (1, WOOD_BOTTOM)]), stroke=WOOD_LINE,
             stroke_width=2)
    svg.path("M0 120 Q360 162 720 120", fill="none", stroke="#ffe3b8", stroke_width=2,
             stroke_opacity=0.35)
    for y, o in ((30, 0.18), (70, 0.14), (104, 0.16)):
        svg.path("M0 %d C200 %d 500 %d 720 %d" % (y, y - 6, y + 6, y), fill="none",
                 stroke=WOOD_LINE, stroke_width=1.4, stroke_opacity=o)
    return svg


ICON_STROKE = 9


def icon(svg, kind, cx, cy, size, colour="#ffffff", outline=None):
    """A line icon of the given kind, drawn as thick round strokes (size = its box)."""
    s = size / 64.0
    f = fmt
    tr = "translate(%s %s) scale(%s)" % (f(cx - 32 * s), f(cy - 32 * s), f(s))
    paths, fills = icon_shapes(kind)
    for width, col in (((ICON_STROKE + 5), outline), (ICON_STROKE, colour)):
        if col is None:
            continue
        for d in paths:
            svg.path(d, fill="none", stroke=col, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round", transform=tr)
        for d in fills:
            svg.path(d, fill=col, stroke=col, stroke_width=width - ICON_STROKE + 1,
                     stroke_linejoin="round", transform=tr)


def icon_shapes(kind):
    """(stroked paths, filled paths) of an icon in a 64 x 64 box."""
    if kind == "pause":
        return ["M24 16 V48", "M40 16 V48"], []
    if kind == "play":
        return [], ["M22 14 L50 32 L22 50 Z"]
    if kind == "close":
        return ["M18 18 L46 46", "M46 18 L18 46"], []
    if kind == "home":
        return ["M12 32 L32 13 L52 32", "M19 27 V51 H45 V27"], ["M28 51 V38 H36 V51 Z"]
    if kind == "retry":
        return ["M50 34 A18 18 0 1 1 42 17"], ["M36 7 L52 14 L40 27 Z"]
    if kind == "undo":
        return ["M20 26 H40 A13 13 0 0 1 40 52 H26"], ["M8 26 L22 13 L22 39 Z"]
    if kind == "shuffle":
        return (["M8 20 H20 C32 20 32 44 44 44 H50", "M8 44 H20 C26 44 28 38 30 34",
                 "M36 26 C38 22 40 20 44 20 H50"],
                ["M48 11 L60 20 L48 29 Z", "M48 35 L60 44 L48 53 Z"])
    if kind == "hint":
        # A magnifying glass.
        return ["M27 27 m-15 0 a15 15 0 1 0 30 0 a15 15 0 1 0 -30 0", "M38 38 L54 54"], []
    if kind == "sound_on":
        return (["M42 22 Q48 32 42 42", "M49 15 Q60 32 49 49"],
                ["M10 25 H20 L32 14 V50 L20 39 H10 Z"])
    if kind == "sound_off":
        return (["M42 24 L56 40", "M56 24 L42 40"], ["M10 25 H20 L32 14 V50 L20 39 H10 Z"])
    if kind == "video":
        return [], ["M8 18 H42 V46 H8 Z", "M44 28 L58 19 V45 L44 36 Z"]
    raise ValueError(kind)


def round_button(kind, colour, size):
    light, mid, edge, line = BUTTONS[colour]
    svg = Svg(size, size)
    r = size / 2.0 - 2
    c = size / 2.0
    svg.add("circle", cx=c, cy=c + 3, r=r, fill=edge, stroke=line, stroke_width=1.5)
    svg.add("circle", cx=c, cy=c - 1, r=r - 1,
            fill=svg.radial("rb_" + colour, [(0, light), (1, mid)], 0.4, 0.3, 0.75),
            stroke=line, stroke_width=1.5)
    svg.add("ellipse", cx=c - r * 0.2, cy=c - r * 0.5, rx=r * 0.55, ry=r * 0.25, fill="#ffffff",
            fill_opacity=0.35)
    icon(svg, kind, c, c - 1, size * 0.5, "#ffffff", outline=line)
    return svg


def item_button(item):
    """An item button of the HUD: a wooden disc with the item's icon on a coloured badge."""
    svg = Svg(120, 120)
    svg.add("circle", cx=60, cy=64, r=54, fill="#2b1d10", fill_opacity=0.35)
    svg.add("circle", cx=60, cy=60, r=54, fill=svg.linear("itemwood", [(0, WOOD_TOP),
                                                                       (1, WOOD_BOTTOM)]),
            stroke=WOOD_LINE, stroke_width=2)
    svg.add("circle", cx=60, cy=60, r=44,
            fill=svg.radial("itemface", [(0, "#fffdf6"), (1, "#eadbb6")], 0.4, 0.3, 0.8),
            stroke="#c9b487", stroke_width=1.5)
    colour = ITEM_COLOURS[item]
    icon(svg, item, 60, 60, 54, colour, outline=INK)
    return svg


def item_icon_only(item):
    svg = Svg(96, 96)
    icon(svg, item, 48, 48, 80, ITEM_COLOURS[item], outline=INK)
    return svg


def icon_only(kind):
    svg = Svg(64, 64)
    icon(svg, kind, 32, 32, 54, "#ffffff", outline=INK)
    return svg


def item_disabled():
    """Laid over the undo button while nothing can be undone."""
    svg = Svg(120, 120)
    svg.add("circle", cx=60, cy=60, r=54, fill="#3a3a34", fill_opacity=0.55)
    svg.path("M28 92 L92 28", fill="none", stroke="#f3ece0", stroke_width=7,
             stroke_linecap="round", stroke_opacity=0.85)
    return svg


def count_bubble():
    svg = Svg(52, 40)
    svg.path(rrect(2, 4, 50, 38, 16), fill="#7e2119", fill_opacity=0.5)
    svg.path(rrect(2, 2, 50, 36, 16), fill=svg.linear("cnt", [(0, "#ff7d6b"), (1, "#d9412f")]),
             stroke="#ffffff", stroke_width=2.5)
    return svg


def plus_badge():
    light, mid, edge, line = BUTTONS["green"]
    svg = Svg(44, 44)
    svg.add("circle", cx=22, cy=24, r=19, fill=edge)
    svg.add("circle", cx=22, cy=21.5, r=19, fill=svg.linear("plus", [(0, light), (1, mid)]),
            stroke="#ffffff", stroke_width=2.5)
    svg.path("M22 12.5 V30.5 M13 21.5 H31", fill="none", stroke="#ffffff", stroke_width=5,
             stroke_linecap="round")
    return svg


def star_mark(on, size):
    svg = Svg(size, size)
    c = size / 2.0
    r = size * 0.47
    shadow = "translate(%s %s)" % (fmt(size * 0.02), fmt(size * 0.04))
    d = star5(c, c + size * 0.02, r, inner=0.5)
    if on:
        svg.path(d, fill="#8a5a06", fill_opacity=0.4, transform=shadow)
        svg.path(d, fill=svg.radial("staron", [(0, "#fff3a6"), (0.6, "#ffcf3a"), (1, "#f0a010")],
                                    0.45, 0.35, 0.7),
                 stroke="#b8760a", stroke_width=max(1.5, size * 0.03), stroke_linejoin="round")
        svg.path(star5(c - size * 0.03, c - size * 0.02, r * 0.55, inner=0.5), fill="#ffffff",
                 fill_opacity=0.35)
    else:
        svg.path(d, fill="#1c2614", fill_opacity=0.45, stroke="#e9dfc6",
                 stroke_width=max(1.5, size * 0.03), stroke_opacity=0.7, stroke_linejoin="round")
    return svg


def gauge_track(w, h):
    svg = Svg(w, h)
    svg.path(rrect(1, 1, w - 1, h - 1, h / 2.0 - 1), fill="#2c1e10", fill_opacity=0.65,
             stroke="#f3e6c8", stroke_width=2)
    return svg


def gauge_fill(w, h, gid):
    svg = Svg(w, h)
    svg.path(rrect(0, 0, w, h, h / 2.0), fill=svg.linear(gid, [(0, "#d4f58a"), (0.5, "#8fd04f"),
                                                                (1, "#5ea832")]))
    svg.path(rrect(h * 0.3, h * 0.15, w - h * 0.3, h * 0.38, h * 0.12), fill="#ffffff",
             fill_opacity=0.45)
    return svg


def gauge_line():
    svg = Svg(6, 35)
    svg.path(rrect(1, 0, 5, 35, 2), fill="#fff6dc", fill_opacity=0.9)
    return svg


def mission_base():
    """The plate behind the count of tiles still to clear."""
    svg = Svg(170, 64)
    svg.path(rrect(2, 6, 168, 62, 26), fill="#1c2614", fill_opacity=0.35)
    svg.path(rrect(2, 2, 168, 58, 26), fill="#2c1e10", fill_opacity=0.6, stroke="#f3e6c8",
             stroke_width=2, stroke_opacity=0.8)
    return svg


def mission_type():
    """A small tile: the mark beside the count of tiles still to clear."""
    svg = Svg(44, 56)
    mini_tile(svg, 20, 25, 0.85, 0)
    svg.path(leaf_path(20, 25, 11), fill="#8fb56a", stroke="#4c6a38", stroke_width=1.2)
    return svg


def ink(n):
    """Octopus ink over the board."""
    size = 300 if n == 1 else 260
    svg = Svg(size, size)
    c = size / 2.0
    g = svg.radial("ink%d" % n, [(0, "#241a33", 0.95), (0.8, "#2f2344", 0.9), (1, "#3b2d55", 0.8)])
    pts = []
    k = 14 if n == 1 else 11
    for i in range(k * 2):
        a = math.radians(360.0 * i / (k * 2) + n * 7)
        rr = c * (0.62 if i % 2 else 0.8 + 0.12 * ((i * 7) % 3) / 2)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    d = "M%s %s " % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(1, len(pts) + 1, 2):
        p1, p2 = pts[i % len(pts)], pts[(i + 1) % len(pts)]
        d += "Q%s %s %s %s " % (fmt(p1[0]), fmt(p1[1]), fmt(p2[0]), fmt(p2[1]))
    svg.path(d + "Z", fill=g)
    for i in range(7):
        a = math.radians(25 + 51 * i + n * 13)
        rr = c * (0.86 + 0.08 * (i % 2))
        svg.add("circle", cx=c + rr * math.cos(a), cy=c + rr * math.sin(a), r=c * (0.05 + 0.03 * (i % 3)),
                fill="#2f2344", fill_opacity=0.9)
    svg.add("ellipse", cx=c * 0.75, cy=c * 0.7, rx=c * 0.18, ry=c * 0.1, fill="#ffffff",
            fill_opacity=0.12, transform="rotate(-30 %s %s)" % (fmt(c * 0.75), fmt(c * 0.7)))
    return svg


def shuffle_picture():
    svg = Svg(260, 260)
    svg.add("circle", cx=130, cy=130, r=124,
            fill=svg.radial("shufglow", glow("#fffbe0", "#bfe7fa", 0.9)))
    for rot in (0, 180):
        tr = "rotate(%d 130 130)" % rot
        svg.path("M60 118 A72 72 0 0 1 186 82", fill="none", stroke="#23679c", stroke_width=24,
                 stroke_linecap="round", transform=tr)
        svg.path("M60 118 A72 72 0 0 1 186 82", fill="none", stroke="#8fd3f5", stroke_width=16,
                 stroke_linecap="round", transform=tr)
        svg.path(poly([(170, 52), (214, 86), (166, 112)]), fill="#8fd3f5", stroke="#23679c",
                 stroke_width=4, stroke_linejoin="round", transform=tr)
    mini_tile(svg, 130, 130, 1.0, -8)
    return svg


def coin_icon():
    svg = Svg(48, 48)
    coin(svg, 23, 23, 21)
    return svg


def coin_hud():
    """The coin counter's plate; the coin icon and the plus badge sit on it."""
    svg = Svg(220, 64)
    svg.path(rrect(2, 6, 218, 62, 28), fill="#1c2614", fill_opacity=0.35)
    svg.path(rrect(2, 2, 218, 58, 28), fill="#2c1e10", fill_opacity=0.65, stroke="#f3e6c8",
             stroke_width=2, stroke_opacity=0.8)
    return svg


# ---------------------------------------------------------------------------------------------
# The character: a little moss sprite who cheers and frowns beside the board
# ---------------------------------------------------------------------------------------------
def characters():
    return {
        "char_idle": character("idle"),
        "char_good_a": character("good_a"),
        "char_good_b": character("good_b"),
        "char_bad_a": character("bad_a"),
        "char_bad_b": character("bad_b"),
        "char_head_1": character("sad", head_only=True),
        "char_head_2": character("cry", head_only=True),
    }


def character(mood, head_only=False):
    size = 150
    svg = Svg(size, size)
    cx, cy, r = 75, 84, 50
    if head_only:
        cy, r = 80, 58
    f = fmt
    body = svg.radial("mossbody", [(0, "#b6dc8a"), (0.7, "#7fb456"), (1, "#5a8a3c")], 0.4, 0.35, 0.7)
    if not head_only:
        svg.add("ellipse", cx=cx, cy=140, rx=40, ry=7, fill="#1c2614", fill_opacity=0.3)
        # Feet, and arms raised when cheering.
        for dx in (-20, 20):
            svg.add("ellipse", cx=cx + dx, cy=134, rx=13, ry=8, fill="#4c6a38")
        arms_up = mood in ("good_a", "good_b")
        for side in (-1, 1):
            if arms_up:
                d = "M%s %s Q%s %s %s %s" % (f(cx + side * 40), f(cy - 4), f(cx + side * 60),
                                             f(cy - 20), f(cx + side * 58), f(cy - 44))
            else:
                d = "M%s %s Q%s %s %s %s" % (f(cx + side * 42), f(cy + 6), f(cx + side * 58),
                                             f(cy + 16), f(cx + side * 54), f(cy + 32))
            svg.path(d, fill="none", stroke="#4c6a38", stroke_width=9, stroke_linecap="round")
    # The body: a fuzzy moss ball, its fuzz a ring of bumps.
    bumps = []
    for i in range(24):
        a = math.radians(360.0 * i / 24)
        rr = r + (3 if i % 2 else 0)
        bumps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M%s %s " % (f(bumps[0][0]), f(bumps[0][1]))
    for i in range(1, 25, 2):
        p1, p2 = bumps[i % 24], bumps[(i + 1) % 24]
        d += "Q%s %s %s %s " % (f(p1[0] + (p1[0] - cx) * 0.08), f(p1[1] + (p1[1] - cy) * 0.08),
                                f(p2[0]), f(p2[1]))
    svg.path(d + "Z", fill=body, stroke="#3b5229", stroke_width=2.2, stroke_linejoin="round")
    svg.add("ellipse", cx=cx, cy=cy + r * 0.45, rx=r * 0.5, ry=r * 0.3, fill="#e6f3c8",
            fill_opacity=0.45)
    svg.add("ellipse", cx=cx - r * 0.4, cy=cy - r * 0.55, rx=r * 0.25, ry=r * 0.13, fill="#ffffff",
            fill_opacity=0.4, transform="rotate(-25 %s %s)" % (f(cx - r * 0.4), f(cy - r * 0.55)))
    # The sprout on top: it droops when the sprite is sad.
    sad = mood in ("bad_a", "bad_b", "sad", "cry")
    top = cy - r - 2
    if sad:
        svg.path("M%s %s Q%s %s %s %s" % (f(cx), f(top + 4), f(cx + 4), f(top - 18), f(cx + 18),
                                          f(top - 10)),
                 fill="none", stroke="#4c6a38", stroke_width=4.5, stroke_linecap="round")
        svg.path(leaf_path(0, 0, 11), fill="#9ad66f", stroke="#3b5229", stroke_width=1.5,
                 transform="translate(%s %s) rotate(120)" % (f(cx + 22), f(top - 4)))
    else:
        svg.path("M%s %s Q%s %s %s %s" % (f(cx), f(top + 4), f(cx - 2), f(top - 10), f(cx),
                                          f(top - 18)),
                 fill="none", stroke="#4c6a38", stroke_width=4.5, stroke_linecap="round")
        svg.path(leaf_path(0, 0, 12), fill="#9ad66f", stroke="#3b5229", stroke_width=1.5,
                 transform="translate(%s %s) rotate(-55)" % (f(cx - 11), f(top - 22)))
        svg.path(leaf_path(0, 0, 13), fill="#b6e08a", stroke="#3b5229", stroke_width=1.5,
                 transform="translate(%s %s) rotate(50)" % (f(cx + 12), f(top - 24)))
    face(svg, mood, cx, cy - r * 0.05, r)
    if mood == "good_a":
        for x, y, rr in ((cx - 62, cy - 50, 9), (cx + 60, cy - 56, 7), (cx + 64, cy + 4, 6)):
            svg.path(star4(x, y, rr), fill="#fff27a")
    if mood == "good_b":
        svg.path(star5(cx + 56, cy - 58, 11), fill="#ffd54d", stroke="#b8760a", stroke_width=1.2)
    if mood == "bad_b":
        for k in range(3):
            svg.path(star4(cx - 40 + k * 40, cy - r - 20 + (k % 2) * 6, 5), fill="#c9d1d8")
    return svg


def face(svg, mood, cx, cy, r):
    f = fmt
    ex, ey = r * 0.36, cy - r * 0.1
    dark = "#2a2017"
    if mood in ("good_a",):
        for side in (-1, 1):
            svg.path("M%s %s Q%s %s %s %s" % (f(cx + side * ex - 7), f(ey + 2), f(cx + side * ex),
                                              f(ey - 8), f(cx + side * ex + 7), f(ey + 2)),
                     fill="none", stroke=dark, stroke_width=3.5, stroke_linecap="round")
    elif mood == "good_b":
        svg.add("circle", cx=cx - ex, cy=ey, r=6.5, fill=dark)
        svg.add("circle", cx=cx - ex + 2, cy=ey - 2, r=2.2, fill="#ffffff")
        svg.path("M%s %s Q%s %s %s %s" % (f(cx + ex - 7), f(ey), f(cx + ex), f(ey - 6),
                                          f(cx + ex + 7), f(ey)),
                 fill="none", stroke=dark, stroke_width=3.5, stroke_linecap="round")
    elif mood == "bad_b":
        for side in (-1, 1):
            x = cx + side * ex
            svg.path("M%s %s L%s %s M%s %s L%s %s" % (f(x - 5), f(ey - 5), f(x + 5), f(ey + 5),
                                                      f(x + 5), f(ey - 5), f(x - 5), f(ey + 5)),
                     fill="none", stroke=dark, stroke_width=3.2, stroke_linecap="round")
    else:
        for side in (-1, 1):
            svg.add("circle", cx=cx + side * ex, cy=ey, r=7.5, fill=dark)
            svg.add("circle", cx=cx + side * ex + 2.2, cy=ey - 2.4, r=2.6, fill="#ffffff")
        if mood in ("bad_a", "sad", "cry"):
            for side in (-1, 1):
                svg.path("M%s %s L%s %s" % (f(cx + side * (ex - 8)), f(ey - 13),
                                            f(cx + side * (ex + 7)), f(ey - 10)),
                         fill="none", stroke=dark, stroke_width=3, stroke_linecap="round")
    # Cheeks.
    for side in (-1, 1):
        svg.add("ellipse", cx=cx + side * r * 0.58, cy=cy + r * 0.16, rx=7, ry=4.5, fill="#ff9a8a",
                fill_opacity=0.55)
    my = cy + r * 0.22
    if mood in ("good_a", "good_b"):
        svg.path("M%s %s Q%s %s %s %s Z" % (f(cx - 12), f(my - 2), f(cx), f(my + 18), f(cx + 12),
                                            f(my - 2)),
                 fill="#7a2a20", stroke=dark, stroke_width=2.5, stroke_linejoin="round")
    elif mood == "idle":
        svg.path("M%s %s Q%s %s %s %s" % (f(cx - 8), f(my), f(cx), f(my + 7), f(cx + 8), f(my)),
                 fill="none", stroke=dark, stroke_width=3, stroke_linecap="round")
    else:
        svg.path("M%s %s Q%s %s %s %s" % (f(cx - 9), f(my + 6), f(cx), f(my - 3), f(cx + 9),
                                          f(my + 6)),
                 fill="none", stroke=dark, stroke_width=3, stroke_linecap="round")
    if mood == "bad_a":
        svg.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                 % (f(cx + r * 0.75), f(cy - r * 0.55), f(cx + r * 0.62), f(cy - r * 0.3),
                    f(cx + r * 0.66), f(cy - r * 0.18), f(cx + r * 0.78), f(cy - r * 0.18),
                    f(cx + r * 0.9), f(cy - r * 0.18), f(cx + r * 0.9), f(cy - r * 0.32),
                    f(cx + r * 0.75), f(cy - r * 0.55)),
                 fill="#8fd3f5", stroke="#23679c", stroke_width=1.5)
    if mood == "cry":
        for side in (-1, 1):
            x = cx + side * ex
            svg.path("M%s %s Q%s %s %s %s" % (f(x), f(ey + 8), f(x + side * 2), f(ey + 22), f(x),
                                              f(ey + 30)),
                     fill="none", stroke="#8fd3f5", stroke_width=4, stroke_linecap="round")


# ---------------------------------------------------------------------------------------------
# Popups and buttons
# ---------------------------------------------------------------------------------------------
def panel(w, h):
    """A popup's panel: parchment in a wooden frame."""
    svg = Svg(w, h)
    svg.path(rrect(6, 14, w - 6, h - 2, 40), fill="#1c2614", fill_opacity=0.4)
    svg.path(rrect(4, 4, w - 4, h - 10, 40),
             fill=svg.linear("pframe", [(0, WOOD_TOP), (1, WOOD_BOTTOM)]), stroke=WOOD_LINE,
             stroke_width=3)
    svg.path(rrect(22, 22, w - 22, h - 28, 26),
             fill=svg.linear("parch", [(0, PARCHMENT_TOP), (1, PARCHMENT_BOTTOM)]),
             stroke="#c9b487", stroke_width=2)
    svg.path(rrect(32, 32, w - 32, h - 38, 18), fill="none", stroke="#d9c9a0", stroke_width=2,
             stroke_dasharray="10 7", stroke_opacity=0.8)
    for x, y in ((20, 20), (w - 20, 20), (20, h - 26), (w - 20, h - 26)):
        svg.add("circle", cx=x, cy=y, r=8, fill="#7fb456", stroke="#3b5229", stroke_width=2)
        svg.path(leaf_path(x, y, 5), fill="#b6e08a")
    return svg


def ribbon():
    svg = Svg(500, 104)
    light, mid, edge, line = BUTTONS["green"]
    for side in (-1, 1):
        x = 250 + side * 210
        svg.path(poly([(x, 30), (x + side * 36, 30), (x + side * 22, 56), (x + side * 36, 82),
                         (x, 82)]),
                 fill=edge, stroke=line, stroke_width=2, stroke_linejoin="round")
    svg.path("M30 18 Q250 -2 470 18 L470 78 Q250 58 30 78 Z", fill=svg.linear(
        "ribbon", [(0, light), (1, mid)]), stroke=line, stroke_width=2.5, stroke_linejoin="round")
    svg.path("M40 26 Q250 8 460 26", fill="none", stroke="#ffffff", stroke_width=2,
             stroke_opacity=0.45)
    return svg


def pill_button(colour, w=280, h=100):
    light, mid, edge, line = BUTTONS[colour]
    svg = Svg(w, h)
    r = (h - 14) / 2.0
    svg.path(rrect(2, 10, w - 2, h - 2, r), fill=edge, stroke=line, stroke_width=2)
    svg.path(rrect(2, 2, w - 2, h - 10, r), fill=svg.linear("pill_" + colour,
                                                              [(0, light), (1, mid)]),
             stroke=line, stroke_width=2)
    svg.path(rrect(r * 0.6, 8, w - r * 0.6, h * 0.36, h * 0.12), fill="#ffffff",
             fill_opacity=0.3)
    return svg


def square_button(colour):
    """A square button for presses shown by an icon alone (the popups' close and play)."""
    light, mid, edge, line = BUTTONS[colour]
    svg = Svg(120, 120)
    fill = svg.linear("square_" + colour, [(0, light), (1, mid)])
    svg.add("rect", x=2, y=10, width=116, height=108, rx=30, fill=edge, stroke=line,
            stroke_width=2)
    svg.add("rect", x=2, y=2, width=116, height=106, rx=30, fill=fill, stroke=line,
            stroke_width=2)
    svg.add("rect", x=18, y=8, width=84, height=26, rx=12, fill="#ffffff", fill_opacity=0.3)
    return svg


def gift_picture(opened):
    svg = Svg(200, 200)
    svg.add("circle", cx=100, cy=104, r=96,
            fill=svg.radial("giftpic", glow("#fffbe6", "#fff6c8", 0.95)))
    if opened:
        rays(svg, 100, 96, 30, 96, 12, 14, "#fff1a8", 0.6, rot=8)
        for x, y, r in ((60, 40, 10), (146, 50, 8), (100, 22, 12)):
            svg.path(star4(x, y, r), fill="#ffffff")
        gift_box(svg, 100, 130, 2.4)
    else:
        gift_box(svg, 100, 112, 2.8)
    return svg


def burst():
    svg = Svg(300, 300)
    svg.add("circle", cx=150, cy=150, r=148,
            fill=svg.radial("burst", glow("#fffbe0", "#fff1a8", 0.9, core=0.15)))
    rays(svg, 150, 150, 40, 148, 14, 26, "#fff6c8", 0.45)
    return svg


def dim():
    svg = Svg(16, 16)
    svg.add("rect", x=0, y=0, width=16, height=16, fill="#10160c", fill_opacity=0.6)
    return svg


def spinner():
    """Leaves in a ring; the loader turns it."""
    svg = Svg(96, 96)
    for i in range(8):
        a = 45 * i
        o = 0.25 + 0.75 * i / 7.0
        svg.path(leaf_path(48, 16, 11), fill="#9ad66f", fill_opacity=o, stroke="#3b5229",
                 stroke_width=1.2, stroke_opacity=o, transform="rotate(%d 48 48)" % a)
    return svg


def editor_cell():
    """One cell of the editor's grid (34 x 40 units, a tile's 0.8 x 1.2 in small)."""
    svg = Svg(34, 40)
    svg.path(rrect(0.75, 0.75, 33.25, 39.25, 3), fill="#ffffff", fill_opacity=0.06,
             stroke="#fff6dc", stroke_width=1, stroke_opacity=0.45)
    return svg


def editor_toggle(on):
    svg = Svg(40, 40)
    svg.path(rrect(2, 2, 38, 38, 8), fill="#2c1e10", fill_opacity=0.5, stroke="#f3e6c8",
             stroke_width=2)
    if on:
        svg.path("M10 21 L17 28 L30 12", fill="none", stroke="#9ad66f", stroke_width=5,
                 stroke_linecap="round", stroke_linejoin="round")
    return svg
