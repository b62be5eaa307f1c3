"""Hazards, breakables and small pick-ups; story props, pick-ups and followers.

Each name goes to the map of its story scene where the scene names one, else
to a map of the area whose stretch of the story it belongs to, or of the kind
of place it suits (flame jets in the lava caves, the sentries in the prison).
Every one stands on open floor that the player walks on, the hazards that
send the player back well away from every way in.
"""

# name -> map
MAPS = {
    # Hazards and breakables.
    "senpuki": 134,      # the fan lift in the ruins
    "nazogyo": 181,      # the chaser, on the long bamboo path; it waits at the west end
    "daruma": 185,       # a stack of blocks in the fort
    "banau": 324, "banam": 325, "banas": 326, "banah": 327,
    "banat": 328, "banab": 329, "banask1": 330, "banatk1": 331,
    "fireworu": 333,     # the flame jets of the lava caves
    "rekui1": 234, "rekui2": 234, "rekui3": 234, "rekui4": 234,  # the train's roof
    "royado": 62,        # the boulder the leader heaves
    "royadon": 305,      # the boulder that event 105 clears
    "monban": 297, "monbanm": 298, "sekigai": 299,  # the prison's sentries
    "rokeba": 240,       # the rising jet on the mountain
    "hiyatyu": 186,      # the refill in the fort
    "niseyuka": 63,      # the fake floor in the cave (before progress 300)
    # Story props.
    "ttake": 31, "denata": 31,   # event 21: the prop and its charge trigger
    "tosenbo": 47, "tosenboz": 48,
    "mutekiba": 11,      # events 31 and 113
    "rougankyo": 19,     # progress 80
    "nantoka": 44,       # progress 180
    "sotodeta": 46,      # progress 200
    "kidaiya": 71,       # event 57
    "ngkmon": 113,       # event 59
    "senryob": 161,      # progress 420
    "oksaku": 204,       # event 79
    "evkd027": 226, "evkd028": 227, "evkd029": 228, "evkd030": 229, "evkd031": 230,
    "tenbatu": 238,      # event 88
    # (The fair's four prizes stand in their booths: gimmicks_prizes_crane.)
    "mzpre": 288,
    "megamizo": 293,     # event 111
}

VOCABULARY = set(MAPS)

# Names that send the player back to the entrance when they catch him keep
# this many cells (Manhattan) from every way in.
CATCHERS = {"nazogyo", "banau", "banam", "banas", "banah", "banat", "banab", "banask1",
            "banatk1", "fireworu", "monban", "monbanm", "sekigai"}
CATCH_CLEARANCE = 8
CLEARANCE = 3
# The flame jets stand high on the wall and blow toward the near side, 200
# pixels (nine levels): a way in under the flame, where the player leaps out
# of a pit, counts from the flame's end.
FLAME_LEVELS = {"fireworu": 9}

# The block a block watcher stands in: it records when that block is gone.
WATCHED_BLOCK = "0#1088"
WATCHERS = {"rekui1", "rekui2", "rekui3", "rekui4"}


def spot(room, world, name):
    """An open floor cell for the name: the chaser at the west end, the falling
    blocks where their row of six fits, the rest nearest the middle of the map
    among the cells clear of the ways in."""
    taken = world.used_columns(room)
    cells = [c for c in sorted(room.ground) if world.open_floor(room, c, taken)]
    if not cells:
        raise world.RoomError("map %d: no open floor for %s" % (room.mp.id, name))
    points = world.arrival_cells(room)

    flame = FLAME_LEVELS.get(name, 0)

    def clearance(c):
        def along_z(a):
            ahead = c[1] - a[1]
            return max(ahead - flame, 0) if ahead >= 0 else -ahead
        return min((abs(c[0] - a[0]) + along_z(a) for a in points), default=99)

    need = CATCH_CLEARANCE if name in CATCHERS else CLEARANCE
    clear = [c for c in cells if clearance(c) >= need]
    if not clear:
        # A small map: as far from the ways in as it goes.
        best = max(clearance(c) for c in cells)
        clear = [c for c in cells if clearance(c) == best]
    sx, sz = room.mp.sx, room.mp.sz
    if name == "nazogyo":
        return min(clear, key=lambda c: (c[0], abs(c[1] - sz // 2)))
    if name == "mutekiba":
        # Six blocks, 4 columns apart, from 1.5 columns east of the cell.
        fit = [c for c in clear if c[0] + 22 <= sx]
        return min(fit or clear, key=lambda c: (c[0], abs(c[1] - sz // 2)))
    return min(clear, key=lambda c: (abs(c[0] - sx // 2) + abs(c[1] - sz // 2), c))


def place(rooms, world):
    by_map = {room.mp.id: room for room in rooms}
    for name in sorted(MAPS, key=lambda n: (MAPS[n], n)):
        room = by_map.get(MAPS[name])
        if room is None:
            raise world.RoomError("no map %d for %s" % (MAPS[name], name))
        c = spot(room, world, name)
        if name in WATCHERS:
            # The watcher lies in the top block of the floor, made the block it watches.
            ground = room.ground[c]
            room.objects[(c[0], ground, c[1])] = name
            watch(room, (c[0], ground, c[1]))
        else:
            world.put_on_ground(room, c, name)


def watch(room, cell):
    """Makes the cell hold the watched block, whatever the floor would put there."""
    cells = getattr(room, "watched_cells", None)
    if cells is None:
        cells = room.watched_cells = set()
        plain_block = room.block

        def block(x, y, z):
            return WATCHED_BLOCK if (x, y, z) in cells else plain_block(x, y, z)

        room.block = block
    cells.add(cell)
