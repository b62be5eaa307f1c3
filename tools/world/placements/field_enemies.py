"""The field enemies: the small walkers, hoppers and floaters of the
side-view maps (the graveyard, the waterway, the haunted basements of the
amusement park and the castle's side-view halls), the giant hand of the
castle's first hall, and the two surprise houses in the arenas built for them
(the amusement park's 16 x 12 arena, map 255, and the castle's 17 x 12 one,
map 361; both maps show the player's life gauge).

The small enemies stand on open floor, spread along the map and kept clear of
every way in, so that nobody is hurt the moment they arrive; the fish floats
eight rows above the floor it sinks toward. The hand enters from beyond the
screen whatever its cell, so it takes the first free cell of the top row.
"""

# Left to right along each side-view map.
SIDE_VIEW = {
    27: ["hitotume", "karakasa", "hitotume"],                    # the graveyard
    28: ["karakasa", "ykitibo", "hitotume", "karakasa"],
    29: ["ykitibo", "hitotume", "karakasa", "ykitibo", "hitotume"],
    108: ["ykkaniy", "ykgyozan", "ykkanih", "ykkaniy"],          # the waterway
    109: ["ykkanih", "ykkaniy", "ykgyozan", "ykkanih", "ykkaniy"],
    257: ["hitotume", "ykitibo", "karakasa"],                    # the haunted basements
    258: ["karakasa", "ykgyozan", "ykitibo", "hitotume"],
    259: ["ykitibo", "karakasa", "ykgyozan", "hitotume", "karakasa"],
    372: ["ykitibo", "hitotume", "ykkaniy"],                     # the castle's halls
    373: ["karakasa", "ykkanih", "ykitibo"],
    374: ["hitotume", "ykkaniy", "karakasa", "ykitibo"],
}
HANDS = {372: "ykdekahan"}
ARENAS = {255: "bikuri", 361: "bikurim"}

FLOATERS = {"ykgyozan"}
FLOAT_ROWS = 8          # how far above the floor a fish starts (it sinks 120 px)
CLEARANCE = 6           # cells from every way in

# The enemies that stand on the floor, which the room check walks to.
GROUND_NAMES = {"hitotume", "karakasa", "ykkaniy", "ykkanih", "ykitibo", "bikuri", "bikurim"}
VOCABULARY = GROUND_NAMES | FLOATERS | set(HANDS.values())


def spots(room, world):
    """Open floor clear of the ways in, with open floor on both sides."""
    taken = world.used_columns(room)
    arrivals = world.arrival_cells(room)
    out = []
    for c in sorted(room.ground, key=lambda c: (c[0], c[1])):
        beside = [(c[0] + dx, c[1]) for dx in (-1, 0, 1)]
        if not all(world.open_floor(room, n, taken) and room.ground[n] == room.ground[c] for n in beside):
            continue
        if any(abs(c[0] - a[0]) + abs(c[1] - a[1]) < CLEARANCE for a in arrivals):
            continue
        out.append(c)
    return out


def place_row(room, world, names):
    free = spots(room, world)
    if len(free) < len(names):
        raise world.RoomError("map %d: no open floor for its field enemies" % room.mp.id)
    # Evenly along the map, each clear of the one before.
    for i, name in enumerate(names):
        c = free[(len(free) * (2 * i + 1)) // (2 * len(names))]
        if name in FLOATERS:
            room.objects[(c[0], room.ground[c] - 1 - FLOAT_ROWS, c[1])] = name
        else:
            world.put_on_ground(room, c, name)


def place_arena(room, world, name):
    """The house starts in the middle of its arena."""
    free = spots(room, world) or [c for c in room.ground if world.open_floor(room, c, world.used_columns(room))]
    if not free:
        raise world.RoomError("map %d: no open floor for %s" % (room.mp.id, name))
    mid = (room.mp.sx // 2, room.mp.sz // 2)
    c = min(free, key=lambda c: (abs(c[0] - mid[0]) + abs(c[1] - mid[1]), c))
    world.put_on_ground(room, c, name)


def place(rooms, world):
    for room in rooms:
        m = room.mp.id
        if m in SIDE_VIEW:
            if not room.mp.flat:
                raise world.RoomError("map %d is not a side-view map" % m)
            place_row(room, world, SIDE_VIEW[m])
        if m in HANDS:
            world.put_in_row(room, 0, HANDS[m])
        if m in ARENAS:
            place_arena(room, world, ARENAS[m])
