"""Loudness and peak control, shared by the tunes and the effects. Samples are (frames, channels) arrays."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def gain(decibels):
    return 10 ** (decibels / 20)


def _block_powers(samples, seconds):
    """The power of each stretch of that length as the ear weighs it (the K curve of ITU-R BS.1770)."""
    shelf = [1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595]
    high_pass = [1, -2, 1, 1, -1.989170, 0.989199]
    size = int(seconds * RATE)
    weighted = signal.sosfilt([shelf, high_pass], np.pad(samples, ((size, size), (0, 0))), axis=0)
    power = 2 * np.mean(weighted**2, axis=1)  # A mono sound plays on both speakers.
    return ndimage.uniform_filter1d(power, size)[:: size // 8]


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(samples):
    """In LUFS, with the rests left out."""
    powers = _block_powers(samples, 0.4)
    powers = powers[powers > powers.max() / 1000]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(samples):
    """In LUFS, over the loudest fifth of a second: the measure for a short sound."""
    return _lufs(_block_powers(samples, 0.2).max())


def limit(samples, ceiling):
    """Ducks smoothly around the peaks above the ceiling. The end is taken to join the start."""
    needed = ceiling / np.maximum(np.abs(samples).max(axis=1), ceiling)
    size = RATE // 50 + 1
    held = ndimage.minimum_filter1d(needed, size, mode="wrap")
    return samples * ndimage.uniform_filter1d(held, size, mode="wrap")[:, None]
