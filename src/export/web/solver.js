// The solver of a Gridwise crossnumber page. Everything it needs is in the page: the puzzle is
// the ipuz document in #puzzle-data, and progress is kept in the browser's local storage.
// Text from the puzzle is only ever set as textContent, never parsed as markup.
(function () {
  "use strict";

  const doc = JSON.parse(document.getElementById("puzzle-data").textContent);
  const width = doc.dimensions.width;
  const height = doc.dimensions.height;
  const origin = doc.origin || { col: 1, row: 1 };
  const block = doc.block === undefined ? "#" : doc.block;
  const solution = Array.isArray(doc.solution) ? doc.solution : null;
  const keyboard = solutionIsDigits() ? "numeric" : "text";  // crossnumbers want the digit pad
  const gridElement = document.getElementById("grid");
  const statusElement = document.getElementById("status");

  const cells = [];      // row by row; null for a square that is not used
  const entries = [];    // Across in number order, then Down: the order of Tab
  let current = null;    // the selected cell
  let direction = "A";

  // ---- The puzzle ---------------------------------------------------------------------------

  function cellAt(x, y) {
    if (x < 1 || y < 1 || x > width || y > height) return null;
    return cells[(y - 1) * width + (x - 1)];
  }

  function isUsed(value) {
    return value !== block && value !== null && value !== undefined;
  }

  function buildGrid() {
    document.documentElement.style.setProperty("--cols", String(width));
    const numbered = new Map();
    for (let y = 1; y <= height; y++) {
      for (let x = 1; x <= width; x++) {
        const value = doc.puzzle[y - 1][x - 1];
        const square = document.createElement("div");
        square.className = "square";
        square.dataset.col = String(x + origin.col - 1);
        square.dataset.row = String(y + origin.row - 1);
        if (!isUsed(value)) {
          square.classList.add("block");
          gridElement.appendChild(square);
          cells.push(null);
          continue;
        }
        const cell = { x: x, y: y, square: square, input: makeInput(x, y), entries: {} };
        const number = typeof value === "object" ? value.cell : value;
        if (Number(number) > 0) {
          const label = document.createElement("span");
          label.className = "number";
          label.textContent = String(number);
          square.appendChild(label);
          numbered.set(Number(number), cell);
        }
        square.appendChild(cell.input);
        gridElement.appendChild(square);
        cells.push(cell);
      }
    }
    return numbered;
  }

  function makeInput(x, y) {
    const input = document.createElement("input");
    input.type = "text";
    input.maxLength = 1;
    input.autocomplete = "off";
    input.spellcheck = false;
    input.tabIndex = -1;
    input.setAttribute("autocapitalize", "characters");
    input.inputMode = keyboard;
    input.setAttribute("aria-label", "Column " + x + ", row " + y);
    return input;
  }

  function solutionIsDigits() {
    if (!solution) return true;
    return solution.every(function (row) {
      return row.every(function (value) { return !isUsed(value) || /^[0-9]$/.test(String(value)); });
    });
  }

  // An entry runs from its numbered square to the last used square in its direction.
  function buildEntries(numbered) {
    [["Across", "A", "across"], ["Down", "D", "down"]].forEach(function (kind) {
      const list = (doc.clues && doc.clues[kind[0]]) || [];
      const listElement = document.getElementById(kind[2]);
      list.map(readClue).sort(function (a, b) { return a.number - b.number; }).forEach(function (clue) {
        const entry = { number: clue.number, dir: kind[1], cells: [], item: makeClueItem(clue, kind[1]) };
        listElement.appendChild(entry.item);
        const start = numbered.get(clue.number);
        for (let cell = start; cell; cell = step(cell, entry.dir, 1)) {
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

  function makeClueItem(clue, dir) {
    const item = document.createElement("li");
    item.dataset.clue = clue.number + dir;
    const number = document.createElement("span");
    number.className = "num";
    number.textContent = String(clue.number);
    const text = document.createElement("span");
    text.className = "text";
    text.textContent = clue.text;
    item.append(number, text);
    return item;
  }

  // The next cell of an entry in direction dir (1 forwards, -1 backwards), or null at its end.
  function step(cell, dir, by) {
    return dir === "A" ? cellAt(cell.x + by, cell.y) : cellAt(cell.x, cell.y + by);
  }

  // ---- Selection ----------------------------------------------------------------------------

  function select(cell, dir) {
    if (!cell.entries[dir]) dir = dir === "A" ? "D" : "A";
    if (current) current.input.tabIndex = -1;
    current = cell;
    direction = dir;
    cell.input.tabIndex = 0;
    highlight();
  }

  function highlight() {
    document.querySelectorAll(".in-entry, .current, .selected").forEach(function (element) {
      element.classList.remove("in-entry", "current", "selected");
    });
    const entry = current.entries[direction];
    if (entry) {
      entry.cells.forEach(function (cell) { cell.square.classList.add("in-entry"); });
      entry.item.classList.add("selected");
    }
    current.square.classList.add("current");
  }

  function focusCurrent() {
    if (document.activeElement !== current.input) current.input.focus();
    current.input.select();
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

  // ---- Typing -------------------------------------------------------------------------------

  function setValue(cell, value) {
    cell.input.value = value;
    cell.square.classList.remove("wrong");
    showStatus("");
    saveProgress();
  }

  function typeCharacter(ch) {
    setValue(current, ch === " " ? "" : ch.toUpperCase());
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

  const arrows = {
    ArrowLeft: [-1, 0, "A"], ArrowRight: [1, 0, "A"], ArrowUp: [0, -1, "D"], ArrowDown: [0, 1, "D"],
  };

  function onKeyDown(event) {
    if (!current || event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key;
    if (Array.from(key).length === 1) {
      typeCharacter(key);
    } else if (key === "Backspace") {
      backspace();
    } else if (key === "Delete") {
      setValue(current, "");
    } else if (arrows[key]) {
      const next = nextUsed(current, arrows[key][0], arrows[key][1]);
      if (next) moveTo(next, arrows[key][2]);
    } else if (key === "Tab") {
      moveToEntry(event.shiftKey ? -1 : 1);
    } else {
      return;
    }
    event.preventDefault();
  }

  // Keyboards on phones and tablets often send no usable key code, only the changed value.
  function onInput(event) {
    const cell = cellOfEvent(event);
    if (!cell) return;
    if (cell !== current) select(cell, direction);
    const typed = Array.from(cell.input.value);
    if (typed.length === 0) {
      setValue(cell, "");
      moveInEntry(-1);
    } else {
      typeCharacter(typed[typed.length - 1]);
    }
  }

  function cellOfEvent(event) {
    const square = event.target.closest(".square");
    if (!square) return null;
    return cellAt(Number(square.dataset.col), Number(square.dataset.row));
  }

  // A press on the square that was already selected turns the selection to the crossing entry.
  // The browser focuses the pressed input itself, so that a tablet shows its keyboard.
  let turnOnClick = false;

  function onPointerDown(event) {
    const cell = cellOfEvent(event);
    turnOnClick = cell !== null && cell === current;
  }

  function onClick(event) {
    const cell = cellOfEvent(event);
    if (!cell) return;
    if (cell !== current) select(cell, direction);
    else if (turnOnClick) select(cell, direction === "A" ? "D" : "A");
    turnOnClick = false;
    focusCurrent();
  }

  function onFocusIn(event) {
    const cell = cellOfEvent(event);
    if (cell && cell !== current) select(cell, direction);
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
    statusElement.textContent = text;
    statusElement.classList.toggle("solved", Boolean(solved));
  }

  function check() {
    let wrong = 0;
    let empty = 0;
    usedCells().forEach(function (cell) {
      const value = cell.input.value;
      const right = String(solution[cell.y - 1][cell.x - 1]).toUpperCase();
      const isWrong = value !== "" && value.toUpperCase() !== right;
      cell.square.classList.toggle("wrong", isWrong);
      if (value === "") empty++;
      if (isWrong) wrong++;
    });
    if (wrong === 0 && empty === 0) {
      showStatus("Solved! Every square is right.", true);
      return;
    }
    const wrongText = wrong === 0 ? "No mistakes so far." : plural(wrong, "square is", "squares are") + " wrong.";
    const emptyText = empty === 0 ? "" : " " + plural(empty, "square is", "squares are") + " still empty.";
    showStatus(wrongText + emptyText);
  }

  function clearGrid() {
    if (!window.confirm("Clear every square of the puzzle?")) return;
    usedCells().forEach(function (cell) {
      cell.input.value = "";
      cell.square.classList.remove("wrong");
    });
    saveProgress();
    showStatus("The grid is empty.");
  }

  function addButton(label, action) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    button.addEventListener("click", action);
    document.getElementById("buttons").appendChild(button);
  }

  // ---- Progress in local storage ------------------------------------------------------------

  // One key per puzzle: pages opened from disk share one storage, so the puzzle names its own.
  function storageKey() {
    const text = JSON.stringify([doc.title, doc.dimensions, doc.puzzle, doc.clues]);
    let hash = 0x811c9dc5;
    for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193);
    return "gridwise:" + (hash >>> 0).toString(16);
  }

  const pupilFields = ["pupil-name", "pupil-form"].map(function (id) { return document.getElementById(id); });

  function saveProgress() {
    const progress = {
      squares: cells.map(function (cell) { return cell ? cell.input.value : ""; }),
      pupil: pupilFields.map(function (field) { return field.value; }),
    };
    try {
      window.localStorage.setItem(storageKey(), JSON.stringify(progress));
    } catch (error) {
      // Storage may be turned off or full: the page still works, it only forgets.
    }
  }

  function loadProgress() {
    let progress = null;
    try {
      progress = JSON.parse(window.localStorage.getItem(storageKey()) || "null");
    } catch (error) {
      return;
    }
    if (!progress || !Array.isArray(progress.squares) || progress.squares.length !== cells.length) return;
    cells.forEach(function (cell, i) {
      if (cell) cell.input.value = Array.from(String(progress.squares[i] || "")).slice(0, 1).join("");
    });
    if (Array.isArray(progress.pupil)) {
      pupilFields.forEach(function (field, i) { field.value = String(progress.pupil[i] || ""); });
    }
  }

  // ---- Start --------------------------------------------------------------------------------

  const title = String(doc.title || "Crossnumber");
  document.title = title;
  document.getElementById("title").textContent = title;
  buildEntries(buildGrid());
  loadProgress();

  if (solution) addButton("Check", check);
  addButton("Clear", clearGrid);
  pupilFields.forEach(function (field) { field.addEventListener("input", saveProgress); });

  gridElement.addEventListener("keydown", onKeyDown);
  gridElement.addEventListener("input", onInput);
  gridElement.addEventListener("pointerdown", onPointerDown);
  gridElement.addEventListener("click", onClick);
  gridElement.addEventListener("focusin", onFocusIn);
  entries.forEach(function (entry) {
    entry.item.addEventListener("click", function () { moveTo(entry.cells[0], entry.dir); });
  });
  if (entries.length > 0) select(entries[0].cells[0], entries[0].dir);
})();
