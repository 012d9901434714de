#!/usr/bin/python3
"""How long the browser build takes from the page's navigation to the menu, with the
splash gone, on the page's own clock (performance.now() at the look that first sees it,
polled every 50 ms), as the browser test measures it once, and the first frame's mark
(quenda-first-frame, the splash on the canvas). The splash is held at least 2 s
(StartupSequence::SplashMinimumSeconds), so the menu cannot come before the first frame
plus that. The site is served from
127.0.0.1 and played in headless Chromium at a phone's size: one first visit (the consent
answered, the tutorial left by the back gesture, which also lets the service worker take
the page), then RUNS reloads, each timed. Prints every time and their median.

    bench/web_load.py [SITE, default build/web] [RUNS, default 9]

Needs chromium, chromium-driver and python3-selenium (tests/web/browser_test.sh installs
them) and a site built by scripts/web.
"""
import os
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import phone_test  # noqa: E402  (its served site and driven phone)


def menu_time(phone):
    """performance.now() once the menu is up and the splash has gone."""
    deadline = time.time() + 120
    while time.time() < deadline:
        if phone.find("MenuWindow", "Buttons", "Play") and not phone.find("SplashCanvas", "Splash"):
            return phone.js("return performance.now();")
        time.sleep(0.05)
    raise SystemExit("web_load: no menu within 120 s")


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "web"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    if not os.path.isfile(os.path.join(site, "quenda.wasm")):
        raise SystemExit("web_load: %s holds no site (build it with scripts/web)" % site)
    server = phone_test.Site(site)
    phone = phone_test.Phone(tempfile.mkdtemp(prefix="quenda-load-"))
    url = "http://127.0.0.1:%d/" % server.port
    try:
        phone.driver.get(url)
        phone.tap_at_rest("Ok")
        phone.wait("the tutorial", lambda: phone.find("Next"))
        time.sleep(1.0)
        phone.js("history.back();")
        time.sleep(2.0)
        phone.driver.execute_async_script("var done = arguments[0]; navigator.serviceWorker.ready.then(function () { done(1); });")
        times, firsts = [], []
        for _ in range(runs):
            phone.driver.get(url)
            times.append(menu_time(phone))
            firsts.append(phone.js("var m = performance.getEntriesByName('quenda-first-frame'); "
                                   "return m.length ? m[0].startTime : 0;"))
            time.sleep(0.5)
    finally:
        phone.driver.quit()
        server.stop()
    print("web_load: load to the menu with the splash gone (ms): " + " ".join("%.0f" % t for t in times))
    print("web_load: first frame (ms): " + " ".join("%.0f" % t for t in firsts))
    print("web_load: first frame median %.0f ms" % statistics.median(firsts))
    print("web_load: menu median %.0f ms, fastest %.0f ms, slowest %.0f ms over %d reloads" %
          (statistics.median(times), min(times), max(times), len(times)))


if __name__ == "__main__":
    main()
