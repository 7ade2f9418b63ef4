#!/usr/bin/env python3
"""Writes the story cards (one SVG per page into assets/cards/, one text term per page into the English and
Korean term files, and the list of sets in assets/cards/cards.json), or checks the committed ones.

    python3 tools/art/make_cards.py            write every page, its terms and the list of sets
    python3 tools/art/make_cards.py --check    fail unless every page, term and the list are present and up
                                               to date, and every page uses only the SVG subset the game reads

The story itself lives in tools/art/story/: one file per group of sets, each page a scene line (see
scenes.py), its English text and its Korean text. The generated files are committed, so building the game
never runs this script.
"""

import argparse
import importlib
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_sprites  # noqa: E402
import scenes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUT_DIR = os.path.join(ROOT, "assets", "cards")
LIST_FILE = os.path.join(OUT_DIR, "cards.json")
TERM_FILES = {"en": os.path.join(ROOT, "assets", "i18n", "en.json"),
              "ko": os.path.join(ROOT, "assets", "i18n", "ko.json")}

# The story files, in reading order.
STORY_FILES = ["intro", "workers", "assets", "ending", "remember"]

# Pages of the sets longer than one page; every other set has one.
PAGE_COUNTS = {"SantaCards/SantaIntro": 49, "SantaCards/SantaEnding": 8, "Remember200": 15, "Remember250": 11,
               "Remember300": 20, "Remember350": 31, "Remember400": 52}
WORKER_NAMES = ["Holly", "Jasper", "Ivy", "Noel", "Clara", "Felix", "Stella", "Rudy", "Belle", "Frost", "Gabriel"]


def numbered(stem, count):
    return [f"{stem}{i:02d}" for i in range(1, count + 1)]


# Every set the game can open.
REQUIRED_SETS = (["City/C1"] + numbered("SantaCards/SantaAlba/Alba", 11)
                 + numbered("SantaCards/SantaTreeDeco/TreeDeco", 11) + numbered("SantaCards/SantaInterior/Interior", 13)
                 + numbered("SantaCards/SantaDeer/Deer", 7) + numbered("SantaCards/SantaFactory/Factory", 11)
                 + [f"SantaCards/AlbaGomin/AlbaGomin{i + 1:02d}_{n}" for i, n in enumerate(WORKER_NAMES)]
                 + [f"SantaCards/AlbaHappy/AlbaHappy{i + 1:02d}_{n}" for i, n in enumerate(WORKER_NAMES)]
                 + list(PAGE_COUNTS))

LONGEST_TEXT = 190  # English characters a page's caption band holds in three lines
LARGEST_PAGE = 40000  # bytes: about 260 pages ship with the game and are parsed when opened


def story():
    """{set name: [(scene, en, ko), ...]} from the story files."""
    result = {}
    for name in STORY_FILES:
        if not os.path.exists(os.path.join(HERE, "story", name + ".py")):
            continue
        module = importlib.import_module(f"story.{name}")
        for set_name, pages in module.SETS.items():
            if set_name in result:
                raise SystemExit(f"set '{set_name}' is written twice")
            result[set_name] = pages
    return result


def page_files(set_name, count):
    """(relative file path, term key) per page of a set."""
    stem = "Card_" + set_name.replace("/", "_")
    if count == 1:
        return [(set_name + ".svg", stem)]
    return [(f"{set_name}/{n:02d}.svg", f"{stem}_{n:02d}") for n in range(1, count + 1)]


def missing_sets(sets):
    return [f"{n}: no pages written" for n in REQUIRED_SETS if n not in sets]


def problems_in_story(sets):
    found = [f"{n}: not a set the game opens" for n in sets if n not in REQUIRED_SETS]
    for name, pages in sets.items():
        want = PAGE_COUNTS.get(name, 1)
        if len(pages) != want:
            found.append(f"{name}: {len(pages)} pages written, the set has {want}")
        for number, (scene, en, ko) in enumerate(pages, 1):
            if not en.strip() or not ko.strip():
                found.append(f"{name} page {number}: a text is empty")
            if len(en) > LONGEST_TEXT:
                found.append(f"{name} page {number}: the English text has {len(en)} characters, "
                             f"more than {LONGEST_TEXT}")
    return found


def problems_in_sizes(listing):
    """A long set shows at least one tall page (a chimney, a letter, a night sky), so the viewer's shrinking rule
    is met in each of them."""
    return [f"{entry['set']}: no page is taller than {scenes.NORMAL}" for entry in json.loads(listing)["sets"]
            if entry["pages"] > 1 and max(entry["heights"]) <= scenes.NORMAL]


def generate(sets):
    """({file path: svg text}, {language: {term key: text}}, the list of sets) for the sets written so far."""
    files, terms, listing = {}, {"en": {}, "ko": {}}, []
    for name in (n for n in REQUIRED_SETS if n in sets):
        pages = sets[name]
        heights = []
        for (path, key), (scene, en, ko) in zip(page_files(name, len(pages)), pages):
            text = scenes.draw(scene, key)
            files[path] = text
            terms["en"][key] = en
            terms["ko"][key] = ko
            heights.append(int(ET.fromstring(text).get("height")))
        listing.append({"set": name, "pages": len(pages), "heights": heights})
    # One set a line, so a change to the story shows as a change to its own line.
    return files, terms, '{"sets": [\n' + ",\n".join("  " + json.dumps(e) for e in listing) + "\n]}\n"


def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


def term_text(table):
    return json.dumps(table, indent=2, sort_keys=True, ensure_ascii=False) + "\n"


def merged_terms(language, card_terms):
    """The term file with the card texts replaced by the story's: stale card texts go, other terms stay."""
    table = json.loads(read(TERM_FILES[language]))
    table = {k: v for k, v in table.items() if not k.startswith("Card_")}
    table.update(card_terms)
    return table


def problems_in_page(path, text):
    found = make_sprites.problems_in(path, text)
    if len(text.encode("utf-8")) > LARGEST_PAGE:
        found.append(f"{path}: {len(text)} bytes, more than {LARGEST_PAGE}; draw fewer figures on it")
    return found


def check(files, terms, listing):
    found = []
    for path, text in files.items():
        on_disk = read(os.path.join(OUT_DIR, path))
        if on_disk is None:
            found.append(f"{path}: missing")
            continue
        found += problems_in_page(path, on_disk)
        if on_disk != text:
            found.append(f"{path}: differs from the generator's output; run tools/art/make_cards.py")
    for folder, _, names in os.walk(OUT_DIR):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), OUT_DIR).replace(os.sep, "/")
            if rel.endswith(".svg") and rel not in files:
                found.append(f"{rel}: a page no set has")
    if read(LIST_FILE) != listing:
        found.append(f"{LIST_FILE}: differs from the generator's output; run tools/art/make_cards.py")
    for language, card_terms in terms.items():
        on_disk = json.loads(read(TERM_FILES[language]))
        for key, text in card_terms.items():
            if on_disk.get(key) != text:
                found.append(f"{language}: the term {key} differs from the story; run tools/art/make_cards.py")
        found += [f"{language}: the term {k} belongs to no page" for k in on_disk
                  if k.startswith("Card_") and k not in card_terms]
    return found


def write(files, terms, listing):
    for path, text in files.items():
        full = os.path.join(OUT_DIR, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    with open(LIST_FILE, "w", encoding="utf-8", newline="\n") as f:
        f.write(listing)
    for language, card_terms in terms.items():
        text = term_text(merged_terms(language, card_terms))
        with open(TERM_FILES[language], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the committed cards instead of writing")
    args = parser.parse_args()
    sets = story()
    found = problems_in_story(sets)
    if args.check:
        found += missing_sets(sets)
    else:
        for message in missing_sets(sets):
            print(f"warning: {message}", file=sys.stderr)
    if not found:
        files, terms, listing = generate(sets)
        found = problems_in_sizes(listing)
        found += check(files, terms, listing) if args.check else \
            [m for path, text in files.items() for m in problems_in_page(path, text)]
    for message in found:
        print(message, file=sys.stderr)
    if args.check or found:
        print(f"{len(REQUIRED_SETS)} card sets checked, {len(found)} problems")
        return 1 if found else 0
    write(files, terms, listing)
    print(f"{len(files)} pages of {len(REQUIRED_SETS)} sets written to {OUT_DIR}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
