#!/usr/bin/env python3
"""Checks the room files of the whole world as a player would meet them.

    check_rooms.py SOURCE_DIR CSV_DIR

Reads every room file named by the map table (field/map_info.cpp) from
CSV_DIR, and the exits and triggers the game carries (core/exit_table_data.cpp,
core/event_trigger_data.cpp), and checks:
- each file has exactly the map's rows, columns and depth levels;
- every object name is one the rooms may use, the player stands on every
  field map once and the screens carry their objects;
- a floor lies under every arrival tile, save point and trigger;
- from where the player arrives through each exit of a map, a player who walks,
  falls and jumps (about 5 rows) can take every exit of that map that leads
  somewhere;
- no villager wanders beside the cells where a player arrives through a doorway;
- every arrival lands clear of the solid objects placed on its map
  (solids.py), and wherever a player stands (the cells it walks to, the
  tops of those objects it jumps onto) its whole figure shows on the screen;
- walking so, every map with exits can be reached from map 1;
- every chest and enemy symbol of the world is named once, and stands on
  floor that a player coming in through one of its map's exits can walk to;
- the labels and mats read as the screen shows them: where the player
  arrives and where each exit leads (a way to the same map and a shut
  doorway as such), mats where walking onto them takes the exit, every
  plate of an exit's label over its way and beside no other way, the prizes
  with their signs and taken before anyone gets behind them, the crane's
  board and the sign its cue names, the signs clear of the field's badge
  (check_labels, check_mats, check_ways_apart, check_prizes,
  check_signs_clear_of_badge).
Prints what is wrong and exits with 1, or prints a summary and exits with 0.
"""

import os
import re
import sys
from collections import deque

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as gen  # noqa: E402
import labels  # noqa: E402
import placements  # noqa: E402
import rooms  # noqa: E402
import scenes  # noqa: E402
import solids  # noqa: E402
import world_model as wm  # noqa: E402
from placements import event_actors, field_enemies, villagers as villager_places  # noqa: E402
from placements import gimmicks_prizes_crane as prizes  # noqa: E402

JUMP_ROWS = 5        # a jump lifts the feet about 5 rows (90 pixels)
SPRING_ROWS = 14     # a spring about 14 (225 pixels)
BODY_ROWS = 4        # the player is 60 pixels tall
BODY = 60
SPRINGS = {(3, 422), (3, 605), (3, 1078)}
WALK_KINDS, HOLE_KINDS = (0, 2, 4, 6), (8, 9, 10, 11)
MAT_BLOCK = int(rooms.EXIT_MAT.split("#")[1])  # the EXIT mat on every way out


# --- Reading ----------------------------------------------------------------------

def parse_level(text):
    """(blockId, variant, name) of one level, as the room loader reads it."""
    name = None
    head = text[:20]
    if ":" in head:
        name, text = text.split(":", 1)
    text = text.rstrip("\r")
    if text in ("", "-1"):
        return -1, -1, name
    if "#" in text:
        v, b = text.split("#", 1)
        return int(b), int(v), name
    n = int(text)
    return (n, -1, name) if n != 0 or name else (-1, -1, name)


class Grid:
    """The solid cells of one map as a bit mask per column: bit ABOVE + y is
    row y, rows above the map included."""
    ABOVE = 40

    def __init__(self, mp, top_solid, data, problems):
        self.mp, self.top_solid = mp, top_solid
        sx, sy, sz = mp.sx, mp.sy, mp.sz
        A = self.ABOVE
        masks = [[0] * sz for _ in range(sx)]
        marker = [[-1] * sz for _ in range(sx)]
        self.spring = set()
        self.region_edges = set()  # (x, z) of the kind-5 markers that bound the camera's regions
        self.names = []
        self.plates = {}  # (x, y, z) -> the label plate there (labels.LABEL_BLOCKS)
        self.signs = set()  # (x, y, z) of the plates that hang in the air
        self.texts = {}  # (x, y, z) -> a plate of the floor text that teaches Jump
        self.mats = set()  # (x, y, z) of the EXIT mats
        self.drawn = [[0] * sz for _ in range(sx)]  # as masks: the solid cells that are drawn
        self.found = None  # the labels its plates read (read_labels)
        known = {}
        lines = data.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        if len(lines) != sy:
            problems.append("map %d: %d lines for %d rows" % (mp.id, len(lines), sy))
        for y, line in enumerate(lines[:sy]):
            cells = line.split(",")
            if len(cells) != sx:
                problems.append("map %d row %d: %d cells for %d columns" % (mp.id, y, len(cells), sx))
            bit = 1 << (y + A)
            for x, cell in enumerate(cells[:sx]):
                levels = cell.split("|")
                if len(levels) != sz:
                    problems.append("map %d cell (%d, %d): %d levels for %d"
                                    % (mp.id, x, y, len(levels), sz))
                column = masks[x]
                for z, text in enumerate(levels[:sz]):
                    level = known.get(text)
                    if level is None:
                        try:
                            level = known[text] = parse_level(text)
                        except ValueError:
                            problems.append("map %d cell (%d, %d, %d): unreadable %r" % (mp.id, x, y, z, text))
                            continue
                    block, variant, name = level
                    if name is not None:
                        self.names.append((name, x, y, z))
                    if variant in (0, 2, 3) or (variant == 1 and 0 <= block < 1200):
                        column[z] |= bit  # ramps carry the player as ground
                        if not (variant == 0 and block in (4, 5, 6)):
                            self.drawn[x][z] |= bit
                        if variant == 0 and block in labels.LABEL_BLOCKS:
                            self.plates[(x, y, z)] = block
                        elif variant == 0 and block in labels.JUMP_TEXT:
                            self.texts[(x, y, z)] = block
                        elif variant == 0 and block == MAT_BLOCK:
                            self.mats.add((x, y, z))
                        if variant == 0 and block == 6 and marker[x][z] < y:
                            marker[x][z] = y
                        elif variant == 0 and block == 5:
                            marker[x][z] = sy - 1
                            self.region_edges.add((x, z))
                        elif (variant, block) in SPRINGS:
                            self.spring.add((x, y, z))
                    elif variant == labels.SIGN_VARIANT and block in labels.LABEL_BLOCKS:
                        self.plates[(x, y, z)] = block
                        self.signs.add((x, y, z))
                        self.drawn[x][z] |= bit
        above = ((1 << A) - 1) if top_solid else 0
        for x in range(sx):
            for z in range(sz):
                masks[x][z] |= above
                if marker[x][z] >= 0:
                    masks[x][z] |= (1 << (marker[x][z] + A + 1)) - 1
        self.masks = masks
        self.marker = marker
        # Rows with a floor and the body's room above it.
        self.surfaces = [[m & ~((m << 1) | (m << 2) | (m << 3) | (m << 4)) & ~((1 << A) - 1)
                          for m in column] for column in masks]

    def read_labels(self):
        """The labels its plates read (labels.read_labels), read once."""
        if self.found is None:
            self.found = labels.read_labels(self.plates)
        return self.found

    def is_solid(self, x, y, z):
        return not self.clear(x, z, y, y)

    def clear(self, x, z, top, bottom):
        """True when rows top..bottom of the column hold nothing solid."""
        mp = self.mp
        if not (0 <= x < mp.sx and 0 <= z < mp.sz):
            return False  # beside, in front of or behind the map
        if top < -self.ABOVE:
            if self.top_solid or self.marker[x][z] >= 0:
                return False
            top = -self.ABOVE
        bottom = min(bottom, mp.sy - 1)
        if bottom < top:
            return True
        return (self.masks[x][z] >> (top + self.ABOVE)) & ((1 << (bottom - top + 1)) - 1) == 0

    def standable(self, x, z, row):
        return 0 <= row < self.mp.sy and not self.clear(x, z, row, row) and \
            self.clear(x, z, row - BODY_ROWS, row - 1)

    def landing(self, x, z, row):
        """The row a player falling in this column from feet row `row` lands
        on, or None when it falls out of the map."""
        row = max(row, 0)
        rest = self.masks[x][z] >> (row + self.ABOVE)
        if rest == 0:
            return None
        return row + (rest & -rest).bit_length() - 1


def read_exit_rows(source_dir):
    text = open(os.path.join(source_dir, "core", "exit_table_data.cpp"), encoding="utf-8").read()
    rows = re.findall(r"\{(-?\d+(?:, -?\d+){10})\}", text)
    exits = {}
    for row in rows:
        m, e, dm, de, x, y, z, w, h, d, kind = (int(n) for n in row.split(", "))
        exits.setdefault(m, {})[e] = gen.Exit(m, e, dm, de, kind, (x, y, z, w, h, d))
    return exits


def read_trigger_rows(source_dir):
    text = open(os.path.join(source_dir, "core", "event_trigger_data.cpp"), encoding="utf-8").read()
    # A row writes its event as EventOf(number).
    text = re.sub(r"EventOf\((-?\d+)\)", r"\1", text)
    return [tuple(int(n) for n in row.split(", "))
            for row in re.findall(r"\{(-?\d+(?:, -?\d+){10}), \{", text)]


# --- Moving ------------------------------------------------------------------------

def neighbours(x, z):
    return ((x + 1, z), (x - 1, z), (x, z + 1), (x, z - 1))


class Walker:
    """Where a player can stand on one map, and which exits it can take."""

    def __init__(self, grid, exits):
        self.g = grid
        self.exits = exits
        self.boxes = {e: gen.tile_box(*ex.place) for e, ex in exits.items()}
        kinds = {ex.kind for ex in exits.values()}
        self.rising = 12 in kinds
        self.falling = bool(kinds & set(HOLE_KINDS))
        self.standing = bool(kinds - {12})
        self.known = {}
        self.reached = {}
        self.states = None  # every state reached from any start (walked)

    def moves(self, state):
        hit = self.known.get(state)
        if hit is None:
            hit = self.known[state] = self.find_moves(state)
        return hit

    def find_moves(self, state):
        """States one step away, and the exits taken on the way."""
        x, z, r = state
        g = self.g
        A = g.ABOVE
        sx, sz = g.mp.sx, g.mp.sz
        out, taken = [], set()
        rise = SPRING_ROWS if (x, r, z) in g.spring else JUMP_ROWS
        # Jumping in place: the head rises until the ceiling or the jump's end.
        own = g.masks[x][z]
        above = own & ((1 << (r + A)) - 1)
        top = above.bit_length() - A if above else (-A if not g.top_solid else -A)
        top = max(top, r - rise - BODY_ROWS)
        # The feet at the top of the jump; the head itself may touch the ceiling.
        apex_feet = max(top + BODY_ROWS, r - rise)
        head = max(top * 16, r * 16 - BODY - rise * 16)
        if self.rising:
            taken |= self.exits_rising(x, z, head, r)
        if self.standing:
            taken |= self.exits_standing(x, z, r)
        for nx, nz in ((x + 1, z), (x - 1, z), (x, z + 1), (x, z - 1)):
            if not (0 <= nx < sx and 0 <= nz < sz):
                continue
            other = g.masks[nx][nz]
            # Up onto higher ground within a jump: rows apex_feet..r-1 where
            # that column has a floor with room above it.
            ups = g.surfaces[nx][nz] >> (apex_feet + A)
            n = apex_feet
            while ups and n < r:
                if ups & 1:
                    out.append((nx, nz, n))
                ups >>= 1
                n += 1
            # Across or down: the highest height at which the body fits into
            # that column, then the fall to whatever lies below.
            for feet in range(apex_feet, r + 1):
                low = feet - BODY_ROWS
                if low < -A:
                    if g.top_solid or g.marker[nx][nz] >= 0:
                        continue
                    low = -A
                if (other >> (low + A)) & ((1 << (feet - low)) - 1):
                    continue
                land = g.landing(nx, nz, feet)
                if self.falling:
                    taken |= self.exits_falling(nx, nz, feet, land)
                if land is not None and (g.surfaces[nx][nz] >> (land + A)) & 1:
                    out.append((nx, nz, land))
                break
        return out, taken

    def overlap(self, box, x, z, top_px, bottom_px):
        left, right, btop, bbottom, near, far = box
        return (x * 32 - 4 <= right and left <= x * 32 + 36 and z * 24 - 4 <= far and near <= z * 24 + 28
                and btop <= bottom_px and top_px <= bbottom)

    def exits_standing(self, x, z, r):
        return {e for e, ex in self.exits.items()
                if (ex.kind in WALK_KINDS or ex.kind in HOLE_KINDS)
                and self.overlap(self.boxes[e], x, z, r * 16 - BODY, r * 16)}

    def exits_rising(self, x, z, head, r):
        return {e for e, ex in self.exits.items()
                if ex.kind == 12 and self.overlap(self.boxes[e], x, z, head, r * 16)}

    def exits_falling(self, x, z, feet, land):
        bottom = (land if land is not None else 10 ** 6) * 16
        return {e for e, ex in self.exits.items()
                if ex.kind in HOLE_KINDS and self.overlap(self.boxes[e], x, z, feet * 16 - BODY, bottom)}

    def arrive(self, ex):
        """The state where a player arriving at this exit comes to stand, and
        the exits it falls into on the way."""
        g = self.g
        px, feet, pz = rooms.arrival_point(ex)
        x, z = int(px) // 32, int(pz) // 24
        x = min(max(x, 0), g.mp.sx - 1)
        z = min(max(z, 0), g.mp.sz - 1)
        if ex.kind in HOLE_KINDS:
            # It leaps out and walks on in its facing while in the air.
            step = {8: (0, -1), 9: (1, 0), 10: (0, 1), 11: (-1, 0)}[ex.kind]
            apex = (int(feet) - 90) // 16
            for _ in range(2):
                nx, nz = x + step[0], z + step[1]
                if not (0 <= nx < g.mp.sx and 0 <= nz < g.mp.sz) or \
                        not g.clear(nx, nz, apex - BODY_ROWS, apex - 1):
                    break
                x, z = nx, nz
            return self.fall(x, z, apex)
        return self.fall(x, z, (int(feet) - 8) // 16)

    def fall(self, x, z, row):
        land = self.g.landing(x, z, row)
        taken = self.exits_falling(x, z, row, land)
        if land is None:
            return None, taken
        return (x, z, land), taken

    def reach(self, start):
        if start in self.reached:
            return self.reached[start]
        seen = {start}
        todo = deque([start])
        taken = set()
        while todo:
            state = todo.popleft()
            nxt, took = self.moves(state)
            taken |= took
            for s in nxt:
                if s not in seen:
                    seen.add(s)
                    todo.append(s)
        self.reached[start] = (seen, taken)
        self.states = None
        return seen, taken

    def walked(self):
        """Every state reached from the starts walked so far."""
        if self.states is None:
            self.states = set()
            for seen, _ in self.reached.values():
                self.states |= seen
        return self.states


# --- The checks ----------------------------------------------------------------------

def field_map(mp):
    return 1 <= mp.id <= 399 and mp.id not in wm.SCREEN_OBJECTS


# --- The camera --------------------------------------------------------------------

VIEW_W, VIEW_H = 512, 384
HALF_Y = BODY // 2


class Camera:
    """The field camera of one map as the player computes it on arrival: the
    region between the kind-5 column markers around the cell it arrives on,
    the depth bounds of that region, the row a map's camera may hold and the
    depth shift of a few maps."""

    def __init__(self, grid, arrival_cell):
        mp = grid.mp
        self.mp, self.row = mp, rooms.CAMERA_ROWS.get(mp.id, -1)
        edge = grid.region_edges
        i, a = arrival_cell
        first = a
        for r in range(a, -1, -1):
            if (i, r) in edge:
                break
            first = r
        lo = i
        for c in range(i, -1, -1):
            if (c, a) in edge:
                break
            lo = c
        hi = lo
        for r in range(first, mp.sz):
            if (lo, r) in edge:
                break
            last = lo
            for c in range(lo, mp.sx):
                if (c, r) in edge:
                    break
                last = c
            hi = max(hi, last)
        last_row = first
        for c in range(lo, mp.sx):
            if (c, first) in edge:
                break
            last = first
            for r in range(first, mp.sz):
                if (c, r) in edge:
                    break
                last = r
            last_row = max(last_row, last)
        self.lo, self.hi, self.first = lo, hi, first
        self.depth_low, self.depth_high = first * 24.0 + 162, last_row * 24.0 - 120

    def screen(self, x, y, z):
        """Where the player's centre at (x, y, z) shows once the camera has
        settled on it standing there, the map's depth shift included."""
        cx, cy, cz = self.position(x, y, z)
        if self.mp.flat:
            z = 12.0
        return x - cx, y - z - cy + cz

    def position(self, x, y, z, half_y=HALF_Y):
        """The camera's (x, y, z) once it has settled on the player's centre
        at (x, y, z), as the state log's labels field sees it, the map's
        depth shift included (half_y: the lead's half height)."""
        lo, hi = self.lo, self.hi
        if hi - lo + 1 < 16:
            cx = ((lo + hi) * 0.5) * 32 + 16 - 256
        elif x < (lo + 8) * 32.0:
            cx = lo * 32.0
        elif x <= (hi - 7) * 32.0:
            cx = x - 256
        else:
            cx = (hi - 15) * 32.0
        if self.mp.flat:
            cz = 66.0
        elif self.depth_high <= self.depth_low:
            cz = self.first * 24.0 + (192 - half_y - 32 if self.row == -1 else 232)
        else:
            cz = min(max(z, self.depth_low), self.depth_high)
        cz += self.mp.depth_shift
        if self.row != -1:
            cy = (self.row - 12) * 16.0
        else:
            bottom = self.mp.sy * 16.0 - 16
            ground = bottom - half_y + 2 if y + half_y - 2 >= bottom else y
            cy = ground - 192
        return cx, cy, cz


def figure_on_screen(camera, x, feet, z, half_y):
    """The player's drawn figure (gen.FIGURE: left, top, right, bottom about
    its centre) on the screen, once the camera has settled on it standing
    with its feet at `feet` (pixels) and its centre at x, z: a lead of half
    height `half_y` stands with its centre that far above its feet. The part
    of it that hangs beyond the outer columns of the camera's region (the
    map's edge, where the camera stops) is left out: no camera shows it."""
    y = feet - half_y
    cx, cy, cz = camera.position(x, y, z, half_y=half_y)
    if camera.mp.flat:
        z = 12.0
    sx, sy = x - cx, y - z - cy + cz
    left, top, right, bottom = gen.FIGURE
    left = max(sx + left, camera.lo * 32 - cx)
    right = min(sx + right, (camera.hi + 1) * 32 - cx)
    return left, sy + top, right, sy + bottom


def figure_inside(box):
    left, top, right, bottom = box
    return 0 <= left and right <= VIEW_W and 0 <= top and bottom <= VIEW_H


def object_tops(grid, walker, boxes):
    """The tops of the solid objects placed on a map (solids.on_map) that a
    player can stand on: its feet at the top, with room for its body over
    it, and a cell beside or under the object that a player walks to, from
    which a jump reaches the top. Each as (box, [the walker starts from
    which the player gets there])."""
    out = []
    for box in boxes:
        xs = range(int(box.left // 32), int((box.right - 1) // 32) + 1)
        zs = range(int(box.front // 24), int((box.back - 1) // 24) + 1)
        col, level = int((box.left + box.right) / 2 // 32), int((box.front + box.back) / 2 // 24)
        top_row = int(box.top // 16)
        if not (0 <= col < grid.mp.sx and 0 <= level < grid.mp.sz) or \
                not grid.clear(col, level, int((box.top - BODY) // 16), top_row - 1):
            continue
        starts = []
        for start, (seen, _) in sorted(walker.reached.items()):
            if any(x in range(xs[0] - 1, xs[-1] + 2) and z in range(zs[0] - 1, zs[-1] + 2) and
                   box.top < r * 16 and r * 16 - JUMP_ROWS * 16 <= box.top for x, z, r in seen):
                starts.append(start)
        if starts:
            out.append((box, starts))
    return out


def wall_in_front(grid, x, z, r, halves):
    """The level of a wall raised in front of a player standing on row r at
    column x, level z, whose drawn blocks cover part of its figure,
    whichever member leads; or None. Only the levels nearer than the camera
    shows (mp.near) count, which the room shuts: blocks drawn there above
    the map's floor row are such a wall. (Other ground in front may hide a
    player's feet as he walks behind it, as it would in any room.) A block
    on row d of level k shows from d * 16 - k * 24 - 24 (the back of its
    top) to d * 16 + 16 - k * 24 (the foot of its front) on the screen, as
    the player's centre shows at its height less its depth; the nearer
    level is drawn over him."""
    for k in range(min(z, grid.mp.near) - 1, -1, -1):
        rows = grid.drawn[x][k] >> grid.ABOVE
        for d in range(min(r, grid.mp.floor)):
            if not rows >> d & 1:
                continue
            top, bottom = d * 16 - k * 24 - 24, d * 16 + 16 - k * 24
            for half_y in halves:
                centre = r * 16 - half_y - (z * 24 + 12)
                if top < centre + gen.FIGURE[3] and bottom > centre + gen.FIGURE[1]:
                    return k
    return None


def check_camera(grids, walkers, problems, kinds=None):
    """Wherever a player stands, the whole of its figure shows on the screen
    once the camera has settled (the 512 x 384 view; gen.FIGURE, whichever
    member leads): on every cell it walks to from each way into a map (but
    where standing there takes a way out) and, with `kinds` (solids.Kinds),
    on the tops of the solid objects placed there that it can jump onto. The
    number of cells and tops checked."""
    count = 0
    halves = rooms.MEMBER_HALF_YS
    for m, walker in sorted(walkers.items()):
        grid = grids[m]
        if not field_map(grid.mp):
            continue
        off = {}
        cells = set()
        for start, (seen, _) in sorted(walker.reached.items()):
            camera = Camera(grid, (start[0], start[1]))
            cells |= seen
            for x, z, r in seen:
                if (x, z, r) in off or walker.exits_standing(x, z, r):
                    continue
                for half_y in halves:
                    box = figure_on_screen(camera, x * 32 + 16, r * 16, z * 24 + 12, half_y)
                    if not figure_inside(box):
                        off[(x, z, r)] = box
                        break
        count += len(cells)
        if off:
            (x, z, r), box = min(off.items())
            problems.append("map %d: the player's figure leaves the view at %d cell(s), e.g. column %d level %d "
                            "row %d, drawn at screen (%d, %d)..(%d, %d)"
                            % ((m, len(off), x + 1, z + 1, r) + tuple(int(v) for v in box)))
        hidden = {}
        for x, z, r in cells:
            if not walker.exits_standing(x, z, r):
                k = wall_in_front(grid, x, z, r, halves)
                if k is not None:
                    hidden[(x, z, r)] = k
        if hidden:
            (x, z, r), k = min(hidden.items())
            problems.append("map %d: a wall in front hides part of the player's figure at %d cell(s), e.g. column %d "
                            "level %d row %d, behind the wall on level %d" % (m, len(hidden), x + 1, z + 1, r, k + 1))
        if kinds is None:
            continue
        boxes = solids.on_map(kinds, grid, rooms.SAVE_POINTS.get(m), resting=True)
        for box, starts in object_tops(grid, walker, boxes):
            count += 1
            x, z = (box.left + box.right) / 2, (box.front + box.back) / 2
            for start in starts:
                camera = Camera(grid, (start[0], start[1]))
                drawn = [figure_on_screen(camera, x, box.top, z, half_y) for half_y in halves]
                bad = [b for b in drawn if not figure_inside(b)]
                if bad:
                    problems.append("map %d: the player's figure leaves the view standing on %s, drawn at "
                                    "screen (%d, %d)..(%d, %d)" % ((m, box.what) + tuple(int(v) for v in bad[0])))
                    break
    return count


# --- Arrivals clear of the placed objects ------------------------------------------

def arrival_paths(m, grid, walker, arrived):
    """Where the player comes onto map m, as (what brings it, the pixel x and
    z where it appears and where it comes down, its feet at their highest on
    the way and where it lands): through the exits something leads to, at the
    arrival tiles, the scenes' arrivals and the save point's carpet (where a
    save made there loads)."""
    paths = []
    for e, ex in sorted(walker.exits.items()):
        if (m, e) not in arrived:
            continue
        px, feet, pz = rooms.arrival_point(ex)
        state, _ = walker.arrive(ex)
        x0 = min(max(int(px) // 32, 0), grid.mp.sx - 1)
        z0 = min(max(int(pz) // 24, 0), grid.mp.sz - 1)
        # Out of a hole it leaps 90 pixels and on by whole cells.
        high = feet - (90 if ex.kind in HOLE_KINDS else 0)
        if state is None:
            paths.append(("exit %d" % e, (px, pz), (px, pz), high, feet))
        else:
            x1, z1, land = state
            paths.append(("exit %d" % e, (px, pz), (px + (x1 - x0) * 32, pz + (z1 - z0) * 24), high, land * 16))
    for x, y, z, why in rooms.entry_tiles(m, carpet=True):
        if not (1 <= x <= grid.mp.sx and 1 <= z <= grid.mp.sz):
            continue
        land = grid.landing(x - 1, z - 1, y)
        at = (x * 32.0 - 16, z * 24.0 - 12)
        paths.append(("%s (%d, %d, %d)" % (why, x, y, z), at, at, y * 16.0, (land if land is not None else y) * 16.0))
    return paths


def check_arrivals_clear(grids, walkers, exit_rows, kinds, problems):
    """Every arrival on a field map lands clear of the solid objects placed
    there (solids.on_map): the box of whichever member leads (the widest and
    tallest of the party), from where it appears down to where it lands, is
    neither inside one nor against its side. The number of arrivals checked."""
    arrived = {(ex.dm, ex.de) for rows in exit_rows.values() for ex in rows.values()}
    half_x, half_y, half_z = kinds.leader
    count = 0
    for m, grid in sorted(grids.items()):
        if not field_map(grid.mp):
            continue
        boxes = solids.on_map(kinds, grid, rooms.SAVE_POINTS.get(m))
        for why, (ax, az), (bx, bz), high, feet in arrival_paths(m, grid, walkers[m], arrived):
            count += 1
            left, right = min(ax, bx) - half_x, max(ax, bx) + half_x
            front, back = min(az, bz) - half_z, max(az, bz) + half_z
            top = high - 2 * half_y
            for box in boxes:
                if left <= box.right and box.left <= right and front <= box.back and box.front <= back and \
                        top < box.bottom and box.top < feet:
                    problems.append("map %d: the player arriving through %s at (%d, %d) lands inside or "
                                    "against %s" % (m, why, ax, az, box.what))
    return count


# --- The labels on the floor ---------------------------------------------------------

def plate_faces(camera, player, cells, row, halves):
    """Where the top faces of the plates at `cells` (x, z) on `row` show on
    the screen, (left, top) in pixels, once the camera settles on the player
    at walker state `player`: for each lead's half height in `halves` in
    turn (a taller lead lifts the camera), every cell."""
    px, pz, pr = player
    for half_y in halves:
        cx, cy, cz = camera.position(px * 32 + 16, pr * 16 - half_y, pz * 24 + 12, half_y=half_y)
        for x, z in cells:
            yield x * 32 - cx, row * 16 - z * 24 - 24 - cy + cz


def face_readable(left, top):
    """A plate's top face at screen (left, top) whole on the screen and clear
    of the field's badge (labels.BADGE)."""
    return 0 <= left and left + 32 <= VIEW_W and 0 <= top and top + 24 <= VIEW_H and \
        labels.clear_of_badge(left, top)


def plate_in_view(grid, camera, player, cell, row, halves=None):
    """A plate's whole top face on the screen of the camera settled on the
    player at walker state `player`, whichever member leads (a taller one
    lifts the camera: rooms.MEMBER_HALF_YS), clear of the field's badge,
    and no nearer ground drawn over it."""
    return all(face_readable(left, top) for left, top in
               plate_faces(camera, player, [cell], row, halves or rooms.MEMBER_HALF_YS)) and \
        not cell_covered(grid, cell, row)


def cell_covered(grid, cell, row):
    """Whether nearer ground drawn over it hides part of a top face at `row`."""
    x, z = cell
    for k in range(1, 5):
        if z - k < 0:
            break
        drawn = grid.drawn[x][z - k]
        if any((drawn >> (r + grid.ABOVE)) & 1 for r in labels.covering_rows(row, k) if r >= -grid.ABOVE):
            return True
    return False


def label_in_view(grid, label, player):
    camera = Camera(grid, (player[0], player[1]))
    return all(plate_in_view(grid, camera, player, c, label.row) for c in label.cells)


def arrival_states(m, grid, walker, arrived):
    """Walker states where the player comes onto map m, with what brings it:
    exits something leads to, warps, rides, scenes and the save point."""
    states = []
    for e, ex in sorted(walker.exits.items()):
        if (m, e) in arrived:
            state, _ = walker.arrive(ex)
            if state is not None:
                states.append((state, "exit %d" % e))
    for x, y, z, why in rooms.entry_tiles(m):
        cx, cz = x - 1, z - 1
        if 0 <= cx < grid.mp.sx and 0 <= cz < grid.mp.sz:
            land = grid.landing(cx, cz, y)
            if land is not None:
                states.append(((cx, cz, land), "%s (%d, %d, %d)" % (why, x, y, z)))
    return states


def approach_states(walker, e):
    """The walker states from which the player takes exit e: standing in its
    doorway, at the rim of its hole, under its opening."""
    return sorted(s for s in walker.walked() if e in walker.moves(s)[1])


def field_maps(grids, walkers):
    """(map, grid, walker, labels read off its plates) of every field map."""
    for m, grid in sorted(grids.items()):
        if field_map(grid.mp):
            yield m, grid, walkers[m], grid.read_labels()


def exit_box_cells(grid, ex):
    """The cells of an exit's box, those beyond the map's edge taken in."""
    xs, zs = rooms.box_cells(ex.place)
    return [(min(max(x, 0), grid.mp.sx - 1), min(max(z, 0), grid.mp.sz - 1)) for x in xs for z in zs]


def near_exit(cells, doorway):
    """Whether a cell of a label lies within reach of a cell of an exit's box
    or doorway: one cell more than the rooms allow it from the mat
    (rooms.EXIT_LABEL_REACH)."""
    return any(max(abs(a[0] - b[0]), abs(a[1] - b[1])) <= rooms.EXIT_LABEL_REACH + 1
               for a in cells for b in doorway)


def check_labels(grids, walkers, exit_rows, problems, edits=None, shut=frozenset()):
    """The floor says where the player is and where each exit leads: every
    label reads a number (a sign its words, whole); every arrival on a field
    map has a label with the map's number in view once the camera settles;
    every exit that leads somewhere has a label within reach of its box, in
    view from where the player arrives through it and from a place where it
    takes the exit (the player walking up to a way out sees where it leads):
    the digits of the map it leads to, SAME MAP for a way to another place of
    the map itself (never the map's own number), SHUT for a doorway that
    stays shut (`shut`: (map, exit); never a number); every plate is the top
    of its column (nothing stands in it, so nobody walks differently) and no
    story script writes over it (`edits`: map -> cells). The number of
    labels checked."""
    arrived = {(ex.dm, ex.de) for rows in exit_rows.values() for ex in rows.values()}
    count = 0
    for m, grid, walker, found in field_maps(grids, walkers):
        count += len(found)
        for label in found:
            if not label.whole:
                problems.append("map %d: %s reads %s" % (m, label, "no words" if label.kind in labels.SIGNS
                                                           else "no number"))
        for (x, y, z) in sorted(grid.plates):
            if (x, y, z) in grid.signs:
                continue  # drawn, but nobody stands on it
            if y == 0 or grid.is_solid(x, y - 1, z):
                problems.append("map %d: the plate at column %d row %d level %d is not the top of its ground"
                                % (m, x + 1, y, z + 1))
        for (x, y, z) in sorted(set(grid.plates) & set((edits or {}).get(m, ()))):
            problems.append("map %d: the story writes over the plate at column %d row %d level %d"
                            % (m, x + 1, y, z + 1))
        if m == rooms.NEW_GAME_TILE[0]:
            check_jump_text(grid, problems)
        here = [lb for lb in found if lb.kind == labels.MAP and lb.number == m]
        for state, why in arrival_states(m, grid, walker, arrived):
            if not any(label_in_view(grid, lb, state) for lb in here):
                problems.append("map %d: no label of the map in view where the player arrives through %s "
                                "(column %d level %d)" % (m, why, state[0] + 1, state[1] + 1))
        for e, ex in sorted(walker.exits.items()):
            if not 0 <= ex.dm < gen.MAP_COUNT:
                continue
            box = exit_box_cells(grid, ex)
            beside = [lb for lb in found if lb.kind in (labels.EXIT, labels.SAME, labels.SHUT) and
                      near_exit(lb.cells, box)]
            kind, number = labels.exit_label(m, e, ex.dm, shut)
            mine = [lb for lb in beside if lb.kind == kind and lb.number == number and lb.whole]
            if kind == labels.SAME and any(lb.kind == labels.EXIT and lb.number == m for lb in beside):
                problems.append("map %d: exit %d leads to another place of the map, but a label beside it "
                                "reads the map's own number" % (m, e))
            if kind == labels.SHUT:
                # A label reading the same map beside another way there is that way's.
                others = [b for o, other in walker.exits.items() if o != e and other.dm == ex.dm
                          and (m, o) not in shut for b in exit_box_cells(grid, other)]
                if any(lb.kind == labels.EXIT and lb.number == ex.dm and not near_exit(lb.cells, others)
                       for lb in beside):
                    problems.append("map %d: exit %d stays shut, but a label beside it reads map %d"
                                    % (m, e, ex.dm))
            if not mine:
                says = {labels.SAME: "SAME MAP", labels.SHUT: "SHUT"}.get(kind, "so")
                problems.append("map %d: exit %d leads to map %d, but no label beside it says %s"
                                % (m, e, ex.dm, says))
                continue
            state, _ = walker.arrive(ex) if (m, e) in arrived else (None, None)
            if state is not None and not any(label_in_view(grid, lb, state) for lb in mine):
                problems.append("map %d: the label of exit %d (to map %d) is out of view where the player "
                                "comes in through it" % (m, e, ex.dm))
            doorway = approach_states(walker, e)
            unseen = [s for s in doorway if not any(label_in_view(grid, lb, s) for lb in mine)]
            if doorway and len(unseen) == len(doorway):
                s = unseen[0]
                problems.append("map %d: the label of exit %d (to map %d) is out of view where the player "
                                "takes it (column %d level %d row %d)" % (m, e, ex.dm, s[0] + 1, s[1] + 1, s[2]))
    return count


def exit_doorway(grid, ex):
    """The cells of a way out's doorway, where the rooms lay its EXIT mat: the
    cells of its box inside the map, or, for a box beyond an edge, the row of
    cells along that edge (on the levels the camera shows)."""
    return rooms.edge_cells(grid.mp, *rooms.box_cells(ex.place))


def check_mats(grids, walkers, exit_rows, problems, shut=frozenset()):
    """An exit's mat lies where walking onto it takes the way out, and shows:
    every cell of a walkway's doorway (kinds 0, 2, 4, 6) is floor at the
    doorway's row from which the player takes the exit; a doorway in a side
    wall shows its mat (no nearer ground hides it, and some place where the
    player takes the exit shows the whole of it clear of the field's badge
    with the hero leading; but on the side-view maps, which show the
    ground's edge only) and leaves the wall open one level beyond its first
    and last levels where the floor goes on at its row, so a player anywhere
    in its levels walks through (a level is as deep as the player); and
    every plate of the exit's label (on the floor) lies over the way
    (over_way): on the doorway or in line with it, on its levels for a side
    wall, in its columns for the near and far sides, at its row, so that
    walking on from any digit takes the way out (a doorway on the near side
    often shows no mat where the player takes it: the camera keeps the
    nearest levels low, so its label lies farther in, in line with it). The
    number of doorways checked."""
    count = 0
    for m, grid, walker, found in field_maps(grids, walkers):
        for e, ex in sorted(walker.exits.items()):
            if ex.kind not in WALK_KINDS or not 0 <= ex.dm < gen.MAP_COUNT:
                continue
            count += 1
            row = ex.place[1]
            doorway = exit_doorway(grid, ex)
            bad = [c for c in doorway if not grid.standable(c[0], c[1], row) or
                   e not in walker.moves((c[0], c[1], row))[1]]
            if bad:
                problems.append("map %d: the mat of exit %d (to map %d) at column %d level %d is not where "
                                "walking onto it takes the exit" % (m, e, ex.dm, bad[0][0] + 1, bad[0][1] + 1))
                continue
            if ex.kind in rooms.SIDE_KINDS and not grid.mp.flat:
                hidden = [c for c in doorway if cell_covered(grid, c, row)]
                if hidden:
                    problems.append("map %d: the mat of exit %d (to map %d) at column %d level %d is hidden by "
                                    "the ground in front of it" % (m, e, ex.dm, hidden[0][0] + 1, hidden[0][1] + 1))
                elif not any(all(plate_in_view(grid, Camera(grid, s[:2]), s, c, row, (rooms.PLAYER_HALF_Y,))
                                 for c in doorway) for s in approach_states(walker, e)):
                    problems.append("map %d: the mat of exit %d (to map %d) is out of view or under the badge "
                                    "wherever the player takes the exit" % (m, e, ex.dm))
            if ex.kind in rooms.SIDE_KINDS:
                column = doorway[0][0]
                levels = [z for _, z in doorway]
                inward = 1 if column == 0 else -1
                for z in (min(levels) - 1, max(levels) + 1):
                    # Where the ground beside the doorway lies at another row,
                    # the doorway ends with the floor it stands on.
                    if 0 <= z < grid.mp.sz and grid.standable(column + inward, z, row) and \
                            not grid.clear(column, z, row - BODY_ROWS, row - 1):
                        problems.append("map %d: the wall beside the doorway of exit %d (to map %d) at level %d "
                                        "stops a player off the middle of the doorway" % (m, e, ex.dm, z + 1))
            else:
                level = doorway[0][1]
                inward = -1 if ex.kind == 0 else 1
                columns = [x for x, _ in doorway]
                for x in (min(columns) - 1, max(columns) + 1):
                    if 0 <= x < grid.mp.sx and grid.standable(x, level + inward, row) and \
                            not grid.clear(x, level, row - BODY_ROWS, row - 1):
                        problems.append("map %d: the wall beside the doorway of exit %d (to map %d) at column %d "
                                        "stops a player off the middle of the doorway" % (m, e, ex.dm, x + 1))
            kind, number = labels.exit_label(m, e, ex.dm, shut)
            mats = set(doorway)
            mine = [lb for lb in found if lb.kind == kind and lb.number == number and
                    any((x, lb.row, z) not in grid.signs for x, z in lb.cells) and
                    near_exit(lb.cells, mats)]
            if mine and not any(over_way(grid, ex, lb, doorway) for lb in mine):
                lb = mine[0]
                off = next(c for c in lb.cells if not over_way(grid, ex, lb, doorway, [c]))
                problems.append("map %d: the label of exit %d (to map %d) at column %d level %d has a plate off "
                                "the way through its doorway (column %d level %d)"
                                % (m, e, ex.dm, lb.cells[0][0] + 1, lb.cells[0][1] + 1, off[0] + 1, off[1] + 1))
    return count


def over_way(grid, ex, label, doorway, cells=None):
    """Whether the plates of a label (or `cells` of it) lie on the way out
    through a doorway: each in line with its mat (on the doorway's levels
    for a side wall, in its columns for the near and far sides) at the
    doorway's row, with floor at that row from the plate to the mat, so that
    walking on from any digit takes the exit."""
    row, side = ex.place[1], ex.kind in rooms.SIDE_KINDS
    if label.row != row:
        return False
    for c in cells or label.cells:
        line = [d for d in doorway if (d[1] == c[1] if side else d[0] == c[0])]
        if not line:
            return False
        d = min(line, key=lambda d: abs(d[0] - c[0]) + abs(d[1] - c[1]))
        axis = 0 if side else 1
        step = 1 if d[axis] > c[axis] else -1
        path = [(k, c[1]) if side else (c[0], k) for k in range(c[axis], d[axis], step)]
        if not all(grid.standable(x, z, row) for x, z in path):
            return False
    return True


def check_ways_apart(grids, walkers, exit_rows, problems, shut=frozenset()):
    """Each plate of a way's label has that way beside it and no other: no
    EXIT mat beside a plate (one cell off, or less, a step up or down) nor
    the plate's own cell takes a way out whose label reads otherwise (the
    ways taken from a mat are those a player standing on it takes). The
    number of plates checked."""
    count = 0
    for m, grid, walker, found in field_maps(grids, walkers):
        exits = exit_rows.get(m, {})
        reading = {e: labels.exit_label(m, e, ex.dm, shut) for e, ex in exits.items() if 0 <= ex.dm < gen.MAP_COUNT}

        def taken(x, z, r):
            if not grid.standable(x, z, r):
                return set()
            return {e for e in walker.moves((x, z, r))[1] if e in reading}
        mats = {}
        for x, y, z in grid.mats:
            mats.setdefault((x, z), []).append(y)
        for lb in found:
            if lb.kind not in (labels.EXIT, labels.SAME, labels.SHUT):
                continue
            for x, z in lb.cells:
                if (x, lb.row, z) in grid.signs:
                    continue
                count += 1
                ways = taken(x, z, lb.row)
                for dx in (-1, 0, 1):
                    for dz in (-1, 0, 1):
                        for y in mats.get((x + dx, z + dz), ()):
                            if abs(y - lb.row) <= BODY_ROWS:
                                ways |= taken(x + dx, z + dz, y)
                other = sorted(e for e in ways if reading[e] != (lb.kind, lb.number))
                if other:
                    e = other[0]
                    problems.append("map %d: the plate at column %d level %d of %s lies beside the way of exit %d "
                                    "(to map %d)" % (m, x + 1, z + 1, lb, e, exits[e].dm))
                    break
    return count


def reachable_avoiding(walker, avoid):
    """The walker states a player coming in through the map's ways reaches
    without stepping on a cell of `avoid` {(x, z)}."""
    seen = {s for s in walker.reached if s[:2] not in avoid}
    todo = deque(seen)
    while todo:
        for n in walker.moves(todo.popleft())[0]:
            if n not in seen and n[:2] not in avoid:
                seen.add(n)
                todo.append(n)
    return seen


def check_prizes(grids, walkers, shifts, problems):
    """A prize reads as a prize and is taken from whichever side it is
    reached: the fair's prizes, the crane's key prize and the spot at the
    chute's end where a won prize comes to rest stand on floor a player
    walks to, beside a whole PRIZE sign (within labels.PRIZE_REACH, on the
    ground at their feet, in view of a player touching them); a player
    coming in through the map's ways gets behind a fair prize or the chute's
    end (where the figure would hide it untouched, prizes.cells_round) only
    by touching it first; every PRIZE sign stands beside one of them; the
    crane's board reads its lines in order, whole, in view of a player on
    each of its buttons, and the word of a PRIZE sign lies where the claw's
    shadow crosses it level with the key prize (check_crane_cue). `shifts`:
    the fair prizes' pixels right of their cells' middle. The number of
    prizes checked."""
    count = 0
    for m, grid in sorted(grids.items()):
        walker = walkers[m]
        walked = walker.walked()
        found = grid.read_labels()
        signs = [lb for lb in found if lb.kind == labels.PRIZE]
        buttons = [(x, z, y + 1) for name, x, y, z in grid.names if name in prizes.BUTTONS]
        spots = []  # (what, centre, feet row, reached on foot)
        for name, x, y, z in grid.names:
            if name in prizes.FAIR_PRIZES:
                spots.append((name, prizes.prize_centre(name, (x, z), shifts), y + 1, True))
            elif name == "keihinm":
                spots.append((name, prizes.prize_centre(name, (x, z), {}), y + 1, False))
        if m == prizes.CRANE_MAP:
            rest = prizes.chute_rest()
            row = grid.landing(int(rest[0] // 32), int(rest[1] // 24), 0)
            spots.append(("the chute's end", rest, row, True))
        beside = set()
        for what, centre, row, on_foot in spots:
            count += 1
            cell = (int(centre[0] // 32), int(centre[1] // 24))
            touching, behind = prizes.cells_round(centre)
            reach = labels.PRIZE_REACH if on_foot else prizes.PIT_SIGN_REACH
            mine = [lb for lb in signs if lb.whole and lb.row == row and any(
                max(abs(cx - cell[0]), abs(cz - cell[1])) <= reach for cx, cz in lb.cells)]
            beside.update(id(lb) for lb in mine)
            # Where a player reads the sign: touching the prize, or, in the
            # crane, on its buttons.
            stand = [(tx, tz, row) for tx, tz in touching if (tx, tz, row) in walked] if on_foot else buttons
            if not stand:
                problems.append("map %d: no player reaches %s at column %d level %d"
                                % (m, what, cell[0] + 1, cell[1] + 1))
                continue
            if not mine:
                problems.append("map %d: %s at column %d level %d has no PRIZE sign beside it"
                                % (m, what, cell[0] + 1, cell[1] + 1))
            elif not any(label_in_view(grid, lb, s) for lb in mine for s in stand):
                problems.append("map %d: the PRIZE sign beside %s is out of view or hidden" % (m, what))
            if on_foot:
                sneaked = sorted(s for s in reachable_avoiding(walker, set(touching))
                                 if s[:2] in behind and abs(s[2] - row) <= 2)
                if sneaked:
                    s = sneaked[0]
                    problems.append("map %d: a player gets behind %s untouched (column %d level %d)"
                                    % (m, what, s[0] + 1, s[1] + 1))
        for lb in signs:
            if id(lb) not in beside:
                problems.append("map %d: %s stands beside no prize" % (m, lb))
        if m == prizes.CRANE_MAP:
            check_crane_board(grid, found, problems)
            check_crane_cue(grid, found, problems)
    return count


def check_signs_clear_of_badge(grids, walkers, exit_rows, problems):
    """No plate of a sign (labels.SIGNS: SAME MAP, SHUT, a PRIZE sign, the
    crane's board) lies under the field's badge where the player comes onto
    its map, whichever member leads: a sign reads whole or not at all. The
    number of signs checked."""
    arrived = {(ex.dm, ex.de) for rows in exit_rows.values() for ex in rows.values()}
    count = 0
    for m, grid, walker, found in field_maps(grids, walkers):
        signs = [lb for lb in found if lb.kind in labels.SIGNS]
        count += len(signs)
        if not signs:
            continue
        for state, why in arrival_states(m, grid, walker, arrived):
            camera = Camera(grid, state[:2])
            for lb in signs:
                if any(not labels.clear_of_badge(left, top)
                       for left, top in plate_faces(camera, state, lb.cells, lb.row, rooms.MEMBER_HALF_YS)):
                    problems.append("map %d: the field's badge covers part of %s where the player arrives through %s"
                                    % (m, lb, why))
    return count


def check_crane_board(grid, found, problems):
    """The crane's board: its lines whole, the first farthest, one level
    apart and in the same columns, in view of a player on each button."""
    lines = sorted((lb for lb in found if lb.kind == labels.CRANE and lb.whole), key=lambda lb: lb.line)
    if [lb.line for lb in lines] != list(range(len(labels.CRANE_BOARD))) or any(
            b.cells[0] != (a.cells[0][0], a.cells[0][1] - 1) or b.row != a.row for a, b in zip(lines, lines[1:])):
        problems.append("map %d: the crane's board does not read its lines in order" % grid.mp.id)
        return
    for name, x, y, z in grid.names:
        if name in prizes.BUTTONS and not all(label_in_view(grid, lb, (x, z, y + 1)) for lb in lines):
            problems.append("map %d: the crane's board is out of view of a player on %s" % (grid.mp.id, name))


def check_crane_cue(grid, found, problems):
    """The cue the crane's advice and board name for stepping off the depth
    button: the claw's shadow, moving back from the arm's home, lies on the
    word PRIZE when the claw is level with the key prize. So a whole PRIZE
    sign's word (its plates after the gift box) crosses the home's column on
    the key prize's level, on the floor row its feet stand on."""
    homes = [x for name, x, y, z in grid.names if name == "ufoarm"]
    keys = [(z, y + 1) for name, x, y, z in grid.names if name == "keihinm"]
    if not homes or not keys:
        return
    (level, row), column = keys[0], homes[0]
    if not any(lb.kind == labels.PRIZE and lb.whole and lb.row == row and (column, level) in lb.cells[1:]
               for lb in found):
        problems.append("map %d: no PRIZE sign's word lies across the claw's way back on the key prize's level"
                        % grid.mp.id)


def check_figure_labels(grids, numbers, exit_rows, problems):
    """A villager whose figure wears no number ({type: number} of
    labels.FIGURE_TYPES) has its number on the floor beside it: a figure
    label reading it, with a plate within labels.FIGURE_REACH of the cell it
    stands on (not under it), on the ground at its feet, in view of a player
    beside it; no figure label lies on an exit's doorway or runs on into
    another label (the two would read as one number), and none lies where
    no such villager stands. The number of figure labels checked."""
    count = 0
    for m, grid in sorted(grids.items()):
        found = [lb for lb in grid.read_labels() if lb.kind == labels.FIGURE]
        count += len(found)
        beside = set()
        for name, x, y, z in grid.names:
            if not name.startswith("mrbt") or int(name[4:]) not in numbers:
                continue
            number, spot = numbers[int(name[4:])], (x, z, y + 1)
            mine = [lb for lb in found if lb.number == number and lb.row == y + 1 and (x, z) not in lb.cells and
                    any(max(abs(cx - x), abs(cz - z)) <= labels.FIGURE_REACH for cx, cz in lb.cells)]
            beside.update(id(lb) for lb in mine)
            if not mine:
                problems.append("map %d: %s at column %d level %d has no plate beside it reading %d"
                                % (m, name, x + 1, z + 1, number))
            elif not any(label_in_view(grid, lb, spot) for lb in mine):
                problems.append("map %d: the plate reading %d beside %s is out of view or hidden"
                                % (m, number, name))
        doorways = set()
        for ex in exit_rows.get(m, {}).values():
            xs, zs = rooms.box_cells(ex.place)
            doorways.update((min(max(x, 0), grid.mp.sx - 1), min(max(z, 0), grid.mp.sz - 1)) for x in xs for z in zs)
        for lb in found:
            (x0, z), x1 = lb.cells[0], lb.cells[-1][0]
            if id(lb) not in beside:
                problems.append("map %d: %s stands beside no villager it names" % (m, lb))
            if any(c in doorways for c in lb.cells):
                problems.append("map %d: %s lies on an exit's doorway" % (m, lb))
            ends = [(x0 - 1, lb.row, z), (x1 + 1, lb.row, z)]
            if any(e in grid.plates or e in grid.texts for e in ends):
                problems.append("map %d: %s runs on into another label" % (m, lb))
    return count


def check_jump_text(grid, problems):
    """Where a new game starts the floor reads JUMP, the key and the pad's
    button, in order and in view of the player standing there."""
    m, x, y, z = rooms.NEW_GAME_TILE
    start = (x - 1, z - 1, grid.landing(x - 1, z - 1, y))
    camera = Camera(grid, start[:2])
    for (tx, ty, tz), block in sorted(grid.texts.items()):
        if block != labels.JUMP_TEXT[0]:
            continue
        cells = [(tx + i, tz) for i in range(len(labels.JUMP_TEXT))]
        if [grid.texts.get((cx, ty, cz)) for cx, cz in cells] == labels.JUMP_TEXT and \
                all(plate_in_view(grid, camera, start, c, ty) for c in cells):
            return
    problems.append("map %d: no floor text that teaches Jump in view where a new game starts" % m)


def check_label_blocks_unused(source_dir, problems):
    """The plates and ledges are blocks the game gives no meaning: no game
    source names their numbers (a block a game rule names could make the
    floor behave or draw differently)."""
    for folder in ("core", "field", "actors", "events", "screens", "ui", "game"):
        path = os.path.join(source_dir, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".cpp", ".h")):
                continue
            text = open(os.path.join(path, name), encoding="utf-8", errors="replace").read()
            named = {int(n) for n in re.findall(r"\b(\d{3,4})\b", text)} & labels.OWN_BLOCKS
            if named:
                problems.append("%s/%s names block(s) %s that the rooms use as label plates or ledges"
                                % (folder, name, sorted(named)))


def check_walked_to(grids, walkers, problems):
    """The gimmicks that the placement modules list in their WALKED_TO stand
    where a player coming in through one of the map's exits walks."""
    names = set()
    for module in placements.MODULES:
        names |= set(getattr(module, "WALKED_TO", ()))
    for m, grid in sorted(grids.items()):
        walkable = walkers[m].walked()
        for name, x, y, z in grid.names:
            if name in names and (x, z, y + 1) not in walkable:
                problems.append("map %d: %s at (%d, %d, %d) stands where no player walks"
                                % (m, name, x, y, z))


def scene_maps(grids, trigger_rows):
    """The map each event's scene plays on: its trigger's, its starter's (a
    villager or gimmick named once in the rooms) or the model's."""
    maps = dict(wm.SCENE_MAPS)
    where = {}
    for m, grid in grids.items():
        for name, *_ in grid.names:
            where.setdefault(name, set()).add(m)
    for event, starter in event_actors.STARTERS.items():
        if len(where.get(starter, ())) == 1:
            maps.setdefault(event, next(iter(where[starter])))
    for row in trigger_rows:
        maps.setdefault(row[1], row[0])
    maps.update(wm.SCENES_ELSEWHERE)
    return maps


def scene_edits(source_dir, grids, trigger_rows):
    """The cells (x, y, z) the story writes over, by map: its scripts' edits
    and the field's on entering a map (rooms.BLOCK_EDITS)."""
    try:
        steps = scenes.read_steps(source_dir)
    except scenes.SceneError:
        return {m: set(cells) for m, cells in rooms.BLOCK_EDITS.items()}  # check_scenes reports it
    maps = scene_maps(grids, trigger_rows)
    edits = {m: set(cells) for m, cells in rooms.BLOCK_EDITS.items()}
    for step in steps:
        if step.kind == scenes.EDIT and maps.get(step.event) is not None:
            edits.setdefault(maps[step.event], set()).update(step.cells)
    return edits


def start_states(event, m, grid, walker, trigger_rows):
    """Where the player stands when the event starts, as walker states: on
    the line of a line trigger, where it comes to stand through each way into
    the map for an entry trigger, on the box of any other trigger."""
    rows = [r for r in trigger_rows if r[1] == event and r[0] == m]
    states = set()
    for r in rows:
        kind, x, y, z, w, d, line = r[2], r[3], r[4], r[5], r[6], r[7], r[10]
        if kind == 5:
            on_x = line in (0, 1)
            states |= {s for s in walker.walked() if (s[0] == x - 1 if on_x else s[1] == z - 1)}
        elif kind == 4:
            for ex in walker.exits.values():
                state, _ = walker.arrive(ex)
                if state is not None:
                    states.add(state)
        else:
            xs, zs = rooms.box_cells((x, y, z, w, 1, d))
            states |= {s for s in walker.walked() if s[0] in xs and s[1] in zs}
    return states


def check_scenes(source_dir, grids, walkers, trigger_rows, problems):
    """Every cell a story script puts the player on, drops it onto or edits,
    against the rooms: a placement stands on a floor at exactly its row (the
    scene holds the player there), an arrival on another map over a floor
    it falls onto; a drop at the start of a scene lands on its row wherever the
    scene can start (a drop after a placement, at the placement); an edit
    lies inside the map, at or above the row its scene plays on, over ground
    at that row. The number of cells checked."""
    try:
        steps = scenes.read_steps(source_dir)
    except scenes.SceneError as error:
        problems.append("scenes: %s" % error)
        return 0
    maps = scene_maps(grids, trigger_rows)
    count = 0
    last = {}  # event -> (map, tile) of its latest placement
    edits = {}  # (map, event, scene row) -> the cells edited away from it
    for step in steps:
        m = step.map if step.kind == scenes.TRAVEL else maps.get(step.event)
        g = grids.get(m)
        what = "event %d (%s)" % (step.event, step.where)
        if g is None:
            problems.append("%s: no map for its scene" % what)
            continue
        sx, sy, sz = g.mp.sx, g.mp.sy, g.mp.sz
        if step.kind in (scenes.PLACE, scenes.TRAVEL):
            col, row, level = step.tile
            cx, cz = col - 1, level - 1
            count += 1
            if step.kind == scenes.PLACE:
                last[step.event] = (m, step.tile)
            if not (0 <= cx < sx and 0 <= cz < sz):
                problems.append("map %d: %s puts the player outside the map at %s" % (m, what, step.tile))
            elif step.kind == scenes.TRAVEL:
                # A map change: the player arrives and falls, as through an exit.
                if not g.clear(cx, cz, row - BODY_ROWS, row - 1) or g.landing(cx, cz, row) is None:
                    problems.append("map %d: no floor under the arrival of %s at %s" % (m, what, step.tile))
            elif not g.standable(cx, cz, row):
                problems.append("map %d: %s puts the player on row %d at %s, where the floor lies at row %s"
                                % (m, what, row, step.tile, surface(g, cx, cz, row)))
        elif step.kind == scenes.DROP:
            placed = last.get(step.event)
            if placed and placed[0] == m:
                col, _, level = placed[1]
                cells = [(col - 1, level - 1)]
                found = {(cx, cz, surface(g, cx, cz, 0)) for cx, cz in cells
                         if 0 <= cx < sx and 0 <= cz < sz}
            else:
                found = start_states(step.event, m, g, walkers[m], trigger_rows)
                if not found:
                    problems.append("map %d: %s drops the player onto row %d, but no player stands "
                                    "where the scene starts" % (m, what, step.row))
            count += len(found)
            wrong = sorted(s for s in found if s[2] != step.row)
            if wrong:
                problems.append("map %d: %s drops the player onto row %d, but it stands on row(s) %s at %s"
                                % (m, what, step.row, sorted({s[2] for s in wrong}),
                                   ", ".join("(%d, %d)" % (x + 1, z + 1) for x, z, _ in wrong[:4])))
        else:
            row = scene_row(steps, step, maps, m)
            bad = []
            for x, y, z in step.cells:
                count += 1
                if not (0 <= x < sx and 0 <= y < sy and 0 <= z < sz):
                    bad.append("(%d, %d, %d) outside the map" % (x, y, z))
                elif row is None:
                    continue
                else:
                    top = surface(g, x, z, 0)
                    if y > row or not g.is_solid(x, row, z) or (top is not None and top < row):
                        bad.append("(%d, %d, %d) on ground at row %s" % (x, y, z, top))
            if bad:
                edits.setdefault((m, step.event, row), []).extend(b for b in bad if b not in edits.get((m, step.event, row), []))
    for (m, event, row), bad in sorted(edits.items()):
        problems.append("map %d: event %d edits %d cell(s) away from its scene's floor at row %s: %s"
                        % (m, event, len(bad), row, ", ".join(bad[:4]) + (" ..." if len(bad) > 4 else "")))
    return count


def surface(g, x, z, row):
    """The row of the first floor at or below `row` with room for the body
    above it, searching down from the top of the column when `row` is buried."""
    for r in range(0, g.mp.sy):
        if r >= row - BODY_ROWS and g.standable(x, z, r):
            return r
    return None


def scene_row(steps, step, maps, m):
    """The row an edit's scene plays on: its latest placement or drop on the
    same map before the edit, or else the first one after it."""
    own = [s for s in steps if s.event == step.event and s.kind in (scenes.PLACE, scenes.DROP)
           and maps.get(s.event) == m]
    before = [s for s in own if steps.index(s) < steps.index(step)]
    pick = before[-1] if before else (own[0] if own else None)
    if pick is None:
        return None
    return pick.row if pick.kind == scenes.DROP else pick.tile[1]


def check(source_dir, csv_dir):
    rooms.read_map_extras(source_dir)
    maps = gen.read_maps(source_dir)
    exit_rows = read_exit_rows(source_dir)
    problems = []
    grids = {}
    for mp in maps:
        path = os.path.join(csv_dir, mp.name + ".csv")
        try:
            data = open(path, "rb").read().decode("ascii")
        except (OSError, UnicodeDecodeError) as error:
            problems.append("map %d: %s" % (mp.id, error))
            continue
        grid = Grid(mp, mp.id in rooms.TOP_SOLID, data, problems)
        grids[mp.id] = grid
        names = [n for n, *_ in grid.names]
        for name in names:
            if name not in rooms.VOCABULARY:
                problems.append("map %d names the unknown object %r" % (mp.id, name))
        if field_map(mp) and names.count("vizov") != 1:
            problems.append("map %d names the player %d times" % (mp.id, names.count("vizov")))
        screen = wm.SCREEN_OBJECTS.get(mp.id)
        if screen is not None and screen not in names:
            problems.append("map %d lacks its object %r" % (mp.id, screen))
        # A cut-scene map is played by its director alone: its object once, no player.
        if 400 <= mp.id <= 409 and (names.count(screen) != 1 or "vizov" in names):
            problems.append("map %d must name %r once and no player" % (mp.id, screen))

    def floor_under(m, x, y, z, why):
        g = grids.get(m)
        if g is None:
            return
        cx, cz = x - 1, z - 1
        if not (0 <= cx < g.mp.sx and 0 <= cz < g.mp.sz):
            problems.append("map %d: %s lies outside the map" % (m, why))
        elif not g.clear(cx, cz, y - BODY_ROWS, y - 1) or g.landing(cx, cz, y) is None:
            problems.append("map %d: no floor under %s at (%d, %d, %d)" % (m, why, x, y, z))

    points = 0
    for m, x, y, z in wm.ARRIVAL_TILES:
        floor_under(m, x, y, z, "the arrival tile")
        points += 1
    for m, (x, y, z) in rooms.SAVE_POINTS.items():
        floor_under(m, x, y, z, "the save point")
        floor_under(m, x, y, z - 2, "the carpet's arrival")
        points += 2
    for row in read_trigger_rows(source_dir):
        m, event, kind, x, y, z, w, d = row[:8]
        if kind in (1, 2, 3):
            xs, zs = rooms.box_cells((x, y, z, w, 1, d))
            g = grids.get(m)
            if g and not any(0 <= cx < g.mp.sx and 0 <= cz < g.mp.sz and g.standable(cx, cz, y)
                             for cx in xs for cz in zs):
                problems.append("map %d: no floor under the trigger of event %d" % (m, event))
            points += 1

    # Walking every map from every way in.
    walkers = {m: Walker(grids[m], exit_rows.get(m, {})) for m in grids}
    takes = {}  # (map, exit) -> exits taken from its arrival
    linked_checked = 0
    for m, walker in sorted(walkers.items()):
        exits = walker.exits
        linked = {e for e, ex in exits.items() if 0 <= ex.dm < gen.MAP_COUNT}
        for e, ex in sorted(exits.items()):
            start, taken = walker.arrive(ex)
            if start is not None:
                _, more = walker.reach(start)
                taken |= more
            elif not taken:
                problems.append("map %d: a player arriving at exit %d falls out of the map" % (m, e))
            takes[(m, e)] = taken
            missing = sorted(linked - taken)
            if missing:
                problems.append("map %d: from exit %d the player cannot take exit(s) %s"
                                % (m, e, ", ".join(map(str, missing))))
            linked_checked += len(linked)

    # The world from map 1.
    seen_maps = {1}
    todo = deque((1, e) for e in walkers[1].exits)
    seen = set(todo)
    while todo:
        m, e = todo.popleft()
        for t in takes.get((m, e), ()):
            ex = exit_rows[m][t]
            nxt = (ex.dm, ex.de)
            if ex.dm in walkers and ex.de in walkers[ex.dm].exits and nxt not in seen:
                seen.add(nxt)
                seen_maps.add(ex.dm)
                todo.append(nxt)
    unreached = [m for m in sorted(exit_rows) if m not in seen_maps]
    if unreached:
        problems.append("maps not reached on foot from map 1: %s" % unreached)

    check_walked_to(grids, walkers, problems)
    scene_cells = check_scenes(source_dir, grids, walkers, read_trigger_rows(source_dir), problems)
    try:
        rooms.read_scene_arrivals(source_dir)
    except scenes.SceneError:
        pass  # check_scenes reports it
    clear, kinds = 0, None
    try:
        kinds = solids.Kinds(source_dir)
        clear = check_arrivals_clear(grids, walkers, exit_rows, kinds, problems)
    except (OSError, solids.SolidsError) as error:
        problems.append(str(error))
    viewed = check_camera(grids, walkers, problems, kinds)
    try:
        shut = labels.shut_exits(source_dir)
    except (OSError, ValueError) as error:
        problems.append(str(error))
        shut = set()
    labelled = check_labels(grids, walkers, exit_rows, problems,
                            scene_edits(source_dir, grids, read_trigger_rows(source_dir)), shut)
    try:
        figures = check_figure_labels(grids, labels.figure_numbers(source_dir), exit_rows, problems)
    except (OSError, ValueError) as error:
        problems.append(str(error))
        figures = 0
    doorways = check_mats(grids, walkers, exit_rows, problems, shut)
    apart = check_ways_apart(grids, walkers, exit_rows, problems, shut)
    signs = check_signs_clear_of_badge(grids, walkers, exit_rows, problems)
    prized = 0
    if kinds is not None:  # else the problem is reported above
        try:
            prized = check_prizes(grids, walkers, prizes.prize_shifts(kinds.names), problems)
        except ValueError as error:
            problems.append(str(error))
    for m, grid in sorted(grids.items()):
        for name, *_ in grid.names:
            if name.startswith(labels.SEAL_BUTTON_PREFIX) and shut:
                problems.append("map %d names the seal button %s: the doorways marked SHUT would open"
                                % (m, name))
    check_label_blocks_unused(source_dir, problems)
    problems += event_actors.check(grids, read_trigger_rows(source_dir))
    problems += villager_places.check(grids, exit_rows, rooms)

    # Chests and symbols: once each, on floor a player walks to; villagers
    # there too.
    placed = {}
    villagers = 0
    for m, grid in sorted(grids.items()):
        walkable = walkers[m].walked()
        for name, x, y, z in grid.names:
            villager = name.startswith("mrbt")
            if name not in rooms.CHEST_NAMES and name not in rooms.SYMBOL_NAMES and not villager:
                continue
            if not villager:
                placed.setdefault(name, []).append(m)
            else:
                villagers += 1
            if (x, z, y + 1) not in walkable:
                problems.append("map %d: %s at (%d, %d, %d) stands where no player walks"
                                % (m, name, x, y, z))
    # Field enemies that stand on the floor: on floor a player walks too.
    for m, grid in sorted(grids.items()):
        walkable = walkers[m].walked()
        for name, x, y, z in grid.names:
            if name in field_enemies.GROUND_NAMES and (x, z, y + 1) not in walkable:
                problems.append("map %d: the field enemy %s at (%d, %d, %d) stands where no player walks"
                                % (m, name, x, y, z))
    for name in sorted(rooms.CHEST_NAMES | rooms.SYMBOL_NAMES):
        if len(placed.get(name, [])) != 1:
            problems.append("%s is named on maps %s" % (name, placed.get(name, [])))
    objects = sum(len(v) for v in placed.values())
    gimmicks = check_blocks_water_rails(grids, walkers, problems)
    summary = ("%d rooms, %d exits walked from %d ways in, %d maps reached from map 1, %d floors checked, "
               "%d story scene cells checked, %d walked cells and object tops seen whole by the camera, "
               "%d arrivals clear of placed objects, "
               "%d chests and symbols and %d villagers walked to, %d blocks, water and rail gimmicks over walked floor, "
               "%d labels on the floor (%d of them beside villagers, %d plates of ways' labels clear of other ways), "
               "%d doorways' mats, %d prizes, %d signs clear of the badge"
               % (len(grids), linked_checked, len(takes), len(seen_maps), points, scene_cells, viewed, clear, objects,
                  villagers, gimmicks, labelled, figures, apart, doorways, prized, signs))
    return problems, summary


def check_blocks_water_rails(grids, walkers, problems):
    """The push blocks, letter blocks, water gimmicks, rail platforms and the
    mine cart stand over floor that a player coming in through one of the
    map's exits walks on (the platforms of the rail lanes ride a row or two
    above it). The number of them checked."""
    from placements import gimmicks_blocks_water_rails as placed_here
    count = 0
    for m, grid in sorted(grids.items()):
        names = [n for n in grid.names if n[0] in placed_here.VOCABULARY]
        if not names:
            continue
        walkable = walkers[m].walked()
        for name, x, y, z in names:
            floor = grid.landing(x, z, y + 1)
            if floor is None or (x, z, floor) not in walkable:
                problems.append("map %d: %s at (%d, %d, %d) stands over no floor a player walks"
                                % (m, name, x, y, z))
            count += 1
    return count


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        problems, summary = check(argv[1], argv[2])
    except gen.WorldError as error:
        print("rooms: %s" % error, file=sys.stderr)
        return 1
    for p in problems[:200]:
        print(p)
    if problems:
        print("%d problems" % len(problems))
        return 1
    print(summary)
    for event, m in sorted(wm.SCENES_ELSEWHERE.items()):
        print("note: event %d is checked on map %d, the map its scene is written for; its starter "
              "stands elsewhere" % (event, m))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
