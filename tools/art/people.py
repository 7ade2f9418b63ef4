"""Santa, his variants for the chain stores, and the eleven workers: full figures and head icons.

Every figure is drawn on a 512 x 512 canvas with the head at (256, 170); an icon reuses the same head
and shoulders, scaled into a 256 x 256 badge.
"""

import math

from svgkit import (BLUE, BROWN, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, GOLD, GREEN, GREY, ICE,
                    ORANGE, PINK, PURPLE, RED, SKIN_BROWN, SKIN_DARK, SKIN_FAIR, SKIN_LIGHT, SKIN_TAN, SNOW,
                    TEAL, WHITE, YELLOW, Svg, shade, star_points, tint)

FIGURE = 512
ICON = 256
HX, HY, HR = 256, 170, 82

# The eleven workers. Hair, hat, clothes and one accessory differ between any two of them.
WORKERS = [
    dict(skin=SKIN_FAIR, hair="short", hair_color="#7a4a2a", hat="beanie", hat_color=RED,
         shirt=GREEN, legs="#3a5a8c", extra="scarf", extra_color=CREAM, badge="#cfe9d6"),
    dict(skin=SKIN_LIGHT, hair="long", hair_color="#f1cf6b", hat="headphones", hat_color=PURPLE,
         shirt="#9a6ad6", legs="#42355e", extra="stripes", extra_color=CREAM, badge="#e5daf6"),
    dict(skin=SKIN_LIGHT, hair="curly", hair_color="#d8672e", hat="elf", hat_color=GREEN,
         shirt=ORANGE, legs=DEEP_GREEN, extra="freckles", extra_color=RED, badge="#fde0c6"),
    dict(skin=SKIN_TAN, hair="spiky", hair_color="#2a2330", hat="cap", hat_color=BLUE,
         shirt=TEAL, legs="#2f3f55", extra="glasses", extra_color=DARK, badge="#cdeeed"),
    dict(skin=SKIN_BROWN, hair="bun", hair_color="#3b2419", hat="antlers", hat_color=BROWN,
         shirt=PINK, legs="#a34866", extra="dress", extra_color=WHITE, badge="#fbdde5"),
    dict(skin=SKIN_FAIR, hair="ponytail", hair_color="#e9b949", hat="earmuffs", hat_color=RED,
         shirt=YELLOW, legs="#3f6fb0", extra="buttons", extra_color=DEEP_GOLD, badge="#fff1bf"),
    dict(skin=SKIN_LIGHT, hair="bun", hair_color="#c9c9cf", hat="tophat", hat_color=DARK,
         shirt="#2d3f73", legs="#3b3b46", extra="bowtie", extra_color=RED, badge="#d4dbef"),
    dict(skin=SKIN_DARK, hair="braids", hair_color="#1f1a22", hat="beret", hat_color=RED,
         shirt="#a0683f", legs="#4a3326", extra="apron", extra_color=WHITE, badge="#f0dcc8"),
    dict(skin=SKIN_TAN, hair="short", hair_color="#a06a3c", hat="chef", hat_color=WHITE,
         shirt="#7fb6e8", legs="#35507a", extra="neckerchief", extra_color=RED, badge="#d9eafb"),
    dict(skin=SKIN_FAIR, hair="bald", hair_color="#6b4126", hat="hardhat", hat_color=ORANGE,
         shirt="#7d8794", legs="#7d8794", extra="overalls", extra_color="#5f6b7a", badge="#e3e6ea",
         beard="#6b4126"),
    dict(skin=SKIN_LIGHT, hair="long", hair_color="#a9d8f2", hat="ushanka", hat_color=SNOW,
         shirt=WHITE, legs="#5d8fc9", extra="furtrim", extra_color=ICE, badge="#dff1fb"),
]

# Santa as he stands in the workshop, and his eight chain-store outfits.
SANTA = dict(coat=RED, trim=WHITE, hat="santa", hat_color=RED, glasses=None, extra=None)
CHAIN_SANTAS = [
    dict(coat=RED, trim=WHITE, hat="santa", hat_color=RED, glasses=None, extra="shopapron"),
    dict(coat="#39b6c8", trim=YELLOW, hat="straw", hat_color="#e8c37a", glasses="sun", extra="flowers"),
    dict(coat=WHITE, trim="#d9dde3", hat="chef", hat_color=WHITE, glasses=None, extra="neckerchief"),
    dict(coat="#a8693d", trim="#e9c99a", hat="cowboy", hat_color="#7b4a2a", glasses=None, extra="vest"),
    dict(coat=GREEN, trim=WHITE, hat="santa", hat_color=GREEN, glasses="round", extra="leaf"),
    dict(coat="#3c74c9", trim=SNOW, hat="earmuffs", hat_color=ICE, glasses=None, extra="snowflakes"),
    dict(coat="#4a4f5c", trim=WHITE, hat="tophat", hat_color=DARK, glasses="round", extra="tie"),
    dict(coat=GOLD, trim=WHITE, hat="crown", hat_color=GOLD, glasses=None, extra="cape"),
]


def limb(s, d, color, width):
    """A rounded limb along path `d`: an outline stroke under the colour stroke."""
    s.line(d, shade(color), width + 8)
    s.line(d, color, width)


# ----- heads -------------------------------------------------------------------------------------


def hair_back(s, look):
    c = look["hair_color"]
    style = look["hair"]
    if style == "long":
        s.path("M164 172 C150 80 362 80 348 172 L356 318 C318 336 194 336 156 318 Z", c)
    elif style == "ponytail":
        with s.group(rotate=(-24, 344, 150)):
            s.ellipse(350, 230, 30, 70, c)
        s.circle(340, 150, 16, RED)
    elif style == "braids":
        for side in (-1, 1):
            x = HX + side * 92
            for i in range(5):
                s.circle(x + side * 4 * i, 214 + i * 28, 20 - i, c)
            s.circle(x + side * 20, 352, 10, look["hat_color"])
    elif style == "bun":
        s.circle(HX, 78, 36, c)


def hair_front(s, look):
    c = look["hair_color"]
    style = look["hair"]
    if style in ("short", "ponytail", "bun", "braids"):
        s.path("M172 180 C164 104 206 80 256 80 C308 80 348 104 340 180 C332 142 318 128 302 120 "
               "C272 138 228 136 200 118 C186 132 178 152 172 180 Z", c)
    elif style == "long":
        s.path("M170 188 C160 100 206 78 256 80 C306 78 352 100 342 188 C330 140 306 116 262 110 "
               "C250 132 214 140 184 142 C176 156 172 170 170 188 Z", c)
    elif style == "spiky":
        s.poly([(172, 178), (162, 118), (192, 116), (188, 68), (226, 96), (246, 52), (270, 94),
                (306, 60), (312, 106), (348, 112), (340, 178), (318, 132), (256, 124), (196, 132)], c)
    elif style == "curly":
        for i in range(9):
            a = math.radians(195 + i * 18.75)
            s.circle(HX + 82 * math.cos(a), HY - 6 + 80 * math.sin(a), 26, c)
    elif style == "bald":
        s.ellipse(178, 168, 14, 30, c)
        s.ellipse(334, 168, 14, 30, c)


def face(s, look):
    skin = look["skin"]
    s.ellipse(256, 200, 8, 6, shade(skin, 0.85), outline=False)
    for x in (226, 286):
        s.ellipse(x, 180, 9, 12, DARK, outline=False)
        s.circle(x + 3, 175, 3.5, WHITE, outline=False)
    for x in (204, 308):
        s.ellipse(x, 208, 15, 9, PINK, outline=False, opacity=0.55)
    s.line("M236 220 Q256 238 276 220", shade(skin, 0.45), 6)
    if look.get("extra") == "freckles":
        for x, y in ((196, 196), (206, 190), (212, 200), (300, 190), (310, 198), (318, 190)):
            s.circle(x, y, 3, shade(skin, 0.7), outline=False)
    if look.get("mustache"):
        s.path("M224 214 C236 198 252 204 256 210 C260 204 276 198 288 214 C270 222 262 214 256 214 "
               "C250 214 242 222 224 214 Z", look["hair_color"])
    if look.get("beard"):
        s.path("M178 196 C184 270 222 286 256 286 C290 286 328 270 334 196 C318 226 290 232 256 232 "
               "C222 232 194 226 178 196 Z", look["beard"])
        s.line("M240 226 Q256 236 272 226", shade(look["beard"], 0.5), 5)


def glasses(s, kind):
    if kind == "sun":
        for x in (226, 286):
            s.rect(x - 24, 166, 48, 30, DARK, rx=12)
        s.line("M250 178 L262 178", DARK, 6)
    elif kind:
        for x in (226, 286):
            s.circle(x, 180, 21, "none", outline=DARK, width=5)
        s.line("M247 178 Q256 172 265 178", DARK, 5)


def hat(s, kind, color):
    if kind == "beanie":
        s.path("M170 150 C168 66 344 66 342 150 Z", color)
        for x in (206, 236, 266, 296):
            s.line(f"M{x} 140 L{x + 6} 92", shade(color, 0.85), 5)
        s.rect(162, 132, 188, 32, tint(color, 0.75), rx=16)
        s.circle(256, 64, 24, WHITE)
    elif kind == "elf":
        s.path("M176 140 C186 84 236 40 340 36 C306 64 302 102 338 140 Z", color)
        s.rect(166, 124, 180, 30, RED, rx=15)
        s.circle(344, 40, 16, GOLD)
    elif kind == "cap":
        s.path("M174 142 C172 72 340 72 338 142 Z", color)
        s.path("M300 128 C340 120 382 126 396 140 C370 150 330 150 300 146 Z", shade(color, 0.8))
        s.circle(256, 76, 9, tint(color, 0.4))
    elif kind == "antlers":
        antler = "#c08a5a"
        s.line("M194 104 L166 42 M180 74 L150 70 M172 56 L184 32", antler, 12)
        s.line("M318 104 L346 42 M332 74 L362 70 M340 56 L328 32", antler, 12)
        s.line("M178 134 Q256 64 334 134", color, 12)
        s.circle(256, 86, 12, RED)
    elif kind == "earmuffs":
        s.line("M176 160 Q256 40 336 160", shade(color, 0.8), 12)
        s.circle(172, 178, 30, color)
        s.circle(340, 178, 30, color)
        s.circle(172, 178, 14, tint(color, 0.5), outline=False)
        s.circle(340, 178, 14, tint(color, 0.5), outline=False)
    elif kind == "headphones":
        s.line("M172 170 Q256 48 340 170", shade(color, 0.8), 14)
        s.rect(150, 150, 36, 60, color, rx=16)
        s.rect(326, 150, 36, 60, color, rx=16)
    elif kind == "tophat":
        s.rect(196, 32, 120, 76, color, rx=6)
        s.rect(196, 84, 120, 18, RED, outline=False)
        s.rect(164, 100, 184, 18, color, rx=9)
    elif kind == "beret":
        with s.group(rotate=(-10, 256, 100)):
            s.ellipse(250, 104, 96, 34, color)
            s.rect(244, 60, 12, 16, shade(color), rx=4)
    elif kind == "chef":
        for cx, cy, r in ((212, 70, 36), (256, 50, 40), (300, 70, 36)):
            s.circle(cx, cy, r, color, outline="#c9ced6")
        s.rect(198, 68, 116, 64, color, outline="#c9ced6")
        s.rect(190, 114, 132, 28, "#eef1f5", outline="#c9ced6", rx=8)
    elif kind == "hardhat":
        s.path("M168 148 C168 58 344 58 344 148 Z", color)
        s.rect(150, 136, 212, 20, shade(color, 0.85), rx=10)
        s.rect(246, 64, 20, 80, tint(color, 0.35), outline=False)
    elif kind == "ushanka":
        s.ellipse(166, 200, 28, 52, color, outline="#b8c8da")
        s.ellipse(346, 200, 28, 52, color, outline="#b8c8da")
        s.path("M168 146 C168 60 344 60 344 146 Z", "#6d9fd4")
        s.rect(158, 118, 196, 40, color, outline="#b8c8da", rx=20)
        s.poly(star_points(256, 138, 14, 6), GOLD)
    elif kind == "santa":
        s.path("M172 130 C180 50 300 28 352 80 C372 102 378 150 372 196 L346 190 C344 150 336 120 318 110 "
               "C300 120 220 128 172 130 Z", color)
        s.rect(160, 112, 192, 38, WHITE, outline="#d5dbe3", rx=19)
        s.circle(366, 200, 24, WHITE, outline="#d5dbe3")
    elif kind == "straw":
        s.ellipse(256, 120, 138, 26, color)
        s.path("M186 118 C186 60 326 60 326 118 Z", color)
        s.rect(188, 98, 136, 16, RED, outline=False)
    elif kind == "cowboy":
        s.path("M112 116 C140 140 372 140 400 116 C390 146 330 156 256 156 C182 156 122 146 112 116 Z", color)
        s.path("M190 128 C178 60 222 44 256 64 C290 44 334 60 322 128 Z", color)
        s.rect(192, 110, 128, 14, GOLD, outline=False)
    elif kind == "crown":
        s.poly([(186, 132), (178, 62), (218, 96), (256, 48), (294, 96), (334, 62), (326, 132)], color)
        for x, c in ((218, RED), (256, BLUE), (294, GREEN)):
            s.circle(x, 116, 9, c)
        s.circle(256, 48, 10, WHITE)


def worker_head(s, look):
    hair_back(s, look)
    s.circle(174, 182, 16, look["skin"])
    s.circle(338, 182, 16, look["skin"])
    s.circle(HX, HY, HR, look["skin"])
    face(s, look)
    hair_front(s, look)
    if look.get("extra") == "glasses":
        glasses(s, "round")
    hat(s, look["hat"], look["hat_color"])


# ----- bodies ------------------------------------------------------------------------------------

TORSO = "M186 398 C178 330 188 282 216 262 L296 262 C324 282 334 330 326 398 Z"
DRESS = "M170 410 C184 340 190 286 216 262 L296 262 C322 286 328 340 342 410 C300 424 212 424 170 410 Z"


def worker_body(s, look):
    shirt, legs, extra, ec = look["shirt"], look["legs"], look["extra"], look["extra_color"]
    s.shadow(256, 478, 120, 16)
    leg_color = shade(look["skin"], 0.9) if extra == "dress" else legs
    s.rect(208, 372, 42, 90, leg_color, rx=16)
    s.rect(262, 372, 42, 90, leg_color, rx=16)
    s.ellipse(224, 462, 34, 17, DARK_BROWN)
    s.ellipse(288, 462, 34, 17, DARK_BROWN)
    limb(s, "M212 280 C190 310 180 340 176 372", shirt, 34)
    limb(s, "M300 280 C322 310 332 340 336 372", shirt, 34)
    s.circle(176, 380, 19, look["skin"])
    s.circle(336, 380, 19, look["skin"])
    s.path(DRESS if extra == "dress" else TORSO, legs if extra == "overalls" else shirt)
    torso_detail(s, extra, ec, shirt)


def torso_detail(s, extra, ec, shirt):
    if extra == "stripes":
        for y in (300, 340):
            s.rect(190, y, 132, 16, ec, outline=False)
    elif extra == "dress":
        s.path("M176 396 C220 410 292 410 336 396 L342 410 C300 424 212 424 170 410 Z", ec, outline=False)
        s.rect(198, 318, 116, 16, shade(shirt, 0.85), rx=8, outline=False)
    elif extra == "buttons":
        for y in (296, 330, 364):
            s.circle(256, y, 8, ec)
    elif extra == "apron":
        s.path("M214 290 L298 290 L308 398 L204 398 Z", ec, outline="#c9c2b8")
        s.rect(226, 340, 60, 30, tint(shirt, 0.4), rx=6, outline=False)
    elif extra == "overalls":
        s.rect(216, 290, 80, 70, ec, rx=8)
        s.line("M220 294 L210 264 M292 294 L302 264", ec, 12)
        s.rect(186, 356, 140, 18, DARK_BROWN, rx=6)
        s.rect(300, 346, 16, 40, GREY, rx=4)
        s.rect(292, 340, 32, 12, "#5b6470", rx=4)
    elif extra == "bowtie":
        s.rect(236, 266, 40, 120, WHITE, outline="#cfd5de")
        s.poly([(256, 276), (230, 262), (230, 292)], ec)
        s.poly([(256, 276), (282, 262), (282, 292)], ec)
        s.circle(256, 277, 7, shade(ec))
    elif extra == "furtrim":
        s.rect(244, 262, 24, 136, ec, outline=False)
        s.rect(184, 384, 144, 20, ec, rx=10, outline="#9bbcd3")


def neckwear(s, extra, ec):
    if extra == "scarf":
        s.rect(198, 238, 116, 32, ec, rx=16)
        with s.group(rotate=(12, 286, 256)):
            s.rect(272, 252, 30, 70, ec, rx=10)
            s.rect(272, 300, 30, 10, RED, outline=False)
        s.rect(222, 244, 14, 20, RED, outline=False)
        s.rect(262, 244, 14, 20, RED, outline=False)
    elif extra == "neckerchief":
        s.poly([(212, 248), (300, 248), (256, 300)], ec)


def worker_figure(look):
    s = Svg(FIGURE, FIGURE, 6)
    draw_worker(s, look)
    return s.text()


def draw_worker(s, look):
    """A whole worker on the 512 x 512 figure grid, feet at y = 480; the story cards place it in scenes."""
    worker_body(s, look)
    worker_head(s, look)
    neckwear(s, look["extra"], look["extra_color"])


def worker_icon(look):
    s = Svg(ICON, ICON, 3)
    s.circle(128, 128, 118, look["badge"], outline=shade(look["badge"], 0.75), width=8)
    with s.group(translate=(128, 124), scale=0.76):
        with s.group(translate=(-256, -170)):
            s.path("M150 330 C160 290 200 268 256 266 C312 268 352 290 362 330 Z", look["shirt"])
            if look["extra"] in ("scarf", "neckerchief"):
                neckwear(s, look["extra"], look["extra_color"])
            worker_head(s, look)
    return s.text()


# ----- Santa -------------------------------------------------------------------------------------

SANTA_SKIN = SKIN_LIGHT


def santa_extra_under(s, look):
    if look["extra"] == "cape":
        s.path("M196 262 C140 320 132 400 150 450 L362 450 C380 400 372 320 316 262 Z", "#8c2bb0")


def santa_extra_over(s, look):
    extra = look["extra"]
    if extra == "shopapron":
        s.path("M206 300 L306 300 L316 416 C280 426 232 426 196 416 Z", GREEN)
        s.rect(230, 360, 52, 30, tint(GREEN, 0.4), rx=6, outline=False)
    elif extra == "flowers":
        for x, y, c in ((196, 300, PINK), (300, 320, YELLOW), (220, 392, WHITE), (318, 388, PINK),
                        (256, 350, ORANGE)):
            s.circle(x, y, 12, c)
            s.circle(x, y, 4, RED, outline=False)
    elif extra == "vest":
        s.path("M200 272 L238 272 L238 408 L178 402 C170 340 180 300 200 272 Z", DARK_BROWN)
        s.path("M312 272 L274 272 L274 408 L334 402 C342 340 332 300 312 272 Z", DARK_BROWN)
        s.poly(star_points(212, 322, 16, 7), GOLD)
    elif extra == "leaf":
        s.path("M290 300 C310 276 344 280 348 296 C334 318 304 318 290 300 Z", "#7fcf6a")
    elif extra == "tie":
        s.poly([(256, 286), (242, 300), (250, 370), (256, 380), (262, 370), (270, 300)], RED)
    elif extra == "snowflakes":
        for x, y in ((194, 310), (318, 300), (206, 392), (308, 392)):
            s.line(f"M{x - 12} {y} L{x + 12} {y} M{x - 6} {y - 10} L{x + 6} {y + 10} M{x - 6} {y + 10} L{x + 6} {y - 10}",
                   WHITE, 4)
    elif extra == "neckerchief":
        s.poly([(214, 268), (298, 268), (256, 310)], RED)


def santa_figure(look):
    s = Svg(FIGURE, FIGURE, 6)
    draw_santa(s, look)
    return s.text()


def draw_santa(s, look):
    """Santa on the 512 x 512 figure grid, feet at y = 474; the story cards place him in scenes."""
    coat, trim = look["coat"], look["trim"]
    s.shadow(256, 480, 136, 18)
    santa_extra_under(s, look)
    trousers = shade(coat, 0.85) if coat != WHITE else "#5c6f8c"
    s.rect(204, 384, 46, 70, trousers, rx=14)
    s.rect(262, 384, 46, 70, trousers, rx=14)
    s.path("M186 446 C186 426 246 426 250 446 L250 474 L180 474 C176 462 178 452 186 446 Z", DARK)
    s.path("M262 446 C266 426 326 426 326 446 C334 452 336 462 332 474 L262 474 Z", DARK)
    limb(s, "M208 282 C176 310 162 344 160 380", coat, 40)
    limb(s, "M304 282 C336 310 350 344 352 380", coat, 40)
    s.rect(138, 368, 44, 20, trim, rx=10)
    s.rect(330, 368, 44, 20, trim, rx=10)
    s.circle(160, 398, 20, DARK)
    s.circle(352, 398, 20, DARK)
    s.path("M164 412 C150 332 176 272 214 258 L298 258 C336 272 362 332 348 412 C300 432 212 432 164 412 Z",
           coat)
    s.rect(244, 262, 24, 160, trim, outline=False)
    s.path("M164 404 C212 424 300 424 348 404 L350 420 C300 440 212 440 162 420 Z", trim, outline=False)
    if look["extra"] not in ("shopapron",):
        s.rect(164, 350, 184, 26, DARK, rx=6)
        s.rect(234, 344, 44, 38, GOLD, rx=6)
        s.rect(246, 354, 20, 18, DARK, rx=3, outline=False)
    santa_extra_over(s, look)
    santa_head(s, look)


def santa_head(s, look):
    skin = SANTA_SKIN
    s.circle(174, 178, 16, skin)
    s.circle(338, 178, 16, skin)
    s.circle(HX, HY, HR, skin)
    # The beard: one cloud with curls on its edge, the mustache above it.
    s.path("M178 188 C170 262 214 322 256 328 C298 322 342 262 334 188 C312 214 200 214 178 188 Z",
           WHITE, outline="#d5dbe3")
    for x, y in ((196, 250), (222, 286), (256, 300), (290, 286), (316, 250)):
        s.circle(x, y, 18, WHITE, outline=False)
    for x in (226, 286):
        s.ellipse(x, 172, 8, 11, DARK, outline=False)
        s.circle(x + 3, 168, 3, WHITE, outline=False)
        s.path(f"M{x - 18} 150 Q{x} 136 {x + 18} 150", WHITE, outline="#d5dbe3", width=4)
    for x in (204, 308):
        s.ellipse(x, 200, 14, 9, PINK, outline=False, opacity=0.6)
    s.path("M220 212 C232 192 252 198 256 206 C260 198 280 192 292 212 C276 226 262 218 256 214 "
           "C250 218 236 226 220 212 Z", WHITE, outline="#d5dbe3", width=4)
    s.circle(256, 196, 12, "#ef9a8f")
    glasses(s, look["glasses"])
    hat(s, look["hat"], look["hat_color"])


def santa_icon(look):
    s = Svg(ICON, ICON, 3)
    s.circle(128, 128, 118, "#fbe3e3", outline=shade("#fbe3e3", 0.75), width=8)
    with s.group(translate=(128, 124), scale=0.76):
        with s.group(translate=(-256, -180)):
            s.path("M150 330 C160 290 200 268 256 266 C312 268 352 290 362 330 Z", look["coat"])
            santa_head(s, look)
    return s.text()


def sprites():
    """Every sprite of this family as (name, svg text)."""
    out = [("santa", santa_figure(SANTA))]
    for i, look in enumerate(WORKERS):
        out.append((f"alba{i}", worker_figure(look)))
        out.append((f"alba_icon{i}", worker_icon(look)))
    for i, look in enumerate(CHAIN_SANTAS):
        out.append((f"chainstore_santa{i}", santa_figure(look)))
    return out
