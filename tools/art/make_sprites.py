#!/usr/bin/env python3
"""Writes the game's sprites as SVG files into assets/sprites/, or checks the committed ones.

    python3 tools/art/make_sprites.py            write every sprite
    python3 tools/art/make_sprites.py --check    fail unless every sprite is present, up to date and
                                                 uses only the SVG subset the game's rasteriser reads

The generated files are committed, so building the game never runs this script.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

# The drawing modules sit beside this script; importing them must leave no cache files in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import buildings  # noqa: E402
import interface  # noqa: E402
import items  # noqa: E402
import people  # noqa: E402
import reindeer  # noqa: E402
import scenery  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "sprites")


def numbered(prefix, count):
    return [f"{prefix}{i}" for i in range(count)]


# The names the game refers to; the scene code uses exactly these.
REQUIRED = (["santa"] + numbered("alba", 11) + numbered("alba_icon", 11) + numbered("deer", 7)
            + numbered("treedeco", 7) + numbered("interior", 13) + numbered("happiness", 11)
            + numbered("factory", 11) + numbered("chainstore_santa", 8) + numbered("chainstore_building", 8)
            + ["icon_teddy", "icon_mana", "icon_goldenmana", "icon_santa", "icon_ads", "icon_autoclick",
               "icon_makegifttime", "icon_clickbooster", "icon_goldbooster", "icon_albagiftlv", "icon_makegiftlv",
               "icon_keepgiftlv", "icon_lock", "gauge_gift", "gauge_gift_full", "gift", "coin", "balloon", "balloon_right",
               "snowflake", "fever_light_on", "fever_light_off", "fever_decoration", "finger_hint", "background",
               "panel", "panel_dark", "button", "button_round", "button_close", "touch_effect", "smoke", "sparkle",
               "menu_open"]
            + numbered("worldmap_place", 6)
            # The setting panel's own pictures.
            + ["icon_setting", "icon_sound_on", "icon_sound_off", "icon_language", "icon_music"]
            # The attendance button and the mark of a day claimed.
            + ["icon_attendance", "icon_check"])

# What the rasteriser understands. Anything else would be dropped silently and leave a hole in a picture.
ELEMENTS = {"svg", "defs", "linearGradient", "stop", "g", "rect", "circle", "ellipse", "path", "polygon"}
ATTRIBUTES = {"xmlns", "width", "height", "viewBox", "id", "x", "y", "rx", "cx", "cy", "r", "ry", "d", "points",
              "x1", "y1", "x2", "y2", "offset", "stop-color", "fill", "stroke", "stroke-width", "stroke-linejoin",
              "stroke-linecap", "opacity", "transform"}
SVG_NS = "{http://www.w3.org/2000/svg}"


def generate():
    """Every sprite as {name: svg text}; a name drawn twice is an error in the generator."""
    result = {}
    for module in (people, reindeer, items, buildings, interface, scenery):
        for name, text in module.sprites():
            if name in result:
                raise SystemExit(f"sprite '{name}' is drawn twice")
            result[name] = text
    return result


def problems_in(name, text):
    """What is wrong with one SVG text, as messages; empty when it is fine."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        return [f"{name}: not well-formed XML ({error})"]
    found = []
    if root.tag != SVG_NS + "svg":
        found.append(f"{name}: the root element is not <svg>")
    box = root.get("viewBox", "").split()
    if len(box) != 4 or any(not part.replace(".", "", 1).isdigit() for part in box) or float(box[2]) <= 0 \
            or float(box[3]) <= 0:
        found.append(f"{name}: no usable viewBox")
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for element in root.iter():
        tag = element.tag.replace(SVG_NS, "")
        if tag not in ELEMENTS:
            found.append(f"{name}: element <{tag}> is not drawn by the game")
        for attr in element.attrib:
            if attr not in ATTRIBUTES:
                found.append(f"{name}: attribute '{attr}' on <{tag}> is not read by the game")
        fill = element.get("fill", "")
        if fill.startswith("url(#") and fill[5:-1] not in ids:
            found.append(f"{name}: fill refers to a missing gradient {fill}")
    return found


def check(generated):
    """Messages for every required sprite that is missing, stale or unreadable."""
    found = []
    missing = [n for n in REQUIRED if n not in generated]
    extra = [n for n in generated if n not in REQUIRED]
    found += [f"{n}: the generator does not draw it" for n in missing]
    found += [f"{n}: drawn but not a sprite the game uses" for n in extra]
    for name in REQUIRED:
        path = os.path.join(OUT_DIR, name + ".svg")
        try:
            with open(path, encoding="utf-8") as f:
                on_disk = f.read()
        except OSError:
            found.append(f"{name}: {path} is missing")
            continue
        found += problems_in(name, on_disk)
        if name in generated and on_disk != generated[name]:
            found.append(f"{name}: {path} differs from the generator's output; run tools/art/make_sprites.py")
    return found


def write(generated):
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, text in sorted(generated.items()):
        with open(os.path.join(OUT_DIR, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the committed sprites instead of writing")
    args = parser.parse_args()
    generated = generate()
    if args.check:
        found = check(generated)
        for message in found:
            print(message, file=sys.stderr)
        print(f"{len(REQUIRED)} sprites checked, {len(found)} problems")
        return 1 if found else 0
    for name, text in generated.items():
        found = problems_in(name, text)
        if found:
            print("\n".join(found), file=sys.stderr)
            return 1
    write(generated)
    print(f"{len(generated)} sprites written to {OUT_DIR}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
