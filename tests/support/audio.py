"""Reads what the end-to-end scripts record or render: WAV files, and the level and pitch of what
they hold."""
import struct

import numpy as np


def read_wav(path):
    """A WAV file of integer or 32-bit float samples: (frames x channels array of floats in -1..1,
    sample rate). A recorder stopped by a signal (jack_rec) may leave the data chunk's size
    unwritten: the samples then run to the end of the file."""
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("%s is not a WAV file" % path)
    pos, fmt, frames = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
            if fmt[0] == 0xFFFE:  # extensible: the sub-format's tag
                fmt = (struct.unpack("<H", body[24:26])[0],) + fmt[1:]
        elif cid == b"data":
            if not 0 < size <= len(data) - pos - 8:
                frames = data[pos + 8:]
                break
            frames = body
        pos += 8 + size + (size & 1)
    if fmt is None or frames is None:
        raise ValueError("%s has no %s" % (path, "format" if fmt is None else "data"))
    tag, channels, rate, _, block, bits = fmt
    frames = frames[:len(frames) // block * block]
    if tag == 3 and bits == 32:
        samples = np.frombuffer(frames, dtype="<f4").astype(np.float64)
    elif tag == 1 and bits in (16, 32):
        samples = np.frombuffer(frames, dtype="<i%d" % (bits // 8)).astype(np.float64) / float(2 ** (bits - 1))
    else:
        raise ValueError("%s: format %d with %d bits" % (path, tag, bits))
    return samples.reshape(-1, channels), rate


def pitch_of(signal, rate, low=80.0, high=2000.0):
    """The strongest frequency between low and high of a held stretch, in Hz, to a fraction of a
    hertz (a Hann window, zero-padded)."""
    size = max(1 << 18, 8 * len(signal))
    spectrum = np.abs(np.fft.rfft(signal * np.hanning(len(signal)), size))
    frequencies = np.fft.rfftfreq(size, 1.0 / rate)
    band = (frequencies > low) & (frequencies < high)
    return frequencies[band][np.argmax(spectrum[band])]


def envelope(signal, rate, step=0.005):
    """The signal's peak level in each stretch of `step` seconds."""
    frames = int(rate * step)
    count = len(signal) // frames
    return np.abs(signal[:count * frames]).reshape(count, frames).max(axis=1)
