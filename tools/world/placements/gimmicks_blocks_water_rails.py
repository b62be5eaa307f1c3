"""Push blocks and letter blocks with the floor cells they are pushed onto,
the water-level crystal and the floating box on the maps whose water level
moves, the rail platforms, lifts, elevators, the horse and the mover
spawners with the rail cells they ride, and a mine-cart track.

Everything stands on open plain floor of its map, which every way into the
map reaches; the floor cells a piece needs (pedestals, letter targets, the
cart's track and the cell it is left on) are written into the ground row and
kept free of other objects. Rail cells (variant 1, block 1205) are not solid:
they lie in the air, in the row of the platform's centre, along its path.
"""

VOCABULARY = ({"pkuri%d" % n for n in range(1, 9)} | {"tumiki%d" % n for n in range(1, 6)}
              | {"msuisyo", "sihako", "akumom", "akumoa", "kliftm", "kliftmn", "kliftmd",
                 "kmliftm", "yabuuma", "ylhasem", "torokor"})

PUSH_BLOCK_MAP = 76                 # the desert's push-block room (its chapter ends at progress 290)
WATER_LEVEL_MAPS = range(131, 140)  # the ruins, where the water level moves
LETTER_BLOCK_AREA = "34piramido"    # the pyramid
CLOUD_AREA = "72kumoue"             # above the clouds: platform and elevator
FORT_AREA = "54toride"              # the fort: lifts
RANCH_AREA = "61okbokujo"           # the ranch: the horse
LAVA_AREA = "80yogan"               # the lava caves: movers
CART_AREA = "31dokutu"              # the caves: the mine cart

RAIL = "1#1205"
PEDESTAL_FIRST = 9            # variant 3 block 9 + n: the pedestal of push block n
LETTER_TARGETS = (255, 256, 257)
STRAIGHT_X, STRAIGHT_Z = "3#150", "3#151"   # plain track: no turn, no end
TURN_PLUS_X_TO_PLUS_Z = "3#450"
END_PLUS_Z = "3#200"


class NoRoom(Exception):
    pass


def rooms_in(rooms, where, world):
    """The field maps of an area (a room-name prefix) or of a range of ids."""
    if isinstance(where, str):
        picked = [r for r in rooms if r.mp.name.startswith(where)]
    else:
        picked = [r for r in rooms if r.mp.id in where]
    return [r for r in picked if world.field_map(r.mp) and not r.mp.flat]


def free(room, world, cells):
    taken = world.used_columns(room)
    return all(world.open_floor(room, c, taken) for c in cells)


def find_spot(room, world, shape):
    """The first origin (x, z), nearest the map's middle, where every cell of
    shape (offsets) is open floor."""
    mp = room.mp
    origins = sorted(((x, z) for x in range(mp.sx) for z in range(mp.sz)),
                     key=lambda c: (abs(c[0] - mp.sx // 2) + abs(c[1] - mp.sz // 2), c))
    for ox, oz in origins:
        cells = [(ox + dx, oz + dz) for dx, dz in shape]
        if free(room, world, cells):
            return ox, oz
    return None


def first_room_with(rooms, world, ids, shape, what):
    for room in rooms_in(rooms, ids, world):
        spot = find_spot(room, world, shape)
        if spot is not None:
            return room, spot
    raise world.RoomError("%s: no map of %s has open floor for it" % (what, ids))


def box(w, d):
    return [(dx, dz) for dx in range(w) for dz in range(d)]


def keep(room, cells):
    """Cells nothing else may claim from now on (they stay plain floor)."""
    room.reserved.update(cells)


def ground_block(room, c, text):
    room.blocks[(c[0], room.ground[c], c[1])] = text


def put(room, world, c, name):
    world.put_on_ground(room, c, name)


def place_push_blocks(rooms, world):
    """Blocks 1..8 at their start layout (columns 5, 7 .. 19 of depth 13,
    block 8 at depth 12), each block's pedestal two depths nearer the viewer
    in its own column: a block pushed straight on lands on it. (Crossed over,
    a block sliding along a depth next to blocks already home would hold the
    player against two blocks at once, and a push needs one.)"""
    room = next((r for r in rooms if r.mp.id == PUSH_BLOCK_MAP), None)
    if room is None:
        raise world.RoomError("map %d: no push-block room" % PUSH_BLOCK_MAP)
    blocks = [(5 + 2 * n, 13) for n in range(7)] + [(19, 12)]
    pedestals = [(x, z - 2) for x, z in blocks]
    lanes = [(x, z) for x in range(4, 21) for z in range(9, 15)]
    if not free(room, world, lanes):
        raise world.RoomError("map %d: the push-block floor is taken" % PUSH_BLOCK_MAP)
    for n, c in enumerate(pedestals):
        ground_block(room, c, "3#%d" % (PEDESTAL_FIRST + n))
    for n, c in enumerate(blocks):
        put(room, world, c, "pkuri%d" % (n + 1))
    keep(room, lanes)


def place_letter_blocks(rooms, world):
    """Five letters in a row, three columns apart, and three depths further
    the targets under letters 1, 4 and 5 (the ones that open something).
    A letter stands on the line between its cell and the next, the column it
    reads is the next one."""
    shape = box(16, 6)
    room, (ox, oz) = first_room_with(rooms, world, LETTER_BLOCK_AREA, shape, "letter blocks")
    for k in range(5):
        put(room, world, (ox + 3 * k, oz + 1), "tumiki%d" % (k + 1))
    for letter, target in zip((0, 3, 4), LETTER_TARGETS):
        ground_block(room, (ox + 3 * letter + 1, oz + 4), "3#%d" % target)
    keep(room, [(ox + dx, oz + dz) for dx, dz in shape])


def place_water_gimmicks(rooms, world):
    """A crystal on every map whose water level moves, and a floating box on
    every other one; the crystal on the floor lowers the water to it."""
    for k, room in enumerate(rooms_in(rooms, WATER_LEVEL_MAPS, world)):
        spot = find_spot(room, world, box(3, 3))
        if spot is None:
            raise world.RoomError("map %d: no open floor for the water crystal" % room.mp.id)
        put(room, world, (spot[0] + 1, spot[1] + 1), "msuisyo")
        keep(room, [(spot[0] + dx, spot[1] + dz) for dx, dz in box(3, 3)])
        if k % 2 == 0:
            spot = find_spot(room, world, box(5, 4))
            if spot is None:
                raise world.RoomError("map %d: no open floor for the floating box" % room.mp.id)
            put(room, world, (spot[0] + 2, spot[1] + 1), "sihako")
            keep(room, [(spot[0] + dx, spot[1] + dz) for dx, dz in box(5, 4)])


def rail_lane(room, world, name, ids_shape, lane, row_above):
    """A platform on the second cell of a lane of open floor along +x, with
    rail cells in the row `row_above` rows over the floor from its cell to
    the end of the lane."""
    (ox, oz) = ids_shape
    for dx in range(lane):
        c = (ox + dx, oz + 1)
        room.blocks[(c[0], room.ground[c] - row_above, c[1])] = RAIL
    c = (ox + 1, oz + 1)
    room.objects[(c[0], room.ground[c] - row_above, c[1])] = name


def place_rails(rooms, world):
    # Rail platforms, lifts and the attack-driven lifts ride the row just above
    # the floor, three depths apart; each lane is eight columns long.
    lane = 8
    shape = box(lane + 3, 3)
    for ids, names in ((CLOUD_AREA, ["akumom"]), (FORT_AREA, ["kliftm", "kliftmn", "kliftmd", "kmliftm"])):
        for name in names:
            room, spot = first_room_with(rooms, world, ids, shape, name)
            rail_lane(room, world, name, spot, lane, 1)
            keep(room, [(spot[0] + dx, spot[1] + dz) for dx, dz in shape])
    # The elevator rides a shaft between a rail cell just above the floor and
    # one eight rows higher.
    room, (ox, oz) = first_room_with(rooms, world, CLOUD_AREA, box(5, 4), "akumoa")
    c = (ox + 2, oz + 1)
    g = room.ground[c]
    room.blocks[(c[0], g - 1, c[1])] = RAIL
    if g - 10 >= 0:
        room.blocks[(c[0], g - 10, c[1])] = RAIL
    room.objects[(c[0], g - 2, c[1])] = "akumoa"
    keep(room, [(ox + dx, oz + dz) for dx, dz in box(5, 4)])
    # The horse stands on the floor; its centre lies in the second row above it.
    room, spot = first_room_with(rooms, world, RANCH_AREA, box(lane + 3, 3), "yabuuma")
    for dx in range(lane):
        c = (spot[0] + dx, spot[1] + 1)
        room.blocks[(c[0], room.ground[c] - 2, c[1])] = RAIL
    put(room, world, (spot[0] + 1, spot[1] + 1), "yabuuma")
    keep(room, [(spot[0] + dx, spot[1] + dz) for dx, dz in box(lane + 3, 3)])
    # A mover spawner by the west wall sends movers across the map.
    for room in rooms_in(rooms, LAVA_AREA, world):
        spot = find_spot(room, world, box(4, 3))
        if spot is not None:
            put(room, world, (spot[0] + 3, spot[1] + 1), "ylhasem")
            keep(room, [(spot[0] + dx, spot[1] + dz) for dx, dz in box(4, 3)])
            break
    else:
        raise world.RoomError("ylhasem: no lava map has open floor for it")


def place_cart_track(rooms, world):
    """The cart faces +x two cells right of where a rider comes from; the
    track runs six cells along +x, turns to +z at a corner and ends five
    cells on, where the rider jumps off and the cart is left; two cells of
    floor beyond the end let him land."""
    run_x, run_z = 6, 5
    shape = [(dx, dz) for dx in range(-1, run_x + 2) for dz in (-1, 0, 1)] + \
            [(run_x + dx, dz) for dx in (-1, 0, 1) for dz in range(0, run_z + 3)]
    room, (ox, oz) = first_room_with(rooms, world, CART_AREA, shape, "torokor")
    start = (ox + 1, oz)
    put(room, world, start, "torokor")
    for dx in range(1, run_x):
        ground_block(room, (ox + dx, oz), STRAIGHT_X)
    ground_block(room, (ox + run_x, oz), TURN_PLUS_X_TO_PLUS_Z)
    for dz in range(1, run_z):
        ground_block(room, (ox + run_x, oz + dz), STRAIGHT_Z)
    ground_block(room, (ox + run_x, oz + run_z), END_PLUS_Z)
    keep(room, [(ox + dx, oz + dz) for dx, dz in shape])


def place(rooms, world):
    place_push_blocks(rooms, world)
    place_letter_blocks(rooms, world)
    place_water_gimmicks(rooms, world)
    place_rails(rooms, world)
    place_cart_track(rooms, world)
