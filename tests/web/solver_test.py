#!/usr/bin/python3
"""The exported web page, solved in headless Chromium as a pupil would.

The puzzle files come from web_puzzles, the pages from the program's own export. Exits 77
(skipped) when Chromium, chromedriver or Selenium is missing.

  solver_test.py --gridwise BIN --puzzles BIN --screenshots FOLDER [unittest arguments]
"""

import base64
import hashlib
import re
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
import page_support as page  # noqa: E402

if page.webdriver is not None:
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait


# ---- Solving --------------------------------------------------------------------------------

class SolvingTest(page.PageTest):

    def test_sums_solved_entry_by_entry(self):
        self.open(page.export("SUMS"))
        self.assertEqual(self.check(), "No mistakes so far. 5 squares are still empty.")
        for clue, text, *_ in self.clue_ids("SUMS"):
            self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
            self.keys(text)
        self.assertEqual(self.check(), "Solved! Every square is right.")
        self.assertEqual(self.marked("wrong"), [])

    def test_one_wrong_character_marks_that_square(self):
        self.open(page.export("SUMS"))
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
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("77")
        self.assertEqual(self.check(), "2 squares are wrong. 3 squares are still empty.")
        self.assertEqual(self.marked("wrong"), [(1, 1), (2, 1)])


class FortyTest(page.PageTest):
    """The largest puzzle, solved as a pupil would."""

    def test_forty_solved_with_the_mouse(self):
        """Each entry chosen by clicking its start square, twice where it crosses."""
        self.open(page.export("FORTY"))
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
        self.open(page.export("FORTY"))
        by_clue = {clue: text for clue, text, *_ in self.clue_ids("FORTY")}
        order = [e.get_attribute("data-clue") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-clue]")]
        self.assertEqual(sorted(order), sorted(by_clue))
        first = order[0]
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % first).click()
        for clue in order:
            self.assertEqual(self.selected_clue(), [clue])
            self.keys(by_clue[clue], Keys.TAB)
        self.assertEqual(self.selected_clue(), [first])  # round to the first again
        self.assertEqual(self.check(), "Solved! Every square is right.")


class MovingTest(page.PageTest):

    def setUp(self):
        self.open(page.export("SUMS"))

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
        self.driver.execute_script(change, "17")  # typed over a selected 1
        self.assertEqual((self.value(1, 1), self.at()), ("7", (2, 1)))
        self.driver.execute_script(change, "")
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
        self.open(page.export("FORTY"))
        doc = self.document()
        puzzle, origin = doc["puzzle"], doc["origin"]

        def used(x, y):  # x, y: the puzzle's column and row; the page holds its used ones only
            col, row = x - origin["col"], y - origin["row"]
            return 0 <= row < len(puzzle) and 0 <= col < len(puzzle[0]) and puzzle[row][col] != "#"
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
        shift_tab = ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
        for keys, clue, square in ((Keys.TAB, "2D", (3, 1)), (Keys.TAB, "1A", (1, 1)), (None, "2D", (3, 1))):
            self.keys(keys) if keys else shift_tab.perform()
            self.assertEqual((self.selected_clue(), self.at()), ([clue], square))

    def test_clicking_a_clue_selects_its_entry(self):
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="2D"]').click()
        self.assertEqual(self.at(), (3, 1))
        self.assertEqual(self.marked("in-entry"), [(3, 1), (3, 2), (3, 3)])
        self.keys("34")
        self.assertEqual(self.at(), (3, 3))


class ProgressTest(page.PageTest):

    def test_reload_keeps_the_squares_and_the_pupil(self):
        self.open(page.export("SUMS"))
        self.driver.find_element(By.ID, "pupil-name").send_keys("Ada")
        self.click(1, 1)
        self.keys("12")
        self.driver.refresh()
        self.wait_for_grid()
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "2", ""])
        self.assertEqual(self.driver.find_element(By.ID, "pupil-name").get_property("value"), "Ada")

    def test_progress_belongs_to_its_puzzle(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("1")
        self.driver.get("file://" + page.export("FORTY"))
        self.wait_for_grid()
        values = self.driver.execute_script("return [...document.querySelectorAll('#grid input')].map(i => i.value)")
        self.assertEqual(set(values), {""})

    def test_clear_asks_first(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        for accept, values in ((False, ["1", "2"]), (True, ["", ""])):
            self.button("Clear").click()
            alert = WebDriverWait(self.driver, page.WAIT).until(lambda d: d.switch_to.alert)
            alert.accept() if accept else alert.dismiss()
            self.assertEqual([self.value(x, 1) for x in (1, 2)], values)
        self.driver.refresh()
        self.wait_for_grid()
        self.assertEqual([self.value(x, 1) for x in (1, 2)], ["", ""])


# ---- What the page holds and loads ----------------------------------------------------------

class ContentTest(page.PageTest):

    def test_no_solution_page_holds_no_answers(self):
        blank = page.page_bytes(page.export("FORTY", with_solution=False))
        full = page.page_bytes(page.export("FORTY"))
        self.assertNotIn("solution", page.embedded_document(blank))
        self.assertIn("solution", page.embedded_document(full))
        self.assertNotIn(b'"solution"', blank)
        # Every answer in the form the solution would hold it: ["3","4","5"] rows and columns.
        for text, *_ in page.read_puzzle_file(page.puzzle_path("FORTY")):
            self.assertNotIn(",".join('"%s"' % ch for ch in text).encode(), blank)
        self.open(page.export("FORTY", with_solution=False))
        labels = [b.text for b in self.driver.find_elements(By.TAG_NAME, "button")]
        self.assertEqual(labels, ["Clear"])

    def test_nothing_is_requested(self):
        path = page.export("FORTY")
        html = page.page_bytes(path).decode("utf-8")
        self.open(path)
        self.click(*page.read_puzzle_file(page.puzzle_path("FORTY"))[0][1:3])
        self.keys("12")
        resources = self.driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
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
        refused = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const seen = [];
            document.addEventListener('securitypolicyviolation', e => seen.push(e.effectiveDirective));
            const img = new Image(); img.src = 'https://example.com/x.png';
            fetch('file:///etc/hostname').catch(() => {}).finally(() => setTimeout(() => done(seen), 200));
        """)
        self.assertIn("img-src", refused)
        self.assertIn("connect-src", refused)

    def test_markup_in_the_puzzle_shows_as_text(self):
        self.open(page.export("MARKUP"))
        clue = lambda c: self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"] .text' % c).text
        self.assertEqual(clue("1A"), '</script><b>5</b> & "6"')
        self.assertEqual(clue("2D"), "<img src=x onerror=alert(1)> \u00bd")
        self.assertEqual(self.driver.find_element(By.ID, "title").text, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(self.driver.title, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main b, main img"), [])
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.check(), "No mistakes so far. 5 squares are still empty.")


# ---- How it looks ---------------------------------------------------------------------------

class LookTest(page.PageTest):

    def box(self, css):
        return self.driver.execute_script("return arguments[0].getBoundingClientRect().toJSON()",
                                     self.driver.find_element(By.CSS_SELECTOR, css))

    def shot(self, name):
        self.assertTrue(self.driver.save_screenshot(page.screenshot_path(name)))

    def test_wide_screen_lists_beside_and_screenshot(self):
        self.open(page.export("FORTY"))
        entries = self.clue_ids("FORTY")
        for clue, text, col, row, _ in entries[:12]:
            self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
            self.keys(text)
        clue, text, col, row, _ = entries[12]
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % clue).click()
        self.keys("0" if text[0] != "0" else "1")
        self.check()
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % entries[20][0]).click()
        self.shot("forty.png")
        grid, across = self.box("#grid"), self.box("#across")
        self.assertGreaterEqual(across["left"], grid["right"])
        self.assertEqual(len(self.marked("wrong")), 1)

    def test_narrow_screen_lists_below(self):
        self.driver.set_window_size(420, 900)
        try:
            self.open(page.export("FORTY"))
            self.shot("forty-narrow.png")
            grid, across = self.box("#grid"), self.box("#across")
            self.assertGreaterEqual(across["top"], grid["bottom"])
            self.assertLessEqual(grid["right"], 420)
        finally:
            self.driver.set_window_size(1280, 900)

    def test_print_is_the_blank_puzzle(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            shown = self.driver.execute_script("""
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
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_forty_prints_on_one_sheet(self):
        self.open(page.export("FORTY"))
        pdf = base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69})["data"])  # A4
        self.assertEqual(len(re.findall(rb"/Type\s*/Page\b(?!s)", pdf)), 1)


if __name__ == "__main__":
    sys.exit(page.main())
