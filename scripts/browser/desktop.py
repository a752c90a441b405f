"""The desktop build as the browser test's yardstick: the end line of a replay, and the start
screen as a window of the same size shows it. Needs an X server (DISPLAY), ImageMagick and
xdotool; the game runs in its data folder with the user's files in a folder of the caller's."""

import os
import re
import subprocess
import time

import pictures

TITLE = "^Lidorra with Sir Pelluric$"
REPLAY_END = re.compile(r"Replay ended at tick \d+: state \S+")


class DesktopError(Exception):
    """The desktop game failed to give what was asked of it."""


def environment(home, **extra):
    """The game's environment: the user's files in `home`, no demo, and `extra`."""
    return dict(
        os.environ, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home, LIDORRA_DEMO="0", **extra
    )


def replay_end(game, data, replay, home, timeout=600):
    """Plays `replay` as fast as it goes; returns the line the game reports at its end,
    "Replay ended at tick N: state HASH"."""
    run = subprocess.run(
        [game, "--replay", replay, "--fast"],
        cwd=data,
        env=environment(home),
        stdin=subprocess.DEVNULL,
        capture_output=True,
        text=True,
        timeout=timeout,
    )
    said = run.stdout + run.stderr
    match = REPLAY_END.search(said)
    if run.returncode != 0 or not match:
        tail = said.strip().splitlines()[-3:]
        raise DesktopError(f"{game} --replay {replay}: status {run.returncode}: {' / '.join(tail)}")
    return match.group(0)


def start_screen(game, data, home, seed, width, height, timeout=300):
    """The start screen of a `width` x `height` window with the layout of `seed`, as PNG
    bytes: the first picture with more than a few colours that stays the same in the next
    one (the start screen stands still until a key is pressed; a window not yet drawn is
    black)."""
    log_path = os.path.join(home, "start-screen.log")
    with open(log_path, "w") as log:
        process = subprocess.Popen(
            [game, str(width), str(height), "60"],
            cwd=data,
            env=environment(home, LIDORRA_SEED=str(seed)),
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=log,
        )
    try:
        deadline = time.monotonic() + timeout
        window = None
        previous = None
        while time.monotonic() < deadline and process.poll() is None:
            if window is None:
                found = subprocess.run(
                    ["xdotool", "search", "--onlyvisible", "--pid", str(process.pid), "--name", TITLE],
                    capture_output=True,
                    text=True,
                ).stdout.split()
                window = found[0] if found else None
            if window is not None:
                shot = subprocess.run(
                    ["import", "-window", window, "png:-"], capture_output=True
                ).stdout
                # The file itself may differ in its time stamps: compare the pixels.
                pixels = pictures.rgb_pixels(shot, width, height) if shot else None
                if pixels and pixels == previous and len(set(pixels[::997])) > 16:
                    return shot
                previous = pixels
            time.sleep(0.25)
        with open(log_path, errors="replace") as log:
            said = " / ".join(log.read().strip().splitlines()[-3:])
        raise DesktopError(f"{game} showed no start screen in {timeout} s: {said or 'nothing said'}")
    finally:
        if process.poll() is None:
            process.terminate()
        try:
            process.wait(30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
