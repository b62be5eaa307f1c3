#!/usr/bin/env python3
"""Builds the room file of every map from the world model.

    rooms.py SOURCE_DIR CSV_DIR

SOURCE_DIR is the root of the game's sources (the map table is read from
field/map_info.cpp, the exits and triggers are laid out by generate.py);
CSV_DIR receives one <room name>.csv per map of the map table. The output
only depends on the inputs.

A room is a floor at the model's floor row over the whole map, shaped where
something needs it: the ground under every exit's way in, arrival point,
save point and trigger sits at the row the player stands on there; holes go
down through the floor; openings above get a platform (and a spring where a
jump cannot reach) joined to the floor by stairs; walls along the far and
side edges carry an invisible block-6 top so nobody climbs over them.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as gen  # noqa: E402
import scenes  # noqa: E402
import world_model as wm  # noqa: E402
import labels  # noqa: E402
import placements  # noqa: E402
import solids  # noqa: E402
from placements import gimmicks_prizes_crane as prizes  # noqa: E402
from placements import villagers  # noqa: E402

HOLE = None
WALK_KINDS = (0, 2, 4, 6)
HOLE_KINDS = (8, 9, 10, 11)
SIDE_KINDS = (2, 6)  # doorways in the west and east walls
# A doorway in a side wall is open this many levels nearer and farther than
# its own: the nearer levels, whose wall would hide the doorway's floor
# (three rows of wall cover the two levels behind them), and one level on
# each side, so a player anywhere in the doorway's levels (a level is as
# deep as the player) walks through without catching the wall's corner.
SIDE_DOOR_NEARER, SIDE_DOOR_FARTHER = 2, 1
# A doorway in the far wall is open this many columns on either side too: a
# player as wide as the widest member walking in anywhere in the doorway's
# columns passes without catching the wall's corner, and one lined up with
# the column beside the doorway has open floor on both its sides.
FAR_DOOR_BESIDE = 2
# The hero's box, half its width, height and depth in pixels (the field
# player's hit box, actors/kikuo.cpp).
PLAYER_HALF_X, PLAYER_HALF_Y, PLAYER_HALF_Z = 12, 30, 12
# How high the generator lets the player climb: a jump rises about 90 pixels,
# a spring about 225; the rooms keep a margin below both.
JUMP_RISE = 64
SPRING_RISE = 225
STAIR_STEP = 3           # rows between two stairs
SPRING = "3#422"
INVISIBLE_TOP = "0#6"    # sets the column's marker: solid from row 0 down

# The object names the rooms use; every one is a name the field object
# factory knows: besides the player, the weather and the screens, the chests
# "takara000".."takara099" (all hundred have an opened mark, and the chest
# hint rewards opening every one) and the enemy symbols "teki000".."teki416".
CHEST_IDS = range(0, 100)
SYMBOL_IDS = range(0, 417)
CHEST_NAMES = {"takara%03d" % n for n in CHEST_IDS}
SYMBOL_NAMES = {"teki%03d" % n for n in SYMBOL_IDS}
VOCABULARY = ({"vizov", "yuki", "namisei"} | set(wm.SCREEN_OBJECTS.values()) | CHEST_NAMES | SYMBOL_NAMES
              | placements.vocabulary())
# Symbols keep this many cells (Manhattan) away from every way into their map,
# so an arriving player is not caught at once.
SYMBOL_CLEARANCE = 5

# Terrain of the rows of the block sheet (variant 0): top, earth, wall. Ids
# 4..6, the conveyors, turntables, breakables and crumbling floors are avoided.
PALETTES = [(310 + 50 * k, 312 + 50 * k, 361 + 50 * k) for k in range(8)]
# The material the picture generator paints on each row of PALETTES
# (tools/gen_field_art.cpp, kMaterials), in the same order.
MATERIALS = ["grass", "sand", "snow", "stone", "rock", "wood", "haunted", "lava"]
# The material of an area, by a word of its room-file prefix (the first word
# found wins; grass where none is); the houses of a village ("..._an",
# "..._bn") are boarded.
AREA_MATERIALS = [
    ("jounai", "stone"), ("yuki", "snow"), ("ykmura", "snow"), ("uryama", "snow"),
    ("toneru", "rock"), ("hakaba", "haunted"), ("mayoi", "haunted"), ("yurei", "haunted"),
    ("sbmura", "sand"), ("dokutu", "rock"), ("dokusaba", "sand"), ("sabaku", "sand"),
    ("piramido", "sand"), ("suiro", "stone"), ("bitimae", "sand"), ("rizumu", "wood"),
    ("hamabe", "sand"), ("iseki", "stone"), ("toride", "stone"), ("ressya", "wood"),
    ("oyama", "rock"), ("yuenti", "stone"), ("tokei", "wood"), ("kumoue", "snow"),
    ("sinden", "stone"), ("rouya", "rock"), ("yogan", "lava"), ("maojo", "haunted"),
    ("gameover", "stone"), ("zzz", "stone"),
]
# The mat on the ground of every way out of a room: a plain solid block of
# the first sheet that the picture generator paints as a doorway marked EXIT.
EXIT_MAT = "0#313"
# The floor in front of a counter (a shop, an inn, the paid rest): boards, or
# stone where the room is boarded already, so the counter shows on the floor.
COUNTER_EVENTS = (4, 8, 27)


COUNTER_MAT = {False: "0#%d" % PALETTES[MATERIALS.index("wood")][0],
               True: "0#%d" % PALETTES[MATERIALS.index("stone")][0]}


def palette_of(mp):
    if re.search(r"_[a-z]n$", mp.name):
        material = "wood"
    else:
        material = next((m for word, m in AREA_MATERIALS if word in mp.area), "grass")
    return PALETTES[MATERIALS.index(material)]


class RoomError(Exception):
    pass


def cell_range(low, high, size):
    """Cells [first, last) that the pixel span low..high covers."""
    return range(low // size, -(-high // size))


def box_cells(place):
    left, right, _, _, near, far = gen.tile_box(*place)
    return cell_range(left, right, 32), cell_range(near, far, 24)


def arrival_point(ex):
    """World position (x, feet y, z) where the player appears when it arrives
    at this exit, as the field player places itself."""
    x, y, z, w, h, d = ex.place
    px, py, pz = x * 32 - 16, y * 16 - 8, z * 24 - 12
    if w % 2 == 0:
        px += 16
    if d % 2 == 0:
        pz -= 12
    kind = ex.kind
    if kind == 12:
        py += PLAYER_HALF_Y + 8
    elif kind in HOLE_KINDS:
        py -= h * 16 - 8 + PLAYER_HALF_Y
    elif kind == 0:
        pz -= PLAYER_HALF_Z + d * 12 + 8
    elif kind == 4:
        pz += PLAYER_HALF_Z + d * 12 + 8
    elif kind == 2:
        px += PLAYER_HALF_X + w * 16 + 8
    elif kind == 6:
        px -= PLAYER_HALF_X + w * 16 + 8
    return px, py + PLAYER_HALF_Y, pz


def edge_cells(mp, xs, zs):
    """The cells of the map a box covers (columns xs, levels zs) on the
    levels the camera shows, or for a box beyond an edge the row of cells
    along that edge: where the rooms lay a doorway's EXIT mat."""
    sx, near, far = mp.sx, mp.near, mp.far
    inside = [(x, z) for x in xs for z in zs if 0 <= x < sx and near <= z <= far]
    if inside:
        return inside
    cx = [min(max(x, 0), sx - 1) for x in xs]
    cz = [min(max(z, near), far) for z in zs]
    return sorted({(x, z) for x in cx for z in cz})


def footprint(px, pz):
    """Cells under a player standing with its centre at (px, pz)."""
    return [(cx, cz) for cx in cell_range(int(px) - PLAYER_HALF_X, int(px) + PLAYER_HALF_X, 32)
            for cz in cell_range(int(pz) - PLAYER_HALF_Z, int(pz) + PLAYER_HALF_Z, 24)]


class Room:
    def __init__(self, mp, palette, arrived):
        self.mp = mp
        self.arrived = arrived  # (map, exit) of every exit something leads to
        self.f = mp.floor
        self.ground = {(x, z): self.f for x in range(mp.sx) for z in range(mp.sz)}
        self.locked = {}     # (x, z) -> (row, why): ground that must stay as it is
        self.stairs = set()
        self.reserved = set()  # kept at the floor, free of stairs and walls
        self.walls = set()
        self.springs = set()
        self.exit_mats = set()  # (x, z): ground that shows the way out
        self.exit_mat_of = {}   # exit -> the cells of its mat
        self.side_doors = []    # (cells, row) of the doorways in the side walls
        self.far_doors = []     # (cells, row) of the doorways in the far side
        self.marking = None     # the exit whose mat mark_exit lays
        self.plates = {}        # (x, z) -> the label plate in place of the top block there
        self.signs = {}         # (x, z) -> (row, plate) of a label hanging in the air
        self.counter_mats = set()  # (x, z): ground in front of a counter
        self.floating = {}   # (x, z) -> row of a lone block above a hole
        self.objects = {}    # (x, y, z) -> name
        self.blocks = {}     # (x, y, z) -> level text a placement puts in place of the block
        self.palette = palette
        self.climb = []      # (cells, row, why): regions the floor must lead up or down to
        self.base = {}       # (x, z) -> the ground of a terrace
        for x0, z0, x1, z1, row in wm.TERRACES.get(mp.id, []):
            cells = [(x, z) for x in range(x0 - 1, x1) for z in range(z0 - 1, z1) if self.inside((x, z))]
            for c in cells:
                self.ground[c] = self.base[c] = row
            self.climb.append((cells, row, "terrace"))

    def inside(self, c):
        return 0 <= c[0] < self.mp.sx and 0 <= c[1] < self.mp.sz

    def seen(self, c):
        """On a level the camera shows the floor on (generate.view_levels)."""
        return self.inside(c) and self.mp.near <= c[1] <= self.mp.far

    def lock(self, cells, row, why):
        for c in cells:
            if not self.inside(c):
                continue
            old = self.locked.get(c)
            if old is not None and old[0] != row:
                raise RoomError("map %d cell %s: %s wants row %s, %s wants row %s"
                                % (self.mp.id, c, why, row, old[1], old[0]))
            self.locked[c] = (row, why)
            self.ground[c] = row

    # --- Needs ----------------------------------------------------------------

    def add_exit(self, ex):
        xs, zs = box_cells(ex.place)
        x, y, z, w, h, d = ex.place
        why = "exit %d" % ex.exit
        self.marking = ex.exit
        ax, ay, az = arrival_point(ex)
        if ex.kind in WALK_KINDS:
            cells = edge_cells(self.mp, xs, zs) + footprint(ax, az)
            self.lock(cells, y, why)
            self.climb.append((cells, y, why))
            self.mark_exit(edge_cells(self.mp, xs, zs))
            if ex.kind in SIDE_KINDS:
                self.side_doors.append((edge_cells(self.mp, xs, zs), y))
            elif ex.kind == 0:
                self.far_doors.append((edge_cells(self.mp, xs, zs), y))
        elif ex.kind in HOLE_KINDS:
            cells = edge_cells(self.mp, xs, zs)
            # A player coming in here leaps out and walks on in its facing:
            # keep the floor around the hole and ahead of it flat.
            step = {8: (0, -1), 9: (1, 0), 10: (0, 1), 11: (-1, 0)}[ex.kind]
            ahead = [(cx + step[0] * k, cz + step[1] * k) for (cx, cz) in cells for k in (1, 2, 3)]
            self.reserved.update(c for c in self.ring(cells) + ahead
                                 if self.inside(c) and c not in cells)
            if ex.dm >= 0:
                self.mark_exit(self.ring(cells))
            if ex.dm < 0:
                # Only arrived at: the player leaps out of a shallow pit.
                self.lock(cells, y - 1, why)
            elif y - 1 >= self.f:
                self.lock(self.hole_cells(ex, cells, step), HOLE, why)
            elif y * 16 > self.f * 16 - 2 * PLAYER_HALF_Y:
                # A box that the head of a player standing on the floor
                # reaches into: it is taken from the floor under it.
                self.reserved.update(c for c in cells if self.inside(c))
                self.mark_exit(cells)
            else:
                # A fall through a box above the floor: a ledge beside it to
                # walk off, at the height of the box's top.
                self.reserved.update(c for c in cells if self.inside(c))
                ledge = self.ring(cells)
                if not ledge:
                    raise RoomError("map %d: no room beside exit %d" % (self.mp.id, ex.exit))
                best = min(ledge, key=lambda c: (c in self.locked, abs(c[0] - ax // 32) + abs(c[1] - az // 24)))
                self.lock([best], y - h, why + " ledge")
                self.mark_exit([best])
                self.climb.append(([best], y - h, why + " ledge"))
        elif ex.kind == 12:
            cells = edge_cells(self.mp, xs, zs)
            landing = [c for c in footprint(ax, az) if self.inside(c)]
            if ex.dm < 0:
                self.need_floor_below(landing, int(ay) // 16 + 1, why)
                return
            reach = (y * 16 + 60 + JUMP_RISE) // 16
            if reach >= self.f:
                self.need_floor_below(cells, y, why)
                self.mark_exit(cells)
                return
            # A platform just where the player lands when it comes in here,
            # from which it jumps back up.
            if not landing:
                raise RoomError("map %d: exit %d lands outside the map" % (self.mp.id, ex.exit))
            if reach >= 1:
                self.lock(landing, reach, why)
                self.climb.append((landing, reach, why))
                self.mark_exit(landing)
                return
            row = min((y * 16 + 60 + SPRING_RISE) // 16, self.f)
            if row < 1:
                raise RoomError("map %d exit %d lies beyond any spring" % (self.mp.id, ex.exit))
            self.lock(landing, row, why)
            self.mark_exit(landing)
            beside = [c for c in self.ring(landing) if c not in self.locked and c not in self.reserved]
            spots = [c for c in beside if c in cells] or beside
            if not spots:
                raise RoomError("map %d: no room for the spring of exit %d" % (self.mp.id, ex.exit))
            spring = spots[0]
            self.lock([spring], row, why + " spring")
            self.springs.add(spring)
            self.climb.append((landing + [spring], row, why))

    def mark_exit(self, cells):
        cells = [c for c in cells if self.inside(c)]
        self.exit_mats.update(cells)
        self.exit_mat_of.setdefault(self.marking, set()).update(cells)

    def hole_cells(self, ex, cells, step):
        """The cells of a hole left open. A player who comes in through a
        wide hole leaps out of its middle and walks on in its facing: it only
        clears the hole if the hole ends two cells ahead of where it leaps,
        so the far part of such a hole is floor."""
        if (ex.map, ex.exit) not in self.arrived:
            return cells
        axis = 0 if step[0] else 1
        values = sorted({c[axis] for c in cells})
        if len(values) <= 2:
            return cells
        behind = values[:2] if step[axis] > 0 else values[-2:]
        return [c for c in cells if c[axis] in behind]

    def need_floor_below(self, cells, row, why):
        """Something lands here from above: the ground must lie at or below
        `row`, never a hole."""
        for c in cells:
            if not self.inside(c):
                continue
            if c in self.locked and self.locked[c][0] is HOLE:
                continue  # lands in a hole on purpose (the tower's falls)
            if self.ground[c] is not HOLE and self.ground[c] < row:
                self.lock([c], row, why)

    def ring(self, cells):
        inside = set(cells)
        out = []
        for (x, z) in cells:
            for c in ((x - 1, z), (x + 1, z), (x, z - 1), (x, z + 1)):
                if self.inside(c) and c not in inside and c not in out:
                    out.append(c)
        return out

    def add_point(self, x, y, z, why):
        """A cell counted from 1 where something is put down: ground at row y,
        or lower where the ground there is already settled (it falls onto it)."""
        c = (x - 1, z - 1)
        if not self.inside(c):
            raise RoomError("map %d: %s lies outside the map" % (self.mp.id, why))
        old = self.locked.get(c)
        if old is None:
            self.lock([c], y, why)
        elif old[0] is HOLE and y < self.f - 4:
            self.floating[c] = y  # one block high above the hole
        elif old[0] is HOLE or old[0] < y:
            raise RoomError("map %d cell %s: %s wants row %s, %s has row %s"
                            % (self.mp.id, c, why, y, old[1], old[0]))

    def add_trigger(self, t):
        if t.kind not in (1, 2, 3):
            return
        x, y, z, w, d = t.box
        xs, zs = box_cells((x, y, z, w, 1, d))
        cells = edge_cells(self.mp, xs, zs)
        self.lock(cells, y, "trigger of event %d" % t.event)
        if t.kind == 1 and t.event in COUNTER_EVENTS:
            self.counter_mats.update(cells)

    # --- Stairs -----------------------------------------------------------------

    def plain(self, c):
        """The ground of a cell nothing has claimed: the floor or its terrace."""
        return self.base.get(c, self.f)

    def free_for_stairs(self, c):
        return (self.seen(c) and c not in self.locked and c not in self.stairs
                and c not in self.reserved and self.ground[c] == self.f and c not in self.base)

    def build_stairs(self, cells, row, why):
        """Stairs from the region at `row` to the floor, each a short jump."""
        step = 2 if self.mp.id in TOP_SOLID else STAIR_STEP
        if row is HOLE or abs(row - self.f) <= step:
            return
        ring = self.ring(cells)
        if any(c in self.base and abs(self.base[c] - row) <= step for c in ring):
            return  # it opens onto a terrace, which has its own stairs
        sign = 1 if row < self.f else -1
        count = (abs(self.f - row) - 1) // step
        starts = [c for c in ring if self.free_for_stairs(c)]
        path = None
        for start in starts:
            path = self.find_path(start, count)
            if path:
                break
        if not path:
            raise RoomError("map %d: no room for the stairs of %s" % (self.mp.id, why))
        for i, c in enumerate(path):
            self.ground[c] = row + sign * step * (i + 1)
            self.stairs.add(c)

    def find_path(self, start, count):
        """A simple path of `count` free cells from `start`, hugging whatever
        it passes (fewest free neighbours first) so that it coils up."""
        path = [start]
        used = {start}
        choices = [self.next_cells(start, used)]
        budget = 20000
        while len(path) < count:
            budget -= 1
            if budget < 0:
                return None
            if not choices[-1]:
                used.discard(path.pop())
                choices.pop()
                if not path:
                    return None
                continue
            c = choices[-1].pop(0)
            path.append(c)
            used.add(c)
            choices.append(self.next_cells(c, used))
        return path

    def next_cells(self, c, used):
        x, z = c
        near = [n for n in ((x + 1, z), (x, z + 1), (x - 1, z), (x, z - 1))
                if self.free_for_stairs(n) and n not in used]

        def onward(n):
            nx, nz = n
            return sum(1 for m in ((nx + 1, nz), (nx, nz + 1), (nx - 1, nz), (nx, nz - 1))
                       if self.free_for_stairs(m) and m not in used and m != c)
        return sorted(near, key=onward)

    # --- Walls --------------------------------------------------------------------

    def side_door_openings(self):
        """The cells of the side walls left open beside the side doorways
        (SIDE_DOOR_NEARER, SIDE_DOOR_FARTHER): the wall's own column, on the
        levels the camera shows, where the ground lies at the doorway's row."""
        out = set()
        for cells, row in self.side_doors:
            column = cells[0][0]
            if column not in (0, self.mp.sx - 1):
                continue  # a doorway inside the room: no wall to open
            levels = [z for _, z in cells]
            for z in range(min(levels) - SIDE_DOOR_NEARER, max(levels) + SIDE_DOOR_FARTHER + 1):
                c = (column, z)
                if self.seen(c) and c not in self.locked and self.ground[c] == row:
                    out.add(c)
        return out

    def far_door_openings(self):
        """The cells of the far wall left open beside the doorways in it
        (FAR_DOOR_BESIDE columns on either side) where the ground lies at
        the doorway's row."""
        out = set()
        for cells, row in self.far_doors:
            level = cells[0][1]
            if level != self.mp.sz - 1:
                continue  # a doorway short of the far edge: no wall to open
            xs = [x for x, _ in cells]
            for x in list(range(min(xs) - FAR_DOOR_BESIDE, min(xs))) + \
                    list(range(max(xs) + 1, max(xs) + FAR_DOOR_BESIDE + 1)):
                c = (x, level)
                if self.seen(c) and c not in self.locked and self.ground[c] == row:
                    out.add(c)
        return out

    def build_walls(self):
        mp = self.mp
        # The levels the camera does not show the floor on are walled off.
        self.walls.update(c for c in self.ground if not self.seen(c) and c not in self.locked)
        if mp.flat or mp.sx < 6 or mp.sz < 6:
            return
        opened = self.side_door_openings() | self.far_door_openings()
        self.reserved.update(opened)
        edge = [(0, z) for z in range(mp.sz)] + [(mp.sx - 1, z) for z in range(mp.sz)] + \
               [(x, mp.sz - 1) for x in range(mp.sx)]
        for c in edge:
            if c in self.locked or c in self.stairs or c in self.reserved or self.ground[c] != self.plain(c):
                continue
            if any(n in self.locked and self.locked[n][0] is HOLE for n in self.ring([c])):
                continue
            self.walls.add(c)

    # --- Output -------------------------------------------------------------------

    def level_text(self, x, y, z):
        name = self.objects.get((x, y, z))
        text = self.block(x, y, z)
        if name is None:
            return text
        return name + ":" + ("-1" if text == "0" else text)

    def block(self, x, y, z):
        placed = self.blocks.get((x, y, z))
        if placed is not None:
            return placed
        sign = self.signs.get((x, z))
        if sign is not None and sign[0] == y:
            return "%d#%d" % (labels.SIGN_VARIANT, sign[1])
        top, earth, wall = self.palette
        c = (x, z)
        f = self.plain(c)
        if c in self.walls:
            # A wall raised in front of the nearest level the camera shows
            # would hide the legs of a player standing there: the levels
            # nearer than that are shut by the marker alone, over the ground.
            cap = f - 1 if c[1] < self.mp.near else max(0, f - 4)
            if y == cap:
                return INVISIBLE_TOP
            if cap < y < f:
                return "0#%d" % wall
        if self.floating.get(c) == y:
            return "0#%d" % top
        g = self.ground[c]
        if g is HOLE or y < g:
            return "0"
        if y == g:
            if c in self.springs:
                return SPRING
            if c in self.plates:
                return "0#%d" % self.plates[c]
            if c in self.counter_mats:
                return COUNTER_MAT[top == PALETTES[MATERIALS.index("wood")][0]]
            if c in self.exit_mats:
                return EXIT_MAT
            return "0#%d" % self.ledge_top(c, g)
        return "0#%d" % earth

    def lower(self, c, row):
        """Ground beside a cell at `row` that lies lower (or is a hole)."""
        return (self.inside(c) and c not in self.walls
                and (self.ground[c] is HOLE or self.ground[c] > row))

    def ledge_top(self, c, row):
        """The top block of the ground at c: with a ledge on the sides where
        the ground drops (left, right or both), so raised ground shows, or
        in the shadow of the ground that rises beside it."""
        if c in self.walls or c in self.floating:
            return self.palette[0]
        k = PALETTES.index(self.palette)
        left, right = self.lower((c[0] - 1, c[1]), row), self.lower((c[0] + 1, c[1]), row)
        if left or right:
            ledges = labels.LEDGES[k]
            return ledges[2] if left and right else ledges[0] if left else ledges[1]
        left, right = self.higher((c[0] - 1, c[1]), row), self.higher((c[0] + 1, c[1]), row)
        if left or right:
            feet = labels.FEET[k]
            return feet[2] if left and right else feet[0] if left else feet[1]
        return self.palette[0]

    def higher(self, c, row):
        """Ground beside a cell at `row` that rises above it (not a wall)."""
        return (self.inside(c) and c not in self.walls and self.ground[c] is not HOLE
                and self.ground[c] < row)

    def text(self):
        mp = self.mp
        lines = []
        for y in range(mp.sy):
            cells = []
            for x in range(mp.sx):
                cells.append("|".join(self.level_text(x, y, z) for z in range(mp.sz)))
            lines.append(",".join(cells) + "\n")
        return "".join(lines)


TOP_SOLID = set()
CAMERA_ROWS = {}  # map -> the row its camera holds still on (none: it follows the player)
# The half heights of the party's members (actors/kikuo_move.cpp): the camera
# follows the centre of whichever leads, so a taller one lifts it.
MEMBER_HALF_YS = [PLAYER_HALF_Y]
SCENE_TILES = []  # (map, column, row, level) the story scripts put the player on
SCENE_ARRIVALS = []  # those of them where a scene brings the player onto another map
SCENE_EDITS = {}  # map -> the cells (x, y, z) its story scripts write over
BLOCK_EDITS = {}  # map -> the cells (x, y, z) the field rewrites by the story on entering it
WATER_ROWS = {}  # map -> row of its water surface
SAVE_POINTS = {}
FIGURE_NUMBERS = {}  # villager type -> the number on the floor beside it (labels.FIGURE_TYPES)
SHUT_EXITS = set()  # (map, exit) of the doorways that stay shut (labels.shut_exits)
PRIZE_SHIFTS = {}  # fair prize -> pixels right of its cell's middle it stands (gimmicks_prizes_crane)
KINDS = None  # the solid objects' boxes (solids.Kinds), read with the rest
ALWAYS_TALK = set()  # villager types that answer with the ordinary talk whatever the story (villagers)


def read_map_extras(source_dir):
    text = open(os.path.join(source_dir, "field", "map_info.cpp"), encoding="utf-8").read()

    def block(name):
        hit = re.search(r"%s\[\] = \{(.*?)\};" % name, text, re.S)
        return [tuple(int(n) for n in row.split(","))
                for row in re.findall(r"\{([-\d, ]+)\}", hit.group(1))]
    for first, last in block("kTopSolid"):
        TOP_SOLID.update(range(first, last + 1))
    for first, last, row in block("kCameraRows"):
        CAMERA_ROWS.update((m, row) for m in range(first, last + 1))
    try:
        MEMBER_HALF_YS[:] = sorted({int(half_y) for _, half_y, _ in solids.read_member_boxes(source_dir)})
    except solids.SolidsError as error:
        raise RoomError(str(error))
    read_block_edits(source_dir)
    for row in block("kWater"):
        WATER_ROWS[row[0]] = row[1]
    for m, x, y, z in block("kSavePoints"):
        SAVE_POINTS[m] = (x, y, z)


def read_block_edits(source_dir):
    """The cells of every box field/story_block_edits.cpp sets or empties (read,
    not copied), whatever its condition: a label there would be written over."""
    text = open(os.path.join(source_dir, "field", "story_block_edits.cpp"), encoding="utf-8").read()
    box = r"(?:Set|Empty)Box\((\w+), (?:[^,<]|<[^>]*>)+, (\d+), (\d+), (\d+), (\d+), (\d+), (\d+)"
    macros = {}
    for name, params, body in re.findall(r"#define (\w+)\(([^)]*)\)((?:.*\\\n)*.*)", text):
        macros[name] = (params.replace(" ", "").split(",")[0], re.findall(box, body))
    rows = [r for r in re.findall(box, text) if r[0].isdigit()]
    for name, (param, body) in macros.items():
        for m in re.findall(r"\b%s\((\d+)," % name, text):
            rows += [(m,) + r[1:] for r in body if r[0] == param]
    BLOCK_EDITS.clear()
    for m, x0, x1, y0, y1, z0, z1 in rows:
        BLOCK_EDITS.setdefault(int(m), set()).update(
            (x, y, z) for x in range(int(x0), int(x1) + 1) for y in range(int(y0), int(y1) + 1)
            for z in range(int(z0), int(z1) + 1))


def edited(room):
    """The cells of a room that the story writes over: its scenes' edits and
    the field's edits on entering the map."""
    cells = getattr(room, "edited", None)
    if cells is None:
        cells = room.edited = SCENE_EDITS.get(room.mp.id, set()) | BLOCK_EDITS.get(room.mp.id, set())
    return cells


def field_map(mp):
    return mp.id not in wm.SCREEN_OBJECTS and mp.id != 0


def scene_map(rooms, event):
    """The map an event's scene plays on: its trigger's, its starter's or the
    model's."""
    if event in wm.SCENE_MAPS:
        return wm.SCENE_MAPS[event]
    if event in wm.SCENES_ELSEWHERE:
        return wm.SCENES_ELSEWHERE[event]
    from placements import event_actors
    return event_actors.event_map(rooms, sys.modules[__name__], event)


def read_scene_arrivals(source_dir):
    """The tiles (map, column, row, level) where a story script brings the
    player onto another map."""
    tiles = []
    for step in scenes.read_steps(source_dir):
        if step.kind == scenes.TRAVEL and (step.map,) + step.tile not in tiles:
            tiles.append((step.map,) + step.tile)
    SCENE_ARRIVALS[:] = tiles
    return tiles


def read_scene_tiles(source_dir, rooms):
    """The tiles (map, column, row, level) the story scripts put the player
    on: its placements on the map of their scene and its arrivals elsewhere.
    The cells its scenes write over go to SCENE_EDITS."""
    tiles = []
    SCENE_EDITS.clear()
    for step in scenes.read_steps(source_dir):
        if step.kind == scenes.EDIT:
            m = scene_map(rooms, step.event)
            if m is not None:
                SCENE_EDITS.setdefault(m, set()).update(step.cells)
            continue
        if step.kind == scenes.PLACE:
            m = scene_map(rooms, step.event)
            if m is None:
                raise RoomError("event %d (%s): no map for its scene" % (step.event, step.where))
        elif step.kind == scenes.TRAVEL:
            m = step.map
        else:
            continue
        if (m,) + step.tile not in tiles:
            tiles.append((m,) + step.tile)
    return tiles


def build_rooms(source_dir):
    read_map_extras(source_dir)
    world, triggers = gen.layout(source_dir)
    arrived = {(ex.dm, ex.de) for ex in world.exits.values()}
    rooms = [Room(mp, palette_of(mp), arrived) for mp in world.maps]
    try:
        SCENE_TILES[:] = read_scene_tiles(source_dir, rooms)
        read_scene_arrivals(source_dir)
    except scenes.SceneError as error:
        raise RoomError(str(error))
    global KINDS
    try:
        KINDS = solids.Kinds(source_dir)
        FIGURE_NUMBERS.update(labels.figure_numbers(source_dir))
        SHUT_EXITS.update(labels.shut_exits(source_dir))
        PRIZE_SHIFTS.update(prizes.prize_shifts(solids.read_object_makers(source_dir)))
        ALWAYS_TALK.update(villagers.always_talk(source_dir))
    except (OSError, ValueError, solids.SolidsError) as error:
        raise RoomError(str(error))
    for room in rooms:
        mp = room.mp
        exits = [ex for ex in mp.slots if ex is not None]
        # Holes and walkways first: the falls and openings then find what
        # room is left around them.
        for ex in sorted(exits, key=lambda e: (e.kind == 12, e.exit)):
            room.add_exit(ex)
        for t in triggers:
            if t.map == mp.id:
                room.add_trigger(t)
        for m, x, y, z in wm.ARRIVAL_TILES:
            if m == mp.id:
                room.add_point(x, y, z, "arrival tile (%d, %d, %d)" % (x, y, z))
        for m, x, y, z in SCENE_TILES:
            # A scene on the plain floor needs nothing (the room check holds
            # whatever comes later to it); elsewhere the ground is raised or
            # sunk to its row.
            if m == mp.id and not (room.ground.get((x - 1, z - 1)) == y and (x - 1, z - 1) not in room.locked
                                   and room.plain((x - 1, z - 1)) == y):
                room.add_point(x, y, z, "scene tile (%d, %d, %d)" % (x, y, z))
        if mp.id in SAVE_POINTS:
            x, y, z = SAVE_POINTS[mp.id]
            room.add_point(x, crystal_row(room, x, y, z), z, "save point")
            room.add_point(x, y, z - 2, "carpet arrival")
        for cells, row, why in room.climb:
            room.build_stairs(cells, row, why)
        room.build_walls()
        place_objects(room, exits)
    place_chests(rooms)
    placements.place(rooms, sys.modules[__name__])
    place_symbols(rooms, read_symbol_classes(source_dir))
    for room in rooms:
        if field_map(room.mp):
            place_labels(room)
    return world, triggers, rooms


def place_objects(room, exits):
    mp = room.mp
    screen = wm.SCREEN_OBJECTS.get(mp.id)
    if screen is not None:
        room.objects[(0, 0, 0)] = screen
        return
    if mp.id == 0:
        return
    # The player stands where the first exit brings it (or in the middle).
    spot = None
    if exits:
        ax, _, az = arrival_point(exits[0])
        c = (int(ax) // 32, int(az) // 24)
        if room.inside(c) and room.ground[c] is not HOLE and room.ground[c] > 0:
            spot = c
    if spot is None:
        standing = [c for c, g in room.ground.items() if g is not HOLE and g > 0 and c not in room.walls]
        spot = min(standing, key=lambda c: (abs(c[0] - mp.sx // 2) + abs(c[1] - mp.sz // 2), c))
    room.objects[(spot[0], room.ground[spot] - 1, spot[1])] = "vizov"
    # Snow falls over the whole screen and the waves lie on the water
    # surface, whatever cell names them: the first cells of the top row and
    # of the surface row.
    if mp.area in wm.SNOW_AREAS:
        put_in_row(room, 0, "yuki")
    if mp.id in WATER_ROWS:
        put_in_row(room, WATER_ROWS[mp.id], "namisei")


def put_in_row(room, y, name):
    """Names an object in the first free cell of row y."""
    for x in range(room.mp.sx):
        for z in range(room.mp.sz):
            if (x, y, z) not in room.objects:
                room.objects[(x, y, z)] = name
                return
    raise RoomError("map %d: no cell left in row %d for %s" % (room.mp.id, y, name))


# --- Labels on the floor -----------------------------------------------------------

# A map label lies this many columns or fewer to either side of the arrival
# it is for and this many levels nearer or farther, so the camera that
# settles on the arriving player shows it (the check holds it to the camera).
LABEL_REACH_X, LABEL_NEAR, LABEL_FAR = 7, 3, 2
# An exit's label lies on its mat or at most this many cells from it.
EXIT_LABEL_REACH = 3
# Where a new game puts the player (the first of the model's arrival tiles).
NEW_GAME_TILE = wm.ARRIVAL_TILES[0]
# A hanging sign is this many rows over the ground the player stands on: clear
# of its head (the body is four rows tall).
SIGN_RISE = 5


def entry_tiles(m, carpet=False):
    """(column, row, level, what brings the player) of the tiles, counted
    from 1, where the player comes onto map m other than through an exit:
    the arrival tiles, the scenes' arrivals and the save point. The save
    point's entry is its own tile, the one the map labels are laid and
    checked for, or with `carpet` the carpet's arrival two levels before it,
    where a save made there loads, beside the solid crystal."""
    tiles = [(x, y, z, "the arrival tile") for mm, x, y, z in wm.ARRIVAL_TILES if mm == m]
    tiles += [(x, y, z, "a scene's arrival") for mm, x, y, z in SCENE_ARRIVALS if mm == m]
    if m in SAVE_POINTS:
        x, y, z = SAVE_POINTS[m]
        tiles.append((x, y, z - 2, "the save point's carpet") if carpet else (x, y, z, "the save point"))
    return tiles


def arrivals_of(room):
    """The states (x, z, row) where the player comes onto the map: through an exit
    something leads to, at a warp's, ride's or new game's tile, at the save
    point (a loaded game) and where a scene brings it."""
    mp = room.mp
    cells = []
    out = []
    for ex in mp.slots:
        if ex is not None:
            state = exit_arrival(room, ex)
            if state is not None and state not in out:
                out.append(state)
    for x, y, z, _ in entry_tiles(mp.id):
        c = (x - 1, z - 1)
        land = landing(room, c, y) if room.inside(c) else None
        if land is not None and c + (land,) not in out:
            out.append(c + (land,))
    return out


def label_cell_free(room, c, row, own=()):
    """Ground at `row` whose top block a plate may take: not a wall, stair
    of another height, spring, counter, lone block, another exit's mat or
    label, nor a cell a placement put a block of its own on or a story
    script writes over."""
    return ((c[0], row, c[1]) not in edited(room) and room.inside(c) and room.seen(c) and room.ground.get(c) == row and c not in room.walls
            and c not in room.springs and c not in room.counter_mats and c not in room.floating
            and (c not in room.exit_mats or c in own) and c not in room.plates
            and (c[0], row, c[1]) not in room.blocks)


def column_top(room, c):
    """The highest row drawn in a column (a large number for a hole), or
    that a story script may draw there."""
    tops = [y for (x, y, z) in room.blocks if (x, z) == c]
    tops += [y for (x, y, z) in edited(room) if (x, z) == c]
    if c in room.walls:
        tops.append(max(0, room.plain(c) - 4) + 1)
    if c in room.floating:
        tops.append(room.floating[c])
    g = room.ground.get(c)
    tops.append(room.mp.sy if g is HOLE else g)
    return min(tops)


def covered(room, cells, row):
    """Whether ground nearer the viewer hides part of a plate's top face."""
    for x, z in cells:
        for k in (1, 2, 3, 4):
            n = (x, z - k)
            if not room.inside(n):
                break
            if column_top(room, n) <= max(labels.covering_rows(row, k) or [-1]):
                return True
    return False


def run_fits(room, run, row, own, kind):
    """A run of plates on free ground at one row, not hidden by nearer
    ground, not joining another label of its kind at either end."""
    if not all(label_cell_free(room, c, row, own) for c in run) or covered(room, run, row):
        return False
    ends = [(run[0][0] - 1, run[0][1]), (run[-1][0] + 1, run[-1][1])]
    if kind is None:
        return not any(e in room.plates for e in ends)
    return not any(labels.plate_kind(room.plates.get(e, -1)) == kind for e in ends)


class _Camera:
    """The camera of a map as the room check computes it (check_rooms.Camera)
    on a room the generator has not written yet: one region, no markers."""

    def __init__(self, mp, cell):
        # The check reads this module's tables (the camera rows): run as a
        # script, this module is not yet the "rooms" it imports.
        sys.modules.setdefault("rooms", sys.modules[__name__])
        import check_rooms
        self.check = check_rooms
        self.camera = check_rooms.Camera(type("G", (), {"mp": mp, "region_edges": set()})(), cell)

    def faces(self, arrival, run, row):
        """The run's plates on the screen once the camera settles on the
        player standing at arrival (x, z, row), whichever member leads."""
        return self.check.plate_faces(self.camera, arrival, run, row, MEMBER_HALF_YS)

    def shows(self, arrival, run, row):
        """Whether the whole run shows, clear of the field's badge."""
        return all(self.check.face_readable(left, top) for left, top in self.faces(arrival, run, row))

    def figure_shows(self, x, feet, z):
        """Whether a player standing with its feet at `feet` and its centre
        at x, z shows the whole of its figure, whichever member leads."""
        return all(self.check.figure_inside(self.check.figure_on_screen(self.camera, x, feet, z, half_y))
                   for half_y in MEMBER_HALF_YS)

    def under_badge(self, arrival, run, row):
        """Whether the badge covers a plate of the run."""
        return any(not labels.clear_of_badge(left, top) for left, top in self.faces(arrival, run, row))


_CAMERAS = {}


def camera_at(room, arrival):
    key = (room.mp.id, arrival[:2])
    if key not in _CAMERAS:
        _CAMERAS[key] = _Camera(room.mp, arrival[:2])
    return _CAMERAS[key]


def stands_in_view(room, box):
    """Whether a player standing on the top of a solid object's box
    (solids.Box) shows the whole of its figure once the camera settles."""
    x, z = (box.left + box.right) / 2, (box.front + box.back) / 2
    return camera_at(room, (int(x // 32), int(z // 24))).figure_shows(x, box.top, z)


def crystal_row(room, x, y, z):
    """The row of the ground under the save crystal at tile (x, y, z), counted
    from 1 as the save-point table counts: the tile's row, or a pit a row or
    more deep where a player standing on the crystal would leave the view."""
    for row in range(y, room.mp.sy):
        if stands_in_view(room, KINDS.save_crystal((x, row, z), "the save crystal")):
            return row
    raise RoomError("map %d: a player standing on the save crystal leaves the view" % room.mp.id)


def badged(room, run, row):
    """From how many of the places where the player comes onto the map the
    field's badge covers part of the run."""
    arrivals = getattr(room, "label_arrivals", None)
    if arrivals is None:
        arrivals = room.label_arrivals = arrivals_of(room)
    return sum(1 for a in arrivals if camera_at(room, a).under_badge(a, run, row))


def in_view(room, run, row, arrival):
    """Whether the camera settled on the player standing at arrival (x, z,
    row) shows the whole run (None: no arrival to see it from)."""
    if arrival is None:
        return True
    return camera_at(room, arrival).shows(arrival, run, row)


def unseen_from(room, run, row, approach):
    """How many of the places the player takes an exit from (x, z, row) do
    not show the whole run; None when none does (the label never comes whole
    into view where the player walks up to its exit)."""
    if not approach:
        return 0
    unseen = sum(1 for a in approach if not in_view(room, run, row, a))
    return None if unseen == len(approach) else unseen


def sign_fits(room, run, row):
    """A hanging sign: air cells of one row, clear of every block and object,
    with the ground lying below (a sign is drawn but not stood on)."""
    for x, z in run:
        if not room.inside((x, z)) or not room.seen((x, z)) or row < 0:
            return False
        if room.block(x, row, z) != "0" or (x, row, z) in room.objects or (x, z) in room.signs or \
                (x, row, z) in edited(room):
            return False
    return True


def covers_plates(room, run, row):
    """Whether a hanging sign at `row` would be drawn over part of a plate
    already laid on the floor behind it."""
    for x, z in run:
        for k in (1, 2, 3, 4):
            c = (x, z + k)
            if c in room.plates and room.ground.get(c) is not HOLE and \
                    row in labels.covering_rows(room.ground[c], k):
                return True
    return False


def lay(room, run, plates, row=None):
    """Plates in place of the ground's top blocks, or with row a hanging sign."""
    for c, p in zip(run, plates):
        if row is None:
            room.plates[c] = p
        else:
            room.signs[c] = (row, p)


def hang_sign(room, near, plates, arrival, why, approach=()):
    """A sign over the player's head where the floor cannot carry the label
    in view (the side-view maps show only the ground's edge, a landing in the
    sky has no room): five rows over the ground near the cells `near`, or,
    where the map's top is too close, at a level behind that shows as high."""
    n = len(plates)
    centre = sum(c[0] for c in near) / len(near)
    best = None
    for cx, cz in sorted(near):
        base = arrival[2] if arrival else room.ground[(cx, cz)]
        for dz in range(0, 6):
            for row in range(base - SIGN_RISE - 2, base + 1):
                # How far over the ground the sign shows on the screen: clear
                # of the head, or, at the very top of a map, as high as it goes.
                lift = (base - row) * 16 + dz * 24
                if row < 0 or (dz == 0 and row > base - 2) or lift < 32:
                    continue
                for x0 in range(cx - n + 1, cx + 1):
                    run = [(x0 + i, cz + dz) for i in range(n)]
                    if not sign_fits(room, run, row) or covered(room, run, row) or \
                            covers_plates(room, run, row) or not in_view(room, run, row, arrival):
                        continue
                    unseen = unseen_from(room, run, row, approach)
                    if unseen is None:
                        continue
                    score = (unseen, lift < SIGN_RISE * 16, dz > 0, abs(lift - SIGN_RISE * 16),
                             abs(x0 + (n - 1) / 2 - centre), cz, x0)
                    if best is None or score < best[0]:
                        best = (score, run, row)
    if best is None:
        raise RoomError("map %d: no room for %s" % (room.mp.id, why))
    lay(room, best[1], plates, best[2])


def solid_rows(room, c):
    """The rows of a column that hold something solid, as the room writes it
    (the walls' marker makes theirs solid from the top)."""
    if c in room.walls:
        return range(0, room.mp.sy)
    rows = set()
    g = room.ground[c]
    if g is not HOLE:
        rows.update(range(g, room.mp.sy))
    if c in room.floating:
        rows.add(room.floating[c])
    for (x, y, z), text in room.blocks.items():
        if (x, z) == c and text != "0":
            v, b = text.split("#")
            if v in ("0", "2", "3") or (v == "1" and int(b) < 1200):
                rows.add(y)
    return rows


def landing(room, c, row):
    below = [r for r in solid_rows(room, c) if r >= max(row, 0)]
    return min(below) if below else None


def exit_arrival(room, ex):
    """Where the player comes to stand on coming in through an exit, as the
    room check's walker finds it (x, z, row); None when nothing leads to it
    or it falls out of the map."""
    if (room.mp.id, ex.exit) not in room.arrived:
        return None
    px, feet, pz = arrival_point(ex)
    x = min(max(int(px) // 32, 0), room.mp.sx - 1)
    z = min(max(int(pz) // 24, 0), room.mp.sz - 1)
    row = (int(feet) - 8) // 16
    if ex.kind in HOLE_KINDS:
        # It leaps out and walks on in its facing while in the air.
        step = {8: (0, -1), 9: (1, 0), 10: (0, 1), 11: (-1, 0)}[ex.kind]
        row = (int(feet) - 90) // 16
        for _ in range(2):
            n = (x + step[0], z + step[1])
            if not room.inside(n) or any(row - 4 <= r <= row - 1 for r in solid_rows(room, n)):
                break
            x, z = n
    land = landing(room, (x, z), row)
    return None if land is None else (x, z, land)


def exit_approach(room, ex, mat):
    """Where the player stands as it takes an exit (x, z, row): the ground of
    its mat where a player standing there touches its box (in the doorway,
    at the rim of the hole, on the ledge beside a fall), else all its mat."""
    left, right, top, bottom, near, far = gen.tile_box(*ex.place)
    cells = [c + (room.ground[c],) for c in sorted(mat) if room.ground.get(c) is not HOLE]
    touching = [(x, z, r) for x, z, r in cells
                if x * 32 - 4 <= right and left <= x * 32 + 36 and z * 24 - 4 <= far and near <= z * 24 + 28
                and top <= r * 16 and r * 16 - 2 * PLAYER_HALF_Y <= bottom]
    return touching or cells


def over_way(room, ex, run, row, mat):
    """Whether every plate of a run lies on the way out through a doorway
    (kinds 0, 2, 4, 6): in line with its mat, on the doorway's levels for a
    side wall, in its columns for the near and far sides, at the mat's row
    with floor at that row from the plate to the mat, so that walking on from
    any digit takes the exit."""
    side = ex.kind in SIDE_KINDS
    for c in run:
        line = [m for m in mat if (m[1] == c[1] if side else m[0] == c[0])]
        if not line or any(room.ground.get(m) != row for m in line):
            return False
        m = min(line, key=lambda m: abs(m[0] - c[0]) + abs(m[1] - c[1]))
        axis = 0 if side else 1
        step = 1 if m[axis] > c[axis] else -1
        between = [(k, c[1]) if side else (c[0], k) for k in range(c[axis], m[axis], step)]
        if any(room.ground.get(b) != row or b in room.walls for b in between):
            return False
    return True


def beside_other_ways(room, ex, run):
    """How many plates of a run lie beside (or on) the mat of another way
    out: its label would stand between two ways."""
    others = [c for e, cells in room.exit_mat_of.items() if e != ex.exit for c in cells]
    return sum(1 for c in run if any(max(abs(c[0] - o[0]), abs(c[1] - o[1])) <= 1 for o in others))


def place_exit_label(room, ex):
    """The destination's digits on the exit's mat where a row of it is long
    enough (leaving some of it a doorway), else in line with it (walking on
    from the label takes the way out) as close beside it as the floor allows,
    where the field's badge covers it from as few places of arrival as can be (a doorway on the near side is hidden by the wall in front,
    so its label lies farther in), centred on the mat, clear of what stands
    on the floor and in view of a player coming in there; where the floor
    cannot, a sign over the mat."""
    mat = room.exit_mat_of.get(ex.exit, set())
    if not mat:
        raise RoomError("map %d: exit %d leads to map %d but has no mat" % (room.mp.id, ex.exit, ex.dm))
    kind, number = labels.exit_label(room.mp.id, ex.exit, ex.dm, SHUT_EXITS)
    plates = labels.label_plates(kind, number)
    n = len(plates)
    arrival = exit_arrival(room, ex)
    approach = exit_approach(room, ex, mat)
    taken = used_columns(room)
    mx = sum(c[0] for c in mat) / len(mat)
    mz = sum(c[1] for c in mat) / len(mat)
    rows = {room.ground[c] for c in mat}
    reach = EXIT_LABEL_REACH
    # Where a story script writes over the mat, the label's first plate is
    # all that marks the doorway: it lies within reach of the box.
    box = [(x, z) for x in box_cells(ex.place)[0] for z in box_cells(ex.place)[1]]
    mat_written = any((c[0], room.ground[c], c[1]) in edited(room) for c in mat)
    xs = range(min(c[0] for c in mat) - n - reach + 1, max(c[0] for c in mat) + reach + 1)
    zs = range(min(c[1] for c in mat) - reach, max(c[1] for c in mat) + reach + 1)
    best = None
    for z in zs:
        for x0 in xs:
            run = [(x0 + i, z) for i in range(n)]
            if not room.inside(run[0]) or not room.inside(run[-1]):
                continue
            row = room.ground[run[0]]
            if row is HOLE or not run_fits(room, run, row, mat, kind):
                continue
            d = min(max(abs(a[0] - b[0]), abs(a[1] - b[1])) for a in run for b in mat)
            if d > reach or not in_view(room, run, row, arrival):
                continue
            unseen = unseen_from(room, run, row, approach)
            if unseen is None:
                continue
            hidden = sum(1 for c in run if c in taken)
            off_mat = sum(1 for c in run if c not in mat)
            lead = mat_written and min(max(abs(run[0][0] - b[0]), abs(run[0][1] - b[1])) for b in box) > reach
            # Walking on from every plate along its level (a side wall's
            # doorway) or its column (the near and far sides) takes the exit.
            if ex.kind in WALK_KINDS:
                off_line = not over_way(room, ex, run, row, mat)
            else:
                off_line = row not in rows
            # The whole mat keeps its EXIT doorway where the digits can lie
            # in line with it (its middle stays clear of the walls beside the
            # doorway, for the widest member), else some of it; a doorway
            # that stays shut lets nobody through and keeps its plate on it.
            on_mat = any(c in mat for c in run) and ex.kind in WALK_KINDS and kind != labels.SHUT
            covers_mat = all(c in run for c in mat)
            centre = x0 + (n - 1) / 2
            first = (off_line, hidden, beside_other_ways(room, ex, run), unseen, lead, on_mat)
            if best is not None and first > best[0][:6]:
                continue  # (the badge's count takes long: only for runs still in the race)
            score = first + (badged(room, run, row), covers_mat, d, row not in rows, off_mat,
                             abs(centre - mx) + abs(z - mz), z, x0)
            if best is None or score < best[0]:
                best = (score, run)
    if best is None:
        hang_sign(room, mat, plates, arrival, "the label of exit %d (to map %d)" % (ex.exit, ex.dm), approach)
    else:
        lay(room, best[1], plates)


def floor_run(room, arrival, n, kind):
    """The best run of n plates on the floor near where the player stands at
    arrival (x, z, row), in view: beside the cells it stands on, one or two
    levels in front of it, at its row if it can, clear of what stands on the
    floor; None where the floor has none."""
    ax, az, arow = arrival
    taken = used_columns(room)
    body = set(footprint(ax * 32 + 16, az * 24 + 12))
    best = None
    for z in range(az - LABEL_NEAR, az + LABEL_FAR + 1):
        for x0 in range(ax - LABEL_REACH_X, ax + LABEL_REACH_X - n + 2):
            run = [(x0 + i, z) for i in range(n)]
            if any(c in body for c in run) or not room.inside(run[0]) or not room.inside(run[-1]):
                continue
            row = room.ground.get(run[0])
            if row is HOLE or not run_fits(room, run, row, (), kind) or not in_view(room, run, row, arrival):
                continue
            hidden = sum(1 for c in run if c in taken)
            ahead = 0 if z in (az - 1, az - 2) else 1 if z < az else 2
            centre = x0 + (n - 1) / 2
            score = (hidden, row != arow, ahead, abs(centre - ax), abs(z - az), z, x0)
            if best is None or score < best[0]:
                best = (score, run)
    return best and best[1]


def place_map_label(room, arrival):
    """MAP and the map's number on the floor in front of where the player
    arrives; where the floor cannot show it, a sign over the player's head."""
    plates = labels.map_plates(room.mp.id)
    run = floor_run(room, arrival, len(plates), labels.MAP)
    if run:
        lay(room, run, plates)
        return
    ax, az, _ = arrival
    near = [(ax + dx, az) for dx in range(-LABEL_REACH_X, LABEL_REACH_X + 1) if room.inside((ax + dx, az))]
    hang_sign(room, near, plates, arrival, "the map label near the arrival at column %d level %d" % (ax + 1, az + 1))


def map_label_in_view(room, arrival):
    """A map label already laid that the player arriving here sees."""
    spot = arrival
    runs = {}
    for c, p in room.plates.items():
        runs.setdefault((room.ground[c], c[1]), []).append((c, p))
    for (x, z), (row, p) in room.signs.items():
        runs.setdefault((row, z, "sign"), []).append(((x, z), p))
    for key, cells in runs.items():
        row = key[0]
        for c, p in cells:
            if p != labels.MAP_WORD:
                continue
            run = [c]
            while any(d == (run[-1][0] + 1, run[-1][1]) and labels.MAP_DIGIT <= q < labels.MAP_WORD
                      for d, q in cells):
                run.append((run[-1][0] + 1, run[-1][1]))
            if in_view(room, run, row, spot):
                return True
    return False


def place_labels(room):
    """The exits' labels first (each belongs beside its own mat), then a map
    label near every arrival that sees none yet, and where a new game starts
    the text that teaches Jump."""
    for ex in room.mp.slots:
        if ex is not None and ex.dm >= 0:
            place_exit_label(room, ex)
    for arrival in arrivals_of(room):
        if not map_label_in_view(room, arrival):
            place_map_label(room, arrival)
    m, x, y, z = NEW_GAME_TILE
    if room.mp.id == m:
        place_text(room, (x - 1, z - 1, landing(room, (x - 1, z - 1), y)), labels.JUMP_TEXT, "the Jump text")
    for (x, y, z), name in sorted(room.objects.items()):
        if name.startswith("mrbt") and int(name[4:]) in FIGURE_NUMBERS:
            place_figure_label(room, (x, z, y + 1), FIGURE_NUMBERS[int(name[4:])], name)


def place_figure_label(room, villager, number, name):
    """The figure's number on the floor beside a villager whose figure wears
    none (labels.FIGURE_TYPES): in the level in front of it, under its feet
    on the screen, as centred on it as the floor allows; else beside it on
    its level, else in the level behind it. Laid after the other labels, so
    it takes no floor they need."""
    plates = labels.figure_plates(number)
    n = len(plates)
    vx, vz, row = villager
    taken = used_columns(room)
    reach = labels.FIGURE_REACH
    best = None
    for z in range(vz - reach, vz + reach + 1):
        for x0 in range(vx - reach - n + 1, vx + reach + 1):
            run = [(x0 + i, z) for i in range(n)]
            if (vx, vz) in run or not run_fits(room, run, row, (), None) or \
                    not in_view(room, run, row, villager):
                continue
            hidden = sum(1 for c in run if c in taken)
            side = 0 if z < vz else 1 if z == vz else 2
            score = (hidden, side, abs(x0 + (n - 1) / 2 - vx), x0)
            if best is None or score < best[0]:
                best = (score, run)
    if best is None:
        raise RoomError("map %d: no floor beside %s at column %d level %d for its number %d"
                        % (room.mp.id, name, vx + 1, vz + 1, number))
    lay(room, best[1], plates)


def place_text(room, arrival, plates, why):
    """A row of plates on the floor in view of the player standing at arrival."""
    run = floor_run(room, arrival, len(plates), None)
    if not run:
        raise RoomError("map %d: no room for %s" % (room.mp.id, why))
    lay(room, run, plates)


# --- Chests and enemy symbols ------------------------------------------------------

def read_symbol_classes(source_dir):
    """(first id, last id, weight class) of each run of the game's symbol
    table (actors/symbol_table.cpp). A symbol's weight class is the area whose
    battle background it fights on; the ids met again in later areas keep
    their earlier level but the background of the class they are in."""
    text = open(os.path.join(source_dir, "actors", "symbol_table.cpp"), encoding="utf-8").read()
    body = re.search(r"kSymbolClasses\[\] = \{(.*?)\n\};", text, re.S)
    if body is None:
        raise RoomError("actors/symbol_table.cpp: no symbol classes")
    rows = [tuple(int(n) for n in row) for row in
            re.findall(r"\{(\d+), (\d+), (\d+), (\d+), (\d+), (\d+)\}", body.group(1))]
    classes = [(first, last, cls) for first, last, cls, *_ in rows]
    if sum(last - first + 1 for first, last, _ in classes) != len(SYMBOL_IDS):
        raise RoomError("actors/symbol_table.cpp: the symbol classes do not cover ids 0..416")
    return classes


def used_columns(room):
    return {(x, z) for (x, _, z) in room.objects}


def open_floor(room, c, taken):
    """A cell of the plain floor that nothing else claims: no exit, trigger,
    arrival point, stair, wall, spring or object."""
    return (room.inside(c) and room.ground.get(c) is not HOLE and room.ground[c] == room.plain(c)
            and c not in room.locked and c not in room.stairs and c not in room.reserved
            and c not in room.walls and c not in room.springs and c not in room.floating
            and c not in room.base and c not in taken)


def put_on_ground(room, c, name):
    room.objects[(c[0], room.ground[c] - 1, c[1])] = name


def place_chests(rooms):
    """Each chest lies near one of the test machine's chest warps of its area,
    the chests of an area dealt over its warps in order, on open floor two to
    six cells from the warp's tile and two or more from every way in (the
    widest member arriving there stays clear of it)."""
    by_map = {room.mp.id: room for room in rooms}
    warps = {}
    for m, x, y, z in wm.CHEST_WARPS:
        warps.setdefault(wm.area_of_map(m), []).append((m, x, y, z))
    dealt = {}
    for chest in CHEST_IDS:
        area = wm.area_of_chest(chest)
        if area not in warps:
            raise RoomError("chest %d: no chest warp in area %s" % (chest, area))
        k = dealt.get(area, 0)
        dealt[area] = k + 1
        m, x, y, z = warps[area][k % len(warps[area])]
        room = by_map[m]
        tile = (x - 1, z - 1)
        taken = used_columns(room)
        ways_in = arrival_cells(room)
        near = [(tile[0] + dx, tile[1] + dz) for dx in range(-6, 7) for dz in range(-6, 7)
                if max(abs(dx), abs(dz)) >= 2]
        spots = [c for c in near if open_floor(room, c, taken) and
                 all(max(abs(c[0] - a[0]), abs(c[1] - a[1])) >= 2 for a in ways_in)]
        if not spots:
            raise RoomError("map %d: no open floor for chest %d near tile %s" % (m, chest, (x, y, z)))
        spot = min(spots, key=lambda c: (abs(c[0] - tile[0]) + abs(c[1] - tile[1]), c))
        put_on_ground(room, spot, "takara%03d" % chest)


def symbol_map(room):
    """A map of its area's field where symbols roam: not a village, an
    interior, a side-view map or a screen, and with a way in."""
    mp = room.mp
    return (field_map(mp) and not mp.flat and mp.slots and "mura" not in mp.name
            and "syuraku" not in mp.name and not mp.name.endswith("_an")
            and wm.area_of_map(mp.id) is not None)


def arrival_cells(room):
    """The cells where the player comes onto the room's map: through its
    exits and at the arrival tiles."""
    arrivals = []
    for ex in room.mp.slots:
        if ex is not None:
            ax, _, az = arrival_point(ex)
            arrivals.append((int(ax) // 32, int(az) // 24))
    return arrivals + [(x - 1, z - 1) for m, x, _, z in wm.ARRIVAL_TILES if m == room.mp.id]


def symbol_spots(room):
    """Open floor cells with open floor all round (the widest symbol spans two
    cells), away from every way in."""
    taken = used_columns(room)
    arrivals = arrival_cells(room)
    spots = []
    for c in sorted(room.ground, key=lambda c: (c[1], c[0])):
        ring = [(c[0] + dx, c[1] + dz) for dx in (-1, 0, 1) for dz in (-1, 0, 1)]
        if not all(open_floor(room, n, taken) and room.ground[n] == room.ground[c] for n in ring):
            continue
        if any(abs(c[0] - a[0]) + abs(c[1] - a[1]) < SYMBOL_CLEARANCE for a in arrivals):
            continue
        spots.append(c)
    return spots


def place_symbols(rooms, classes):
    """The symbols of each weight class are dealt, in id order, over the
    symbol maps of the area of the same number, and spread over each map's
    open floor."""
    maps_of_area = {}
    for room in rooms:
        if symbol_map(room):
            maps_of_area.setdefault(wm.area_of_map(room.mp.id), []).append(room)
    for first, last, area in classes:
        rooms_here = [r for r in maps_of_area.get(area, []) if symbol_spots(r)]
        if not rooms_here:
            raise RoomError("symbols %d..%d: no map of area %d has room for them" % (first, last, area))
        dealt = {}
        for k, symbol in enumerate(range(first, last + 1)):
            dealt.setdefault(rooms_here[k % len(rooms_here)].mp.id, []).append(symbol)
        for room in rooms_here:
            ids = dealt.get(room.mp.id, [])
            spots = symbol_spots(room)
            placed = []
            # Evenly over the map's open floor, each clear of the ones before.
            order = [spots[(len(spots) * (2 * i + 1)) // (2 * len(ids))] for i in range(len(ids))] + spots
            for symbol in ids:
                spot = next((c for c in order if all(max(abs(c[0] - p[0]), abs(c[1] - p[1])) > 2
                                                     for p in placed)), None)
                if spot is None:
                    raise RoomError("map %d: no open floor left for symbol %d" % (room.mp.id, symbol))
                placed.append(spot)
                put_on_ground(room, spot, "teki%03d" % symbol)


def check_vocabulary(rooms):
    for room in rooms:
        for name in room.objects.values():
            if name not in VOCABULARY:
                raise RoomError("map %d names the unknown object %r" % (room.mp.id, name))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir, out_dir = argv[1], argv[2]
    try:
        _, _, rooms = build_rooms(source_dir)
        check_vocabulary(rooms)
    except (RoomError, gen.WorldError) as error:
        print("rooms: %s" % error, file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    for room in rooms:
        path = os.path.join(out_dir, room.mp.name + ".csv")
        data = room.text().encode("ascii")
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue  # unchanged: keep the file's time
        except OSError:
            pass
        with open(path + ".part", "wb") as f:
            f.write(data)
        os.replace(path + ".part", path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
