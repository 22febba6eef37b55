#!/usr/bin/python3
"""The exported web page, solved in headless Chromium as a pupil would.

The puzzle files come from web_puzzles, the pages from the program's own export. Exits 77
(skipped) when Chromium, chromedriver or Selenium is missing.

  solver_test.py --gridwise BIN --puzzles BIN --screenshots FOLDER [unittest arguments]
"""

import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SKIP = 77
WAIT = 10  # seconds, for every wait on the page

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException, WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = None

ARGS = None      # the command line
DRIVER = None    # one browser for the whole run
WORK = None      # the puzzles and pages of the run, removed at the end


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


def export(name, with_solution=True):
    """The page of puzzle NAME.GWF, written by the program; its path."""
    output = os.path.join(WORK, name + ("" if with_solution else "-blank") + ".html")
    command = [ARGS.gridwise, "export", os.path.join(WORK, name + ".GWF"), output]
    if not with_solution:
        command.append("--no-solution")
    subprocess.run(command, check=True, timeout=60, cwd=WORK)
    return output


def make_puzzles():
    subprocess.run([ARGS.puzzles, WORK], check=True, timeout=60)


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


class PageTest(unittest.TestCase):
    """A page opened fresh, with nothing stored from an earlier test."""

    def open(self, path):
        DRIVER.get("file://" + path)
        DRIVER.execute_script("localStorage.clear()")
        DRIVER.refresh()
        self.wait_for_grid()

    def wait_for_grid(self):
        WebDriverWait(DRIVER, WAIT).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#grid input"))

    def square(self, x, y):
        return DRIVER.find_element(By.CSS_SELECTOR, '#grid [data-col="%d"][data-row="%d"]' % (x, y))

    def value(self, x, y):
        return self.square(x, y).find_element(By.TAG_NAME, "input").get_property("value")

    def click(self, x, y):
        self.square(x, y).find_element(By.TAG_NAME, "input").click()

    def keys(self, *keys):
        ActionChains(DRIVER).send_keys(*keys).perform()

    def at(self):
        """The square of the focused input."""
        return tuple(DRIVER.execute_script(
            "const s = document.activeElement.closest('.square');"
            "return s ? [Number(s.dataset.col), Number(s.dataset.row)] : null;") or ())

    def marked(self, css_class):
        return sorted((int(e.get_attribute("data-col")), int(e.get_attribute("data-row")))
                      for e in DRIVER.find_elements(By.CSS_SELECTOR, "#grid ." + css_class))

    def selected_clue(self):
        items = DRIVER.find_elements(By.CSS_SELECTOR, "[data-clue].selected")
        return [e.get_attribute("data-clue") for e in items]

    def status(self):
        return DRIVER.find_element(By.ID, "status").text

    def button(self, label):
        return DRIVER.find_element(By.XPATH, "//button[normalize-space()='%s']" % label)

    def check(self):
        self.button("Check").click()
        return self.status()

    def document(self):
        return DRIVER.execute_script("return JSON.parse(document.getElementById('puzzle-data').textContent)")

    def clue_ids(self, name):
        """The clue of each placed entry of the puzzle file, as the page names it: 12A, 3D."""
        numbers = self.document()["puzzle"]
        return [("%d%s" % (numbers[row - 1][col - 1], d), text, col, row, d)
                for text, col, row, d in read_puzzle_file(os.path.join(WORK, name + ".GWF"))]


# ---- Solving --------------------------------------------------------------------------------

class SolvingTest(PageTest):

    def test_sums_solved_entry_by_entry(self):
        self.open(export("SUMS"))
        self.assertEqual(self.check(), "No mistakes so far. 5 squares are still empty.")
        for clue, text, *_ in self.clue_ids("SUMS"):
            DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
            self.keys(text)
        self.assertEqual(self.check(), "Solved! Every square is right.")
        self.assertEqual(self.marked("wrong"), [])

    def test_one_wrong_character_marks_that_square(self):
        self.open(export("SUMS"))
        self.click(1, 1)
        self.keys("123")
        self.click(3, 2)
        self.keys("95")
        self.assertEqual(self.check(), "1 square is wrong.")
        self.assertEqual(self.marked("wrong"), [(3, 2)])
        self.click(3, 2)
        self.keys("4")
        self.assertEqual(self.marked("wrong"), [], "a corrected square loses its mark")
        self.assertEqual(self.check(), "Solved! Every square is right.")

    def test_wrong_and_empty_counted_together(self):
        self.open(export("SUMS"))
        self.click(1, 1)
        self.keys("77")
        self.assertEqual(self.check(), "2 squares are wrong. 3 squares are still empty.")
        self.assertEqual(self.marked("wrong"), [(1, 1), (2, 1)])


class FortyTest(PageTest):
    """The largest puzzle, solved as a pupil would."""

    def test_forty_solved_with_the_mouse(self):
        """Each entry chosen by clicking its start square, twice where it crosses."""
        self.open(export("FORTY"))
        entries = self.clue_ids("FORTY")
        self.assertEqual(len(entries), 40)
        for clue, text, col, row, _ in entries:
            self.click(col, row)
            if self.selected_clue() != [clue]:
                self.click(col, row)
            self.assertEqual(self.selected_clue(), [clue])
            self.keys(text)
        self.assertEqual(self.check(), "Solved! Every square is right.")

    def test_forty_solved_with_the_keyboard(self):
        """Tab goes through the clues in number order, Across first; each answer typed in turn."""
        self.open(export("FORTY"))
        by_clue = {clue: text for clue, text, *_ in self.clue_ids("FORTY")}
        order = [e.get_attribute("data-clue") for e in DRIVER.find_elements(By.CSS_SELECTOR, "[data-clue]")]
        self.assertEqual(sorted(order), sorted(by_clue))
        first = order[0]
        DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % first).click()
        for clue in order:
            self.assertEqual(self.selected_clue(), [clue])
            self.keys(by_clue[clue], Keys.TAB)
        self.assertEqual(self.selected_clue(), [first])  # round to the first again
        self.assertEqual(self.check(), "Solved! Every square is right.")


class MovingTest(PageTest):

    def setUp(self):
        self.open(export("SUMS"))

    def test_typing_moves_on_and_stops_at_the_entry_end(self):
        self.click(1, 1)
        self.assertEqual(self.marked("in-entry"), [(1, 1), (2, 1), (3, 1)])
        for ch, then in (("1", (2, 1)), ("2", (3, 1)), ("3", (3, 1))):
            self.keys(ch)
            self.assertEqual(self.at(), then)
        self.keys("8")  # a square takes one character: the last one typed
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "2", "8"])

    def test_backspace_clears_and_moves_back(self):
        self.click(1, 1)
        self.keys("123")
        steps = [((2, 1), ["1", "2", ""]), ((1, 1), ["1", "", ""]), ((1, 1), ["", "", ""])]
        for then, values in steps:
            self.keys(Keys.BACKSPACE)
            self.assertEqual(self.at(), then)
            self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], values)

    def test_backspace_on_an_empty_square_clears_the_one_before(self):
        self.click(1, 1)
        self.keys("12")
        self.assertEqual(self.at(), (3, 1))
        self.keys(Keys.BACKSPACE)
        self.assertEqual(self.at(), (2, 1))
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "", ""])

    def test_a_keyboard_that_only_changes_the_value(self):
        """Phone and tablet keyboards often send the changed value and no usable key."""
        self.click(1, 1)
        change = ("const i = document.activeElement; i.value = arguments[0];"
                  "i.dispatchEvent(new InputEvent('input', {bubbles: true}));")
        DRIVER.execute_script(change, "17")  # typed over a selected 1
        self.assertEqual((self.value(1, 1), self.at()), ("7", (2, 1)))
        DRIVER.execute_script(change, "")
        self.assertEqual((self.value(2, 1), self.at()), ("", (1, 1)))

    def test_arrows_move_between_used_squares(self):
        self.click(1, 1)
        moves = [(Keys.ARROW_LEFT, (1, 1)), (Keys.ARROW_RIGHT, (2, 1)), (Keys.ARROW_RIGHT, (3, 1)),
                 (Keys.ARROW_RIGHT, (3, 1)), (Keys.ARROW_DOWN, (3, 2)), (Keys.ARROW_LEFT, (3, 2)),
                 (Keys.ARROW_DOWN, (3, 3)), (Keys.ARROW_DOWN, (3, 3)), (Keys.ARROW_UP, (3, 2))]
        for key, then in moves:
            self.keys(key)
            self.assertEqual(self.at(), then)
        self.assertEqual(self.selected_clue(), ["2D"])

    def test_arrows_jump_over_unused_squares(self):
        self.open(export("FORTY"))
        puzzle = self.document()["puzzle"]
        used = lambda x, y: puzzle[y - 1][x - 1] != "#"
        # The first used square in each direction that has unused ones between it and the next.
        for key, dx, dy in ((Keys.ARROW_RIGHT, 1, 0), (Keys.ARROW_DOWN, 0, 1)):
            gaps = [(x, y, n) for y in range(1, 15) for x in range(1, 25) for n in range(2, 24)
                    if 1 <= x + n * dx <= 24 and 1 <= y + n * dy <= 14 and used(x, y) and used(x + n * dx, y + n * dy)
                    and not any(used(x + k * dx, y + k * dy) for k in range(1, n))]
            x, y, n = gaps[0]
            self.click(x, y)
            self.keys(key)
            self.assertEqual(self.at(), (x + n * dx, y + n * dy))

    def test_second_click_on_a_crossing_turns_the_entry(self):
        self.click(3, 1)
        self.assertEqual(self.selected_clue(), ["1A"])
        self.click(3, 1)
        self.assertEqual(self.selected_clue(), ["2D"])
        self.assertEqual(self.marked("in-entry"), [(3, 1), (3, 2), (3, 3)])
        self.click(3, 1)
        self.assertEqual(self.selected_clue(), ["1A"])
        self.click(3, 3)  # a square of one entry only keeps to it
        self.click(3, 3)
        self.assertEqual(self.selected_clue(), ["2D"])

    def test_tab_and_shift_tab_go_round_the_clues(self):
        self.click(2, 1)
        shift_tab = ActionChains(DRIVER).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        for keys, clue, square in ((Keys.TAB, "2D", (3, 1)), (Keys.TAB, "1A", (1, 1)), (None, "2D", (3, 1))):
            self.keys(keys) if keys else shift_tab.perform()
            self.assertEqual((self.selected_clue(), self.at()), ([clue], square))

    def test_clicking_a_clue_selects_its_entry(self):
        DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="2D"]').click()
        self.assertEqual(self.at(), (3, 1))
        self.assertEqual(self.marked("in-entry"), [(3, 1), (3, 2), (3, 3)])
        self.keys("34")
        self.assertEqual(self.at(), (3, 3))


class ProgressTest(PageTest):

    def test_reload_keeps_the_squares_and_the_pupil(self):
        self.open(export("SUMS"))
        DRIVER.find_element(By.ID, "pupil-name").send_keys("Ada")
        self.click(1, 1)
        self.keys("12")
        DRIVER.refresh()
        self.wait_for_grid()
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "2", ""])
        self.assertEqual(DRIVER.find_element(By.ID, "pupil-name").get_property("value"), "Ada")

    def test_progress_belongs_to_its_puzzle(self):
        self.open(export("SUMS"))
        self.click(1, 1)
        self.keys("1")
        DRIVER.get("file://" + export("FORTY"))
        self.wait_for_grid()
        values = DRIVER.execute_script("return [...document.querySelectorAll('#grid input')].map(i => i.value)")
        self.assertEqual(set(values), {""})

    def test_clear_asks_first(self):
        self.open(export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        for accept, values in ((False, ["1", "2"]), (True, ["", ""])):
            self.button("Clear").click()
            alert = WebDriverWait(DRIVER, WAIT).until(lambda d: d.switch_to.alert)
            alert.accept() if accept else alert.dismiss()
            self.assertEqual([self.value(x, 1) for x in (1, 2)], values)
        DRIVER.refresh()
        self.wait_for_grid()
        self.assertEqual([self.value(x, 1) for x in (1, 2)], ["", ""])


# ---- What the page holds and loads ----------------------------------------------------------

class ContentTest(PageTest):

    def test_no_solution_page_holds_no_answers(self):
        blank = page_bytes(export("FORTY", with_solution=False))
        full = page_bytes(export("FORTY"))
        self.assertNotIn("solution", embedded_document(blank))
        self.assertIn("solution", embedded_document(full))
        self.assertNotIn(b'"solution"', blank)
        # Every answer in the form the solution would hold it: ["3","4","5"] rows and columns.
        for text, *_ in read_puzzle_file(os.path.join(WORK, "FORTY.GWF")):
            self.assertNotIn(",".join('"%s"' % ch for ch in text).encode(), blank)
        self.open(export("FORTY", with_solution=False))
        labels = [b.text for b in DRIVER.find_elements(By.TAG_NAME, "button")]
        self.assertEqual(labels, ["Clear"])

    def test_nothing_is_requested(self):
        path = export("FORTY")
        html = page_bytes(path).decode("utf-8")
        self.open(path)
        self.click(*read_puzzle_file(os.path.join(WORK, "FORTY.GWF"))[0][1:3])
        self.keys("12")
        resources = DRIVER.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertEqual(resources, [])
        # The policy allows only the page's own style and script, by their hashes.
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', html).group(1)
        self.assertIn("default-src 'none'", policy)
        for tag in ("script", "style"):
            body = re.search(r"<%s>(.*?)</%s>" % (tag, tag), html, re.S).group(1)
            digest = base64.b64encode(hashlib.sha256(body.encode()).digest()).decode()
            self.assertIn("%s-src 'sha256-%s'" % (tag, digest), policy)
        outside_data = re.sub(r'<script id="puzzle-data".*?</script>', "", html, flags=re.S)
        self.assertIsNone(re.search(r"\b(src|href)=|url\(|@import", outside_data))
        # What a page might still try is refused by the browser.
        refused = DRIVER.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const seen = [];
            document.addEventListener('securitypolicyviolation', e => seen.push(e.effectiveDirective));
            const img = new Image(); img.src = 'https://example.com/x.png';
            fetch('file:///etc/hostname').catch(() => {}).finally(() => setTimeout(() => done(seen), 200));
        """)
        self.assertIn("img-src", refused)
        self.assertIn("connect-src", refused)

    def test_markup_in_the_puzzle_shows_as_text(self):
        self.open(export("MARKUP"))
        clue = lambda c: DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"] .text' % c).text
        self.assertEqual(clue("1A"), '</script><b>5</b> & "6"')
        self.assertEqual(clue("2D"), "<img src=x onerror=alert(1)> \u00bd")
        self.assertEqual(DRIVER.find_element(By.ID, "title").text, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(DRIVER.title, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(DRIVER.find_elements(By.CSS_SELECTOR, "main b, main img"), [])
        with self.assertRaises(NoAlertPresentException):
            DRIVER.switch_to.alert.text
        self.assertEqual(self.check(), "No mistakes so far. 5 squares are still empty.")


# ---- How it looks ---------------------------------------------------------------------------

class LookTest(PageTest):

    def box(self, css):
        return DRIVER.execute_script("return arguments[0].getBoundingClientRect().toJSON()",
                                     DRIVER.find_element(By.CSS_SELECTOR, css))

    def shot(self, name):
        os.makedirs(ARGS.screenshots, exist_ok=True)
        self.assertTrue(DRIVER.save_screenshot(os.path.join(ARGS.screenshots, name)))

    def test_wide_screen_lists_beside_and_screenshot(self):
        self.open(export("FORTY"))
        entries = self.clue_ids("FORTY")
        for clue, text, col, row, _ in entries[:12]:
            DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
            self.keys(text)
        clue, text, col, row, _ = entries[12]
        DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
        self.keys("0" if text[0] != "0" else "1")
        self.check()
        DRIVER.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % entries[20][0]).click()
        self.shot("forty.png")
        grid, across = self.box("#grid"), self.box("#across")
        self.assertGreaterEqual(across["left"], grid["right"])
        self.assertEqual(len(self.marked("wrong")), 1)

    def test_narrow_screen_lists_below(self):
        DRIVER.set_window_size(420, 900)
        try:
            self.open(export("FORTY"))
            self.shot("forty-narrow.png")
            grid, across = self.box("#grid"), self.box("#across")
            self.assertGreaterEqual(across["top"], grid["bottom"])
            self.assertLessEqual(grid["right"], 420)
        finally:
            DRIVER.set_window_size(1280, 900)

    def test_print_is_the_blank_puzzle(self):
        self.open(export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        DRIVER.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = DRIVER.execute_script("""
                const style = e => getComputedStyle(e);
                return {
                  buttons: [...document.querySelectorAll('button')].some(b => b.offsetParent !== null),
                  typed: style(document.querySelector('#grid input')).color,
                  grid: document.getElementById('grid').offsetHeight > 0,
                  lists: document.getElementById('down').offsetHeight > 0,
                };""")
            self.assertEqual(shown, {"buttons": False, "typed": "rgba(0, 0, 0, 0)", "grid": True, "lists": True})
            self.shot("sums-print.png")
        finally:
            DRIVER.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_forty_prints_on_one_sheet(self):
        self.open(export("FORTY"))
        pdf = base64.b64decode(DRIVER.execute_cdp_cmd(
            "Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69})["data"])  # A4
        self.assertEqual(len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf)), 1)


def main():
    global ARGS, DRIVER, WORK
    parser = argparse.ArgumentParser()
    parser.add_argument("--gridwise", required=True)
    parser.add_argument("--puzzles", required=True)
    parser.add_argument("--screenshots", required=True)
    ARGS, rest = parser.parse_known_args()
    missing = [p for p in (CHROMIUM, CHROMEDRIVER) if not os.access(p, os.X_OK)]
    if webdriver is None or missing:
        print("skipped: the browser tests need chromium, chromium-driver and python3-selenium; missing: %s"
              % (", ".join(missing) or "selenium"))
        return SKIP
    WORK = tempfile.mkdtemp(prefix="gridwise-web-")
    try:
        make_puzzles()
        DRIVER = start_browser()
        try:
            program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
        finally:
            DRIVER.quit()
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
