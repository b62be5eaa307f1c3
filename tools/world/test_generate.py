#!/usr/bin/env python3
"""The generator's own checks on the real world model: the triggers are held
to the game's capacity, not to a count, so a scene added to the model needs
no second edit here.

    test_generate.py SOURCE_DIR     (run by the test world.generator_checks_capacity)
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate as gen  # noqa: E402
import world_model as wm  # noqa: E402

SOURCE_DIR = "."


class TriggerCapacity(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.world, cls.triggers = gen.layout(SOURCE_DIR)
        cls.capacity = gen.read_trigger_capacity(SOURCE_DIR)

    def test_the_capacity_is_the_games(self):
        with open(os.path.join(SOURCE_DIR, "core", "event_triggers.h"), encoding="utf-8") as f:
            self.assertIn("kTriggerCapacity = %d" % self.capacity, f.read())
        self.assertEqual(len(self.triggers), len(wm.TRIGGERS))

    def test_any_count_up_to_the_capacity_passes(self):
        # The world as laid, and the world with rows added up to the capacity.
        gen.check(self.world, self.triggers, self.capacity)
        extra = [self.triggers[-1]] * (self.capacity - len(self.triggers))
        gen.check(self.world, self.triggers + extra, self.capacity)

    def test_a_row_past_the_capacity_stops_the_generator(self):
        extra = [self.triggers[-1]] * (self.capacity - len(self.triggers) + 1)
        with self.assertRaises(gen.WorldError) as caught:
            gen.check(self.world, self.triggers + extra, self.capacity)
        self.assertIn("kTriggerCapacity %d" % self.capacity, str(caught.exception))


class DoorwayWidths(unittest.TestCase):
    """A doorway in the near or far side is as wide as its label, so that
    walking on from any digit takes the way out; it widens by pairs of
    columns, keeping its middle, where the player arrives."""

    def test_widths(self):
        shut = {(363, 2)}
        cases = [
            ("to a map of three digits", gen.Exit(287, 4, 295, 1), 2, 4),
            ("crowded, to a map of three digits", gen.Exit(287, 4, 295, 1), 1, 3),
            ("to a map of two digits", gen.Exit(94, 1, 95, 0), 2, 2),
            ("crowded, to a map of two digits", gen.Exit(94, 1, 95, 0), 1, 3),
            ("to another place of the same map (SAME MAP)", gen.Exit(239, 0, 239, 1), 1, 1),
            ("shut (SHUT)", gen.Exit(363, 2, 371, 0), 1, 1),
        ]
        for name, ex, width, expected in cases:
            with self.subTest(name):
                self.assertEqual(gen.door_width(ex, width, shut), expected)

    def test_a_doorway_narrower_than_its_label_stops_the_generator(self):
        world, triggers = gen.layout(SOURCE_DIR)
        capacity = gen.read_trigger_capacity(SOURCE_DIR)
        ex = next(e for e in world.exits.values() if e.kind in (0, 4) and e.dm >= 100 and e.dm != e.map)
        x, y, z, w, h, d = ex.place
        self.assertEqual(w, 4)
        ex.place = (x, y, z, 2, h, d)
        with self.assertRaises(gen.WorldError) as caught:
            gen.check(world, triggers, capacity)
        self.assertIn("map %d: exit %d is narrower than its label (3 plates)" % (ex.map, ex.exit), str(caught.exception))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        SOURCE_DIR = sys.argv.pop(1)
    unittest.main()
