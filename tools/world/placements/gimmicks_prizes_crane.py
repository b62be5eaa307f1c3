"""The crane game on map 247 and the race on map 251.

The crane game: a box raised seven rows above the floor, too high to climb,
holds the prize pit; walls sixteen rows high behind it and on its right stop
the arm (it probes 12 pixels ahead of itself in depth and 48 to its right).
The arm hangs over the machine's front left corner, where a notch goes down
to the floor: a prize let go there drops onto the conveyor (variant 3 block
1355) that carries it out to the player. The two buttons lie on the floor in
front of the machine, the credit digits on its front rim, the key prize and
the five later prizes in the pit within the arm's reach.

The race: the car starts far from the finish and follows its rails (two
corner pieces) round to the home stretch along depth level 6, which runs
through the checkpoint (column 41) and the finish (column 63) that the goal
gimmick watches. A player passes the checkpoint only high up: a single block
bridges the car's lane at row 6 in column 41, reached by stairs beside the
lane. The switch villager (type 116) who starts the race stands by the
stairs.
"""

VOCABULARY = {"ufoarm", "ufobtnu", "ufobtnr", "ucre", "keihinm",
              "keihin1", "keihin2", "keihin3", "keihin4", "keihin5",
              "torace", "mrbt116"}

# The buttons and the race's starter; the prizes' way out along the conveyor
# and the checkpoint are cells, not objects, and are kept open by the
# reservations below.
WALKED_TO = {"ufobtnu", "ufobtnr", "mrbt116"}

CRANE_MAP = 247
RACE_MAP = 251

CONVEYOR = "3#1355"
PIT_RISE = 7        # rows above the floor: beyond any jump
WALL_RISE = 16      # as high as the arm hangs and above

# Crane cells (column, depth) on map 247.
PIT = [(x, z) for x in range(6, 15) for z in range(8, 17)]
HOME = (7, 9)                                   # the arm's home, over the chute
NOTCH = [(7, 8), (7, 9), (7, 10)]               # down to the floor under the home
# From under the home out to the front: a prize comes to rest on level 3, the
# nearest the map's shifted camera shows.
CONVEYOR_CELLS = [(7, z) for z in range(4, 11)]
BACK_WALL = [(x, 17) for x in range(5, 16)]
SIDE_WALLS = [(x, z) for x in (5, 15) for z in range(8, 17)]
BUTTONS = {"ufobtnu": (10, 4), "ufobtnr": (13, 4)}
CREDITS = (11, 8)
PRIZES = {"keihinm": (10, 13), "keihin1": (9, 12), "keihin2": (11, 14),
          "keihin3": (12, 12), "keihin4": (13, 14), "keihin5": (10, 15)}
# The floor in front of the machine is kept free for the player's walk
# between the buttons and the chute's end.
FRONT = [(x, z) for x in range(3, 17) for z in range(1, 8)]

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
    machine = PIT + BACK_WALL + SIDE_WALLS
    _claim(room, world, machine + CONVEYOR_CELLS + list(BUTTONS.values()), "the crane game")
    _raise(room, [c for c in PIT if c not in NOTCH], f - PIT_RISE)
    _raise(room, BACK_WALL + SIDE_WALLS, f - WALL_RISE)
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
