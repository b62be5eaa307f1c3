// C_beRasubosu ("beRasubosu", kind 79), the last form of the final boss,
// alone in the middle of the grid. Two actions a turn from a deck of eight:
// vanishing strikes from a drawn side (up to five), a shot that circles the
// party (bullet kind 32), a drop onto one member (kind 33), four shots with a
// drawn ailment each (kind 34), and a leap off the top of the view whose
// shadow visits the members in battle-position order until the boss falls on
// its target. Its defeat stops the music, strikes the background with five
// white thunder flashes, bursts the boss and, after a long hold, leaves the
// battle as won; no rewards follow.
#pragma once
#include "battle/b_enemy.h"

class C_beRasubosu : public C_bEnemy {
 public:
  C_beRasubosu();
  void Defeat() override;
  void BeginTurn() override;
  void Act() override;
  void SetPose(int pose) override;
  void UpdateCell() override;

  static constexpr int kVariantVanish = 0, kVariantCircling = 1, kVariantDrop = 2,
                       kVariantAilmentShots = 3, kVariantFall = 4;
  static constexpr int kMaxStrikes = 5, kShots = 4, kThunderFlashes = 5;

  int patternDeck[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int strikeDeck[4] = {-1, -1, -1, -1};
  int strikeCount = 0;
  int lastSide = -1;      // attackDirection of the last vanishing strike; -1 before the first
  int dropDelay = 0;      // 0 or 1: the drop waits one more second
  int ailmentCard = 0;    // ailment of the current shot
  int shotCount = 0;
  int probeMember = 0;    // the member under whom the shadow stands
  int probePosition = 0;  // the battle position the shadow visits
  int flashCount = 0;     // thunder flashes of the defeat

 private:
  void Vanish();
  void Circling();
  void Drop();
  void AilmentShots();
  void Fall();
};
