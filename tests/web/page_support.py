"""What the browser tests of the web page share: the puzzles and their exported pages, one
headless Chromium for the run, and a test case with the page's testing contract as helpers.
"""

import argparse
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SKIP = 77
WAIT = 10  # seconds, for every wait on the page

try:
    from selenium import webdriver
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = None

ARGS = None      # the command line
DRIVER = None    # one browser for the whole run
WORK = None      # the puzzles and pages of the run, removed at the end
WATCHER = None   # the window that watches the storage
SERVER = None    # serves WORK to the browser


# ---- Puzzles and pages ----------------------------------------------------------------------

def read_puzzle_file(path):
    """The entries of a puzzle file, as (text, col, row, dir) of each placed entry."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp437").split("\r\n")
    count = int(lines[2])
    entries = []
    for i in range(count):
        text, col, row, direction = lines[6 + 6 * i: 10 + 6 * i]
        if direction in ("A", "D"):
            entries.append((text, int(col), int(row), direction))
    return entries


def puzzle_path(name):
    return os.path.join(WORK, name + ".GWF")


def screenshot_path(name):
    os.makedirs(ARGS.screenshots, exist_ok=True)
    return os.path.join(ARGS.screenshots, name)


def export(name, with_solution=True):
    """The page of puzzle NAME.GWF, written by the program; its path."""
    output = os.path.join(WORK, name + ("" if with_solution else "-blank") + ".html")
    command = [ARGS.gridwise, "export", puzzle_path(name), output]
    if not with_solution:
        command.append("--no-solution")
    subprocess.run(command, check=True, timeout=60, cwd=WORK)
    return output


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve_work():
    """WORK over HTTP on a port of its own, as a school's web site gives the pages: the run's
    storage is its own. (Chromium's one storage for pages opened from disk loses writes between
    its processes when the machine is busy, which would fail tests of progress at random.)"""
    global SERVER
    SERVER = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=WORK))
    threading.Thread(target=SERVER.serve_forever, daemon=True).start()


def url(path):
    """The address of a file of WORK."""
    return "http://127.0.0.1:%d/%s" % (SERVER.server_address[1], os.path.relpath(path, WORK))


def blank_page():
    """An empty page beside the puzzles': it shares their storage."""
    path = os.path.join(WORK, "blank.html")
    if not os.path.exists(path):
        with open(path, "w", encoding="ascii") as f:
            f.write("<!DOCTYPE html><title>Blank</title>\n")
    return path


def make_puzzles():
    subprocess.run([ARGS.puzzles, WORK], check=True, timeout=60)


def new_puzzle(name, title, answers):
    """NAME.GWF as a teacher makes it: `gridwise new` with its defaults, from a list of answers
    each with a clue of its own."""
    lines = "".join("%s,Answer %d\n" % (answer, i + 1) for i, answer in enumerate(answers))
    with open(os.path.join(WORK, name.lower() + ".csv"), "w", encoding="ascii") as f:
        f.write(lines)
    subprocess.run([ARGS.gridwise, "new", name.lower(), "--title", title, name.lower() + ".csv"],
                   check=True, timeout=120, cwd=WORK, stdout=subprocess.DEVNULL)


def page_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def embedded_document(html):
    match = re.search(rb'<script id="puzzle-data" type="application/json">(.*?)</script>', html, re.S)
    return json.loads(match.group(1))


# ---- The browser ----------------------------------------------------------------------------

def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1280,900", "--user-data-dir=" + os.path.join(WORK, "profile")):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    try:
        return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    except WebDriverException as error:
        # A start-up that times out on a loaded machine says nothing about the page: once more.
        print("browser start failed, trying again: %s" % error, file=sys.stderr)
        return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def watch_storage():
    """A second tab on a page that shares the puzzles' storage, for the whole run: what it
    reads is what a page opened next reads."""
    global WATCHER
    first = DRIVER.current_window_handle
    DRIVER.switch_to.new_window("tab")
    DRIVER.get(url(blank_page()))
    WATCHER = DRIVER.current_window_handle
    DRIVER.switch_to.window(first)


class PageTest(unittest.TestCase):
    """A page opened fresh, with nothing stored from an earlier test."""

    @property
    def driver(self):
        return DRIVER

    def open(self, path):
        # The browser takes a page's writes to the storage after the page has gone on: every
        # write of the page before, then the clear, must have reached it before the new page reads.
        if self.driver.current_url.startswith("http:"):
            self.wait_for_save()
        self.driver.get(url(blank_page()))
        self.driver.execute_script("localStorage.clear()")
        self.wait_for_save()
        self.driver.get(url(path))
        self.wait_for_grid()
        self.assertTrue(self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#grid input')).every(i => i.value === '');"),
            "a fresh page shows no squares of an earlier one")

    def stored(self):
        """What the page's storage holds as this page sees it: its own writes at once."""
        return self.driver.execute_script("return JSON.stringify(Object.entries(localStorage).sort())")

    def wait_for_save(self):
        """Until what this page stored is what the watching page reads: the browser takes a
        page's writes after the page has gone on, and a reload may read before they arrive."""
        stored, here = self.stored(), self.driver.current_window_handle
        self.driver.switch_to.window(WATCHER)
        try:
            WebDriverWait(self.driver, WAIT).until(lambda d: self.stored() == stored)
        finally:
            self.driver.switch_to.window(here)

    def reload(self):
        self.wait_for_save()
        self.driver.refresh()
        self.wait_for_grid()

    def wait_for_grid(self):
        WebDriverWait(self.driver, WAIT).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#grid input"))

    def square(self, x, y):
        return self.driver.find_element(By.CSS_SELECTOR, '#grid [data-col="%d"][data-row="%d"]' % (x, y))

    def value(self, x, y):
        return self.square(x, y).find_element(By.TAG_NAME, "input").get_property("value")

    def click(self, x, y):
        self.square(x, y).find_element(By.TAG_NAME, "input").click()

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def at(self):
        """The square of the focused input."""
        return tuple(self.driver.execute_script(
            "const s = document.activeElement.closest('.square');"
            "return s ? [Number(s.dataset.col), Number(s.dataset.row)] : null;") or ())

    def marked(self, css_class):
        return sorted((int(e.get_attribute("data-col")), int(e.get_attribute("data-row")))
                      for e in self.driver.find_elements(By.CSS_SELECTOR, "#grid ." + css_class))

    def selected_clue(self):
        items = self.driver.find_elements(By.CSS_SELECTOR, "[data-clue].selected")
        return [e.get_attribute("data-clue") for e in items]

    def status(self):
        return self.driver.find_element(By.ID, "status").text

    def button(self, label):
        return self.driver.find_element(By.XPATH, "//button[normalize-space()='%s']" % label)

    def check(self):
        self.button("Check").click()
        return self.status()

    def focused_square_name(self):
        """The accessible name of the focused input, as the browser's accessibility tree has it."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        found = self.driver.execute_cdp_cmd("Runtime.evaluate", {"expression": "document.activeElement"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "objectId": found["result"]["objectId"], "fetchRelatives": False})
        return tree["nodes"][0]["name"]["value"]

    def axe_violations(self):
        """What axe-core finds against WCAG 2.2 A and AA on the page as it is now: rule, nodes."""
        if not os.path.isfile(ARGS.axe):
            self.skipTest("axe-core is not installed (npm missing)")
        with open(ARGS.axe, encoding="utf-8") as f:
            self.driver.execute_script(f.read() + "\n;window.axe = axe;")
        result = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values:
                ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']}})
              .then(r => done(r.violations.map(v => [v.id, v.nodes.map(n => n.target.join(' '))])),
                    e => done([['axe failed', [String(e)]]]));""")
        return result

    def document(self):
        return self.driver.execute_script("return JSON.parse(document.getElementById('puzzle-data').textContent)")

    def clue_ids(self, name):
        """The clue of each placed entry of the puzzle file, as the page names it: 12A, 3D."""
        doc = self.document()
        numbers, origin = doc["puzzle"], doc.get("origin", {"col": 1, "row": 1})
        return [("%d%s" % (numbers[row - origin["row"]][col - origin["col"]], d), text, col, row, d)
                for text, col, row, d in read_puzzle_file(puzzle_path(name))]


def main():
    """Runs the test cases of the __main__ module; the exit status for ctest."""
    global ARGS, DRIVER, WORK
    parser = argparse.ArgumentParser()
    parser.add_argument("--gridwise", required=True)
    parser.add_argument("--puzzles", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--axe", default="", help="axe.min.js of axe-core, for the accessibility checks")
    ARGS, rest = parser.parse_known_args()
    ARGS.gridwise, ARGS.puzzles = os.path.abspath(ARGS.gridwise), os.path.abspath(ARGS.puzzles)
    missing = [p for p in (CHROMIUM, CHROMEDRIVER) if not os.access(p, os.X_OK)]
    if webdriver is None or missing:
        print("skipped: the browser tests need chromium, chromium-driver and python3-selenium; missing: %s"
              % (", ".join(missing) or "selenium"))
        return SKIP
    WORK = tempfile.mkdtemp(prefix="gridwise-web-")
    try:
        make_puzzles()
        serve_work()
        DRIVER = start_browser()
        watch_storage()
        try:
            program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
        finally:
            DRIVER.quit()
            SERVER.shutdown()
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
    if not program.result.wasSuccessful():
        return 1
    return SKIP if program.result.skipped else 0
