"""The numbers the floor shows: where you are and where each way out leads.

Near every point where the player arrives on a field map (through an exit,
from a warp, a ride, a scene or a loaded save) a row of blue plates reads
MAP and the map's number; on or right beside every EXIT mat a row of orange
mat plates reads the number of the map that exit leads to. Beside each
villager whose figure cannot wear its number over its head (its cells are
also an enemy's), a row of green plates reads a person's mark and the number
the dialogue names its figure by ("figure 546"). Raised ground shows a ledge
on each side where it drops, so a strip that needs a jump does not pass for
a path. An exit to another place of the same map reads SAME MAP instead of
a number, a doorway that stays shut reads SHUT; a prize whose figure is an
enemy's has a PRIZE sign beside it, and the crane's floor board tells how to
work the crane.

The plates are plain solid blocks of the first block sheet (variant 0) that
the game gives no meaning: they only take the place of the top block of the
ground, so nobody walks differently. The picture generator paints them
(tools/gen_field_art.cpp, the same numbers); the playrun state log reads them
back (tools/playrun/state_labels.cpp).
"""

import math
import os
import re

EXIT_DIGIT = 1413   # orange mat with digit d: EXIT_DIGIT + d
MAP_DIGIT = 1423    # blue plate with digit d: MAP_DIGIT + d
MAP_WORD = 1433     # blue plate reading MAP
# Green plates beside a villager (floor only, never hung: these villagers
# stand on floor). A run no game source names; the reveal block 1352 and the
# conveyor 1353 of the same sheet row lie before it.
FIGURE_WORD = 1357  # green plate with a person's mark
FIGURE_DIGIT = 1358  # green plate with digit d: FIGURE_DIGIT + d
# The floor text that teaches Jump where a new game starts: JUMP, the X key,
# a pad with its east button lit.
JUMP_TEXT = [1434, 1435, 1436]
# One plate reading SAME MAP: the label of an exit to another place of the
# map itself, in place of the map's own number.
SAME_PLATE = 1404
# One plate with a padlock reading SHUT: the label of a doorway that stays
# shut (SHUT_EXITS), in place of a number.
SHUT_PLATE = 1405
# A gift box, then PRIZE across two plates: beside a prize whose figure is an
# enemy's (PRIZE_REACH).
PRIZE_SIGN = [1406, 1407, 1408]
PRIZE_REACH = 1
# The crane's floor board on map 247, its lines from the top of the screen
# down (the farthest level first); the picture generator paints their words
# (tools/gen_field_art.h, kCraneBoardLines).
CRANE_BOARD = [list(range(1301, 1305)), list(range(1319, 1323)), list(range(1163, 1167))]
# The ledge tops of each material (rooms.MATERIALS order): dropping on the
# left, on the right, on both sides.
LEDGES = [(1451 + 3 * k, 1452 + 3 * k, 1453 + 3 * k) for k in range(7)] + [(1052, 1053, 1054)]
# The tops at the foot of higher ground, in its shadow (same order and sides).
FEET = [(942 + 3 * k, 943 + 3 * k, 944 + 3 * k) for k in range(5)] + \
    [(839 + 3 * k, 840 + 3 * k, 841 + 3 * k) for k in range(3)]

SIGN_BLOCKS = {SAME_PLATE, SHUT_PLATE} | set(PRIZE_SIGN) | {b for line in CRANE_BOARD for b in line}
LABEL_BLOCKS = set(range(EXIT_DIGIT, MAP_WORD + 1)) | set(range(FIGURE_WORD, FIGURE_DIGIT + 10)) | SIGN_BLOCKS
LEDGE_BLOCKS = {b for trio in LEDGES + FEET for b in trio}
OWN_BLOCKS = LABEL_BLOCKS | LEDGE_BLOCKS | set(JUMP_TEXT)

# The field's action badge, a disc of radius 22 round (480, 32) at the top
# right of the screen (screens/pause_menu_draw.cpp): a plate under it is not
# read. (left, top, right, bottom) in screen pixels.
BADGE = (458, 10, 502, 54)


def clear_of_badge(left, top, width=32, height=24):
    """Whether a top face at screen (left, top) lies clear of the badge."""
    bl, bt, br, bb = BADGE
    return left + width <= bl or left >= br or top + height <= bt or top >= bb


# Where the floor cannot carry a label in view (the side-view maps show only
# the ground's edge; a landing in the sky has no room), the same plates hang
# in the air over the player's head as blocks of the second sheet, which the
# game draws but nobody stands on (variant 1 from block 1200 up, but for the
# water, rails and reveal blocks the game names).
SIGN_VARIANT = 1

EXIT, MAP, FIGURE = "exit", "map", "figure"
SAME, SHUT, PRIZE, CRANE = "same", "shut", "prize", "crane"
# The plate a label of a kind starts with (an exit's digits stand alone) and
# the block of its digit 0.
WORDS = {MAP: MAP_WORD, FIGURE: FIGURE_WORD}
DIGITS = {EXIT: EXIT_DIGIT, MAP: MAP_DIGIT, FIGURE: FIGURE_DIGIT}
# The kinds that read words, not numbers: the runs of blocks each reads.
SIGNS = {SAME: [[SAME_PLATE]], SHUT: [[SHUT_PLATE]], PRIZE: [PRIZE_SIGN], CRANE: CRANE_BOARD}

# The villager types whose figure wears no number over its head: every cell
# they are drawn with is also an enemy's (tools/gen_field_art.h,
# kOtherSheetFigures): NUYA (77), KETE (91, 92, 116) and ROCHI (113). Their
# number lies on the floor beside them, at most this many cells from the
# cell they stand on.
FIGURE_TYPES = (77, 91, 92, 113, 116)
FIGURE_REACH = 1


def plate_kind(block):
    if EXIT_DIGIT <= block < EXIT_DIGIT + 10:
        return EXIT
    if MAP_DIGIT <= block <= MAP_WORD:
        return MAP
    if FIGURE_WORD <= block < FIGURE_DIGIT + 10:
        return FIGURE
    for kind, runs in SIGNS.items():
        if any(block in run for run in runs):
            return kind
    return None


def exit_plates(number):
    return [EXIT_DIGIT + int(d) for d in str(number)]


def map_plates(number):
    return [MAP_WORD] + [MAP_DIGIT + int(d) for d in str(number)]


def figure_plates(number):
    return [FIGURE_WORD] + [FIGURE_DIGIT + int(d) for d in str(number)]


def exit_label(m, e, dm, shut):
    """The kind and number of the label of exit e of map m, which leads to
    map dm: SHUT for a doorway that stays shut (`shut`: (map, exit), see
    shut_exits), SAME MAP for a way to another place of the map itself, else
    the digits of the map it leads to."""
    if (m, e) in shut:
        return SHUT, None
    if dm == m:
        return SAME, None
    return EXIT, dm


def label_plates(kind, number):
    """The plates of an exit's label of that kind (exit_label)."""
    return exit_plates(number) if kind == EXIT else list(SIGNS[kind][0])


def figure_numbers(source_dir):
    """The number the dialogue names each of FIGURE_TYPES by: the first cell
    of its figure (its row in actors/murabito_types.cpp, R(type).C(sheet,
    first cell, ...))."""
    with open(os.path.join(source_dir, "actors", "murabito_types.cpp"), encoding="utf-8") as f:
        text = f.read()
    numbers = {}
    for t in FIGURE_TYPES:
        hit = re.search(r"\bR\(%d\)\.C\(\w+, (\d+)" % t, text)
        if hit is None:
            raise ValueError("actors/murabito_types.cpp: no figure of villager type %d" % t)
        numbers[t] = int(hit.group(1))
    return numbers


# The doorways that stay shut in the sample world: the exits the last
# castle's seals gate (actors/kikuo_exits.cpp, kExitGates), which open only
# when both of a seal's floor buttons have been pressed; no room places those
# buttons (SEAL_BUTTON_PREFIX).
SEAL_FLAG = "kFlagCastleButton"
SEAL_BUTTON_PREFIX = "maobtn"


def shut_exits(source_dir):
    """(map, exit) of every doorway a seal keeps shut: the gates of
    kExitGates whose condition reads the castle buttons' flags only."""
    with open(os.path.join(source_dir, "actors", "kikuo_exits.cpp"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"kExitGates\[\] = \{(.*?)\n\};", text, re.S)
    if body is None:
        raise ValueError("actors/kikuo_exits.cpp: no exit gates")
    shut = set()
    for m, e, condition in re.findall(r"\{(\d+), (\d+), \[\] \{ return ([^;]*); \}\}", body.group(1)):
        flags = re.findall(r"\bkFlag\w+", condition)
        if flags and all(flag.startswith(SEAL_FLAG) for flag in flags):
            shut.add((int(m), int(e)))
    return shut


class Label:
    """A run of plates as the screen shows it: its kind, the number it reads
    (None when it reads none), whether it reads whole (`whole`: a number, or
    a sign's words in order; `line` the crane board's line it is), its row
    and its cells (x, z) left to right."""

    def __init__(self, kind, row, cells, blocks):
        self.kind, self.row, self.cells = kind, row, cells
        self.number, self.line = None, None
        if kind in SIGNS:
            runs = SIGNS[kind]
            self.whole = blocks in runs
            if self.whole and kind == CRANE:
                self.line = runs.index(blocks)
            return
        word = WORDS.get(kind)
        digits = "".join(str(b - DIGITS[kind]) for b in blocks if b != word)
        well_formed = (kind == EXIT and digits) or (kind in WORDS and blocks[0] == word and digits
                                                    and word not in blocks[1:])
        self.number = int(digits) if well_formed else None
        self.whole = self.number is not None

    def __repr__(self):
        what = self.number if self.kind not in SIGNS else "line %s" % self.line if self.kind == CRANE else "sign"
        return "%s label %s at %s row %d" % (self.kind, what, self.cells[0], self.row)


def _joins(kind, before, block):
    """Whether `block` goes on the label that `before` (the plate left of it)
    is part of: a plate of the same kind, but for the plate a numbered label
    starts with, or a sign's next plate."""
    if plate_kind(before) != kind or plate_kind(block) != kind:
        return False
    if kind in SIGNS:
        return block == before + 1 and any(before in run and block in run for run in SIGNS[kind])
    return block != WORDS.get(kind)


def read_labels(plates):
    """The labels of a map from its plates {(x, y, z): block}: each run of
    plates of one kind side by side along x on one row and level (a sign's
    plates in their order)."""
    labels = []
    for (x, y, z), block in sorted(plates.items(), key=lambda item: (item[0][1], item[0][2], item[0][0])):
        kind = plate_kind(block)
        before = plates.get((x - 1, y, z), -1)
        if _joins(kind, before, block):
            continue  # not the first of its run
        word = WORDS.get(kind)
        if word is not None and block != word and plates.get((x - 1, y, z)) is not None:
            continue
        cells, blocks = [(x, z)], [block]
        n = x + 1
        while (n, y, z) in plates and _joins(kind, plates[(n - 1, y, z)], plates[(n, y, z)]):
            cells.append((n, z))
            blocks.append(plates[(n, y, z)])
            n += 1
        labels.append(Label(kind, y, cells, blocks))
    return labels


def covering_rows(row, k):
    """The rows of a block k levels nearer than a plate on `row` whose
    picture falls on the plate's top face (a block's picture is its 24-pixel
    top over a 16-pixel front, one level nearer is 24 pixels lower)."""
    low = row - 1.5 * k - 2.5  # exclusive
    high = row - 1.5 * (k - 1)  # exclusive
    return [r for r in range(math.floor(low), math.ceil(high) + 1) if low < r < high]
