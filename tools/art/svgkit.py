"""A small SVG writer for the game's flat art: shapes with soft outlines, groups and gradients.

Only the SVG subset that the game's rasteriser reads is produced: rect, circle, ellipse, path,
polygon, g with transforms, and linearGradient. No text, no filters, no CSS, no references.
"""

import math
from contextlib import contextmanager

# The shared palette. Every family draws from it so the sprites sit together on one screen.
RED = "#d8323f"
DEEP_RED = "#a5202e"
GREEN = "#2f9a55"
DEEP_GREEN = "#1d6b3b"
PINE = "#23704a"
GOLD = "#f4c24d"
DEEP_GOLD = "#d99a22"
CREAM = "#fff5e1"
WHITE = "#ffffff"
SNOW = "#eef5ff"
ICE = "#bfe3f7"
SKY = "#1f3a68"
NIGHT = "#142850"
BROWN = "#8b5a3c"
DARK_BROWN = "#5a3726"
WOOD = "#b87a4b"
GREY = "#9aa3b0"
DARK = "#2c2230"
PINK = "#f29bb0"
PURPLE = "#7d5bbd"
BLUE = "#3f7fd0"
TEAL = "#2ea3a0"
ORANGE = "#f08a3c"
YELLOW = "#ffd95a"

SKIN_LIGHT = "#f7d7bf"
SKIN_FAIR = "#f1c7a4"
SKIN_TAN = "#d9a27a"
SKIN_BROWN = "#b07650"
SKIN_DARK = "#7d4f35"


def _parse(color):
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def shade(color, factor=0.68):
    """A darker tone of `color`, used for its outline."""
    return _hex(c * factor for c in _parse(color))


def tint(color, amount=0.35):
    """A lighter tone of `color`, towards white, for highlights."""
    return _hex(c + (255 - c) * amount for c in _parse(color))


def num(value):
    """A coordinate in the shortest exact form with at most two decimals."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


class Svg:
    """One drawing. Shapes are outlined in a darker tone of their fill unless told otherwise."""

    def __init__(self, width, height, outline_width):
        self.width = width
        self.height = height
        self.outline_width = outline_width
        self._body = []
        self._defs = []
        self._depth = 1
        self._gradients = 0

    def _emit(self, line):
        self._body.append("  " * self._depth + line)

    def _paint(self, fill, outline, width, opacity):
        attrs = [f'fill="{fill}"']
        if outline is None and fill != "none" and not fill.startswith("url("):
            outline = shade(fill)
        if outline:
            w = self.outline_width if width is None else width
            attrs.append(f'stroke="{outline}" stroke-width="{num(w)}" stroke-linejoin="round" stroke-linecap="round"')
        if opacity < 1:
            attrs.append(f'opacity="{num(opacity)}"')
        return " ".join(attrs)

    def rect(self, x, y, w, h, fill, rx=0, outline=None, width=None, opacity=1.0):
        corner = f' rx="{num(rx)}"' if rx else ""
        self._emit(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} '
                   f'{self._paint(fill, outline, width, opacity)}/>')

    def circle(self, cx, cy, r, fill, outline=None, width=None, opacity=1.0):
        self._emit(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {self._paint(fill, outline, width, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=None, opacity=1.0):
        self._emit(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                   f'{self._paint(fill, outline, width, opacity)}/>')

    def path(self, d, fill, outline=None, width=None, opacity=1.0):
        self._emit(f'<path d="{d}" {self._paint(fill, outline, width, opacity)}/>')

    def poly(self, points, fill, outline=None, width=None, opacity=1.0):
        self._emit(f'<polygon points="{pts(points)}" {self._paint(fill, outline, width, opacity)}/>')

    def line(self, d, color, width, opacity=1.0):
        """A stroke without fill along path data `d` (ropes, antlers, snowflake arms)."""
        self.path(d, "none", outline=color, width=width, opacity=opacity)

    def shadow(self, cx, cy, rx, ry):
        self.ellipse(cx, cy, rx, ry, "#000000", outline=False, opacity=0.16)

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's bounding box; returns the fill to use."""
        self._gradients += 1
        gid = f"g{self._gradients}"
        lines = [f'<linearGradient id="{gid}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">']
        for offset, color in stops:
            lines.append(f'  <stop offset="{num(offset)}" stop-color="{color}"/>')
        lines.append("</linearGradient>")
        self._defs.extend("    " + line for line in lines)
        return f"url(#{gid})"

    @contextmanager
    def group(self, translate=None, scale=None, rotate=None, opacity=1.0):
        """Shapes drawn inside are moved, scaled (a number or an (x, y) pair) or turned about a point."""
        parts = []
        if translate:
            parts.append(f"translate({num(translate[0])} {num(translate[1])})")
        if rotate:
            angle, cx, cy = rotate
            parts.append(f"rotate({num(angle)} {num(cx)} {num(cy)})")
        if scale is not None:
            sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
            parts.append(f"scale({num(sx)} {num(sy)})")
        attrs = f' transform="{" ".join(parts)}"' if parts else ""
        if opacity < 1:
            attrs += f' opacity="{num(opacity)}"'
        self._emit(f"<g{attrs}>")
        self._depth += 1
        try:
            yield
        finally:
            self._depth -= 1
            self._emit("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        lines = [head]
        if self._defs:
            lines.append("  <defs>")
            lines.extend(self._defs)
            lines.append("  </defs>")
        lines.extend(self._body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    """The corners of a star with `count` tips, the first tip at `turn` degrees."""
    result = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        result.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return result


def ring_points(cx, cy, r, count, turn=0.0):
    return [(cx + r * math.cos(math.radians(turn + i * 360.0 / count)),
             cy + r * math.sin(math.radians(turn + i * 360.0 / count))) for i in range(count)]
