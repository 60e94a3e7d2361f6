#!/usr/bin/env python3
"""Writes NO.wav, the picture viewer's refusal: two short falling tones, 16-bit mono at 22050 Hz.

Synthesized here, so the sound is our own and its bytes never change between runs.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
TONES = ((660.0, 0.09), (440.0, 0.14))  # frequency in Hz, length in seconds
GAP = 0.03
VOLUME = 0.45
FADE = 0.008  # seconds of fade in and out, so the tones start and stop without a click


def samples():
    for frequency, length in TONES:
        count = int(RATE * length)
        fade = int(RATE * FADE)
        for n in range(count):
            envelope = min(1.0, n / fade, (count - 1 - n) / fade)
            yield VOLUME * envelope * math.sin(2 * math.pi * frequency * n / RATE)
        for _ in range(int(RATE * GAP)):
            yield 0.0


def main():
    path = Path(sys.argv[1])
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", round(value * 32767)) for value in samples())
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return 0


if __name__ == "__main__":
    sys.exit(main())
