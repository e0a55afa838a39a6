"""Writes content/sound/NAME.ogg for each name given, or for all sounds. Run it through scripts/make-sounds."""

import subprocess
import sys
from pathlib import Path

import numpy as np
import soundfile

import levels
import tunes

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sound"
sys.path.append(str(FOLDER))
from effects import EFFECTS  # noqa: E402

# With a tune under it (peak 0.47 at gain 0.8), an effect at gain 1.2 still stays below full scale.
EFFECT_CEILING = 0.48


def render_effect(name):
    build, loudness = EFFECTS[name]
    samples = build()[:, None]
    samples *= levels.gain(loudness - levels.loudest_moment(samples))
    return levels.limit(samples, EFFECT_CEILING)


def encode(samples, path):
    # A fixed serial number keeps an unchanged sound the same file.
    subprocess.run(["oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", f"--raw-rate={levels.RATE}",
                    f"--raw-chan={samples.shape[1]}", "-o", path, "-"],
                   input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def main():
    scores = {path.stem: path for path in sorted(FOLDER.glob("*.abc"))}
    for name in sys.argv[1:] or [*scores, *EFFECTS]:
        if name not in scores and name not in EFFECTS:
            raise SystemExit(f"There is no score or effect named {name}.")
        path = FOLDER / f"{name}.ogg"
        encode(tunes.render(scores[name]) if name in scores else render_effect(name), path)
        heard, _ = soundfile.read(path, always_2d=True)
        print(f"{name:17} {len(heard) / levels.RATE:6.2f} s  peak {np.abs(heard).max():.2f}  "
              f"{levels.loudness(heard):.1f} LUFS, at most {levels.loudest_moment(heard):.1f}")


if __name__ == "__main__":
    main()
