# Reads the maze file, then the trace; prints one line per question of the depth-first search:
# POSITION KEY [WRONG_KEY]: the replay's position where it asks, the arrow key from the head to the
# right cell, and, for a cell entered, the arrow key to another open cell (for a wrong answer). A
# question with one cell to choose from is not asked.
function key(dx, dy) { return dx < 0 ? "Left" : dx > 0 ? "Right" : dy < 0 ? "Up" : "Down" }
function open_cell(x, y) { return x >= 0 && y >= 0 && x <= 20 && y <= 13 && (x "," y) in pathway && !((x "," y) in entered) }
NR == FNR {
  if (FNR == 1) next
  n = split($0, cells, ",")
  for (x = 1; x <= n; x++) if (cells[x] == "0") pathway[(x - 1) "," (FNR - 2)] = 1
  next
}
$1 != "enter" && $1 != "back" { next }
{
  split($2, at, ","); x = at[1] + 0; y = at[2] + 0
  if ($1 == "enter") {
    if (depth > 0) {
      hx = sx[depth]; hy = sy[depth]; choices = 0; wrong = ""
      for (d = 0; d < 4; d++) {
        nx = hx + (d == 0 ? -1 : d == 2 ? 1 : 0); ny = hy + (d == 1 ? -1 : d == 3 ? 1 : 0)
        if (open_cell(nx, ny)) { choices++; if (nx != x || ny != y) wrong = key(nx - hx, ny - hy) }
      }
      if (choices >= 2) print step, key(x - hx, y - hy), wrong
    }
    entered[x "," y] = 1; depth++; sx[depth] = x; sy[depth] = y
  } else {
    depth--
    # A step back asks only where more than one cell around the dead end was entered: out of a
    # dead end's tip, the one way back plays on its own.
    around = 0
    for (d = 0; d < 4; d++) {
      nx = x + (d == 0 ? -1 : d == 2 ? 1 : 0); ny = y + (d == 1 ? -1 : d == 3 ? 1 : 0)
      if ((nx "," ny) in entered) around++
    }
    if (depth > 0 && around >= 2) print step, key(sx[depth] - x, sy[depth] - y)
  }
  step++
}
