"""The crane game on map 247, the race on map 251 and the fair's prizes.

The crane game: a box raised seven rows above the floor, too high to climb,
holds the prize pit; walls sixteen rows high behind it and on its right stop
the arm (it probes 12 pixels ahead of itself in depth and 48 to its right).
The arm hangs over the machine's front left corner, where a notch goes down
to the floor: a prize let go there drops onto the conveyor (variant 3 block
1355) that carries it out to the player, between two raised sides (the
chute), so nobody gets behind a prize that comes to rest at its end. The
credit digits stand on its front rim, the key prize and the five later
prizes in the pit within the arm's reach. The two buttons lie on the floor
left of the machine, level with the middle of the pit: the map's camera
follows the player's depth (100 pixels farther), so a player standing there
sees the claw over the pit the whole way, which one standing in front of
the machine would not, and one walking straight from the way in to them,
and from them to the chute's end, slides round the machine. Behind the
buttons a board of floor plates tells how to work it (labels.CRANE_BOARD);
a PRIZE sign lies beside the key prize, across the claw's way back from
home, and another beside the chute's end. The machine stands two levels
back from the room's front, clear of the near levels the map's camera
cannot show.

The fair's prizes (one in each of four attractions, for the grader of
progress 600): each stands in front of a booth (a wall three or four columns
wide and two levels deep right behind it), so its figure (an enemy's cells,
77 pixels wide, round a hit box of 32) hides nobody who has not touched it,
with a PRIZE sign on the floor in front of it, off the straight walk
between the map's ways in.

The race: the car starts far from the finish and follows its rails (two
corner pieces) round to the home stretch along depth level 6, which runs
through the checkpoint (column 41) and the finish (column 63) that the goal
gimmick watches. A player passes the checkpoint only high up: a single block
bridges the car's lane at row 6 in column 41, reached by stairs beside the
lane. The switch villager (type 116) who starts the race stands by the
stairs.
"""

import re

# The fair's prizes, one to a map, beside the crane's key prize.
FAIR_PRIZES = {"magisu2": 246, "magisu3": 249, "magisu4": 251, "magisu6": 253}

VOCABULARY = {"ufoarm", "ufobtnu", "ufobtnr", "ucre", "keihinm",
              "keihin1", "keihin2", "keihin3", "keihin4", "keihin5",
              "torace", "mrbt116"} | set(FAIR_PRIZES)

# The buttons and the race's starter; the prizes' way out along the conveyor
# and the checkpoint are cells, not objects, and are kept open by the
# reservations below.
WALKED_TO = {"ufobtnu", "ufobtnr", "mrbt116"} | set(FAIR_PRIZES)

CRANE_MAP = 247
RACE_MAP = 251

CONVEYOR = "3#1355"
PIT_RISE = 7        # rows above the floor: beyond any jump
WALL_RISE = 16      # as high as the arm hangs and above

# Crane cells (column, depth) on map 247.
PIT = [(x, z) for x in range(10, 19) for z in range(10, 19)]
HOME = (11, 11)                                  # the arm's home, over the chute
NOTCH = [(11, 10), (11, 11), (11, 12)]           # down to the floor under the home
CONVEYOR_CELLS = [(11, z) for z in range(7, 13)]  # from under the home out to the front
CHUTE_SIDES = [(x, z) for x in (10, 12) for z in range(8, 10)]
BACK_WALL = [(x, 19) for x in range(9, 20)]  # the room's far wall on map 247
SIDE_WALLS = [(x, z) for x in (9, 19) for z in range(10, 19)]
BUTTONS = {"ufobtnu": (4, 13), "ufobtnr": (7, 13)}
CREDITS = (15, 10)
PRIZES = {"keihinm": (14, 15), "keihin1": (13, 14), "keihin2": (15, 16),
          "keihin3": (16, 14), "keihin4": (17, 16), "keihin5": (14, 17)}
# The floor in front of the machine is kept free for the player's walk from
# the way in to the buttons and back to the chute's end, and so is the floor
# left of the machine. The map's camera stands 100 pixels farther than the
# player (actors/kikuo.cpp), so the levels nearer than a player's own lie
# below the screen: the chute ends six levels in, where its sign shows to a
# player who reaches the prize.
FRONT = [(x, z) for x in range(1, 21) for z in range(3, 10)] + [(x, z) for x in range(1, 9) for z in range(10, 19)]
# The board: its lines from the farthest level (the top of the screen) down,
# each from BOARD_COLUMN, behind the buttons (whose pictures stand 12 pixels
# farther than their cells, on the level behind them, clear of it).
BOARD_COLUMN, BOARD_LEVELS = 4, (18, 17, 16)
# PRIZE signs: beside the key prize in the pit, on its level and left of it,
# from the column left of the arm's home (the right of the pit is off the
# screen of a player on the buttons; the figure covers the cells round the
# prize): the claw's shadow, moving back from home, lies on the word when
# the claw is level with the prize, the cue the crane's advice and board name
# for stepping off the depth button. And beside the chute's end, where a won
# prize comes to rest (prize_sign; the level in front of it lies under the way
# out's labels, which hang at the bottom of the screen there).
PIT_SIGN = [(HOME[0] - 1 + k, PRIZES["keihinm"][1]) for k in range(3)]
PIT_SIGN_REACH = 2

# Race cells on map 251.
CAR_START = (10, 60)
CAR_CORNERS = {(40, 60): "3#350",   # heading +x turns to -z
               (40, 6): "3#400"}    # heading -z turns to +x
LANE = ([(x, 60) for x in range(10, 41)] + [(40, z) for z in range(6, 61)]
        + [(x, 6) for x in range(40, 70)])
CHECKPOINT = (41, 6)
CHECKPOINT_ROW = 6                              # the player's centre is then at y 66
STAIRS = [((36, 7), 19), ((37, 7), 16), ((38, 7), 13), ((39, 7), 10), ((40, 7), 7), ((41, 7), 6)]
VILLAGER = (34, 9)


def _room(rooms, world, m):
    for room in rooms:
        if room.mp.id == m:
            return room
    raise world.RoomError("map %d is not in the world" % m)


def _claim(room, world, cells, why):
    taken = world.used_columns(room)
    for c in cells:
        if not world.open_floor(room, c, taken):
            raise world.RoomError("map %d cell %s: no open floor for %s" % (room.mp.id, c, why))


def _raise(room, cells, row):
    for c in cells:
        room.ground[c] = row
        room.reserved.add(c)


def place_crane(room, world):
    f = room.f
    labels = world.labels
    # The room's own far wall, solid up to the sky, stops the arm as well.
    back = [c for c in BACK_WALL if c not in room.walls]
    machine = PIT + back + SIDE_WALLS + CHUTE_SIDES
    board = [[(BOARD_COLUMN + k, level) for k in range(len(line))]
             for line, level in zip(labels.CRANE_BOARD, BOARD_LEVELS)]
    signs = [PIT_SIGN, prize_sign(chute_rest(), 0)]
    plates = [c for run in board + signs for c in run if c not in PIT]
    _claim(room, world, machine + CONVEYOR_CELLS + list(BUTTONS.values()) + plates, "the crane game")
    _raise(room, [c for c in PIT if c not in NOTCH] + CHUTE_SIDES, f - PIT_RISE)
    _raise(room, back + SIDE_WALLS, f - WALL_RISE)
    for x, z in CONVEYOR_CELLS:
        room.blocks[(x, f, z)] = CONVEYOR
    room.reserved.update(CONVEYOR_CELLS + NOTCH + [c for c in FRONT if c not in room.locked])
    pit = f - PIT_RISE
    # The arm hangs eight rows above the pit, so a full drop of 104 pixels
    # leaves its claws just over the pit's floor.
    room.objects[(HOME[0], pit - 8, HOME[1])] = "ufoarm"
    for name, c in sorted(BUTTONS.items()):
        world.put_on_ground(room, c, name)
    world.put_on_ground(room, CREDITS, "ucre")
    for name, c in sorted(PRIZES.items()):
        world.put_on_ground(room, c, name)
    for run, line in zip(board, labels.CRANE_BOARD):
        world.lay(room, run, line)
    for sign in signs:
        world.lay(room, sign, labels.PRIZE_SIGN)


# A prize's figure is an enemy's, drawn about 77 pixels wide round the
# prize's centre: a player within 28 pixels of that centre (across and in
# depth) touches the prize; one farther back within two levels and less than
# a column across stands with its middle behind the figure (HIDDEN_DEPTH,
# HIDDEN_ACROSS).
TOUCH = 28
HIDDEN_DEPTH, HIDDEN_ACROSS = 48, 32
FIGURE_ACROSS = 52  # a player's middle this near the centre, across, overlaps the figure
# A fair prize keeps this many cells (Manhattan) from every way into its map.
FAIR_CLEARANCE = 4


def touches(centre, cell):
    """Whether a player standing in the middle of a cell touches the prize
    whose centre is at pixels (x, z)."""
    return abs((cell[0] + 0.5) * 32 - centre[0]) <= TOUCH and abs((cell[1] + 0.5) * 24 - centre[1]) <= TOUCH


def hidden(centre, cell):
    """Whether a player standing in the middle of a cell is behind the
    prize's figure without touching the prize."""
    dx, dz = (cell[0] + 0.5) * 32 - centre[0], (cell[1] + 0.5) * 24 - centre[1]
    return 0 < dz <= HIDDEN_DEPTH and abs(dx) < HIDDEN_ACROSS and not touches(centre, cell)


def prize_sign(centre, nearer, plates=3):
    """The cells of a PRIZE sign for the prize centred at (x, z) pixels,
    `nearer` levels in front of it: its gift box in the first column whose
    left edge lies half a column or more right of the prize's centre, the
    word on the two after it, so the figure, 77 pixels wide, leaves the word
    clear."""
    x0 = -int(-(centre[0] + 16) // 32)
    z = int(centre[1] // 24) - nearer
    return [(x0 + k, z) for k in range(plates)]


def booth(centre):
    """The cells behind a prize that its figure spans: the booth's wall."""
    cx, cz = int(centre[0] // 32), int(centre[1] // 24)
    return [(x, z) for x in range(cx - 2, cx + 3) for z in range(cz + 1, cz + 3)
            if 0 < (z + 0.5) * 24 - centre[1] <= HIDDEN_DEPTH and abs((x + 0.5) * 32 - centre[0]) < FIGURE_ACROSS]


def cells_round(centre):
    """The cells within reach of a prize's figure: (touching, hidden)."""
    cx, cz = int(centre[0] // 32), int(centre[1] // 24)
    near = [(x, z) for x in range(cx - 2, cx + 3) for z in range(cz - 2, cz + 4)]
    return [c for c in near if touches(centre, c)], [c for c in near if hidden(centre, c)]


def chute_rest():
    """The centre (x, z pixels) where a prize let go over the chute comes to
    rest: it slides four pixels a frame toward the viewer while its centre
    lies over the conveyor (field/gimmick_crane.cpp)."""
    levels = {z for _, z in CONVEYOR_CELLS}
    z = (HOME[1] + 0.5) * 24
    while int(z // 24) in levels:
        z -= 4
    return (HOME[0] + 0.5) * 32, z


def prize_shifts(makers):
    """How many pixels right of its cell's middle each fair prize stands:
    the x its maker places it at (x + N), from the object makers of
    game/field_object_names.cpp (solids.read_object_makers: name -> its
    calls)."""
    shifts = {}
    for name in FAIR_PRIZES:
        calls = [args for maker, args, _ in makers.get(name, []) if maker == "Gimmick" and args[:1] == ["63"]]
        hit = re.fullmatch(r"x(?: \+ (\d+))?", calls[0][4]) if len(calls) == 1 and len(calls[0]) == 7 else None
        if hit is None:
            raise ValueError("game/field_object_names.cpp: no prize %s" % name)
        shifts[name] = int(hit.group(1) or 0)
    return shifts


def prize_centre(name, cell, shifts):
    return ((cell[0] + 0.5) * 32 + shifts.get(name, 0), (cell[1] + 0.5) * 24)


def place_fair_prize(room, world, name, shift):
    """The prize on open floor nearest the middle of the map, clear of the
    ways in and, where it can, of the straight walk between them: a booth of
    wall right behind it as wide as its figure, the PRIZE sign on the floor
    in the level in front of it."""
    labels = world.labels
    taken = world.used_columns(room)
    points = world.arrival_cells(room)
    sx, sz = room.mp.sx, room.mp.sz
    # The columns of the near and far ways in and the levels of the side ones,
    # a column or level round them: the booth stays out of the straight walk
    # from one way in to another.
    ways = set()
    for cells in room.exit_mat_of.values():
        for x, z in cells:
            if z in (room.mp.near, room.mp.far):
                ways.update(("x", x + d) for d in (-1, 0, 1))
            if x in (0, sx - 1):
                ways.update(("z", z + d) for d in (-1, 0, 1))
    best = None
    for c in sorted(room.ground):
        centre = prize_centre(name, c, {name: shift})
        touching, _ = cells_round(centre)
        behind = booth(centre)
        sign = prize_sign(centre, 1, len(labels.PRIZE_SIGN))
        sides = [(c[0] - 1, c[1]), (c[0] + 1, c[1])]
        cells = [c] + touching + behind + sign + sides
        if not all(world.open_floor(room, n, taken) and room.ground[n] == room.ground[c] for n in cells):
            continue
        clearance = min((abs(n[0] - a[0]) + abs(n[1] - a[1]) for n in cells for a in points), default=99)
        if clearance < FAIR_CLEARANCE:
            continue
        in_way = any(("x", n[0]) in ways or ("z", n[1]) in ways for n in cells)
        score = (in_way, abs(c[0] - sx // 2) + abs(c[1] - sz // 2), c)
        if best is None or score < best[0]:
            best = (score, c, behind, sign)
    if best is None:
        raise world.RoomError("map %d: no open floor for %s and its booth" % (room.mp.id, name))
    _, c, behind, sign = best
    room.walls.update(behind)
    room.reserved.update([c] + sign)
    world.put_on_ground(room, c, name)
    world.lay(room, sign, labels.PRIZE_SIGN)


def place_race(room, world):
    f = room.f
    _claim(room, world, LANE + [c for c, _ in STAIRS] + [VILLAGER], "the race")
    for c in LANE:
        room.reserved.add(c)
    for (x, z), block in CAR_CORNERS.items():
        room.blocks[(x, f, z)] = block
    for c, row in STAIRS:
        room.ground[c] = row
        room.reserved.add(c)
    room.floating[CHECKPOINT] = CHECKPOINT_ROW
    room.objects[(CAR_START[0], f - 1, CAR_START[1])] = "torace"
    room.reserved.add(VILLAGER)
    world.put_on_ground(room, VILLAGER, "mrbt116")


def place(rooms, world):
    place_crane(_room(rooms, world, CRANE_MAP), world)
    place_race(_room(rooms, world, RACE_MAP), world)
    for name, m in sorted(FAIR_PRIZES.items()):
        place_fair_prize(_room(rooms, world, m), world, name, world.PRIZE_SHIFTS[name])
