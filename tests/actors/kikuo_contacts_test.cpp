// Touching enemy symbols: who strikes first (landing on a symbol, being
// caught from behind), knocking weak symbols away while charging or riding,
// and the blink after a battle during which no symbol can be touched.
#include <gtest/gtest.h>

#include "actors/field_contacts.h"
#include "core/event_flags.h"
#include "player_room.h"
#include "ui/seni_feedio.h"

namespace {

// Clear empties the room between table cases, so one case's symbol and battle flag cannot carry
// into the next.
class SymbolTouch : public PlayerRoom {
 protected:
  // A symbol of the commonest box, 12 x 30 x 12, centred on the point, seen.
  C_eSinboru* Symbol(double x, double y, double z) {
    // The position and half sizes are set after construction, and ResetHitBox runs after them, so
    // the hit box is the 12 x 30 x 12 box at exactly the given point.
    auto* s = Spawn(new C_eSinboru(7, x, y, z));
    s->x = x;
    s->y = y;
    s->z = z;
    s->halfX = s->halfZ = 12;
    s->halfY = 30;
    s->ResetHitBox();
    s->seenOnScreen = 1;
    return s;
  }
  // The state is read through ReadSymbol and compared with SymbolInBattle or SymbolKnockedAway.
  static int State(C_obj* symbol) {
    SymbolFacts facts;
    ReadSymbol(symbol, facts);
    return facts.symbolState;
  }
  static void Clear() {
    // The player dies here too, so each case spawns a fresh one.
    for (C_obj* o : g_liveObjectList) o->lifeState = 2;
    ReapDeadObjects();
    g_inBattle = 0;
  }
};

TEST_F(SymbolTouch, TheInitiativeFollowsHowTheSymbolWasMet) {
  const struct {
    const char* what;
    int character, selection;
    Facing facing;
    double dx, dy;  // symbol minus player
    double speedY;
    int initiative;
  } cases[] = {
      {"landing with character 0", 0, 0, kFacingRight, 0, 40, 2, 0},
      {"landing with character 2", 2, 0, kFacingRight, 0, 40, 2, 2},
      {"landing with character 1", 1, 0, kFacingRight, 0, 40, 2, -1},
      {"to the right, facing it", 0, 0, kFacingRight, 10, 0, 0, -1},
      {"to the right, facing away", 0, 0, kFacingLeft, 10, 0, 0, 99},
      {"to the right, facing up-left", 0, 0, kFacingUpLeft, 10, 0, 0, 99},
      {"to the right, facing up", 0, 0, kFacingUp, 10, 0, 0, -1},
      {"behind, revealing", 1, 1, kFacingLeft, 10, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_controlledMember = c.character;
    g_leaderVariant = c.selection;
    C_kikuo* p = Player(144, 108, c.facing);
    p->speedY = c.speedY;
    // With dy 40 and speedY 2 the player falls onto the symbol, which counts as landing; dx 10
    // with dy 0 is a meeting from the side.
    C_obj* s = Symbol(144 + c.dx, p->y + c.dy, 108);
    EXPECT_TRUE(p->TouchSymbol(s));
    // Facing the symbol or up gives -1 and facing away or up-left gives 99, while landing gives a
    // value per character: 0, 2 or -1.
    EXPECT_EQ(g_enemyInitiative, c.initiative);
    EXPECT_EQ(g_firstStrikeMember, -1);
    EXPECT_EQ(State(s), SymbolInBattle);
    EXPECT_EQ(p->battleBlinkState, 1);
    Clear();
  }
}

TEST_F(SymbolTouch, AChargeOrACartKnocksAWeakSymbolAway) {
  // With area 5 reached, a charge knocks away a level 3 symbol but not a level 4 one, and a cart
  // knocks away even level 20.
  g_eventFlags[kFlagAreaReached] = 5;  // area 5 reached
  const struct {
    const char* what;
    int chargeState, rideState, level;
    bool knocked;
  } cases[] = {
      {"charging, a symbol of area 3", 3, 0, 3, true},
      {"charging, a symbol of area 4", 3, 0, 4, false},
      {"winding up the charge", 2, 0, 0, false},
      {"riding a cart, any symbol", 0, 20, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_controlledMember = 2;
    C_kikuo* p = Player(144, 108, kFacingRight);
    p->chargeState = c.chargeState;
    p->rideState = c.rideState;
    C_eSinboru* s = Symbol(130, p->y, 108);  // left of the player
    s->level = c.level;
    EXPECT_TRUE(p->TouchSymbol(s));
    EXPECT_EQ(State(s), c.knocked ? SymbolKnockedAway : SymbolInBattle);
    if (c.knocked) {
      // The symbol at x 130 is left of the player at 144, so it flies toward -1.
      EXPECT_DOUBLE_EQ(s->knockDirection, -1.0);
      EXPECT_EQ(p->battleBlinkState, 0);
    }
    Clear();
  }
  // Restored so that later tests see no area reached.
  g_eventFlags[kFlagAreaReached] = 0;
}

TEST_F(SymbolTouch, NoSymbolCanBeTouchedWhileThePlayerBlinksAfterABattle) {
  C_kikuo* p = Player(144, 108, kFacingRight);
  C_obj* first = Symbol(150, p->y, 108);
  ASSERT_TRUE(p->TouchSymbol(first));
  C_obj* second = Symbol(150, p->y, 108);
  int frames = 0;
  // The 400-frame bound turns a blink that never ends into a wrong count rather than a hang.
  while (!p->TouchSymbol(second) && frames < 400) {
    p->StepBattleBlink();
    ++frames;
  }
  EXPECT_EQ(frames, 181);  // a first frame to start, then 180 of blinking
  EXPECT_EQ(p->alpha, 255);
}

}  // namespace
