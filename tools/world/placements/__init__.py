"""The objects that the subsystems place in the rooms, one module each.

Every module here has
    VOCABULARY  the set of object names it may write into a room, and
    place(rooms, world)
                which writes them: rooms is the list of rooms of every map
                (rooms.Room), world is the rooms module itself, for its
                helpers (open_floor, put_on_ground, used_columns,
                arrival_cells, field_map, symbol_map, RoomError, wm, ...)
                and tables (PRIZE_SHIFTS, ...); a module may set
                blocks of its own through room.blocks ((x, y, z) -> "0#865"),
and may have
    WALKED_TO   the names among them that the room check (check_rooms.py)
                finds standing where a player walks.
The modules run in the order of their names, after the player, the chests and
the fixed screen objects are in and before the enemy symbols, which take the
floor that is left.
"""

import importlib
import os
import pkgutil

MODULES = [importlib.import_module(__name__ + "." + info.name)
           for info in sorted(pkgutil.iter_modules([os.path.dirname(__file__)]), key=lambda i: i.name)]


def vocabulary():
    names = set()
    for module in MODULES:
        names |= set(module.VOCABULARY)
    return names


def place(rooms, world):
    for module in MODULES:
        module.place(rooms, world)
