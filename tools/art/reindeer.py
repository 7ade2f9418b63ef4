"""The seven reindeer, from a spotted fawn to a golden lead reindeer, facing right on 512 x 512."""

from svgkit import (BLUE, CREAM, DARK, DEEP_GOLD, GOLD, GREEN, ICE, PINK, PURPLE, RED, WHITE, YELLOW, Svg,
                    shade, star_points)

SIZE = 512
GROUND = 470

# Each reindeer: its size, coat, antler size (0 = none) and what it wears.
DEER = [
    dict(scale=0.66, coat="#c98f5c", belly="#f3dcc0", antlers=0, antler_color="#d9b48a", extra="spots"),
    dict(scale=0.74, coat="#a86b42", belly="#efd4b4", antlers=1, antler_color="#d9b48a", extra="bell"),
    dict(scale=0.82, coat="#94593a", belly="#e8c9a4", antlers=2, antler_color="#e0c096", extra="scarf"),
    dict(scale=0.88, coat="#6e4029", belly="#d9b48f", antlers=3, antler_color="#ead2a8", extra="blanket"),
    dict(scale=0.92, coat="#8d939e", belly="#e6e9ee", antlers=3, antler_color="#f3e7cf", extra="lights"),
    dict(scale=0.96, coat="#f2f5fa", belly="#ffffff", antlers=3, antler_color=ICE, extra="royal"),
    dict(scale=1.0, coat="#e2a93a", belly="#fbe3a4", antlers=4, antler_color="#fff1c4", extra="saddle"),
]

# One antler per size, drawn from its base at (0, 0) and growing up and back.
ANTLERS = {
    1: "M0 0 L-8 -34 M-5 -20 L-22 -30",
    2: "M0 0 L-10 -52 M-6 -28 L-28 -38 M-9 -46 L4 -70",
    3: "M0 0 L-14 -70 M-7 -30 L-34 -42 M-11 -52 L-38 -70 M-14 -70 L-4 -98 M-12 -62 L10 -84",
    4: "M0 0 L-16 -84 M-7 -30 L-40 -44 M-12 -56 L-46 -76 M-16 -84 L-6 -116 M-14 -72 L14 -98 "
       "M-44 -74 L-58 -96",
}
ANTLER_TIPS = {3: [(-34, -42), (-38, -70), (-4, -98), (10, -84)],
               4: [(-40, -44), (-46, -76), (-6, -116), (14, -98), (-58, -96)]}


def antler(s, size, x, y, color, width, lights):
    with s.group(translate=(x, y)):
        s.line(ANTLERS[size], shade(color, 0.7), width + 6)
        s.line(ANTLERS[size], color, width)
        if lights:
            for (tx, ty), c in zip(ANTLER_TIPS.get(size, []), (RED, YELLOW, GREEN, BLUE, PINK)):
                s.circle(tx, ty, 8, c)


def legs(s, d, coat):
    far = shade(coat, 0.85)
    for x, c in ((176, far), (336, far), (150, coat), (310, coat)):
        s.rect(x, 300, 28, 150, c, rx=12)
        s.rect(x - 2, 436, 32, 22, DARK, rx=8)


def body(s, d):
    coat, belly = d["coat"], d["belly"]
    legs(s, d, coat)
    with s.group(rotate=(-30, 128, 270)):
        s.ellipse(126, 268, 24, 15, WHITE)
    s.ellipse(250, 296, 134, 74, coat)
    s.ellipse(256, 326, 96, 34, belly, outline=False)
    if d["extra"] == "spots":
        for x, y, r in ((190, 262, 10), (226, 246, 8), (262, 262, 10), (300, 248, 8), (214, 286, 7),
                        (250, 284, 6), (288, 280, 8)):
            s.circle(x, y, r, WHITE, outline=False, opacity=0.9)
    s.path("M300 306 C312 246 334 206 356 170 L410 190 C400 236 386 276 378 310 Z", coat)


def gear(s, d):
    extra = d["extra"]
    if extra == "blanket":
        s.path("M176 240 C220 222 288 222 318 240 L306 330 C270 342 214 342 184 330 Z", RED)
        s.path("M184 318 C214 332 270 332 306 318 L304 332 C270 344 214 344 186 332 Z", GOLD, outline=False)
        s.poly(star_points(246, 280, 22, 10), GOLD)
    elif extra == "royal":
        s.path("M172 240 C220 220 292 220 322 242 L312 340 C272 352 210 352 180 340 Z", PURPLE)
        for x in range(190, 312, 20):
            s.circle(x, 340, 7, GOLD)
        s.path("M176 246 C220 228 290 228 318 248", "none", outline=GOLD, width=8)
    elif extra == "saddle":
        s.path("M190 236 C226 218 280 218 306 236 L300 290 C270 300 222 300 196 290 Z", "#8a2b2b")
        s.path("M208 226 C230 206 270 206 288 226 L286 246 C262 236 232 236 210 246 Z", DARK)
        s.line("M248 290 L248 336", DARK, 8)
        s.rect(234, 332, 28, 20, GOLD, rx=6)


def neck_gear(s, d):
    extra = d["extra"]
    if extra == "bell":
        with s.group(rotate=(-20, 364, 258)):
            s.rect(320, 248, 90, 20, RED, rx=10)
        s.circle(360, 286, 16, GOLD)
        s.rect(356, 296, 8, 6, DEEP_GOLD, outline=False)
    elif extra == "scarf":
        with s.group(rotate=(-20, 364, 252)):
            s.rect(318, 236, 96, 30, GREEN, rx=15)
        with s.group(rotate=(14, 340, 262)):
            s.rect(326, 256, 28, 76, GREEN, rx=10)
            s.rect(326, 318, 28, 10, CREAM, outline=False)
    elif extra in ("lights", "saddle"):
        with s.group(rotate=(-20, 364, 258)):
            s.rect(322, 250, 88, 16, BLUE if extra == "lights" else "#8a2b2b", rx=8)
        for x, y in ((338, 276), (364, 268), (390, 258)):
            s.circle(x, y, 11, GOLD)


def head(s, d):
    coat, belly = d["coat"], d["belly"]
    size, color = d["antlers"], d["antler_color"]
    lights = d["extra"] == "lights"
    if size:
        antler(s, size, 372, 132, shade(color, 0.85), 10, False)
    with s.group(rotate=(-30, 362, 138)):
        s.ellipse(352, 138, 30, 14, coat)
        s.ellipse(352, 138, 18, 7, PINK, outline=False)
    s.ellipse(396, 160, 50, 40, coat)
    s.ellipse(438, 180, 32, 24, belly)
    s.circle(466, 174, 12, DARK)
    s.circle(462, 170, 4, WHITE, outline=False)
    s.ellipse(402, 150, 8, 10, DARK, outline=False)
    s.circle(405, 146, 3, WHITE, outline=False)
    s.line("M432 194 Q444 202 456 196", shade(coat, 0.5), 4)
    if size:
        antler(s, size, 404, 126, color, 12, lights)
    if d["extra"] == "royal":
        s.poly(star_points(420, 114, 20, 9), GOLD)
    elif d["extra"] == "saddle":
        s.poly(star_points(404, 120, 14, 6), WHITE)


def deer(d):
    s = Svg(SIZE, SIZE, 6)
    draw_deer(s, d)
    return s.text()


def draw_deer(s, d):
    """One reindeer on the 512 x 512 grid, hooves at y = GROUND; the story cards place it in scenes."""
    k = d["scale"]
    s.shadow(256, GROUND + 2, 170 * k, 16 * k)
    with s.group(translate=(256, GROUND), scale=k):
        with s.group(translate=(-256, -GROUND + 12)):
            body(s, d)
            gear(s, d)
            neck_gear(s, d)
            head(s, d)


def sprites():
    return [(f"deer{i}", deer(d)) for i, d in enumerate(DEER)]

