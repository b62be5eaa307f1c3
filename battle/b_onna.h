// C_bOnna ("bOnna"): Vuvevi, party character 1, in battle. Her normal attack
// is a throw along an aim point that sweeps across the target in depth; her
// five sword skills (b_onna_skills.cpp) are a quick-draw cut, a coin-toss cut
// whose power grows with every failure, a flurry of slashes, a remembered
// chain of arrow commands and a lightning dive. The enemies' hit scan finds
// her own body under her name during the dive.
#pragma once
#include "battle/b_player.h"
#include "core/sound_names.h"

class C_bOnna : public C_bPlayer {
 public:
  C_bOnna();
  // A quick-draw cut cut off before its end still gives the music back.
  ~C_bOnna() override;

  void Update() override;
  void NormalAttack() override;
  void UseSkill() override;
  void NoMeaningPose() override;
  void VictoryPose() override;
  void SetAnimation(int animationId) override;
  void PoisonPose() override;

  // The skills, one routine each, called every frame in MemberSkill.
  void Iaigiri();       // 0
  void CutInTwo();      // 1
  void ChopUp();        // 2
  void GaleCut();       // 3
  void LightningCut();  // 4
  void ChopSlash(int direction);  // skill 2: a direction press 0 left, 1 down, 2 right, 3 up
  void ChopPose();
  // Entry 0 covered, entry 1 appearing, the rest hidden, every command up.
  void ResetGaleCommands();
  // Skill 0: the playing track down to a quarter of the music volume, and back.
  void DimMusic();
  void RestoreMusic();

  // The target and the sweeping aim point of the normal attack are the
  // battle character's aimX/aimY/aimZ; guide 1 draws both.
  double aimTargetX = 0, aimTargetY = 0, aimTargetZ = 0;
  int aimAngle = 0;              // degrees, 0..357 in steps of 3
  int throwResult = 0;           // 0 missed, 1 hit, 2 perfect
  int chopDirection = 0;         // skill 2: -1 none, 0 left, 1 down, 2 right, 3 up
  int chopLastDirection = 0;     // skill 2: the last accepted press
  int chopHits = 0;
  int signalFrame = 0;           // skill 0: frame on which the signal shows
  int reactionFrames = 0;        // skill 0: from the signal to the press
  // Skill 3, per command: display state (0 hidden, 1 appearing, 2 covered,
  // 3 shown) and command (0 up, 1 right, 2 down, 3 left); guide 12 draws them.
  int galeEntries[7][2] = {};
  int galeCount = 0;             // commands in play, 1..7
  int galeCursor = 0;            // next command to enter
  int galeFade = 0;              // alpha of guide 12's black fade
  int galeSlashes = 0;
  int cutInTwoLit = 0;           // skill 1: 1 while a press would succeed (guide 19)
  int cutInTwoBlink = 0;
  int specialCostume = 0;        // 1 in encounter 145: other cells for animations 5 to 10
  int lightningCell = 0;         // skill 4: charge cell 340..349
  unsigned char lightningLit = 0;   // skill 4: she glows (guide 21)
  unsigned char lightningEarly = 0; // skill 4: Action came too early in the dive

  // Skill 0 dimmed this track, and gives it back on every way out.
  MusicTrack dimmedTrack = kBgmNone;
};
