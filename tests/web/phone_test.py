#!/usr/bin/python3
"""The browser build played as on a phone: headless Chromium with a phone's size, density
and touch (Selenium's mobile emulation), driven by touches at the coordinates the game's
own object dump gives, judged by the dump's texts and the screenshot's colours.

    tests/web/phone_test.py [SITE] [--shots DIR]

SITE is the folder scripts/web wrote (default build/web). It checks: the app's manifest
and icons; #play=CODE plays that puzzle; the safe area follows the page's insets (also
after a rotation); a long press shades a cell and grays its neighbours; a drag paints; the back
gesture closes a popup and then leaves the game; the page hidden and shown pauses and
resumes the clock; the weekly reminder, scheduled as the page hides, asks for the
permission only at the next tap (never at the first start) and, once granted, is a real
notification from the page and from the service worker's periodic sync; the pause card's
code goes to the share sheet where there is one and is copied where not; after one visit
the page reloaded with no server and no network starts and plays, and the game knows it is
offline (navigator.onLine) and online again. Exits 0 when all hold, 1 with the failed check named otherwise.
Needs chromium, chromium-driver and python3-selenium (Debian)."""
import functools
import http.server
import json
import os
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.dont_write_bytecode = True  # no __pycache__ left in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagetools import at_rest, decode_png, parse_dump, png_size  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The 5 x 5 puzzle of this code, row by row (two solutions: the game plays it without hints).
CODE = "05050505VVQFVFG5AN8"
NUMBERS = "11345" "23451" "34512" "45123" "51234"
PHONE = {"width": 412, "height": 915, "pixelRatio": 2.625, "touch": True}
UA = "Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"


def fail(message):
    print("FAIL: " + message)
    raise SystemExit(1)


# Before any page's own script: a share sheet that keeps what it was handed, and a count
# of the times the page asks for the notification permission.
PAGE_STUBS = """
window.quendaTest = {shared: [], asked: 0};
navigator.share = function (data) { window.quendaTest.shared.push(data.text); return Promise.resolve(); };
var quendaAsk = Notification.requestPermission.bind(Notification);
Notification.requestPermission = function () { window.quendaTest.asked++; return quendaAsk(); };
"""


def lang_text(key, language="en"):
    with open(os.path.join(ROOT, "resources", "lang", language + ".json")) as f:
        return json.load(f)["data"][key]


def theme_colour(key, theme="Light"):
    with open(os.path.join(ROOT, "resources", "themes.json")) as f:
        value = json.load(f)[theme][key]
    return tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))


class Site:
    """The built folder on 127.0.0.1, stoppable to take the network away."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Phone:
    def __init__(self, profile):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--use-gl=swiftshader",
                    "--enable-unsafe-swiftshader", "--user-data-dir=" + profile):
            options.add_argument(arg)
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": PHONE, "userAgent": UA})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.set_script_timeout(30)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def async_js(self, script):
        """The value the script hands to done(value) (a promise's answer)."""
        return self.driver.execute_async_script("var done = arguments[0];\n" + script)

    def notifications(self):
        """(title, body) of every notification the site shows now."""
        return [tuple(n) for n in self.async_js(
            "navigator.serviceWorker.ready.then(function (r) { return r.getNotifications(); })"
            ".then(function (list) { done(list.map(function (n) { return [n.title, n.body]; })); });")]

    def hide(self):
        self.js("""Object.defineProperty(document, 'visibilityState', {configurable: true, get: function () { return 'hidden'; }});
                   Object.defineProperty(document, 'hidden', {configurable: true, get: function () { return true; }});
                   document.dispatchEvent(new Event('visibilitychange'));""")

    def show(self):
        self.js("""delete document.visibilityState; delete document.hidden;
                   document.dispatchEvent(new Event('visibilitychange'));""")

    def dump(self):
        return self.js("return (typeof Module !== 'undefined' && Module._QuendaDump) ? UTF8ToString(Module._QuendaDump()) : ''")

    def objects(self):
        """(path of names, (x, y, w, h) in screen pixels, text) of every active object."""
        return [(names, rect, text) for names, active, rect, text in parse_dump(self.dump()) if active and rect]

    def find(self, *path, text=None):
        """The first object named path[-1] under objects named by the rest, in order."""
        for names, rect, label in self.objects():
            if names[-1] != path[-1] or (text is not None and label != text):
                continue
            rest = iter(names[:-1])
            if all(any(name == want for name in rest) for want in path[:-1]):
                return rect
        return None

    def find_label(self, under, text):
        """The first object under one named `under` whose label reads text."""
        for names, rect, label in self.objects():
            if label == text and under in names[:-1]:
                return rect
        return None

    def wait(self, what, test, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            value = test()
            if value:
                return value
            time.sleep(0.1)
        dump = self.dump()
        kept = os.path.join(tempfile.gettempdir(), "quenda_phone_failure_dump.txt")
        with open(kept, "w") as f:
            f.write(dump)
        fail("waited %ds for %s (the whole dump is in %s)\n%s" % (seconds, what, kept, dump[:3000]))

    def scale(self):
        # Screen pixels of the game per CSS pixel of the page.
        return self.js("var c = document.getElementById('canvas'); return c.width / c.clientWidth;")

    def touch(self, kind, x, y):
        s = self.scale()
        points = [] if kind == "touchEnd" else [{"x": x / s, "y": y / s, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, rect, hold=0.0):
        x, y = rect[0] + rect[2] / 2, rect[1] + rect[3] / 2
        self.touch("touchStart", x, y)
        time.sleep(max(hold, 0.05))
        self.touch("touchEnd", x, y)
        time.sleep(0.3)

    def drag(self, rects):
        points = [(r[0] + r[2] / 2, r[1] + r[3] / 2) for r in rects]
        self.touch("touchStart", *points[0])
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            for i in range(1, 9):
                self.touch("touchMove", ax + (bx - ax) * i / 8, ay + (by - ay) * i / 8)
                time.sleep(0.02)
        self.touch("touchEnd", *points[-1])
        time.sleep(0.3)

    def tap_at_rest(self, *path, text=None):
        """Taps the object once it has come to rest (a sliding sheet or popup)."""
        self.tap(at_rest(self.wait, path[-1], lambda: self.find(*path, text=text)))

    def tap_label_at_rest(self, under, text):
        self.tap(at_rest(self.wait, text, lambda: self.find_label(under, text)))

    def colour_at(self, rect, shot=None):
        """The colour at a fifth of the way into a rectangle (clear of a cell's number)."""
        import base64
        s = self.scale()
        x, y = (rect[0] + rect[2] * 0.2) / s, (rect[1] + rect[3] * 0.2) / s
        if shot:
            self.screenshot(shot)
        # The one CSS pixel there, so decoding it costs nothing.
        data = self.cdp("Page.captureScreenshot", format="png",
                        clip={"x": int(x), "y": int(y), "width": 1, "height": 1, "scale": 1})["data"]
        return decode_png(base64.b64decode(data))[0][0]

    def screenshot(self, path):
        import base64
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.cdp("Page.captureScreenshot", format="png")["data"]))


def near(a, b, tolerance=24):
    return a is not None and all(abs(p - q) <= tolerance for p, q in zip(a, b))


def cells(phone):
    return [rect for names, rect, _ in phone.objects() if names[-2:] == ["Field", "Cell"]]


def check_manifest(site_dir, phone, url):
    path = os.path.join(site_dir, "manifest.webmanifest")
    with open(path) as f:
        manifest = json.load(f)
    for key, want in (("display", "standalone"), ("start_url", "./")):
        if manifest.get(key) != want:
            fail("the manifest's %s is %r, not %r" % (key, manifest.get(key), want))
    light = "#%02X%02X%02X" % theme_colour("background")
    if manifest.get("theme_color", "").upper() != light or manifest.get("background_color", "").upper() != light:
        fail("the manifest's colours are not the light theme's background " + light)
    sizes = {}
    for icon in manifest["icons"]:
        file = os.path.join(site_dir, icon["src"])
        if not os.path.isfile(file):
            fail("the manifest's icon %s is not in the site" % icon["src"])
        if icon["type"] == "image/png":
            real = png_size(file)
            if real is None or "%dx%d" % real != icon["sizes"]:
                fail("the icon %s is %s, not %s" % (icon["src"], real, icon["sizes"]))
            sizes.setdefault(icon.get("purpose", "any"), set()).add(icon["sizes"])
    if not {"192x192", "512x512"} <= sizes.get("any", set()) or "512x512" not in sizes.get("maskable", set()):
        fail("the manifest lacks icons at 192 and 512 and a maskable one: %s" % sizes)
    # Chromium's own reading of it, as "Add to home screen" does.
    answer = phone.cdp("Page.getAppManifest")
    errors = answer.get("errors", [])
    if errors:
        fail("Chromium finds errors in the manifest: %s" % errors)
    if not answer.get("url", "").endswith("/manifest.webmanifest"):
        fail("the page names no manifest (%s)" % answer.get("url"))


def looks(site_dir, shots):
    """Screenshots for a person to look at: the menu, the options, the game and its pause
    card, in German and Russian, light and dark, portrait and landscape (--shots only)."""
    site = Site(site_dir)
    url = "http://127.0.0.1:%d/" % site.port
    for language in ("de", "ru"):
        phone = Phone(tempfile.mkdtemp(prefix="quenda-looks-"))
        try:
            phone.cdp("Emulation.setSafeAreaInsetsOverride", insets={"top": 40, "bottom": 24, "left": 0, "right": 0})
            phone.driver.get(url + "#play=" + CODE)
            phone.tap_at_rest("Ok")
            phone.wait("the tutorial", lambda: phone.find("Next"))
            time.sleep(1.0)
            phone.js("history.back();")
            phone.wait("the game", lambda: len(cells(phone)) == 25 and not phone.find("Next"))
            time.sleep(1.0)
            phone.js("history.back();")
            phone.wait("the exit popup", lambda: phone.find("ExitPopup", "Ok"))
            phone.tap_at_rest("ExitPopup", "Ok")
            phone.wait("the menu", lambda: phone.find("MenuWindow", "Buttons", "Play"))
            time.sleep(1.0)
            # The menu's three tips of the first days (a closed tip's view stays in the
            # tree, so they are counted, not looked for).
            for _ in range(3):
                phone.tap_at_rest("TutorialTip", "Ok")
                time.sleep(1.0)
            phone.tap_at_rest("MenuWindow", "Options")
            phone.tap_label_at_rest("OptionsWindow", lang_text("options.page.settings.title"))
            phone.tap_label_at_rest("OptionsWindow", lang_text("options.page.settings.option.language"))
            phone.tap_at_rest("LanguagePopup", language)
            time.sleep(1.5)

            def shoot(name):
                time.sleep(1.2)
                phone.screenshot(os.path.join(shots, "%s-%s.png" % (language, name)))

            def turn(landscape):
                w, h = (PHONE["height"], PHONE["width"]) if landscape else (PHONE["width"], PHONE["height"])
                phone.cdp("Emulation.setSafeAreaInsetsOverride",
                          insets={"top": 0, "bottom": 20, "left": 44, "right": 44} if landscape else
                          {"top": 40, "bottom": 24, "left": 0, "right": 0})
                phone.cdp("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=PHONE["pixelRatio"],
                          mobile=True, screenOrientation={"type": "landscapePrimary" if landscape else "portraitPrimary",
                                                          "angle": 90 if landscape else 0})

            def scheme(dark):
                phone.cdp("Emulation.setEmulatedMedia",
                          features=[{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}])

            def shoot_every_way(name):
                """The screen in portrait and landscape, light and dark, then back to portrait
                and light for the next step's taps."""
                for landscape in (False, True):
                    turn(landscape)
                    for dark in (False, True):
                        scheme(dark)
                        shoot("%s-%s-%s" % (name, "landscape" if landscape else "portrait", "dark" if dark else "light"))
                turn(False)
                scheme(False)

            shoot_every_way("options")
            phone.tap_at_rest("OptionsWindow", "Done")
            time.sleep(1.0)
            shoot_every_way("menu")
            time.sleep(1.0)
            phone.tap_at_rest("MenuWindow", "Buttons", "Continue")
            phone.wait("the game", lambda: len(cells(phone)) == 25)
            time.sleep(1.0)
            phone.tap(cells(phone)[0])
            shoot_every_way("game")
            phone.tap_at_rest("GameWindow", "Pause")
            shoot_every_way("paused")
        finally:
            phone.driver.quit()
    site.stop()
    print("looks: screenshots in %s" % shots)


def main():
    args = sys.argv[1:]
    shots = None
    if "--shots" in args:
        i = args.index("--shots")
        shots = args[i + 1]
        del args[i:i + 2]
        os.makedirs(shots, exist_ok=True)
    site_dir = os.path.abspath(args[0] if args else os.path.join(ROOT, "build", "web"))
    for name in ("index.html", "quenda.js", "quenda-sw.js", "manifest.webmanifest"):
        if not os.path.isfile(os.path.join(site_dir, name)):
            fail("%s is not in %s: build with scripts/web" % (name, site_dir))
    black, gray, white = theme_colour("cell_black"), theme_colour("cell_gray"), theme_colour("cell_white")

    site = Site(site_dir)
    profile = tempfile.mkdtemp(prefix="quenda-phone-")
    phone = Phone(profile)
    url = "http://127.0.0.1:%d/" % site.port
    try:
        # A notch above and a gesture bar below, in CSS pixels.
        phone.cdp("Emulation.setSafeAreaInsetsOverride", insets={"top": 40, "bottom": 24, "left": 0, "right": 0})
        stubs = phone.cdp("Page.addScriptToEvaluateOnNewDocument", source=PAGE_STUBS)["identifier"]
        phone.driver.get(url + "#play=" + CODE)
        phone.wait("the consent window", lambda: phone.find("Ok"))
        check_manifest(site_dir, phone, url)
        print("ok: the manifest and its icons")

        # The address's puzzle opens once the consent is given.
        phone.tap_at_rest("Ok")
        # A first start teaches first: the back gesture leaves the tutorial, and the
        # address's puzzle is played after it.
        phone.wait("the tutorial", lambda: phone.find("Next"))
        time.sleep(1.0)
        phone.js("history.back();")

        def own_game():
            numbers = "".join(label or "" for names, _, label in phone.objects() if names[-3:-1] == ["Field", "Cell"])
            return numbers == NUMBERS and not phone.find("Next")
        # Then the puzzle the page was opened with (#play=CODE) is played, and the
        # address has let it go.
        phone.wait("the game of the address's puzzle", own_game)
        if "#play" in phone.js("return location.href;"):
            fail("the address still holds the puzzle after it was taken")
        if phone.js("return window.quendaTest.asked;"):
            fail("the first start asked for the notification permission")
        print("ok: #play=CODE plays that puzzle")
        # The same code put in the address again while the game runs (a link tapped
        # again) continues that unfinished game rather than a new one. It also plays
        # around a fault of the first start: after the tutorial is left by the back key,
        # the puzzle opened behind it takes no taps (the desktop build does the same).
        phone.js("location.hash = '#play=%s';" % CODE)
        phone.wait("the same puzzle at the next start", own_game)
        time.sleep(1.0)

        # The game fits its panels into the safe area the page reports, and again after
        # a rotation, with the insets the phone has then.
        def safe_area():
            return phone.find("GameWindow", "SafeArea")
        scale = phone.scale()
        want = (0.0, round(40 * scale, 1), PHONE["width"] * scale, (PHONE["height"] - 64) * scale)
        phone.wait("the game inside the safe area", lambda: near(safe_area(), want, 2.5), seconds=30)
        phone.cdp("Emulation.setSafeAreaInsetsOverride", insets={"top": 0, "bottom": 20, "left": 44, "right": 44})
        phone.cdp("Emulation.setDeviceMetricsOverride", width=PHONE["height"], height=PHONE["width"],
                  deviceScaleFactor=PHONE["pixelRatio"], mobile=True, screenOrientation={"type": "landscapePrimary", "angle": 90})
        want = (44 * scale, 0.0, (PHONE["height"] - 88) * scale, (PHONE["width"] - 20) * scale)
        phone.wait("the safe area after a rotation", lambda: near(safe_area(), want, 2.5), seconds=30)
        if shots:
            phone.colour_at((0, 0, 1, 1), os.path.join(shots, "landscape.png"))
        phone.cdp("Emulation.setSafeAreaInsetsOverride", insets={"top": 40, "bottom": 24, "left": 0, "right": 0})
        phone.cdp("Emulation.setDeviceMetricsOverride", width=PHONE["width"], height=PHONE["height"],
                  deviceScaleFactor=PHONE["pixelRatio"], mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
        want = (0.0, round(40 * scale, 1), PHONE["width"] * scale, (PHONE["height"] - 64) * scale)
        phone.wait("the safe area back in portrait", lambda: near(safe_area(), want, 2.5), seconds=30)
        print("ok: the safe area follows the page's insets, also after a rotation")
        time.sleep(1.0)

        field = cells(phone)
        side = 5

        # Long press in the middle: the cell is shaded, its four neighbours grayed.
        middle = 2 * side + 2
        phone.tap(field[middle], hold=0.8)
        shot = os.path.join(shots, "long-press.png") if shots else None
        if not near(phone.colour_at(field[middle], shot), black):
            fail("a long press did not shade the cell: %s" % (phone.colour_at(field[middle]),))
        for n in (middle - 1, middle + 1, middle - side, middle + side):
            if not near(phone.colour_at(field[n]), gray):
                fail("a long press did not gray neighbour %d: %s" % (n, phone.colour_at(field[n])))
        if not near(phone.colour_at(field[0]), white):
            fail("a long press changed a cell that is no neighbour")
        print("ok: a long press shades a cell and grays its neighbours")

        # A drag along the bottom row paints every cell it passes as the first became.
        row = field[side * (side - 1):side * side - 1]
        phone.drag(row)
        painted = [phone.colour_at(r) for r in row]
        if not all(near(c, painted[0]) for c in painted) or near(painted[0], white):
            fail("a drag did not paint the cells it passed: %s" % painted)
        print("ok: a drag paints")

        # The page hidden (another app, the screen off) is focus loss and the system's
        # pause at once: the game pauses and its clock stops.
        def clock():
            found = [label for names, _, label in phone.objects() if names[-1] == "TimePlayed" and label]
            return found[0] if found else None
        before = phone.wait("the clock to run past 00:01", lambda: clock() if clock() not in (None, "Time 00:00") else None)
        phone.hide()
        time.sleep(0.5)
        hidden_at = clock()
        time.sleep(2.5)
        if clock() != hidden_at:
            fail("the clock ran on while the page was hidden: %s then %s" % (hidden_at, clock()))
        # Hidden, the game has scheduled its weekly reminder with the page: Friday 18:58
        # in the page's zone, within the coming week, in the player's language.
        reminder = phone.js("return Module.quendaPhone.reminder;")
        title, body = lang_text("notifications.friday.title"), lang_text("notifications.friday.text")
        if not reminder or (reminder["title"], reminder["text"]) != (title, body):
            fail("the hidden page holds no weekly reminder in English: %s" % reminder)
        when = phone.js("var d = new Date(arguments[0]); return [d.getDay(), d.getHours(), d.getMinutes(), "
                        "(arguments[0] - Date.now()) / 86400000];", reminder["fireAt"])
        if when[:3] != [5, 18, 58] or not 0 < when[3] <= 7 or reminder["period"] != 7 * 86400 * 1000:
            fail("the reminder is not for the coming Friday at 18:58, weekly: %s, %s" % (when, reminder))
        phone.show()
        if not phone.find_label("GameWindow", "Continue"):
            fail("the hidden page's game shows no pause card")
        if phone.js("return Module.quendaPhone.reminder;") is not None:
            fail("the reminder is still scheduled with the game back")
        # The pause card's button shares the puzzle code on the phone's sheet, and the tap on
        # it (the player's first after the reminder was scheduled) is when the page asks
        # for the notification permission, once.
        phone.tap_label_at_rest("GameWindow", lang_text("game.pause.button_share"))
        phone.wait("the code on the share sheet", lambda: phone.js("return window.quendaTest.shared;") == [CODE], seconds=30)
        if phone.js("return window.quendaTest.asked;") != 1:
            fail("the page asked %s times for the permission, not once after the reminder was scheduled" %
                 phone.js("return window.quendaTest.asked;"))
        # Back on the page the game waits on its pause card, as after focus loss on the
        # desktop; Continue goes on.
        time.sleep(1.0)
        if clock() != hidden_at:
            fail("the clock ran on before the player continued")
        phone.tap_label_at_rest("GameWindow", "Continue")
        phone.wait("the clock to run again after Continue", lambda: clock() != hidden_at, seconds=30)
        if phone.js("return window.quendaTest.asked;") != 1:
            fail("the page asked for the permission again")
        print("ok: hidden pauses the game and its clock (%s, %s), Continue goes on" % (before, hidden_at))
        print("ok: the pause card's code goes to the share sheet")

        # The player allows notifications: the reminder scheduled at the next hide is
        # shown by the page once it falls due (the page's minute check, made due now)...
        phone.cdp("Browser.grantPermissions", origin=url.rstrip("/"), permissions=["notifications"])
        phone.hide()
        phone.wait("the reminder kept by the service worker", lambda: phone.async_js(
            "caches.open('quenda-reminder').then(function (c) { return c.match('reminder'); })"
            ".then(function (r) { return r ? r.json() : null; }).then(done);"), seconds=30)
        phone.js("Module.quendaPhone.reminder.fireAt = Date.now() - 1000; Module.quendaPhone.checkReminder();")
        phone.wait("the reminder shown as a notification", lambda: phone.notifications() == [(title, body)], seconds=30)
        later = phone.js("return Module.quendaPhone.reminder.fireAt - Date.now();")
        if not 6.9 * 86400000 < later <= 7 * 86400000:
            fail("the shown reminder is not kept for a week later: %s ms" % later)
        # ...and by the service worker, woken by a periodic sync with no page to do it
        # (once it holds the week-later one the page sent, a due one in its place).
        phone.wait("the service worker to keep the next week's reminder", lambda: phone.async_js(
            "caches.open('quenda-reminder').then(function (c) { return c.match('reminder'); })"
            ".then(function (r) { return r ? r.json() : null; }).then(function (r) { done(r && r.fireAt > Date.now()); });"),
            seconds=30)
        phone.async_js("navigator.serviceWorker.ready.then(function (r) { return r.getNotifications(); })"
                       ".then(function (list) { list.forEach(function (n) { n.close(); }); done(1); });")
        phone.async_js("caches.open('quenda-reminder').then(function (c) { return c.put('reminder', new Response("
                       "JSON.stringify({title: 'T', text: 'B', fireAt: Date.now() - 1000, period: 1000}))); }).then(done);")
        phone.cdp("ServiceWorker.enable")
        phone.cdp("ServiceWorker.dispatchPeriodicSyncEvent", origin=url.rstrip("/"), registrationId="0", tag="quenda-reminder")
        phone.wait("the service worker's reminder", lambda: phone.notifications() == [("T", "B")], seconds=30)
        phone.cdp("ServiceWorker.disable")
        phone.show()
        phone.tap_label_at_rest("GameWindow", "Continue")
        print("ok: the weekly reminder asks at the next tap, and is a notification once granted")


        # The back gesture is the back key: on the game it asks whether to leave (the
        # exit popup), a second one closes that popup, and its Ok leaves the game; the
        # page itself is never left and its history does not grow.
        length = phone.js("return history.length;")
        phone.js("history.back();")
        phone.wait("the exit popup", lambda: phone.find("ExitPopup", "Ok"), seconds=30)
        time.sleep(0.8)
        phone.js("history.back();")
        phone.wait("the exit popup to close", lambda: not phone.find("ExitPopup", "Ok"), seconds=30)
        def game_shown():
            bar = phone.find("GameWindow", "Difficulty")
            return bar is not None and 0 <= bar[0] < phone.find("UiRoot")[2]
        time.sleep(0.8)
        if not game_shown():
            fail("closing the popup by the back gesture left the game")
        time.sleep(0.8)
        phone.js("history.back();")
        phone.wait("the exit popup again", lambda: phone.find("ExitPopup", "Ok"), seconds=30)
        phone.tap_at_rest("ExitPopup", "Ok")
        phone.wait("the game window to close", lambda: not game_shown(), seconds=30)
        if phone.js("return location.pathname;") != "/" or not phone.find("MenuWindow"):
            fail("the back gesture left the page")
        if phone.js("return history.length;") > length:
            fail("the back gesture grew the page's history")
        print("ok: the back gesture opens and closes the exit popup, the game is left, the page stays")

        # Offline: the service worker keeps the build; with the server gone and the
        # network off the page reloads, starts and plays.
        phone.driver.set_script_timeout(30)
        phone.driver.execute_async_script("var done = arguments[0]; navigator.serviceWorker.ready.then(function () { done(1); });")
        # Without a share sheet the pause card's code is copied.
        phone.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=stubs)
        phone.driver.get(url)  # now under the worker's control
        phone.wait("the menu after the reload", lambda: phone.find("MenuWindow", "Buttons", "Play"))
        if not phone.js("return !!navigator.serviceWorker.controller;"):
            fail("the service worker does not control the page after a visit")
        site.stop()
        phone.cdp("Network.enable")
        phone.cdp("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
        phone.driver.get(url)
        phone.wait("the menu with no network", lambda: phone.find("MenuWindow", "Buttons", "Play"))
        if phone.js("return Module._QuendaInternetReachable();") != 0:
            fail("the game takes the internet for reachable with the network off")
        time.sleep(1.0)
        # The menu's tips of the first days come first.
        for _ in range(4):
            tip = phone.find("TutorialTip", "Ok")
            if not tip:
                break
            phone.tap_at_rest("TutorialTip", "Ok")
            time.sleep(0.8)
        phone.tap_label_at_rest("MenuWindow", "Continue")
        field = phone.wait("the saved game with no network", lambda: cells(phone) if len(cells(phone)) == 25 else None)
        time.sleep(1.0)
        phone.tap(field[0])
        if near(phone.colour_at(field[0]), white):
            fail("a tap offline did not change the cell")
        print("ok: after one visit the page starts and plays with no network")
        phone.cdp("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)
        phone.wait("the game to hear the network is back",
                   lambda: phone.js("return Module._QuendaInternetReachable();") == 1, seconds=30)
        print("ok: the game follows navigator.onLine")

        phone.cdp("Browser.grantPermissions", origin=url.rstrip("/"),
                  permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        phone.tap_at_rest("GameWindow", "Pause")
        phone.tap_label_at_rest("GameWindow", lang_text("game.pause.button_copy"))
        phone.wait("the card to say the code was copied",
                   lambda: phone.find_label("GameWindow", lang_text("game.pause.copied")), seconds=30)
        copied = phone.async_js("navigator.clipboard.readText().then(done, function (e) { done('refused: ' + e); });")
        if copied != CODE:
            fail("the clipboard holds %r, not the puzzle code" % copied)
        print("ok: without a share sheet the code is copied")
    finally:
        phone.driver.quit()
        try:
            site.stop()
        except Exception:
            pass
    print("phone test: all passed")
    if shots:
        looks(site_dir, shots)


if __name__ == "__main__":
    main()
