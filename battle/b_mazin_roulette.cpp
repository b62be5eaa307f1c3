// Divarov's wonder roulette (skill 3): a wheel of sixteen sectors stopped with
// Action; the sector under the pointer decides one of fifteen outcomes.
//
// Steps 0..120 run the wheel; each outcome runs in its own thousand (sector
// s's outcome from kOutcomes[s].firstStep), and the guide draws its banners
// and pictures by those step numbers; step 100000 ends the action.
#include <cmath>
#include <iterator>

#include "battle/atack.h"
#include "battle/b_enemy.h"
#include "battle/b_guide.h"
#include "battle/b_kodogu.h"
#include "battle/b_mazin.h"
#include "battle/b_member_moves.h"
#include "battle/battle_globals.h"
#include "battle/final_star.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "platform/colours.h"
#include "platform/platform.h"
#include "ui/background_overlay.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

// End() sends any outcome here; WonderRoulette then waits 30 frames and reports ActionDone. It
// lies outside every outcome's thousand, so OutcomeOfStep finds no row for it.
constexpr int kEndStep = 100000;
constexpr int kSectorCount = 16;
constexpr double kTopSpinSpeed = 16;
constexpr double kSpinStep = 0.125;   // degrees a frame gained or lost each frame
// Counted in walkSteps in step 90, so a wheel that never lands within a degree of a boundary still
// stops.
constexpr int kCreepLimit = 600;      // creeping frames before the wheel is stopped anyway
// Falling from -128 at 6 pixels a frame, the wheel passes 192 on the 54th frame and is clamped
// there.
constexpr double kWheelRestY = 192;

// Consumables the item outcome may give, by RandomUpTo(7).
constexpr int kPrizeItems[8] = {0, 1, 2, 3, 4, 5, 12, 13};

// Equipment that keeps a member awake through the hypnosis (slot, id).
constexpr int kAwakeBandSlot = SlotBand, kAwakeBandId = 72;
// Wearing either piece, band 72 or miso 76, is enough to skip the sleep.
constexpr int kAwakeMisoSlot = SlotMiso, kAwakeMisoId = 76;

void Spawn(C_obj* o) { g_liveObjectList.push_front(o); }

// Only the kind, the first int, the position and the first real are set; every other constructor
// argument is 0. The falling item and scrubber pass groundY as the real.
C_efect* Efect(EfectKind kind, int int1, double x, double y, double z, double real1 = 0) {
  return new C_efect(kind, int1, 0, 0, 0, x, y, z, real1, 0, 0, 0, 0);
}

// Colour and layer are written only when turning on, so turning off keeps the last colour; the
// speed is set to 10 either way.
void ColourOverlay(int on, int colour, int onTop) {
  g_bgColourOverlay = on;
  if (on) {
    g_bgOverlayColour = colour;
    g_bgOverlayOnTop = onTop;
  }
  g_bgOverlaySpeed = 10;
}

// HP is not checked, so fainted members are visited too; outcomes that should skip them test HP
// themselves.
template <class F>
void ForEachTargetableMember(F f) {
  for (int c = 0; c < kBattleMemberCount; ++c) {
    C_bPlayer* m = GetBattleMember(c);
    if (m != g_fallbackPlayer && m->targetable == 1) f(c, *m);
  }
}

// Living means targetable with HP above 0; the fallback enemy is skipped.
template <class F>
void ForEachLivingEnemy(F f) {
  for (int slot = 0; slot < kEnemySlotCount; ++slot) {
    C_bEnemy* e = GetBattleEnemy(slot);
    if (e != g_fallbackEnemy && e->targetable == 1 && e->GetStatus(StatHp) > 0) f(*e);
  }
}

// --- The outcomes. Each one runs its steps from firstStep, frameTimer counted
// from 0 in every step; Next() moves on, End() closes the action. -----------------

struct Outcome {
  // References, so the outcome functions, though handed an Outcome by value, move Divarov's
  // actionStep and frameTimer directly.
  C_bMazin& m;
  int& step;
  int& t;
  // Moves to the next step of the outcome with a fresh frame count.
  void Next(int s) {
    step = s;
    t = 0;
  }
  void End() { Next(kEndStep); }
};

void ItemOutcome(Outcome o) {  // 1000
  C_bMazin& m = o.m;
  if (o.step == 1000) {
    Spawn(Efect(kEfectRouletteItem, 0, m.x + 64, -128, m.z, m.groundY));
    o.Next(1010);
  } else if (o.step == 1010) {
    if (++o.t >= 166) {
      // The & 7 keeps the index inside the eight-entry table. The count is raised in 64 bits and
      // clamped to 0..999, so a stock of 999 stays 999.
      m.prizeItem = kPrizeItems[RandomUpTo(7) & 7];
      const long long count = g_itemCounts[m.prizeItem] + 1LL;
      g_itemCounts[m.prizeItem] = static_cast<int>(count < 0 ? 0 : count > 999 ? 999 : count);
      PlaySe(kSeMemberSwitch);
      o.Next(1020);  // the banner names the prize
    }
  } else if (++o.t >= 180) {
    o.End();
  }
}

// Trace: 60 frames of dark red, then a star every 4th frame up to frame 480 (120 stars), the
// overlay lifted at 600, hit 15 spawned 60 frames later, and the end 150 frames after that.
void MeteorOutcome(Outcome o) {  // 2000
  C_bMazin& m = o.m;
  switch (o.step) {
    case 2000:
      ColourOverlay(1, PackColor(60, 0, 0), 0);
      o.Next(2010);
      break;
    case 2010:
      if (++o.t >= 60) o.Next(2020);
      break;
    case 2020:
      ++o.t;
      if (o.t <= 480 && o.t % 4 == 0) {
        // A roll of 3 puts a star 416 above the ground at z 84.
        const double starY = m.groundY - 32 * (RandomUpTo(7) + 10);
        const double starZ = 24 * RandomUpTo(7) + 12;
        Spawn(new C_finalStar(0, starY, starZ));  // a picture: it deals no damage
      }
      if (o.t >= 600) {
        ColourOverlay(0, 0, 0);
        o.Next(2030);
      }
      break;
    case 2030:
      if (++o.t >= 60) {
        Spawn(new C_atack(15, 0, 384, m.groundY, 120));  // one point on every enemy
        o.Next(2040);
      }
      break;
    default:
      if (++o.t >= 150) o.End();
      break;
  }
}

// EXP x2 (3000) and money x2 (11000): a factor the victory pays out.
template <int kFirstStep, int* kFactor>
void DoublingOutcome(Outcome o) {
  // The factor is set to 2, not doubled, so landing on this sector again after a spin-again still
  // gives 2.
  if (o.step == kFirstStep) {
    *kFactor = 2;
    PlaySe(kSeMemberSwitch);
    o.Next(kFirstStep + 10);  // the banner
  } else if (++o.t >= 180) {
    o.End();
  }
}

void ExcitementOutcome(Outcome o) {  // 4000: a red flash and everyone at 1 HP
  if (o.step == 4000) {
    Spawn(new C_feedio(20, 10, PackColor(255, 0, 0)));
    PlaySe(kSeCaught);
    o.Next(4010);
    return;
  }
  // On frame 15 each targetable member gets AddHp of 1 minus its HP: a member at 57 HP gets -56,
  // one at 0 HP gets +1.
  if (++o.t == 15)
    ForEachTargetableMember([](int, C_bPlayer& p) { p.AddHp(1 - p.GetStatus(StatHp)); });
  if (o.t >= 120) o.End();
}

void AgainOutcome(Outcome o) {  // 5000: the wheel spins again
  if (o.step == 5000) {
    PlaySe(kSeMemberSwitch);
    o.Next(5010);
    return;
  }
  ShowCell(o.m, 292);
  // Step 50 resets the spin speed and draws a new extra spin but keeps wheelAngle, the guide and
  // the rest of step 0's state, so the wheel restarts from where it stopped.
  if (++o.t >= 180) o.Next(50);
}

void PowerUpLookOutcome(Outcome o) {  // 6000: only a show
  if (o.step == 6000) {
    C_bMazin* self = &o.m;
    ForEachTargetableMember([self](int, C_bPlayer& p) {
      // Only members with HP above 0 get the show; int1 is 1 for Divarov himself and 0 for the
      // rest.
      if (p.GetStatus(StatHp) > 0) Spawn(Efect(kEfectPowerUpShow, &p == self ? 1 : 0, p.x, p.y, p.z));
    });
    o.Next(6010);
  } else if (++o.t >= 510) {
    o.End();
  }
}

void PrincipalOutcome(Outcome o) {  // 7000: 255 on every enemy
  C_bMazin& m = o.m;
  if (o.step == 7000) {
    Spawn(Efect(kEfectPrincipal, 0, -32, m.groundY - 33, 204));
    Spawn(new C_bKodogu(PropPrincipal, &m, 0, 384, m.groundY - 4, 108));
    o.Next(7010);
    return;
  }
  ShowCell(m, 65);
  ++o.t;
  // principalScale starts at 0.001 from step 0 and gains 0.006 a frame from frame 140, reaching
  // the 0.84 cap at frame 279; the beam sound plays every other frame until 320.
  if (o.t >= 140 && o.t <= 320) {
    m.principalScale += 0.006;
    if (m.principalScale > 0.84) m.principalScale = 0.84;
    if (o.t % 2 == 0) PlaySe(kSeBeamShort);
  }
  // The hit lands once, on frame 321; the outcome ends at frame 640.
  if (o.t == 321) Spawn(new C_atack(16, 0, 384, m.groundY, 120));
  if (o.t > 639) o.End();
}

void ScrubberOutcome(Outcome o) {  // 8000
  if (o.step == 8000) {
    Spawn(Efect(kEfectScrubber, 0, o.m.x + 64, -128, o.m.z, o.m.groundY));
    o.Next(8010);
  } else if (++o.t >= 180) {
    o.End();
  }
}

void AllHealOutcome(Outcome o) {  // 9000: fainted members too
  if (o.step == 9000) {
    // Item effect 6 with amount 999 is applied by member index to every targetable member, fainted
    // or not.
    ForEachTargetableMember([](int c, C_bPlayer&) { ApplyItemEffect(c, 6, 999, 0); });
    PlaySe(kSeRecover);
    o.Next(9010);
  } else if (++o.t >= 180) {
    o.End();
  }
}

void HypnosisOutcome(Outcome o) {  // 12000: sleep for everyone not immune
  C_bMazin& m = o.m;
  if (o.step == 12000) {
    o.Next(12010);
  } else if (o.step == 12010) {
    // Each ring grows 2 a frame; one at 1016 goes 1018, 1020, 1022, 1024 and then wraps to 0.
    for (auto& ring : m.waveRings) {
      ring[0] += 2;
      if (ring[0] > 1023) ring[0] = 0;
    }
    ++o.t;
    if (o.t % 4 == 0) PlaySe(kSeWaveForSoundwave);
    // After 120 frames, living members without the band or miso fall asleep with their turn count
    // reset, and each living enemy not already asleep gets sleep at 100.
    if (o.t >= 120) {
      ForEachTargetableMember([](int, C_bPlayer& p) {
        if (p.GetStatus(StatHp) < 1 || p.Wears(kAwakeBandSlot, kAwakeBandId) ||
            p.Wears(kAwakeMisoSlot, kAwakeMisoId))
          return;
        p.ailment = AilmentSleep;
        p.ailmentTurns = 0;
      });
      ForEachLivingEnemy([](C_bEnemy& e) {
        if (e.ailment != AilmentSleep) e.InflictAilment(AilmentSleep, 100);
      });
      o.Next(12020);
    }
  } else if (++o.t >= 180) {
    o.End();
  }
}

void VitaminOutcome(Outcome o) {  // 13000: weakness on every enemy
  if (o.step == 13000) {
    int first = 1;
    ForEachLivingEnemy([&first](C_bEnemy& e) {
      // The first living enemy gets int1 1 and the rest 99.
      Spawn(Efect(kEfectWeaknessWords, first ? 1 : 99, e.x, e.y, e.z));
      first = 0;
    });
    o.Next(13010);
    return;
  }
  // Weakness lands on frame 200; the outcome ends at frame 320.
  if (++o.t == 200)
    ForEachLivingEnemy([](C_bEnemy& e) {
      if (e.ailment != AilmentWeak) e.InflictAilment(AilmentWeak, 100);
    });
  if (o.t > 319) o.End();
}

void CommercialOutcome(Outcome o) {  // 14000: only a show
  C_bMazin& m = o.m;
  switch (o.step) {
    case 14000:
      // Picture 15 on a roll of 0, otherwise 14.
      m.commercialPicture = RandomUpTo(1) == 0 ? 15 : 14;
      m.commercialX = 768;
      o.Next(14010);
      break;
    case 14010:
      // At 4 pixels a frame the slide from 768 to 256 and the one from 256 to -256 each take 128
      // frames, with 300 frames held between.
      m.commercialX -= 4;
      if (m.commercialX <= 256) {
        m.commercialX = 256;
        o.Next(14020);
      }
      break;
    case 14020:
      if (++o.t >= 300) o.Next(14030);
      break;
    case 14030:
      m.commercialX -= 4;
      if (m.commercialX <= -256) o.Next(14040);
      break;
    default:
      if (++o.t >= 60) o.End();
      break;
  }
}

void GhostOutcome(Outcome o) {  // 15000: faint on every enemy
  C_bMazin& m = o.m;
  switch (o.step) {
    case 15000:
      m.ghostY = 576;
      ColourOverlay(1, PackColor(0, 0, 0), 1);
      o.Next(15010);
      break;
    case 15010:
      if (++o.t >= 60) o.Next(15020);
      break;
    case 15020:
      // Rising 3 a frame from 576 to 256 takes 107 frames, clamped at 256; it hangs 180 frames and
      // then sinks back at the same speed.
      m.ghostY -= 3;
      if (m.ghostY <= 256) {
        m.ghostY = 256;
        o.Next(15030);
      }
      break;
    case 15030:
      if (++o.t >= 180) o.Next(15040);
      break;
    case 15040:
      m.ghostY += 3;
      // The overlay lifts and faint lands only once the ghost is back at 576.
      if (m.ghostY >= 576) {
        ColourOverlay(0, 0, 0);
        ForEachLivingEnemy([](C_bEnemy& e) {
          if (e.ailment != AilmentFaint) e.InflictAilment(AilmentFaint, 100);
        });
        o.Next(15050);
      }
      break;
    default:
      if (++o.t >= 60) o.End();
      break;
  }
}

void PowerOutageOutcome(Outcome o) {  // 16000: dark for this turn and the next
  if (o.step == 16000) {
    // Only the round count is set here; the outcome then waits 60 frames.
    g_powerOutageRounds = 2;
    o.Next(16010);
  } else if (++o.t >= 60) {
    o.End();
  }
}

struct OutcomeRow {
  int firstStep;
  void (*run)(Outcome);
};

// By sector; sectors 7 and 9 both give the scrubber.
const OutcomeRow kOutcomes[kSectorCount] = {
    {1000, ItemOutcome},
    {2000, MeteorOutcome},
    {3000, DoublingOutcome<3000, &g_battleExpFactor>},
    {4000, ExcitementOutcome},
    {5000, AgainOutcome},
    {6000, PowerUpLookOutcome},
    {7000, PrincipalOutcome},
    {8000, ScrubberOutcome},
    {9000, AllHealOutcome},
    {8000, ScrubberOutcome},
    {11000, DoublingOutcome<11000, &g_battleMoneyFactor>},
    {12000, HypnosisOutcome},
    {13000, VitaminOutcome},
    {14000, CommercialOutcome},
    {15000, GhostOutcome},
    {16000, PowerOutageOutcome},
};

// Finds the row whose thousand holds the step. Sectors 7 and 9 share 8000 and the same function,
// so the first match serves both; wheel steps 0..120 match none.
const OutcomeRow* OutcomeOfStep(int step) {
  for (const OutcomeRow& row : kOutcomes)
    if (step >= row.firstStep && step < row.firstStep + 1000) return &row;
  return nullptr;
}

}  // namespace

// The pointer reads 360 minus the wheel angle, brought under 360 by at most ten subtractions. At
// 22.5 degrees a sector, angle 67.5 gives 292.5 and sector 13; angle 360 gives 0 and sector 0. A
// zero sector angle or a result outside 0..15 gives 0.
int RouletteSectorAt(double wheelAngle, double sectorAngle) {
  double a = 360 - wheelAngle;
  for (int k = 0; k < 10 && a >= 360; ++k) a -= 360;
  const int sector = sectorAngle != 0 ? TruncToInt(a / sectorAngle) : 0;
  return sector >= 0 && sector < kSectorCount ? sector : 0;
}

int RouletteOutcomeStep(int sector) {
  // A bad sector falls back to sector 0's first step, 1000.
  return sector >= 0 && sector < kSectorCount ? kOutcomes[sector].firstStep : kOutcomes[0].firstStep;
}

void C_bMazin::WonderRoulette() {
  // The wheel turns in steps 60 to 90, one tick of sound per sector passed.
  if (actionStep >= 60 && actionStep <= 90) {
    ShowCell(*this, 292);
    // Turning lowers the angle and wraps it at 0, so it stays in (0, 360].
    wheelAngle -= spinSpeed;
    if (wheelAngle <= 0) wheelAngle += 360;
    // This count of sectors from angle 0 only detects boundary crossings for the tick; the stopped
    // sector is read by RouletteSectorAt.
    pointerSector = TruncToInt(wheelAngle / sectorAngle);
    if (pointerSector != lastSector) {
      PlaySe(kSeGongQuiet);
      lastSector = pointerSector;
    }
    // Test play: Left and Right pick the sector the wheel will stop on.
    if (TestPlayOptionOn(TestRouletteChoice)) {
      // The choice is applied at step 100, before the sector is read.
      if (ButtonPressed(GameButton::Left))
        forcedSector = (forcedSector + kSectorCount - 1) % kSectorCount;
      if (ButtonPressed(GameButton::Right)) forcedSector = (forcedSector + 1) % kSectorCount;
    }
  }
  switch (actionStep) {
    case 0:
      homeX = x;
      homeZ = z;
      walkSteps = 0;
      // Step 0 runs once per action; the spin-again outcome re-enters at 50 and keeps this state.
      lastSector = pointerSector = extraSpinFrames = meteorTick = waveIndex = 0;
      commercialPicture = forcedSector = 0;
      wheelAngle = 0;
      wheelX = 336;
      wheelY = -128;
      principalScale = 0.001;
      commercialX = 768;
      wheelColor = White();
      frameTimer = 0;
      actionStep = 10;
      break;
    case 10:
      SetAnimWindow(*this, 336, 339, 3, AnimLoop);
      if (++frameTimer >= 27) {
        frameTimer = 0;
        PlaySe(kSeIce);
        actionStep = 20;
      }
      break;
    case 20:
      ShowCell(*this, 292);
      if (++frameTimer >= 60) {
        // Guide 22 is created once per action and reads wheelColor.
        g_liveObjectList.push_front(new C_bGuide(22, this));
        actionStep = 30;
      }
      break;
    case 30:
      ShowCell(*this, 292);
      wheelY += 6;  // the wheel drops in from the top
      if (wheelY >= kWheelRestY) {
        wheelY = kWheelRestY;
        frameTimer = 0;
        actionStep = 40;
      }
      break;
    case 40:
      ShowCell(*this, 292);
      if (++frameTimer >= 30) actionStep = 50;
      break;
    case 50:
      spinSpeed = 0;
      frameTimer = 0;
      wheelColor = White();
      // A multiple of 4; step 70 holds top speed for it plus 30 frames before step 80 accepts
      // Action, so a roll of 5 gives 50 frames.
      extraSpinFrames = RandomUpTo(15) * 4;
      actionStep = 60;
      break;
    case 60:
      if (spinSpeed < kTopSpinSpeed) spinSpeed += kSpinStep;
      if (spinSpeed >= kTopSpinSpeed) actionStep = 70;
      break;
    case 70:
      if (++frameTimer >= extraSpinFrames + 30) actionStep = 80;
      break;
    case 80:
      // The wheel keeps turning at top speed until Action is pressed.
      if (ButtonPressed(GameButton::Action)) {
        PlaySe(kSeBoing);
        walkSteps = 0;
        actionStep = 90;
      }
      break;
    case 90:
      if (spinSpeed > kSpinStep) {
        spinSpeed -= kSpinStep;
      } else {
        // Creeping: stop within one degree past a sector boundary.
        spinSpeed = kSpinStep;
        // Stops when the angle is within 1 degree above a sector boundary and snaps onto it: 45.8
        // is 2.036 sectors, and its fraction 0.036 is under 1/22.5, so the angle becomes 45.
        // walkSteps counts the creeping frames.
        const double sectors = wheelAngle / sectorAngle;
        const double whole = std::floor(sectors);
        if (sectors - whole <= 1 / sectorAngle || ++walkSteps > kCreepLimit) {
          wheelAngle = whole * sectorAngle;
          actionStep = 100;
        }
      }
      break;
    case 100:
      // Forced sector s sets the angle to 360 - 22.5 s, which RouletteSectorAt reads back as
      // sector s.
      if (TestPlayOptionOn(TestRouletteChoice)) wheelAngle = 360 - forcedSector * sectorAngle;
      frameTimer = 0;
      actionStep = 110;
      break;
    case 110:
      ShowCell(*this, 292);
      // The highlight turns yellow at frame 60; the outcome is chosen at 180.
      if (++frameTimer == 60) {
        PlaySe(kSeMemberSwitch);
        wheelColor = Yellow();
      }
      if (frameTimer >= 180) {
        frameTimer = 0;
        actionStep = 120;
      }
      break;
    case 120:
      pointerSector = RouletteSectorAt(wheelAngle, sectorAngle);
      actionStep = RouletteOutcomeStep(pointerSector);
      frameTimer = 0;
      // Running the outcome's first step now leaves no idle frame between the stop and the
      // outcome.
      RouletteOutcome();  // in the same frame
      break;
    case kEndStep:
      frameTimer = 0;
      actionStep = kEndStep + 1;
      break;
    case kEndStep + 1:
      if (++frameTimer >= 30) battleState = ActionDone;
      break;
    default:
      // Outcome steps; a step in no outcome's range does nothing here.
      RouletteOutcome();
      break;
  }
}

void C_bMazin::RouletteOutcome() {
  // The Outcome lends the row's function references to actionStep and frameTimer.
  if (const OutcomeRow* row = OutcomeOfStep(actionStep))
    row->run(Outcome{*this, actionStep, frameTimer});
}
