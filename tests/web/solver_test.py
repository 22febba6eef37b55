#!/usr/bin/python3
"""The exported web page, solved in headless Chromium as a pupil would.

The puzzle files come from web_puzzles, the pages from the program's own export. Exits 77
(skipped) when Chromium, chromedriver or Selenium is missing.

  solver_test.py --gridwise BIN --puzzles BIN --screenshots FOLDER [unittest arguments]
"""

import base64
import hashlib
import re
import subprocess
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
        """Enter goes through the clues in number order, Across first; each answer typed in turn."""
        self.open(page.export("FORTY"))
        by_clue = {clue: text for clue, text, *_ in self.clue_ids("FORTY")}
        order = [e.get_attribute("data-clue") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-clue]")]
        self.assertEqual(sorted(order), sorted(by_clue))
        first = order[0]
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"]' % first).click()
        for clue in order:
            self.assertEqual(self.selected_clue(), [clue])
            self.keys(by_clue[clue], Keys.ENTER)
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

    def test_enter_and_brackets_go_round_the_clues(self):
        self.click(2, 1)
        shift_enter = ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.ENTER).key_up(Keys.SHIFT)
        steps = ((Keys.ENTER, "2D", (3, 1)), (Keys.ENTER, "1A", (1, 1)), (None, "2D", (3, 1)),
                 ("]", "1A", (1, 1)), ("]", "2D", (3, 1)), ("[", "1A", (1, 1)), ("[", "2D", (3, 1)))
        for keys, clue, square in steps:
            self.keys(keys) if keys else shift_enter.perform()
            self.assertEqual((self.selected_clue(), self.at()), ([clue], square))

    def test_home_and_end_go_to_the_ends_of_the_entry(self):
        self.click(2, 1)
        for key, square in ((Keys.END, (3, 1)), (Keys.HOME, (1, 1)), (Keys.END, (3, 1))):
            self.keys(key)
            self.assertEqual((self.selected_clue(), self.at()), (["1A"], square))
        self.click(3, 2)  # in 2D only
        for key, square in ((Keys.HOME, (3, 1)), (Keys.END, (3, 3))):
            self.keys(key)
            self.assertEqual((self.selected_clue(), self.at()), (["2D"], square))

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
        self.reload()
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "2", ""])
        self.assertEqual(self.driver.find_element(By.ID, "pupil-name").get_property("value"), "Ada")

    def test_progress_belongs_to_its_puzzle(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("1")
        self.driver.get(page.url(page.export("FORTY")))
        self.wait_for_grid()
        values = self.driver.execute_script("return [...document.querySelectorAll('#grid input')].map(i => i.value)")
        self.assertEqual(set(values), {""})

    def test_a_corrected_clue_keeps_the_work(self):
        """The teacher corrects a clue and exports again: the same title and answers."""
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        self.wait_for_save()
        self.driver.get(page.url(page.export("FIXED")))
        self.wait_for_grid()
        self.assertEqual([self.value(x, 1) for x in (1, 2, 3)], ["1", "2", ""])
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, '[data-clue="1A"] .text').text, "Count up by one")

    def test_check_marks_survive_a_reload(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("72")
        self.check()
        self.reload()
        self.assertEqual(self.marked("wrong"), [(1, 1)])
        invalid = self.driver.execute_script(
            "return [...document.querySelectorAll('#grid [aria-invalid=true]')].length")
        self.assertEqual(invalid, 1)
        self.click(1, 1)
        self.keys("1")
        self.reload()
        self.assertEqual(self.marked("wrong"), [], "a corrected square stays unmarked")

    def test_clear_asks_first(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("12")
        for accept, values in ((False, ["1", "2"]), (True, ["", ""])):
            self.button("Clear").click()
            alert = WebDriverWait(self.driver, page.WAIT).until(lambda d: d.switch_to.alert)
            alert.accept() if accept else alert.dismiss()
            self.assertEqual([self.value(x, 1) for x in (1, 2)], values)
        self.reload()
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
        labels = [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#buttons button")]
        self.assertEqual(labels, ["Clear this entry", "Clear", "New pupil"])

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

    def test_forty_entries_weigh_under_40_kb(self):
        self.assertLess(len(page.page_bytes(page.export("FORTY"))), 40 * 1024)

    def test_markup_in_the_puzzle_shows_as_text(self):
        self.open(page.export("MARKUP"))
        clue = lambda c: self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"] .text' % c).text
        self.assertEqual(clue("1A"), '</script><b>5</b> & "6"')
        self.assertEqual(clue("2D"), "<img src=x onerror=alert(1)> \u00bd")
        self.assertEqual(self.driver.find_element(By.ID, "title").text, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(self.driver.title, "Caf\u00e9 \u00a3 sums")
        self.assertEqual(self.driver.find_element(By.ID, "clue-bar").text, '1 Across (3 digits): </script><b>5</b> & "6"')
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main b, main img"), [])
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.check(), "No mistakes so far. 5 squares are still empty.")

    def test_signs_that_html_escapes_show_as_typed(self):
        self.open(page.export("SIGNS"))
        clue = lambda c: self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"] .text' % c).text
        self.assertEqual(self.driver.find_element(By.ID, "title").text, "3 < 5 & 4")
        self.assertEqual(self.driver.title, "3 < 5 & 4")
        self.assertEqual(clue("1A"), "<b>bold</b>")
        self.assertEqual(clue("2D"), "&amp; &lt; as typed")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main b"), [])


# ---- Screen readers, the keyboard alone, digits only ----------------------------------------

class AccessTest(page.PageTest):

    def test_axe_finds_nothing_fresh_or_after_a_wrong_check(self):
        self.open(page.export("FORTY"))
        self.assertEqual(self.axe_violations(), [])
        _, text, col, row, _ = self.clue_ids("FORTY")[0]
        self.click(col, row)
        self.keys("0" if text[0] != "0" else "1")
        self.assertIn("1 square is wrong.", self.check())
        self.assertEqual(self.axe_violations(), [])

    def test_a_square_is_named_by_its_entries_the_selected_first(self):
        """The clue is not in the name: the clue bar tells it once, as the entry is entered."""
        self.open(page.export("SUMS"))
        self.click(2, 1)
        self.assertEqual(self.focused_square_name(), "1 Across, square 2 of 3")
        self.click(3, 1)
        self.assertEqual(self.focused_square_name(), "1 Across, square 3 of 3; 2 Down, square 1 of 3")
        self.click(3, 1)  # turned to the Down entry
        self.assertEqual(self.focused_square_name(), "2 Down, square 1 of 3; 1 Across, square 3 of 3")
        self.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.focused_square_name(), "2 Down, square 2 of 3")

    def test_the_clue_is_told_once_as_the_pupil_comes_into_its_entry(self):
        """Also the entry selected at the start, which is told on the first focus in the grid."""
        self.open(page.export("SUMS"))
        self.driver.execute_script("""
            window.barTold = [];
            new MutationObserver(() => window.barTold.push(document.getElementById('clue-bar').textContent))
              .observe(document.getElementById('clue-bar'), {childList: true, characterData: true, subtree: true});""")
        told = lambda: self.driver.execute_script("return window.barTold")
        for act, then in ((lambda: self.click(2, 1), ["1 Across (3 digits): Count up"]),
                          (lambda: self.keys("1", Keys.HOME, Keys.TAB, Keys.ENTER), ["1 Across (3 digits): Count up"]),
                          (lambda: self.click(3, 2), ["1 Across (3 digits): Count up", "2 Down (3 digits): Three more"])):
            act()
            self.assertEqual(told(), then)

    def test_selected_clue_is_current_and_wrong_squares_are_invalid(self):
        self.open(page.export("SUMS"))
        current = lambda: [e.find_element(By.XPATH, "..").get_attribute("data-clue")
                           for e in self.driver.find_elements(By.CSS_SELECTOR, '[aria-current="true"]')]
        invalid = lambda: [self.square(x, y).find_element(By.TAG_NAME, "input").get_attribute("aria-invalid")
                           for x, y in ((1, 1), (2, 1))]
        self.assertEqual(current(), ["1A"])
        self.click(3, 2)
        self.assertEqual(current(), ["2D"])
        self.click(1, 1)
        self.keys("72")
        self.check()
        self.assertEqual(invalid(), ["true", None])
        self.click(1, 1)
        self.keys("1")
        self.assertEqual(invalid(), [None, None])

    def test_live_regions_tell_the_new_clue_and_the_check(self):
        self.open(page.export("SUMS"))
        bar = self.driver.find_element(By.ID, "clue-bar")
        self.assertEqual(bar.get_attribute("aria-live"), "polite")
        self.assertEqual(self.driver.find_element(By.ID, "status").get_attribute("aria-live"), "polite")
        self.assertEqual(bar.text, "1 Across (3 digits): Count up")
        self.click(1, 1)
        self.keys("1")  # within the entry: the bar is not written again
        self.driver.execute_script("""
            const seen = [];
            new MutationObserver(() => seen.push(document.getElementById('clue-bar').textContent))
              .observe(document.getElementById('clue-bar'), {childList: true, characterData: true, subtree: true});
            window.barChanges = seen;""")
        self.keys("2")
        self.keys(Keys.ENTER)
        self.keys("9")
        self.assertEqual(self.driver.execute_script("return window.barChanges"), ["2 Down (3 digits): Three more"])
        self.assertEqual(self.check(), "1 square is wrong. 2 squares are still empty.")


class KeysTest(page.PageTest):

    def setUp(self):
        self.open(page.export("SUMS"))

    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "return e.closest('[data-clue]') ? e.closest('[data-clue]').dataset.clue : e.textContent;")

    def shift_tab(self):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def test_tab_leaves_the_grid_for_the_buttons_and_the_clues(self):
        self.click(2, 1)
        for name in ("Check this entry", "Check", "Clear this entry", "Clear", "New pupil", "1A", "2D"):
            self.keys(Keys.TAB)
            self.assertEqual(self.focused(), name)
        for name in ("1A", "New pupil", "Clear", "Clear this entry", "Check", "Check this entry"):
            self.shift_tab()
            self.assertEqual(self.focused(), name)
        self.shift_tab()
        self.assertEqual(self.at(), (2, 1), "back on the square it left")

    def test_enter_on_a_clue_selects_it(self):
        self.click(1, 1)
        self.keys(*[Keys.TAB] * 7)
        self.assertEqual(self.focused(), "2D")
        self.keys(Keys.ENTER)
        self.assertEqual((self.selected_clue(), self.at()), (["2D"], (3, 1)))
        self.keys("34")
        self.assertEqual([self.value(3, y) for y in (1, 2, 3)], ["3", "4", ""])

    def test_check_gives_the_focus_back_to_the_grid(self):
        self.click(1, 1)
        self.keys("1", Keys.TAB, Keys.TAB)
        self.assertEqual(self.focused(), "Check")
        self.keys(Keys.ENTER)
        self.assertEqual(self.status(), "No mistakes so far. 4 squares are still empty.")
        self.assertEqual(self.at(), (2, 1))
        self.keys("2")
        self.assertEqual(self.value(2, 1), "2")

    def test_the_focus_ring_is_seen_apart_from_the_selection(self):
        self.click(1, 1)
        look = self.driver.execute_script("""
            const input = document.activeElement, style = getComputedStyle(input);
            return [style.outlineStyle, parseFloat(style.outlineWidth), style.outlineColor,
                    getComputedStyle(input.closest('.square')).backgroundColor];""")
        self.assertEqual(look[0], "solid")
        self.assertGreaterEqual(look[1], 2)
        self.assertNotEqual(look[2], look[3])

    def test_the_first_click_on_the_square_selected_at_the_start_keeps_its_entry(self):
        self.open(page.export("CORNER"))
        self.assertEqual(self.selected_clue(), ["1A"])
        self.click(1, 1)
        self.assertEqual(self.selected_clue(), ["1A"])
        self.click(1, 1)
        self.assertEqual(self.selected_clue(), ["1D"])


class DigitsTest(page.PageTest):

    def setUp(self):
        self.open(page.export("SUMS"))

    def paste(self, text):
        self.driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', arguments[0]);
            document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));""", text)

    def row(self):
        return [self.value(x, 1) for x in (1, 2, 3)]

    def test_anything_but_digits_is_refused_without_moving(self):
        self.click(1, 1)
        self.keys("aZ!- ,.")
        self.assertEqual((self.row(), self.at()), (["", "", ""], (1, 1)))
        self.keys("5")
        self.assertEqual((self.row(), self.at()), (["5", "", ""], (2, 1)))

    def test_a_phone_keyboard_cannot_put_in_other_characters(self):
        self.click(1, 1)
        self.keys("5")
        self.click(1, 1)
        change = ("const i = document.activeElement; i.value = arguments[0];"
                  "i.dispatchEvent(new InputEvent('input', {bubbles: true}));")
        for typed in ("x", "\U0001F600", "\u00bd"):
            self.driver.execute_script(change, typed)
            self.assertEqual((self.value(1, 1), self.at()), ("5", (1, 1)), typed)

    def test_pasted_digits_fill_the_entry_from_the_square_in_focus(self):
        cases = (((1, 1), "12", ["1", "2", ""], (3, 1)),
                 ((2, 1), " 7 8 9 4 ", ["1", "7", "8"], (3, 1)),  # no further than the entry
                 ((1, 1), "4x5", ["1", "7", "8"], (1, 1)),        # not a run of digits: refused
                 ((1, 1), "", ["1", "7", "8"], (1, 1)))
        for square, text, row, then in cases:
            self.click(*square)
            self.paste(text)
            self.assertEqual((self.row(), self.at()), (row, then), text)
        self.reload()
        self.assertEqual(self.row(), ["1", "7", "8"], "pasted digits are kept")


# ---- Phones, print and contrast themes ------------------------------------------------------

class PhoneTest(page.PageTest):
    """Phone screens, and a 1280 wide screen zoomed to 400 %: 320 CSS px."""

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def screen(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        self.open(page.export("FORTY"))

    def measure(self):
        return self.driver.execute_script("""
            const px = (e, p) => parseFloat(getComputedStyle(e)[p]);
            const square = document.querySelector('#grid .square');
            const input = document.querySelector('#grid input');
            return {square: square.getBoundingClientRect().width,
                    number: px(document.querySelector('#grid .number'), 'fontSize'),
                    digit: px(input, 'fontSize'),
                    room: input.clientHeight - px(input, 'paddingTop'),
                    page: document.documentElement.scrollWidth, width: window.innerWidth};""")

    def bar_in_view(self):
        box = self.driver.execute_script("return document.getElementById('clue-bar').getBoundingClientRect().toJSON()")
        return box["top"] >= 0 and box["bottom"] <= self.driver.execute_script("return innerHeight")

    def focused_in_view(self):
        return self.driver.execute_script("""
            const box = document.activeElement.getBoundingClientRect();
            const bar = document.getElementById('clue-bar').getBoundingClientRect();
            return box.top >= bar.bottom - 1 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;""")

    def test_squares_and_digits_are_big_enough_and_the_page_never_scrolls_sideways(self):
        for width, height in ((390, 844), (360, 640), (320, 200)):
            self.screen(width, height)
            size = self.measure()
            self.assertGreaterEqual(size["square"], 24, width)
            self.assertGreaterEqual(size["digit"], 12, width)
            self.assertGreaterEqual(size["number"], 9, width)
            self.assertGreaterEqual(size["room"], size["digit"], "the digit is whole")
            self.assertLessEqual(size["page"], size["width"], width)

    def test_the_clue_bar_and_the_square_typed_into_stay_in_view(self):
        for width, height in ((390, 844), (360, 640)):
            self.screen(width, height)
            entries = self.clue_ids("FORTY")
            # The entry furthest right and down, typed into through its clue.
            clue, text, col, row, _ = max(entries, key=lambda e: (e[2] + e[3], e[3]))
            self.click(col, row)
            self.keys(text[:-1])
            self.assertTrue(self.focused_in_view(), (width, clue))
            self.assertTrue(self.bar_in_view(), width)
            self.driver.execute_script("window.scrollTo(0, document.body.scrollHeight)")
            item = self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"] button' % entries[0][0])
            self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", item)
            before = self.driver.execute_script("return scrollY")
            item.click()
            self.assertEqual(self.driver.execute_script("return scrollY"), before, "a tapped clue keeps the page")
            self.assertEqual(self.selected_clue(), [entries[0][0]])
            self.assertTrue(self.bar_in_view(), width)
            self.assertIn(entries[0][0][:-1] + " ", self.driver.find_element(By.ID, "clue-bar").text)
            self.assertTrue(self.driver.save_screenshot(page.screenshot_path("forty-%d.png" % width)))

    def test_axe_finds_nothing_on_a_phone(self):
        self.screen(390, 844)
        self.assertEqual(self.axe_violations(), [])


class PaperTest(page.PageTest):

    def emulate(self, media="", features=()):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "media": media, "features": [{"name": n, "value": v} for n, v in features]})

    def tearDown(self):
        self.emulate()

    def test_print_keeps_the_name_and_form_and_whole_clues(self):
        self.open(page.export("FORTY"))
        self.driver.find_element(By.ID, "pupil-name").send_keys("Ada Lovelace")
        self.driver.find_element(By.ID, "pupil-form").send_keys("7B")
        self.emulate("print")
        shown = self.driver.execute_script("""
            return {name: getComputedStyle(document.getElementById('pupil-name')).color,
                    clue: getComputedStyle(document.querySelector('[data-clue]')).breakInside};""")
        self.assertEqual(shown["clue"], "avoid")
        self.assertNotEqual(shown["name"], "rgba(0, 0, 0, 0)")
        pdf = base64.b64decode(self.driver.execute_cdp_cmd(
            "Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69})["data"])
        text = subprocess.run(["pdftotext", "-", "-"], input=pdf, capture_output=True, check=True).stdout.decode()
        self.assertIn("Ada Lovelace", text)
        self.assertIn("7B", text)

    def test_contrast_themes_keep_blocks_selection_and_wrong_squares(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("72")
        self.check()
        self.click(1, 1)
        self.emulate(features=[("forced-colors", "active")])
        look = self.driver.execute_script("""
            const at = (x, y) => document.querySelector(`#grid [data-col="${x}"][data-row="${y}"]`);
            const background = e => getComputedStyle(e).backgroundColor;
            return {forced: matchMedia('(forced-colors: active)').matches,
                    block: background(at(1, 2)), plain: background(at(3, 2)), current: background(at(1, 1)),
                    entry: getComputedStyle(at(2, 1)).boxShadow,
                    wrong: getComputedStyle(at(1, 1), '::after').backgroundImage};""")
        self.assertTrue(look["forced"])
        self.assertNotEqual(look["block"], look["plain"])
        self.assertNotEqual(look["current"], look["plain"])
        self.assertNotEqual(look["entry"], "none")
        self.assertIn("gradient", look["wrong"])
        self.assertTrue(self.driver.save_screenshot(page.screenshot_path("sums-forced-colours.png")))

    def test_a_wrong_digit_on_the_current_square_is_readable(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        self.keys("7")
        self.check()
        self.click(1, 1)
        colours = self.driver.execute_script("""
            const square = document.querySelector('#grid .square.current.wrong');
            return [getComputedStyle(square.querySelector('input')).color, getComputedStyle(square).backgroundColor];""")
        self.assertGreaterEqual(contrast(*colours), 4.5, colours)


def contrast(first, second):
    """The contrast ratio of two rgb() colours, as WCAG works it out."""
    def luminance(css):
        channels = [int(c) / 255 for c in re.findall(r"\d+", css)[:3]]
        linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


# ---- A classroom: finishing, entries, pupils one after another, tabs -----------------------

class ClassroomTest(page.PageTest):

    def setUp(self):
        self.open(page.export("SUMS"))

    def row(self):
        return [self.value(x, 1) for x in (1, 2, 3)]

    def done_clues(self):
        return [e.get_attribute("data-clue") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-clue].done")]

    def answer(self, accept):
        alert = WebDriverWait(self.driver, page.WAIT).until(lambda d: d.switch_to.alert)
        alert.accept() if accept else alert.dismiss()

    def test_the_last_right_square_says_solved_at_once_with_the_time(self):
        self.click(1, 1)
        self.keys("123")
        self.click(3, 2)
        self.keys("9")
        self.keys(Keys.ARROW_UP, Keys.ARROW_DOWN, Keys.ARROW_DOWN, "5")  # all filled, one wrong
        self.assertEqual(self.status(), "")
        self.click(3, 2)
        self.keys("4")
        self.assertRegex(self.status(), r"^Solved! Every square is right\. Time taken: \d+ seconds?\.$")
        self.assertEqual(self.check(), "Solved! Every square is right.")

    def test_check_and_clear_this_entry(self):
        self.click(1, 1)
        self.keys("193")
        steps = (("Check this entry", "1 Across: 1 square is wrong.", [(2, 1)]),
                 ("Clear this entry", "1 Across is empty.", []))
        for label, status, wrong in steps:
            self.button(label).click()
            self.assertEqual((self.status(), self.marked("wrong")), (status, wrong), label)
            self.assertEqual(self.at(), (3, 1), "the pupil goes on where they were")
        self.assertEqual(self.row(), ["", "", ""])
        self.click(3, 2)
        self.keys("4")
        self.button("Check this entry").click()
        self.assertEqual(self.status(), "2 Down: No mistakes so far. 2 squares are still empty.")
        self.click(1, 1)
        self.keys("123")
        self.button("Check this entry").click()
        self.assertEqual(self.status(), "1 Across is right.")
        self.assertEqual(self.value(3, 2), "4", "clearing one entry leaves the others")

    def test_finished_clues_are_greyed_and_still_readable(self):
        self.click(1, 1)
        self.keys("12")
        self.assertEqual(self.done_clues(), [])
        self.keys("3")
        self.assertEqual(self.done_clues(), ["1A"])
        colours = self.driver.execute_script("""
            const style = e => getComputedStyle(e);
            const done = document.querySelector('[data-clue="1A"] .clue');
            const plain = document.querySelector('[data-clue="2D"] .clue');
            return [style(done).color, style(plain).color, style(done).backgroundColor];""")
        self.assertNotEqual(colours[0], colours[1])
        self.assertGreaterEqual(contrast(colours[0], "rgb(255, 255, 255)"), 4.5)
        self.assertGreaterEqual(contrast(colours[0], colours[2]), 4.5, "on the selected clue too")
        self.assertIn("filled in", self.driver.find_element(By.CSS_SELECTOR, '[data-clue="1A"] button')
                      .get_attribute("textContent"))
        self.keys(Keys.BACKSPACE)
        self.assertEqual(self.done_clues(), [])

    def test_new_pupil_asks_then_leaves_nothing_of_the_one_before(self):
        self.driver.find_element(By.ID, "pupil-name").send_keys("Ada")
        self.driver.find_element(By.ID, "pupil-form").send_keys("7B")
        self.click(1, 1)
        self.keys("723")
        self.check()

        def seen():
            return {"name": self.driver.find_element(By.ID, "pupil-name").get_property("value"),
                    "form": self.driver.find_element(By.ID, "pupil-form").get_property("value"),
                    "row": self.row(), "wrong": self.marked("wrong"), "done": self.done_clues(),
                    "status": self.status()}
        before = seen()
        self.button("New pupil").click()
        self.answer(False)
        self.assertEqual(seen(), before)
        self.button("New pupil").click()
        self.answer(True)
        empty = {"name": "", "form": "", "row": ["", "", ""], "wrong": [], "done": [], "status": ""}
        self.assertEqual(seen(), empty)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "pupil-name")
        self.assertEqual(self.stored(), "[]")
        self.reload()
        self.assertEqual(seen(), empty)

    def test_two_tabs_of_one_puzzle_stay_in_step(self):
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        try:
            self.driver.get(page.url(page.export("SUMS")))
            self.wait_for_grid()
            steps = ((first, lambda: (self.click(1, 1), self.keys("12")), ["1", "2", ""]),
                     (second, lambda: (self.click(3, 1), self.keys("3")), ["1", "2", "3"]),
                     (first, lambda: (self.button("New pupil").click(), self.answer(True)), ["", "", ""]))
            for typed_in, act, row in steps:
                self.driver.switch_to.window(typed_in)
                act()
                self.driver.switch_to.window(second if typed_in == first else first)
                WebDriverWait(self.driver, page.WAIT).until(lambda d: self.row() == row)
        finally:
            self.driver.switch_to.window(second)
            self.driver.close()
            self.driver.switch_to.window(first)


class StorageTest(page.PageTest):
    """A browser that keeps nothing for the page, or has no room left."""

    NOTE = "This browser does not let the page keep your work: it is lost when the page is closed."
    BROKEN = (("blocked", "Object.defineProperty(window, 'localStorage', "
                          "{get() { throw new DOMException('blocked', 'SecurityError'); }});"),
              ("full", "Storage.prototype.setItem = function () { "
                       "throw new DOMException('full', 'QuotaExceededError'); };"))

    def test_the_page_says_once_that_it_cannot_keep_the_work(self):
        for name, breaking in self.BROKEN:
            with self.subTest(name):
                self.open(page.export("SUMS"))
                script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": breaking})
                try:
                    self.driver.refresh()
                    self.wait_for_grid()
                    self.driver.execute_script("""
                        window.noteChanges = 0;
                        new MutationObserver(() => window.noteChanges++).observe(
                          document.getElementById('storage-note'), {childList: true, characterData: true, subtree: true, attributes: true});""")
                    self.click(1, 1)
                    self.keys("12")
                    self.driver.find_element(By.ID, "pupil-name").send_keys("Ada")
                    note = self.driver.find_element(By.ID, "storage-note")
                    self.assertEqual((note.text, note.get_attribute("role")), (self.NOTE, "alert"))
                    told = self.driver.execute_script("return window.noteChanges")
                    self.assertLessEqual(told, 2 if name == "full" else 0, "told once, not on every digit")
                    self.assertEqual(self.row(), ["1", "2", ""], "the page still works")
                finally:
                    self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
                    self.driver.get("about:blank")

    def row(self):
        return [self.value(x, 1) for x in (1, 2, 3)]


# ---- Tablets and phones ---------------------------------------------------------------------

class TabletTest(page.PageTest):

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def screen(self, width, height, touch=True):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})

    def shown_hints(self):
        return [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, ".keys") if e.is_displayed()]

    def test_the_hint_speaks_of_taps_on_a_touch_screen_and_of_keys_on_a_keyboard(self):
        cases = ((True, ["Digits only. Tap a square; tap it again to turn."]),
                 (False, ["Digits only. Enter or ] next clue, Shift+Enter or [ back; Tab leaves the grid."]))
        for touch, hints in cases:
            self.screen(768, 1024, touch)
            self.open(page.export("SUMS"))
            self.assertEqual(self.shown_hints(), hints, touch)

    def bar_and_square(self):
        return self.driver.execute_script("""
            const bar = document.getElementById('clue-bar').getBoundingClientRect();
            const square = document.activeElement.getBoundingClientRect();
            return [bar.bottom, square.top, square.bottom, innerHeight];""")

    def test_the_clue_bar_never_covers_the_selected_square(self):
        self.screen(360, 640)
        self.open(page.export("FORTY"))
        entries = self.clue_ids("FORTY")
        top = min(row for *_, row, _ in entries)
        clue, text, col, row, _ = [e for e in entries if e[4] == "D" and e[3] == top][0]
        self.click(col, row + 2)
        # The page scrolled on till the first rows are under the bar, yet on the screen.
        self.driver.execute_script("window.scrollBy(0, document.getElementById('grid').getBoundingClientRect().top - 10)")
        for key in (Keys.ARROW_UP, Keys.ARROW_UP):
            self.keys(key)
            bar, square_top, square_bottom, height = self.bar_and_square()
            self.assertGreaterEqual(square_top, bar - 1, key)
            self.assertLessEqual(square_bottom, height)
        self.assertEqual(self.at(), (col, row))

    def overflow(self):
        return self.driver.execute_script("""
            const frame = document.querySelector('.grid-frame');
            const edge = side => getComputedStyle(frame, side).opacity;
            const box = document.querySelector('.grid-box');
            const more = document.getElementById('grid-more');
            return {left: edge('::before'), right: edge('::after'), told: more.offsetParent !== null,
                    square: document.querySelector('#grid .square').getBoundingClientRect().width,
                    fits: box.scrollWidth <= box.clientWidth};""")

    def test_a_grid_wider_than_the_screen_shows_that_it_scrolls(self):
        self.screen(390, 844)
        self.open(page.export("FORTY"))
        first = self.overflow()
        self.assertEqual((first["left"], first["right"], first["told"], first["fits"]), ("0", "1", True, False))
        self.assertGreaterEqual(first["square"], 24)
        self.assertTrue(self.driver.save_screenshot(page.screenshot_path("forty-phone-scrolls.png")))
        self.driver.execute_script("const b = document.querySelector('.grid-box'); b.scrollLeft = b.scrollWidth;")
        WebDriverWait(self.driver, page.WAIT).until(lambda d: self.overflow()["left"] == "1")
        self.assertEqual(self.overflow()["right"], "0")
        # A grid that fits shows no cue; nor does the wide one on a wide screen.
        for width, name in ((390, "SUMS"), (1280, "FORTY")):
            self.screen(width, 900, touch=width < 1000)
            self.open(page.export(name))
            seen = self.overflow()
            self.assertEqual((seen["left"], seen["right"], seen["told"], seen["fits"]), ("0", "0", False, True), name)
            self.assertGreaterEqual(seen["square"], 24)

    def test_the_selection_stands_out_from_the_white_squares(self):
        self.open(page.export("SUMS"))
        self.click(1, 1)
        look = self.driver.execute_script("""
            const at = (x, y) => document.querySelector(`#grid [data-col="${x}"][data-row="${y}"]`);
            const style = e => getComputedStyle(e);
            return {plain: style(at(3, 2)).backgroundColor, entry: style(at(2, 1)).backgroundColor,
                    current: style(at(1, 1)).backgroundColor, ink: style(at(1, 1).querySelector('input')).color,
                    ring: style(at(1, 1)).boxShadow};""")
        for part in ("entry", "current"):
            self.assertGreaterEqual(contrast(look[part], look["plain"]), 3, part)
            self.assertGreaterEqual(contrast(look[part], look["ink"]), 4.5, part + " digits")
        self.assertNotEqual(look["entry"], look["current"])
        self.assertNotEqual(look["ring"], "none", "the current square is marked by more than its colour")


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

    def test_the_selected_clue_scrolls_into_its_list_and_the_grid_stays(self):
        self.driver.set_window_size(1280, 800)
        try:
            self.open(page.export("FORTY"))
            first = self.clue_ids("FORTY")[0]
            self.click(first[2], first[3])
            grid = self.box("#grid")
            for _ in range(35):  # on into the Down clues, below the end of the list's box
                self.keys(Keys.ENTER)
            seen = self.driver.execute_script("""
                const item = document.querySelector('[data-clue].selected').getBoundingClientRect();
                const list = document.querySelector('.clues').getBoundingClientRect();
                return item.top >= list.top && item.bottom <= list.bottom && list.bottom <= innerHeight;""")
            self.assertTrue(seen)
            self.assertEqual(self.box("#grid"), grid)
        finally:
            self.driver.set_window_size(1280, 900)

    def test_narrow_screen_lists_below(self):
        self.driver.set_window_size(420, 900)
        try:
            self.open(page.export("FORTY"))
            self.shot("forty-narrow.png")
            grid, across = self.box(".grid-box"), self.box("#across")
            self.assertGreaterEqual(across["top"], grid["bottom"])
            self.assertLessEqual(grid["right"], 420)
            self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), 420)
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
                  buttons: [...document.querySelectorAll('#buttons button')].some(b => b.offsetParent !== null),
                  typed: style(document.querySelector('#grid input')).color,
                  grid: document.getElementById('grid').offsetHeight > 0,
                  lists: document.getElementById('down').offsetHeight > 0,
                  cues: [...document.querySelectorAll('.keys, .grid-more, .note')].some(e => e.offsetParent !== null),
                  selection: [...new Set([...document.querySelectorAll('#grid .current, #grid .in-entry')]
                      .map(s => style(s).boxShadow + ' ' + style(s).backgroundColor))],
                };""")
            self.assertEqual(shown, {"buttons": False, "typed": "rgba(0, 0, 0, 0)", "grid": True, "lists": True,
                                     "cues": False, "selection": ["none rgb(255, 255, 255)"]})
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
