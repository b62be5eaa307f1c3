"""The shop screen ("omiseo") on every map where a shopkeeper hands over to it.

A shopkeeper is either a trigger of event 8 (the counters of maps 2, 34,
162, 203, 284) or a villager whose talk starts event 8 (types 36, 37 and 45,
dealt over their chapter's village by the villagers module). The screen takes
no place in the room: it goes into the first free cell of the top row, where
the snow lies too, clear of the floor that the villagers and symbols share. (The room check
walks to every villager, the shopkeepers among them.)
"""

from . import villagers

SHOPKEEPER_TYPES = (36, 37, 45)
SHOP_EVENT = 8

VOCABULARY = {"omiseo"}


def shopkeeper_map(rooms, world, villager_type):
    """The village map the villagers module deals the type to."""
    for chapter, types in villagers.CHAPTER_TYPES.items():
        if villager_type in types:
            maps = villagers.village_maps(rooms, world, chapter)
            return maps[types.index(villager_type) % len(maps)]
    raise world.RoomError("shopkeeper %d lives in no village" % villager_type)


def shop_maps(rooms, world):
    counters = {t[0] for t in world.wm.TRIGGERS if t[1] == SHOP_EVENT}
    by_id = {r.mp.id: r for r in rooms}
    found = {m: by_id[m] for m in counters}
    for villager_type in SHOPKEEPER_TYPES:
        room = shopkeeper_map(rooms, world, villager_type)
        found[room.mp.id] = room
    return [room for _, room in sorted(found.items())]


def place(rooms, world):
    for room in shop_maps(rooms, world):
        world.put_in_row(room, 0, "omiseo")
