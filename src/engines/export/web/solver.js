// The solver of a Gridwise crossnumber page. Everything it needs is in the page: the puzzle is
// the ipuz document in #puzzle-data, and progress is kept in the browser's local storage.
(function () {
  "use strict";

  const doc = JSON.parse(document.getElementById("puzzle-data").textContent);
  const width = doc.dimensions.width;
  const height = doc.dimensions.height;
  const origin = doc.origin || { col: 1, row: 1 };
  const block = doc.block === undefined ? "#" : doc.block;
  const solution = Array.isArray(doc.solution) ? doc.solution : null;
  const gridElement = document.getElementById("grid");
  const statusElement = document.getElementById("status");
  const clueBar = document.getElementById("clue-bar");
  const directions = { A: "Across", D: "Down" };

  const cells = [];      // row by row; null for a square that is not used
  const entries = [];    // Across in number order, then Down: the order of Enter
  let current = null;    // the selected cell
  let direction = "A";
  let shownEntry = null; // the entry the clue bar tells
  let clueTold = false;  // whether the bar has told a clue since the page started
  let started = false;

  // Text from the puzzle is only ever shown through here: as text, never parsed as markup.
  function showText(element, text) {
    element.textContent = text;
  }

  // ---- The puzzle ---------------------------------------------------------------------------

  function cellAt(x, y) {
    if (x < 1 || y < 1 || x > width || y > height) return null;
    return cells[(y - 1) * width + (x - 1)];
  }

  function isUsed(value) {
    return value !== block && value !== null && value !== undefined;
  }

  function isDigit(ch) {
    return /^[0-9]$/.test(ch);
  }

  // The one way between the page's squares and the puzzle's: a square element leads to its
  // cell, and a cell knows both its place in the page's grid (x, y, which may be cut to the used
  // squares) and the puzzle's own column and row (col, row), which the square shows as data.
  const cellOfSquare = new WeakMap();

  // The puzzle's own column and row of the page's square x, y.
  function puzzlePlace(x, y) {
    return { col: x + origin.col - 1, row: y + origin.row - 1 };
  }

  function makeSquare(place) {
    const square = document.createElement("div");
    square.className = "square";
    square.dataset.col = String(place.col);
    square.dataset.row = String(place.row);
    return square;
  }

  function makeCell(square, x, y, place) {
    const cell = { x: x, y: y, col: place.col, row: place.row, square: square, input: makeInput(),
      entries: {}, kept: "" };
    cellOfSquare.set(square, cell);
    return cell;
  }

  function buildGrid() {
    document.documentElement.style.setProperty("--cols", String(width));
    const numbered = new Map();
    for (let y = 1; y <= height; y++) {
      for (let x = 1; x <= width; x++) {
        const value = doc.puzzle[y - 1][x - 1];
        const place = puzzlePlace(x, y);
        const square = makeSquare(place);
        gridElement.appendChild(square);
        if (!isUsed(value)) {
          square.classList.add("block");
          cells.push(null);
          continue;
        }
        const cell = makeCell(square, x, y, place);
        const number = Number(typeof value === "object" ? value.cell : value);
        if (number > 0) {
          square.appendChild(makeNumber(number));
          numbered.set(number, cell);
        }
        square.appendChild(cell.input);
        cells.push(cell);
      }
    }
    return numbered;
  }

  function makeNumber(number) {
    const label = document.createElement("span");
    label.className = "number";
    label.setAttribute("aria-hidden", "true");  // the square's name tells it
    label.textContent = String(number);
    return label;
  }

  function makeInput() {
    const input = document.createElement("input");
    input.type = "text";
    input.maxLength = 1;
    input.autocomplete = "off";
    input.spellcheck = false;
    input.tabIndex = -1;
    input.inputMode = "numeric";
    return input;
  }

  // An entry runs from its numbered square to the last used square in its direction.
  function buildEntries(numbered) {
    [["Across", "A", "across"], ["Down", "D", "down"]].forEach(function (kind) {
      const list = (doc.clues && doc.clues[kind[0]]) || [];
      const listElement = document.getElementById(kind[2]);
      list.map(readClue).sort(function (a, b) { return a.number - b.number; }).forEach(function (clue) {
        const entry = { number: clue.number, dir: kind[1], text: clue.text, cells: [] };
        makeClueItem(entry);
        listElement.appendChild(entry.item);
        for (let cell = numbered.get(clue.number); cell; cell = step(cell, entry.dir, 1)) {
          entry.cells.push(cell);
          cell.entries[entry.dir] = entry;
        }
        if (entry.cells.length > 0) entries.push(entry);
      });
    });
  }

  function readClue(clue) {
    if (Array.isArray(clue)) return { number: Number(clue[0]), text: String(clue[1]) };
    if (typeof clue === "object") return { number: Number(clue.number), text: String(clue.clue) };
    return { number: 0, text: String(clue) };
  }

  // A clue is a button in its list item, so that Tab reaches it and Enter selects it.
  function makeClueItem(entry) {
    entry.item = document.createElement("li");
    entry.item.dataset.clue = entry.number + entry.dir;
    entry.button = document.createElement("button");
    entry.button.type = "button";
    entry.button.className = "clue";
    const number = document.createElement("span");
    number.className = "num";
    showText(number, String(entry.number));
    const text = document.createElement("span");
    text.className = "text";
    showText(text, entry.text);
    entry.doneText = document.createElement("span");
    entry.doneText.className = "hidden-text";
    entry.doneText.hidden = true;
    showText(entry.doneText, " (filled in)");
    entry.button.append(number, text, entry.doneText);
    entry.item.appendChild(entry.button);
  }

  // The next cell of an entry in direction dir (1 forwards, -1 backwards), or null at its end.
  function step(cell, dir, by) {
    return dir === "A" ? cellAt(cell.x + by, cell.y) : cellAt(cell.x, cell.y + by);
  }

  function digits(count) {
    return count + (count === 1 ? " digit" : " digits");
  }

  function entryName(entry) {
    return entry.number + " " + directions[entry.dir];
  }

  // What a screen reader says for a square: its place in each of its entries, the one in
  // direction dir first: "4 Across, square 2 of 5; 3 Down, square 1 of 4". The clue itself is
  // told once by the clue bar when its entry is entered, not again on every square.
  function squareName(cell, dir) {
    const other = dir === "A" ? "D" : "A";
    const names = [cell.entries[dir], cell.entries[other]].filter(Boolean).map(function (entry) {
      return entryName(entry) + ", square " + (entry.cells.indexOf(cell) + 1) + " of " + entry.cells.length;
    });
    return names.length > 0 ? names.join("; ") : "Column " + cell.col + ", row " + cell.row;
  }

  function nameSquares() {
    cells.forEach(function (cell) {
      if (cell) cell.input.setAttribute("aria-label", squareName(cell, "A"));
    });
  }

  // ---- Selection ----------------------------------------------------------------------------

  function select(cell, dir) {
    if (!cell.entries[dir]) dir = dir === "A" ? "D" : "A";
    if (current) current.input.tabIndex = -1;
    current = cell;
    direction = dir;
    cell.input.tabIndex = 0;
    cell.input.setAttribute("aria-label", squareName(cell, dir));
    highlight();
  }

  function highlight() {
    document.querySelectorAll(".in-entry, .current, .selected").forEach(function (element) {
      element.classList.remove("in-entry", "current", "selected");
    });
    document.querySelectorAll("[aria-current]").forEach(function (element) {
      element.removeAttribute("aria-current");
    });
    const entry = current.entries[direction];
    if (entry) {
      entry.cells.forEach(function (cell) { cell.square.classList.add("in-entry"); });
      entry.item.classList.add("selected");
      entry.button.setAttribute("aria-current", "true");
    }
    current.square.classList.add("current");
    if (entry !== shownEntry) showClue(entry);
  }

  // The clue bar, a polite live region, says the clue once each time another entry is chosen.
  function showClue(entry) {
    shownEntry = entry;
    if (!entry) return;
    showText(clueBar, entryName(entry) + " (" + digits(entry.cells.length) + "): " + entry.text);
    clueTold = started;
    if (started) revealInList(entry.item);  // at the start the page has no layout to ask yet
  }

  // Scrolls a box of its own (the lists, the grid) so that an element in it is in view, and
  // nothing else: the page stays where it is. The box is the element's offset parent.
  function revealIn(box, element, vertical) {
    const start = vertical ? element.offsetTop : element.offsetLeft;
    const size = vertical ? element.offsetHeight : element.offsetWidth;
    const seen = vertical ? box.clientHeight : box.clientWidth;
    const key = vertical ? "scrollTop" : "scrollLeft";
    if (start < box[key]) box[key] = start;
    else if (start + size > box[key] + seen) box[key] = start + size - seen;
  }

  function revealInList(item) {
    revealIn(item.closest(".clues"), item, true);
  }

  function revealInGrid(cell) {
    revealIn(gridElement.parentElement, cell.square, false);
  }

  function focusCurrent(still) {
    if (document.activeElement !== current.input) current.input.focus({ preventScroll: Boolean(still) });
    current.input.select();
    if (!still) keepBelowBar(current);
  }

  // On a narrow screen the clue bar sticks to the top of the screen over the page: a square it
  // would cover is scrolled down below it.
  function keepBelowBar(cell) {
    if (getComputedStyle(clueBar).position !== "sticky") return;
    const bar = clueBar.getBoundingClientRect();
    const square = cell.square.getBoundingClientRect();
    if (square.top < bar.bottom) window.scrollBy(0, square.top - bar.bottom - square.height / 2);
  }

  function moveTo(cell, dir) {
    select(cell, dir);
    focusCurrent();
  }

  // The next used square from cell along a row or column, skipping squares not used.
  function nextUsed(cell, dx, dy) {
    for (let x = cell.x + dx, y = cell.y + dy; x >= 1 && y >= 1 && x <= width && y <= height; x += dx, y += dy) {
      const found = cellAt(x, y);
      if (found) return found;
    }
    return null;
  }

  // The square before (-1) or after (1) the selected one in the selected entry, or null.
  function neighbourInEntry(by) {
    const next = step(current, direction, by);
    return next && next.entries[direction] === current.entries[direction] ? next : null;
  }

  function moveInEntry(by) {
    const next = neighbourInEntry(by);
    if (next) moveTo(next, direction);
  }

  function moveToEntry(by) {
    const entry = current.entries[direction];
    const index = entries.indexOf(entry);
    const next = entries[(index + by + entries.length) % entries.length];
    moveTo(next.cells[0], next.dir);
  }

  // Home and End: the first (0) or the last (1) square of the selected entry.
  function moveToEnd(last) {
    const entry = current.entries[direction];
    if (entry) moveTo(entry.cells[last ? entry.cells.length - 1 : 0], direction);
  }

  // ---- Typing -------------------------------------------------------------------------------

  function show(cell, value) {
    cell.input.value = value;
    cell.kept = value;
  }

  function markWrong(cell, wrong) {
    cell.square.classList.toggle("wrong", wrong);
    if (wrong) cell.input.setAttribute("aria-invalid", "true");
    else cell.input.removeAttribute("aria-invalid");
  }

  function setValue(cell, value) {
    show(cell, value);
    markWrong(cell, false);
    if (value !== "" && timing.started === null) timing.started = Date.now();
    showStatus("");
    markFinished();
    if (isSolved()) solved();
    saveProgress();
  }

  function typeDigit(ch) {
    setValue(current, ch);
    moveInEntry(1);
  }

  function backspace() {
    if (current.input.value === "") {
      const previous = neighbourInEntry(-1);
      if (previous) select(previous, direction);
      setValue(current, "");
      focusCurrent();
      return;
    }
    setValue(current, "");
    moveInEntry(-1);
  }

  // A run of digits fills the entry from the selected square on, as far as the entry goes.
  function paste(text) {
    const run = text.replace(/\s+/g, "");
    if (!/^[0-9]+$/.test(run)) return;
    Array.from(run).forEach(function (ch, i) {
      const next = i === 0 ? current : neighbourInEntry(1);
      if (!next) return;
      select(next, direction);
      setValue(next, ch);
    });
    moveInEntry(1);
    focusCurrent();
  }

  const arrows = {
    ArrowLeft: [-1, 0, "A"], ArrowRight: [1, 0, "A"], ArrowUp: [0, -1, "D"], ArrowDown: [0, 1, "D"],
  };

  const keys = {
    Backspace: backspace,
    Delete: function () { setValue(current, ""); },
    Enter: function (event) { moveToEntry(event.shiftKey ? -1 : 1); },
    "]": function () { moveToEntry(1); },
    "[": function () { moveToEntry(-1); },
    Home: function () { moveToEnd(false); },
    End: function () { moveToEnd(true); },
  };

  // Tab is left to the browser, so that it leaves the grid for the lists and the buttons.
  function onKeyDown(event) {
    if (!current || event.ctrlKey || event.metaKey || event.altKey || event.key === "Tab") return;
    const key = event.key;
    if (keys[key]) {
      keys[key](event);
    } else if (arrows[key]) {
      const next = nextUsed(current, arrows[key][0], arrows[key][1]);
      if (next) moveTo(next, arrows[key][2]);
    } else if (isDigit(key)) {
      typeDigit(key);
    } else if (Array.from(key).length !== 1) {
      return;
    }
    event.preventDefault();  // anything else that would type is refused, and nothing moves
  }

  // Keyboards on phones and tablets often send no usable key code, only the changed value.
  function onInput(event) {
    const cell = cellOfEvent(event);
    if (!cell) return;
    if (cell !== current) select(cell, direction);
    const typed = Array.from(cell.input.value).filter(isDigit);
    if (cell.input.value === "") {
      setValue(cell, "");
      moveInEntry(-1);
    } else if (typed.length > 0) {
      typeDigit(typed[typed.length - 1]);
    } else {
      show(cell, cell.kept);
      focusCurrent();
    }
  }

  function onPaste(event) {
    if (!current) return;
    event.preventDefault();
    paste((event.clipboardData || window.clipboardData).getData("text"));
  }

  function cellOfEvent(event) {
    const square = event.target.closest(".square");
    return (square && cellOfSquare.get(square)) || null;
  }

  // A press on the square that already has the focus turns the selection to the crossing
  // entry; the first press on the square selected at the start only focuses it. The browser
  // focuses the pressed input itself, so that a tablet shows its keyboard.
  let turnOnClick = false;

  function onPointerDown(event) {
    const cell = cellOfEvent(event);
    turnOnClick = cell !== null && cell === current && document.activeElement === cell.input;
  }

  function onClick(event) {
    const cell = cellOfEvent(event);
    if (!cell) return;
    if (cell !== current) select(cell, direction);
    else if (turnOnClick) select(cell, direction === "A" ? "D" : "A");
    turnOnClick = false;
    focusCurrent();
  }

  // The entry selected as the page starts is told when the pupil first comes into the grid.
  function onFocusIn(event) {
    const cell = cellOfEvent(event);
    if (cell && cell !== current) select(cell, direction);
    if (cell && !clueTold) showClue(shownEntry);
    if (cell) cell.input.select();
  }

  // ---- Check, Clear and the status ----------------------------------------------------------

  function usedCells() {
    return cells.filter(function (cell) { return cell !== null; });
  }

  function plural(count, one, many) {
    return count + " " + (count === 1 ? one : many);
  }

  function showStatus(text, solved) {
    showText(statusElement, text);
    statusElement.classList.toggle("solved", Boolean(solved));
  }

  function isWrong(cell) {
    const value = cell.input.value;
    return value !== "" && value.toUpperCase() !== String(solution[cell.y - 1][cell.x - 1]).toUpperCase();
  }

  function checkResult(wrong, empty) {
    if (wrong === 0 && empty === 0) return "Solved! Every square is right.";
    const wrongText = wrong === 0 ? "No mistakes so far." : plural(wrong, "square is", "squares are") + " wrong.";
    const emptyText = empty === 0 ? "" : " " + plural(empty, "square is", "squares are") + " still empty.";
    return wrongText + emptyText;
  }

  function isEmpty(cell) {
    return cell.input.value === "";
  }

  // Marks the wrong squares among some; how many are wrong and how many empty.
  function checkCells(some) {
    some.forEach(function (cell) { markWrong(cell, isWrong(cell)); });
    saveProgress();
    if (current) focusCurrent(true);
    return { wrong: some.filter(isWrong).length, empty: some.filter(isEmpty).length };
  }

  // The result goes to the status, a live region; the pupil goes on where they were.
  function check() {
    const found = checkCells(usedCells());
    showStatus(checkResult(found.wrong, found.empty), found.wrong === 0 && found.empty === 0);
  }

  function checkEntry() {
    const entry = selectedEntry();
    if (!entry) return;
    const found = checkCells(entry.cells);
    const right = found.wrong === 0 && found.empty === 0;
    showStatus(entryName(entry) + (right ? " is right." : ": " + checkResult(found.wrong, found.empty)));
  }

  function clearCells(some) {
    some.forEach(function (cell) {
      show(cell, "");
      markWrong(cell, false);
    });
    markFinished();
    saveProgress();
  }

  function clearGrid() {
    if (!window.confirm("Clear every square of the puzzle?")) return;
    timing.started = timing.solved = null;  // the time of a puzzle begun again starts again
    clearCells(usedCells());
    showStatus("The grid is empty.");
  }

  function clearEntry() {
    const entry = selectedEntry();
    if (!entry) return;
    clearCells(entry.cells);
    showStatus(entryName(entry) + " is empty.");
    focusCurrent(true);
  }

  function selectedEntry() {
    return current ? current.entries[direction] : null;
  }

  // ---- Finished clues and the solved puzzle -------------------------------------------------

  // A clue whose squares are all filled is greyed in its list, and says so.
  function markFinished() {
    entries.forEach(function (entry) {
      const done = !entry.cells.some(isEmpty);
      entry.item.classList.toggle("done", done);
      entry.doneText.hidden = !done;
    });
  }

  function isSolved() {
    const used = usedCells();
    return solution !== null && used.length > 0 && !used.some(function (cell) { return isEmpty(cell) || isWrong(cell); });
  }

  // The last right square needs no Check: the page says so at once, with the time taken.
  function solved() {
    if (timing.solved === null) timing.solved = Date.now();
    const taken = timing.started === null ? "" : " Time taken: " + duration(timing.solved - timing.started) + ".";
    showStatus("Solved! Every square is right." + taken, true);
  }

  // "45 seconds", "3 min 12 s", "1 h 5 min".
  function duration(ms) {
    const seconds = Math.max(0, Math.round(ms / 1000));
    if (seconds < 60) return plural(seconds, "second", "seconds");
    const minutes = Math.floor(seconds / 60);
    if (minutes < 60) return minutes + " min " + (seconds % 60) + " s";
    return Math.floor(minutes / 60) + " h " + (minutes % 60) + " min";
  }

  // ---- Buttons ------------------------------------------------------------------------------

  function addButton(label, action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    button.addEventListener("click", action);
    document.getElementById("buttons").appendChild(button);
  }

  // ---- Progress in local storage ------------------------------------------------------------

  // One key per puzzle: pages opened from disk share one storage, so the puzzle names its own.
  // Only the title and the answers make the key, so a corrected clue keeps the pupils' work.
  function storageKey() {
    const text = JSON.stringify([doc.title, solution || [doc.dimensions, doc.puzzle]]);
    let hash = 0x811c9dc5;
    for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193);
    return "gridwise:" + (hash >>> 0).toString(16);
  }

  const progressKey = storageKey();
  const pupilFields = ["pupil-name", "pupil-form"].map(function (id) { return document.getElementById(id); });
  const timing = { started: null, solved: null };  // the first digit's time, and the solved one's
  let unsavedTold = false;

  // Storage may be turned off, blocked or full: the page still works, and says once that it
  // cannot keep the work.
  function tellUnsaved() {
    if (unsavedTold) return;
    unsavedTold = true;
    const note = document.getElementById("storage-note");
    showText(note, "This browser does not let the page keep your work: it is lost when the page is closed.");
    note.hidden = false;
  }

  function saveProgress() {
    const progress = {
      squares: cells.map(function (cell) { return cell ? cell.input.value : ""; }),
      wrong: cells.map(function (cell) { return Boolean(cell && cell.square.classList.contains("wrong")); }),
      pupil: pupilFields.map(function (field) { return field.value; }),
      timing: timing,
    };
    try {
      window.localStorage.setItem(progressKey, JSON.stringify(progress));
    } catch (error) {
      tellUnsaved();
    }
  }

  function readProgress() {
    try {
      return JSON.parse(window.localStorage.getItem(progressKey) || "null");
    } catch (error) {
      tellUnsaved();
      return null;
    }
  }

  function storedTime(value) {
    return typeof value === "number" && isFinite(value) ? value : null;
  }

  // Shows stored progress, or none: the empty puzzle.
  function showProgress(progress) {
    const usable = progress && Array.isArray(progress.squares) && progress.squares.length === cells.length;
    const squares = usable ? progress.squares : [];
    const wrong = usable && Array.isArray(progress.wrong) ? progress.wrong : [];
    cells.forEach(function (cell, i) {
      if (!cell) return;
      show(cell, Array.from(String(squares[i] || "")).filter(isDigit).slice(0, 1).join(""));
      markWrong(cell, wrong[i] === true && cell.input.value !== "");
    });
    const pupil = usable && Array.isArray(progress.pupil) ? progress.pupil : [];
    pupilFields.forEach(function (field, i) { field.value = String(pupil[i] || ""); });
    const times = (usable && progress.timing) || {};
    timing.started = storedTime(times.started);
    timing.solved = storedTime(times.solved);
    markFinished();
    if (isSolved() && timing.started !== null) solved();
    else showStatus("");
  }

  // Another tab of the same puzzle saved its progress: this one shows it too, so that the two
  // stay in step whichever the pupil types into.
  function onStorage(event) {
    if (event.key !== progressKey && event.key !== null) return;
    showProgress(readProgress());
  }

  // A shared computer: the next pupil starts with nothing of the one before.
  function newPupil() {
    if (!window.confirm("Start again for a new pupil? The name, the form and every square are cleared.")) return;
    try {
      window.localStorage.removeItem(progressKey);
    } catch (error) {
      // Nothing was kept, so nothing is left.
    }
    showProgress(null);
    if (entries.length > 0) select(entries[0].cells[0], entries[0].dir);
    window.scrollTo(0, 0);
    pupilFields[0].focus();
  }

  // ---- A grid wider than its box ------------------------------------------------------------

  // Shadowed edges and a line below tell that the grid goes on past the side of the screen.
  function showGridOverflow() {
    const box = gridElement.parentElement;
    const frame = box.parentElement;
    const more = box.scrollWidth - box.clientWidth > 1;
    frame.classList.toggle("more-left", more && box.scrollLeft > 1);
    frame.classList.toggle("more-right", more && box.scrollLeft + box.clientWidth < box.scrollWidth - 1);
    document.getElementById("grid-more").hidden = !more;
  }

  // ---- Start --------------------------------------------------------------------------------

  function addButtons() {
    if (solution) addButton("Check this entry", checkEntry);
    if (solution) addButton("Check", check);
    addButton("Clear this entry", clearEntry);
    addButton("Clear", clearGrid);
    addButton("New pupil", newPupil);
  }

  function listen() {
    pupilFields.forEach(function (field) { field.addEventListener("input", saveProgress); });
    gridElement.addEventListener("keydown", onKeyDown);
    gridElement.addEventListener("input", onInput);
    gridElement.addEventListener("paste", onPaste);
    gridElement.addEventListener("pointerdown", onPointerDown);
    gridElement.addEventListener("click", onClick);
    gridElement.addEventListener("focusin", onFocusIn);
    gridElement.parentElement.addEventListener("scroll", showGridOverflow, { passive: true });
    window.addEventListener("resize", showGridOverflow);
    window.addEventListener("storage", onStorage);
    entries.forEach(function (entry) {
      entry.button.addEventListener("click", function () {
        select(entry.cells[0], entry.dir);
        revealInGrid(entry.cells[0]);
        focusCurrent(true);  // a tap on a clue never scrolls the page away from the list
      });
    });
  }

  const title = String(doc.title || "Crossnumber");
  document.title = title;
  showText(document.getElementById("title"), title);
  buildEntries(buildGrid());
  nameSquares();
  showProgress(readProgress());
  addButtons();
  listen();
  if (entries.length > 0) select(entries[0].cells[0], entries[0].dir);
  showGridOverflow();
  started = true;
})();
