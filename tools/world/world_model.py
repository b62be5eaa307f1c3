"""The world's level data: how the maps join and where their triggers lie.

This file is the one place a designer edits. generate.py reads it together with
the map table (room names and sizes in field/map_info.cpp), lays every exit and
trigger on its map, checks the result and writes the compiled-in tables.

Coordinates are tiles counted from 1, as the game's exit and trigger records
give them: a box is (x, y, z, width, height, depth), y being its lowest row.
"""

# Exits per map. Every map from 4 to 398 not named here has 2.
NO_EXITS = [0, 117, 263] + list(range(400, 412))
EXIT_COUNTS = {}
for _count, _maps in {
    1: [6, 26, 45, 49, 52, 57, 60, 95, 98, 129, 130, 137, 143, 164, 167, 170, 173, 176, 179,
        184, 201, 204, 235, 240, 244, 247, 249, 251, 253, 255, 262, 268, 293, 294, 305, 319,
        339, 344, 345, 349, 352, 358, 361, 369, 399],
    3: [3, 18, 53, 73, 75, 79, 93, 100, 103, 107, 110, 112, 135, 149, 150, 155, 158, 163,
        166, 169, 172, 175, 178, 180, 181, 207, 208, 209, 211, 215, 216, 220, 221, 225, 227,
        229, 234, 256, 267, 295, 299, 312, 317, 343, 364, 366],
    4: [77, 86, 104, 105, 121, 195, 212, 213, 214, 217, 218, 219, 222, 223, 224, 228, 232,
        233, 275, 276, 281, 301, 337, 347, 354],
    5: [17, 71, 76, 127, 280, 284, 287, 363, 371],
    6: [34, 46, 116, 203], 7: [70, 114, 125, 283], 8: [2, 30, 202, 236], 9: [243],
    10: [239], 12: [162, 237, 238], 13: [159], 14: [1],
}.items():
    for _m in _maps:
        EXIT_COUNTS[_m] = _count


def exit_count(m):
    if m in NO_EXITS:
        return 0
    return EXIT_COUNTS.get(m, 2)


# Exits laid out by hand: (map, exit, destination map, destination exit,
# x, y, z, width, height, depth, facing kind). The village of map 1 and its
# houses (map 2), the falls through the tower of maps 155 to 158, and a few
# holes and openings whose rooms were drawn around them.
FIXED_EXITS = [
    (1, 0, 7, 0, 0, 12, 45, 1, 8, 8, 2),
    (1, 1, 5, 0, 77, 12, 45, 1, 8, 8, 6),
    (1, 2, 3, 0, 38, 12, 61, 8, 8, 1, 0),
    (1, 3, 6, 0, 38, 16, 0, 8, 8, 1, 4),
    (1, 4, 2, 4, 8, 16, 11, 2, 4, 1, 0),
    (1, 5, 2, 5, 19, 16, 11, 3, 4, 1, 0),
    (1, 6, 2, 0, 10, 12, 50, 2, 4, 1, 0),
    (1, 7, 2, 1, 22, 12, 50, 2, 4, 1, 0),
    (1, 8, 2, 6, 31, 16, 11, 2, 4, 1, 0),
    (1, 9, 2, 3, 68, 12, 50, 2, 4, 1, 0),
    (1, 10, 2, 7, 60, 16, 11, 2, 4, 1, 0),
    (1, 11, 2, 2, 56, 12, 50, 2, 4, 1, 0),
    (1, 12, 12, 0, 72, 16, 6, 1, 6, 4, 6),
    (1, 13, 8, 0, 2, 16, 5, 1, 2, 1, 2),
    (2, 0, 1, 6, 8, 7, 19, 2, 7, 1, 4),
    (2, 1, 1, 7, 24, 7, 19, 2, 7, 1, 4),
    (5, 0, 1, 1, 0, 4, 7, 1, 8, 8, 2),
    (5, 1, 27, 0, 33, 4, 4, 1, 8, 2, 6),
    (11, 1, 324, 0, 12, 2, 28, 2, 1, 2, 8),
    (324, 0, 11, 1, 12, -13, 6, 5, 1, 5, 12),
    (34, 1, 34, 2, 16, 7, 12, 2, 5, 1, 0),
    (34, 2, 34, 1, 40, 7, 3, 2, 8, 1, 4),
    (93, 1, 94, 0, 5, 10, 27, 6, 1, 5, 10),
    (94, 0, 93, 1, 8, 1, 18, 3, 1, 5, 12),
    (155, 1, 156, 0, 12, 62, 5, 24, 2, 9, 11),
    (155, 2, -1, -1, 22, 1, 8, 1, 1, 1, 10),
    (156, 0, -1, -1, 12, -16, 3, 3, 1, 2, 12),
    (156, 1, 157, 0, 12, 100, 2, 24, 2, 3, 11),
    (275, 2, -1, -1, 4, -16, 15, 3, 1, 3, 12),
    (275, 3, 275, 2, 76, -16, 17, 3, 1, 3, 12),
]

# Boxes placed by hand for exits whose links are chosen by the generator or
# follow from the rows above: (map, exit) -> (x, y, z, width, height, depth).
# The rooms of map 2 open onto map 1's houses: the far houses' rooms at
# level 19, the near houses' at level 3.
EXIT_PLACES = {
    (2, 2): (40, 7, 19, 2, 7, 1),
    (2, 3): (56, 7, 19, 2, 7, 1),
    (2, 4): (8, 7, 3, 2, 7, 1),
    (2, 5): (24, 7, 3, 2, 7, 1),
    (2, 6): (40, 7, 3, 2, 7, 1),
    (2, 7): (56, 7, 3, 2, 7, 1),
    # The tower's falls: map 156 drops into 157 above its top, 157 into 158,
    # where the player comes down through the shaft at row 16.
    (157, 0): (12, -16, 2, 3, 1, 2),
    (157, 1): (12, 100, 2, 24, 2, 3),
    (158, 0): (12, 16, 8, 3, 1, 2),
    # The cloud maps' own returns lie above the map, as map 275's do.
    (276, 2): (4, -16, 40, 3, 1, 3),
    (276, 3): (20, -16, 70, 3, 1, 3),
    (280, 2): (4, -16, 6, 3, 1, 3),
    (280, 3): (20, -16, 6, 3, 1, 3),
    (280, 4): (12, -16, 10, 3, 1, 3),
    (281, 2): (4, -16, 10, 3, 1, 3),
    (281, 3): (76, -16, 70, 3, 1, 3),
    # The fair's way back to 246 lies on the nearest level its camera shows,
    # left of the crane's front: a player stepping back off a button does not
    # walk into it, nor one coming in over the other button.
    (247, 0): (4, 30, 4, 4, 4, 1),
    # Map 295's way back from 296 lies clear of the save crystal at (14, 10, 19);
    # its way to 299 stays where it was.
    (295, 0): (18, 10, 21, 4, 4, 1),
    (295, 2): (26, 10, 21, 4, 4, 1),
    # Map 180's pit stays clear of the way in from 178 now that the camera's
    # nearest level is walled off; map 389's opening lies clear of the way to
    # 388, whose label lies in line with its doorway.
    (180, 2): (7, 4, 7, 2, 1, 2),
    (389, 1): (22, 7, 7, 2, 1, 2),
    # Map 94's way to 95 lies clear of the landing under the opening to 93,
    # which would hide its label.
    (94, 1): (12, 46, 21, 2, 4, 1),
    # Map 333's way to 334 is three levels deep: the player comes in on its
    # middle level and sees its label on the farthest (the camera's depth
    # shift keeps plates on his own level low on the screen).
    (333, 1): (17, 1, 35, 1, 2, 3),
}

# Exits that lead nowhere; they are arrival points only. (map, exit, kind).
# Kinds 8..11 here leap out of the water or a pit after a fall.
ARRIVAL_ONLY = [
    (101, 1, 12), (104, 3, 9), (107, 2, 6), (125, 2, 0), (125, 3, 10), (125, 4, 6),
    (125, 5, 8), (157, 0, 12), (158, 0, 12), (180, 2, 11), (256, 2, 4), (276, 2, 12),
    (280, 2, 12), (281, 2, 12), (290, 1, 0), (312, 2, 8), (332, 0, 12), (363, 4, 8),
    (366, 2, 8), (371, 4, 8), (373, 0, 2), (374, 0, 2), (375, 0, 2), (393, 0, 8),
    (395, 0, 8), (397, 0, 9),
]

# One-way exits: (source map, destination map, destination exit, kind). The
# source exit takes the highest free number of its map, after its two-way
# exits. Falls, currents, the castle's stair wells and the cloud maps' drops
# back to their start.
ONE_WAY = [
    (100, 101, 1, 8),      # a hole in the waterway into the sluice below
    (105, 104, 3, 4),
    (109, 107, 2, 6),      # the side channel washes out into map 107
    (121, 125, 4, 6),      # the current along the beach
    (121, 125, 5, 4),
    (127, 125, 2, 4),
    (127, 125, 3, 4),
    (114, 125, 2, 4),
    (154, 155, 2, 8),      # the shrine's drop into the tower top
    (157, 158, 0, 11),
    (181, 180, 2, 4),
    (259, 256, 2, 6),
    (243, 256, 2, 4),
    (276, 276, 2, 12),     # jumping off the clouds brings the player back
    (280, 280, 2, 12),
    (280, 280, 2, 12),
    (281, 281, 2, 12),
    (283, 290, 1, 4),
    (289, 290, 1, 6),
    (311, 312, 2, 0),
    (331, 332, 0, 8),      # the lava shaft
    (362, 363, 4, 12),     # stair wells: up and out through the next floor
    (370, 371, 4, 12),
    (366, 366, 2, 4),
    (372, 373, 0, 6),
    (373, 374, 0, 6),
    (374, 375, 0, 6),
    (392, 393, 0, 12),
    (394, 395, 0, 12),
    (396, 397, 0, 12),
]

# Exits into another exit of the same map, as pairs: doors between the rooms
# and carriages of one map. Map: number of pairs besides the rows above.
SAME_MAP_PAIRS = {34: 1, 86: 1, 162: 2, 236: 2, 237: 4, 238: 4, 239: 3}

# Links laid by hand before the generator joins the rest: (map a, map b, how).
# "EW": a's east edge to b's west edge; "NS": a's far side (a door or the far
# edge) to b's near edge; "DROP": a hole in a's floor above an opening in b.
# The ranch is a 5 x 5 field of maps, "61okbokujo<row><column>", each joined to
# its neighbours, except that its gate (11) opens to the village before it,
# its last field (55) to the train, and fields 12 and 54 share a gap in the fence.
def _ranch_links():
    first = 206
    links = []
    for row in range(5):
        for col in range(5):
            m = first + row * 5 + col
            if col < 4:
                links.append((m, m + 1, "EW"))
            if row < 4:
                links.append((m, m + 5, "NS"))
    for cut in [(206, 207, "EW"), (229, 230, "EW")]:
        links.remove(cut)
    links += [(205, 206, "NS"), (230, 231, "EW"), (207, 229, "NS")]
    return links


DESIGNED_LINKS = _ranch_links()

# Areas in which the way goes up: their drops run from the later map's floor
# into the earlier map's ceiling.
UP_AREAS = {"13uryama", "71tokei", "72kumoue", "63oyama", "81maojo", "80yogan"}

# The floor every room is built around: the row whose bottom edge the player
# stands on, over the whole width and depth of the map. Usually the map's height
# less 2 (two rows of ground below it); these maps differ. Where the camera of
# a map holds one row, the levels on which it would show the floor outside
# the view are walled off (generate.view_levels).
# The story's scenes play on these floors: the player is put on them or
# dropped onto them (scenes.py reads where), and the room check holds every
# scene to them.
FLOORS = {1: 16, 3: 14, 5: 4, 20: 6, 26: 10, 36: 2, 44: 14, 143: 9, 204: 11, 235: 2, 283: 8, 333: 1,
          # Maps whose camera holds one row (field/map_info.cpp): the floor
          # lies where that camera shows it, the whole of the player's figure
          # on the side-view maps (generate.view_levels).
          160: 8, 272: 8, 27: 29, 28: 29, 29: 29, 108: 29, 109: 29, 257: 29, 258: 29, 259: 29,
          372: 29, 373: 29, 374: 29}


def floor_row(map_id, size_y):
    return FLOORS.get(map_id, max(1, size_y - 2))


# The maps of the scenes that neither a trigger nor a villager starts: the
# race's gimmick hands the player back to the start line of map 251.
SCENE_MAPS = {125: 251}

# Scenes written for another map than the one their starter stands on in
# this world: event -> the map its scene is written for. The room check holds
# the scene's cells to that map and says so. None now: the caller of event 29
# stands in the village of map 1, where its quake is written to play.
SCENES_ELSEWHERE = {}

# Parts of a room raised above (or sunk below) its floor: map -> list of
# (first x, first z, last x, last z, row), tiles counted from 1. The village of
# map 1 stands on two levels: the castle side (the far half) at row 12, with
# the avenue of its story scenes (the quake of event 29, the gathering of
# event 121) reaching out from it toward the near houses.
TERRACES = {1: [(1, 41, 76, 60, 12), (17, 17, 23, 40, 12)]}

# Triggers in table order: (map, event, kind, hint, parameter, line mode,
# dialogue keys, place). Kinds: 1 examine, 3 on screen, 4 on entry, 5 line.
# A place is (x, y, z, width, depth); None lets the generator put an examine
# trigger at the far wall and an on-screen point in the middle of the map. A
# line trigger gives only the tile on its axis: ("x", n) or ("z", n).
TRIGGERS = [
    (2, 4, 1, 1, 99, -1, [], (27, 7, 11, 3, 2)),
    (2, 4, 1, 2, 0, -1, [], (59, 7, 11, 3, 2)),
    (2, 8, 1, 2, 0, -1, [], (24, 7, 24, 2, 1)),
    (2, 8, 1, 2, 1, -1, [], (8, 7, 24, 2, 1)),
    (2, 28, 4, 0, 0, -1, [], None),
    (2, 120, 4, 0, 0, -1, [], None),
    (3, 33, 4, 0, 0, -1, [], None),
    (11, 31, 4, 0, 0, -1, [], None),
    (11, 113, 4, 0, 0, -1, [], None),
    (13, 12, 1, 1, 0, -1, ["KBN010000"], (73, 8, 8, 1, 1)),
    (14, 12, 1, 1, 0, -1, ["KBN010100", "KBN010101"], None),
    (15, 12, 1, 1, 0, -1, ["KBN010200"], None),
    (16, 12, 1, 1, 0, -1, ["KBN010300", "KBN010301"], None),
    (18, 4, 1, 2, 1, -1, [], None),
    (19, 34, 5, 0, 0, 4, [], ("z", 21)),
    (20, 37, 5, 0, 0, 4, [], ("z", 6)),
    (26, 38, 5, 0, 0, 4, [], ("z", 14)),
    (22, 12, 1, 1, 0, -1, ["KBN010400", "KBN010401"], None),
    (29, 12, 1, 1, 0, -1, ["KBN020000"], None),
    (34, 4, 1, 2, 2, -1, [], None),
    (34, 8, 1, 2, 2, -1, [], None),
    (34, 12, 1, 2, 0, -1, ["HIT020300"], None),
    (33, 39, 5, 0, 0, 1, [], ("x", 16)),
    (34, 40, 4, 0, 0, -1, [], None),
    (34, 45, 3, 0, 0, -1, [], (40, 7, 7, 1, 1)),
    (34, 46, 3, 0, 0, -1, [], None),
    (36, 41, 5, 0, 0, 4, [], ("z", 4)),
    (43, 12, 1, 1, 0, -1, ["KBN020100"], None),
    (44, 42, 5, 0, 0, 4, [], ("z", 6)),
    (46, 12, 1, 1, 0, -1, ["KBN020200"], None),
    (60, 48, 5, 0, 0, 4, [], ("z", 12)),
    (61, 49, 4, 0, 0, -1, [], None),
    (62, 12, 1, 1, 0, -1, ["KBN030000"], None),
    (62, 12, 1, 1, 0, -1, ["KBN030100", "KBN030101", "KBN030102"], (17, 12, 6, 1, 1)),
    (68, 50, 5, 0, 0, 4, [], ("z", 5)),
    (69, 12, 1, 1, 0, -1, ["KBN030200"], None),
    (71, 51, 3, 0, 0, -1, [], (9, 7, 7, 1, 1)),
    (71, 57, 3, 0, 0, -1, [], (9, 7, 6, 1, 1)),
    (72, 53, 1, 1, 5, -1, [], (37, 1, 17, 1, 1)),
    (74, 53, 1, 1, 6, -1, [], None),
    (75, 53, 1, 1, 7, -1, [], None),
    (78, 53, 1, 1, 8, -1, [], None),
    (79, 53, 1, 1, 9, -1, [], None),
    (77, 53, 1, 1, 10, -1, [], None),
    (80, 53, 1, 1, 11, -1, [], None),
    (76, 127, 1, 2, 0, -1, [], (8, 14, 37, 6, 1)),
    (81, 12, 1, 1, 0, -1, ["KBN030300", "KBN030301", "KBN030302"], None),
    (94, 54, 4, 0, 0, -1, [], None),
    (95, 55, 5, 0, 0, 0, [], ("x", 9)),
    (98, 56, 5, 0, 0, 4, [], ("z", 6)),
    (110, 12, 1, 1, 0, -1, ["KBN040000"], None),
    (113, 58, 4, 0, 0, -1, [], None),
    (113, 59, 4, 0, 0, -1, [], None),
    (113, 61, 4, 0, 0, -1, [], None),
    (115, 12, 1, 2, 0, -1, ["MEV040216"], (8, 79, 13, 4, 1)),
    (129, 63, 5, 0, 0, 4, [], ("z", 6)),
    (131, 12, 1, 1, 0, -1, ["KBN040100"], None),
    (150, 12, 1, 1, 0, -1, ["KBN050000", "KBN050001"], None),
    (158, 12, 1, 1, 0, -1, ["KBN050100"], None),
    (143, 66, 5, 0, 0, 4, [], ("z", 12)),
    (162, 4, 1, 2, 5, -1, [], None),
    (162, 8, 1, 2, 6, -1, [], None),
    (162, 8, 1, 2, 7, -1, [], None),
    (162, 27, 1, 2, 0, -1, [], None),
    (160, 67, 4, 0, 0, -1, [], None),
    (162, 68, 3, 0, 0, -1, [], None),
    (162, 72, 3, 0, 0, -1, [], None),
    (183, 73, 5, 0, 0, 4, [], ("z", 8)),
    (184, 74, 4, 0, 0, -1, [], None),
    (201, 75, 5, 0, 0, 4, [], ("z", 4)),
    (190, 12, 1, 1, 0, -1, ["KBN050200"], None),
    (204, 77, 4, 0, 0, -1, [], None),
    (203, 4, 1, 2, 6, -1, [], None),
    (203, 8, 1, 2, 8, -1, [], None),
    (203, 8, 1, 2, 9, -1, [], None),
    (203, 80, 1, 2, 1, -1, [], None),
    (228, 81, 4, 0, 0, -1, [], None),
    (236, 83, 4, 0, 0, -1, [], None),
    (235, 86, 5, 0, 0, 0, [], ("x", 28)),
    (238, 12, 1, 1, 0, -1, ["KBN060000"], None),
    (239, 12, 1, 1, 0, -1, ["KBN060100"], None),
    (243, 89, 4, 0, 0, -1, [], None),
    (247, 91, 1, 1, 0, -1, [], (17, 16, 9, 1, 3)),
    (256, 12, 1, 1, 0, -1, ["KBN060200"], None),
    (259, 12, 1, 1, 0, -1, ["KBN060300"], None),
    (249, 12, 1, 1, 0, -1, ["KBN060400"], None),
    (251, 12, 1, 1, 0, -1, ["KBN060500"], None),
    (244, 95, 4, 0, 0, -1, [], None),
    (271, 97, 5, 0, 0, 5, [], ("z", 12)),
    (275, 12, 1, 1, 0, -1, ["KBN070000"], None),
    (282, 12, 1, 1, 0, -1, ["KBN070100"], None),
    (283, 98, 4, 0, 0, -1, [], None),
    (283, 112, 4, 0, 0, -1, [], None),
    (284, 4, 1, 2, 7, -1, [], None),
    (284, 8, 1, 2, 10, -1, [], None),
    (284, 8, 1, 2, 11, -1, [], None),
    (287, 100, 4, 0, 0, -1, [], None),
    (287, 110, 4, 0, 0, -1, [], None),
    (293, 101, 5, 0, 0, 4, [], ("z", 4)),
    (293, 111, 5, 0, 0, 4, [], ("z", 4)),
    (294, 107, 4, 0, 0, -1, [], None),
    (295, 102, 4, 0, 0, -1, [], None),
    (307, 12, 1, 1, 0, -1, ["KBN070200"], None),
    (305, 105, 5, 0, 0, 0, [], ("x", 28)),
    (312, 106, 4, 0, 0, -1, [], None),
    (312, 109, 4, 0, 0, -1, [], None),
    (331, 12, 1, 1, 0, -1, ["KBN080000"], None),
    (333, 114, 5, 0, 0, 4, [], ("z", 30)),
    (364, 12, 1, 1, 0, -1, ["KBN080200"], None),
    (375, 12, 1, 1, 0, -1, ["KBN080200"], None),
    (380, 12, 1, 1, 0, -1, ["KBN080200"], None),
    (392, 116, 5, 0, 0, 4, [], ("z", 4)),
    (394, 117, 5, 0, 0, 4, [], ("z", 4)),
    (396, 118, 5, 0, 0, 4, [], ("z", 4)),
    (399, 119, 5, 0, 0, 4, [], ("z", 10)),
]

# The test machine's chest warps, in its menu order: map and tile (counted
# from 1) of each of the 75 places the chests of the world lie near.
CHEST_WARPS = [
    (13, 75, 8, 6), (14, 75, 8, 5), (15, 33, 8, 7), (21, 2, 12, 20), (22, 3, 68, 11),
    (39, 4, 14, 49), (40, 6, 6, 56), (43, 13, 2, 5), (46, 13, 18, 20), (53, 37, 13, 25),
    (56, 63, 7, 10), (59, 11, 7, 4), (63, 34, 19, 25), (65, 32, 20, 17), (67, 11, 2, 7),
    (73, 22, 1, 30), (74, 62, 1, 44), (78, 36, 1, 6), (86, 34, 11, 10), (91, 15, 8, 13),
    (97, 17, 8, 9), (101, 8, 15, 3), (105, 7, 15, 8), (123, 30, 2, 19), (126, 8, 2, 21),
    (128, 4, 13, 13), (135, 20, 3, 10), (136, 29, 16, 3), (142, 11, 15, 7), (146, 4, 13, 2),
    (149, 5, 1, 4), (150, 27, 10, 19), (169, 3, 12, 3), (174, 9, 12, 15), (173, 22, 12, 4),
    (182, 11, 12, 7), (188, 3, 4, 20), (189, 7, 13, 28), (195, 70, 16, 9), (198, 4, 1, 3),
    (200, 11, 15, 7), (206, 24, 8, 26), (212, 9, 4, 25), (222, 16, 4, 5), (224, 22, 12, 16),
    (226, 5, 4, 3), (230, 17, 4, 8), (231, 7, 1, 5), (236, 78, 9, 5), (237, 102, 9, 6),
    (239, 99, 9, 5), (245, 2, 1, 13), (246, 16, 15, 5), (256, 39, 6, 10), (249, 4, 6, 3),
    (251, 52, 22, 107), (254, 12, 8, 41), (262, 55, 13, 13), (264, 17, 14, 12), (265, 3, 30, 21),
    (266, 2, 79, 5), (268, 8, 24, 9), (270, 8, 16, 9), (272, 8, 2, 17), (276, 22, 1, 60),
    (278, 22, 1, 26), (280, 12, 39, 6), (281, 76, 1, 76), (294, 11, 9, 9), (295, 35, 10, 12),
    (302, 6, 10, 25), (305, 26, 10, 13), (317, 6, 10, 18), (320, 1, 18, 9), (323, 24, 10, 23),
]

# The story areas: the first map of each (the field player raises event flag 60
# to the area's number on entering it); an area runs up to the next one's first
# map. There is no area 2.
AREA_FIRST_MAPS = [(0, 13), (1, 21), (3, 35), (4, 46), (5, 61), (6, 72), (7, 82), (8, 99),
                   (9, 118), (10, 130), (11, 144), (12, 163), (13, 185), (14, 228), (15, 236),
                   (16, 243), (17, 264), (18, 272), (19, 287), (20, 324), (21, 335)]
LAST_AREA_MAP = 399

# The area of each run of chest ids, as the chest-hint villager names them.
CHEST_AREAS = [(0, 2, 0), (3, 4, 1), (5, 7, 3), (8, 11, 4), (12, 15, 5), (16, 18, 6),
               (19, 25, 7), (26, 28, 8), (29, 31, 9), (32, 35, 10), (36, 38, 11), (39, 44, 12),
               (45, 52, 13), (53, 58, 14), (59, 65, 15), (66, 74, 16), (75, 82, 17), (83, 88, 18),
               (89, 99, 19)]


def area_of_map(m):
    """The story area a map belongs to, or None before the first area and
    after the last area map."""
    if m > LAST_AREA_MAP:
        return None
    found = None
    for area, first in AREA_FIRST_MAPS:
        if m >= first:
            found = area
    return found


def area_of_chest(chest):
    for first, last, area in CHEST_AREAS:
        if first <= chest <= last:
            return area
    return None


# Cells the game sends the player to without an exit: (map, x, y, z), tiles
# counted from 1 as in an exit, y being the row the player stands in. Every
# room keeps a floor under them (row y, counted from 0).
ARRIVAL_TILES = [
    (2, 27, 5, 10),        # a new game
    (262, 7, 13, 6),       # back from the boat race
    (113, 6, 10, 7),       # back from the rhythm game
    (251, 63, 20, 8),      # the race car and the rail car's ride
    # The castle's floor-switch warps.
    (337, 12, 16, 9), (347, 12, 16, 9), (354, 12, 16, 9), (363, 12, 16, 9), (371, 12, 16, 9),
    # Villagers who take the party somewhere.
    (130, 5, 15, 5), (129, 8, 2, 7), (6, 25, 11, 11), (236, 17, 9, 7), (240, 11, 7, 4),
    (204, 19, 7, 9), (204, 11, 7, 10), (287, 15, 9, 21),
    # Story scenes that end somewhere else.
    (34, 38, 7, 6), (159, 19, 11, 33), (295, 8, 9, 18), (294, 11, 9, 13), (283, 46, 8, 49),
    (393, 3, 36, 3), (395, 3, 36, 3), (397, 3, 36, 3),
    # Cells story scenes put the party on before they play: chapter six's
    # village, ranch, train and park, chapter seven's tower, village, shrine
    # and prison, the reunion (event 109) and the last battle of the chapter
    # (event 111, before and after the battle). The objects keep clear of
    # these; the floors under every scene's cells, of every chapter, come
    # from the scripts themselves (scenes.py, rooms.SCENE_TILES) and the room
    # check holds the rooms to the scripts, not to this list.
    (228, 15, 4, 2), (236, 4, 9, 6), (235, 30, 2, 5), (243, 16, 1, 4), (244, 6, 5, 2),
    (283, 51, 8, 4), (287, 16, 9, 21), (293, 9, 9, 7), (312, 8, 10, 2),
    (312, 8, 10, 8), (293, 8, 9, 21), (293, 8, 9, 28),
    # The way back from the cut-scene maps.
    (25, 11, 1, 17), (31, 10, 18, 25), (70, 24, 7, 52), (130, 5, 15, 5), (129, 8, 2, 7),
    (160, 12, 8, 6), (204, 15, 7, 9), (240, 11, 7, 3), (243, 16, 1, 7), (334, 8, 16, 12),
    # The phone's return to the start of each chapter.
    (16, 77, 9, 6), (25, 11, 1, 13), (29, 125, 26, 1), (43, 8, 2, 6), (59, 8, 7, 6),
    (67, 8, 2, 6), (81, 20, 8, 10), (97, 12, 8, 9), (111, 9, 6, 7), (128, 8, 13, 14),
    (142, 9, 15, 6), (158, 12, 77, 5), (182, 9, 12, 4), (200, 8, 15, 7), (206, 23, 8, 13),
    (235, 8, 4, 5), (243, 16, 1, 8), (270, 8, 16, 10), (282, 8, 2, 26), (290, 10, 15, 6),
    (333, 8, 1, 8), (391, 9, 16, 5),
] + CHEST_WARPS

# The objects of the screens built as maps, by map: the title, the rhythm
# game, the boat race, the ending, the game-over screen and the cut-scene maps.
SCREEN_OBJECTS = {
    0: "title", 117: "rzgame", 263: "minibr", 410: "ending", 411: "gameover",
    400: "maomv1", 401: "maomv2", 402: "maomv3", 403: "umimv", 404: "maomv4",
    405: "maomv5", 406: "resmv1", 407: "resmv2", 408: "maomv6", 409: "maomv7",
}

# Rooms where snow falls.
SNOW_AREAS = {"11yukimiti", "10ykmura", "13uryama"}
