"""Currency and booster icons, the lock, gauges, the gift and coin, balloon, effects, panels and buttons.

Icons and effects use 256 x 256; gauges 256 x 64; buttons their own proportions; the fever decoration
is a 512 x 128 strip.
"""

import math

from people import SANTA, santa_icon
from svgkit import (BLUE, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, DEEP_RED, GOLD, GREEN, GREY, ICE,
                    PINE, PURPLE, RED, SKIN_LIGHT, WHITE, WOOD, YELLOW, Svg, ring_points, shade,
                    star_points, tint)


def canvas(w=256, h=256, outline=4):
    return Svg(w, h, outline)


def shine(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, WHITE, outline=False, opacity=0.55)


def gift_box(s, cx, cy, w, h, box=RED, ribbon=GOLD):
    """A wrapped present with a bow, centred on (cx, cy)."""
    lid = h * 0.28
    s.rect(cx - w / 2 + 6, cy - h / 2 + lid, w - 12, h - lid, box, rx=6)
    s.rect(cx - w / 2, cy - h / 2, w, lid + 4, tint(box, 0.12), rx=6)
    s.rect(cx - w * 0.09, cy - h / 2, w * 0.18, h, ribbon, outline=shade(ribbon, 0.8), width=3)
    top = cy - h / 2
    s.path(f"M{cx} {top} C{cx - w * 0.1} {top - h * 0.34} {cx - w * 0.42} {top - h * 0.3} {cx - w * 0.3} {top - 2} Z",
           ribbon)
    s.path(f"M{cx} {top} C{cx + w * 0.1} {top - h * 0.34} {cx + w * 0.42} {top - h * 0.3} {cx + w * 0.3} {top - 2} Z",
           ribbon)
    s.circle(cx, top, w * 0.06, shade(ribbon, 0.85))


def coin_shape(s, cx, cy, r):
    s.circle(cx, cy + r * 0.08, r, DEEP_GOLD)
    s.circle(cx, cy, r, GOLD, outline=DEEP_GOLD, width=max(3, r * 0.06))
    s.circle(cx, cy, r * 0.78, "none", outline=tint(GOLD, 0.45), width=max(2, r * 0.05))


def gem(s, cx, cy, r, base):
    top = [(cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy - r * 0.55), (cx + r, cy - r * 0.1),
           (cx, cy + r), (cx - r, cy - r * 0.1)]
    s.poly(top, base, outline=shade(base, 0.6), width=5)
    s.poly([(cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy - r * 0.55), (cx + r * 0.4, cy - r * 0.1),
            (cx - r * 0.4, cy - r * 0.1)], tint(base, 0.45), outline=False)
    s.poly([(cx - r * 0.4, cy - r * 0.1), (cx + r * 0.4, cy - r * 0.1), (cx, cy + r)], tint(base, 0.2),
           outline=False)
    s.line(f"M{cx - r} {cy - r * 0.1} L{cx + r} {cy - r * 0.1}", shade(base, 0.75), 3)


def sparkle_shape(s, cx, cy, r, color=WHITE):
    s.path(f"M{cx} {cy - r} Q{cx + r * 0.16} {cy - r * 0.16} {cx + r} {cy} Q{cx + r * 0.16} {cy + r * 0.16} "
           f"{cx} {cy + r} Q{cx - r * 0.16} {cy + r * 0.16} {cx - r} {cy} Q{cx - r * 0.16} {cy - r * 0.16} {cx} {cy - r} Z",
           color, outline=False)


def hand(s, skin=SKIN_LIGHT, cuff=RED):
    """A hand pointing up with its index finger; the fingertip at (120, 36)."""
    s.rect(104, 24, 34, 110, skin, rx=17)
    s.path("M70 120 C70 100 86 94 100 100 L170 100 C190 100 196 120 192 150 L184 200 C180 220 160 232 140 232 "
           "L112 232 C90 232 76 216 74 196 Z", skin)
    for x in (138, 164):
        s.rect(x - 2, 96, 28, 62, skin, rx=14)
    s.path("M74 150 C60 136 44 150 56 168 L82 200", skin)
    s.rect(96, 218, 92, 34, cuff, rx=8)


ARROW_UP = [(0, -40), (34, -4), (14, -4), (14, 36), (-14, 36), (-14, -4), (-34, -4)]


def arrow_up(s, cx, cy, k=1.0, color=GREEN):
    s.poly([(cx + x * k, cy + y * k) for x, y in ARROW_UP], color, outline=shade(color, 0.6), width=5)


# ----- currency and booster icons ----------------------------------------------------------------


def icon_teddy(s):
    coin_shape(s, 128, 124, 110)
    bear = "#c98b3f"
    for x in (82, 174):
        s.circle(x, 78, 24, bear)
        s.circle(x, 78, 11, tint(bear, 0.35), outline=False)
    s.circle(128, 132, 64, bear)
    s.ellipse(128, 156, 30, 22, tint(bear, 0.4))
    s.ellipse(128, 146, 11, 8, DARK, outline=False)
    for x in (104, 152):
        s.circle(x, 120, 8, DARK, outline=False)
    s.line("M118 162 Q128 172 138 162", DARK, 4)


def icon_mana(s):
    gem(s, 128, 118, 104, "#4aa7f0")
    sparkle_shape(s, 198, 54, 26)
    sparkle_shape(s, 58, 196, 16)


def icon_goldenmana(s):
    s.circle(128, 124, 116, YELLOW, outline=False, opacity=0.35)
    gem(s, 128, 118, 104, GOLD)
    for x, y, r in ((200, 52, 28), (52, 60, 18), (206, 190, 16)):
        sparkle_shape(s, x, y, r)


def icon_ads(s):
    s.rect(20, 40, 216, 150, DARK, rx=18)
    s.rect(36, 54, 184, 122, "#3f7fd0", rx=10)
    s.poly([(108, 82), (108, 148), (162, 115)], WHITE)
    s.rect(96, 196, 64, 14, GREY, rx=6)
    s.rect(70, 208, 116, 16, GREY, rx=8)


def icon_autoclick(s):
    s.path("M128 20 A100 100 0 1 1 34 96", "none", outline=GREEN, width=16)
    s.poly([(10, 104), (40, 66), (64, 112)], GREEN)
    with s.group(translate=(40, 44), scale=0.7):
        hand(s)


def icon_makegifttime(s):
    s.rect(50, 14, 156, 24, WOOD, rx=10)
    s.rect(50, 218, 156, 24, WOOD, rx=10)
    s.path("M70 38 L186 38 C186 90 140 110 140 128 C140 146 186 166 186 218 L70 218 C70 166 116 146 116 128 "
           "C116 110 70 90 70 38 Z", ICE, opacity=0.95)
    s.path("M92 60 L164 60 C160 86 132 100 128 118 C124 100 96 86 92 60 Z", GOLD, outline=False)
    s.path("M128 140 L132 190 L166 210 L90 210 L124 190 Z", GOLD, outline=False)
    gift_box(s, 196, 190, 64, 50)


def icon_clickbooster(s):
    with s.group(translate=(-8, 30), scale=0.85):
        hand(s)
    s.poly([(196, 10), (150, 104), (184, 104), (160, 180), (230, 76), (194, 76), (218, 10)], YELLOW,
           outline=DEEP_GOLD, width=5)
    for x, y in ring_points(102, 46, 50, 5, -160):
        s.line(f"M{102 + (x - 102) * 0.6} {46 + (y - 46) * 0.6} L{x} {y}", GOLD, 8)


def icon_goldbooster(s):
    for k, y in enumerate((206, 178, 150, 122)):
        s.ellipse(104, y, 74, 24, DEEP_GOLD)
        s.ellipse(104, y - 8, 74, 24, GOLD, outline=DEEP_GOLD)
    s.ellipse(104, 114, 44, 12, "none", outline=tint(GOLD, 0.4), width=4)
    arrow_up(s, 196, 96, 1.2)


def icon_albagiftlv(s):
    gift_box(s, 110, 150, 150, 130, box=PURPLE, ribbon=GOLD)
    arrow_up(s, 206, 70, 0.95)


def icon_makegiftlv(s):
    with s.group(rotate=(-40, 128, 128)):
        s.rect(116, 70, 24, 170, WOOD, rx=10)
        s.rect(66, 30, 124, 56, GREY, rx=10)
        s.rect(66, 30, 40, 56, shade(GREY, 0.85), rx=10)
    with s.group(rotate=(40, 128, 128)):
        s.rect(116, 80, 24, 160, "#5b6470", rx=10)
        s.path("M92 20 C92 70 164 70 164 20 L150 20 L150 46 L106 46 L106 20 Z", "#5b6470")
    gear_ = star_points(196, 196, 46, 36, count=8, turn=0)
    s.poly(gear_, GOLD)
    s.circle(196, 196, 16, CREAM)


def icon_keepgiftlv(s):
    sack = "#b6844f"
    s.path("M60 96 C20 150 30 236 128 240 C226 236 236 150 196 96 Z", sack)
    gift_box(s, 96, 78, 70, 58, box=RED)
    gift_box(s, 164, 70, 60, 54, box=GREEN)
    gift_box(s, 128, 40, 52, 44, box=BLUE)
    s.path("M56 100 C90 120 166 120 200 100 L196 120 C166 136 90 136 60 120 Z", shade(sack, 0.8))
    s.rect(112, 116, 32, 20, RED, rx=6)
    s.line("M96 170 Q128 186 160 170", shade(sack, 0.7), 5)


def icon_lock(s):
    s.path("M72 116 L72 80 C72 10 184 10 184 80 L184 116", "none", outline="#7d8794", width=26)
    s.path("M72 116 L72 80 C72 10 184 10 184 80 L184 116", "none", outline="#aab3c0", width=16)
    s.rect(40, 108, 176, 136, GOLD, rx=22, outline=DEEP_GOLD, width=6)
    s.circle(128, 164, 20, DARK_BROWN)
    s.rect(120, 170, 16, 40, DARK_BROWN, rx=6)
    shine(s, 76, 132, 18, 8)


def icon_attendance(s):
    s.rect(28, 44, 200, 184, CREAM, rx=20)
    s.rect(28, 44, 200, 56, RED, rx=20)
    s.rect(28, 80, 200, 20, RED, outline=False)
    for x in (76, 180):
        s.rect(x - 10, 20, 20, 50, GREY, rx=10)
    for row in range(2):
        for col in range(4):
            s.rect(50 + col * 42, 120 + row * 44, 28, 28, tint(GREY, 0.5), rx=6, outline=False)
    s.poly(star_points(178, 176, 46, 20), GOLD, outline=DEEP_GOLD, width=5)


def icon_check(s):
    s.circle(128, 128, 112, GREEN, outline=DEEP_GREEN, width=10)
    s.circle(128, 128, 86, "none", outline=WHITE, width=6)
    s.line("M78 132 L114 168 L182 92", WHITE, 26)


# ----- settings icons ----------------------------------------------------------------------------


def icon_setting(s):
    for k in range(8):
        with s.group(rotate=(k * 45, 128, 128)):
            s.rect(108, 8, 40, 60, "#8d99ab", rx=8, outline="#5b6470", width=6)
    s.circle(128, 128, 88, "#8d99ab", outline="#5b6470", width=6)
    s.circle(128, 128, 62, "#b8c2d0", outline=False)
    s.circle(128, 128, 32, CREAM, outline="#5b6470", width=6)


def speaker(s):
    s.path("M30 96 L78 96 L138 40 L138 216 L78 160 L30 160 Z", "#5b6470")
    s.rect(38, 104, 32, 48, "#8d99ab", rx=6, outline=False)


def icon_sound_on(s):
    speaker(s)
    for r, w in ((44, 14), (78, 14)):
        s.path(f"M{150 + r * 0.3:.1f} {128 - r:.1f} A{r} {r} 0 0 1 {150 + r * 0.3:.1f} {128 + r:.1f}", "none",
               outline=GREEN, width=w)


def icon_sound_off(s):
    speaker(s)
    s.line("M164 92 L232 164 M232 92 L164 164", RED, 18)


def icon_language(s):
    s.circle(128, 128, 108, "#4aa7f0", outline="#2c6fae", width=6)
    for d in ("M20 128 L236 128", "M128 20 C70 70 70 186 128 236", "M128 20 C186 70 186 186 128 236",
              "M44 72 C100 90 156 90 212 72", "M44 184 C100 166 156 166 212 184", "M128 20 L128 236"):
        s.line(d, WHITE, 8)
    s.path("M70 60 C96 50 120 70 104 96 C92 112 66 104 58 84 Z", "#5ccf6a", outline=False, opacity=0.9)
    s.path("M150 140 C184 130 206 150 196 180 C186 204 152 200 146 176 Z", "#5ccf6a", outline=False, opacity=0.9)


def icon_music(s):
    s.line("M102 190 L102 56 M204 168 L204 34", DARK, 14)
    s.poly([(95, 40), (211, 18), (211, 52), (95, 74)], DARK, outline=False)
    s.ellipse(80, 192, 34, 26, RED)
    s.ellipse(182, 170, 34, 26, RED)


SETTINGS_ICONS = [("icon_setting", icon_setting), ("icon_sound_on", icon_sound_on),
                  ("icon_sound_off", icon_sound_off), ("icon_language", icon_language), ("icon_music", icon_music)]


# ----- game objects ------------------------------------------------------------------------------


def gauge(full):
    s = canvas(256, 64, 3)
    fill, edge = ((GOLD, DEEP_GOLD) if full else ("#5ccf6a", "#2f9a55"))
    s.rect(4, 6, 248, 52, fill, rx=26, outline=edge, width=6)
    s.rect(20, 14, 216, 12, WHITE, rx=6, outline=False, opacity=0.45)
    for x in range(36, 236, 40):
        s.path(f"M{x} 52 L{x + 20} 12 L{x + 32} 12 L{x + 12} 52 Z", WHITE, outline=False, opacity=0.18)
    if full:
        for x in (60, 128, 196):
            sparkle_shape(s, x, 34, 14)
    return s.text()


def gift(s):
    s.shadow(128, 232, 96, 12)
    gift_box(s, 128, 150, 190, 150)


def coin(s):
    coin_shape(s, 128, 124, 108)
    s.poly(star_points(128, 124, 58, 26), tint(GOLD, 0.35), outline=DEEP_GOLD, width=5)
    shine(s, 84, 70, 22, 12)


def balloon(s):
    s.path("M40 24 L216 24 C236 24 248 36 248 56 L248 156 C248 176 236 188 216 188 L108 188 L52 240 L66 188 "
           "L40 188 C20 188 8 176 8 156 L8 56 C8 36 20 24 40 24 Z", WHITE, outline="#9aa9bf", width=6)


def balloon_right(s):
    # The same balloon with its tail on the right, for speakers on the other side of the screen.
    s.path("M216 24 L40 24 C20 24 8 36 8 56 L8 156 C8 176 20 188 40 188 L148 188 L204 240 L190 188 "
           "L216 188 C236 188 248 176 248 156 L248 56 C248 36 236 24 216 24 Z", WHITE, outline="#9aa9bf", width=6)


def snowflake(s):
    arms = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = 128 + 110 * math.cos(a), 128 + 110 * math.sin(a)
        arms.append(f"M128 128 L{ex:.1f} {ey:.1f}")
        for t, br in ((0.55, 30), (0.8, 20)):
            px, py = 128 + 110 * t * math.cos(a), 128 + 110 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                arms.append(f"M{px:.1f} {py:.1f} L{px + br * math.cos(b):.1f} {py + br * math.sin(b):.1f}")
    d = " ".join(arms)
    s.line(d, "#9ccbe8", 20)
    s.line(d, WHITE, 12)
    s.circle(128, 128, 14, WHITE, outline="#9ccbe8")


def fever_light(on):
    s = canvas()
    if on:
        s.circle(128, 140, 112, YELLOW, outline=False, opacity=0.35)
        s.circle(128, 140, 82, YELLOW, outline=False, opacity=0.4)
    s.rect(102, 20, 52, 44, "#6b7380", rx=8)
    s.line("M106 36 L150 36 M106 50 L150 50", shade("#6b7380", 0.7), 3)
    bulb = ("#ffe169" if on else "#9aa0aa")
    s.path("M128 58 C196 58 204 140 172 190 C160 210 150 232 128 236 C106 232 96 210 84 190 C52 140 60 58 128 58 Z",
           bulb, outline=(DEEP_GOLD if on else "#6d737c"), width=6)
    if on:
        s.ellipse(128, 150, 34, 52, WHITE, outline=False, opacity=0.6)
    shine(s, 104, 110, 12, 24)
    return s.text()


def fever_decoration():
    s = Svg(512, 128, 4)
    d = "M8 40 C90 110 170 110 256 52 C342 110 422 110 504 40"
    s.line(d, DEEP_GREEN, 34)
    s.line(d, PINE, 24)
    for x, y in ((40, 70), (90, 92), (150, 96), (210, 78), (302, 78), (362, 96), (422, 92), (472, 70)):
        s.circle(x, y, 12, (RED, GOLD, BLUE, RED, GOLD, BLUE, RED, GOLD)[int(x) % 8], outline=None)
    for x, y in ((64, 82), (122, 96), (390, 96), (448, 82)):
        s.path(f"M{x} {y} l-14 -16 l14 4 l14 -4 Z", "#3fae5f")
    s.path("M256 52 C226 14 188 24 206 54 C188 84 226 88 256 52 Z", RED)
    s.path("M256 52 C286 14 324 24 306 54 C324 84 286 88 256 52 Z", RED)
    s.path("M248 58 L228 118 L248 104 Z M264 58 L284 118 L264 104 Z", RED)
    s.circle(256, 54, 14, DEEP_RED)
    return s.text()


def finger_hint(s):
    # Upside down: the hint stands above the menu button and its fingertip touches the button.
    with s.group(translate=(0, 256), scale=(1, -1)):
        s.circle(120, 40, 30, "none", outline=YELLOW, width=8, opacity=0.8)
        s.circle(120, 40, 48, "none", outline=YELLOW, width=5, opacity=0.45)
        with s.group(translate=(0, 10)):
            hand(s)


def touch_effect(s):
    s.circle(128, 128, 72, "none", outline=YELLOW, width=12, opacity=0.9)
    s.circle(128, 128, 100, "none", outline=WHITE, width=6, opacity=0.7)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x1, y1 = 128 + 86 * math.cos(a), 128 + 86 * math.sin(a)
        x2, y2 = 128 + 122 * math.cos(a), 128 + 122 * math.sin(a)
        s.line(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", GOLD, 10)
    sparkle_shape(s, 128, 128, 40, YELLOW)


def smoke(s):
    for cx, cy, r in ((88, 150, 56), (160, 140, 66), (124, 96, 58), (186, 190, 40), (70, 196, 38),
                      (128, 184, 52)):
        s.circle(cx, cy, r, "#eef1f6", outline="#c6cdd8", width=5, opacity=0.95)


def sparkle(s):
    sparkle_shape(s, 128, 128, 118, YELLOW)
    sparkle_shape(s, 128, 128, 70, WHITE)


def menu_open(s):
    s.circle(128, 134, 112, DEEP_RED, outline=False)
    s.circle(128, 124, 112, RED, outline=GOLD, width=10)
    for y in (82, 124, 166):
        s.rect(70, y - 12, 116, 24, CREAM, rx=12, outline=False)


# Panels and buttons are drawn light and neutral: the scene tints them, and a tint multiplies the colours.
def panel(dark):
    s = canvas(1024, 640, 8)
    if dark:
        s.rect(8, 8, 1008, 624, "#2b3a58", rx=56, outline="#8aa2c8", width=10)
    else:
        s.rect(8, 8, 1008, 624, "#fff8ec", rx=56, outline="#d9b98c", width=12)
        s.rect(34, 34, 956, 572, "none", rx=40, outline="#f0dcc0", width=5)
    return s.text()


def button():
    s = canvas(256, 96, 4)
    s.rect(6, 14, 244, 76, "#c3cad5", rx=30, outline=False)
    s.rect(6, 6, 244, 76, WHITE, rx=30, outline="#a9b2bf", width=5)
    s.rect(24, 14, 208, 20, "#eef1f5", rx=10, outline=False)
    return s.text()


def button_round():
    s = canvas(128, 128, 4)
    s.circle(64, 70, 56, "#c3cad5", outline=False)
    s.circle(64, 62, 56, WHITE, outline="#a9b2bf", width=5)
    s.ellipse(50, 38, 22, 10, "#eef1f5", outline=False)
    return s.text()


def button_close():
    s = canvas(128, 128, 4)
    s.circle(64, 70, 56, DEEP_RED, outline=False)
    s.circle(64, 62, 56, RED, outline=DEEP_RED, width=6)
    s.line("M42 40 L86 84 M86 40 L42 84", WHITE, 16)
    return s.text()


def drawn(draw, w=256, h=256):
    s = canvas(w, h)
    draw(s)
    return s.text()


ICONS = [("icon_teddy", icon_teddy), ("icon_mana", icon_mana), ("icon_goldenmana", icon_goldenmana),
         ("icon_ads", icon_ads), ("icon_autoclick", icon_autoclick), ("icon_makegifttime", icon_makegifttime),
         ("icon_clickbooster", icon_clickbooster), ("icon_goldbooster", icon_goldbooster),
         ("icon_albagiftlv", icon_albagiftlv), ("icon_makegiftlv", icon_makegiftlv),
         ("icon_keepgiftlv", icon_keepgiftlv), ("icon_lock", icon_lock),
         ("icon_attendance", icon_attendance), ("icon_check", icon_check)]

PIECES = [("gift", gift), ("coin", coin), ("balloon", balloon), ("balloon_right", balloon_right),
          ("snowflake", snowflake),
          ("finger_hint", finger_hint), ("touch_effect", touch_effect), ("smoke", smoke), ("sparkle", sparkle),
          ("menu_open", menu_open)]


def sprites():
    out = [(name, drawn(f)) for name, f in ICONS + SETTINGS_ICONS]
    out.append(("icon_santa", santa_icon(SANTA)))
    out += [(name, drawn(f)) for name, f in PIECES]
    out += [("gauge_gift", gauge(False)), ("gauge_gift_full", gauge(True)),
            ("fever_light_on", fever_light(True)), ("fever_light_off", fever_light(False)),
            ("fever_decoration", fever_decoration()),
            ("panel", panel(False)), ("panel_dark", panel(True)),
            ("button", button()), ("button_round", button_round()), ("button_close", button_close())]
    return out
