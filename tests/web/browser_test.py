#!/usr/bin/python3
"""The browser build in a real headless Chromium, at a phone's size with touch.

    tests/web/browser_test.py SITE_DIR QUENDA_SOLVE

Serves SITE_DIR (scripts/web's output) on 127.0.0.1 and drives Chromium through
chromium-driver: the consent answered by a tap, the first run's tutorial left, an easy
game opened and cells shaded by taps; the page reloaded, and Continue shows the same
cells and clicks (IndexedDB kept them); the game solved to the win screen by taps (the
solution from quenda-solve); the dark colour scheme emulated while the page is open and
the dark theme seen in the screenshot's colours. Taps go where the game's own object
tree (Module._QuendaDump, as the desktop's `dump`) says the buttons are. Prints the
measured load times and frame cost. Exit 77 when Chromium or its driver is missing.
"""

import base64
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagetools import at_rest, decode_png, parse_dump  # noqa: E402

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
except ImportError:
    print("browser test: python3-selenium is not installed; skipped")
    sys.exit(77)

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"
WIDTH, HEIGHT, RATIO = 412, 860, 2.0  # a phone, in CSS pixels, at density 2
# Deadlines, not delays: a passing run never waits them out, and a loaded two-core CI
# machine can take many seconds for a step that takes one here.
STATE_SECONDS = 60.0

# Theme colours the screenshots are judged by (resources/themes.json).
LIGHT_BACKGROUND = (0xF4, 0xF1, 0xEA)
DARK_BACKGROUND = (0x15, 0x17, 0x1C)
LIGHT_BLACK_CELL = (0x1E, 0x20, 0x30)
LIGHT_WHITE_CELL = (0xFF, 0xFF, 0xFF)


class Failure(Exception):
    pass


def step(text):
    print("browser test: " + text, flush=True)


def close(colour, expected, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Page:
    def __init__(self, url, profile):
        options = Options()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--user-data-dir=" + profile, "--disable-gpu-sandbox",
                         "--enable-unsafe-swiftshader", "--disable-background-timer-throttling"):
            options.add_argument(argument)
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": RATIO, "touch": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(DRIVER), options=options)
        self.url = url
        self.console = []

    def open(self):
        self.driver.get(self.url)

    def reload(self):
        self.driver.refresh()

    def quit(self):
        self.keep_console()
        self.driver.quit()

    def keep_console(self):
        try:
            self.console += [e["message"] for e in self.driver.get_log("browser")]
        except Exception:  # the log is for the failure report only
            pass

    def js(self, script):
        return self.driver.execute_script(script)

    def dump(self):
        return self.js("return typeof Module !== 'undefined' && Module._QuendaDump ? UTF8ToString(Module._QuendaDump()) : ''") or ""

    def objects(self):
        """Every object of the dump: (path, active, (x, y, w, h), text), in order."""
        return [("/".join(names), active, rect, text) for names, active, rect, text in parse_dump(self.dump())]

    def find(self, path):
        """The active object whose path ends with path, or None."""
        for full, active, rect, text in self.objects():
            if active and rect and (full == path or full.endswith("/" + path)):
                return rect, text
        return None

    def wait_for(self, what, check, seconds=STATE_SECONDS):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = check()
            if value:
                return value
            time.sleep(0.05)
        raise Failure("waited %.0f s for %s" % (seconds, what))

    def wait_object(self, path, seconds=STATE_SECONDS):
        return self.wait_for(path, lambda: self.find(path), seconds)

    def tap_at(self, x, y):
        # Screen pixels of the dump to the page's CSS pixels; a real touch, start and end.
        point = {"x": x / RATIO, "y": y / RATIO}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def tap(self, path):
        found = at_rest(self.wait_for, path, lambda: (self.find(path) or (None,))[0])
        x, y, w, h = found
        self.tap_at(x + w / 2, y + h / 2)

    def colour_at(self, x, y):
        # A screenshot of the one CSS pixel around the point, so decoding it costs nothing.
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": {"x": int(x / RATIO), "y": int(y / RATIO), "width": 1, "height": 1, "scale": 1}})
        return decode_png(base64.b64decode(shot["data"]))[0][0]

    def wait_colour(self, what, x, y, expected, seconds=STATE_SECONDS):
        last = [None]

        def check():
            last[0] = self.colour_at(x, y)
            return close(last[0], expected)

        try:
            self.wait_for(what, check, seconds)
        except Failure:
            raise Failure("%s: the colour at (%d, %d) is #%02X%02X%02X, not #%02X%02X%02X" %
                          ((what, x, y) + tuple(last[0]) + tuple(expected)))


def game_shown(page):
    # A closed window's view stays in the tree, slid off the screen.
    found = page.find("GameWindow/Frame")
    return bool(found) and found[0][0] < 1


def cells(page):
    """The field's cells: (rect, number) in row-major order."""
    return [(rect, text) for path, active, rect, text in page.objects()
            if active and path.endswith("Field/Cell/Number")]


def cell_sample(rect):
    # A point inside the cell that its number never covers: near the top-left corner.
    x, y, w, h = rect
    return x + w * 0.12, y + h * 0.12


def clicks_text(page):
    found = page.find("StatusBar/Clicks")
    return found[1] if found else None


def solve(solver, numbers, rows, columns):
    text = "%d %d\n" % (rows, columns)
    for r in range(rows):
        text += " ".join(numbers[r * columns:(r + 1) * columns]) + "\n"
    out = subprocess.run([solver], input=text, capture_output=True, text=True, check=True).stdout
    lines = [l.split() for l in out.split("\n") if re.fullmatch(r"[x\- ]+", l.strip() or "?")]
    if len(lines) != rows:
        raise Failure("quenda-solve gave no shading for the puzzle:\n" + out)
    return [c == "x" for line in lines for c in line]


def grid_shape(rects):
    rows = len(sorted({round(r[1]) for r in rects}))
    return rows, len(rects) // rows


def run(site, solver, profile):
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
    handler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    page = Page(url, profile)
    figures = {}
    try:
        # --- first start: consent, the tutorial, an easy game ------------------------------
        step("the first start")
        page.open()
        page.wait_object("GdprWindow/Card/Buttons/Ok")
        figures["first frame (ms)"] = page.js(
            "var m = performance.getEntriesByName('quenda-first-frame'); return m.length ? m[0].startTime : null")
        page.tap("GdprWindow/Card/Buttons/Ok")
        # The first start plays the tutorial over the menu: leave it as a hurried player
        # does, through its buttons (next, skip with its warning, finish).
        page.wait_object("GameWindow/Frame/SafeArea/TopBar/Back")
        deadline = time.time() + 90
        while game_shown(page):
            if time.time() > deadline:
                raise Failure("the tutorial did not end through its buttons within 90 s")
            for button in ("GenericPopup/Card/Buttons/Ok", "RightButtons/Finish", "RightButtons/Skip",
                           "RightButtons/Next"):
                found = page.find(button)
                if found:
                    # Tapped where it was seen: on a slow machine the step may move on
                    # before a second look, and the loop looks again anyway.
                    (x, y, w, h), _ = found
                    page.tap_at(x + w / 2, y + h / 2)
                    break
            time.sleep(0.6)
        # Then the menu's three tips, one "Got it" each (the closed tip's view stays in
        # the tree, so they are counted, not looked for).
        for _ in range(3):
            page.tap("TutorialTip/Bubble/Ok")
            time.sleep(0.8)
        step("an easy game")
        page.tap("MenuWindow/Buttons/Play")
        page.tap("Easy")
        # The tutorial's game view stays in the tree off the screen: the new game's
        # field is the one on it.
        page.wait_for("an easy game's field", lambda: game_shown(page) and len(cells(page)) >= 25)
        time.sleep(1.0)  # the opening animation
        field = cells(page)
        page.wait_colour("the background of the game screen (light theme)", 4, 300, LIGHT_BACKGROUND)
        shaded = [0, 2, len(field) - 1]
        for i in shaded:
            x, y = cell_sample(field[i][0])
            page.tap_at(x, y)
            page.wait_colour("cell %d shaded by a tap" % i, x, y, LIGHT_BLACK_CELL)
        page.wait_for("three clicks counted", lambda: clicks_text(page) and clicks_text(page).endswith(" 3"))
        clicks = clicks_text(page)
        # Saved at the clock's next report, then written through to IndexedDB.
        written = page.js("return Module.quendaStorage.writesThrough")
        page.wait_for("the save written through to IndexedDB",
                      lambda: page.js("return Module.quendaStorage.writesThrough") >= written + 1)
        time.sleep(1.5)

        # --- a reload: Continue gives the same cells and clicks --------------------------------
        step("reloaded")
        page.reload()
        page.wait_object("MenuWindow/Buttons/Continue")
        page.wait_for("the splash to go", lambda: not page.find("SplashCanvas/Splash"))
        # On the page's clock (from its navigation), polled every 50 ms.
        figures["load to the menu with the splash gone (ms)"] = round(page.js("return performance.now()"))
        page.tap("MenuWindow/Buttons/Continue")
        page.wait_for("the continued game's field", lambda: len(cells(page)) == len(field))
        time.sleep(1.0)
        field = cells(page)
        for i in range(len(field)):
            x, y = cell_sample(field[i][0])
            expected = LIGHT_BLACK_CELL if i in shaded else LIGHT_WHITE_CELL
            page.wait_colour("cell %d after the reload" % i, x, y, expected)
        if clicks_text(page) != clicks:
            raise Failure("after the reload the status bar says %r, not %r" % (clicks_text(page), clicks))

        # --- solved by taps to the win screen --------------------------------------------------
        step("solving")
        rows, columns = grid_shape([rect for rect, _ in field])
        solution = solve(solver, [number for _, number in field], rows, columns)
        frames = page.js("return Module.quendaFrames ? Object.assign({}, Module.quendaFrames) : null")
        for i, black in enumerate(solution):
            is_black = i in shaded
            if black != is_black:  # white to black, or black on to gray (kept)
                x, y = cell_sample(field[i][0])
                page.tap_at(x, y)
                time.sleep(0.05)
        after = page.js("return Module.quendaFrames ? Object.assign({}, Module.quendaFrames) : null")
        if frames and after and after["drawn"] > frames["drawn"]:
            figures["frame cost while tapping an easy field (ms per drawn frame)"] = round(
                (after["drawnMs"] - frames["drawnMs"]) / (after["drawn"] - frames["drawn"]), 2)
        page.wait_for("the win screen saying Solved!", lambda: any(
            path.startswith("UiRoot/WinScreen/") and active and text == "Solved!" for path, active, _, text in page.objects()))

        # --- the dark scheme, followed while the page is open ----------------------------------
        step("the dark scheme")
        page.tap("BackToMenu")
        page.wait_object("MenuWindow/Buttons/Play")
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        page.wait_colour("the dark theme's background after the scheme switched", 4, 300,
                         DARK_BACKGROUND)
        page.reload()
        page.wait_object("MenuWindow/Buttons/Play")
        page.wait_colour("the dark theme's background at a start in the dark scheme", 4, 300,
                         DARK_BACKGROUND)
        page.keep_console()
        for key, value in figures.items():
            print("browser test: %s: %s" % (key, value))
        return 0
    except Exception as error:
        kept = os.path.join(tempfile.gettempdir(), "quenda_browser_failure")
        os.makedirs(kept, exist_ok=True)
        try:
            page.driver.save_screenshot(os.path.join(kept, "shot.png"))
            with open(os.path.join(kept, "dump.txt"), "w") as f:
                f.write(page.dump())
        except Exception:
            pass
        page.keep_console()
        with open(os.path.join(kept, "console.txt"), "w") as f:
            f.write("\n".join(page.console))
        print("browser test FAILED: %s\n(screenshot, dump and console kept in %s)" % (error, kept), file=sys.stderr)
        return 1
    finally:
        page.quit()
        server.shutdown()


def main():
    if len(sys.argv) != 3:
        print("usage: browser_test.py SITE_DIR QUENDA_SOLVE", file=sys.stderr)
        return 2
    site, solver = sys.argv[1], sys.argv[2]
    if not (os.access(CHROMIUM, os.X_OK) and os.access(DRIVER, os.X_OK)):
        print("browser test: chromium or chromium-driver is not installed; skipped")
        return 77
    for needed in ("index.html", "quenda.js", "quenda.wasm", "quenda.data"):
        if not os.path.isfile(os.path.join(site, needed)):
            print("browser test: %s is not in %s (run scripts/web)" % (needed, site), file=sys.stderr)
            return 2
    profile = tempfile.mkdtemp(prefix="quenda-browser-")
    try:
        return run(site, solver, profile)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
