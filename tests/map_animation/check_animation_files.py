#!/usr/bin/python3
"""Reads the animated files of `skyvane map --from --to --every` back with real readers: Debian's
webpinfo (webp) counts the WebP's frames; Pillow (python3-pil) decodes every frame of the WebP
and of the animated PNG, which must equal the numbered PNG frames of the same command, pixel for
pixel, and shows each for 200 ms. Runs the README's animation lines as they stand.

Usage: check_animation_files.py PATH_TO_SKYVANE. Exit status 0 when every check holds; otherwise
the failures on stderr and status 1.
"""
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(skyvane, args, cwd):
    result = subprocess.run([skyvane] + args, cwd=cwd, capture_output=True, text=True)
    check(result.returncode == 0, f"skyvane {' '.join(args)}: status {result.returncode}: {result.stderr}")
    return result


def main():
    skyvane = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp()
    os.mkdir(os.path.join(work, "frames"))
    night = ["map", "--shower", "PER", "--date", "2026-08-12", "--from", "18:00", "--to", "06:00",
             "--every", "10"]
    # The README's lines (frames/ made first, as the README's reader would).
    run(skyvane, night + ["--out", "night.webp"], work)
    run(skyvane, night + ["--out", "frames/night-%03d.png"], work)
    run(skyvane, night + ["--out", "night.png"], work)

    info = subprocess.run(["webpinfo", "-summary", os.path.join(work, "night.webp")],
                          capture_output=True, text=True)
    check(info.returncode == 0, f"webpinfo: status {info.returncode}: {info.stdout}{info.stderr}")
    frames = re.search(r"Number of frames: (\d+)", info.stdout)
    check(frames is not None and frames.group(1) == "73",
          f"webpinfo reads {frames.group(1) if frames else 'no'} frames, expected 73")

    numbered = sorted(f for f in os.listdir(os.path.join(work, "frames")))
    check(len(numbered) == 73, f"{len(numbered)} numbered frames, expected 73")
    check(numbered[0] == "night-001.png" and numbered[-1] == "night-073.png",
          f"frames named {numbered[0]} to {numbered[-1]}")
    for name in ("night.webp", "night.png"):
        animation = Image.open(os.path.join(work, name))
        check(getattr(animation, "n_frames", 1) == 73,
              f"{name}: Pillow reads {getattr(animation, 'n_frames', 1)} frames, expected 73")
        for i in range(min(73, getattr(animation, "n_frames", 1), len(numbered))):
            animation.seek(i)
            animation.load()
            check(animation.info.get("duration") == 200,
                  f"{name} frame {i + 1}: shown {animation.info.get('duration')} ms")
            expected = Image.open(os.path.join(work, "frames", numbered[i])).convert("RGB")
            if animation.convert("RGB").tobytes() != expected.tobytes():
                failures.append(f"{name} frame {i + 1} differs from {numbered[i]}")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
