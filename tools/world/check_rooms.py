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
- walking so, every map with exits can be reached from map 1;
- every chest and enemy symbol of the world is named once, and stands on
  floor that a player coming in through one of its map's exits can walk to.
Prints what is wrong and exits with 1, or prints a summary and exits with 0.
"""

import os
import re
import sys
from collections import deque

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as gen  # noqa: E402
import placements  # noqa: E402
import rooms  # noqa: E402
import world_model as wm  # noqa: E402
from placements import event_actors, field_enemies, villagers as villager_places  # noqa: E402

JUMP_ROWS = 5        # a jump lifts the feet about 5 rows (90 pixels)
SPRING_ROWS = 14     # a spring about 14 (225 pixels)
BODY_ROWS = 4        # the player is 60 pixels tall
BODY = 60
SPRINGS = {(3, 422), (3, 605), (3, 1078)}
WALK_KINDS, HOLE_KINDS = (0, 2, 4, 6), (8, 9, 10, 11)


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
        self.names = []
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
                        if variant == 0 and block == 6 and marker[x][z] < y:
                            marker[x][z] = y
                        elif variant == 0 and block == 5:
                            marker[x][z] = sy - 1
                        elif (variant, block) in SPRINGS:
                            self.spring.add((x, y, z))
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
        return seen, taken


# --- The checks ----------------------------------------------------------------------

def field_map(mp):
    return 1 <= mp.id <= 399 and mp.id not in wm.SCREEN_OBJECTS


def check_walked_to(grids, walkers, problems):
    """The gimmicks that the placement modules list in their WALKED_TO stand
    where a player coming in through one of the map's exits walks."""
    names = set()
    for module in placements.MODULES:
        names |= set(getattr(module, "WALKED_TO", ()))
    for m, grid in sorted(grids.items()):
        walkable = set()
        for seen, _ in walkers[m].reached.values():
            walkable |= seen
        for name, x, y, z in grid.names:
            if name in names and (x, z, y + 1) not in walkable:
                problems.append("map %d: %s at (%d, %d, %d) stands where no player walks"
                                % (m, name, x, y, z))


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
    problems += event_actors.check(grids, read_trigger_rows(source_dir))
    problems += villager_places.check(grids, exit_rows, rooms)

    # Chests and symbols: once each, on floor a player walks to; villagers
    # there too.
    placed = {}
    villagers = 0
    for m, grid in sorted(grids.items()):
        walkable = set()
        for seen, _ in walkers[m].reached.values():
            walkable |= seen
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
        walkable = set()
        for seen, _ in walkers[m].reached.values():
            walkable |= seen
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
               "%d chests and symbols and %d villagers walked to, %d blocks, water and rail gimmicks over walked floor"
               % (len(grids), linked_checked, len(takes), len(seen_maps), points, objects, villagers, gimmicks))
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
        walkable = set()
        for seen, _ in walkers[m].reached.values():
            walkable |= seen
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
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
