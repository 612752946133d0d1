"""Checks that a float WAV rendered by the host holds the phrase: each note at its pitch and time."""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from audio import envelope, pitch_of, read_wav  # noqa: E402

PHRASE = [(81, 0.5, 0.4, 440.0), (69, 1.2, 0.4, 220.0), (76, 1.9, 0.4, 329.63)]
LENGTH = 3.0


def main():
    x, rate = read_wav(sys.argv[1])
    left = x[:, 0]
    failures = []

    if abs(len(left) / rate - LENGTH) > 0.05:
        failures.append("length %.3f s, expected %.1f s" % (len(left) / rate, LENGTH))
    if not np.all(np.isfinite(x)):
        failures.append("samples that are not finite")

    peak = np.abs(left).max()
    env = envelope(left, rate)  # 5 ms stretches
    loud = env > 0.1 * peak

    for note, start, length, hz in PHRASE:
        # Onset: the first loud 5 ms stretch near the note's start.
        window = range(int((start - 0.1) * 200), int((start + 0.1) * 200))
        onsets = [i for i in window if loud[i]]
        if not onsets or abs(onsets[0] / 200.0 - start) > 0.03:
            failures.append("note %d: onset %s, expected %.2f s" % (note, onsets[0] / 200.0 if onsets else None, start))

        # Pitch of the held part.
        found = pitch_of(left[int((start + 0.05) * rate):int((start + length - 0.02) * rate)], rate)
        if abs(found - hz) > hz * 0.01:
            failures.append("note %d: %.2f Hz, expected %.2f Hz" % (note, found, hz))

        # Released: quiet again 150 ms after the note's end (100 ms release).
        end = start + length
        after = env[int((end + 0.15) * 200):int((end + 0.25) * 200)]
        if after.max() > 0.01 * peak:
            failures.append("note %d: still sounding %.2f s after its end" % (note, 0.15))

        print("note %d at %.3f s: %.2f Hz" % (note, onsets[0] / 200.0 if onsets else -1.0, found))

    if env[:int(0.45 * 200)].max() > 1e-4:
        failures.append("sound before the first note")

    for f in failures:
        print("FAIL:", f)
    print("%d passed, %d failed" % (3 * len(PHRASE) + 2 - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
