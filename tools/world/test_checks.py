#!/usr/bin/env python3
"""The room check on small fixture rooms and scripts: it finds a floor that
the camera does not show, a scene that buries or floats the player, labels,
mats and prizes that do not read as what they are, and it reads the story
scripts' cells the way they are written.

    test_checks.py          (run by the test world.checks_find_faults)
"""

import os
import re
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_rooms  # noqa: E402
import generate as gen  # noqa: E402
import labels  # noqa: E402
import rooms  # noqa: E402
import scenes  # noqa: E402
import solids  # noqa: E402
from placements import villagers  # noqa: E402

GROUND, WALL_TOP = "0#310", "0#6"


class FixtureMap:
    def __init__(self, mid, sx, sy, sz):
        self.id, self.name, self.sx, self.sy, self.sz = mid, "fixture%d" % mid, sx, sy, sz
        self.flat = sz == 1
        self.near, self.far = 0, sz - 1
        self.floor = sy - 2
        self.depth_shift = 0


def room_text(mp, floor, walled=(), shut=()):
    """A room with its ground from row floor(x, z) down, the columns of
    `walled` (x, z) solid from the top (a wall-top marker in row 0 over
    blocks all the way down) and those of `shut` solid from the top by the
    marker alone, right over the ground."""
    lines = []
    for y in range(mp.sy):
        cells = []
        for x in range(mp.sx):
            levels = []
            for z in range(mp.sz):
                if (x, z) in walled:
                    levels.append(WALL_TOP if y == 0 else GROUND)
                elif (x, z) in shut and y == floor(x, z) - 1:
                    levels.append(WALL_TOP)
                else:
                    levels.append(GROUND if y >= floor(x, z) else "0")
            cells.append("|".join(levels))
        lines.append(",".join(cells))
    return "\n".join(lines) + "\n"


def walked_map(mp, floor, walled=(), camera_row=-1, door_level=0, text=None, shut=()):
    """The grid and walker of a fixture map with one doorway in its near side
    (its box on level `door_level`, counted from 1, 0 beyond the map)."""
    rooms.CAMERA_ROWS.pop(mp.id, None)
    if camera_row != -1:
        rooms.CAMERA_ROWS[mp.id] = camera_row
    problems = []
    grid = check_rooms.Grid(mp, False, text or room_text(mp, floor, walled, shut), problems)
    door = gen.Exit(mp.id, 0, 1, 0, 4, (mp.sx // 2, floor(0, 0), door_level, 2, 4, 1))
    walker = check_rooms.Walker(grid, {0: door})
    start, _ = walker.arrive(door)
    walker.reach(start)
    assert not problems, problems
    return grid, walker


def placed_map(mp, objects, save_point, walled=(), camera_row=-1):
    """walked_map on a floor at row 7 with `objects` named in the room and
    the save crystal of the save-point table at `save_point` (None: none)."""
    rooms.SAVE_POINTS.pop(mp.id, None)
    if save_point:
        rooms.SAVE_POINTS[mp.id] = save_point
    floor = lambda x, z: 7  # noqa: E731
    return walked_map(mp, floor, walled, camera_row, text=room_with(mp, floor, objects, walled))


class CameraCheck(unittest.TestCase):
    def test_floor_outside_the_view_is_found(self):
        # A house 32 levels deep whose camera holds row 11 with its floor at
        # row 7 (as the houses of the villages): the camera's depth stops at
        # level 26, so the player on the last four levels (eight columns
        # each) has the top of its figure above the view (its centre and
        # head below the top but for the last); walled off there, it shows.
        mp = FixtureMap(398, 8, 9, 32)
        far = {(x, z) for x in range(mp.sx) for z in (28, 29, 30, 31)}
        cases = [
            ("held camera, open to the far wall", 11, (), ["map 398", "32 cell(s)", "level 29",
                                                            "drawn at screen (128, -2)"]),
            ("held camera, last four levels walled", 11, far, []),
            ("following camera, open to the far wall", -1, (), []),
        ]
        for name, camera_row, walled, expected in cases:
            with self.subTest(name):
                grid, walker = walked_map(mp, lambda x, z: 7, walled, camera_row)
                problems = []
                seen = check_rooms.check_camera({mp.id: grid}, {mp.id: walker}, problems)
                self.assertGreater(seen, 0)
                off = [p for p in problems if "leaves the view" in p]
                if expected:
                    self.assertEqual(len(off), 1, problems)
                    for words in expected:
                        self.assertIn(words, off[0])
                else:
                    self.assertEqual(off, [])

    def test_depth_shift_takes_near_levels_below_the_view(self):
        # A room whose camera follows the player, shifted 128 pixels in depth
        # (as the clock tower's): the player's feet on the four nearest
        # levels (sixteen columns each, the doorway's left out) show below
        # the window; shut off there, with the doorway on the fifth level,
        # every walked cell shows whole. A wall raised there instead is
        # drawn over the legs of a player on the fifth level.
        mp = FixtureMap(396, 16, 9, 12)
        near = {(x, z) for x in range(mp.sx) for z in (0, 1, 2, 3)}
        cases = [
            ("no shift", 0, (), (), 0, []),
            ("shifted, open to the near side", 128, (), (), 0, ["map 396", "60 cell(s)", "level 1",
                                                               "drawn at screen (0, 398)..(33, 476)"]),
            ("shifted, three near levels shut", 128, (), set(c for c in near if c[1] < 3), 3,
             ["map 396", "12 cell(s)", "level 4", "(33, 404)"]),
            ("shifted, the near levels shut", 128, (), near, 4, []),
            ("shifted, a wall raised on the near levels", 128, near, (), 4,
             ["map 396: a wall in front hides part of the player's figure", "level 5 row 7, behind the wall on "
              "level 4"]),
        ]
        for name, shift, walled, shut, door_level, expected in cases:
            with self.subTest(name):
                mp.depth_shift = shift
                mp.near = door_level  # the levels in front of the doorway's are shut
                grid, walker = walked_map(mp, lambda x, z: 7, walled, door_level=door_level, shut=shut)
                problems = []
                seen = check_rooms.check_camera({mp.id: grid}, {mp.id: walker}, problems)
                self.assertGreater(seen, 0)
                self.assertEqual(len(problems), 1 if expected else 0, problems)
                for words in expected:
                    self.assertIn(words, problems[0])

    def test_standing_on_placed_objects(self):
        # The house above, walled from level 28 on: a villager 64 pixels tall
        # is a step a player jumps onto; standing on it in the middle of the
        # house (or on the save crystal at the far wall) takes the top of
        # its figure above the view, on the nearest levels it shows. A chest
        # is low enough anywhere; a villager under a low ceiling (a block
        # four rows over its head) leaves no room to stand on it.
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        kinds = solids.Kinds(source)
        mp = FixtureMap(398, 8, 9, 32)
        self.addCleanup(rooms.SAVE_POINTS.pop, mp.id, None)
        far = {(x, z) for x in range(mp.sx) for z in (28, 29, 30, 31)}
        cases = [
            ("a villager near the front", {(3, 6, 2): "mrbt002:-1"}, None, []),
            ("a villager in the middle", {(3, 6, 15): "mrbt002:-1"}, None,
             ["standing on mrbt002 in column 4, level 16, drawn at screen (223, -6)"]),
            ("a villager under a low ceiling", {(3, 6, 15): "mrbt002:-1", (3, 0, 15): "0#310"}, None, []),
            ("a chest in the middle", {(3, 6, 15): "takara001:-1"}, None, []),
            ("the save crystal at the far wall", {}, (4, 7, 28), ["standing on the save crystal in column 4, level 28"]),
        ]
        for name, objects, save_point, expected in cases:
            with self.subTest(name):
                grid, walker = placed_map(mp, objects, save_point, far, 11)
                problems = []
                check_rooms.check_camera({mp.id: grid}, {mp.id: walker}, problems, kinds)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))

    def test_model_keeps_floors_in_view(self):
        # The generator's levels agree with the check's camera on the houses
        # whose camera holds one row (the whole figure of the tallest member
        # below the top: on a camera 32 pixels lower it loses a level the
        # hero keeps), show the whole of a map whose camera follows the
        # player, and leave out the levels a depth shift takes out of the
        # view (map 247's: 100 pixels, the four nearest levels); a side-view
        # map's floor shows where its camera holds row 21 only up to row 29.
        halves = (30, 36, 39)
        self.assertEqual(gen.view_levels(9, 32, 7, 11, halves=halves), (0, 27))
        self.assertEqual(gen.view_levels(9, 32, 7, 9), (0, 29))
        self.assertEqual(gen.view_levels(9, 32, 7, 9, halves=halves), (0, 28))
        self.assertEqual(gen.view_levels(9, 32, 7, -1, halves=halves), (0, 31))
        self.assertEqual(gen.view_levels(14, 30, 12, 2, halves=halves), (6, 29))
        self.assertEqual(gen.view_levels(32, 20, 30, -1, 100, halves), (4, 19))
        self.assertEqual(gen.view_levels(12, 4, 78, -1, -160, halves), (0, 3))
        self.assertEqual(gen.view_levels(32, 1, 29, 21, halves=halves), (0, 0))
        with self.assertRaises(gen.WorldError):
            gen.view_levels(32, 1, 30, 21, halves=halves)


class ArrivalCheck(unittest.TestCase):
    """A room whose near doorway (columns 9 and 10) is where map 1 leads: the
    player comes in at x 256, z 20, on level 1 of the floor at row 7. The
    objects the game places there, by its table of save points and by the
    names of the room, must leave it room to land for whichever member
    leads."""

    def test_arrivals_clear_of_placed_objects(self):
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        kinds = solids.Kinds(source)
        mp = FixtureMap(398, 16, 9, 12)
        self.addCleanup(rooms.SAVE_POINTS.pop, mp.id, None)
        cases = [
            ("nothing placed", {}, None, []),
            ("the save crystal in the doorway", {}, (9, 7, 1), ["the save crystal in column 9, level 1"]),
            ("the save crystal two levels on", {}, (9, 7, 3), []),
            ("a chest a level on, in front of the arrival", {(8, 6, 1): "takara001:-1"}, None,
             ["takara001 in column 9, level 2"]),
            ("a villager two levels on", {(8, 6, 2): "mrbt091:-1"}, None, []),
            ("a villager over the doorway, who falls into it", {(7, 0, 0): "mrbt091:-1"}, None,
             ["mrbt091 in column 8, level 1"]),
            ("a stacking block beside the arrival", {(7, 6, 1): "tumiki1:-1"}, None, ["tumiki1 in column 8, level 2"]),
            ("a target one walks through", {(8, 6, 0): "yabumato1:-1"}, None, []),
        ]
        for name, objects, save_point, expected in cases:
            with self.subTest(name):
                grid, walker = placed_map(mp, objects, save_point)
                way_in = {1: {0: gen.Exit(1, 0, mp.id, 0, 0, (1, 1, 1, 1, 1, 1))}, mp.id: walker.exits}
                problems = []
                count = check_rooms.check_arrivals_clear({mp.id: grid}, {mp.id: walker}, way_in, kinds, problems)
                self.assertGreater(count, 0)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))


SCRIPT = """
    namespace {
    constexpr int kRow = 5, kWallRow = 8;
    struct Run { int x0, y, z; int blocks[2]; };
    void StandAt(C_kikuo& p, int column, int row) { PlaceAt(p, column, row, 2, 4); }
    void Build() {
      constexpr Run kRuns[] = {{10, 1, 25, {1, 2}}, {10, 2, 26, {3, 4}}};
      for (const Run& r : kRuns)
        for (int k = 0; k < 2; ++k) WriteMapCell(r.x0 + k, r.y, r.z, 0, r.blocks[k]);
    }
    struct Stage { int cue; void (*then)(); };
    constexpr Stage kStages[] = {{100, Build}};
    }  // namespace

    int RunEvent031(C_kikuo& p) {
      if (g_eventId != 31) return 0;
      if (p.eventStep == 0) { StandAt(p, 12, kRow); }  // PlaceAt(p, 1, 1, 1, 1) in a comment
      if (p.eventStep == 100 && FallOntoRow(p, 4, kRow)) { kStages[0].then(); }
      if (p.eventStep == 200) TravelTo(p, 34, 38, 7, 6, 0, -1, 60);
      return 1;
    }
"""


def script_dir(text):
    folder = tempfile.mkdtemp()
    os.makedirs(os.path.join(folder, "events"))
    with open(os.path.join(folder, "events", "fixture.cpp"), "w", encoding="utf-8") as f:
        f.write(textwrap.dedent(text))
    return folder


class SceneReading(unittest.TestCase):
    def test_steps_of_a_script(self):
        steps = scenes.read_steps(script_dir(SCRIPT))
        got = [(s.kind, s.map, s.tile, s.row, s.cells) for s in steps]
        self.assertEqual(got, [
            (scenes.PLACE, None, (12, 5, 2), None, []),
            (scenes.DROP, None, None, 5, []),
            # The stage table names Build: its loops unrolled over the runs.
            (scenes.EDIT, None, None, None, [(10, 1, 25)]),
            (scenes.EDIT, None, None, None, [(11, 1, 25)]),
            (scenes.EDIT, None, None, None, [(10, 2, 26)]),
            (scenes.EDIT, None, None, None, [(11, 2, 26)]),
            (scenes.TRAVEL, 34, (38, 7, 6), None, []),
        ])
        self.assertTrue(all(s.event == 31 for s in steps))

    def test_a_step_it_cannot_read_stops_it(self):
        text = SCRIPT.replace("StandAt(p, 12, kRow);", "StandAt(p, p.column, kRow);")
        with self.assertRaises(scenes.SceneError) as caught:
            scenes.read_steps(script_dir(text))
        self.assertIn("events/fixture.cpp:", str(caught.exception))

    def test_the_story_scripts_are_read(self):
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        steps = scenes.read_steps(source)
        events = {s.event for s in steps}
        # Every chapter's scenes, from the opening to the last chapter.
        for event in (28, 31, 39, 50, 58, 68, 81, 97, 111, 113, 121):
            self.assertIn(event, events)
        self.assertIn((scenes.PLACE, (12, 5, 2)), [(s.kind, s.tile) for s in steps if s.event == 31])


# The villager rows the world model reads its ordinary talkers from, in the
# game's shapes: type 2 is hidden, type 3 comes and goes, type 4 has a scene
# of its own and falls back to its talk, type 5 has no talk rows.
TALK_TABLE = """
    constexpr TalkRow kTalk[] = {
        Below(T(1, {{"HIT000000"}}), 810), Story(T(1, {{"HIT000003"}}), 810),
        Reveal(T(2, {{"HIT020901"}}), 1), T(2, {{"HIT020900"}}),
        T(3, {{"HIT000300"}}),
        T(4, {{"HIT000400"}}),
    };
"""
TYPE_TABLE = """
    constexpr VillagerTypeRow kTypes[] = {
        R(1).W3(36).Wander(),
        R(2).Hidden(),  // shown only to the reveal form
        R(3).W3(72),
        R(4).W3(60).Event(EventOf(9)),
        R(5).W3(24).Event(EventOf(30)),
    };
    constexpr VillagerPresenceRow kPresence[] = {
        Within(3, 740, kEnd),   UnlessFlag(5, kFlagBambooCut),
    };
"""


def villager_dir(talk, types):
    folder = tempfile.mkdtemp()
    os.makedirs(os.path.join(folder, "actors"))
    for name, text in (("murabito_talk_table.cpp", talk), ("murabito_types.cpp", types)):
        with open(os.path.join(folder, "actors", name), "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
    return folder


class OrdinaryTalkers(unittest.TestCase):
    def test_read_from_the_talk_type_and_presence_rows(self):
        self.assertEqual(villagers.always_talk(villager_dir(TALK_TABLE, TYPE_TABLE)), {1, 4})

    def test_rows_it_cannot_read_stop_it(self):
        for talk, types in ((TALK_TABLE.replace("kTalk", "kLines"), TYPE_TABLE),
                            (TALK_TABLE, TYPE_TABLE.replace("kPresence", "kAway"))):
            with self.assertRaises(ValueError):
                villagers.always_talk(villager_dir(talk, types))


class SceneCheck(unittest.TestCase):
    def test_scene_floors(self):
        # Event 31 puts the player on row 5 at column 12, level 2, drops it
        # onto row 5 there and edits cells at rows 1 and 2 above it.
        source = script_dir(SCRIPT.replace("TravelTo(p, 34, 38, 7, 6, 0, -1, 60);", "EndScript(p);"))
        mp = FixtureMap(11, 24, 9, 32)
        trigger = (11, 31, 4, 0, 0, 0, 1, 1, 0, 0, -1)
        cases = [
            ("floor at the scene's row", lambda x, z: 5, []),
            ("floor above it: the player is buried", lambda x, z: 1,
             ["puts the player on row 5", "drops the player onto row 5", "edits"]),
            ("floor below it: the player floats", lambda x, z: 7,
             ["puts the player on row 5", "drops the player onto row 5", "edits"]),
        ]
        for name, floor, expected in cases:
            with self.subTest(name):
                grid, walker = walked_map(mp, floor)
                problems = []
                check_rooms.check_scenes(source, {11: grid}, {11: walker}, [trigger], problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)


def room_with(mp, floor, blocks, walled=()):
    """room_text with some cells {(x, y, z): "variant#block"} put in."""
    rows = [line.split(",") for line in room_text(mp, floor, walled).splitlines()]
    for (x, y, z), block in blocks.items():
        levels = rows[y][x].split("|")
        levels[z] = block
        rows[y][x] = "|".join(levels)
    return "\n".join(",".join(r) for r in rows) + "\n"


class LabelCheck(unittest.TestCase):
    """A room whose near doorway leads to map 7, seen from where the player
    comes in through it: the floor must say map 21 there and 7 by the door."""

    def labelled(self, plates, raised=()):
        mp = FixtureMap(21, 16, 9, 12)
        floor = lambda x, z: 5 if (x, z) in raised else 7  # noqa: E731
        problems = []
        grid = check_rooms.Grid(mp, False, room_with(mp, floor, plates), problems)
        door = gen.Exit(mp.id, 0, 7, 0, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
        walker = check_rooms.Walker(grid, {0: door})
        walker.reach(walker.arrive(door)[0])
        self.assertEqual(problems, [])
        problems = []
        count = check_rooms.check_labels({21: grid}, {21: walker}, {7: {0: gen.Exit(7, 0, 21, 0, 0, (1, 1, 1, 1, 1, 1))},
                                                                    21: {0: door}}, problems)
        return count, problems

    def test_labels(self):
        # The player comes in at column 8, level 1, on row 7.
        map_label = {(4, 7, 3): "0#1433", (5, 7, 3): "0#1425", (6, 7, 3): "0#1424"}
        exit_label = {(9, 7, 1): "0#1420"}
        sign = {(x, 2, z): "1#%d" % int(b.split("#")[1]) for (x, _, z), b in map_label.items()}
        cases = [
            ("both labels in view", {**map_label, **exit_label}, (), []),
            ("the map label hangs in the air", {**sign, **exit_label}, (), []),
            ("no map label", exit_label, (), ["no label of the map in view"]),
            ("the map label reads another map", {**map_label, (6, 7, 3): "0#1425", **exit_label}, (),
             ["no label of the map in view"]),
            ("no label by the door", map_label, (), ["exit 0 leads to map 7, but no label"]),
            ("a plate under more ground", {**map_label, **exit_label, (9, 6, 1): "0#310"}, (),
             ["not the top of its ground"]),
            ("the map label behind raised ground", {**map_label, **exit_label},
             {(x, 2) for x in range(16)}, ["no label of the map in view"]),
            ("digits without MAP", {(5, 7, 3): "0#1425", (6, 7, 3): "0#1424", **exit_label}, (),
             ["reads no number", "no label of the map in view"]),
        ]
        for name, plates, raised, expected in cases:
            with self.subTest(name):
                count, problems = self.labelled(plates, raised)
                self.assertGreater(count, 0)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_exit_labels_where_the_exit_is_taken(self):
        # A way out of the near side that nothing leads into, under a camera
        # that holds row 8: the floor's nearest level shows at the bottom
        # edge, the next one whole.
        mp = FixtureMap(31, 16, 9, 12)
        rooms.CAMERA_ROWS[mp.id] = 8
        self.addCleanup(rooms.CAMERA_ROWS.pop, mp.id, None)
        door = gen.Exit(mp.id, 0, 7, -1, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
        hole = gen.Exit(mp.id, 1, 9, -1, 8, (3, 7, 6, 2, 1, 2))
        door_label = {(9, 7, 1): "0#1420"}
        hole_label = {(1, 7, 4): "0#1422"}
        seen_lower = "the shifted camera shows the door's label at the bottom edge"
        cases = [
            ("both in view from their doorways", {**door_label, **hole_label}, None, []),
            (seen_lower, {**door_label, **hole_label}, None,
             ["label of exit 0 (to map 7) is out of view where the player takes it"]),
            ("the door's label at the bottom edge", {(9, 7, 0): "0#1420", **hole_label}, None,
             ["label of exit 0 (to map 7) is out of view where the player takes it"]),
            ("the door's label hangs in view", {(9, 3, 1): "1#1420", **hole_label}, None, []),
            ("no label by the hole", door_label, None, ["exit 1 leads to map 9, but no label"]),
            ("a scene writes over the door's label", {**door_label, **hole_label}, {31: {(9, 7, 1)}},
             ["the story writes over the plate at column 10 row 7 level 2"]),
        ]
        for name, plates, edits, expected in cases:
            with self.subTest(name):
                mp.depth_shift = 24 if name == seen_lower else 0
                floor = lambda x, z: 9 if (x, z) in {(2, 5), (3, 5), (2, 6), (3, 6)} else 7  # noqa: E731
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, floor, plates), problems)
                walker = check_rooms.Walker(grid, {0: door, 1: hole})
                walker.reach((8, 5, 7))
                self.assertEqual(problems, [])
                check_rooms.check_labels({31: grid}, {31: walker}, {31: {0: door, 1: hole}}, problems, edits)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_a_taller_lead_lifts_the_camera(self):
        # A deep room whose camera follows the player's depth: the door's
        # label on the nearest level shows whole under the hero and drops off
        # the bottom edge when a taller member leads.
        mp = FixtureMap(32, 16, 9, 20)
        rooms.CAMERA_ROWS.pop(mp.id, None)
        door = gen.Exit(mp.id, 0, 7, -1, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
        self.addCleanup(setattr, rooms, "MEMBER_HALF_YS", rooms.MEMBER_HALF_YS)
        for halves, expected in (([30], []), ([30, 39], ["out of view where the player takes it"])):
            with self.subTest(halves=halves):
                rooms.MEMBER_HALF_YS = halves
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, {(9, 7, 0): "0#1420"}), problems)
                walker = check_rooms.Walker(grid, {0: door})
                walker.reach((8, 5, 7))
                check_rooms.check_labels({32: grid}, {32: walker}, {32: {0: door}}, problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_labels_clear_of_the_badge(self):
        # A room 14 levels deep: from the near doorway its farthest level
        # shows at the top of the screen, the last two columns under the
        # field's badge, where nobody reads a plate.
        mp = FixtureMap(22, 16, 9, 14)
        door = gen.Exit(mp.id, 0, 7, 0, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
        exit_label = {(9, 7, 1): "0#1420"}

        def map_label(x0):
            return {(x0, 7, 13): "0#1433", (x0 + 1, 7, 13): "0#1425", (x0 + 2, 7, 13): "0#1425"}
        for name, plates, expected in (("left of the badge", {**map_label(10), **exit_label}, []),
                                       ("under the badge", {**map_label(13), **exit_label},
                                        ["no label of the map in view"])):
            with self.subTest(name):
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, plates), problems)
                walker = check_rooms.Walker(grid, {0: door})
                walker.reach(walker.arrive(door)[0])
                check_rooms.check_labels({22: grid}, {22: walker},
                                         {7: {0: gen.Exit(7, 0, 22, 0, 0, (1, 1, 1, 1, 1, 1))}, 22: {0: door}},
                                         problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_same_map_and_shut_labels(self):
        # The near doorway of map 21 leads to another place of map 21, or it
        # stays shut: its label reads SAME MAP, or SHUT, never a number.
        mp = FixtureMap(21, 16, 9, 12)
        map_label = {(4, 7, 3): "0#1433", (5, 7, 3): "0#1425", (6, 7, 3): "0#1424"}
        cases = [
            ("SAME MAP", 21, (), {(9, 7, 1): "0#1404"}, []),
            ("the map's own number", 21, (), {(9, 7, 1): "0#1415", (10, 7, 1): "0#1414"},
             ["reads the map's own number", "no label beside it says SAME MAP"]),
            ("SHUT", 7, {(21, 0)}, {(9, 7, 1): "0#1405"}, []),
            ("a shut doorway's number", 7, {(21, 0)}, {(9, 7, 1): "0#1420"},
             ["stays shut, but a label beside it reads map 7", "no label beside it says SHUT"]),
        ]
        for name, to, shut, plates, expected in cases:
            with self.subTest(name):
                door = gen.Exit(mp.id, 0, to, 0, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, {**map_label, **plates}), problems)
                walker = check_rooms.Walker(grid, {0: door})
                walker.reach(walker.arrive(door)[0])
                check_rooms.check_labels({21: grid}, {21: walker}, {21: {0: door}}, problems, shut=shut)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_figure_labels(self):
        # KETE (type 91, figure 546) stands at column 9, level 7, on row 7 of
        # the room above; its number belongs on the floor beside it.
        mp = FixtureMap(21, 16, 9, 12)
        door = gen.Exit(mp.id, 0, 7, 0, 4, (mp.sx // 2, 7, 0, 2, 4, 1))

        def plates(x0, z, digits="546", row=7):
            run = [1357] + [1358 + int(d) for d in digits]
            return {(x0 + i, row, z): "0#%d" % b for i, b in enumerate(run)}

        def villager(x, z):
            return {(x, 6, z): "mrbt091:-1"}

        in_front = plates(6, 5)
        cases = [
            ("in front of it", {**villager(8, 6), **in_front}, (), []),
            ("beside it on its level", {**villager(8, 6), **plates(9, 6)}, (), []),
            ("none", villager(8, 6), (), ["has no plate beside it reading 546"]),
            ("another number", {**villager(8, 6), **plates(6, 5, "545")}, (),
             ["has no plate beside it reading 546", "beside no villager"]),
            ("two levels away", {**villager(8, 6), **plates(6, 4)}, (),
             ["has no plate beside it reading 546", "beside no villager"]),
            ("under its feet", {**villager(8, 6), **plates(6, 6)}, (),
             ["has no plate beside it reading 546", "beside no villager"]),
            ("behind raised ground", {**villager(8, 6), **in_front}, {(x, 4) for x in range(16)},
             ["out of view or hidden"]),
            ("on the doorway", {**villager(8, 1), **plates(6, 0)}, (), ["on an exit's doorway"]),
            ("run on into an exit's label", {**villager(8, 6), **in_front, (10, 7, 5): "0#1420"}, (),
             ["runs on into another label"]),
            ("a plate with nobody beside it", {**villager(8, 6), **in_front, **plates(2, 10)}, (),
             ["beside no villager"]),
        ]
        for name, blocks, raised, expected in cases:
            with self.subTest(name):
                floor = lambda x, z: 5 if (x, z) in raised else 7  # noqa: E731
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, floor, blocks), problems)
                self.assertEqual(problems, [])
                check_rooms.check_figure_labels({21: grid}, {91: 546}, {21: {0: door}}, problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_figure_numbers_are_the_dialogue_figures(self):
        # The dialogue names these figures by their first cell; the floor
        # reads the same: NUYA 44, KETE 546 (three types), ROCHI 518.
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        self.assertEqual(labels.figure_numbers(source), {77: 44, 91: 546, 92: 546, 113: 518, 116: 546})

    def test_jump_text(self):
        # Map 2, where a new game puts the player at column 27, level 10:
        # JUMP, the key and the pad, in that order, in view.
        mp = FixtureMap(2, 34, 9, 16)
        text = {(24, 7, 7): "0#1434", (25, 7, 7): "0#1435", (26, 7, 7): "0#1436"}
        cases = [
            ("in view", text, []),
            ("missing", {}, ["no floor text that teaches Jump"]),
            ("out of order", {**text, (24, 7, 7): "0#1436", (26, 7, 7): "0#1434"},
             ["no floor text that teaches Jump"]),
        ]
        for name, plates, expected in cases:
            with self.subTest(name):
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, plates), [])
                problems = []
                check_rooms.check_jump_text(grid, problems)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertIn(words, problems[0])


class MatCheck(unittest.TestCase):
    """A doorway in the west wall of a room, levels 5 and 6, leading to map
    7: its EXIT mat must show and lie where walking onto it takes the way
    out, from anywhere in the doorway's levels, its label in line with it."""

    def checked(self, opened, plates):
        mp = FixtureMap(41, 16, 9, 12)
        door = gen.Exit(mp.id, 0, 7, -1, 2, (0, 7, 6, 1, 4, 2))
        # The rooms' walls: three rows of blocks under the marker that makes
        # the column solid up to the sky.
        walls = {(0, y, z): (WALL_TOP if y == 3 else GROUND) for z in range(mp.sz) if z not in opened
                 for y in (3, 4, 5, 6)}
        blocks = {**walls, (0, 7, 4): "0#313", (0, 7, 5): "0#313", **plates}
        problems = []
        grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, blocks), problems)
        walker = check_rooms.Walker(grid, {0: door})
        walker.reach(walker.arrive(door)[0])
        self.assertEqual(problems, [])
        count = check_rooms.check_mats({41: grid}, {41: walker}, {41: {0: door}}, problems)
        self.assertEqual(count, 1)
        return problems

    def test_side_doorways(self):
        in_line = {(1, 7, 4): "0#1420"}
        cases = [
            ("the wall open round the doorway", range(2, 7), in_line, []),
            ("the wall's corner right beyond it", range(2, 6), in_line,
             ["the wall beside the doorway of exit 0 (to map 7) at level 7 stops a player"]),
            ("the wall in front hides the mat", range(4, 7), in_line,
             ["at column 1 level 5 is hidden by the ground in front of it",
              "at level 4 stops a player"]),
            ("the label a level in front of the doorway", range(2, 7), {(1, 7, 3): "0#1420"},
             ["the label of exit 0 (to map 7) at column 2 level 4 has a plate off the way through its doorway"]),
            ("a block on the mat", range(2, 7), {**in_line, (0, 6, 4): "0#310", (0, 5, 4): "0#310"},
             ["the mat of exit 0 (to map 7) at column 1 level 5 is not where walking onto it takes the exit"]),
        ]
        for name, opened, plates, expected in cases:
            with self.subTest(name):
                problems = self.checked(set(opened), plates)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)


    def test_plates_over_near_doorways(self):
        # A doorway four columns wide (columns 7..10) in the near side of a
        # room, leading to map 123: each digit of its label must lie in the
        # doorway's columns, on floor at its row all the way to the mat.
        mp = FixtureMap(42, 16, 9, 12)
        door = gen.Exit(mp.id, 0, 123, -1, 4, (8, 7, 0, 4, 4, 1))
        mats = {(x, 7, 0): "0#313" for x in range(6, 10)}

        def label(x0, z):
            return {(x0 + k, 7, z): "0#%d" % (1414 + k) for k in range(3)}
        cases = [
            ("over the doorway, a level in", label(6, 1), (), []),
            ("on the mat", {**mats, **label(7, 0)}, (), []),
            ("its first digit left of the doorway", label(5, 1), (),
             ["the label of exit 0 (to map 123) at column 6 level 2 has a plate off the way through its "
              "doorway (column 6 level 2)"]),
            ("two levels in, beyond raised ground", label(6, 2), {(7, 1)},
             ["has a plate off the way through its doorway (column 8 level 3)"]),
        ]
        for name, plates, raised, expected in cases:
            with self.subTest(name):
                floor = lambda x, z: 5 if (x, z) in raised else 7  # noqa: E731
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, floor, {**mats, **plates}), problems)
                walker = check_rooms.Walker(grid, {0: door})
                walker.reach(walker.arrive(door)[0])
                self.assertEqual(problems, [])
                self.assertEqual(check_rooms.check_mats({42: grid}, {42: walker}, {42: {0: door}}, problems), 1)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))

    def test_ways_apart(self):
        # A near doorway to map 7 (columns 8 and 9) and, two columns left of
        # it, a hole down to map 9 (columns 4 and 5, levels 3 and 4) with
        # its ring of mats: a plate reading 7 beside the hole's ring, or one
        # reading 9 beside the doorway's mat, stands between two ways.
        mp = FixtureMap(43, 16, 9, 12)
        door = gen.Exit(mp.id, 0, 7, -1, 4, (9, 7, 0, 2, 4, 1))
        hole = gen.Exit(mp.id, 1, 9, -1, 8, (5, 9, 4, 2, 1, 2))
        hole_cells = [(x, z) for x in (3, 4) for z in (2, 3)]
        ring = [(2, 2), (2, 3), (5, 2), (5, 3), (3, 1), (4, 1), (3, 4), (4, 4)]
        blocks = {(x, y, z): "0" for x, z in hole_cells for y in range(mp.sy)}
        blocks.update({(x, 7, z): "0#313" for x, z in ring + [(7, 0), (8, 0)]})
        cases = [
            ("each beside its own way", {(8, 7, 1): "0#1420", (3, 7, 5): "0#1422"}, []),
            ("the doorway's label beside the hole", {(6, 7, 1): "0#1420", (3, 7, 5): "0#1422"},
             ["the plate at column 7 level 2 of exit label 7 at (6, 1) row 7 lies beside the way of exit 1 "
              "(to map 9)"]),
            ("the hole's label beside the doorway", {(8, 7, 1): "0#1420", (6, 7, 1): "0#1422"},
             ["the plate at column 7 level 2 of exit label 9 at (6, 1) row 7 lies beside the way of exit 0 "
              "(to map 7)"]),
        ]
        for name, plates, expected in cases:
            with self.subTest(name):
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, {**blocks, **plates}), problems)
                walker = check_rooms.Walker(grid, {0: door, 1: hole})
                walker.reach((8, 2, 7))
                self.assertEqual(problems, [])
                count = check_rooms.check_ways_apart({43: grid}, {43: walker}, {43: {0: door, 1: hole}}, problems)
                self.assertEqual(count, 2)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))


class PrizeCheck(unittest.TestCase):
    """A fair prize (magisu4) in the middle of a room, reached through its
    near doorway: a booth behind it, a PRIZE sign in front of it."""

    BOOTH = {(x, z) for x in (11, 12, 13) for z in (9, 10)}
    SIGN = {(13, 7, 7): "0#1406", (14, 7, 7): "0#1407", (15, 7, 7): "0#1408"}

    def checked(self, booth, plates):
        mp = FixtureMap(23, 24, 9, 16)
        door = gen.Exit(mp.id, 0, 7, -1, 4, (12, 7, 0, 2, 4, 1))
        blocks = {(12, 6, 8): "magisu4:-1", **plates}
        problems = []
        grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, blocks, booth), problems)
        walker = check_rooms.Walker(grid, {0: door})
        walker.reach(walker.arrive(door)[0])
        self.assertEqual(problems, [])
        count = check_rooms.check_prizes({23: grid}, {23: walker}, {"magisu4": 0}, problems)
        self.assertEqual(count, 1)
        return problems

    def test_fair_prizes(self):
        cases = [
            ("in its booth with its sign", self.BOOTH, self.SIGN, []),
            ("no booth", (), self.SIGN, ["a player gets behind magisu4 untouched (column 13 level 11)"]),
            ("no sign", self.BOOTH, {}, ["magisu4 at column 13 level 9 has no PRIZE sign beside it"]),
            ("the sign two levels in front", self.BOOTH, {(x, 7, 6): b for (x, _, _), b in self.SIGN.items()},
             ["has no PRIZE sign beside it", "stands beside no prize"]),
            ("walled in", self.BOOTH | {(11, 8), (13, 8), (11, 7), (12, 7), (13, 7)}, self.SIGN,
             ["no player reaches magisu4"]),
        ]
        for name, booth, plates, expected in cases:
            with self.subTest(name):
                problems = self.checked(booth, plates)
                for words in expected:
                    self.assertTrue(any(words in p for p in problems), (words, problems))
                self.assertEqual(len(problems), len(expected), problems)

    def test_signs_clear_of_the_badge(self):
        # A room 14 levels deep, a PRIZE sign on its farthest level: from the
        # near doorway it shows at the top of the screen, its last plate
        # under the field's badge where it lies right of column 13.
        mp = FixtureMap(25, 16, 9, 14)
        door = gen.Exit(mp.id, 0, 7, 0, 4, (mp.sx // 2, 7, 0, 2, 4, 1))
        way_in = {7: {0: gen.Exit(7, 0, 25, 0, 0, (1, 1, 1, 1, 1, 1))}, 25: {0: door}}

        def sign(x0):
            return {(x0 + k, 7, 13): "0#%d" % b for k, b in enumerate(labels.PRIZE_SIGN)}
        for name, plates, expected in (("left of the badge", sign(10), []),
                                       ("its last plate under the badge", sign(12),
                                        ["map 25: the field's badge covers part of prize label sign at (12, 13) row 7 "
                                         "where the player arrives through exit 0"])):
            with self.subTest(name):
                problems = []
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, plates), problems)
                walker = check_rooms.Walker(grid, {0: door})
                walker.reach(walker.arrive(door)[0])
                self.assertEqual(check_rooms.check_signs_clear_of_badge({25: grid}, {25: walker}, way_in, problems), 1)
                self.assertEqual(problems, expected)

    def test_the_crane_board(self):
        # The board's three lines behind the two buttons, as on map 247.
        mp = FixtureMap(24, 16, 9, 30)
        board = {}
        for line, level in zip(labels.CRANE_BOARD, (24, 23, 22)):
            board.update({(2 + k, 7, level): "0#%d" % b for k, b in enumerate(line)})
        swapped = dict(board)
        for k in range(4):
            swapped[(2 + k, 7, 24)], swapped[(2 + k, 7, 23)] = board[(2 + k, 7, 23)], board[(2 + k, 7, 24)]
        near = {(2, 6, 20): "ufobtnu:-1", (5, 6, 20): "ufobtnr:-1"}
        cases = [
            ("in order behind the buttons", {**board, **near}, []),
            ("two lines swapped", {**swapped, **near}, ["the crane's board does not read its lines in order"]),
            ("a button far from it", {**board, (2, 6, 20): "ufobtnu:-1", (14, 6, 2): "ufobtnr:-1"},
             ["the crane's board is out of view of a player on ufobtnr"]),
        ]
        for name, blocks, expected in cases:
            with self.subTest(name):
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, blocks), [])
                problems = []
                check_rooms.check_crane_board(grid, labels.read_labels(grid.plates), problems)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertIn(words, problems[0])

    def test_the_crane_cue(self):
        # The arm's home over column 3, the key prize in column 6 on level 8.
        mp = FixtureMap(24, 16, 9, 30)
        crane = {(3, 1, 4): "ufoarm:-1", (6, 6, 8): "keihinm:-1"}

        def sign(x0, z):
            return {(x0 + k, 7, z): "0#%d" % b for k, b in enumerate(labels.PRIZE_SIGN)}

        missing = ["no PRIZE sign's word lies across the claw's way back on the key prize's level"]
        cases = [
            ("its word across the home's column beside the prize", sign(2, 8), []),
            ("its gift box in the home's column", sign(3, 8), missing),
            ("a level in front of the prize", sign(2, 7), missing),
            ("no sign", {}, missing),
        ]
        for name, plates, expected in cases:
            with self.subTest(name):
                grid = check_rooms.Grid(mp, False, room_with(mp, lambda x, z: 7, {**crane, **plates}), [])
                problems = []
                check_rooms.check_crane_cue(grid, labels.read_labels(grid.plates), problems)
                self.assertEqual(len(problems), len(expected), problems)
                for words in expected:
                    self.assertIn(words, problems[0])


class PlatesAgree(unittest.TestCase):
    """The plates and the badge are written twice: here for the rooms and
    the check, and in the C++ tools that paint the plates and read them back
    (tools/gen_field_art.h, tools/gen_field_art.cpp,
    tools/playrun/state_labels.cpp) and the field that draws the badge
    (screens/pause_menu_draw.cpp). Both sides must name the same blocks."""

    def source(self, path):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with open(os.path.join(root, path), encoding="utf-8") as f:
            return f.read()

    def constant(self, text, name):
        hit = re.search(r"\b%s = (\d+)[;,]" % name, text)
        self.assertIsNotNone(hit, name)
        return int(hit.group(1))

    def test_plates_agree_with_the_painter_and_the_reader(self):
        art = self.source("tools/gen_field_art.h")
        self.assertEqual(labels.EXIT_DIGIT, self.constant(art, "kExitDigitBlock"))
        self.assertEqual(labels.MAP_DIGIT, self.constant(art, "kMapDigitBlock"))
        self.assertEqual(labels.MAP_WORD, self.constant(art, "kMapWordBlock"))
        self.assertEqual(labels.FIGURE_WORD, self.constant(art, "kFigureWordBlock"))
        self.assertEqual(labels.FIGURE_DIGIT, self.constant(art, "kFigureDigitBlock"))
        self.assertEqual(labels.SAME_PLATE, self.constant(art, "kSameMapBlock"))
        self.assertEqual(labels.SHUT_PLATE, self.constant(art, "kShutBlock"))
        first = self.constant(art, "kPrizeSignBlock")
        self.assertEqual(labels.PRIZE_SIGN, list(range(first, first + self.constant(art, "kPrizeSignPlates"))))
        board = re.search(r"kCraneBoardLines\[\] = \{(.*?)\n\};", art, re.S)
        self.assertIsNotNone(board)
        firsts = [int(n) for n in re.findall(r"\{(\d+), \"", board.group(1))]
        plates = self.constant(art, "kCraneBoardPlates")
        self.assertEqual(labels.CRANE_BOARD, [list(range(f, f + plates)) for f in firsts])
        painter = self.source("tools/gen_field_art.cpp")
        first = self.constant(painter, "kFirstJumpTextBlock")
        self.assertEqual(labels.JUMP_TEXT, list(range(first, first + self.constant(painter, "kJumpTextBlocks"))))
        reader = self.source("tools/playrun/state_labels.cpp")
        self.assertEqual(labels.SIGN_VARIANT, self.constant(reader, "kSignVariant"))

    def test_badge_agrees_with_the_reader_and_the_field(self):
        reader = self.source("tools/playrun/state_labels.cpp")
        self.assertEqual(labels.BADGE, tuple(self.constant(reader, name) for name in
                                             ("kBadgeLeft", "kBadgeTop", "kBadgeRight", "kBadgeBottom")))
        # The field draws the badge centred where the box is.
        drawn = re.search(r"DrawIndicator\(\) \{.*?DrawImageRotatedScaled\((\d+), (\d+),",
                          self.source("screens/pause_menu_draw.cpp"), re.S)
        self.assertIsNotNone(drawn)
        left, top, right, bottom = labels.BADGE
        self.assertEqual(((left + right) / 2, (top + bottom) / 2), (int(drawn.group(1)), int(drawn.group(2))))


if __name__ == "__main__":
    unittest.main()
