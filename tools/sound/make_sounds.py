#!/usr/bin/env python3
"""Synthesises the game's sound effects and background music as WAV files into assets/sound/.

    python3 tools/sound/make_sounds.py            write every clip
    python3 tools/sound/make_sounds.py --check    fail unless every clip is present, in the game's
                                                  format and equal to what this script makes

Clips are 22050 Hz, mono, 16-bit. The two music tracks are traditional carols (public domain),
arranged here as short loops. The generated files are committed; the build never runs this script.
"""

import argparse
import array
import math
import os
import sys
import wave

RATE = 22050
PEAK = 0.8 * 32767
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "sound")
# Samples may differ by this much between machines whose maths libraries round differently.
CHECK_TOLERANCE = 4


class Noise:
    """A fixed pseudo-random sequence, so every run writes the same bytes."""

    def __init__(self, seed):
        self._state = seed

    def next(self):
        self._state = (self._state * 1103515245 + 12345) & 0x7FFFFFFF
        return self._state / 0x3FFFFFFF - 1.0


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def add_tone(out, start, seconds, hz, level, partials=((1, 1.0),), attack=0.005, decay=4.0, sweep_to=None):
    """Adds a tone with an exponential fade: `partials` are (multiple, weight), `sweep_to` glides the pitch."""
    first = int(start * RATE)
    count = min(int(seconds * RATE), len(out) - first)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = hz if sweep_to is None else hz + (sweep_to - hz) * (i / count)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        # A short fade at the very end, so a cut tone does not click.
        env *= min(1.0, (count - i) / (0.004 * RATE))
        out[first + i] += level * env * sum(w * math.sin(m * phase) for m, w in partials)


def add_noise(out, start, seconds, level, noise, decay=30.0, bright=True):
    """Adds a burst of noise; `bright` keeps only its high part (sleigh bells, clicks)."""
    first = int(start * RATE)
    count = min(int(seconds * RATE), len(out) - first)
    previous = 0.0
    for i in range(count):
        value = noise.next()
        sample = value - previous if bright else value
        previous = value
        out[first + i] += level * sample * math.exp(-decay * i / RATE) * min(1.0, (count - i) / 40)


def finish(samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = PEAK / peak
    return array.array("h", (int(round(s * scale)) for s in samples))


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
MELLOW = ((1, 1.0), (2, 0.25), (3, 0.08))
BASS = ((1, 1.0), (2, 0.3))
SQUARE = ((1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14))


# ----- effects -----------------------------------------------------------------------------------


def effect_touch():
    out = buffer(0.16)
    add_tone(out, 0, 0.16, 1320, 0.8, BELL, attack=0.002, decay=28)
    add_tone(out, 0, 0.16, 1980, 0.3, ((1, 1.0),), attack=0.002, decay=40)
    return out


def effect_deerjump():
    out = buffer(0.45)
    add_tone(out, 0, 0.32, 260, 0.8, MELLOW, attack=0.01, decay=6, sweep_to=820)
    noise = Noise(7)
    for k in range(3):
        add_noise(out, 0.2 + 0.07 * k, 0.2, 0.25, noise, decay=25)
    return out


def effect_deerappear():
    out = buffer(1.0)
    noise = Noise(11)
    for k in range(8):
        t = 0.07 * k
        add_noise(out, t, 0.25, 0.3, noise, decay=22)
        add_tone(out, t, 0.3, 2093 + 180 * (k % 3), 0.18, BELL, attack=0.002, decay=14)
    for k, note in enumerate((79, 84, 88, 91)):
        add_tone(out, 0.1 * k, 0.6, midi_hz(note), 0.4, BELL, attack=0.004, decay=6)
    return out


def effect_buttonclick():
    out = buffer(0.08)
    add_tone(out, 0, 0.08, 880, 0.6, SQUARE, attack=0.001, decay=60)
    add_noise(out, 0, 0.02, 0.3, Noise(3), decay=200)
    return out


def effect_coin():
    out = buffer(0.42)
    add_tone(out, 0, 0.09, midi_hz(83), 0.55, SQUARE, attack=0.002, decay=8)
    add_tone(out, 0.08, 0.34, midi_hz(88), 0.55, SQUARE, attack=0.002, decay=9)
    add_tone(out, 0.08, 0.34, midi_hz(100), 0.15, ((1, 1.0),), attack=0.002, decay=14)
    return out


def effect_pop():
    out = buffer(0.14)
    add_tone(out, 0, 0.12, 900, 0.8, ((1, 1.0), (2, 0.2)), attack=0.002, decay=30, sweep_to=260)
    add_noise(out, 0, 0.03, 0.25, Noise(5), decay=120, bright=False)
    return out


# ----- music -------------------------------------------------------------------------------------

# Notes as (MIDI note or None for a rest, beats). Jingle bells (J. Pierpont, 1857), the chorus twice.
JINGLE = [(76, 1), (76, 1), (76, 2), (76, 1), (76, 1), (76, 2), (76, 1), (79, 1), (72, 1.5), (74, 0.5), (76, 4),
          (77, 1), (77, 1), (77, 1.5), (77, 0.5), (77, 1), (76, 1), (76, 1), (76, 0.5), (76, 0.5),
          (76, 1), (74, 1), (74, 1), (76, 1), (74, 2), (79, 2),
          (76, 1), (76, 1), (76, 2), (76, 1), (76, 1), (76, 2), (76, 1), (79, 1), (72, 1.5), (74, 0.5), (76, 4),
          (77, 1), (77, 1), (77, 1.5), (77, 0.5), (77, 1), (76, 1), (76, 1), (76, 0.5), (76, 0.5),
          (79, 1), (79, 1), (77, 1), (74, 1), (72, 4)]
JINGLE_CHORDS = [48, 48, 48, 48, 53, 48, 50, 43, 48, 48, 48, 48, 53, 48, 43, 48]

# We wish you a merry Christmas (traditional English carol), verse, refrain and verse again.
WISH_VERSE = [(74, 1), (79, 1), (79, 0.5), (81, 0.5), (79, 0.5), (78, 0.5), (76, 1), (72, 1), (76, 1),
              (81, 1), (81, 0.5), (83, 0.5), (81, 0.5), (79, 0.5), (78, 1), (74, 1), (74, 1),
              (83, 1), (83, 0.5), (84, 0.5), (83, 0.5), (81, 0.5), (79, 1), (76, 1), (74, 0.5), (74, 0.5),
              (76, 1), (81, 1), (78, 1), (79, 2)]
WISH_REFRAIN = [(74, 1), (79, 1), (79, 1), (79, 1), (78, 2), (78, 1), (79, 1), (78, 1), (76, 1), (74, 2),
                (81, 1), (83, 1), (81, 1), (79, 1), (86, 1), (74, 1), (74, 0.5), (74, 0.5),
                (76, 1), (81, 1), (78, 1), (79, 2)]
WISH = WISH_VERSE + WISH_REFRAIN + WISH_VERSE + [(None, 1)]
WISH_VERSE_CHORDS = [43, 48, 45, 50, 47, 48, 50, 43]
WISH_CHORDS = WISH_VERSE_CHORDS + [43, 50, 48, 50, 52, 50, 50, 43] + WISH_VERSE_CHORDS


def beats_of(notes):
    return sum(b for _, b in notes)


def play_melody(out, notes, beat, lead=0.0):
    t = lead
    for note, beats in notes:
        if note is not None:
            add_tone(out, t, beats * beat + 0.35, midi_hz(note), 0.5, BELL, attack=0.006, decay=3.2)
        t += beats * beat


def play_oompah(out, chords, beat, per_bar, lead=0.0):
    """A bass root on the bar's first beat and soft fifths after it."""
    for bar, root in enumerate(chords):
        start = lead + bar * per_bar * beat
        add_tone(out, start, beat * 1.2, midi_hz(root), 0.45, BASS, attack=0.01, decay=3)
        for k in range(1, per_bar):
            add_tone(out, start + k * beat, beat * 0.8, midi_hz(root + 19), 0.14, MELLOW, attack=0.01, decay=6)


def play_bells(out, total_beats, beat, accents, seed):
    noise = Noise(seed)
    for k in range(int(total_beats)):
        level = 0.12 if k % accents == 0 else 0.07
        add_noise(out, k * beat, 0.18, level, noise, decay=26)


def music0():
    beat = 60 / 126
    total = beats_of(JINGLE)
    out = buffer(total * beat + 0.6)
    play_melody(out, JINGLE, beat)
    play_oompah(out, JINGLE_CHORDS, beat, 4)
    play_bells(out, total, beat, 2, 21)
    return out


def music1():
    beat = 60 / 156
    total = beats_of(WISH)
    out = buffer(total * beat + 0.6)
    # The first note is a pick-up, so the bars of the accompaniment start one beat later.
    play_melody(out, WISH, beat)
    play_oompah(out, WISH_CHORDS, beat, 3, lead=beat)
    play_bells(out, total, beat, 3, 33)
    return out


CLIPS = [("effect_touch", effect_touch), ("effect_deerjump", effect_deerjump),
         ("effect_deerappear", effect_deerappear), ("effect_buttonclick", effect_buttonclick),
         ("effect_coin", effect_coin), ("effect_pop", effect_pop), ("music0", music0), ("music1", music1)]
MUSIC_SECONDS = (20, 40)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes() if sys.byteorder == "little" else _swapped(samples).tobytes())


def _swapped(samples):
    copy = array.array("h", samples)
    copy.byteswap()
    return copy


def read_wav(path):
    """(channels, sample width, rate, samples) of a WAV file."""
    with wave.open(path, "rb") as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        frames = w.readframes(w.getnframes())
    samples = array.array("h")
    samples.frombytes(frames[:len(frames) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return params + (samples,)


def check_clip(name, made):
    path = os.path.join(OUT_DIR, name + ".wav")
    try:
        channels, width, rate, samples = read_wav(path)
    except (OSError, wave.Error, EOFError) as error:
        return [f"{name}: {path} cannot be read ({error})"]
    found = []
    if (channels, width, rate) != (1, 2, RATE):
        found.append(f"{name}: {channels} channels, {8 * width}-bit, {rate} Hz; the game's clips are mono 16-bit "
                     f"{RATE} Hz")
    seconds = len(samples) / RATE
    if name.startswith("music") and not MUSIC_SECONDS[0] <= seconds <= MUSIC_SECONDS[1]:
        found.append(f"{name}: {seconds:.1f} s long; music loops are {MUSIC_SECONDS[0]}-{MUSIC_SECONDS[1]} s")
    if len(samples) != len(made) or any(abs(a - b) > CHECK_TOLERANCE for a, b in zip(samples, made)):
        found.append(f"{name}: {path} differs from the generator's output; run tools/sound/make_sounds.py")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the committed clips instead of writing")
    args = parser.parse_args()
    made = {name: finish(make()) for name, make in CLIPS}
    if args.check:
        found = [message for name in made for message in check_clip(name, made[name])]
        for message in found:
            print(message, file=sys.stderr)
        print(f"{len(made)} clips checked, {len(found)} problems")
        return 1 if found else 0
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, samples in made.items():
        write_wav(os.path.join(OUT_DIR, name + ".wav"), samples)
        print(f"{name}.wav  {len(samples) / RATE:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
