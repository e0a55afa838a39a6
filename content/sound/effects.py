"""The eight effects, built from ringing partials and filtered noise. Times are in seconds, pitches in Hz."""

import numpy as np
from scipy import signal

from levels import RATE


def clock(length):
    return np.arange(int(length * RATE)) / RATE


def shaped(samples, attack=0.001, release=0.01):
    """Scaled to a peak of 1, and eased in and out so that neither end clicks."""
    t = np.arange(len(samples)) / RATE
    return samples / np.abs(samples).max() * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def band(samples, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), samples)


def noise(length, low, high):
    return band(np.random.default_rng(low + high).standard_normal(int(length * RATE)), low, high)


def burst(low, high, decay):
    return shaped(noise(7 * decay, low, high) * np.exp(-clock(7 * decay) / decay), 0.0002, decay)


def ring(*partials):
    """A struck object; each partial is (pitch, strength, decay time)."""
    t = clock(6 * max(decay for _, _, decay in partials))
    return shaped(sum(a * np.sin(2 * np.pi * f * t) * np.exp(-t / decay) for f, a, decay in partials), 0.0006)


def mix(*parts):
    """Each part is (start, strength, samples)."""
    out = np.zeros(max(int(start * RATE) + len(samples) for start, _, samples in parts))
    for start, strength, samples in parts:
        out[int(start * RATE) :][: len(samples)] += strength * samples
    return out


def corridor(samples, wet=0.25, decay=0.06):
    echo = burst(200, 4500, decay)
    return mix((0.002, 1, samples), (0.014, wet, signal.fftconvolve(samples, echo / np.linalg.norm(echo))))


def chime(pitch, decay):
    return ring((pitch, 1, decay), (2 * pitch, 0.22, decay / 2), (3 * pitch, 0.1, decay / 3), (4.2 * pitch, 0.08, 0.02))


def wood(pitch, decay):
    """A door panel: many close, quickly dying modes, and the slap of the blow itself."""
    modes = [(1, 0.8), (1.58, 1), (2.31, 0.9), (3.12, 0.9), (4.37, 0.7), (5.9, 0.5), (8.3, 0.35), (11.6, 0.2)]
    body = ring(*[(pitch * ratio, strength, decay / ratio**0.6) for ratio, strength in modes])
    return mix((0, 1, body), (0, 0.5, burst(500, 3200, 0.005)), (0, 0.35, burst(150, 900, decay / 2)))


def metal(pitch, decay):
    body = ring((pitch, 1, decay), (1.47 * pitch, 0.8, decay), (2.09 * pitch, 0.6, decay / 2), (2.93 * pitch, 0.4, decay / 3))
    return mix((0, 0.7, body), (0, 0.7, burst(1200, 7000, 0.003)))


def latch():
    return mix((0, 0.55, metal(1900, 0.008)), (0.07, 1, metal(1150, 0.016)), (0.07, 0.5, wood(260, 0.02)))


def creak(length):
    """A dry hinge sticks and slips: an uneven train of pulses, ringing in the door."""
    t = clock(length)
    wobble = shaped(noise(length, 6, 45))
    rate = np.interp(t / length, [0, 0.15, 0.4, 0.7, 1], [35, 110, 330, 430, 260]) * (1 + 0.09 * wobble)
    slips = np.diff(np.floor(np.cumsum(rate) / RATE), prepend=0) * (1 + 0.5 * wobble) / np.sqrt(rate)
    door = ring((620, 0.7, 0.005), (1040, 1, 0.006), (1710, 0.8, 0.004), (2650, 0.4, 0.003))
    return shaped(signal.fftconvolve(slips, door), 0.06, 0.25)


def buzz(length):
    t = clock(length)
    reeds = sum(np.sin(2 * np.pi * pitch * n * t + n * n) / n for pitch in (147, 156) for n in range(1, 26))
    return shaped(band(reeds, 180, 2200), 0.006, 0.04)


def button():
    """A round little pop, soft enough to hear on every line of talk."""
    t = clock(0.11)
    pitch = 880 - 380 * np.exp(-t / 0.012)
    pop = shaped(np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * np.exp(-t / 0.02))
    return mix((0.002, 1, pop), (0.002, 0.2, ring((1760, 1, 0.008), (2900, 0.5, 0.004))))


def kettei():
    """A stamp comes down, and a rising fifth asks: is it so?"""
    return corridor(mix((0, 0.8, wood(190, 0.03)), (0, 0.6, chime(587, 0.05)), (0.07, 0.8, chime(880, 0.1))))


def seikai():
    """The quiz show's ding-dong, ding-dong."""
    notes = [(0, 1319, 0.1), (0.13, 1047, 0.1), (0.3, 1319, 0.12), (0.43, 1047, 0.26), (0.43, 523, 0.15)]
    return corridor(mix(*[(start, 1 if pitch > 1000 else 0.4, chime(pitch, decay)) for start, pitch, decay in notes]))


def failure():
    """The quiz show's buzzer: short, long."""
    return corridor(mix((0, 1, buzz(0.14)), (0.2, 1, buzz(0.55))), wet=0.12)


def door_knock():
    return corridor(mix((0, 0.95, wood(148, 0.04)), (0.2, 0.8, wood(153, 0.036)), (0.39, 1, wood(145, 0.042))))


def door_open():
    air = shaped(noise(0.8, 120, 700), 0.4, 0.4)
    return corridor(mix((0, 1, latch()), (0.17, 0.6, creak(0.8)), (0.2, 0.12, air)))


def door_close():
    """It starts with the blow, because it is played when the picture of the door has shut."""
    slam = mix((0, 1, wood(82, 0.09)), (0, 0.7, burst(90, 1100, 0.04)), (0.045, 0.4, wood(131, 0.04)))
    return corridor(mix((0, 1, slam), (0.012, 0.6, latch())), wet=0.35, decay=0.09)


def open_key():
    """The bunch jingles, the key rides over the pins, and the bolt shoots back."""
    bunch = [(start, 0.22, metal(pitch, 0.035)) for start, pitch in [(0, 3300), (0.035, 4100), (0.09, 3700)]]
    pins = [(0.16 + 0.028 * pin, 0.3, metal(2300 + 170 * pin, 0.004)) for pin in range(5)]
    scrape = (0.15, 0.1, shaped(noise(0.16, 2500, 6500), 0.03, 0.05))
    bolt = [(0.38, 0.9, latch()), (0.455, 0.8, metal(760, 0.03)), (0.46, 0.25, metal(2640, 0.08))]
    return corridor(mix(*bunch, *pins, scrape, *bolt))


# Name: (builder, loudness of its loudest moment in LUFS).
EFFECTS = {
    "SE_BUTTON": (button, -20),
    "SE_KETTEI": (kettei, -15),
    "SE_SEIKAI": (seikai, -13),
    "SE_FAILURE": (failure, -15),
    "SE_DOOR_KNOCK": (door_knock, -17),
    "SE_DOOR_OPEN": (door_open, -16),
    "SE_DOOR_CLOSE": (door_close, -15),
    "SE_OPEN_KEY": (open_key, -16),
}
