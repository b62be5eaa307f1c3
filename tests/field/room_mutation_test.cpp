// Damaged room files: thousands of seeded mutations of a sample room read into
// the map under the sanitizers, with no fault and the grid left in range.
#include <random>

#include "tests/field/room_fixture.h"
#include "tests/support/mutate.h"

namespace {

using RoomMutation = RoomTest;

TEST_F(RoomMutation, DamagedRoomFilesLoadWithoutAFault) {
  // Map 2's room: 64 x 9 x 32 cells, every kind of level text the world uses.
  const Bytes seed = ReadBytesOf(SampleFile(u8"csv/00sizukani_an.csv"));
  if (seed.empty()) GTEST_SKIP() << "no sample data";
  Shape(kRoomMap, "mutated", 64, 9, 32);
  std::mt19937 rng(20261212);
  size_t spawns = 0;
  for (int i = 0; i < 1500; ++i) {
    const Bytes bytes = Mutate(seed, rng);
    WriteRoom("mutated", std::string(bytes.begin(), bytes.end()));
    Calls().clear();
    Load();
    spawns += Calls().size();
    for (const SpawnCall& c : Calls()) ASSERT_LT(c.name.size(), 20u) << "run " << i;
    ASSERT_LE(g_map.stripCount, kMaxDrawStrips) << "run " << i;
  }
  EXPECT_GT(spawns, 0u);  // most damaged rooms still name their player
}

}  // namespace
