"""The story events' actors ("evkd001".."evkd026", "evkd032".."evkd048" and
"kamezu1".."kamezu4"; "evkd027".."evkd031" are gimmicks, placed with the
story props).

Each name goes to the map of the event its actors play in: the map of the
event's trigger in the world model, or, for an event that a villager or a
gimmick starts, the map where that villager or gimmick stands. The actors
place themselves once their event runs, so the naming cell only needs to be
inside the map: each takes an open floor cell clear of the ways in, as far
toward the far west corner as it goes, so that it keeps out of the way of
what the later modules lay out in the middle of the rooms.
"""

# name -> the event its actors play in
EVENTS = {
    "evkd001": 28, "evkd002": 29, "evkd003": 31, "evkd004": 34, "evkd005": 35,
    "evkd006": 37, "evkd007": 38, "evkd008": 39, "evkd009": 41, "evkd010": 42,
    "evkd011": 45, "evkd012": 46, "evkd013": 48, "evkd014": 49, "evkd015": 50,
    "evkd016": 14, "evkd017": 55, "evkd018": 56, "evkd019": 57,
    "kamezu1": 63, "kamezu2": 63, "kamezu3": 63, "kamezu4": 63,
    "evkd020": 66, "evkd021": 68, "evkd022": 73, "evkd023": 74, "evkd024": 75,
    "evkd025": 76, "evkd026": 81, "evkd032": 86, "evkd033": 95, "evkd034": 97,
    "evkd035": 98, "evkd036": 100, "evkd037": 105, "evkd038": 109, "evkd039": 110,
    "evkd040": 111, "evkd041": 112, "evkd042": 113, "evkd043": 116, "evkd044": 117,
    "evkd045": 118, "evkd046": 119, "evkd047": 120, "evkd048": 121,
}

# Events with no trigger of their own: the object that starts them.
STARTERS = {
    29: "mrbt009", 35: "mrbt021", 76: "mrbt087", 121: "mrbt115",
    14: "pdoor",  # the door that the eight push blocks open
}

VOCABULARY = set(EVENTS)

CLEARANCE = 3  # cells from every way in


def trigger_map(world, event):
    for row in world.wm.TRIGGERS:
        if row[1] == event:
            return row[0]
    return None


def starter_map(rooms, world, starter):
    """Where the starter will stand: the villager's village map as the
    villagers are dealt, the door with the push blocks."""
    from placements import gimmicks_blocks_water_rails, villagers
    if starter == "pdoor":
        return gimmicks_blocks_water_rails.PUSH_BLOCK_MAP
    villager_type = int(starter[4:])
    if villager_type in villagers.FIXED_MAPS:
        return villagers.FIXED_MAPS[villager_type]
    for chapter, types in villagers.CHAPTER_TYPES.items():
        if villager_type in types:
            maps = villagers.village_maps(rooms, world, chapter)
            return maps[types.index(villager_type) % len(maps)].mp.id
    return None


def event_map(rooms, world, event):
    if event in STARTERS:
        return starter_map(rooms, world, STARTERS[event])
    return trigger_map(world, event)


def spot(room, world, name):
    taken = world.used_columns(room)
    cells = [c for c in sorted(room.ground) if world.open_floor(room, c, taken)]
    if not cells:
        raise world.RoomError("map %d: no open floor for %s" % (room.mp.id, name))
    points = world.arrival_cells(room)

    def clearance(c):
        return min((abs(c[0] - a[0]) + abs(c[1] - a[1]) for a in points), default=99)

    clear = [c for c in cells if clearance(c) >= CLEARANCE] or cells
    return min(clear, key=lambda c: (c[0] - c[1], c))


def place(rooms, world):
    by_map = {room.mp.id: room for room in rooms}
    for name in sorted(EVENTS):
        m = event_map(rooms, world, EVENTS[name])
        room = by_map.get(m)
        if room is None:
            raise world.RoomError("no map %s for %s (event %d)" % (m, name, EVENTS[name]))
        world.put_on_ground(room, spot(room, world, name), name)


def check(grids, trigger_rows):
    """The room check: every name on the map of its event, where the map of a
    started event is found by its starter in the rooms. One line a problem."""
    problems = []
    where = {}
    for m, grid in grids.items():
        for name, *_ in grid.names:
            where.setdefault(name, []).append(m)
    triggers = {}
    for row in trigger_rows:
        triggers.setdefault(row[1], row[0])
    for name, event in sorted(EVENTS.items()):
        if event in STARTERS:
            maps = where.get(STARTERS[event], [])
            expected = maps[0] if len(maps) == 1 else None
        else:
            expected = triggers.get(event)
        found = where.get(name, [])
        if expected is None:
            problems.append("%s: event %d has no map" % (name, event))
        elif found != [expected]:
            problems.append("%s (event %d) is named on maps %s, expected on map %d"
                            % (name, event, found, expected))
    return problems
