"""Checks the game's web page in headless Chromium against the desktop build.

    check_page.py URL SITE BUILD REPLAYS [--sanitized GAME] [--keep FOLDER]

URL is where SITE (the built page: index.html, lidorra.js, lidorra.wasm, lidorra.data) is
served; BUILD the desktop build folder (its lidorra and data/); REPLAYS the folder of the
committed replays, which the page holds as well. Needs an X server for the desktop game.
Prints one line a check; on a failure a line that says what went wrong, the pictures kept in
FOLDER (default BUILD/../build-web/browser-check), and status 1.

The page tells its state in `window.lidorra`: frames drawn, the lines the game reported,
whether and how its main loop ended, and the game's phase.
"""

import argparse
import glob
import gzip
import json
import os
import shutil
import sys
import tempfile

import desktop
import devtools
import pictures

# The layout of the start screen compared with the desktop's.
SEED = 1234

# The share of the lower half of the start screen that must show the pool's water. Seen from
# the start ball the water fills more than half of it (58 % on the desktop, 60 % in the
# page); a black, blank or missing scene has none.
WATER_GATE = 0.25

# The start screen in the page against the desktop's: the largest mean absolute difference,
# on ImageMagick's scale of 0 to 1. Chromium draws WebGL 2 through ANGLE on SwiftShader, the
# desktop OpenGL 3.3 on Mesa's llvmpipe: each rasterises, filters textures and rounds colours
# its own way, so most pixels move by a level or two; and the water's waves stand at the time
# of the first frame, which differs from run to run (two desktop runs: up to 0.006). The page
# came to 0.014 to 0.018 from the desktop; the gate allows more than twice that. The same start screen
# on another layout is 0.10 away, a black picture 0.47.
PICTURE_GATE = 0.04

# Generous limits for what the software renderer does at a few frames a second.
START_SECONDS = 300  # from opening the page to its first frames (compiling the WebAssembly)
STEP_SECONDS = 120  # for the game to follow a key
REPLAY_SECONDS = 600  # for a whole replay played fast
DEMO_SECONDS = 300  # for the demo to begin, and again to play to its end

# The frames the page draws before its picture counts as the start screen: the first frame
# may come before the HUD's text is laid out.
SETTLE_FRAMES = 5


# The HUD's corner against another picture of it (mean absolute difference): its lines drawn
# at twice the size move it by 0.24, far above HUD_CHANGED; drawn at the same size it stays
# as it was (0 in the page), far below HUD_KEPT.
HUD_CHANGED = 0.02
HUD_KEPT = 0.01

# The view before and after the mouse has turned the cat by 300 pixels' worth (the camera
# follows the cat, so the whole view turns): 0.09 apart in the page; the same view a few
# frames later, with only the water's waves moving, is within 0.01.
TURNED = 0.03
POINTER_HELD = "document.pointerLockElement === document.getElementById('canvas')"

# Whether the page's storage (IndexedDB) holds a file whose contents include NEEDLE, in
# whichever database and object store the page keeps its files.
STORED = """(async () => {
    const asked = request => new Promise((done, failed) => {
        request.onsuccess = () => done(request.result);
        request.onerror = () => failed(request.error);
    });
    for (const info of await indexedDB.databases()) {
        const base = await asked(indexedDB.open(info.name));
        try {
            for (const store of base.objectStoreNames) {
                for (const entry of await asked(base.transaction(store).objectStore(store).getAll())) {
                    const contents = entry && entry.contents;
                    if (ArrayBuffer.isView(contents) &&
                        new TextDecoder().decode(contents).includes(NEEDLE)) {
                        return true;
                    }
                }
            }
        } finally {
            base.close();
        }
    }
    return false;
})()"""


class CheckFailed(Exception):
    """A check found the page not as it should be."""


def lidorra(field):
    """A JavaScript expression for a field of the page's state (undefined before the page has
    set it up)."""
    return f"(window.lidorra || {{}}).{field}"


class Checks:
    def __init__(self, args, work):
        self.args = args
        self.work = work  # a temporary folder, removed after the checks
        self.url = args.url.rstrip("/") + "/"
        self.game = os.path.abspath(os.path.join(args.build, "lidorra"))
        self.data = os.path.abspath(os.path.join(args.build, "data"))
        self.kept = []  # pictures worth looking at if a check fails

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def browser(self, profile):
        """Chromium with the profile folder `profile` (fresh storage when new)."""
        return devtools.Browser(self.folder(profile))

    def open(self, page, query):
        """Opens the page with `query` and waits for its first frame; returns the seconds from
        the navigation to that frame as the page's clock measured them."""
        page.open(self.url + "?" + query)
        # The page's clock starts at the navigation: its reading when the first frame is
        # seen is the time to the first frame, give or take one look (every 50 ms).
        start = page.wait_for(
            f"{lidorra('frames')} >= 1 && performance.now()", START_SECONDS, every=0.05
        )
        if not start:
            raise CheckFailed(f"no frame drawn in {START_SECONDS} s of opening ?{query}" + self.said(page))
        return start / 1000

    def open_start_screen(self, page):
        """Opens the start screen of the compared layout, without the demo, and waits until it
        has settled; returns the time to the first frame."""
        first = self.open(page, f"seed={SEED}&demo=0")
        self.wait_phase(page, "start screen")
        self.wait_frames(page, SETTLE_FRAMES)
        return first

    def said(self, page):
        """What the page reported, for a failure's line."""
        lines = page.evaluate(f"{lidorra('lines')} || []") + page.console
        return (": " + " / ".join(lines[-5:])) if lines else ""

    def wait_frames(self, page, count):
        """Waits until `count` more frames are drawn (the game goes on)."""
        target = page.evaluate(lidorra("frames")) + count
        if not page.wait_for(f"{lidorra('frames')} >= {target}", STEP_SECONDS):
            raise CheckFailed(f"the page stopped drawing{self.said(page)}")

    def wait_phase(self, page, phase, seconds=STEP_SECONDS):
        if not page.wait_for(f"{lidorra('phase')} === {json.dumps(phase)}", seconds):
            now = page.evaluate(lidorra("phase"))
            raise CheckFailed(f"the game never reached \"{phase}\" (it is \"{now}\"){self.said(page)}")

    def expect_quiet(self, page, what):
        """The game reported nothing, its loop runs, and the page threw nothing."""
        lines = page.evaluate(f"{lidorra('lines')} || []")
        if lines or page.console or page.evaluate(lidorra("ended")):
            raise CheckFailed(f"{what}: the page is not quiet{self.said(page)}")

    def keep(self, name, png):
        path = os.path.join(self.folder("pictures"), name)
        with open(path, "wb") as file:
            file.write(png)
        self.kept.append(path)
        return path

    def start_screen(self):
        with self.browser("start-screen") as browser:
            page = browser.page()
            first = self.open_start_screen(page)
            shot = self.keep("browser-start.png", page.screenshot())
            self.expect_quiet(page, "the start screen")
        with open(shot, "rb") as file:
            water = pictures.water_share(file.read(), devtools.WIDTH, devtools.HEIGHT, devtools.HEIGHT // 2)
        if water < WATER_GATE:
            raise CheckFailed(
                f"the start screen shows no pool: water in {water:.0%} of its lower half, "
                f"below {WATER_GATE:.0%}"
            )
        reference = self.keep(
            "desktop-start.png",
            desktop.start_screen(
                self.game, self.data, self.folder("desktop-start"), SEED, devtools.WIDTH, devtools.HEIGHT
            ),
        )
        difference = pictures.mean_absolute_difference(shot, reference)
        if difference > PICTURE_GATE:
            raise CheckFailed(
                f"the start screen differs from the desktop's: mean absolute difference "
                f"{difference:.4f}, above {PICTURE_GATE}"
            )
        print(
            f"Browser: start screen: first frame after {first:.1f} s, water in {water:.0%} of the "
            f"lower half, {difference:.4f} from the desktop's (at most {PICTURE_GATE})"
        )

    def game_in_page(self):
        with self.browser("game") as browser:
            page = browser.page()
            self.open_start_screen(page)
            page.press("s")
            self.wait_phase(page, "playing")
            page.press("p")
            self.wait_phase(page, "paused")
            page.press("p")
            self.wait_phase(page, "playing")
            self.mouse_turns(page)
            # Turn both ways, then a jump and a step. A frame here may last a second, which a
            # quick press fills with running: the cat may well end in the water, a game lost
            # but still a game played.
            for held in ("Left", "Right"):
                page.key(held, "keyDown")
                self.wait_frames(page, 2)
                page.key(held, "keyUp")
            for tapped in ("Space", "Up"):
                page.press(tapped)
                self.wait_frames(page, 2)
            self.wait_frames(page, SETTLE_FRAMES)
            phase = page.evaluate(lidorra("phase"))
            if phase not in ("playing", "ended"):
                raise CheckFailed(f"the game is \"{phase}\" after the keys of a game{self.said(page)}")
            self.expect_quiet(page, "the game")
        print("Browser: a game started with S, paused and resumed with P, turned with the mouse,"
              " played with the arrows and Space")

    def mouse_turns(self, page):
        """A click on the game while it plays gives it the pointer, and the mouse then turns
        the cat; a pause gives the pointer back for the menus."""
        middle = (devtools.WIDTH // 2, devtools.HEIGHT // 2)
        page.click(*middle)
        if not page.wait_for(POINTER_HELD, STEP_SECONDS):
            raise CheckFailed("a click on the game did not give it the pointer" + self.said(page))
        self.wait_frames(page, 2)
        before = self.keep("mouse-before.png", page.screenshot())
        for step in range(1, 11):
            page.mouse("mouseMoved", middle[0] + 30 * step, middle[1])
        self.wait_frames(page, 4)
        after = self.keep("mouse-after.png", page.screenshot())
        turned = pictures.mean_absolute_difference(before, after)
        if turned < TURNED:
            raise CheckFailed(f"the mouse did not turn the cat (the view moved by {turned:.4f})")
        page.press("p")
        self.wait_phase(page, "paused")
        if not page.wait_for(f"!({POINTER_HELD})", STEP_SECONDS):
            raise CheckFailed("the pause did not give the pointer back")
        page.press("p")
        self.wait_phase(page, "playing")

    def replays(self):
        files = sorted(glob.glob(os.path.join(self.args.replays, "*.replay")))
        if not files:
            raise CheckFailed(f"no replays in {self.args.replays}")
        games = [("desktop", self.game)]
        if self.args.sanitized:
            games.append(("sanitizer build", os.path.abspath(self.args.sanitized)))
        with self.browser("replays") as browser:
            page = browser.page()
            for path in files:
                name = os.path.basename(path)
                home = self.folder("desktop-" + name)
                ends = [
                    (what, desktop.replay_end(game, self.data, os.path.abspath(path), home))
                    for what, game in games
                ]
                self.open(page, "replay=" + name)
                if not page.wait_for(lidorra("ended"), REPLAY_SECONDS):
                    raise CheckFailed(f"{name} did not end in the page in {REPLAY_SECONDS} s{self.said(page)}")
                lines = page.evaluate(lidorra("lines"))
                status = page.evaluate(lidorra("status"))
                seen = [line for line in lines if desktop.REPLAY_END.fullmatch(line)]
                for what, end in ends:
                    if status != 0 or seen != [end]:
                        raise CheckFailed(
                            f"{name}: the {what} says \"{end}\", the page status {status}{self.said(page)}"
                        )
        print(f"Browser: {len(files)} replays end in the page as on the " + " and ".join(w for w, _ in games))

    def demo(self):
        with self.browser("demo") as browser:
            page = browser.page()
            self.open(page, f"seed={SEED}&demo_after=1")
            self.wait_phase(page, "demo", DEMO_SECONDS)
            # The demo ends on its own and gives the start screen back; a demo that parts from
            # its recording says so in a line.
            self.wait_phase(page, "start screen", DEMO_SECONDS)
            self.expect_quiet(page, "the demo")
        print("Browser: the demo played to its end")

    def settings_kept(self):
        # A bigger HUD is easy to see: the text size goes from 100 % to 200 % on the settings
        # screen (O; Up from the first entry wraps to the last, the text size; four steps of
        # 25 %), and Enter closes it and writes the file.
        hud = (0, 0, devtools.WIDTH // 2, devtools.HEIGHT // 6)
        with self.browser("settings") as browser:
            page = browser.page()
            self.open_start_screen(page)
            default = page.screenshot()
            for key in ("o", "Up", "Right", "Right", "Right", "Right", "Enter"):
                page.press(key)
                self.wait_frames(page, 1)
            self.wait_frames(page, SETTLE_FRAMES)
            bigger = page.screenshot()
            if not page.wait_for(STORED.replace("NEEDLE", json.dumps("text_size = 200")), STEP_SECONDS):
                raise CheckFailed("the settings changed on the settings screen never reached the browser's storage")
            self.expect_quiet(page, "the settings screen")
        # A later visit, in the same profile.
        with self.browser("settings") as browser:
            page = browser.page()
            self.open_start_screen(page)
            again = page.screenshot()
        self.keep("browser-settings-again.png", again)
        self.keep("browser-settings-default.png", default)
        self.keep("browser-settings-changed.png", bigger)
        changed = pictures.box_difference(default, bigger, devtools.WIDTH, devtools.HEIGHT, hud)
        kept = pictures.box_difference(bigger, again, devtools.WIDTH, devtools.HEIGHT, hud)
        if changed < HUD_CHANGED or kept > HUD_KEPT:
            raise CheckFailed(
                f"the text size did not stay: the HUD moved by {changed:.3f} with it "
                f"(at least {HUD_CHANGED}) and by {kept:.3f} after a reload (at most {HUD_KEPT})"
            )
        print("Browser: a setting changed in the page is kept in its storage for the next visit")

    def download_size(self):
        sizes = {}
        for name in ("lidorra.wasm", "lidorra.data", "lidorra.js"):
            with open(os.path.join(self.args.site, name), "rb") as file:
                sizes[name] = len(gzip.compress(file.read(), 9))
        megabytes = {name: size / 1e6 for name, size in sizes.items()}
        print(
            f"Browser: download {sum(megabytes.values()):.1f} MB compressed (gzip -9: "
            + ", ".join(f"{name.split('.')[1]} {size:.1f}" for name, size in megabytes.items())
            + ")"
        )


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("url")
    parser.add_argument("site")
    parser.add_argument("build")
    parser.add_argument("replays")
    parser.add_argument("--sanitized", help="also compare the replays with this build's game")
    parser.add_argument("--keep", help="where a failure's pictures go")
    args = parser.parse_args()
    keep = args.keep or os.path.join(os.path.dirname(os.path.abspath(args.build)), "build-web", "browser-check")
    shutil.rmtree(keep, ignore_errors=True)  # an earlier failure's
    work = tempfile.mkdtemp(prefix="lidorra-browser.")
    checks = Checks(args, work)
    try:
        checks.start_screen()
        checks.game_in_page()
        checks.replays()
        checks.demo()
        checks.settings_kept()
        checks.download_size()
    except (CheckFailed, devtools.DevToolsError, desktop.DesktopError) as failure:
        print(f"Browser: FAILED: {failure}")
        if checks.kept:
            os.makedirs(keep)
            for path in checks.kept:
                shutil.copy(path, keep)
            print(f"Browser: the pictures are in {keep}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
