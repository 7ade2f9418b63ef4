"""Factories that grow with their index, and the chain-store buildings, on 256 x 256."""

from svgkit import (BLUE, CREAM, DARK, DARK_BROWN, DEEP_GOLD, DEEP_GREEN, GOLD, GREEN, GREY, ICE, ORANGE,
                    PINE, PINK, PURPLE, RED, SNOW, TEAL, WHITE, WOOD, YELLOW, Svg, shade, star_points, tint)

SIZE = 256
GROUND = 240

FACTORY_WALLS = ["#b87a4b", "#c9905e", "#a85a45", "#c2573f", "#9c4b3a", "#8893a3", "#6f7d91",
                 "#b05a3e", "#5f7f9e", "#7a5aa6", "#8a3a3a"]


def window(s, x, y, w, h, lit=True):
    s.rect(x, y, w, h, YELLOW if lit else ICE, rx=3, outline=DARK_BROWN, width=3)
    s.line(f"M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}", DARK_BROWN, 2)


def gift_badge(s, cx, cy, r):
    s.rect(cx - r, cy - r, 2 * r, 2 * r, RED, rx=r * 0.2)
    s.rect(cx - r * 0.22, cy - r, r * 0.44, 2 * r, GOLD, outline=False)
    s.rect(cx - r, cy - r * 0.22, 2 * r, r * 0.44, GOLD, outline=False)


def gear(s, cx, cy, r, color):
    s.poly(star_points(cx, cy, r, r * 0.78, count=8, turn=0), color)
    s.circle(cx, cy, r * 0.35, tint(color, 0.5))


def smoke(s, x, y, k):
    for i, (dx, dy, r) in enumerate(((0, 0, 9), (8, -14, 12), (20, -30, 15))):
        s.circle(x + dx * k, y + dy * k, r * k, WHITE, outline="#c9d2de", opacity=0.9 - i * 0.15)


def factory(i):
    s = Svg(SIZE, SIZE, 4)
    draw_factory(s, i)
    return s.text()


def draw_factory(s, i):
    """Factory i on the 256 x 256 grid, standing on y = GROUND; the story cards place it in scenes."""
    t = i / 10
    wall = FACTORY_WALLS[i]
    w = 104 + 140 * t
    floors = 1 + i // 3
    h = 44 + 30 * floors
    left, top = 128 - w / 2, GROUND - h
    s.shadow(128, GROUND + 4, w / 2 + 10, 8)
    chimneys = (0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4)[i]
    for c in range(chimneys):
        cx = left + w * (0.2 + 0.6 * (c + 0.5) / chimneys) - 9
        ch = 40 + 10 * (c % 2)
        s.rect(cx, top - ch, 18, ch + 10, "#7d8794")
        s.rect(cx - 3, top - ch - 6, 24, 10, RED if c % 2 == 0 else "#5b6470", rx=3)
        smoke(s, cx + 9, top - ch - 18, 0.8 + 0.1 * (c % 2))
    if i == 10:
        s.rect(left + w - 50, top - 50, 40, 60, shade(wall, 0.85))
        s.poly([(left + w - 56, top - 50), (left + w - 30, top - 78), (left + w - 4, top - 50)], GREEN)
        gear(s, left + w - 30, top - 26, 14, GOLD)
    s.rect(left, top, w, h, wall, rx=4)
    if i < 3:
        s.poly([(left - 10, top + 4), (128, top - 40 - 6 * i), (left + w + 10, top + 4)], DEEP_GREEN)
        s.path(f"M{left - 10} {top + 4} L{128} {top - 40 - 6 * i} L{left + w + 10} {top + 4} "
               f"L{left + w - 4} {top + 10} L{128} {top - 28 - 6 * i} L{left + 4} {top + 10} Z", SNOW,
               outline="#c9d6e6")
    elif i >= 6:
        teeth = 3 + (i - 6)
        tw = w / teeth
        for k in range(teeth):
            x0 = left + k * tw
            s.poly([(x0, top + 2), (x0, top - 26), (x0 + tw, top + 2)], "#6f7d91")
            s.poly([(x0, top - 26), (x0 + 6, top - 22), (x0 + 6, top + 2), (x0, top + 2)], ICE, outline=False)
        s.rect(left - 4, top - 4, w + 8, 10, SNOW, rx=5, outline="#c9d6e6")
    else:
        s.rect(left - 6, top - 12, w + 12, 16, SNOW, rx=6, outline="#c9d6e6")
    cols = max(2, int(w // 40))
    gap = w / cols
    for f in range(floors):
        y = top + 14 + f * 30
        for c in range(cols):
            if f == floors - 1 and abs((c + 0.5) * gap - w / 2) < 26:
                continue
            window(s, left + c * gap + gap / 2 - 11, y, 22, 20, lit=(c + f) % 3 != 2)
    door_w = 30 + 14 * t
    s.rect(128 - door_w / 2, GROUND - 42, door_w, 42, DARK_BROWN, rx=4)
    s.line(f"M{128 - door_w / 2 + 4} {GROUND - 30} L{128 + door_w / 2 - 4} {GROUND - 30} "
           f"M{128 - door_w / 2 + 4} {GROUND - 18} L{128 + door_w / 2 - 4} {GROUND - 18}", shade(DARK_BROWN, 0.7), 3)
    if i >= 1:
        gift_badge(s, 128, GROUND - 56, 8 + 1.2 * i)
    if 4 <= i < 10:
        gear(s, left + 20, top + 20, 12 + i, GOLD)
    if i == 0:
        s.rect(left + w - 34, GROUND - 26, 30, 8, WOOD)
        s.line(f"M{left + w - 30} {GROUND - 18} L{left + w - 30} {GROUND} M{left + w - 8} {GROUND - 18} "
               f"L{left + w - 8} {GROUND}", DARK_BROWN, 4)


# Chain stores: wall, awning colours and the number of floors; the last is a tower.
STORES = [
    dict(wall="#f3e3c3", awning=(RED, WHITE), floors=0, width=120, sign=RED),
    dict(wall="#cfe8d6", awning=(GREEN, WHITE), floors=1, width=140, sign=GREEN),
    dict(wall="#f6d3b3", awning=(ORANGE, CREAM), floors=1, width=150, sign=ORANGE),
    dict(wall="#d6e4f7", awning=(BLUE, WHITE), floors=2, width=164, sign=BLUE),
    dict(wall="#f3d0dc", awning=(PINK, WHITE), floors=2, width=180, sign=PINK),
    dict(wall="#e3dbf2", awning=(PURPLE, CREAM), floors=3, width=200, sign=PURPLE),
    dict(wall="#d3eeee", awning=(TEAL, WHITE), floors=3, width=224, sign=TEAL),
    dict(wall="#fbe7b0", awning=(DEEP_GOLD, WHITE), floors=2, width=236, sign=GOLD),
]


def awning(s, left, y, w, colors):
    stripes = 6 if w < 160 else 8
    sw = w / stripes
    for k in range(stripes):
        x = left + k * sw
        c = colors[k % 2]
        s.path(f"M{x} {y} L{x + sw} {y} L{x + sw} {y + 20} C{x + sw} {y + 30} {x} {y + 30} {x} {y + 20} Z", c,
               outline=shade(colors[0], 0.75), width=3)


def chain_store(i):
    s = Svg(SIZE, SIZE, 4)
    draw_chain_store(s, i)
    return s.text()


def draw_chain_store(s, i):
    """Chain store i on the 256 x 256 grid, standing on y = GROUND; the story cards place it in scenes."""
    d = STORES[i]
    w, floors = d["width"], d["floors"]
    shop_h = 90
    h = shop_h + floors * 30 + (20 if i == 7 else 0)
    left, top = 128 - w / 2, GROUND - h
    s.shadow(128, GROUND + 4, w / 2 + 10, 8)
    s.rect(left, top, w, h, d["wall"], rx=4)
    s.rect(left - 6, top - 8, w + 12, 14, SNOW, rx=6, outline="#c9d6e6")
    for f in range(floors):
        y = top + 14 + f * 30
        n = max(2, int(w // 36))
        gap = w / n
        for c in range(n):
            window(s, left + c * gap + gap / 2 - 10, y, 20, 18, lit=(c + f + i) % 3 != 0)
    sign_y = GROUND - shop_h
    s.rect(left + 8, sign_y, w - 16, 26, d["sign"], rx=8)
    s.poly(star_points(128, sign_y + 13, 10, 4.5), WHITE)
    for x in (left + 24, left + w - 24):
        s.circle(x, sign_y + 13, 5, GOLD, outline=False)
    awning(s, left, sign_y + 30, w, d["awning"])
    s.rect(left + 12, GROUND - 50, w * 0.5 - 20, 44, ICE, rx=4, outline=DARK_BROWN, width=3)
    gx = left + 12 + (w * 0.5 - 20) / 2
    gift_badge(s, gx - 12, GROUND - 18, 9)
    gift_badge(s, gx + 12, GROUND - 22, 12)
    dw = 34
    dx = left + w * 0.5 + (w * 0.5 - dw) / 2
    s.rect(dx, GROUND - 52, dw, 52, DARK_BROWN, rx=4)
    s.circle(dx + dw - 8, GROUND - 26, 3, GOLD, outline=False)
    s.circle(dx + dw / 2, GROUND - 40, 9, "none", outline=PINE, width=5)
    if i == 7:
        s.rect(104, top - 40, 48, 40, d["wall"])
        s.poly([(96, top - 40), (128, top - 66), (160, top - 40)], RED)
        s.circle(128, top - 20, 12, WHITE, outline=GREY)
        s.line(f"M128 {top - 20} L128 {top - 28} M128 {top - 20} L134 {top - 18}", DARK, 3)
        s.poly(star_points(128, top - 70, 9, 4), GOLD)


def sprites():
    out = [(f"factory{i}", factory(i)) for i in range(11)]
    out += [(f"chainstore_building{i}", chain_store(i)) for i in range(len(STORES))]
    return out
