"""The solid objects the game places on a field map, with their boxes, read
from the game's sources (not copied):
- the save crystal of a map with a save point (field/map_info.cpp's
  kSavePoints), a villager of type 0, placed on entering the map;
- the objects the room files name (game/field_object_names.cpp): villagers
  ("mrbt" and the type; their boxes in actors/murabito_types.cpp), chests
  (field/takara.cpp), push blocks (field/block.cpp), lifts (field/lift.cpp)
  and the gimmicks of field/ev_sikake.cpp's type table that are solid or that
  their families (field/gimmick_*.cpp) make solid once the player stands clear.

Villagers, chests and blocks fall onto the ground under them; a box here
reaches from where the object is made down to where it lands.
"""

import os
import re
from collections import namedtuple

# A box in pixels: x from left to right, y from top to bottom (down is +),
# z from front to back; `what` names the object and its cell.
Box = namedtuple("Box", "left right top bottom front back what")

CELL_X, CELL_Y, CELL_Z = 32, 16, 24


class SolidsError(Exception):
    pass


def _read(source_dir, path):
    with open(os.path.join(source_dir, path), encoding="utf-8") as f:
        return f.read()


def _halves(text, where):
    found = {k: float(v) for k, v in re.findall(r"\b(half[XYZ]) = (\d+);", text)}
    if len(found) != 3:
        raise SolidsError("%s: the box of the object was not understood" % where)
    return found["halfX"], found["halfY"], found["halfZ"]


def _constructor(text, cls, where):
    hit = re.search(r"\n%s::%s\(.*?\n\}" % (cls, cls), text, re.S)
    if hit is None:
        raise SolidsError("%s: no %s constructor" % (where, cls))
    return hit.group(0)


def _call_args(text, start):
    """The top-level arguments of the call whose '(' is at text[start]."""
    depth, args, arg = 0, [], ""
    for i in range(start, len(text)):
        c = text[i]
        if c == "(":
            depth += 1
            if depth == 1:
                continue
        elif c == ")":
            depth -= 1
            if depth == 0:
                args.append(arg.strip())
                return args
        elif c == "," and depth == 1:
            args.append(arg.strip())
            arg = ""
            continue
        arg += c
    raise SolidsError("an unclosed call")


def _position(expr, names, where):
    """The value of a maker's position argument: sums and products of the
    cell's x, y, z, the loop's k and numbers."""
    if not re.fullmatch(r"[xyzk0-9.+\-*%() ]+", expr):
        raise SolidsError("game/field_object_names.cpp: %s places an object at %r" % (where, expr))
    return float(eval(expr, {"__builtins__": {}}, names))  # noqa: S307 - checked to be arithmetic above


def _loop(body, at):
    """The values of k for a call at body[at]: those of the loop over k it
    stands in, else 0."""
    loops = list(re.finditer(r"for \(int k = 0; k < (\d+); \+\+k\) *", body[:at]))
    if loops:
        between = body[loops[-1].end():at]
        inside = between.count("{") > between.count("}") if between.startswith("{") else ";" not in between
        if inside:
            return range(int(loops[-1].group(1)))
    return [0]


def read_member_boxes(source_dir):
    """The half sizes (x, y, z) of the party's members' boxes, in member
    order, the hero first (actors/kikuo_move.cpp, kMemberBoxes)."""
    table = re.search(r"kMemberBoxes\[kPartySize\] = \{(.*?)\};", _read(source_dir, "actors/kikuo_move.cpp"), re.S)
    members = re.findall(r"\{([\d.]+), ([\d.]+), ([\d.]+), [\d.]+, [\d.]+\}", table.group(1)) if table else []
    if not members:
        raise SolidsError("actors/kikuo_move.cpp: the party's boxes were not understood")
    return [tuple(float(v) for v in m) for m in members]


def read_object_makers(source_dir):
    """name -> [(maker, its arguments, k)]: the calls of the makers of solid
    objects (Gimmick, Block, Lift) in each name's row of
    game/field_object_names.cpp, one for each k of a loop they stand in. The
    families ("mrbt", "takara") are known by their prefix."""
    text = _read(source_dir, "game/field_object_names.cpp")
    names = {}
    for line in text.splitlines():
        row = re.match(r'\s*N\("(\w+)", (.*)', line)
        if not row:
            continue
        body = row.group(2)
        calls = []
        for hit in re.finditer(r"\b(Gimmick|Block|Lift)\(", body):
            args = _call_args(body, hit.end() - 1)
            calls += [(hit.group(1), args, k) for k in _loop(body, hit.start())]
        names[row.group(1)] = calls
    if "vizov" not in names:
        raise SolidsError("game/field_object_names.cpp: the name table was not understood")
    return names


class Kinds:
    """What the game makes of each name: the villager, gimmick and block boxes
    and the calls of every named object's maker."""

    def __init__(self, source_dir):
        # Villagers: half sizes and shift by type.
        text = _read(source_dir, "actors/murabito_types.h")
        hit = re.search(r"int halfX = (\d+), halfY = (\d+), halfZ = (\d+);", text)
        if hit is None:
            raise SolidsError("actors/murabito_types.h: no default villager box")
        default = tuple(float(n) for n in hit.groups())
        self.villagers = {}
        for line in _read(source_dir, "actors/murabito_types.cpp").splitlines():
            row = re.match(r"\s*R\((\d+)\)(.*)", line)
            if not row:
                continue
            box = re.search(r"\.Box\((\d+), (\d+), (\d+)\)", row.group(2))
            shift = re.search(r"\.Shift\((-?\d+)\)", row.group(2))
            self.villagers[int(row.group(1))] = (
                tuple(float(n) for n in box.groups()) if box else default, float(shift.group(1)) if shift else 0.0)
        if 0 not in self.villagers:
            raise SolidsError("actors/murabito_types.cpp: no row for the save point")

        # Gimmicks: type -> (halves, row snap or None, solid).
        text = _read(source_dir, "field/ev_sikake.cpp")
        self.gimmicks = {}
        for t, hx, hy, hz, snap, solid in re.findall(
                r"\{(\d+), ([\d.]+), ([\d.]+), ([\d.]+), \w+, -?\d+, (kNoSnap|-?\d+), \w+, [\d.]+, [\d.]+, (\d),",
                text):
            self.gimmicks[int(t)] = ((float(hx), float(hy), float(hz)),
                                     None if snap == "kNoSnap" else float(snap), solid == "1")
        if not self.gimmicks:
            raise SolidsError("field/ev_sikake.cpp: the gimmick type table was not understood")
        self.turn_solid = self._turning_solid(source_dir)

        text = _read(source_dir, "field/block.cpp")
        table = re.search(r"kBlockTypes\[\] = \{(.*?)\};", text, re.S)
        rows = re.findall(r"\{\d+, ([\d.]+), ([\d.]+), ([\d.]+),", table.group(1)) if table else []
        if not rows:
            raise SolidsError("field/block.cpp: the block type table was not understood")
        self.blocks = {n + 1: tuple(float(v) for v in row) for n, row in enumerate(rows)}
        self.chest = _halves(_constructor(_read(source_dir, "field/takara.cpp"), "C_takara", "field/takara.cpp"),
                             "field/takara.cpp")
        self.lift = _halves(_constructor(_read(source_dir, "field/lift.cpp"), "C_lift", "field/lift.cpp"),
                            "field/lift.cpp")
        self.names = read_object_makers(source_dir)
        # The party's boxes: any member may lead, the widest reaches farthest.
        members = read_member_boxes(source_dir)
        self.leader = tuple(max(m[i] for m in members) for i in range(3))

    def _turning_solid(self, source_dir):
        """Gimmick types whose handlers set them solid (directly or through a
        helper of their file)."""
        types = set()
        folder = os.path.join(source_dir, "field")
        for name in sorted(os.listdir(folder)):
            if not (name.startswith("gimmick_") and name.endswith(".cpp")):
                continue
            text = _read(source_dir, os.path.join("field", name))
            bodies = dict(re.findall(r"\nvoid (\w+)\(C_evSikake& g\) \{(.*?)\n\}", text, re.S))
            solid = {f for f, body in bodies.items() if re.search(r"\bg\.solid = 1;", body)}
            grown = True
            while grown:
                more = {f for f, body in bodies.items() if f not in solid and
                        any(re.search(r"\b%s\(g\)" % s, body) for s in solid)}
                solid |= more
                grown = bool(more)
            rows = re.findall(r"case (\d+): return \{([^}]*)\}", text) + \
                re.findall(r"\{(\d+), \{([^}]*)\}\}", text)
            for t, handlers in rows:
                if {h.strip() for h in handlers.split(",")} & solid:
                    types.add(int(t))
        return types

    # --- Boxes -----------------------------------------------------------------------

    def villager(self, vtype, x, y, z, what):
        (hx, hy, hz), shift = self.villagers.get(vtype, self.villagers[0])
        x += shift
        y = (y // CELL_Y + 1) * CELL_Y - hy
        return Box(x - hx, x + hx, y - hy, y + hy, z - hz, z + hz, what)

    def save_crystal(self, cell, what):
        """The save point at its table's cell (counted from 1), as the field
        makes it on entering the map."""
        x, y, z = cell
        return self.villager(0, x * 32.0 - 16, y * 16.0 - 8, z * 24.0 - 12, what)

    def named(self, name, cell):
        """The solid boxes of the object a room file names at cell (x, y, z),
        where it is made, each with whether it falls."""
        cx, cy, cz = (cell[0] + 0.5) * CELL_X, (cell[1] + 0.5) * CELL_Y, (cell[2] + 0.5) * CELL_Z
        what = "%s in column %d, level %d" % (name, cell[0] + 1, cell[2] + 1)
        if re.fullmatch(r"mrbt\d{3}", name):
            return [(self.villager(int(name[4:]), cx, cy, cz, what), True)]
        if re.fullmatch(r"takara\d{3}", name):
            hx, hy, hz = self.chest
            return [(Box(cx - hx, cx + hx, cy - hy, cy + hy, cz - hz, cz + hz, what), True)]
        boxes = []
        for maker, args, k in self.names.get(name, []):
            def at(expr):
                return _position(expr, {"x": cx, "y": cy, "z": cz, "k": k}, name)
            if maker == "Gimmick":
                kind = self.gimmicks.get(int(args[0]))
                if kind is None or not (kind[2] or int(args[0]) in self.turn_solid):
                    continue
                (hx, hy, hz), snap, _ = kind
                x, y, z = at(args[4]), at(args[5]), at(args[6])
                if snap is not None:
                    y = (y // CELL_Y + 1) * CELL_Y - snap
            elif maker == "Block":
                hx, hy, hz = self.blocks.get(int(args[0]), (16.0, 16.0, 12.0))
                x, y, z = at(args[1]), at(args[2]), at(args[3])
                y = (y // CELL_Y + 1) * CELL_Y - hy
            else:
                hx, hy, hz = self.lift
                x, y, z = at(args[0]), at(args[1]), at(args[2])
            boxes.append((Box(x - hx, x + hx, y - hy, y + hy, z - hz, z + hz, what), maker == "Block"))
        return boxes


def landed(box, grid, falls):
    """The box reaching down to the ground it falls onto, if it falls."""
    if not falls:
        return box
    col, level = int((box.left + box.right) / 2 // CELL_X), int((box.front + box.back) / 2 // CELL_Z)
    if not (0 <= col < grid.mp.sx and 0 <= level < grid.mp.sz):
        return box
    land = grid.landing(col, level, int(box.bottom // CELL_Y))
    if land is None or land * CELL_Y <= box.bottom:
        return box
    return box._replace(bottom=float(land * CELL_Y))


def rested(box, grid, falls):
    """The box where it comes to rest: on the ground it falls onto, if it
    falls."""
    down = landed(box, grid, falls).bottom - box.bottom
    return box._replace(top=box.top + down, bottom=box.bottom + down)


def on_map(kinds, grid, save_point=None, resting=False):
    """Every solid box placed on the map of `grid`: its save crystal at the
    table's cell `save_point`, and the objects its room names; each reaching
    from where it is made down to where it lands, or with `resting` where it
    comes to rest."""
    settle = rested if resting else landed
    boxes = []
    if save_point is not None:
        what = "the save crystal in column %d, level %d" % (save_point[0], save_point[2])
        boxes.append(settle(kinds.save_crystal(save_point, what), grid, True))
    for name, x, y, z in grid.names:
        for box, falls in kinds.named(name, (x, y, z)):
            boxes.append(settle(box, grid, falls))
    return boxes
