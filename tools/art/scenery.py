"""The workshop backdrop (1920 x 1080) and the six places of the world map (256 x 256 snowy islands)."""

from svgkit import (BLUE, CREAM, DARK, DARK_BROWN, DEEP_GREEN, GOLD, GREEN, ICE, NIGHT, PINE, PURPLE, RED,
                    SKY, SNOW, WHITE, WOOD, YELLOW, Svg, shade, star_points)

W, H = 1920, 1080


def pine(s, x, ground, h, color=PINE):
    s.rect(x - h * 0.06, ground - h * 0.16, h * 0.12, h * 0.18, DARK_BROWN)
    for k, (top, bottom, half) in enumerate(((0.0, 0.42, 0.22), (0.22, 0.68, 0.3), (0.44, 0.9, 0.38))):
        s.poly([(x, ground - h + top * h), (x + half * h, ground - h + bottom * h),
                (x - half * h, ground - h + bottom * h)], color)
        s.path(f"M{x} {ground - h + top * h} L{x + half * h * 0.45} {ground - h + (top + (bottom - top) * 0.45) * h} "
               f"L{x - half * h * 0.45} {ground - h + (top + (bottom - top) * 0.45) * h} Z", SNOW, outline=False)


def workshop(s, x, ground):
    wall = "#a4523b"
    s.rect(x - 330, ground - 300, 660, 300, wall, rx=8)
    for y in range(ground - 280, ground, 40):
        s.line(f"M{x - 326} {y} L{x + 326} {y}", shade(wall, 0.85), 4)
    s.rect(x + 170, ground - 470, 70, 150, "#7d8794")
    s.rect(x + 160, ground - 486, 90, 24, RED, rx=6)
    for i, (dx, dy, r) in enumerate(((0, -520, 26), (26, -566, 34), (66, -620, 42))):
        s.circle(x + 205 + dx, ground + dy, r, WHITE, outline="#c9d2de", opacity=0.85 - i * 0.15)
    s.poly([(x - 380, ground - 290), (x, ground - 470), (x + 380, ground - 290)], DEEP_GREEN, width=8)
    s.path(f"M{x - 380} {ground - 290} L{x} {ground - 470} L{x + 380} {ground - 290} L{x + 350} {ground - 270} "
           f"L{x} {ground - 430} L{x - 350} {ground - 270} Z", SNOW, outline="#c9d6e6", width=6)
    s.circle(x, ground - 360, 44, CREAM, outline=DARK_BROWN, width=8)
    s.line(f"M{x} {ground - 360} L{x} {ground - 392} M{x} {ground - 360} L{x + 22} {ground - 348}", DARK, 6)
    for wx in (x - 250, x - 140, x + 70, x + 180):
        s.rect(wx, ground - 230, 80, 90, YELLOW, rx=6, outline=DARK_BROWN, width=8)
        s.line(f"M{wx + 40} {ground - 230} L{wx + 40} {ground - 140} M{wx} {ground - 185} L{wx + 80} {ground - 185}",
               DARK_BROWN, 5)
        s.rect(wx - 8, ground - 146, 96, 16, SNOW, rx=8, outline="#c9d6e6", width=4)
    s.path(f"M{x - 60} {ground} L{x - 60} {ground - 120} C{x - 60} {ground - 170} {x + 60} {ground - 170} "
           f"{x + 60} {ground - 120} L{x + 60} {ground} Z", DARK_BROWN, width=8)
    s.circle(x, ground - 150, 30, "none", outline=PINE, width=14)
    s.circle(x, ground - 124, 8, RED)
    lights = "M{} {} Q{} {} {} {}".format(x - 330, ground - 290, x, ground - 250, x + 330, ground - 290)
    s.line(lights, "#24463a", 5)
    for i in range(13):
        t = i / 12
        lx = x - 330 + 660 * t
        ly = ground - 290 + 80 * t * (1 - t) + 6
        s.circle(lx, ly, 10, (RED, GOLD, BLUE, GREEN)[i % 4], width=4)


def background():
    s = Svg(W, H, 6)
    sky = s.gradient([(0, NIGHT), (0.6, SKY), (1, "#4c6fa8")])
    s.rect(0, 0, W, H, sky, outline=False)
    for i in range(60):
        x = (i * 733 + 97) % W
        y = (i * 389 + 41) % 520
        s.circle(x, y, 2 + i % 3, WHITE, outline=False, opacity=0.5 + 0.1 * (i % 5))
    s.circle(1600, 170, 86, "#fbf6dc", outline=False)
    s.circle(1578, 150, 14, "#ece5c0", outline=False)
    s.circle(1620, 196, 10, "#ece5c0", outline=False)
    s.path("M0 560 L180 380 L320 500 L520 300 L720 520 L880 420 L1060 560 L1260 340 L1460 540 L1640 400 "
           "L1800 500 L1920 430 L1920 640 L0 640 Z", "#4a6796", outline=False)
    s.path("M420 390 L520 300 L600 388 L560 370 L520 392 L470 372 Z M1180 410 L1260 340 L1330 410 L1290 392 "
           "L1250 412 L1220 394 Z M1580 448 L1640 400 L1700 450 L1664 438 L1634 452 Z", SNOW, outline=False)
    s.path("M0 620 C320 540 640 600 960 580 C1280 560 1600 520 1920 600 L1920 1080 L0 1080 Z", "#dce8f6",
           outline=False)
    for x, h in ((90, 260), (230, 330), (1700, 310), (1840, 250), (400, 200), (1530, 210)):
        pine(s, x, 660, h)
    workshop(s, 960, 660)
    s.path("M0 700 C400 640 800 690 1200 680 C1500 672 1740 640 1920 680 L1920 1080 L0 1080 Z", SNOW,
           outline=False)
    for x0 in (120, 1500):
        for k in range(7):
            px = x0 + k * 46
            s.rect(px, 690, 14, 70, WOOD, rx=4, width=4)
        s.rect(x0 - 10, 708, 300, 12, WOOD, rx=4, width=4)
        s.rect(x0 - 10, 736, 300, 12, WOOD, rx=4, width=4)
    s.path("M0 880 C300 840 700 900 1000 870 C1300 840 1600 880 1920 850 L1920 1080 L0 1080 Z", WHITE,
           outline=False)
    for i in range(40):
        x = (i * 577 + 13) % W
        y = 560 + (i * 271) % 500
        s.circle(x, y, 4 + i % 4, WHITE, outline=False, opacity=0.7)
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
