"""The town's backdrop (the whole 38 x 15 world, ground lines included) and the six places of the world map
(256 x 256 snowy islands)."""

from svgkit import (BLUE, BROWN, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, GOLD, GREEN, ICE, NIGHT, PINE,
                    PURPLE, RED, SKY, SNOW, WHITE, WOOD, YELLOW, Svg, shade, star_points)

# The backdrop spans the world's 38 x 15 units at 100 pixels a unit, the world's origin in its middle, so
# the ground lines below are the world's own: the far hill's ridge at y = 1 (chain stores), the near hill's
# at y = 0 (factories), the ground at y = -2.6 (the tree, the workshop, the paddock) and the snow in front.
UNIT = 100
W, H = 38 * UNIT, 15 * UNIT


def X(x):
    return (x + 19) * UNIT


def Y(y):
    return (7.5 - y) * UNIT


def pine(s, x, ground, h, color=PINE):
    s.rect(x - h * 0.06, ground - h * 0.16, h * 0.12, h * 0.18, DARK_BROWN)
    for k, (top, bottom, half) in enumerate(((0.0, 0.42, 0.22), (0.22, 0.68, 0.3), (0.44, 0.9, 0.38))):
        s.poly([(x, ground - h + top * h), (x + half * h, ground - h + bottom * h),
                (x - half * h, ground - h + bottom * h)], color)
        s.path(f"M{x} {ground - h + top * h} L{x + half * h * 0.45} {ground - h + (top + (bottom - top) * 0.45) * h} "
               f"L{x - half * h * 0.45} {ground - h + (top + (bottom - top) * 0.45) * h} Z", SNOW, outline=False)


def ridge(s, y, color, wave):
    """A snowy hill whose top edge runs along world height y, gently rolling outside the town."""
    d = f"M0 {Y(y) + wave}"
    for k in range(-19, 20, 2):
        lift = 0 if -8 <= k <= 6 else wave * (1 if k % 4 == 1 else -1)
        d += f" L{X(k)} {Y(y) + lift}"
    d += f" L{W} {Y(y)} L{W} {H} L0 {H} Z"
    s.path(d, color, outline=shade(color, 0.9), width=6)


def christmas_tree(s):
    """The tree the decorations hang on, at x = -6.65 on the ground."""
    x, ground = X(-6.65), Y(-2.6)
    s.rect(x - 18, ground - 40, 36, 42, DARK_BROWN)
    tiers = ((-0.15, -1.05, 0.55), (-0.7, -1.75, 0.85), (-1.25, -2.35, 1.12))
    for top, bottom, half in tiers:
        s.poly([(x, Y(top)), (x + half * UNIT, Y(bottom)), (x - half * UNIT, Y(bottom))], PINE, width=6)
        s.path(f"M{x - half * UNIT} {Y(bottom)} Q{x} {Y(bottom) - 24} {x + half * UNIT} {Y(bottom)} "
               f"L{x + half * UNIT * 0.8} {Y(bottom) - 10} Q{x} {Y(bottom) - 30} {x - half * UNIT * 0.8} "
               f"{Y(bottom) - 10} Z", SNOW, outline=False)
    s.poly(star_points(x, Y(-0.12), 22, 9), GOLD)


def workshop(s):
    """The workshop with its front wall taken away: the gallery along the back wall at y = -1.4 and the
    floor at -2.45 hold the furniture; the roof stays well under the near hill's ridge."""
    left, right = X(-5.55), X(1.3)
    top, floor = Y(-0.62), Y(-2.6)
    wall = "#f1d3a0"
    s.rect(left, top, right - left, floor - top, wall, outline=DARK_BROWN, width=8)
    for k in range(int(left) + 60, int(right) - 20, 60):
        s.line(f"M{k} {top + 8} L{k} {floor - 20}", shade(wall, 0.9), 4)
    for wx in (-4.3, -2.1, 0.1):
        s.rect(X(wx) - 26, Y(-0.7), 52, 22, "#26355c", rx=4, outline=DARK_BROWN, width=5)
    s.rect(left, Y(-1.4), right - left, 14, WOOD, outline=DARK_BROWN, width=5)
    for bx in (-5.1, -2.12, 0.85):
        s.line(f"M{X(bx)} {Y(-1.4) + 14} L{X(bx) + 30} {Y(-1.4) + 44}", DARK_BROWN, 6)
    s.rect(left - 10, Y(-2.45), right - left + 20, Y(-2.6) - Y(-2.45), BROWN, outline=DARK_BROWN, width=6)
    for post in (left - 14, right - 16):
        s.rect(post, top - 10, 30, floor - top + 10, BROWN, rx=6, outline=DARK_BROWN, width=6)
    roof = Y(-0.42)
    s.poly([(left - 50, top), (left + 20, roof), (right - 20, roof), (right + 50, top)], RED, width=8)
    s.path(f"M{left - 54} {top - 2} L{left + 16} {roof - 6} L{right - 16} {roof - 6} L{right + 54} {top - 2} "
           f"L{right + 30} {top - 12} L{right - 30} {roof + 4} L{left + 30} {roof + 4} L{left - 30} {top - 12} Z",
           SNOW, outline="#c9d6e6", width=5)
    lights = "M{} {} Q{} {} {} {}".format(left, top + 10, (left + right) / 2, top + 50, right, top + 10)
    s.line(lights, "#24463a", 4)
    for i in range(15):
        t = i / 14
        s.circle(left + (right - left) * t, top + 14 + 80 * t * (1 - t), 8, (RED, GOLD, BLUE, GREEN)[i % 4], width=3)


def paddock(s):
    """The reindeer's open stable and fence on the right of the workshop."""
    left, right = X(1.45), X(5.1)
    s.rect(left + 20, Y(-0.25), right - left - 40, Y(-1.5) - Y(-0.25), "#9c5a3a", outline=DARK_BROWN, width=6)
    s.rect(left + 60, Y(-0.45), right - left - 120, Y(-1.5) - Y(-0.45), "#f0d9a8", outline=False)
    s.poly([(left, Y(-0.3)), ((left + right) / 2, Y(-0.05)), (right, Y(-0.3))], DEEP_GREEN, width=6)
    s.path(f"M{left} {Y(-0.3)} L{(left + right) / 2} {Y(-0.05)} L{right} {Y(-0.3)} L{right - 20} {Y(-0.3) + 10} "
           f"L{(left + right) / 2} {Y(-0.05) + 12} L{left + 20} {Y(-0.3) + 10} Z", SNOW, outline=False)
    for hx in (X(2.0), X(4.6)):
        s.ellipse(hx, Y(-1.5) - 14, 34, 18, GOLD, outline=DEEP_GOLD, width=4)
    for fy in (Y(-1.5), Y(-2.45)):
        s.rect(left, fy - 40, right - left, 10, WOOD, rx=4, width=4)
        s.rect(left, fy - 16, right - left, 10, WOOD, rx=4, width=4)
        for k in range(int(left), int(right) + 1, 60):
            s.rect(k, fy - 56, 12, 60, WOOD, rx=4, width=4)


def cottage(s, x, ground, wall, roof):
    s.rect(x - 70, ground - 90, 140, 92, wall)
    s.poly([(x - 90, ground - 86), (x, ground - 160), (x + 90, ground - 86)], roof, width=6)
    s.path(f"M{x - 92} {ground - 86} L{x} {ground - 162} L{x + 92} {ground - 86} L{x + 76} {ground - 80} "
           f"L{x} {ground - 140} L{x - 76} {ground - 80} Z", SNOW, outline=False)
    s.rect(x - 18, ground - 52, 36, 54, DARK_BROWN, outline=False)
    s.rect(x - 56, ground - 70, 26, 24, YELLOW, outline=DARK_BROWN, width=4)
    s.rect(x + 30, ground - 70, 26, 24, YELLOW, outline=DARK_BROWN, width=4)


def background():
    s = Svg(W, H, 6)
    sky = s.gradient([(0, NIGHT), (0.55, SKY), (1, "#4c6fa8")])
    s.rect(0, 0, W, H, sky, outline=False)
    for i in range(110):
        x = (i * 733 + 97) % W
        y = (i * 389 + 41) % int(Y(2.2))
        s.circle(x, y, 3 + i % 3, WHITE, outline=False, opacity=0.5 + 0.1 * (i % 5))
    s.circle(X(9), Y(5), 90, "#fbf6dc", outline=False)
    s.circle(X(9) - 24, Y(5) - 20, 15, "#ece5c0", outline=False)
    s.circle(X(9) + 22, Y(5) + 28, 11, "#ece5c0", outline=False)
    peaks = [(-19, 1.6), (-16, 3.4), (-13.5, 2.2), (-11, 3.9), (-8.5, 2.4), (-6, 3.6), (-3.5, 2.3), (-1, 3.3),
             (1.5, 2.2), (4, 3.7), (6.5, 2.4), (9, 3.5), (11.5, 2.1), (14, 3.8), (16.5, 2.3), (19, 3.1)]
    s.path("M0 " + str(Y(0.5)) + "".join(f" L{X(x)} {Y(y)}" for x, y in peaks) + f" L{W} {Y(0.5)} Z", "#4a6796",
           outline=False)
    for x, y in peaks:
        if y > 3:
            s.poly([(X(x) - 50, Y(y) + 60), (X(x), Y(y)), (X(x) + 50, Y(y) + 60), (X(x), Y(y) + 40)], SNOW,
                   outline=False)
    ridge(s, 1.0, "#d4e2f4", 20)
    for x in (-15.5, -12.2, 8.2, 11.6, 15.8):
        pine(s, X(x), Y(1.0) + 10, 180, "#2d6b55")
    ridge(s, 0.1, "#e2ecf8", 26)
    for x in (-17.4, -13.9, -10.6, 7.6, 10.4, 14.2, 17.3):
        pine(s, X(x), Y(0.1) + 12, 230)
    s.path(f"M0 {Y(-2.4)} C{X(-12)} {Y(-2.2)} {X(-4)} {Y(-2.7)} {X(2)} {Y(-2.55)} C{X(8)} {Y(-2.4)} {X(14)} "
           f"{Y(-2.7)} {W} {Y(-2.45)} L{W} {H} L0 {H} Z", SNOW, outline="#c9d6e6", width=6)
    for x, wall, roof in ((-11.5, "#c9905e", RED), (-9.2, CREAM, BLUE), (8.6, "#a85a45", DEEP_GREEN),
                          (11.2, "#c9905e", PURPLE)):
        cottage(s, X(x), Y(-2.5), wall, roof)
    for x, h in ((-14.2, 300), (-16.6, 360), (-18.2, 260), (13.4, 320), (15.8, 280), (17.9, 350)):
        pine(s, X(x), Y(-2.6), h)
    christmas_tree(s)
    workshop(s)
    paddock(s)
    s.path(f"M0 {Y(-4.3)} C{X(-10)} {Y(-4.1)} {X(-2)} {Y(-4.45)} {X(4)} {Y(-4.25)} C{X(10)} {Y(-4.1)} {X(15)} "
           f"{Y(-4.4)} {W} {Y(-4.2)} L{W} {H} L0 {H} Z", WHITE, outline=False, opacity=0.6)
    for i in range(70):
        x = (i * 577 + 13) % W
        y = Y(-2.7) + (i * 271) % int(H - Y(-2.7))
        s.circle(x, y, 5 + i % 4, WHITE, outline=False, opacity=0.7)
    return s.text()


# ----- world map ---------------------------------------------------------------------------------


def island(s, top=SNOW):
    s.ellipse(128, 196, 118, 46, "#7fa4cf", outline=False, opacity=0.5)
    s.ellipse(128, 184, 112, 44, "#8d99a8")
    s.ellipse(128, 174, 110, 40, top, outline="#b8c8da")


def village(s):
    island(s)
    for x, y, wall, roof in ((70, 168, "#c9905e", RED), (130, 150, "#a85a45", DEEP_GREEN), (186, 170, CREAM, BLUE)):
        s.rect(x - 26, y - 36, 52, 40, wall)
        s.poly([(x - 34, y - 34), (x, y - 66), (x + 34, y - 34)], roof)
        s.rect(x - 8, y - 22, 16, 26, DARK_BROWN, outline=False)
        s.rect(x - 22, y - 28, 10, 10, YELLOW, outline=False)
    pine(s, 224, 180, 60)


def forest(s):
    island(s)
    for x, ground, h in ((60, 176, 90), (104, 160, 120), (152, 166, 110), (196, 178, 84), (128, 194, 70)):
        pine(s, x, ground, h)


def frozen_lake(s):
    island(s)
    s.ellipse(128, 174, 82, 26, ICE, outline="#8fc1e0")
    s.line("M80 170 Q112 160 140 176 M150 168 Q170 162 186 172", WHITE, 4)
    s.circle(196, 150, 20, WHITE, outline="#b8c8da")
    s.circle(196, 118, 15, WHITE, outline="#b8c8da")
    s.poly([(196, 118), (212, 122), (196, 126)], "#f08a3c")
    s.rect(184, 96, 24, 8, DARK, rx=3)
    s.rect(188, 80, 16, 18, DARK, rx=3)
    s.rect(182, 130, 28, 6, RED, rx=3)
    pine(s, 40, 176, 56)


def mountain(s):
    island(s)
    s.poly([(30, 180), (110, 40), (150, 110), (180, 80), (236, 180)], "#7d8fb0")
    s.poly([(110, 40), (134, 82), (118, 74), (104, 88), (90, 76)], SNOW, outline=False)
    s.poly([(180, 80), (196, 108), (184, 102), (172, 110)], SNOW, outline=False)
    s.line("M110 40 L110 14", DARK, 4)
    s.poly([(110, 14), (136, 22), (110, 30)], RED)


def town(s):
    island(s)
    s.rect(108, 44, 40, 124, "#c9b48a")
    s.poly([(100, 46), (128, 12), (156, 46)], DEEP_GREEN)
    s.circle(128, 72, 14, CREAM, outline=DARK_BROWN)
    s.line("M128 72 L128 62 M128 72 L136 76", DARK, 3)
    for x, h, c in ((62, 70, "#d6e4f7"), (84, 96, "#f3d0dc"), (176, 88, "#cfe8d6"), (202, 64, "#fbe7b0")):
        s.rect(x - 16, 170 - h, 32, h, c)
        for wy in range(int(176 - h), 160, 18):
            s.rect(x - 8, wy, 16, 10, YELLOW, outline=False)


def ice_castle(s):
    island(s)
    ice = "#cbe7f8"
    for x, h in ((56, 100), (200, 100)):
        s.rect(x - 20, 170 - h, 40, h, ice, outline="#7fb4d8")
        s.poly([(x - 26, 172 - h), (x, 130 - h), (x + 26, 172 - h)], PURPLE)
    s.rect(76, 86, 104, 86, ice, outline="#7fb4d8")
    for x in range(80, 180, 20):
        s.rect(x, 74, 12, 16, ice, outline="#7fb4d8")
    s.path("M108 172 L108 130 C108 108 148 108 148 130 L148 172 Z", "#5d8fc9")
    s.rect(120, 28, 16, 50, ice, outline="#7fb4d8")
    s.poly(star_points(128, 24, 16, 7), GOLD)


PLACES = [village, forest, frozen_lake, mountain, town, ice_castle]


def sprites():
    out = [("background", background())]
    for i, draw in enumerate(PLACES):
        s = Svg(256, 256, 4)
        draw(s)
        out.append((f"worldmap_place{i}", s.text()))
    return out
