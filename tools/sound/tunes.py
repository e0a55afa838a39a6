"""Turns an ABC score into a seamless loop.

Each voice is played alone and then mixed by measured loudness, so the balance does not depend on how loud
the sound font made an instrument. Three kinds of comment in the score steer this:

    %swing 0.63   in the header: the share of a beat that its first quaver takes
    %level -4     in every voice: its loudness in dB, the lead being 0
    %pedal        in a voice: hold the sustain pedal through each bar
"""

import random
import re
import subprocess
import tempfile
from pathlib import Path

import mido
import numpy as np
import soundfile
from scipy import signal

from levels import RATE, gain, limit, loudness

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -19
CEILING = 0.47
RING_OUT_BARS = 4


class Score:
    def __init__(self, path, folder):
        header, *self.voices = re.split(r"^V:.*$", path.read_text(), flags=re.M)
        self.swing = float(_setting(header, "%swing ") or 0.5)
        self.bpm = int(_setting(header, "Q:1/4="))
        self.beats_per_bar = int(_setting(header, "M:").removesuffix("/4"))
        counts = [re.sub("%.*", "", voice).count("|") for voice in self.voices]
        if len(set(counts)) != 1:
            raise SystemExit(f"{path}: the voices differ in their number of bars: {counts}")
        self.bars = counts[0]
        self.frames = round(self.bars * self.beats_per_bar * 60 / self.bpm * RATE)
        _run("abc2midi", path, "-o", folder / "score.mid")
        self.midi = mido.MidiFile(folder / "score.mid")


def _setting(text, prefix):
    found = re.search(f"^{prefix}(.*)$", text, flags=re.M)
    return found and found[1]


def _run(*command):
    # Both tools exit with 0 on bad input, so their words are checked too.
    output = subprocess.run(command, check=True, text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout
    if re.search("error|warning", output, flags=re.I):
        raise SystemExit(f"{' '.join(map(str, command))}:\n{output}")


def _perform(score, index):
    """One voice as (tick, message) pairs: swung, pedalled, and with a player's uneven touch."""
    beat = score.midi.ticks_per_beat
    bar = beat * score.beats_per_bar
    touch = random.Random(index)
    events, tick = [], 0
    for message in score.midi.tracks[index + 1]:
        tick += message.time
        if message.is_meta:
            continue
        if message.type == "note_on":
            message = message.copy(velocity=min(127, message.velocity + touch.randint(-16, -6)))
        within = np.interp(tick % beat, [0, beat / 2, beat], [0, beat * score.swing, beat])
        events.append((tick - tick % beat + round(within), message))
    if _setting(score.voices[index], "%pedal") is not None:
        pedal = mido.Message("control_change", channel=events[-1][1].channel, control=64)
        for start in range(0, score.bars * bar, bar):
            events += [(start + beat // 4, pedal.copy(value=127)), (start + bar, pedal.copy(value=0))]
    events.append(((score.bars + RING_OUT_BARS) * bar, mido.Message("control_change", control=64)))
    return sorted(events, key=lambda event: event[0])


def _record(score, events, folder):
    track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(score.bpm))])
    previous = 0
    for tick, message in events:
        track.append(message.copy(time=tick - previous))
        previous = tick
    mido.MidiFile(ticks_per_beat=score.midi.ticks_per_beat, tracks=[track]).save(folder / "voice.mid")
    _run("fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-C", "0", "-o", "synth.reverb.room-size=0.6",
         "-o", "synth.reverb.damp=0.4", "-F", folder / "voice.wav", SOUND_FONT, folder / "voice.mid")
    samples, _ = soundfile.read(folder / "voice.wav")
    return signal.sosfilt(signal.butter(2, 35, "highpass", fs=RATE, output="sos"), samples, axis=0)


def _fold(samples, frames):
    """Lays what rings on after the last bar under the first, where a looping player hears it."""
    loop, tail = samples[:frames].copy(), samples[frames:]
    loop[: len(tail)] += tail
    return loop


def render(path):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        score = Score(path, folder)
        mix = np.zeros((score.frames, 2))
        for index, voice in enumerate(score.voices):
            stem = _fold(_record(score, _perform(score, index), folder), score.frames)
            mix += stem * gain(float(_setting(voice, "%level ")) - loudness(stem))
    return limit(mix * gain(LOUDNESS - loudness(mix)), CEILING)
