"""The story cards' scenes: backdrops, the cast placed on them, small props and the calm caption band.

A scene is written as one line of words: the backdrop first ("town:night"), then who stands where
("santa@520", "alba3@300~" faces left, "deer0@760*0.8" is smaller, "heart@540,260" floats 260 px above
the ground). The people, reindeer, buildings and items are the game's own figures, so a card and the
sprite it stands for look the same.
"""

import random

import buildings
import items
import people
import reindeer
from svgkit import (BLUE, BROWN, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, DEEP_RED, GOLD, GREEN, GREY,
                    ICE, NIGHT, ORANGE, PINE, PINK, PURPLE, RED, SKY, SNOW, TEAL, WHITE, WOOD, YELLOW, Svg,
                    shade, star_points, tint)
import interface

WIDTH = 1000
NORMAL, TALL = 560, 720
BAND = 150
GAP = 190  # from the ground line to the foot of the page: a strip of floor above the caption band
PARCHMENT = "#f6ead0"

# Extra people of the story, drawn with the workers' figure: the town's children, Santa as a boy and as a
# young man, his father, his teacher, the first part-timer, the girl from the stars and the mayor.
EXTRAS = {
    "kid0": dict(skin=people.SKIN_FAIR, hair="curly", hair_color="#5a3726", hat="beanie", hat_color=BLUE,
                 shirt=RED, legs="#35507a", extra="scarf", extra_color=WHITE),
    "kid1": dict(skin=people.SKIN_BROWN, hair="braids", hair_color="#1f1a22", hat="earmuffs", hat_color=PINK,
                 shirt=PURPLE, legs="#42355e", extra="buttons", extra_color=GOLD),
    "kid2": dict(skin=people.SKIN_TAN, hair="spiky", hair_color="#2a2330", hat="cap", hat_color=GREEN,
                 shirt=ORANGE, legs="#3a5a8c", extra="stripes", extra_color=CREAM),
    "kid3": dict(skin=people.SKIN_LIGHT, hair="ponytail", hair_color="#f1cf6b", hat="elf", hat_color=RED,
                 shirt=TEAL, legs=DEEP_GREEN, extra="freckles", extra_color=RED),
    "boy": dict(skin=people.SKIN_LIGHT, hair="short", hair_color="#b5652e", hat="santa", hat_color=RED,
                shirt=RED, legs="#3b3b46", extra="scarf", extra_color=WHITE),
    "youth": dict(skin=people.SKIN_LIGHT, hair="short", hair_color="#b5652e", hat="santa", hat_color=RED,
                  shirt=RED, legs="#3b3b46", extra="buttons", extra_color=GOLD, beard="#b5652e"),
    "dad": dict(skin=people.SKIN_LIGHT, hair="bald", hair_color="#8a5a3a", hat="cap", hat_color=DARK_BROWN,
                shirt="#6d8a4a", legs="#4a3326", extra="apron", extra_color="#e9d7b8", beard="#8a5a3a"),
    "teacher": dict(skin=people.SKIN_FAIR, hair="bun", hair_color="#9a9aa6", hat=None, hat_color=GREY,
                    shirt="#7a5aa0", legs="#3b3b46", extra="glasses", extra_color=DARK),
    "winnie": dict(skin=people.SKIN_FAIR, hair="ponytail", hair_color="#d8672e", hat="beret", hat_color=GREEN,
                   shirt="#f0b43c", legs="#35507a", extra="freckles", extra_color=RED),
    "lyra": dict(skin="#e9e4f7", hair="long", hair_color="#c9b8f5", hat="crown", hat_color=GOLD,
                 shirt="#5c4bb0", legs="#3a2f73", extra="dress", extra_color=WHITE),
    "mayor": dict(skin=people.SKIN_TAN, hair="bald", hair_color="#7a7a82", hat="tophat", hat_color="#3a2f73",
                  shirt="#3a2f73", legs="#2c2230", extra="bowtie", extra_color=GOLD, mustache=True),
    "elf0": dict(skin=people.SKIN_FAIR, hair="bun", hair_color="#d8672e", hat="elf", hat_color=GREEN,
                 shirt=RED, legs=DEEP_GREEN, extra="buttons", extra_color=GOLD),
    "elf1": dict(skin=people.SKIN_TAN, hair="short", hair_color="#5a3726", hat="elf", hat_color=RED,
                 shirt=GREEN, legs=DEEP_RED, extra="stripes", extra_color=WHITE),
    "elf2": dict(skin=people.SKIN_LIGHT, hair="curly", hair_color="#f1cf6b", hat="elf", hat_color=BLUE,
                 shirt=GOLD, legs="#35507a", extra="freckles", extra_color=RED),
    "mrs": dict(skin=people.SKIN_LIGHT, hair="bun", hair_color="#e8e8ee", hat="crown", hat_color=GOLD,
                shirt=DEEP_RED, legs="#7a1a26", extra="dress", extra_color=WHITE),
}
for look in EXTRAS.values():
    look.setdefault("badge", CREAM)


# ----- backdrops ----------------------------------------------------------------------------------

SKIES = {
    "day": ("#8fc7ee", "#e3f2fb"),
    "dusk": ("#5a4a8a", "#f4a98a"),
    "night": ("#0e1a3a", "#2a4a80"),
}


def sky(s, h, time, rng):
    top, bottom = SKIES[time]
    s.rect(0, 0, WIDTH, h, s.gradient([(0, top), (1, bottom)]), outline=False)
    if time == "night":
        for _ in range(26):
            s.circle(rng.uniform(10, 990), rng.uniform(8, h * 0.7), rng.choice((1.5, 2, 3)), WHITE,
                     outline=False, opacity=rng.choice((0.6, 0.9)))
        s.circle(850, 80, 38, "#fdf3c8", outline=False)
        s.circle(866, 70, 34, top, outline=False, opacity=0.9)
    elif time == "day":
        for cx, cy in ((180, 70), (640, 50)):
            for dx, r in ((-40, 26), (0, 36), (40, 28)):
                s.circle(cx + dx, cy, r, WHITE, outline=False, opacity=0.85)


def hills(s, g, time):
    far = {"day": "#dbe9f7", "dusk": "#c9b8d8", "night": "#5b6f9a"}[time]
    near = {"day": SNOW, "dusk": "#efe3ea", "night": "#a8b8d8"}[time]
    s.path(f"M0 {g - 120} C200 {g - 190} 380 {g - 90} 560 {g - 150} C720 {g - 200} 860 {g - 110} 1000 {g - 160} "
           f"L1000 {g} L0 {g} Z", far, outline=False)
    s.path(f"M0 {g - 40} C260 {g - 90} 620 {g - 20} 1000 {g - 70} L1000 {g + 200} L0 {g + 200} Z", near,
           outline=False)


def ground_snow(s, g, h, time):
    tone = {"day": SNOW, "dusk": "#f3e9ef", "night": "#c2cfe6"}[time]
    s.rect(0, g - 8, WIDTH, h - g + 8, tone, outline=False)
    s.path(f"M0 {g - 8} C300 {g - 20} 700 {g + 4} 1000 {g - 12}", "none", outline=shade(tone, 0.92), width=4)


def cottage(s, x, g, wall, roof, lit):
    window = YELLOW if lit else "#cfe3f2"
    s.rect(x - 60, g - 80, 120, 82, wall)
    s.poly([(x - 78, g - 76), (x, g - 140), (x + 78, g - 76)], roof)
    s.path(f"M{x - 80} {g - 76} L{x} {g - 142} L{x + 80} {g - 76} L{x + 66} {g - 70} L{x} {g - 122} "
           f"L{x - 66} {g - 70} Z", SNOW, outline=False)
    s.rect(x - 15, g - 46, 30, 48, DARK_BROWN, outline=False)
    s.rect(x - 48, g - 62, 22, 20, window, outline=DARK_BROWN, width=3)
    s.rect(x + 26, g - 62, 22, 20, window, outline=DARK_BROWN, width=3)


def pine(s, x, g, h):
    s.rect(x - h * 0.06, g - h * 0.16, h * 0.12, h * 0.18, DARK_BROWN)
    for top, bottom, half in ((0.0, 0.42, 0.22), (0.22, 0.68, 0.3), (0.44, 0.9, 0.38)):
        s.poly([(x, g - h + top * h), (x + half * h, g - h + bottom * h), (x - half * h, g - h + bottom * h)], PINE)
        s.path(f"M{x} {g - h + top * h} L{x + half * h * 0.45} {g - h + (top + (bottom - top) * 0.45) * h} "
               f"L{x - half * h * 0.45} {g - h + (top + (bottom - top) * 0.45) * h} Z", SNOW, outline=False)


def lamp(s, x, g):
    s.rect(x - 5, g - 170, 10, 172, DARK)
    s.rect(x - 16, g - 196, 32, 30, YELLOW, rx=6, outline=DARK)
    s.circle(x, g - 181, 40, YELLOW, outline=False, opacity=0.18)


def outdoor(s, h, time, rng, houses=True):
    g = h - GAP
    sky(s, h, time, rng)
    hills(s, g, time)
    if houses:
        for x, wall, roof in ((120, "#f3e3c3", RED), (330, "#d6e4f7", DEEP_GREEN), (760, "#f6d3b3", BLUE)):
            cottage(s, x, g - 24, wall, roof, time != "day")
    for x, ph in ((40, 110), (560, 140), (930, 120)):
        pine(s, x, g - 10, ph)
    ground_snow(s, g, h, time)
    return g


def town(s, h, time, rng):
    g = outdoor(s, h, time, rng)
    lamp(s, 460, g + 4)
    return g


def hill(s, h, time, rng):
    g = outdoor(s, h, time, rng, houses=False)
    for x, ph in ((220, 90), (700, 100), (820, 70)):
        pine(s, x, g - 6, ph)
    return g


def night(s, h, time, rng):
    return outdoor(s, h, "night", rng)


def north(s, h, time, rng):
    """The top of the world: ice peaks under the northern lights."""
    g = h - GAP
    sky(s, h, "night", rng)
    for i, (color, y) in enumerate((("#5fe0b0", 0.22), ("#7ad0f0", 0.32), ("#b08af0", 0.42))):
        top = h * y
        s.path(f"M0 {top + 40} C250 {top - 40} 500 {top + 80} 750 {top} C850 {top - 30} 950 {top + 20} 1000 {top} "
               f"L1000 {top + 50} C800 {top + 70} 600 {top + 130} 300 {top + 60} C150 {top + 30} 60 {top + 90} 0 "
               f"{top + 90} Z", color, outline=False, opacity=0.35)
    for x, w, peak in ((120, 260, 230), (420, 320, 300), (760, 300, 250), (980, 240, 200)):
        s.poly([(x - w / 2, g), (x, g - peak), (x + w / 2, g)], "#8fa8d0", outline=False)
        s.poly([(x - w * 0.16, g - peak * 0.68), (x, g - peak), (x + w * 0.16, g - peak * 0.68),
                (x + w * 0.05, g - peak * 0.6), (x - w * 0.06, g - peak * 0.64)], SNOW, outline=False)
    ground_snow(s, g, h, "night")
    return g


def sky_only(s, h, time, rng):
    g = h - GAP
    sky(s, h, "night" if time == "day" else time, rng)
    for cx in range(-40, 1100, 150):
        s.circle(cx, g + 60, 90, "#dfe6f5", outline=False, opacity=0.9)
    s.rect(0, g + 40, WIDTH, h - g, "#dfe6f5", outline=False)
    return g


def planks(s, h, g, wall):
    s.rect(0, 0, WIDTH, g, wall, outline=False)
    for x in range(0, WIDTH, 90):
        s.rect(x, 0, 4, g, shade(wall, 0.88), outline=False)


def floor(s, h, g, color):
    s.rect(0, g - 20, WIDTH, h - g + 20, color, outline=False)
    s.rect(0, g - 20, WIDTH, 6, shade(color, 0.8), outline=False)


def back_window(s, x, y, w, hh, time):
    view = {"day": "#bfe3f7", "dusk": "#f4b59a", "night": "#1f3a68"}[time]
    s.rect(x, y, w, hh, view, outline=DARK_BROWN, width=10)
    s.rect(x + w / 2 - 4, y, 8, hh, DARK_BROWN, outline=False)
    s.rect(x, y + hh / 2 - 4, w, 8, DARK_BROWN, outline=False)
    s.rect(x - 8, y + hh, w + 16, 14, WOOD)
    s.path(f"M{x + 6} {y + hh - 6} Q{x + w / 2} {y + hh - 26} {x + w - 6} {y + hh - 6} Z", WHITE, outline=False)


def shelf(s, x, y, w, rng):
    s.rect(x, y, w, 12, WOOD)
    colors = (RED, GREEN, BLUE, PURPLE, GOLD, PINK)
    cx = x + 30
    while cx < x + w - 24:
        size = rng.choice((34, 40, 46))
        box, ribbon = rng.choice(colors), rng.choice((GOLD, WHITE))
        # Shelf boxes are plain boxes with a ribbon: many of them, seen from afar.
        s.rect(cx - size / 2, y - size, size, size, box, rx=4)
        s.rect(cx - 4, y - size, 8, size, ribbon, outline=False)
        cx += size + 14


def workshop(s, h, time, rng):
    g = h - GAP
    planks(s, h, g, "#c98f5c")
    back_window(s, 410, 60, 180, 140, time)
    shelf(s, 40, 150, 300, rng)
    shelf(s, 660, 150, 300, rng)
    shelf(s, 40, 280, 260, rng)
    shelf(s, 700, 280, 260, rng)
    for x, c in ((200, RED), (360, GREEN), (520, GOLD), (680, BLUE), (840, RED)):
        s.circle(x, 20, 9, c, outline=False)
    s.line("M0 12 Q250 34 500 14 Q750 34 1000 12", DEEP_GREEN, 4)
    floor(s, h, g, "#8b5a3c")
    return g


def workshop_old(s, h, time, rng):
    """The empty, dusty workshop of the first days."""
    g = h - GAP
    planks(s, h, g, "#a98a72")
    back_window(s, 410, 60, 180, 140, time)
    s.rect(40, 150, 300, 12, WOOD)
    s.rect(660, 150, 300, 12, WOOD)
    for x, y in ((90, 40), (880, 60), (300, 230)):
        s.line(f"M{x} {y} L{x + 40} {y + 30} M{x + 40} {y} L{x} {y + 30} M{x + 20} {y - 6} L{x + 20} {y + 36}",
               "#e6e0d8", 2, opacity=0.7)
    floor(s, h, g, "#7a5a48")
    return g


def house(s, h, time, rng):
    """Santa's sitting room: striped wallpaper, a fireplace and a window."""
    g = h - GAP
    s.rect(0, 0, WIDTH, g, "#e9cfa8", outline=False)
    for x in range(20, WIDTH, 60):
        s.rect(x, 0, 18, g, "#e2c294", outline=False)
    back_window(s, 120, 70, 160, 130, time)
    with s.group(translate=(620, g - 250), scale=1.0):
        items.fireplace(s)
    floor(s, h, g, "#a0683f")
    s.ellipse(500, g + 40, 260, 34, "#c0463f", outline=False, opacity=0.8)
    return g


def stable(s, h, time, rng):
    g = h - GAP
    planks(s, h, g, "#9c6a44")
    s.rect(0, g - 180, WIDTH, 14, DARK_BROWN, outline=False)
    for x in (140, 500, 860):
        s.rect(x - 10, 0, 20, g, DARK_BROWN, outline=False)
    back_window(s, 270, 50, 130, 100, time)
    floor(s, h, g, "#d9b46a")
    for x in (80, 900):
        s.rect(x - 60, g - 70, 120, 70, "#e8c56a", rx=10)
        s.line(f"M{x - 50} {g - 46} L{x + 50} {g - 46} M{x - 50} {g - 22} L{x + 50} {g - 22}", "#c9a24a", 4)
    return g


def factories(s, h, time, rng):
    g = h - GAP
    sky(s, h, time, rng)
    hills(s, g, time)
    for i, x in ((2, 120), (6, 330), (9, 680), (4, 880)):
        with s.group(translate=(x - 128 * 0.9, g - 20 - 240 * 0.9), scale=0.9):
            buildings.draw_factory(s, i)
    ground_snow(s, g, h, time)
    return g


def city(s, h, time, rng):
    g = h - GAP
    sky(s, h, time, rng)
    for x, w, hh in ((0, 110, 210), (120, 90, 260), (220, 130, 180), (360, 100, 290), (470, 140, 230),
                     (620, 90, 300), (720, 120, 200), (850, 150, 250)):
        wall = "#8a98b8" if time == "night" else "#c3cde0"
        s.rect(x, g - hh, w, hh, wall)
        lit = YELLOW if time != "day" else "#e6eef8"
        for wy in range(int(g - hh + 20), int(g - 60), 52):
            s.rect(x + 12, wy, w - 24, 18, lit, outline=False, opacity=0.85)
    for i, x in ((0, 170), (3, 800)):
        with s.group(translate=(x - 128 * 0.8, g - 10 - 240 * 0.8), scale=0.8):
            buildings.draw_chain_store(s, i)
    ground_snow(s, g, h, time)
    lamp(s, 330, g + 4)
    lamp(s, 700, g + 4)
    return g


def school(s, h, time, rng):
    g = h - GAP
    s.rect(0, 0, WIDTH, g, "#dfe8d2", outline=False)
    s.rect(260, 50, 480, 200, "#2f5a45", outline=DARK_BROWN, width=12)
    for y in (100, 140, 180):
        s.line(f"M300 {y} Q420 {y - 10} {520 + y % 7 * 20} {y}", WHITE, 4, opacity=0.7)
    back_window(s, 40, 60, 150, 140, time)
    back_window(s, 810, 60, 150, 140, time)
    floor(s, h, g, "#b98a5c")
    return g


def shop(s, h, time, rng):
    """The little toy shop of Santa's young years."""
    g = h - GAP
    planks(s, h, g, "#7fa88a")
    back_window(s, 60, 70, 220, 150, time)
    shelf(s, 640, 130, 320, rng)
    shelf(s, 640, 250, 320, rng)
    floor(s, h, g, "#8b5a3c")
    s.rect(360, g - 130, 260, 130, WOOD)
    s.rect(350, g - 140, 280, 16, DARK_BROWN)
    return g


def roof(s, h, time, rng):
    """Rooftops at night with a tall chimney."""
    g = h - GAP
    sky(s, h, "night" if time == "day" else time, rng)
    s.poly([(0, g - 60), (260, g - 200), (520, g - 60)], "#6a3a3a")
    s.poly([(440, g - 40), (760, g - 240), (1000, g - 90), (1000, g), (440, g)], "#7a4040")
    s.rect(600, g - 420, 80, 240, "#b0503c")
    for y in range(int(g - 400), int(g - 190), 30):
        s.line(f"M600 {y} L680 {y}", "#8a3a2c", 3)
    s.rect(588, g - 430, 104, 26, "#8a3a2c")
    s.path(f"M590 {g - 430} Q640 {g - 450} 690 {g - 430}", SNOW, outline=False)
    s.path(f"M0 {g - 60} L260 {g - 200} L520 {g - 60} L500 {g - 54} L260 {g - 182} L20 {g - 54} Z", SNOW,
           outline=False)
    s.rect(0, g - 10, WIDTH, h - g + 10, "#4a2a2a", outline=False)
    return g


def space(s, h, time, rng):
    """The sky far above the clouds, where the girl from the stars comes from."""
    g = h - GAP
    s.rect(0, 0, WIDTH, h, s.gradient([(0, "#120a30"), (1, "#3a2a70")]), outline=False)
    for _ in range(40):
        s.circle(rng.uniform(0, 1000), rng.uniform(0, g), rng.choice((1.5, 2.5, 3.5)), WHITE, outline=False,
                 opacity=rng.choice((0.5, 0.9)))
    for cx, cy, r in ((200, 120, 20), (780, 200, 14)):
        s.poly(star_points(cx, cy, r, r * 0.45), "#fff3b0", outline=False)
    s.circle(860, 90, 50, "#9a7ad6", outline=False)
    s.ellipse(860, 90, 86, 14, "none", outline="#d0c0f0", width=5)
    s.ellipse(500, g + 80, 620, 120, "#7a6ab0", outline=False)
    return g


def letter(s, h, time, rng):
    """A letter from a child, lying on Santa's desk."""
    g = h - GAP
    s.rect(0, 0, WIDTH, h, "#8b5a3c", outline=False)
    for y in range(0, h, 70):
        s.rect(0, y, WIDTH, 3, "#7a4a30", outline=False)
    with s.group(rotate=(-3, 500, g / 2)):
        s.rect(250, 30, 500, g - 20, "#fffaf0", outline="#d8c8a8", width=4)
        for y in range(90, int(g - 40), 40):
            s.line(f"M290 {y} L710 {y}", "#c8d8ea", 2)
            s.line(f"M300 {y - 8} q30 -14 60 0 t60 0 t60 0 t60 {rng.choice((0, -6))} t60 0", "#5a6a9a", 4)
        s.path("M640 70 l14 30 32 4 -24 22 6 32 -28 -16 -28 16 6 -32 -24 -22 32 -4 Z", RED, outline=False)
    return g


def lake(s, h, time, rng):
    g = outdoor(s, h, time, rng, houses=False)
    s.ellipse(500, g + 40, 420, 60, ICE, outline="#9fc8e0", width=4)
    s.line(f"M200 {g + 30} L340 {g + 44} M560 {g + 26} L760 {g + 40}", WHITE, 4, opacity=0.8)
    return g


def sea(s, h, time, rng):
    """A warm beach by a blue sea, far from the snow."""
    g = h - GAP
    sky(s, h, time, rng)
    if time == "day":
        s.circle(820, 90, 50, YELLOW, outline=False)
    s.rect(0, g - 130, WIDTH, 110, "#2f7fc0" if time == "day" else "#1a3a6a", outline=False)
    for x in range(40, WIDTH, 160):
        s.line(f"M{x} {g - 90} q20 -10 40 0", WHITE, 4, opacity=0.7)
    s.path(f"M0 {g - 30} C300 {g - 50} 700 {g - 20} 1000 {g - 40} L1000 {h} L0 {h} Z", "#f2d79a", outline=False)
    s.rect(120, g - 150, 200, 110, WHITE)
    s.poly([(100, g - 146), (220, g - 200), (340, g - 146)], "#e0664a")
    s.rect(200, g - 100, 40, 60, "#2f7fc0", outline=False)
    return g


BACKDROPS = dict(sea=sea, north=north, town=town, hill=hill, night=night, sky=sky_only, workshop=workshop, oldshop=workshop_old,
                 house=house, stable=stable, factories=factories, city=city, school=school, shop=shop, roof=roof,
                 space=space, letter=letter, lake=lake)
INDOORS = {"workshop", "oldshop", "house", "stable", "school", "shop", "letter"}


# ----- props --------------------------------------------------------------------------------------


def heart(s, x, y, r=22):
    s.path(f"M{x} {y + r} C{x - r * 2} {y - r * 0.4} {x - r * 0.9} {y - r * 1.6} {x} {y - r * 0.5} "
           f"C{x + r * 0.9} {y - r * 1.6} {x + r * 2} {y - r * 0.4} {x} {y + r} Z", "#ef5a78")


def sweat(s, x, y):
    s.path(f"M{x} {y - 22} C{x + 14} {y - 2} {x + 12} {y + 12} {x} {y + 12} C{x - 12} {y + 12} {x - 14} {y - 2} "
           f"{x} {y - 22} Z", "#8fd0f5", outline="#4a9ad0", width=3)


def zzz(s, x, y):
    for i, k in enumerate((1.0, 0.8, 0.6)):
        ox, oy, w = x + i * 34, y - i * 36, 26 * k
        s.line(f"M{ox} {oy} L{ox + w} {oy} L{ox} {oy + w} L{ox + w} {oy + w}", "#5a6aa0", 6)


def notes(s, x, y):
    for ox, oy in ((0, 0), (44, -30)):
        s.ellipse(x + ox, y + oy, 13, 10, DARK, outline=False)
        s.line(f"M{x + ox + 11} {y + oy} L{x + ox + 11} {y + oy - 46} L{x + ox + 30} {y + oy - 38}", DARK, 5)


def exclaim(s, x, y):
    s.rect(x - 8, y - 60, 16, 40, RED, rx=6)
    s.circle(x, y - 6, 9, RED)


def question(s, x, y):
    s.line(f"M{x - 16} {y - 46} C{x - 16} {y - 72} {x + 20} {y - 72} {x + 18} {y - 46} "
           f"C{x + 16} {y - 30} {x} {y - 30} {x} {y - 14}", BLUE, 9)
    s.circle(x, y + 4, 7, BLUE)


def sparkles(s, x, y):
    for dx, dy, r in ((0, 0, 22), (-50, 30, 12), (46, 24, 15), (20, -40, 10)):
        interface.sparkle_shape(s, x + dx, y + dy, r, YELLOW)


def coin(s, x, y, r=24):
    interface.coin_shape(s, x, y, r)


def coins(s, x, y):
    for dx, dy in ((-40, 10), (0, 0), (40, 12), (-18, -34), (22, -30), (2, -66)):
        coin(s, x + dx, y + dy, 22)


def gift(s, x, y, color=RED):
    interface.gift_box(s, x, y, 70, 64, box=color, ribbon=GOLD if color != GOLD else RED)


def gifts(s, x, y):
    for dx, dy, w, c in ((-70, 0, 80, RED), (10, 6, 70, GREEN), (80, 0, 76, BLUE), (-30, -62, 64, GOLD),
                         (46, -58, 60, PURPLE), (8, -114, 52, PINK)):
        interface.gift_box(s, x + dx, y + dy, w, w * 0.86, box=c, ribbon=WHITE if c == GOLD else GOLD)


def sack(s, x, y):
    s.path(f"M{x - 46} {y + 40} C{x - 60} {y - 6} {x - 34} {y - 40} {x - 14} {y - 46} L{x + 14} {y - 46} "
           f"C{x + 34} {y - 40} {x + 60} {y - 6} {x + 46} {y + 40} Z", "#b5452f")
    s.rect(x - 18, y - 56, 36, 14, GOLD, rx=7)


def sleigh(s, x, y):
    s.line(f"M{x - 150} {y + 50} L{x + 120} {y + 50} C{x + 170} {y + 50} {x + 176} {y + 10} {x + 146} {y}",
           DEEP_GOLD, 10)
    s.line(f"M{x - 100} {y + 50} L{x - 90} {y + 20} M{x + 80} {y + 50} L{x + 70} {y + 20}", DEEP_GOLD, 8)
    s.path(f"M{x - 160} {y - 70} C{x - 170} {y - 10} {x - 140} {y + 24} {x - 100} {y + 24} L{x + 110} {y + 24} "
           f"C{x + 140} {y + 24} {x + 150} {y - 10} {x + 130} {y - 30} L{x - 40} {y - 30} C{x - 60} {y - 60} "
           f"{x - 110} {y - 90} {x - 160} {y - 70} Z", RED)
    s.path(f"M{x - 150} {y - 40} C{x - 120} {y - 10} {x - 60} {y} {x + 120} {y}", "none", outline=GOLD, width=6)


def tree(s, x, y, full=True):
    """The workshop's Christmas tree; `full` hangs every decoration on it."""
    h = 300
    s.rect(x - 16, y - 40, 32, 44, DARK_BROWN)
    for top, bottom, half in ((0.0, 0.4, 0.2), (0.2, 0.66, 0.29), (0.42, 0.9, 0.37)):
        s.poly([(x, y - h + top * h), (x + half * h, y - h + bottom * h), (x - half * h, y - h + bottom * h)],
               PINE)
    if full:
        for dx, dy, c in ((-50, -90, RED), (40, -110, GOLD), (-20, -160, BLUE), (60, -60, PURPLE), (-80, -50, GOLD),
                          (10, -60, RED), (30, -200, RED), (-40, -210, GOLD)):
            s.circle(x + dx, y + dy, 11, c)
        s.line(f"M{x - 90} {y - 40} Q{x} {y - 10} {x + 100} {y - 50} M{x - 70} {y - 130} Q{x} {y - 100} "
               f"{x + 70} {y - 140}", YELLOW, 5)
    s.poly(star_points(x, y - h, 26, 11), GOLD)


def hall(s, x, y):
    """The great workshop at the top of the world: a roof like an upturned sleigh, a tall chimney."""
    s.rect(x + 110, y - 330, 50, 140, "#b0503c")
    chimney_smoke(s, x + 135, y - 350)
    s.rect(x - 210, y - 200, 420, 200, "#a0623c")
    s.path(f"M{x - 240} {y - 196} C{x - 230} {y - 280} {x + 230} {y - 280} {x + 240} {y - 196} Z", DEEP_RED)
    s.path(f"M{x - 240} {y - 196} C{x - 230} {y - 280} {x + 230} {y - 280} {x + 240} {y - 196} L{x + 220} {y - 206} "
           f"C{x + 200} {y - 258} {x - 200} {y - 258} {x - 220} {y - 206} Z", SNOW, outline=False)
    for wx in (-170, -100, 60, 130):
        s.rect(x + wx, y - 160, 44, 50, YELLOW, outline=DARK_BROWN, width=5)
    s.rect(x - 40, y - 110, 80, 110, DARK_BROWN, rx=30)
    s.circle(x + 20, y - 56, 6, GOLD, outline=False)
    for bx, c in ((-200, RED), (-120, GREEN), (-40, GOLD), (40, BLUE), (120, RED), (200, GREEN)):
        s.circle(x + bx, y - 196, 8, c, outline=False)


def crate(s, x, y):
    s.rect(x - 60, y - 90, 120, 90, WOOD)
    s.line(f"M{x - 60} {y - 60} L{x + 60} {y - 60} M{x - 60} {y - 30} L{x + 60} {y - 30} M{x - 56} {y - 86} "
           f"L{x + 56} {y - 4}", shade(WOOD, 0.7), 5)


def letters(s, x, y):
    """A heap of children's letters."""
    for dx, dy, turn in ((-70, -20, -12), (60, -16, 10), (0, -30, 4), (-36, -62, -8), (40, -66, 14), (0, -98, -4),
                         (-90, -4, 6), (90, -6, -6)):
        with s.group(rotate=(turn, x + dx, y + dy)):
            s.rect(x + dx - 40, y + dy - 26, 80, 52, "#fffaf0", outline="#c8b890", width=3)
            s.line(f"M{x + dx - 40} {y + dy - 26} L{x + dx} {y + dy + 4} L{x + dx + 40} {y + dy - 26}", "#c8b890", 3)
            s.rect(x + dx + 22, y + dy - 20, 12, 14, RED, outline=False)


def bench(s, x, y):
    s.rect(x - 130, y - 80, 260, 24, WOOD)
    s.rect(x - 140, y - 60, 280, 12, DARK_BROWN)
    for dx in (-110, 90):
        s.rect(x + dx, y - 56, 20, 56, DARK_BROWN)


def table(s, x, y):
    s.rect(x - 150, y - 110, 300, 20, WOOD)
    for dx in (-130, 110):
        s.rect(x + dx, y - 90, 20, 90, DARK_BROWN)


def chimney_smoke(s, x, y):
    for i, (dx, dy, r) in enumerate(((0, 0, 20), (20, -40, 28), (50, -90, 36))):
        s.circle(x + dx, y + dy, r, WHITE, outline="#c9d2de", opacity=0.85 - i * 0.15)


def shooting_star(s, x, y):
    s.line(f"M{x} {y} L{x - 180} {y + 70}", "#fff3b0", 6, opacity=0.6)
    s.poly(star_points(x, y, 26, 11), "#fff3b0")


def snowman(s, x, y):
    s.circle(x, y - 50, 52, WHITE, outline="#c9d6e6")
    s.circle(x, y - 140, 38, WHITE, outline="#c9d6e6")
    s.circle(x - 12, y - 148, 5, DARK, outline=False)
    s.circle(x + 12, y - 148, 5, DARK, outline=False)
    s.poly([(x, y - 138), (x + 30, y - 132), (x, y - 128)], ORANGE)
    s.rect(x - 30, y - 186, 60, 12, DARK)
    s.rect(x - 20, y - 226, 40, 44, DARK)


def bubble(s, x, y, inner):
    """A thought bubble with a small picture in it."""
    s.circle(x - 70, y + 90, 10, WHITE, outline="#b8c0cc", width=4)
    s.circle(x - 46, y + 66, 16, WHITE, outline="#b8c0cc", width=4)
    s.ellipse(x, y, 90, 70, WHITE, outline="#b8c0cc", width=5)
    with s.group(translate=(x - 128 * 0.42, y - 128 * 0.42), scale=0.42):
        inner(s)


def moon(s, x, y):
    s.circle(x, y, 60, "#fdf3c8", outline=False)
    s.circle(x + 22, y - 14, 52, "#0e1a3a", outline=False, opacity=0.85)


# ----- new small items (the card pictures of named things the sprites do not show) -------------------


def scarf(s):
    s.path("M40 80 C90 40 170 40 216 80 L200 110 C160 80 96 80 56 110 Z", PURPLE)
    s.path("M150 96 L180 230 L140 236 L120 104 Z", PURPLE)
    for y in (140, 180):
        s.line(f"M136 {y} L172 {y - 4}", CREAM, 8)
    for x in (146, 158, 170):
        s.line(f"M{x} 234 L{x - 2} 252", "#5c3a9a", 4)


def songbook(s):
    s.path("M20 70 C70 50 110 56 128 76 L128 226 C110 206 70 200 20 220 Z", "#2d6fb0")
    s.path("M236 70 C186 50 146 56 128 76 L128 226 C146 206 186 200 236 220 Z", "#3f7fd0")
    s.path("M34 82 C74 68 106 72 122 88 L122 206 C104 192 72 190 34 202 Z", CREAM, outline=False)
    s.path("M222 82 C182 68 150 72 134 88 L134 206 C152 192 184 190 222 202 Z", CREAM, outline=False)
    notes(s, 70, 160)
    notes(s, 164, 170)


def teapot(s):
    s.ellipse(128, 160, 80, 66, "#7fc3b6")
    s.path("M200 150 C240 130 246 100 232 92", "none", outline="#4f9a8c", width=14)
    s.path("M54 136 C20 130 20 190 60 190", "none", outline="#4f9a8c", width=12)
    s.ellipse(128, 100, 46, 12, "#5fa99c")
    s.circle(128, 84, 12, GOLD)
    for x in (100, 128, 156):
        s.circle(x, 170, 9, WHITE, outline=False)
    s.path("M150 60 C140 40 160 30 150 10", "none", outline=GREY, width=5, opacity=0.6)


def ballet_shoes(s):
    for dx, tilt in ((-40, -12), (44, 10)):
        with s.group(rotate=(tilt, 128 + dx, 150)):
            s.ellipse(128 + dx, 170, 40, 78, "#f7b8c8")
            s.ellipse(128 + dx, 182, 26, 50, "#fde3ea", outline=False)
    s.line("M88 110 C60 60 40 60 30 30 M172 110 C200 60 220 60 230 30", "#e07a98", 6)


def telescope(s):
    with s.group(rotate=(-28, 128, 128)):
        s.rect(30, 100, 170, 44, "#3f5a9a", rx=10)
        s.rect(180, 92, 46, 60, "#2d3f73", rx=8)
        s.rect(20, 108, 24, 28, GOLD, rx=4)
    s.line("M120 150 L80 246 M130 150 L130 246 M140 150 L180 246", DARK_BROWN, 8)


def kitten(s):
    s.ellipse(128, 190, 80, 50, "#f0a860")
    s.circle(128, 120, 52, "#f0a860")
    s.poly([(86, 96), (90, 46), (120, 78)], "#f0a860")
    s.poly([(170, 96), (166, 46), (136, 78)], "#f0a860")
    for x in (108, 148):
        s.ellipse(x, 118, 7, 10, DARK, outline=False)
    s.poly([(120, 136), (136, 136), (128, 146)], PINK, outline=False)
    s.line("M206 196 C246 180 240 130 220 126", "#d98a44", 12)
    s.line("M90 90 L100 104 M166 90 L156 104", "#d98a44", 4)


def snowflake(s):
    for a in range(0, 180, 60):
        with s.group(rotate=(a, 128, 128)):
            s.line("M128 20 L128 236 M128 60 L104 40 M128 60 L152 40 M128 196 L104 216 M128 196 L152 216",
                   "#9fd4f2", 12)
            s.line("M128 20 L128 236", WHITE, 4)


def angel(s):
    s.path("M128 90 C60 60 30 110 40 170 C80 150 110 130 128 120 Z", ICE, opacity=0.9)
    s.path("M128 90 C196 60 226 110 216 170 C176 150 146 130 128 120 Z", ICE, opacity=0.9)
    s.path("M128 90 L80 236 L176 236 Z", "#e6f2fb", opacity=0.95)
    s.circle(128, 76, 30, "#fbe3cf")
    s.ellipse(128, 36, 34, 9, "none", outline=GOLD, width=6)


def wreath(s):
    s.circle(128, 128, 96, "none", outline=DEEP_GREEN, width=50)
    s.circle(128, 128, 96, "none", outline=GREEN, width=30)
    for a in range(0, 360, 45):
        import math
        s.circle(128 + 96 * math.cos(math.radians(a)), 128 + 96 * math.sin(math.radians(a)), 10, RED)
    s.path("M128 210 C90 180 70 230 100 236 Z M128 210 C166 180 186 230 156 236 Z", RED)


def music_box(s):
    s.rect(40, 130, 176, 96, "#b0508a", rx=8)
    s.path("M40 130 L60 80 L196 80 L216 130 Z", "#d070aa")
    s.rect(118, 150, 20, 30, GOLD, rx=4)
    s.circle(128, 60, 20, PINK)
    s.line("M128 80 L128 60", GOLD, 4)
    notes(s, 200, 60)


def rocking_horse(s):
    s.path("M30 220 Q128 260 226 220", "none", outline=DARK_BROWN, width=14)
    s.line("M80 226 L96 170 M176 226 L160 170", DARK_BROWN, 10)
    s.ellipse(128, 150, 70, 34, "#f2f2f2")
    s.path("M176 140 L206 70 L236 86 L214 150 Z", "#f2f2f2")
    s.path("M200 70 C180 60 170 100 176 130", "none", outline=RED, width=12)
    s.circle(222, 86, 4, DARK, outline=False)
    s.rect(100, 120, 40, 18, RED, rx=4)


def gingerbread_house(s):
    s.rect(48, 120, 160, 110, "#c07a3c", rx=4)
    s.poly([(30, 126), (128, 40), (226, 126)], "#a0622c")
    s.path("M30 126 L128 40 L226 126 L210 132 L128 62 L46 132 Z", WHITE, outline=False)
    s.rect(108, 170, 40, 60, "#7a4a2a", rx=14)
    for x, c in ((76, RED), (180, GREEN)):
        s.rect(x - 16, 140, 32, 28, "#fde3a4", outline=WHITE, width=4)
        s.circle(x, 204, 9, c)


# Pictures for the named items, by the item names of the shops.
HAPPY_ITEMS = [items.cocoa, scarf, items.toolbox, songbook, teapot, items.sled, ballet_shoes, telescope,
               items.palette, items.pocket_watch, kitten]
DECO_ITEMS = [items.bauble, items.candy_cane, items.bells, items.star, snowflake, items.lights, angel]
INTERIOR_ITEMS = [items.rocking_chair, items.fireplace, wreath, items.stockings, items.grandfather_clock,
                  items.bookshelf, items.rug, items.toy_train, music_box, items.piano, items.chandelier,
                  rocking_horse, gingerbread_house]


# ----- the cast -------------------------------------------------------------------------------------


def _figure(draw, foot_x, foot_y, native_height):
    """Places a drawing whose feet are at (foot_x, foot_y) on its own grid."""
    def place(s, x, y, k, flip):
        sx = -k if flip else k
        with s.group(translate=(x, y), scale=(sx, k)):
            with s.group(translate=(-foot_x, -foot_y)):
                draw(s)
    place.height = native_height
    return place


def _item(draw):
    return _figure(draw, 128, 240, 240)


def cast():
    table_ = {"santa": (_figure(lambda s: people.draw_santa(s, people.SANTA), 256, 474, 400), 0.78)}
    for i, look in enumerate(people.WORKERS):
        table_[f"alba{i}"] = (_figure(lambda s, look=look: people.draw_worker(s, look), 256, 478, 400), 0.68)
    for name, look in EXTRAS.items():
        k = 0.48 if name.startswith(("kid", "elf")) or name == "boy" else 0.68
        table_[name] = (_figure(lambda s, look=look: people.draw_worker(s, look), 256, 478, 400), k)
    for i, d in enumerate(reindeer.DEER):
        table_[f"deer{i}"] = (_figure(lambda s, d=d: reindeer.draw_deer(s, d), 256, reindeer.GROUND, 400), 0.7)
    for i in range(11):
        table_[f"factory{i}"] = (_figure(lambda s, i=i: buildings.draw_factory(s, i), 128, buildings.GROUND, 240),
                                 1.9)
    for i in range(8):
        table_[f"store{i}"] = (_figure(lambda s, i=i: buildings.draw_chain_store(s, i), 128, buildings.GROUND, 240),
                               1.2)
    for prefix, drawers in (("hap", HAPPY_ITEMS), ("deco", DECO_ITEMS), ("int", INTERIOR_ITEMS)):
        for i, draw in enumerate(drawers):
            table_[f"{prefix}{i}"] = (_item(draw), 0.7)
    table_["cookies"] = (_item(items.cookies), 0.7)
    table_["present"] = (_item(lambda s: interface.gift_box(s, 128, 160, 180, 150)), 0.7)
    return table_


CAST = cast()

# Props drawn straight at the page's coordinates: (x, y) is their centre, or their foot for the grounded ones.
PROPS = dict(heart=heart, sweat=sweat, zzz=zzz, notes=notes, exclaim=exclaim, question=question, sparkles=sparkles,
             coin=coin, coins=coins, gift=gift, gifts=gifts, sack=sack, sleigh=sleigh, tree=tree, bench=bench,
             table=table, hall=hall, crate=crate, letters=letters, smoke=chimney_smoke, star=shooting_star, snowman=snowman, moon=moon, lamp=lamp,
             gold=lambda s, x, y: gift(s, x, y, GOLD), green=lambda s, x, y: gift(s, x, y, GREEN),
             bare=lambda s, x, y: tree(s, x, y, full=False))
GROUNDED = {"gift": 32, "gold": 32, "green": 32, "gifts": 36, "sack": 40, "sleigh": 50, "tree": 0, "bare": 0,
            "bench": 0, "table": 0, "crate": 0, "letters": 0, "hall": 0, "snowman": 0, "lamp": 0}


def parse_actor(word):
    """'name@x[,lift][*scale][~]' -> (name, x, lift, scale, flip)."""
    flip = "~" in word
    word = word.replace("~", "")
    k = 1.0
    if "*" in word:
        word, scale = word.split("*")
        k = float(scale)
    name, _, where = word.partition("@")
    x, _, lift = where.partition(",")
    return name, float(x or 500), float(lift or 0), k, flip


def band(s, h):
    top = h - BAND
    s.rect(0, top, WIDTH, BAND, PARCHMENT, outline=False)
    s.rect(0, top, WIDTH, 6, "#d9c08e", outline=False)
    s.rect(0, top + 10, WIDTH, 2, "#e6d3aa", outline=False)


def falling_snow(s, h, rng):
    for _ in range(36):
        s.circle(rng.uniform(0, 1000), rng.uniform(0, h - BAND - 10), rng.choice((3, 4, 5)), WHITE, outline=False,
                 opacity=0.85)


def draw(scene, seed):
    """One page's SVG text from its scene line."""
    words = scene.split()
    backdrop, _, time = words[0].partition(":")
    flags = {w for w in words[1:] if "@" not in w}
    actors = [parse_actor(w) for w in words[1:] if "@" in w]
    h = TALL if "tall" in flags else NORMAL
    rng = random.Random(seed)
    s = Svg(WIDTH, h, 5)
    g = BACKDROPS[backdrop](s, h, time or ("night" if backdrop in ("night", "space", "roof", "sky") else "day"), rng)
    for name, x, lift, k, flip in actors:
        if name in CAST:
            place, base = CAST[name]
            place(s, x, g + 10 - lift, base * k, flip)
        elif name.startswith("think="):
            inner = CAST[name[6:]][0]
            fit = 220 / inner.height  # whatever is thought of fills the bubble, a reindeer as much as a mug
            bubble(s, x, g - lift, lambda s_, inner=inner, fit=fit: inner(s_, 128, 236, fit, False))
        elif name in PROPS:
            y = g + 10 - lift - GROUNDED.get(name, 0) * k
            if k != 1.0:
                with s.group(translate=(x, y), scale=k):
                    PROPS[name](s, 0, 0)
            else:
                PROPS[name](s, x, y)
        else:
            raise ValueError(f"unknown figure '{name}' in scene '{scene}'")
    if "snow" in flags:
        falling_snow(s, h, rng)
    band(s, h)
    return s.text()
