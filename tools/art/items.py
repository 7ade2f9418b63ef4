"""The asset items on 256 x 256: tree decorations, interior furniture and each worker's happiness item."""

import math

from svgkit import (BLUE, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, DEEP_RED, GOLD, GREEN, GREY, ICE,
                    ORANGE, PINE, PINK, PURPLE, RED, SNOW, TEAL, WHITE, WOOD, YELLOW, Svg, ring_points, shade,
                    star_points, tint)

SIZE = 256


def canvas():
    return Svg(SIZE, SIZE, 4)


def shine(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, WHITE, outline=False, opacity=0.55)


# ----- tree decorations --------------------------------------------------------------------------


def bauble(s):
    s.line("M128 20 L128 44", GREY, 4)
    s.rect(112, 40, 32, 22, GOLD, rx=4)
    s.circle(128, 140, 86, RED)
    s.path("M46 126 C90 110 166 110 210 126 L212 150 C166 134 90 134 44 150 Z", GOLD, outline=False)
    for x in (76, 128, 180):
        s.circle(x, 186, 9, WHITE, outline=False)
    shine(s, 94, 96, 20, 12)


def candy_cane(s):
    d = "M150 232 L150 82 C150 34 78 34 78 82"
    s.line(d, "#c7c9d4", 44)
    s.line(d, WHITE, 36)
    for y in (96, 132, 168, 204):
        s.line(f"M132 {y + 12} L168 {y - 8}", RED, 12)
    s.line("M84 62 L110 50 M124 44 L140 56", RED, 12)


def star(s):
    s.poly(star_points(128, 132, 112, 48), GOLD, outline=DEEP_GOLD, width=6)
    s.poly(star_points(128, 132, 70, 30), YELLOW, outline=False)
    shine(s, 100, 92, 14, 8)


def lights(s):
    s.line("M12 70 C70 130 120 130 128 100 C140 150 200 160 244 90", "#245238", 6)
    for i, (x, y) in enumerate(((40, 102), (86, 124), (128, 112), (170, 140), (214, 120))):
        c = (RED, GOLD, BLUE, GREEN, PINK)[i]
        with s.group(rotate=(-15 + i * 10, x, y)):
            s.rect(x - 8, y - 4, 16, 16, GREY, rx=3)
            s.ellipse(x, y + 34, 18, 26, c)
            shine(s, x - 5, y + 26, 5, 8)


def bells(s):
    for x, angle in ((82, 18), (174, -18)):
        with s.group(rotate=(angle, 128, 64)):
            s.circle(x, 210, 14, DEEP_GOLD)
            s.path(f"M{x - 44} 200 C{x - 38} 160 {x - 40} 90 {x} 86 C{x + 40} 90 {x + 38} 160 {x + 44} 200 Z", GOLD)
            s.rect(x - 50, 192, 100, 18, DEEP_GOLD, rx=9)
            shine(s, x - 18, 130, 7, 20)
    s.path("M128 64 C100 30 72 40 84 64 C72 88 100 92 128 64 Z", RED)
    s.path("M128 64 C156 30 184 40 172 64 C184 88 156 92 128 64 Z", RED)
    s.path("M120 70 L104 118 L122 106 Z M136 70 L152 118 L134 106 Z", RED)
    s.circle(128, 64, 12, DEEP_RED)


def gingerbread(s):
    c = "#c57a3e"
    s.circle(128, 64, 40, c)
    s.path("M70 110 C70 94 186 94 186 110 L214 124 C226 132 222 150 206 150 L180 144 L188 206 "
           "L196 226 C198 240 180 244 170 236 L128 196 L86 236 C76 244 58 240 60 226 L68 206 L76 144 "
           "L50 150 C34 150 30 132 42 124 Z", c)
    for y in (126, 156):
        s.circle(128, y, 8, RED)
    s.circle(114, 58, 6, DARK, outline=False)
    s.circle(142, 58, 6, DARK, outline=False)
    s.line("M112 78 Q128 92 144 78", WHITE, 5)
    s.line("M50 130 L66 136 M190 136 L206 130 M78 212 L92 204 M164 204 L178 212", WHITE, 5)


def decorated_tree(s):
    s.rect(112, 206, 32, 36, DARK_BROWN, rx=4)
    for top, bottom, half in ((30, 110, 56), (70, 160, 80), (110, 214, 104)):
        s.poly([(128, top), (128 + half, bottom), (128 - half, bottom)], PINE)
    s.line("M86 100 Q128 120 166 96 M64 150 Q128 176 190 146 M44 202 Q128 226 210 198", GOLD, 6)
    for x, y, c in ((106, 88, RED), (150, 122, BLUE), (96, 138, GOLD), (170, 170, RED), (86, 186, PINK),
                    (128, 160, WHITE), (140, 200, GOLD), (196, 210, BLUE)):
        s.circle(x, y, 9, c)
    s.poly(star_points(128, 30, 26, 11), GOLD)


TREE_DECOS = [bauble, candy_cane, star, lights, bells, gingerbread, decorated_tree]


# ----- interior ----------------------------------------------------------------------------------


def rug(s):
    s.ellipse(128, 160, 118, 64, RED)
    s.ellipse(128, 160, 92, 46, GOLD)
    s.ellipse(128, 160, 62, 28, DEEP_GREEN)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(128 + 104 * math.cos(a), 160 + 55 * math.sin(a), 5, CREAM, outline=False)


def armchair(s):
    c = "#4f8bc9"
    s.rect(52, 40, 152, 130, c, rx=36)
    s.rect(30, 110, 50, 100, shade(c, 0.88), rx=22)
    s.rect(176, 110, 50, 100, shade(c, 0.88), rx=22)
    s.rect(66, 138, 124, 56, tint(c, 0.2), rx=18)
    s.rect(40, 198, 176, 20, shade(c, 0.75), rx=10)
    s.rect(52, 216, 16, 24, DARK_BROWN, rx=4)
    s.rect(188, 216, 16, 24, DARK_BROWN, rx=4)
    s.rect(98, 70, 60, 44, CREAM, rx=14)


def fireplace(s):
    brick = "#b5553c"
    s.rect(20, 40, 216, 200, brick, rx=8)
    for y in range(60, 230, 30):
        s.line(f"M24 {y} L232 {y}", shade(brick, 0.8), 3)
    s.rect(10, 28, 236, 28, CREAM, rx=8)
    s.path("M62 240 L62 140 C62 96 194 96 194 140 L194 240 Z", DARK)
    s.path("M92 230 C80 190 106 170 112 150 C122 176 136 160 134 136 C160 164 174 196 162 230 Z", ORANGE,
           outline=False)
    s.path("M108 230 C102 206 118 196 122 180 C130 198 146 196 144 230 Z", YELLOW, outline=False)
    s.rect(78, 224, 100, 14, DARK_BROWN, rx=6)
    for x, c in ((60, RED), (196, GREEN)):
        s.path(f"M{x - 14} 56 L{x + 10} 56 L{x + 10} 88 L{x + 24} 100 C{x + 26} 116 {x} 118 {x - 6} 106 "
               f"L{x - 14} 96 Z", c)
        s.rect(x - 16, 54, 28, 12, WHITE, rx=4)


def grandfather_clock(s):
    s.path("M78 60 C78 18 178 18 178 60 Z", WOOD)
    s.rect(78, 56, 100, 186, WOOD, rx=6)
    s.circle(128, 72, 36, CREAM)
    s.line("M128 72 L128 50 M128 72 L146 80", DARK, 5)
    s.rect(100, 118, 56, 100, shade(WOOD, 0.7), rx=20)
    s.line("M128 122 L128 182", GOLD, 4)
    s.circle(128, 190, 16, GOLD)
    s.rect(70, 232, 116, 14, shade(WOOD, 0.8), rx=6)


def bookshelf(s):
    s.rect(36, 20, 184, 224, WOOD, rx=6)
    for y in (28, 98, 168):
        s.rect(48, y, 160, 62, shade(WOOD, 0.6), outline=False)
        x = 52
        for i, w in enumerate((16, 22, 14, 26, 18, 20, 16)):
            if x + w > 206:
                break
            h = 46 + (i * 7 + y) % 14
            s.rect(x, y + 60 - h, w, h, (RED, BLUE, GREEN, GOLD, PURPLE, TEAL, ORANGE)[(i + y // 70) % 7], rx=2)
            x += w + 2


def floor_lamp(s):
    s.ellipse(128, 236, 50, 12, DARK_BROWN)
    s.rect(122, 90, 12, 146, GREY)
    s.path("M72 100 L100 26 L156 26 L184 100 Z", GOLD)
    s.path("M84 96 L108 34 L118 34 L100 96 Z", YELLOW, outline=False, opacity=0.7)
    s.line("M150 100 L150 136", DARK, 3)
    s.circle(150, 140, 6, RED)


def tea_table(s):
    s.ellipse(128, 130, 110, 34, WOOD)
    s.rect(44, 140, 14, 96, shade(WOOD, 0.8), rx=5)
    s.rect(198, 140, 14, 96, shade(WOOD, 0.8), rx=5)
    s.rect(121, 150, 14, 90, shade(WOOD, 0.8), rx=5)
    s.path("M88 80 L92 122 C92 132 136 132 136 122 L140 80 Z", WHITE, outline="#c3c9d2")
    s.path("M140 88 C160 88 160 112 138 112", "none", outline="#c3c9d2", width=6)
    s.path("M96 72 L130 72 L116 58 Z", WHITE, outline="#c3c9d2")
    s.ellipse(176, 120, 26, 8, WHITE, outline="#c3c9d2")
    for x in (168, 184):
        s.circle(x, 114, 8, "#c98a4b")


def rocking_chair(s):
    c = "#a9683c"
    s.line("M40 226 C90 250 170 250 220 214", shade(c, 0.8), 12)
    s.line("M76 230 L76 40 M146 234 L150 40", c, 12)
    for y in (60, 90, 120):
        s.line(f"M76 {y} L150 {y}", c, 8)
    s.line("M76 150 L200 150 M196 150 L198 232", c, 12)
    s.rect(80, 134, 124, 22, RED, rx=10)


def piano(s):
    s.rect(28, 40, 200, 150, DARK, rx=10)
    s.rect(20, 132, 216, 30, "#3a3140", rx=6)
    s.rect(30, 136, 196, 18, WHITE, outline="#cfd3da", width=2)
    for x in range(44, 220, 16):
        s.rect(x, 136, 8, 10, DARK, outline=False)
    s.rect(40, 190, 14, 50, DARK, rx=4)
    s.rect(202, 190, 14, 50, DARK, rx=4)
    s.rect(86, 62, 84, 50, CREAM, rx=4)
    s.line("M98 78 L158 78 M98 92 L158 92", GREY, 3)
    s.circle(58, 70, 12, GOLD)
    s.rect(54, 26, 8, 34, CREAM, outline=False)


def window(s):
    s.rect(44, 30, 168, 196, SNOW, rx=10, outline="#8a9bb5")
    s.rect(56, 42, 144, 172, "#254a86", rx=4)
    s.circle(150, 86, 22, "#f6f1d3")
    for x, y in ((80, 70), (120, 130), (176, 160), (90, 180)):
        s.circle(x, y, 4, WHITE, outline=False)
    s.line("M128 42 L128 214 M56 128 L200 128", SNOW, 8)
    s.path("M28 20 L96 20 C80 100 80 160 60 236 L28 236 Z", RED)
    s.path("M228 20 L160 20 C176 100 176 160 196 236 L228 236 Z", RED)
    s.rect(20, 10, 216, 18, WOOD, rx=8)
    s.circle(128, 34, 30, "none", outline=PINE, width=14)
    s.circle(128, 62, 8, RED)


def stockings(s):
    s.line("M10 40 Q128 80 246 40", DARK_BROWN, 5)
    for x, c, y in ((56, RED, 48), (128, GREEN, 60), (200, BLUE, 48)):
        s.path(f"M{x - 22} {y} L{x + 18} {y} L{x + 18} {y + 110} C{x + 18} {y + 150} {x - 50} {y + 160} "
               f"{x - 56} {y + 130} C{x - 58} {y + 110} {x - 30} {y + 108} {x - 22} {y + 100} Z", c)
        s.rect(x - 28, y - 6, 52, 26, WHITE, rx=8)
        s.circle(x - 2, y + 70, 8, WHITE, outline=False)


def toy_train(s):
    s.line("M14 220 L242 220", DARK_BROWN, 8)
    s.rect(130, 110, 96, 86, RED, rx=8)
    s.rect(150, 124, 40, 34, ICE, rx=4)
    s.rect(126, 92, 108, 22, DARK, rx=6)
    s.rect(40, 140, 96, 56, GREEN, rx=8)
    s.rect(52, 96, 26, 46, DARK, rx=4)
    s.rect(46, 88, 38, 14, GOLD, rx=4)
    for x in (64, 112, 160, 206):
        s.circle(x, 204, 18, DARK)
        s.circle(x, 204, 7, GOLD, outline=False)
    s.circle(68, 64, 14, WHITE, outline=GREY, opacity=0.8)
    s.circle(92, 44, 18, WHITE, outline=GREY, opacity=0.7)


def chandelier(s):
    s.line("M128 0 L128 60", GREY, 6)
    s.path("M40 120 C60 170 196 170 216 120 Z", GOLD)
    s.ellipse(128, 118, 92, 18, DEEP_GOLD)
    for x in (56, 92, 128, 164, 200):
        s.rect(x - 7, 70, 14, 44, CREAM, rx=4)
        s.path(f"M{x} 46 C{x + 12} 60 {x + 8} 72 {x} 72 C{x - 8} 72 {x - 12} 60 {x} 46 Z", ORANGE)
    for x in (70, 108, 148, 186):
        s.path(f"M{x} 160 L{x - 8} 182 L{x} 204 L{x + 8} 182 Z", ICE)
    s.circle(128, 60, 12, GOLD)


INTERIORS = [rug, armchair, fireplace, grandfather_clock, bookshelf, floor_lamp, tea_table, rocking_chair,
             piano, window, stockings, toy_train, chandelier]


# ----- happiness items (one per worker) ----------------------------------------------------------


def cocoa(s):
    s.path("M60 90 L70 220 C72 236 172 236 174 220 L184 90 Z", RED)
    s.path("M182 120 C236 116 236 190 176 190", "none", outline=DEEP_RED, width=16)
    s.ellipse(122, 90, 62, 16, "#7a4a2e")
    for x, y in ((100, 80), (130, 74), (148, 86)):
        s.rect(x - 12, y - 12, 24, 24, WHITE, rx=6)
    s.path("M98 60 C84 40 110 30 98 10 M140 58 C126 40 152 30 140 8", "none", outline=GREY, width=5,
           opacity=0.6)
    s.rect(68, 140, 108, 24, WHITE, outline=False, opacity=0.8)


def guitar(s):
    with s.group(rotate=(35, 128, 128)):
        s.rect(118, 2, 20, 30, DARK_BROWN, rx=4)
        s.rect(120, 24, 16, 100, DARK_BROWN)
        s.path("M128 100 C86 100 92 146 98 152 C60 168 70 246 128 246 C186 246 196 168 158 152 "
               "C164 146 170 100 128 100 Z", ORANGE)
        s.circle(128, 170, 18, DARK)
        s.rect(106, 210, 44, 10, DARK_BROWN, rx=3)


def cookies(s):
    s.ellipse(128, 180, 118, 44, WHITE, outline="#c3c9d2")
    s.ellipse(128, 174, 90, 30, "#eef1f5", outline=False)
    for x, y in ((84, 150), (128, 132), (172, 150), (128, 168)):
        s.circle(x, y, 36, "#d89a5b")
        for dx, dy in ((-12, -8), (10, -12), (0, 10), (14, 8)):
            s.circle(x + dx, y + dy, 5, DARK_BROWN, outline=False)


def controller(s):
    c = "#5b5f73"
    s.path("M44 100 C20 100 10 200 38 210 C62 218 76 182 92 176 L164 176 C180 182 194 218 218 210 "
           "C246 200 236 100 212 100 Z", c)
    s.rect(58, 126, 40, 14, DARK, rx=3)
    s.rect(71, 113, 14, 40, DARK, rx=3)
    for x, y, col in ((180, 116, RED), (200, 134, GREEN), (160, 134, BLUE), (180, 152, GOLD)):
        s.circle(x, y, 10, col)
    s.rect(112, 122, 32, 10, GREY, rx=5)


def snow_globe(s):
    s.path("M58 210 L198 210 L214 246 L42 246 Z", WOOD)
    s.circle(128, 122, 96, ICE, opacity=0.85)
    s.ellipse(128, 192, 80, 22, SNOW, outline=False)
    s.rect(108, 138, 40, 50, RED, rx=4)
    s.poly([(100, 140), (128, 112), (156, 140)], WHITE)
    s.rect(122, 162, 12, 26, GOLD, outline=False)
    for x, y in ((70, 96), (98, 60), (160, 70), (186, 120), (86, 146), (170, 160)):
        s.circle(x, y, 5, WHITE, outline=False)
    shine(s, 84, 70, 16, 26)


def sled(s):
    s.line("M30 200 L210 200 C240 200 246 170 226 160", GREY, 10)
    s.line("M70 200 L80 170 M180 200 L170 170", GREY, 8)
    s.path("M40 120 L206 120 L196 170 L52 170 Z", RED)
    s.path("M40 120 C30 90 50 70 70 80", "none", outline=DEEP_RED, width=12)
    for x in (80, 120, 160):
        s.line(f"M{x} 124 L{x - 4} 166", tint(RED, 0.3), 4)
    s.line("M206 120 C226 100 246 110 240 60", GOLD, 6)


def pocket_watch(s):
    s.line("M128 10 C170 10 190 40 170 60", GOLD, 6)
    s.rect(116, 30, 24, 24, DEEP_GOLD, rx=4)
    s.circle(128, 148, 92, GOLD, outline=DEEP_GOLD, width=6)
    s.circle(128, 148, 74, CREAM)
    for x, y in ring_points(128, 148, 60, 12, -90):
        s.circle(x, y, 5, DARK, outline=False)
    s.line("M128 148 L128 100 M128 148 L162 166", DARK, 7)
    s.circle(128, 148, 8, RED)


def palette(s):
    s.path("M128 30 C50 30 14 90 22 150 C30 210 90 236 132 226 C160 220 156 192 140 182 C124 170 136 148 "
           "158 150 C200 154 236 138 236 104 C236 60 190 30 128 30 Z", "#e6c08c")
    s.circle(82, 178, 18, "#f5f0e6", outline="#c9a777")
    for x, y, c in ((70, 104, RED), (110, 72, BLUE), (158, 70, GREEN), (198, 98, YELLOW), (60, 142, PURPLE)):
        s.circle(x, y, 18, c)
    with s.group(rotate=(40, 190, 190)):
        s.rect(180, 110, 18, 120, WOOD, rx=8)
        s.rect(180, 96, 18, 24, GREY)
        s.path("M180 96 C180 70 198 70 198 96 Z", RED)


def cake(s):
    s.rect(38, 130, 180, 96, PINK, rx=12)
    s.rect(60, 76, 136, 64, WHITE, rx=12, outline="#d9c9cf")
    s.path("M38 144 C58 164 78 144 98 164 C118 144 138 164 158 144 C178 164 198 144 218 164 L218 136 "
           "L38 136 Z", WHITE, outline=False)
    for x in (70, 106, 150, 186):
        s.circle(x, 190, 9, RED)
    s.rect(118, 30, 20, 48, "#8ad0ff", rx=6)
    s.path("M128 4 C140 18 136 28 128 28 C120 28 116 18 128 4 Z", ORANGE)
    s.ellipse(128, 230, 110, 12, "#e8e8ee", outline="#c3c9d2")


def toolbox(s):
    s.path("M88 96 L88 70 C88 56 168 56 168 70 L168 96", "none", outline=DARK, width=12)
    s.rect(24, 92, 208, 132, RED, rx=12)
    s.rect(24, 134, 208, 18, DEEP_RED, outline=False)
    s.rect(112, 126, 32, 34, GREY, rx=4)
    with s.group(rotate=(-30, 180, 70)):
        s.rect(170, 30, 16, 80, WOOD, rx=4)
        s.rect(150, 24, 56, 24, GREY, rx=4)
    s.line("M50 90 L70 40", GREY, 10)


def skates(s):
    for ox in (0, 90):
        s.path(f"M{30 + ox} 40 L{88 + ox} 40 L{92 + ox} 130 L{134 + ox} 150 C{150 + ox} 158 {150 + ox} 184 "
               f"{134 + ox} 186 L{32 + ox} 186 Z", WHITE, outline="#aeb8c6")
        s.line(f"M{52 + ox} 60 L{80 + ox} 60 M{52 + ox} 84 L{82 + ox} 84 M{52 + ox} 108 L{84 + ox} 108", RED, 5)
        s.line(f"M{40 + ox} 186 L{40 + ox} 216 M{126 + ox} 186 L{126 + ox} 216", GREY, 6)
        s.line(f"M{22 + ox} 218 L{150 + ox} 218 C{160 + ox} 218 {162 + ox} 208 {156 + ox} 202", GREY, 8)


HAPPINESS = [cocoa, guitar, cookies, controller, snow_globe, sled, pocket_watch, palette, cake, toolbox, skates]


def drawn(draw):
    s = canvas()
    draw(s)
    return s.text()


def sprites():
    out = [(f"treedeco{i}", drawn(f)) for i, f in enumerate(TREE_DECOS)]
    out += [(f"interior{i}", drawn(f)) for i, f in enumerate(INTERIORS)]
    out += [(f"happiness{i}", drawn(f)) for i, f in enumerate(HAPPINESS)]
    return out
