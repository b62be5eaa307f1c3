"""The villagers ("mrbt" and a type number, 1..126; the save point, type 0,
is placed by scene entry at the map record's save-point cell).

Each type lives in the village of the chapter its talk belongs to (the
chapter digit of its dialogue keys: "HIT03..." and "MEV03..." are chapter 3),
dealt in type order over that village's maps; a few stand where their event
needs them: the rhythm-game host on map 113 beside the way to the rhythm
game, the baker in the house of map 162 where his scenes play, the switch
villager of the race on the race map 251, the fair's grader beside the prop
of his scene on map 238 (the room check proves the fixed ones). Every
village map and every interior then has at least one ordinary villager. A villager stands on open floor with open floor all round, away
from the ways in, so that it blocks no passage and has room to wander, and
where a player who jumps onto its head still shows whole on the screen (in
the village houses, whose camera holds one row, the nearest levels)."""

import os
import re

VOCABULARY = {"mrbt%03d" % t for t in range(1, 127)}

# The village maps of each chapter, by the room-file prefix.
CHAPTER_VILLAGES = {
    0: "00sizukani", 1: "10ykmura", 2: "20hrmura", 3: "30sbmura", 4: "40syuraku",
    5: "50whmura", 6: "60usmura", 7: "70kmmura", 8: "81maojo",
}

# Types by chapter: the chapter of their talk.
CHAPTER_TYPES = {
    0: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 76, 104, 105, 106, 109, 110,
        111, 112, 113, 114, 115, 120, 121, 122, 123, 124, 125, 126],
    1: [19, 20, 21, 22, 77],
    2: [23, 24, 25, 26, 27, 28, 29, 30, 31, 32],
    3: [33, 34, 35, 36, 37, 38, 39, 40, 41, 78, 79, 118, 119],
    4: [42, 43, 44, 45, 46, 47, 48, 81, 82, 83, 84],
    5: [49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 85, 86],
    6: [61, 62, 63, 64, 65, 66, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96],
    7: [67, 68, 69, 70, 71, 72, 73, 74, 75, 97, 98, 99, 100, 103, 117],
    8: [101, 107, 108],
}

# Types whose event needs them on a map of their own: the caller (9), whose
# talk starts the quake of event 29, in the village of map 1 where that scene
# plays (its cells reach the castle side's row 12); the rhythm-game host
# (80), the baker in the house of his scenes (85). The race's switch
# villager (116) stands by the race track on map 251, placed with the race.
# The baker's apprentice (102) waits in the wide hall of the prison, map 295,
# where event 108 walks the party 35 columns across and 15 levels deep.
# The fair's grader (94) stands on map 238 with the prop his verdict opens
# (event 88), on the way back from the fair.
FIXED_MAPS = {9: 1, 80: 113, 85: 162, 94: 238, 102: 295}

# Villagers that stand on a given cell (column, level, counted from 0) of
# their map: the apprentice in the middle of the hall, on the line it walks
# off along, with room on every side for the widest member to talk to it;
# the grader at the front of the car the party comes into on map 238, in
# view of a player coming in there.
FIXED_CELLS = {102: (24, 12), 94: (17, 5)}

# A traveller of chapter 2 resting on map 43, a small field room that also
# holds a chest and an enemy symbol: the sample run talks, opens and fights
# there on one screen.
TRAVELLERS = [(28, 43)]

# Ordinary talkers with no story window: the one a village map without other
# villagers gets, by chapter.
ORDINARY = {0: 1, 1: 19, 2: 23, 3: 34, 4: 43, 5: 49, 6: 64, 7: 67}

def always_talk(source_dir):
    """The types that answer with the ordinary talk whatever the story: a
    village map or interior without one of them gets the chapter's ordinary
    talker. Read from the game's rows, not copied: the types with lines in
    the ordinary talk's table (actors/murabito_talk_table.cpp, T(type, ...))
    that stand in their room at every progress (no presence row in
    actors/murabito_types.cpp) and are seen (not Hidden()). A type whose row
    names an event of its own still counts: a story scene of a villager falls
    back to its ordinary talk when it does not play."""
    def read(path):
        with open(os.path.join(source_dir, path), encoding="utf-8") as f:
            return f.read()
    talk = re.search(r"kTalk\[\] = \{(.*?)\n\};", read("actors/murabito_talk_table.cpp"), re.S)
    types = read("actors/murabito_types.cpp")
    rows = re.search(r"kTypes\[\] = \{(.*?)\n\};", types, re.S)
    presence = re.search(r"kPresence\[\] = \{(.*?)\n\};", types, re.S)
    if talk is None or rows is None or presence is None:
        raise ValueError("actors/murabito_talk_table.cpp, actors/murabito_types.cpp: "
                         "the talk, type or presence rows were not understood")
    talkers = {int(t) for t in re.findall(r"\bT\((\d+),", talk.group(1))}
    hidden = {int(t) for t in re.findall(r"\bR\((\d+)\)[^\n]*\.Hidden\(\)", rows.group(1))}
    comes_and_goes = {int(t) for t in re.findall(r"\b(?:Within|AwayWithin|UnlessFlag)\((\d+),", presence.group(1))}
    if not talkers or not comes_and_goes:
        raise ValueError("actors/murabito_talk_table.cpp, actors/murabito_types.cpp: no talk or presence rows")
    return talkers - hidden - comes_and_goes


CLEARANCE = 3  # cells from every way in


# The last chapter has no village: its few villagers stand in the castle's
# first room that is not side-on.
NO_VILLAGE = {8}


def village_maps(rooms, world, chapter):
    prefix = CHAPTER_VILLAGES[chapter]
    maps = [r for r in rooms if world.field_map(r.mp) and r.mp.area == prefix and not r.mp.flat]
    return maps[:1] if chapter in NO_VILLAGE else maps


def interiors(rooms, world):
    return [r for r in rooms if world.field_map(r.mp) and r.mp.name.endswith("_an")]


def spots(room, world, villager_type=0):
    """Open floor with open floor all round at the same height, clear of the
    ways in and of every object, farthest from the player's start first,
    where a player standing on the villager's head shows whole on the
    screen."""
    taken = world.used_columns(room)
    near = set(world.arrival_cells(room))
    near |= {(x, z) for (x, _, z) in room.objects}
    found = []
    for c in sorted(room.ground, key=lambda c: (c[1], c[0])):
        ring = [(c[0] + dx, c[1] + dz) for dx in (-1, 0, 1) for dz in (-1, 0, 1)]
        if not all(world.open_floor(room, n, taken) and room.ground[n] == room.ground[c] for n in ring):
            continue
        if any(abs(c[0] - a[0]) + abs(c[1] - a[1]) < CLEARANCE for a in near):
            continue
        head = world.KINDS.villager(villager_type, c[0] * 32 + 16, room.ground[c] * 16 - 8, c[1] * 24 + 12, "")
        if not world.stands_in_view(room, head):
            continue
        found.append(c)
    return found


def doorway_cells(exits, world):
    """The cells a player arriving through one of the exits stands on."""
    cells = set()
    for ex in exits:
        ax, _, az = world.arrival_point(ex)
        cells.update(world.footprint(ax, az))
    return cells


def wanders_beside(c, cells):
    """True when a villager at home on cell c, wandering a cell each way, can
    come to stand beside one of the cells: it would crowd a doorway, where
    the way in is only as wide as the player."""
    reach = [c, (c[0] + 1, c[1]), (c[0] - 1, c[1]), (c[0], c[1] + 1), (c[0], c[1] - 1)]
    return any(abs(r[0] - d[0]) + abs(r[1] - d[1]) <= 1 for r in reach for d in cells)


def put(room, world, villager_type):
    if villager_type in FIXED_CELLS:
        cell = FIXED_CELLS[villager_type]
        if cell not in spots(room, world, villager_type):
            raise world.RoomError("map %d: the cell %s of villager %d is not open floor"
                                  % (room.mp.id, cell, villager_type))
        world.put_on_ground(room, cell, "mrbt%03d" % villager_type)
        return
    free = spots(room, world, villager_type)
    doorways = doorway_cells([ex for ex in room.mp.slots if ex is not None], world)
    clear = [c for c in free if not wanders_beside(c, doorways)]
    if not clear:
        raise world.RoomError("map %d: no open floor for villager %d" % (room.mp.id, villager_type))
    # Spread the villagers of a map: each new one as far as can be from the others.
    others = [(x, z) for (x, _, z), name in room.objects.items() if name.startswith("mrbt")]
    if others:
        spot = max(clear, key=lambda c: (min(abs(c[0] - o[0]) + abs(c[1] - o[1]) for o in others), c))
    else:
        # The first one in the middle of the open floor, or as near it as the doorways let it.
        middle = len(free) // 2
        spot = min(clear, key=lambda c: abs(free.index(c) - middle))
    world.put_on_ground(room, spot, "mrbt%03d" % villager_type)


def place(rooms, world):
    by_id = {r.mp.id: r for r in rooms}
    for villager_type, m in sorted(FIXED_MAPS.items()) + TRAVELLERS:
        put(by_id[m], world, villager_type)
    for chapter, types in sorted(CHAPTER_TYPES.items()):
        maps = village_maps(rooms, world, chapter)
        if not maps:
            raise world.RoomError("chapter %d has no village map for its villagers" % chapter)
        for k, villager_type in enumerate(types):
            if villager_type not in FIXED_MAPS:  # its place keeps the others' deal
                put(maps[k % len(maps)], world, villager_type)
        for room in maps if chapter not in NO_VILLAGE else []:
            if not has_talker(room, world):
                put(room, world, ORDINARY[chapter])
    for room in interiors(rooms, world):
        if not has_talker(room, world):
            put(room, world, ORDINARY[0])


def has_talker(room, world):
    return any(name.startswith("mrbt") and int(name[4:]) in world.ALWAYS_TALK for name in room.objects.values())


def check(grids, exits, world):
    """The room check: each villager whose event needs it on a map of its own
    stands there, once in the world, and no villager's wander brings it beside
    a doorway. One line a problem."""
    problems = []
    for m, grid in sorted(grids.items()):
        doorways = doorway_cells(exits.get(m, {}).values(), world)
        for name, x, _, z in grid.names:
            if name.startswith("mrbt") and int(name[4:]) not in FIXED_CELLS and wanders_beside((x, z), doorways):
                problems.append("map %d: %s at (%d, %d) wanders beside a doorway" % (m, name, x, z))
    for villager_type, m in sorted(FIXED_MAPS.items()):
        name = "mrbt%03d" % villager_type
        found = [g for g, grid in sorted(grids.items()) for n, *_ in grid.names if n == name]
        if found != [m]:
            problems.append("%s is named on maps %s, expected on map %d" % (name, found, m))
    return problems
