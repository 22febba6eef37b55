#!/usr/bin/python3
"""Pupils on the pages a teacher makes with the defaults: `gridwise new NAME --title T LIST` and
`gridwise export NAME.GWF page.html`, whose grid is cut to its used squares. Every entry is
reached as a pupil reaches it (a click, a tap, its clue) and its answer typed; then Check.

  pupil_test.py --gridwise BIN --puzzles BIN --screenshots FOLDER [unittest arguments]
"""

import random
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources
import page_support as page  # noqa: E402

if page.webdriver is not None:
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait

SOLVED = "Solved! Every square is right."

# The list of the report that found pupils' digits landing in other squares.
WEEK = (1235, 3534, 1884, 87, 21, 144, 365, 60, 1066, 4096, 720, 12)


def random_answers(seed, count):
    numbers = random.Random(seed)
    return [numbers.randint(10, 99999) for _ in range(count)]


# Name, title and answers of each puzzle made with `gridwise new`.
LISTS = (("WEEK", "Week", WEEK),
         ("MIXED1", "Mixed one", random_answers(1, 9)),
         ("MIXED2", "Mixed two", random_answers(2, 14)),
         ("MIXED3", "Mixed three", random_answers(3, 11)),
         ("LONG", "Thirty-eight", random_answers(5, 38)))

# The puzzles of web_puzzles whose used squares start at column cc, row rr: ATccrr.
ORIGINS = ((1, 1), (2, 1), (1, 2), (6, 3), (13, 1), (1, 9), (21, 11))


def origin_name(col, row):
    return "AT%02d%02d" % (col, row)


def setUpModule():
    for name, title, answers in LISTS:
        page.new_puzzle(name, title, answers)


class PupilTest(page.PageTest):
    """Solving a whole puzzle one entry at a time: reach its first square, type its answer."""

    def solve(self, name, reach, type_answer):
        self.open(page.export(name))
        return self.solve_open(name, reach, type_answer)

    def solve_open(self, name, reach, type_answer):
        """The page of puzzle name as it is open now."""
        for clue, text, col, row, _ in self.clue_ids(name):
            reach(clue, col, row)
            self.assertEqual((self.selected_clue(), self.at()), ([clue], (col, row)), name)
            self.assertTrue(self.driver.find_element(By.ID, "clue-bar").text.startswith(clue[:-1] + " "), clue)
            type_answer(text)
        self.assertEqual(self.check(), SOLVED, name)
        return self.document()["origin"]

    def solve_all(self, reach, type_answer):
        """Every list puzzle, and the table of origins; the default pages are cut grids."""
        origins = set()
        for name in [n for n, *_ in LISTS] + [origin_name(*o) for o in ORIGINS]:
            with self.subTest(name):
                origin = self.solve(name, reach, type_answer)
                origins.add((origin["col"], origin["row"]))
        self.assertGreater(len(origins - {(1, 1)}), 4, "most pages start away from column 1, row 1")

    def click_start(self, clue, col, row):
        """A click on the entry's first square, and a second one where another entry starts too."""
        self.click(col, row)
        if self.selected_clue() != [clue]:
            self.click(col, row)

    def type_keys(self, text):
        self.keys(text)


class MouseTest(PupilTest):

    def test_every_entry_clicked_and_typed(self):
        self.solve_all(self.click_start, self.type_keys)


class ListTest(PupilTest):

    def choose_clue(self, clue, col, row):
        self.driver.find_element(By.CSS_SELECTOR, '[data-clue="%s"] button' % clue).click()

    def test_every_entry_chosen_from_its_clue_and_typed(self):
        self.solve_all(self.choose_clue, self.type_keys)


class TouchTest(PupilTest):
    """A phone: its screen, taps instead of clicks, and a keyboard that sends text, not keys."""

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def tap(self, col, row):
        """A finger on the square's centre, once the pupil has it on the screen."""
        square = self.square(col, row)
        centre = self.driver.execute_script("""
            arguments[0].scrollIntoView({block: 'center', inline: 'center'});
            window.tapped = false;
            document.addEventListener('click', () => { window.tapped = true; }, {once: true});
            const box = arguments[0].getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""", square)
        point = {"x": centre[0], "y": centre[1]}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        WebDriverWait(self.driver, page.WAIT).until(lambda d: d.execute_script("return window.tapped"))

    def tap_start(self, clue, col, row):
        self.tap(col, row)
        if self.selected_clue() != [clue]:
            self.tap(col, row)

    def type_text(self, text):
        for ch in text:
            self.driver.execute_cdp_cmd("Input.insertText", {"text": ch})

    def test_every_entry_tapped_and_typed_on_a_phone(self):
        self.solve_all(self.tap_start, self.type_text)

    def test_the_page_opened_from_disk_is_solved_by_taps(self):
        """As a teacher hands it out, on a shared drive: the file itself, with no server."""
        self.driver.get("file://" + page.export("WEEK"))
        self.wait_for_grid()
        origin = self.solve_open("WEEK", self.tap_start, self.type_text)
        self.assertNotEqual((origin["col"], origin["row"]), (1, 1), "the default page is a cut grid")


class OriginTest(page.PageTest):
    """Every other way into a square, on Frame at each origin. Frame, from its first square:

        1 2 3 4      1A 1234, 1D 18, 2D 4567 down the right, 3A 257 along the last row
        8 . . 5
        . . . 6
        . 2 5 7
    """

    def setUp(self):
        self.origin = None

    def start(self, col, row):
        self.origin = (col, row)
        self.open(page.export(origin_name(col, row)))

    def place(self, dx, dy):
        return (self.origin[0] + dx, self.origin[1] + dy)

    def click_at(self, dx, dy):
        self.click(*self.place(dx, dy))

    def shift(self, key):
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT).perform()

    def test_keys_reach_the_square_meant(self):
        # What is done, then the selected clue and the focused square, from the first square.
        steps = ((lambda: self.click_at(2, 0), "1A", (2, 0)),
                 (lambda: self.keys(Keys.ARROW_RIGHT), "1A", (3, 0)),
                 (lambda: self.keys(Keys.ARROW_DOWN), "2D", (3, 1)),
                 (lambda: self.keys(Keys.ARROW_LEFT), "1D", (0, 1)),   # over the unused squares
                 (lambda: self.keys(Keys.ARROW_UP), "1D", (0, 0)),
                 (lambda: self.keys(Keys.ENTER), "2D", (3, 0)),       # Across first, then Down
                 (lambda: self.keys("]"), "1A", (0, 0)),
                 (lambda: self.keys("["), "2D", (3, 0)),
                 (lambda: self.shift(Keys.ENTER), "1D", (0, 0)),
                 (lambda: self.keys(Keys.END), "1D", (0, 1)),
                 (lambda: self.click_at(3, 2), "2D", (3, 2)),
                 (lambda: self.keys(Keys.TAB), None, None),            # out to the buttons
                 (lambda: self.shift(Keys.TAB), "2D", (3, 2)),         # and back to the same square
                 (lambda: self.keys(Keys.HOME), "2D", (3, 0)))
        for col, row in ORIGINS:
            with self.subTest((col, row)):
                self.start(col, row)
                for i, (act, clue, square) in enumerate(steps):
                    act()
                    if clue:
                        self.assertEqual((self.selected_clue(), self.at()), ([clue], self.place(*square)), i)

    def test_typing_backspace_and_paste_fill_the_squares_meant(self):
        for col, row in ORIGINS:
            with self.subTest((col, row)):
                self.start(col, row)
                self.click_at(1, 3)
                self.keys("25", Keys.BACKSPACE, Keys.BACKSPACE, "5")   # 3A: 2, then 5 over a cleared 5
                self.assertEqual([self.value(*self.place(x, 3)) for x in (1, 2, 3)], ["5", "", ""])
                self.assertEqual(self.at(), self.place(2, 3))
                self.click_at(1, 3)
                self.paste("257")
                self.assertEqual([self.value(*self.place(x, 3)) for x in (1, 2, 3)], ["2", "5", "7"])
                self.click_at(0, 0)
                self.keys("129")
                self.assertEqual(self.check(), "1 square is wrong. 4 squares are still empty.")
                self.assertEqual(self.marked("wrong"), [self.place(2, 0)])

    def test_a_reload_brings_the_squares_back_where_they_were(self):
        for col, row in ORIGINS[-2:]:
            with self.subTest((col, row)):
                self.start(col, row)
                self.click_at(3, 0)
                self.click_at(3, 0)
                self.keys("45")
                self.reload()
                self.assertEqual([self.value(*self.place(3, y)) for y in range(4)], ["4", "5", "", ""])

    def paste(self, text):
        self.driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', arguments[0]);
            document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));""", text)


if __name__ == "__main__":
    sys.exit(page.main())
