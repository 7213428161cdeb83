"""Reads and writes Ogg Vorbis files."""

import subprocess

import numpy as np

from .synth import RATE

FULL_SCALE = 32767


def write(path, samples):
    """Encodes mono or stereo samples. The fixed stream serial makes equal input give an equal file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(samples * FULL_SCALE).astype("<i2")
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}"]
    subprocess.run([*command, "--quality=4", "--serial=1", "-o", path, "-"], input=pcm.tobytes(), check=True)


def read(path, channels):
    """Decodes a file into one column for each channel."""
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels) / FULL_SCALE
