"""The colours of the game's art: the board's moss and light, the keys' and octopuses' own
colours, and the screens' wood, parchment and buttons matched to them."""


# The moss and light palette.
CREAM_TOP = "#fffcf3"
CREAM_BOTTOM = "#f1e5c8"
RIM = "#c9b487"
BONE = "#e2d3ad"
MOSS_TOP = "#86a763"
MOSS_BOTTOM = "#4c6a38"
MOSS_LINE = "#3b5229"
KEY_COLOURS = {1: ("#f4c542", "#c98a12", "#7a4f06"),  # light, mid, dark: gold
               2: ("#6cc4f0", "#2a7fc4", "#154a7a"),  # sky blue
               3: ("#f58a9a", "#cf3c55", "#7c1a2c")}  # rose


SQUID_COLOURS = {1: ("#ff9f8a", "#e0604b", "#8c2a1d"),
                 2: ("#c3a1f2", "#8a5bd0", "#4a2a80"),
                 3: ("#8fe0d2", "#2fa595", "#135a51")}

# Colours of the screens, matched to the board's moss and light.
WOOD_TOP, WOOD_MID, WOOD_BOTTOM, WOOD_LINE = "#a77c4f", "#86613c", "#654629", "#3f2b18"
PARCHMENT_TOP, PARCHMENT_BOTTOM = "#fffaf0", "#f3e6c8"
INK = "#4a3520"  # dark brown for icon outlines on light ground
BUTTONS = {  # light, mid, base edge, outline
    "green": ("#9ad66f", "#5da843", "#3c7a2b", "#2a5a1e"),
    "orange": ("#ffc46a", "#f28a2a", "#b85a14", "#7e3a0a"),
    "gray": ("#d9dcd6", "#a5aba2", "#7a8077", "#555a52"),
    "blue": ("#8fd3f5", "#3e9ad6", "#23679c", "#163f63"),
}


ITEM_COLOURS = {"hint": "#f4b63a", "shuffle": "#5fb0e0", "undo": "#8ccf5c"}
