// The crossing walkers of the track map: each walks along its track, and at
// the ends or (by chance) at two crossing points goes over to the next track
// toward the viewer, leaving a short hit area where it lands. Nothing beats
// them. C_titoseCreate sends a new one every 150 frames.
#pragma once
#include "actors/enemy.h"

enum { kTitoseTracks = 5 };

class C_titoseame : public C_enemy {
 public:
  // track 0..4; snap 1 puts it on its track's depth row.
  C_titoseame(int track, int snap, double x, double y, double z);
  void Update() override;

  void CrossingStep();
  void StartCrossing(double atX);
  void EndCrossing();

  int crossing = 0;        // 0 walking, 1 crossing
  int trackIndex = 0;
  unsigned char crossed272 = 0, crossed496 = 0;
  int trackRows[kTitoseTracks] = {20, 17, 14, 11, 8};

  // The depth (z) of a track's row; tracks outside 0..4 take the last.
  double TrackZ(int track) const;

 private:
  void SetWalking();
};

class C_titoseCreate : public C_chara {
 public:
  C_titoseCreate(double x, double y, double z);
  void Update() override;

  int counter = 0;
};
