#!/usr/bin/env python3
"""Lays the world's exits and triggers on their maps and writes them out as
the compiled-in tables core/exit_table_data.cpp and core/event_trigger_data.cpp.

    generate.py SOURCE_DIR [OUTPUT_DIR]

SOURCE_DIR is the root of the game's sources (the map table is read from
field/map_info.cpp, the exits the story opens and closes from
actors/kikuo_exits.cpp); OUTPUT_DIR defaults to SOURCE_DIR/core. The output only
depends on the inputs: running it twice gives the same files.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the build runs us
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import labels  # noqa: E402
import solids  # noqa: E402
import world_model as wm  # noqa: E402

MAP_COUNT = 412
SLOTS = 14
# How many exits of each facing kind the world has.
KIND_TOTALS = {0: 304, 4: 311, 2: 142, 6: 148, 8: 22, 9: 11, 10: 4, 11: 10, 12: 48}
HOLE_KINDS = (8, 9, 10, 11)
COMPLEMENT = {0: 4, 4: 0, 2: 6, 6: 2}


class WorldError(Exception):
    pass


# --- The map table ----------------------------------------------------------

def read_maps(source_dir):
    text = open(os.path.join(source_dir, "field", "map_info.cpp"), encoding="utf-8").read()
    rows = re.findall(r'\{"([^"]*)", (\d+), (\d+), (\d+)\},\s*// (\d+)', text)
    if len(rows) != MAP_COUNT:
        raise WorldError("field/map_info.cpp: expected %d map rows, found %d" % (MAP_COUNT, len(rows)))
    camera_rows = {}
    table = re.search(r"kCameraRows\[\] = \{(.*?)\};", text, re.S)
    if table is None:
        raise WorldError("field/map_info.cpp: no camera rows")
    for first, last, row in re.findall(r"\{(\d+), (\d+), (-?\d+)\}", table.group(1)):
        camera_rows.update((m, int(row)) for m in range(int(first), int(last) + 1))
    depths = read_camera_depths(source_dir)
    try:
        halves = sorted({half_y for _, half_y, _ in solids.read_member_boxes(source_dir)})
    except solids.SolidsError as error:
        raise WorldError(str(error))
    maps = []
    for i, (name, sx, sy, sz, mid) in enumerate(rows):
        if int(mid) != i:
            raise WorldError("field/map_info.cpp: map row %d is numbered %s" % (i, mid))
        maps.append(Map(i, name, int(sx), int(sy), int(sz), camera_rows.get(i, -1), depths.get(i, 0),
                        halves))
    return maps


def read_camera_depths(source_dir):
    """map -> the pixels by which the field player shifts its camera's depth
    there (actors/kikuo.cpp, read, not copied)."""
    text = open(os.path.join(source_dir, "actors", "kikuo.cpp"), encoding="utf-8").read()
    hit = re.search(r"kCameraDepthByMap\[\] = \{(.*?)\};", text, re.S)
    if hit is None:
        raise WorldError("actors/kikuo.cpp: no camera depth table")
    return {int(m): int(d) for m, d in re.findall(r"\{(\d+), (-?\d+)\}", hit.group(1))}


# The field camera: the view, the depths between which it follows the player
# (from the nearest and farthest levels of the map, which is one region: the
# rooms have no region markers), where it holds still on a map too shallow
# for that or whose camera keeps one row, and the depth shift of a few maps.
VIEW_HEIGHT = 384
HALF_Y = 30
# The player's figure as the field draws it about its centre: (left, top,
# right, bottom) in pixels. Its sheets' cells are 160 pixels square and drawn
# centred on the player; the sample figures stand 78 pixels tall and 34 wide
# in the middle of theirs (tools/gen_images.cpp, PaintPerson).
FIGURE = (-17, -40, 17, 38)


def view_levels(sy, sz, floor, camera_row, depth_shift=0, halves=(HALF_Y,)):
    """The first and last level (counted from 0) on which a player standing
    on the floor row shows inside the view once the camera settles: the
    whole of its figure (FIGURE), whichever member leads (`halves`: the
    members' half heights; the figure is drawn about the centre, a taller
    member's higher). A map whose camera follows the player shows all of
    them, but for the nearest (or farthest) levels that its depth shift
    takes below (or above) the view. A side-view map (one level) shows its
    only level, or its floor lies where the camera does not show it."""
    low, high = 162.0, (sz - 1) * 24.0 - 120
    shown = []
    for level in range(sz):
        z = level * 24.0 + 12
        inside = True
        for half_y in halves:
            if sz == 1:
                z, cz = 12.0, 66.0  # the side view's fixed depth
            elif high <= low:
                cz = 192 - half_y - 32 if camera_row == -1 else 232
            else:
                cz = min(max(z, low), high)
            cz += depth_shift
            y = floor * 16.0 - half_y
            cy = y - 192 if camera_row == -1 else (camera_row - 12) * 16.0
            centre = y - z - cy + cz
            inside = inside and 0 <= centre + FIGURE[1] and centre + FIGURE[3] <= VIEW_HEIGHT
        if inside:
            shown.append(level)
    if not shown or shown != list(range(shown[0], shown[-1] + 1)):
        raise WorldError("a floor at row %d of a map %d deep shows on no run of levels" % (floor, sz))
    return shown[0], shown[-1]


def read_trigger_capacity(source_dir):
    """How many triggers the game holds: kTriggerCapacity of core/event_triggers.h."""
    with open(os.path.join(source_dir, "core", "event_triggers.h"), encoding="utf-8") as f:
        text = f.read()
    hit = re.search(r"kTriggerCapacity = (\d+)", text)
    if hit is None:
        raise WorldError("core/event_triggers.h: no kTriggerCapacity")
    return int(hit.group(1))


def read_gates(source_dir):
    """The exits the story opens and closes, as (map, exit): the rows of the
    field player's gate table. Whether one is open depends on the progress, a
    flag or the field action, so the joining tree never counts on it."""
    text = open(os.path.join(source_dir, "actors", "kikuo_exits.cpp"), encoding="utf-8").read()
    table = re.search(r"kExitGates\[\] = \{(.*?)\n\};", text, re.S)
    rows = re.findall(r"^\s*\{(\d+), (\d+), \[\]", table.group(1), re.M) if table else []
    if not rows or len(rows) != table.group(1).count("[]"):
        raise WorldError("actors/kikuo_exits.cpp: the exit gate table was not understood")
    return {(int(m), int(e)) for m, e in rows}


class Map:
    def __init__(self, mid, name, sx, sy, sz, camera_row=-1, depth_shift=0, halves=(HALF_Y,)):
        self.id, self.name, self.sx, self.sy, self.sz = mid, name, sx, sy, sz
        self.camera_row = camera_row
        self.depth_shift = depth_shift  # pixels the field player shifts its camera's depth by
        base = name.split("_")[0] if "_" in name else name.rstrip("0123456789")
        self.area = base
        self.flat = sz == 1
        self.tall = sy > 20
        self.floor = wm.floor_row(mid, sy)
        # The levels the camera shows the floor on: the rooms wall the rest off.
        try:
            self.near, self.far = view_levels(sy, sz, self.floor, camera_row, depth_shift, halves)
        except WorldError as error:
            raise WorldError("map %d: %s" % (mid, error))
        count = wm.exit_count(mid)
        if not 0 <= count <= SLOTS:
            raise WorldError("map %d cannot have %d exits" % (mid, count))
        self.slots = [None] * count

    def free(self):
        return [i for i, s in enumerate(self.slots) if s is None]


class Exit:
    """One exit while the world is laid out."""

    def __init__(self, m, e, dm, de, kind=None, place=None):
        self.map, self.exit, self.dm, self.de = m, e, dm, de
        self.kind, self.place = kind, place


class Link:
    """Two exits that lead to each other, of a type chosen late."""

    def __init__(self, a, ea, b, eb, how=None):
        self.a, self.ea, self.b, self.eb, self.how = a, ea, b, eb, how


# --- Laying out the links ---------------------------------------------------

class World:
    def __init__(self, maps, gates=frozenset(), shut=frozenset()):
        self.maps = maps
        self.gates = gates
        self.shut = shut  # (map, exit) of the doorways that stay shut (labels.shut_exits)
        self.fixed = {(r[0], r[1]) for r in wm.FIXED_EXITS}
        self.exits = {}
        self.links = []
        self.reached = set()

    def put(self, ex):
        slots = self.maps[ex.map].slots
        if not 0 <= ex.exit < len(slots):
            raise WorldError("map %d has no exit %d" % (ex.map, ex.exit))
        if slots[ex.exit] is not None:
            raise WorldError("map %d exit %d is laid twice" % (ex.map, ex.exit))
        slots[ex.exit] = ex
        self.exits[(ex.map, ex.exit)] = ex

    def lowest_free(self, m):
        free = self.maps[m].free()
        if not free:
            raise WorldError("map %d has no exit left" % m)
        return free[0]

    def closed_to_tree(self, ex):
        """A gated exit, unless it is laid by hand: the gated ways laid by hand
        (the tunnel, the road to the graveyard, the drop under the castle's
        hall) are the ways the story takes once they open."""
        return (ex.map, ex.exit) in self.gates and (ex.map, ex.exit) not in self.fixed

    def open_free(self, m):
        """The free exits of map m that no story gate closes."""
        return [e for e in self.maps[m].free() if (m, e) not in self.gates]

    def link(self, a, b, how=None, ea=None, eb=None):
        """Joins a free exit of map a with one of map b, their lowest free
        ones unless given."""
        ea = self.lowest_free(a) if ea is None else ea
        self.put(Exit(a, ea, b, -1))
        eb = self.lowest_free(b) if eb is None else eb
        self.put(Exit(b, eb, a, ea))
        self.exits[(a, ea)].de = eb
        self.links.append(Link(a, ea, b, eb, how))

    def lay_fixed(self):
        for row in wm.FIXED_EXITS:
            m, e, dm, de, x, y, z, w, h, d, kind = row
            self.put(Exit(m, e, dm, de, kind, (x, y, z, w, h, d)))
        for m, e, kind in wm.ARRIVAL_ONLY:
            self.put(Exit(m, e, -1, -1, kind))
        for row in wm.FIXED_EXITS:
            m, e, dm, de, kind = row[0], row[1], row[2], row[3], row[10]
            if dm < 0 or (dm, de) in self.exits:
                continue
            back = COMPLEMENT.get(kind, 12 if kind in HOLE_KINDS else 8)
            self.put(Exit(dm, de, m, e, back))
        for src, dm, de, kind in wm.ONE_WAY:
            free = self.maps[src].free()
            if not free:
                raise WorldError("map %d has no exit left for its one-way exit" % src)
            self.put(Exit(src, free[-1], dm, de, kind))
        for m, pairs in wm.SAME_MAP_PAIRS.items():
            for _ in range(pairs):
                self.link(m, m)
        for a, b, how in wm.DESIGNED_LINKS:
            self.link(a, b, how)

    def base_of(self, m):
        """The map whose doors an interior ("..._an") opens from."""
        name = self.maps[m].name
        hit = re.match(r"(.*_[a-z])n$", name)
        if not hit:
            return None
        for other in self.maps:
            if other.name == hit.group(1):
                return other.id
        return None

    def reach_from(self, start, gated=False):
        """Adds to self.reached every map the player can walk to from `start`
        through the exits laid so far, one-way exits included, and gated ones
        only with `gated`."""
        todo = [start]
        self.reached.add(start)
        while todo:
            m = todo.pop()
            for ex in self.maps[m].slots:
                if ex is None or (not gated and self.closed_to_tree(ex)):
                    continue
                if 0 <= ex.dm < MAP_COUNT and ex.dm not in self.reached:
                    self.reached.add(ex.dm)
                    todo.append(ex.dm)

    def lay_tree(self):
        """Joins every map to the world: each map in turn, unless the player
        can already walk to it, is linked to the latest reachable map that
        still has a free exit: an interior to its village, other maps to
        their own area (its open maps before its interiors), and the first
        map of an area to the end of the one before. The tree is laid over
        exits the story never closes: a gated exit is not walked through and,
        but for a room its area has no open exit left for (tree_parent), not
        taken, so the story never has to pass one to get on (the gated exits
        are paired by lay_rest and become extra ways)."""
        self.reached = set()
        self.reach_from(1)
        order = [m.id for m in self.maps if m.slots and m.id != 1]
        joined = [1]
        passed = set()
        for m in order:
            if m in self.reached:
                joined.append(m)
                continue
            if not self.open_free(m):
                continue  # reached through another map of its group, or through a gate only
            parent, slot = self.tree_parent(m, joined, passed)
            self.link(parent, m, ea=slot, eb=self.open_free(m)[0])
            self.reach_from(m)
            joined.append(m)
        self.reach_from(1, gated=True)
        loose = [m.id for m in self.maps if m.slots and m.id not in self.reached]
        if loose:
            raise WorldError("maps not joined to the world: %s" % loose)

    def unpassed(self, m, passed):
        return [e for e in self.maps[m].free() if (m, e) not in passed]

    def tree_parent(self, m, joined, passed):
        """The map m is joined to and the exit of it that m takes. A parent
        whose next exit is gated passes it over (lay_rest pairs it later) and
        m goes on to the next choice, so the maps after m keep the exits they
        would have had. Where its own area has no open exit left, m is a room
        of the area behind the gate it met there (the castle's side rooms
        behind the seals)."""
        area = self.maps[m].area
        base = self.base_of(m)
        refused = []
        while True:
            skip = {p for p, _ in refused}
            candidates = [p for p in reversed(joined) if p not in skip and self.unpassed(p, passed)]
            same_area = [p for p in candidates if self.maps[p].area == area]
            same_area.sort(key=lambda p: self.base_of(p) is not None)  # stable: latest first
            behind = [(p, e) for p, e in refused if p == base or self.maps[p].area == area]
            if base is not None and base in candidates:
                parent = base
            elif same_area:
                parent = same_area[0]
            elif behind:
                return behind[0]
            elif candidates:
                parent = candidates[0]
            elif refused:
                refused = []  # only gated exits came next: take the open ones after them
                continue
            else:
                raise WorldError("no joined map has a free exit for map %d" % m)
            nxt = self.unpassed(parent, passed)[0]
            if (parent, nxt) not in self.gates:
                return parent, nxt
            passed.add((parent, nxt))
            refused.append((parent, nxt))

    def doors(self, a, b):
        """True when one map is the other's interior: more doors between them."""
        return self.base_of(a) == b or self.base_of(b) == a

    def links_between(self, a, b):
        return sum(1 for ln in self.links if {ln.a, ln.b} == {a, b})

    def lay_rest(self):
        """Pairs the exits still free, each with the nearest map that has one,
        its own area first; the map with the most free exits goes first so
        that no map is left with exits that only it could take."""
        while True:
            free = {m.id: len(m.free()) for m in self.maps if m.free()}
            if not free:
                return
            m = max(free, key=lambda k: (free[k], -k))
            others = [o for o in free if o != m]
            if not others:
                raise WorldError("map %d is left with %d free exits" % (m, free[m]))
            area = self.maps[m].area
            o = min(others, key=lambda k: (not self.doors(m, k), self.maps[k].area != area,
                                           self.links_between(m, k), abs(k - m), k))
            self.link(min(m, o), max(m, o))


# --- Facing kinds ------------------------------------------------------------

def assign_kinds(world):
    counts = {k: 0 for k in KIND_TOTALS}
    for ex in world.exits.values():
        if ex.kind is not None:
            counts[ex.kind] += 1
    left = {k: KIND_TOTALS[k] - counts[k] for k in KIND_TOTALS}
    holes = sum(left[k] for k in HOLE_KINDS)
    open_links = [ln for ln in world.links if ln.how is None]
    n_drop, n_ew, n_ns = left[12], left[2], left[0]
    if (holes != n_drop or left[6] != n_ew or left[4] != n_ns
            or n_drop + n_ew + n_ns != len(open_links)):
        raise WorldError("facing kinds do not balance: %d links for %s" % (len(open_links), left))

    def flat(ln):
        return world.maps[ln.a].flat or world.maps[ln.b].flat

    def height(ln):
        return max(world.maps[ln.a].sy, world.maps[ln.b].sy)

    def door(ln):
        return world.doors(ln.a, ln.b)

    def up(ln):
        return world.maps[ln.a].area in wm.UP_AREAS

    def breadth(ln):
        # Room along the east and west sides: shallow maps keep their exits
        # on the near and far sides, which are long.
        return min(world.maps[ln.a].sz, world.maps[ln.b].sz)

    # Side-view maps can only be left sideways or through the floor.
    flat_links = [ln for ln in open_links if flat(ln)]
    others = [ln for ln in open_links if not flat(ln)]
    for ln in flat_links:
        ln.how = "EW"
    n_ew -= len(flat_links)
    # Interiors open from their village through doors in its far side.
    others.sort(key=lambda ln: (door(ln), not up(ln), -height(ln), ln.a, ln.b))
    for ln in others[:n_drop]:
        ln.how = "DROP"
    rest = sorted(others[n_drop:], key=lambda ln: (door(ln), -breadth(ln), ln.a, ln.b))
    for ln in rest[:n_ew]:
        ln.how = "EW"
    for ln in rest[n_ew:]:
        ln.how = "NS"

    # Which of the two ends has which kind; side-view maps keep one exit per side.
    sides = {}
    hole_pool = []
    for k in HOLE_KINDS:
        hole_pool += [k] * left[k]
    for ln in world.links:
        ea, eb = world.exits[(ln.a, ln.ea)], world.exits[(ln.b, ln.eb)]
        if ea.kind is not None:
            continue
        if ln.how == "EW":
            ka, kb = 6, 2
            if (ln.a, 6) in sides or (ln.b, 2) in sides:
                ka, kb = 2, 6
            for m, k in ((ln.a, ka), (ln.b, kb)):
                if world.maps[m].flat:
                    sides[(m, k)] = True
        elif ln.how == "NS":
            ka, kb = 0, 4
        else:
            hole = hole_pool.pop(0)
            ka, kb = (12, hole) if up(ln) else (hole, 12)
        ea.kind, eb.kind = ka, kb


def how_kinds(how):
    return {"EW": (6, 2), "NS": (0, 4)}[how]


def assign_designed_kinds(world):
    for ln in world.links:
        if ln.how in ("EW", "NS"):
            ka, kb = how_kinds(ln.how)
            world.exits[(ln.a, ln.ea)].kind = ka
            world.exits[(ln.b, ln.eb)].kind = kb


# --- Boxes ---------------------------------------------------------------------

def spread(count, size, first=1):
    """Centres for `count` boxes evenly along a side of `size` tiles."""
    return [max(first, min(size, round((i + 1) * size / (count + 1)))) for i in range(count)]


def label_width(ex, shut=frozenset()):
    """How many plates the label of a way out reads across (rooms.py lays
    it): the digits of the map it leads to, one plate for a way to another
    place of the same map (SAME MAP) or a doorway that stays shut (SHUT)."""
    if ex.dm < 0 or ex.dm == ex.map or (ex.map, ex.exit) in shut:
        return 1
    return len(str(ex.dm))


def door_width(ex, width, shut=frozenset()):
    """The width of a doorway in the near or far side: `width` columns, or
    as many more by pairs as its label needs, so that every plate of the
    label lies in line with the doorway (walking on from any digit takes
    the way out) and the box keeps its middle, where the player arrives."""
    while width < label_width(ex, shut):
        width += 2
    return width


def box_columns(x, w):
    """The first and last column (counted from 0) of a box w wide at x."""
    left, right = tile_box(x, 0, 0, w, 0, 0)[:2]
    return left // 32, (right - 1) // 32


def doors_apart(mp, xs, widths):
    """Whether doorways of these widths at these columns lie inside the map,
    a column of wall at least between two of them."""
    spans = [box_columns(x, w) for x, w in zip(xs, widths)]
    return all(0 <= a <= b < mp.sx for a, b in spans) and all(
        nxt[0] - cur[1] >= 2 for cur, nxt in zip(spans, spans[1:]))


def place_exits(world):
    for mp in world.maps:
        todo = [ex for ex in mp.slots if ex is not None and ex.place is None]
        by_kind = {}
        for ex in todo:
            side = "hole" if ex.kind in HOLE_KINDS else ex.kind
            by_kind.setdefault(side, []).append(ex)
        f = mp.floor
        edge_height = min(4, f + 1) if f >= 1 else 1
        for side in (0, 4):
            exs = by_kind.get(side, [])
            z = mp.far + 2 if side == 0 else mp.near
            xs = spread(len(exs), mp.sx - 1)
            widths = [door_width(ex, 2, world.shut) for ex in exs]
            if not doors_apart(mp, xs, widths):
                xs = spread(len(exs), mp.sx)
                widths = [door_width(ex, 1, world.shut) for ex in exs]
                if not doors_apart(mp, xs, widths):
                    raise WorldError("map %d: no room for its doorways on the %s side"
                                     % (mp.id, "far" if side == 0 else "near"))
            for ex, x, width in zip(exs, xs, widths):
                ex.place = (x, f, z, width, edge_height, 1)
        for side in (2, 6):
            exs = by_kind.get(side, [])
            x = 0 if side == 2 else mp.sx + 1
            if mp.flat:
                if len(exs) > 1:
                    raise WorldError("side-view map %d has %d exits on one side" % (mp.id, len(exs)))
                for ex in exs:
                    ex.place = (x, f, 1, 1, edge_height, 1)
                continue
            depth = 2
            shown = mp.far - mp.near + 1
            zs = [mp.near + z for z in spread(len(exs), shown, depth)]
            if any(b - a < 3 for a, b in zip(zs, zs[1:])):
                depth = 1
                zs = [mp.near + z for z in spread(len(exs), shown)]
            for ex, z in zip(exs, zs):
                ex.place = (x, f, z, 1, edge_height, depth)
        spots = floor_spots(mp)
        for ex in by_kind.get("hole", []) + by_kind.get(12, []):
            if not spots:
                raise WorldError("map %d has no room left in its floor for exit %d" % (mp.id, ex.exit))
            x, z = spots.pop(0)
            depth = 1 if mp.flat else 2
            if ex.kind == 12:
                y = 0 if mp.tall else f - 4
                ex.place = (x, y, z, 2, 1, depth)
            else:
                y = mp.sy if mp.sy - f >= 2 else f + 1
                ex.place = (x, y, z, 2, 1, depth)


def way_in(world, m):
    """The exit by which the player first comes into map m: the one from the
    latest map before it, else its first exit."""
    slots = world.maps[m].slots
    before = [ex for ex in slots if 0 <= ex.dm < m]
    return max(before, key=lambda ex: ex.dm) if before else slots[0]


def line_triggers():
    for row in wm.TRIGGERS:
        if row[2] == 5:
            yield row[0], row[5], row[7][1]


def turn_line_entries(world):
    """A line trigger fires when the player walks across it from the way in,
    so the way in has to lie on the side where it does not fire: the kinds
    of its link turn round when it comes in from the wrong side."""
    wanted = {0: 2, 1: 6, 4: 4, 5: 0}  # line mode -> kind of the way in
    for m, mode, _ in line_triggers():
        ex = way_in(world, m)
        want = wanted.get(mode)
        if want is None or ex.kind not in COMPLEMENT or ex.kind == want:
            continue
        if COMPLEMENT[ex.kind] != want:
            continue  # comes in across the line's axis: placed by move_line_entries
        back = world.exits[(ex.dm, ex.de)]
        ex.kind, back.kind = want, COMPLEMENT[want]


def move_line_entries(world):
    """Slides the way in along its side (or its hole) to before the line."""
    for m, mode, n in line_triggers():
        mp = world.maps[m]
        ex = way_in(world, m)
        x, y, z, w, h, d = ex.place
        if mode in (4, 5) and ex.kind not in (0, 4):
            z = max(1, n - 2) if mode == 4 else min(mp.sz, n + 2)
            d = min(d, z) if mode == 4 else d
            ex.place = (x, y, z, w, h, d)
        elif mode in (0, 1) and ex.kind not in (2, 6):
            x = max(1, n - 3) if mode == 0 else min(mp.sx - 1, n + 3)
            ex.place = (x, y, z, w, h, d)


def floor_spots(mp):
    """Places for holes and openings inside the floor, away from the edges and
    from one another, the middle of the map first."""
    xs = list(range(3, mp.sx - 2, 4)) or [max(1, mp.sx // 2)]
    zs = [1] if mp.flat else (list(range(mp.near + 3, mp.far + 1, 4)) or [(mp.near + mp.far) // 2 + 1])
    cx, cz = mp.sx / 2, mp.sz / 2
    spots = [(x, z) for x in xs for z in zs]
    spots.sort(key=lambda s: (abs(s[0] - cx) + abs(s[1] - cz), s))
    return spots


class Trigger:
    def __init__(self, row):
        (self.map, self.event, self.kind, self.hint, self.param, self.line,
         self.keys, self.place) = row


def place_triggers(world, exits_by_map):
    triggers = [Trigger(row) for row in wm.TRIGGERS]
    entry_number = {}
    screen_number = {}
    wall_used = {}
    for t in triggers:
        mp = world.maps[t.map]
        if t.kind == 4:
            n = entry_number.get(t.map, 0)
            entry_number[t.map] = n + 1
            t.box = (n, 0, 0, 1, 1)
        elif t.kind == 5:
            axis, n = t.place
            t.box = (n if axis == "x" else 1, n if axis == "y" else 1, n if axis == "z" else 1, 1, 1)
        elif t.place is not None:
            t.box = t.place
        elif t.kind == 3:
            # Spots in the middle of the map, a few columns apart.
            n = screen_number.get(t.map, 0)
            screen_number[t.map] = n + 1
            t.box = (min(mp.sx, max(1, mp.sx // 2) + 4 * n), mp.floor, (mp.near + mp.far) // 2 + 1, 1, 1)
        else:
            # A signboard or counter against the far wall (the farthest level
            # the camera shows), clear of the doors there.
            z = 1 if mp.flat else mp.far + 1
            taken = wall_used.setdefault(t.map, set())
            for ex in exits_by_map.get(t.map, []):
                x, _, ez, w, _, _ = ex.place
                if ez >= z:
                    taken.update(range(x - 1, x + w + 1))
            x = next(c for c in list(range(4, mp.sx + 1, 3)) + list(range(1, mp.sx + 1))
                     if c not in taken)
            taken.update({x - 1, x, x + 1})
            t.box = (x, mp.floor, z, 1, 1)
    return triggers


# --- Checks ------------------------------------------------------------------------

def tile_box(x, y, z, w, h, d):
    left, right = x * 32 - w * 16 - 16, x * 32 + w * 16 - 16
    if w % 2 == 0:
        left, right = left + 16, right + 16
    near, far = z * 24 - d * 12 - 12, z * 24 + d * 12 - 12
    if d % 2 == 0:
        near, far = near - 12, far - 12
    return left, right, (y - h) * 16, y * 16, near, far


def touch(a, b):
    return a[0] <= b[1] and b[0] <= a[1] and a[2] <= b[3] and b[2] <= a[3] and a[4] <= b[5] and b[4] <= a[5]


def check(world, triggers, trigger_capacity):
    fixed = {(r[0], r[1]) for r in wm.FIXED_EXITS}
    exits = sorted(world.exits.values(), key=lambda e: (e.map, e.exit))
    problems = []
    kinds = {}
    for ex in exits:
        kinds[ex.kind] = kinds.get(ex.kind, 0) + 1
    if kinds != KIND_TOTALS:
        problems.append("facing kinds %s" % kinds)
    for mp in world.maps:
        if any(s is None for s in mp.slots):
            problems.append("map %d has an exit left unlaid" % mp.id)
        for ex in mp.slots:
            if ex is not None and ex.kind in (0, 4) and ex.place[3] < label_width(ex, world.shut):
                problems.append("map %d: exit %d is narrower than its label (%d plates)"
                                % (mp.id, ex.exit, label_width(ex, world.shut)))
        boxes = [(ex, tile_box(*ex.place)) for ex in mp.slots if ex is not None]
        for i, (ea, ba) in enumerate(boxes):
            for eb, bb in boxes[i + 1:]:
                if touch(ba, bb) and not {(ea.map, ea.exit), (eb.map, eb.exit)} <= fixed:
                    problems.append("map %d: exits %d and %d touch" % (mp.id, ea.exit, eb.exit))
    reach, todo = {1}, [1]
    while todo:
        m = todo.pop()
        for ex in world.maps[m].slots:
            if ex.dm >= 0 and ex.dm not in reach:
                reach.add(ex.dm)
                todo.append(ex.dm)
    unreached = [m.id for m in world.maps if m.slots and m.id not in reach]
    if unreached:
        problems.append("maps not reached from map 1: %s" % unreached)
    if len(triggers) > trigger_capacity:
        problems.append("%d triggers, more than the game holds (kTriggerCapacity %d, core/event_triggers.h)"
                        % (len(triggers), trigger_capacity))
    for n, t in enumerate(triggers):
        if t.kind != 1:
            continue
        x, y, z, w, d = t.box
        box = tile_box(x, y, z, w, 1, d)
        for ex in world.maps[t.map].slots:
            if touch(box, tile_box(*ex.place)):
                problems.append("trigger %d touches exit %d of map %d" % (n, ex.exit, t.map))
    if problems:
        raise WorldError("\n".join(problems))


# --- Output --------------------------------------------------------------------------

HEADER = """// Generated by tools/world/generate.py from tools/world/world_model.py and the
// map table; edit those and run the generator (see tools/world/README.md).
"""


def exit_source(world):
    lines = [HEADER, '#include "core/exit_table.h"', "",
             "// map, exit, destination map, destination exit, x, y, z, width, height, depth, kind",
             "const ExitRow kWorldExitRows[] = {"]
    current = None
    for ex in sorted(world.exits.values(), key=lambda e: (e.map, e.exit)):
        if ex.map != current:
            current = ex.map
            lines.append("    // %d %s" % (ex.map, world.maps[ex.map].name))
        x, y, z, w, h, d = ex.place
        lines.append("    {%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d}," %
                     (ex.map, ex.exit, ex.dm, ex.de, x, y, z, w, h, d, ex.kind))
    lines += ["};", "const int kWorldExitRowCount = sizeof kWorldExitRows / sizeof kWorldExitRows[0];", ""]
    return "\n".join(lines)


def trigger_source(world, triggers):
    lines = [HEADER, '#include "core/event_triggers.h"', "", "#include <iterator>", "",
             "// map, event, kind, x, y, z, width, depth, hint kind, event parameter, line mode,",
             "// dialogue keys",
             "const TriggerRow kWorldTriggerRows[] = {"]
    for n, t in enumerate(triggers):
        keys = (list(t.keys) + ["", "", "", ""])[:4]
        x, y, z, w, d = t.box
        key_text = ", ".join('"%s"' % k for k in keys)
        lines.append("    {%d, EventOf(%d), %d, %d, %d, %d, %d, %d, %d, %d, %d, {%s}},  // %d %s" %
                     (t.map, t.event, t.kind, x, y, z, w, d, t.hint, t.param, t.line, key_text,
                      n, world.maps[t.map].name))
    lines += ["};",
              "static_assert(std::size(kWorldTriggerRows) <= kTriggerCapacity,",
              '              "the game holds every trigger of the world (kTriggerCapacity)");',
              "const int kWorldTriggerRowCount = sizeof kWorldTriggerRows / sizeof kWorldTriggerRows[0];",
              ""]
    return "\n".join(lines)


def layout(source_dir):
    """Lays out the whole world: every exit with its box and kind, and every
    trigger with its box. Returns (world, triggers)."""
    try:
        shut = labels.shut_exits(source_dir)
    except (OSError, ValueError) as error:
        raise WorldError(str(error))
    world = World(read_maps(source_dir), read_gates(source_dir), shut)
    world.lay_fixed()
    world.lay_tree()
    world.lay_rest()
    assign_designed_kinds(world)
    assign_kinds(world)
    for (m, e), place in wm.EXIT_PLACES.items():
        if (m, e) not in world.exits:
            raise WorldError("a place is given for map %d exit %d, which the map does not have" % (m, e))
        world.exits[(m, e)].place = place
    turn_line_entries(world)
    place_exits(world)
    move_line_entries(world)
    by_map = {}
    for ex in world.exits.values():
        by_map.setdefault(ex.map, []).append(ex)
    triggers = place_triggers(world, by_map)
    check(world, triggers, read_trigger_capacity(source_dir))
    return world, triggers


def build(source_dir):
    world, triggers = layout(source_dir)
    return exit_source(world), trigger_source(world, triggers)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir = argv[1]
    out_dir = argv[2] if len(argv) > 2 else os.path.join(source_dir, "core")
    try:
        exits, triggers = build(source_dir)
    except WorldError as error:
        print("world: %s" % error, file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    for name, text in (("exit_table_data.cpp", exits), ("event_trigger_data.cpp", triggers)):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
