"""Switches and the gates they open.

Every gate stands on a map together with the switches that open it:

- the pumpkins of the haunted area, one on each of four of its maps (the
  wall that the four open is a story block edit of map 46);
- the lattice gate in the cave with two target crates for shots;
- the sliding gate in the pyramid with four stakes to drive down;
- the leaf gate in the waterway with its floor switch;
- the three early lantern gates in the ruins: one lantern (a pressure pad),
  three (candles to light with a blast), six (target crates);
- a floating box held fast by the hit switch on its post, on the map of the
  other floating box (or in the waterway);
- the eight-switch door on the map of the numbered push blocks, or with eight
  stakes in the pyramid when no map has the blocks;
- in the castle: the candle room (map 343, whose candles stay lit once its
  riddle is solved) with the blocks that stand only while the candles are
  out, a room of candles already lit, the last sliding gate with eight stakes
  (four to drive down, four to leave standing) and the last lantern gate with
  six target crates.

Gates stand in the open, well away from the ways into their map, with open
floor all round them, so they never cut a way through the map; their
footprint is kept free of later objects. Switches stand on open floor where a
player walks. A stake switch stands in its stake (block 865 on the floor),
a leaf gate in its three cells of leaves.
"""

# Stake switches in the order of their subtypes: 1..4 go on when their stake
# is driven down, 5..8 (made on) go off.
STAKES = ["kuihan%d" % n for n in range(1, 9)]
STAKE_BLOCK = "0#865"

# Half extents in cells of each gate's body around its cell (and of the
# blocks that stand solid while switches 0..3 are off); the ring beyond it
# stays open floor too.
GATES = {"pdoor": 2, "tetugosi": 2, "dokasen": 1, "dokasen2": 1, "yasiha": 1,
         "tyotinyd": 2, "tyoutint": 2, "tyoutinz": 2, "tyoutiny": 2}
BODIES = dict(GATES, moti=1, motic=1, motick=1, sihakos=1)
SWITCHES = (["kabosu%d" % n for n in range(1, 5)] + ["rosoku%d" % n for n in range(1, 5)]
            + ["rosokuf%d" % n for n in range(1, 5)] + ["yabumato%d" % n for n in range(1, 7)]
            + ["moti", "motic", "motick", "onesui", "zabuten"])

CRATES = ["yabumato%d" % n for n in range(1, 7)]
CANDLES = ["rosoku%d" % n for n in range(1, 5)]
LIT_CANDLES = ["rosokuf%d" % n for n in range(1, 5)]

# map -> the names it holds, the gate first.
GROUPS = [
    (47, ["kabosu1"]), (51, ["kabosu2"]), (53, ["kabosu3"]), (60, ["kabosu4"]),
    (63, ["tetugosi"] + CRATES[:2]),
    (86, ["dokasen"] + STAKES[:4]),
    (103, ["yasiha", "onesui"]),
    (134, ["tyoutinz", "zabuten"]),
    (143, ["tyoutint"] + CANDLES[:3]),
    (140, ["tyotinyd"] + CRATES),
    (343, CANDLES + ["moti", "motick"]),
    (342, LIT_CANDLES + ["motic"]),
    (348, ["dokasen2"] + STAKES),
    (355, ["tyoutiny"] + CRATES),
]
# A floating box held fast until the hit switch on the post above it is
# struck: with the other floating box of the waterways.
LOCKED_BOX = "sihakos"
FLOATING_BOX = "sihako"
LOCKED_BOX_FALLBACK_MAP = 99
DOOR = "pdoor"
PUSH_BLOCK = "pkuri1"   # the numbered push blocks that open the door
DOOR_FALLBACK_MAP = 92

VOCABULARY = set(GATES) | set(SWITCHES) | set(STAKES) | {LOCKED_BOX}
# The names the room check walks to (a stake and a leaf gate stand in blocks
# of their own).
WALKED_TO = set(SWITCHES) | {LOCKED_BOX}

GATE_CLEARANCE = 4   # cells (Manhattan) from every way in


def _square(c, r):
    return [(c[0] + dx, c[1] + dz) for dx in range(-r, r + 1) for dz in range(-r, r + 1)]


def _spot(room, world, radius, away_from_ways):
    """The first cell, from the middle of the map outwards, whose square of
    `radius` (plus one) is open floor at one height."""
    taken = world.used_columns(room) | room.reserved | {(x, z) for (x, _, z) in room.blocks}
    ways = world.arrival_cells(room) if away_from_ways else []
    mid = (room.mp.sx // 2, room.mp.sz // 2)
    for c in sorted(room.ground, key=lambda c: (abs(c[0] - mid[0]) + abs(c[1] - mid[1]), c)):
        ring = _square(c, radius + 1)
        if not all(world.open_floor(room, n, taken) and room.ground[n] == room.ground[c] for n in ring):
            continue
        if any(abs(c[0] - w[0]) + abs(c[1] - w[1]) < GATE_CLEARANCE + radius for w in ways):
            continue
        return c
    raise world.RoomError("map %d: no open floor for a switch gate's set" % room.mp.id)


def _put(room, world, name):
    if name in BODIES:
        c = _spot(room, world, BODIES[name], True)
        world.put_on_ground(room, c, name)
        room.reserved.update(n for n in _square(c, BODIES[name]) if room.inside(n))
        if name == "yasiha":
            row = room.ground[c] - 1
            wall = "0#%d" % room.palette[2]
            for dz in (-1, 0, 1):
                room.blocks[(c[0], row, c[1] + dz)] = wall
        return
    c = _spot(room, world, 0, False)
    world.put_on_ground(room, c, name)
    room.reserved.add(c)
    if name in STAKES:
        room.blocks[(c[0], room.ground[c] - 1, c[1])] = STAKE_BLOCK


def _first_map_with(rooms, name):
    found = sorted(room.mp.id for room in rooms if name in room.objects.values())
    return found[0] if found else None


def place(rooms, world):
    by_map = {room.mp.id: room for room in rooms}
    for m, names in GROUPS:
        for name in names:
            _put(by_map[m], world, name)
    m = _first_map_with(rooms, FLOATING_BOX)
    _put(by_map[LOCKED_BOX_FALLBACK_MAP if m is None else m], world, LOCKED_BOX)
    # The door stands with the push blocks that open it.
    m = _first_map_with(rooms, PUSH_BLOCK)
    if m is not None:
        _put(by_map[m], world, DOOR)
    else:
        room = by_map[DOOR_FALLBACK_MAP]
        for name in [DOOR] + STAKES:
            _put(room, world, name)
