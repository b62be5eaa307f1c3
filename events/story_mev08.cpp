// The last chapter, progress 740 to the ending: the shrine of map 11 with its
// three visions (113), the drop into the castle on map 333 (114), the three
// stages of maps 392, 394 and 396 where one friend after another stays behind
// to fight alone (116, 117, 118), the final battles on map 399 (119, beside
// the player's own handling of it), the waking on map 2 (120) and the
// gathering that hands over to the ending (121).
#include "events/story_mev08.h"

#include <cmath>
#include <span>

#include "actors/kikuo.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/scene.h"
#include "core/sound_names.h"
#include "events/script_steps.h"
#include "events/written_scripts.h"
#include "platform/colours.h"
#include "platform/platform.h"
#include "ui/efect.h"
#include "ui/feedio.h"

namespace {

using Lines = std::span<const char* const>;

// A block of lines kept in a table.
void QueueBlock(C_kikuo& p, Lines keys) {
  QueueLines(p, {});
  for (const char* key : keys) QueueMoreLine(p, key);
}

void Vanish(C_kikuo& p) {
  p.castsShadow = 0;
  p.image = g_blankImage;
}

// ---- The stages' shared steps ----

// The way on from every stage: cell (3, 36, 3) of the next, facing up, with
// track 35.
constexpr int kLeaveX = 3, kLeaveY = 36, kLeaveZ = 3, kLeaveHold = 60;
constexpr Facing kLeaveFacing = kFacingUp;

void LeaveFor(C_kikuo& p, int map) {
  TravelTo(p, map, kLeaveX, kLeaveY, kLeaveZ, kLeaveFacing, kBgmDemonCastle, kLeaveHold, kStepDone);
}

// The friend who stays behind fights alone, with no way to run.
constexpr int kSoloBackground = 10, kSoloFloor = 25;

void BattleAlone(C_kikuo& p, int character, int encounter) {
  CloseTalk(p);
  for (int c = 0; c < kPartySize; ++c) g_partyMembership[c] = c == character ? 1 : 0;
  StartScriptBattle(encounter, kSoloBackground, kSoloFloor, kBgmBoss, kBgmNone);
}

void PartyAfter(std::initializer_list<int> members) {
  int c = 0;
  for (int in : members) g_partyMembership[c++] = in;
}

// A stage's lone battle: in step, once the lines are read, the friend fights
// alone; in step + 100, back from the battle, the party that goes on, the
// gate open and the cue (0: none).
void LoneBattle(C_kikuo& p, int step, int character, int encounter,
                std::initializer_list<int> partyAfter, int cue) {
  if (p.eventStep == step && TalkDone(p)) {
    BattleAlone(p, character, encounter);
    p.eventStep = step + 100;
  }
  if (p.eventStep == step + 100 && BattleOver()) {
    ResetFrames(p);
    PartyAfter(partyAfter);
    OpenStageGate();
    if (cue > 0) SetCue(cue);
    p.eventStep = step + 200;
  }
}

// The drop into a stage and the pan to where it plays, steps 0 to 300.
void DropAndPan(C_kikuo& p) { DropInAndLookRound(p, 11, 60, 120, 112, 176, 360); }

// Member 0 takes the lead at the stage's door (cell 11, 11, 5); the walk in
// follows.
void LeadInAtTheDoor(C_kikuo& p) {
  CloseTalk(p);
  LeaderTakesControl(p);
  PlaceAt(p, 11, 11, 5, kFacingUp);
  p.walkSteps = 0;
}

// The walk in, to depth 264: true on arrival, standing, the wait started.
bool WalkedIn(C_kikuo& p) {
  WalkFacing(p, kFacingUp);
  if (!MoveToward(p, p.z, 264, 4)) return false;
  StandFacing(p, kFacingUp);
  ResetFrames(p);
  return true;
}

// Steps 400 to 600 of a stage where the hero speaks first: after the wait the
// line, then member 0 leads in at the door (cue 100) and walks in; then 700.
void SpeaksAndWalksIn(C_kikuo& p, int frames, const char* key) {
  if (p.eventStep == 400 && FramesPassed(p, frames)) {
    QueueLines(p, {key});
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    LeadInAtTheDoor(p);
    SetCue(100);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && WalkedIn(p)) p.eventStep = 700;
}

// The gate of every stage opens once its battle is won: row 6 takes its top
// blocks, rows 7 to 10 the rest, columns 10 to 12 on level 19.
constexpr int kGateLevel = 19, kGateVariant = 3;

}  // namespace

void OpenStageGate() {
  for (int k = 0; k < 3; ++k) {
    WriteMapCell(10 + k, 6, kGateLevel, kGateVariant, 243 + k);
    for (int row = 7; row <= 10; ++row) WriteMapCell(10 + k, row, kGateLevel, kGateVariant, 293 + k);
  }
}

// The shrine of map 11 after the second vision: its front opens, cell by cell
// in this order. Every write goes through the bounded cell writer.
void RebuildShrine() {
  struct Run {
    int x0, y, z;
    int blocks[4];
  };
  constexpr Run kFronts[] = {
      {10, 1, 25, {196, 197, 198, 199}}, {10, 1, 26, {146, 147, 148, 149}},
      {10, 1, 27, {96, 97, 98, 99}},     {10, 1, 28, {46, 47, 48, 49}},
      {10, 2, 25, {246, 247, 248, 249}}, {10, 3, 25, {296, 297, 298, 299}},
      {10, 4, 25, {346, 347, 348, 349}},
  };
  for (const Run& r : kFronts)
    for (int k = 0; k < 4; ++k) WriteMapCell(r.x0 + k, r.y, r.z, 0, r.blocks[k]);
  constexpr int kStep = 817;  // the floor of the opened shrine
  WriteMapCell(11, 5, 28, 0, kStep);
  WriteMapCell(12, 5, 28, 0, kStep);
  for (int x = 10; x <= 13; ++x)
    for (int z = 25; z <= 27; ++z) WriteMapCell(x, 5, z, 0, kStep);
  for (int k = 0; k < 4; ++k) WriteMapCell(10 + k, 5, 24, 0, 936 + k);
  struct Pair {
    int z, left, right;  // blocks of columns 9 and 14 (10 and 13 on level 28)
  };
  constexpr Pair kSides[] = {{25, 935, 940}, {26, 934, 941}, {27, 884, 887}};
  for (const Pair& s : kSides) {
    WriteMapCell(9, 5, s.z, 0, s.left);
    WriteMapCell(14, 5, s.z, 0, s.right);
  }
  WriteMapCell(10, 5, 28, 0, 885);
  WriteMapCell(13, 5, 28, 0, 886);
  constexpr int kInside = 4;  // the shrine's hollow
  for (int x = 10; x <= 13; ++x)
    for (int y = 2; y <= 4; ++y)
      for (int z = 26; z <= 28; ++z) WriteMapCell(x, y, z, 0, kInside);
}

namespace {

// ---- Event 113: the shrine ----


// Seven lights round the shrine's stone at (384, 64), depth 192, 51 degrees
// apart from the top: a wider gap closes the ring. The colour slot of each.
constexpr int kRingColours[7] = {0, 1, 6, 2, 3, 4, 5};

void SpawnRingOfSeven() {
  constexpr double kDegree = 3.14159265358979 / 180;
  for (int i = 0; i < 7; ++i) {
    const double a = 51 * i * kDegree;
    SpawnObject(new C_efect(kEfectRingLight, kRingColours[i], 100, 200, 0, 384 + 50 * std::sin(a),
                            64 - 50 * std::cos(a), 192, 0, 0, 0, 0, 0),
                ListEnd::Front);
  }
}

// The shrine's three cycles share their shape; the cues of each are 1000
// above the last one's.
struct ShrineCycle {
  int cue;          // 0, 1000, 2000
  int returnStep;   // the lines are read and the player turns back
  Lines homeLines;  // read once the petitioner is back
};

// The player turns to the door, the camera backs off and the next
// petitioner comes and speaks: steps r to r + 500.
void PetitionerComes(C_kikuo& p, const ShrineCycle& c) {
  const int r = c.returnStep;
  if (p.eventStep == r && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    SetCue(400 + c.cue);
    StandFacing(p, kFacingDown);
    p.eventStep = r + 100;
  }
  if (p.eventStep == r + 100 && CameraZMoves(p, -3, 400)) {
    ResetFrames(p);
    p.eventStep = r + 200;
  }
  if (p.eventStep == r + 200 && FramesPassed(p, 30)) {
    SetCue(500 + c.cue);
    p.eventStep = r + 300;
  }
  if (p.eventStep == r + 300 && CueReached(600 + c.cue)) {
    ResetFrames(p);
    p.eventStep = r + 400;
  }
  if (p.eventStep == r + 400 && FramesPassed(p, 10)) {
    QueueBlock(p, c.homeLines);
    PlayBgm(kBgmBrave);
    p.eventStep = r + 500;
  }
  if (p.eventStep == r + 500 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(700 + c.cue);
    p.eventStep = r + 600;
  }
}

// The petition at the stone, under a white flash: steps b to b + 800, b the
// return step + 600. strike runs at the flash's height.
struct Petition {
  Lines atTheStone, blow, after, answer, last;
  void (*strike)();
};

void PetitionAtTheStone(C_kikuo& p, const ShrineCycle& c, const Petition& t) {
  const int b = c.returnStep + 600;
  if (p.eventStep == b && CueReached(800 + c.cue)) {
    p.walkSteps = 0;
    StandFacing(p, kFacingUp);
    p.eventStep = b + 100;
  }
  if (p.eventStep == b + 100 && CameraZMoves(p, 3, 670, 600)) {
    QueueBlock(p, t.atTheStone);
    p.eventStep = b + 200;
  }
  if (p.eventStep == b + 200 && TalkDone(p)) {
    QueueBlock(p, t.blow);
    StartShake(p, 5, 1, false);
    p.eventStep = b + 300;
  }
  if (p.eventStep >= b + 300 && p.eventStep <= b + 500) StepShake(p);
  if (p.eventStep == b + 300 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = b + 400;
  }
  if (p.eventStep == b + 400 && FramesPassed(p, 60)) {
    ResetFrames(p);
    HoldFade(5, 5, White(), 0);
    p.eventStep = b + 500;
  }
  if (p.eventStep == b + 500) {
    const bool waited = FramesPassed(p, 120);
    if (p.scriptFrame == 60) {
      t.strike();
      SetCue(900 + c.cue);
    }
    if (waited) {
      g_fadeRelease = 1;
      EndShake(p);
      ResetFrames(p);
      p.eventStep = b + 600;
    }
  }
  if (p.eventStep == b + 600 && FramesPassed(p, 60)) {
    QueueBlock(p, t.after);
    p.eventStep = b + 700;
  }
  if (p.eventStep == b + 700 && TalkDone(p)) {
    QueueBlock(p, t.answer);
    SetCue(1000 + c.cue);
    StopBgm();
    p.eventStep = b + 800;
  }
  if (p.eventStep == b + 800 && TalkDone(p)) {
    QueueBlock(p, t.last);
    SetCue(1100 + c.cue);
    PlayBgm(kBgmPeril);
    p.eventStep = b + 900;
  }
}

// The vision over the shrine: steps s to s + 500; the lines after it are
// queued on the way into s + 600.
void Vision(C_kikuo& p, int s, int index, int cue, Lines told, Lines seen) {
  if (p.eventStep == s && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    SetCue(1200 + cue);
    p.eventStep = s + 100;
  }
  if (p.eventStep == s + 100 && FramesPassed(p, 120)) {
    QueueBlock(p, told);
    PlaySe(kSeTragedy);
    p.eventStep = s + 200;
  }
  if (p.eventStep == s + 200 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = s + 300;
  }
  if (p.eventStep == s + 300 && CameraZMoves(p, 3, 900, 600)) {
    ResetFrames(p);
    p.eventStep = s + 400;
  }
  if (p.eventStep == s + 400) {
    const bool waited = FramesPassed(p, 360);
    if (p.scriptFrame == 60)
      SpawnObject(new C_efect(kEfectVision, index, 1300 + cue, 0, 0, 560, -190, 768, 0, 0, 0, 0, 0),
                  ListEnd::Front);
    if (waited) {
      FadeThroughBlack(5, 120);
      ResetFrames(p);
      p.eventStep = s + 500;
    }
  }
  if (p.eventStep == s + 500) {
    const bool waited = FramesPassed(p, 300);
    if (p.scriptFrame == 60) {
      SetCue(1300 + cue);
      g_cameraZ = 670;
    }
    if (waited) {
      QueueBlock(p, seen);
      p.eventStep = s + 600;
    }
  }
}

void SealFlash() {
  SpawnObject(new C_efect(kEfectSeal, 0, 0, 0, 0, 384, 64, 648, 0, 0, 0, 0, 0), ListEnd::Front);
}

constexpr const char* kHome1[] = {
    "MEV080017", "MEV080018", "MEV080019", "MEV080020", "MEV080021", "MEV080022", "MEV080023",
    "MEV080024", "MEV080025", "MEV080026", "MEV080027", "MEV080028", "MEV080029", "MEV080030",
    "MEV080031", "MEV080032", "MEV080033", "MEV080034", "MEV080035", "MEV080036"};
constexpr const char* kHome2[] = {"MEV080053"};
constexpr const char* kHome3[] = {"MEV080072"};
constexpr ShrineCycle kCycles[] = {{0, 1500, kHome1}, {1000, 3600, kHome2}, {2000, 5700, kHome3}};

constexpr const char* kStone1[] = {"MEV080037"};
constexpr const char* kBlow1[] = {"MEV080038"};
constexpr const char* kAfter1[] = {"MEV080039", "MEV080040", "MEV080041"};
constexpr const char* kAnswer1[] = {"MEV080042", "MEV080043"};
constexpr const char* kLast1[] = {"MEV080044", "MEV080045"};
constexpr const char* kStone2[] = {"MEV080054", "MEV080055", "MEV080056"};
constexpr const char* kBlow2[] = {"MEV080057"};
constexpr const char* kAfter2[] = {"MEV080058", "MEV080059", "MEV080060"};
constexpr const char* kAnswer2[] = {"MEV080061", "MEV080062"};
constexpr const char* kLast2[] = {"MEV080063", "MEV080064"};
constexpr Petition kPetitions[] = {
    {kStone1, kBlow1, kAfter1, kAnswer1, kLast1, SealFlash},
    {kStone2, kBlow2, kAfter2, kAnswer2, kLast2, RebuildShrine},
};

constexpr const char* kTold1[] = {"MEV080046", "MEV080047", "MEV080048"};
constexpr const char* kSeen1[] = {"MEV080049", "MEV080050", "MEV080051", "MEV080052"};
constexpr const char* kTold2[] = {"MEV080065", "MEV080066", "MEV080067"};
constexpr const char* kSeen2[] = {"MEV080068", "MEV080069", "MEV080070", "MEV080071"};
constexpr const char* kTold3[] = {"MEV080077", "MEV080078", "MEV080079"};
constexpr const char* kSeen3[] = {"MEV080080", "MEV080081", "MEV080082", "MEV080083", "MEV080084"};

// Event 113's opening, steps 0 to 1500: the walk to the stone, the ring of
// seven, the tolling, the first words and the player's move to the front.
void ShrineOpening(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    LeaderTakesControl(p);
    PlaceAt(p, 12, 5, 2, kFacingUp, kHalfCellRight);
    p.UpdateCamera();
    ResetFrames(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100) {
    WalkFacing(p, kFacingUp);
    p.z += 2;
    if (FramesPassed(p, 60)) {
      StandFacing(p, kFacingUp);
      ResetFrames(p);
      p.eventStep = 200;
    }
  }
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV080000", "MEV080001"});
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    SpawnRingOfSeven();
    PlaySe(kSeIce);
    CloseTalk(p);
    ShowMemberCell(p, 0, 50);
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV080002"});
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    PlaySe(kSeWrong);
    ResetFrames(p);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && RumbleWaitDone(p, 100)) {
    QueueLines(p, {"MEV080003"});
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700) {
    RumbleOn(p);
    if (TalkDone(p)) {
      QueueLines(p, {"MEV080004"});
      SpawnObject(new C_efect(kEfectRingBurst, 200, 0, 0, 0, 384, 64, 192, 0, 0, 0, 0, 0),
                  ListEnd::Front);
      PlaySe(kSeBigExplosion);
      StartShake(p, 10, 1, true);
      p.eventStep = 800;
    }
  }
  if (p.eventStep == 800 && QuakeOverWhenRead(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 900;
  }
  if (p.eventStep == 900) {
    const bool waited = FramesPassed(p, 180);
    if (p.scriptFrame == 50) {
      ShowMemberCell(p, 0, 179);
      SetCue(200);
    }
    if (waited) {
      QueueLines(p, {"MEV080005", "MEV080006", "MEV080007", "MEV080008", "MEV080009", "MEV080010"});
      PlayBgm(kBgmHero);
      p.eventStep = 1000;
    }
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    p.walkSteps = 0;
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && CameraZMoves(p, 3, 670, 600)) {
    ResetFrames(p);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && FramesPassed(p, 60)) {
    PlaceAt(p, 11, 5, 19, kFacingUp);
    p.z = 456;
    p.walkSteps = 0;
    SetCue(300);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300) {
    WalkFacing(p, kFacingUp);
    if (MoveToward(p, p.z, 528, 3)) {
      StandFacing(p, kFacingUp);
      ResetFrames(p);
      p.eventStep = 1400;
    }
  }
  if (p.eventStep == 1400 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV080011", "MEV080012", "MEV080013", "MEV080014", "MEV080015", "MEV080016"});
    p.eventStep = 1500;
  }
}

// The third petitioner's answer, steps 6300 to 6600, and the close of the
// scene from 7300.
void ShrineClose(C_kikuo& p) {
  if (p.eventStep == 6300 && CueReached(2800)) {
    StandFacing(p, kFacingUp);
    QueueLines(p, {"MEV080073"});
    PlaySe(kSeHeave);
    p.eventStep = 6400;
  }
  if (p.eventStep == 6400 && TalkDone(p)) {
    QueueLines(p, {"MEV080074"});
    p.eventStep = 6600;
  }
  if (p.eventStep == 6600 && TalkDone(p)) {
    QueueLines(p, {"MEV080075", "MEV080076"});
    SetCue(3100);
    PlayBgm(kBgmPeril);
    p.eventStep = 6700;
  }
}

void ShrineEnd(C_kikuo& p) {
  if (p.eventStep == 7300 && TalkDone(p)) {
    CloseTalk(p);
    FadeThroughBlack(5, 20);
    ResetFrames(p);
    p.eventStep = 7400;
  }
  if (p.eventStep == 7400) {
    const bool waited = FramesPassed(p, 90);
    if (p.scriptFrame == 60) {
      SetCue(3400);
      PlaceAt(p, 12, 5, 22, kFacingDown, kHalfCellRight);
      p.facing = kFacingDown;
      p.UpdateCamera();
      StopBgm();
    }
    if (waited) FinishScene(p, kBgmCastleTown, 750);
  }
}

}  // namespace

int RunEvent113(C_kikuo& p) {
  ShrineOpening(p);
  PetitionerComes(p, kCycles[0]);
  PetitionAtTheStone(p, kCycles[0], kPetitions[0]);
  Vision(p, 3000, 0, 0, kTold1, kSeen1);
  PetitionerComes(p, kCycles[1]);
  PetitionAtTheStone(p, kCycles[1], kPetitions[1]);
  Vision(p, 5100, 1, 1000, kTold2, kSeen2);
  PetitionerComes(p, kCycles[2]);
  ShrineClose(p);
  Vision(p, 6700, 2, 2000, kTold3, kSeen3);
  ShrineEnd(p);
  return 1;
}

// Map 333: the drop into the castle, the camera rises away and the scene
// hands over to the castle's cut-scene.
int RunEvent114(C_kikuo& p) {
  DropIn(p, 1);
  if (p.eventStep == 200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV080100"});
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && CameraZMoves(p, 2, 1280, 600)) {
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 300)) {
    StoryFloor(760);
    CutTo(p, 409, kBgmDemonKing);
  }
  return 1;
}

// Map 392: character 3 stays behind and fights alone (encounter 143).
int RunEvent116(C_kikuo& p) {
  DropAndPan(p);
  SpeaksAndWalksIn(p, 60, "MEV080200");
  if (p.eventStep == 700 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV080201"});
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    QueueLines(p, {"MEV080202", "MEV080203", "MEV080204", "MEV080205", "MEV080206", "MEV080207",
                   "MEV080208", "MEV080209", "MEV080210", "MEV080211", "MEV080212"});
    PlayBgm(kBgmBaker);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(200);
    p.eventStep = 1000;
  }
  // The cue comes from the friend's figure, perhaps long before.
  if (p.eventStep == 1000 && CueReached(300)) {
    QueueLines(p, {"MEV080213"});
    QueueMoreLine(p, "MEV080214", 1, 1);
    QueueMoreLine(p, "MEV080215");
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(400);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && CueReached(500)) {
    QueueLines(p, {"MEV080216", "MEV080217", "MEV080218", "MEV080219", "MEV080220", "MEV080221",
                   "MEV080222", "MEV080223", "MEV080224", "MEV080225", "MEV080226"});
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300 && TalkDone(p)) {
    QueueLines(p, {"MEV080227", "MEV080228", "MEV080229", "MEV080230", "MEV080231", "MEV080232",
                   "MEV080233", "MEV080234", "MEV080235"});
    SetCue(600);
    p.eventStep = 1400;
  }
  if (p.eventStep == 1400 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(700);
    p.walkSteps = 0;
    p.eventStep = 1500;
  }
  // The player walks on into the dark and is not seen again on this map.
  if (p.eventStep == 1500) {
    CellsOfSheet(p, 0, 128, 130, 10, AnimPingPong);
    if (MoveToward(p, p.z, 456, 4)) {
      Vanish(p);
      ResetFrames(p);
      SetCue(800);
      p.eventStep = 1600;
    }
  }
  if (p.eventStep == 1600 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV080236", "MEV080237"});
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && TalkDone(p)) {
    QueueLines(p, {"MEV080238", "MEV080239", "MEV080240", "MEV080241", "MEV080242", "MEV080243",
                   "MEV080244", "MEV080245"});
    QueueMoreLine(p, "MEV080246", 1, 1);
    SetCue(900);
    p.eventStep = 1800;
  }
  LoneBattle(p, 1800, 3, 143, {1, 1, 1, 0}, 0);
  if (p.eventStep == 2000 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV080300", "MEV080301"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1000);
    ResetFrames(p);
    PlaySe(kSeFall);
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV080302", "MEV080303", "MEV080304", "MEV080305", "MEV080306", "MEV080307",
                   "MEV080308"});
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400 && FramesPassed(p, 60)) {
    StoryFloor(770);
    StopBgm();
    LeaveFor(p, 393);
  }
  return 1;
}

// Map 394: character 2 stays behind (encounter 144); a yellow light takes the
// screen and holds it until the map change.
int RunEvent117(C_kikuo& p) {
  DropAndPan(p);
  if (p.eventStep == 400 && FramesPassed(p, 30)) {
    SetCue(100);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && CueReached(200)) {
    QueueLines(p, {"MEV080400"});
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    LeadInAtTheDoor(p);
    SetCue(300);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && WalkedIn(p)) p.eventStep = 800;
  if (p.eventStep == 800 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV080401", "MEV080402", "MEV080403", "MEV080404", "MEV080405", "MEV080406",
                   "MEV080407", "MEV080408"});
    PlayBgm(kBgmRival);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && TalkDone(p)) {
    QueueLines(p, {"MEV080409", "MEV080410", "MEV080411", "MEV080412", "MEV080413", "MEV080414",
                   "MEV080415"});
    StandFacing(p, kFacingDown);
    SetCue(400);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(500);
    p.walkSteps = 0;
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100) {
    CellsOfSheet(p, 0, 128, 130, 10, AnimPingPong);
    if (MoveToward(p, p.z, 456, 4)) {
      Vanish(p);
      ResetFrames(p);
      p.eventStep = 1200;
    }
  }
  if (p.eventStep == 1200 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV080416", "MEV080417", "MEV080418", "MEV080419", "MEV080420", "MEV080421",
                   "MEV080422"});
    p.eventStep = 1300;
  }
  LoneBattle(p, 1300, 2, 144, {1, 1, 0, 0}, 600);
  if (p.eventStep == 1500 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV080500"});
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && TalkDone(p)) {
    QueueLines(p, {"MEV080501", "MEV080502", "MEV080503", "MEV080504", "MEV080505"});
    SetCue(700);
    StartShake(p, 4, 1, false);
    PlayBgm(kBgmPyramid);
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700 && QuakeOverWhenRead(p)) {
    QueueLines(p, {"MEV080506", "MEV080507"});
    SetCue(800);
    p.eventStep = 1800;
  }
  if (p.eventStep == 1800 && TalkDone(p)) {
    QueueLines(p, {"MEV080508"});
    StopBgm();
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(900);
    ResetFrames(p);
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000 && FramesPassed(p, 300)) {
    QueueLines(p, {"MEV080509"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(1000);
    ResetFrames(p);
    StartShake(p, 10, 1, false);
    HoldFade(2, 2, PackColor(255, 255, 0), 2000);  // never released: the map change clears it
    PlaySe(kSeExplosion);
    PlaySe(kSeQuake);
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && QuakeOverAfter(p, 360)) {
    StoryFloor(780);
    LeaveFor(p, 395);
  }
  return 1;
}

// Map 396: character 1 stays behind (encounter 145); the picture of the
// three who stayed.
int RunEvent118(C_kikuo& p) {
  DropAndPan(p);
  SpeaksAndWalksIn(p, 30, "MEV080600");
  if (p.eventStep == 700 && FramesPassed(p, 30)) {
    QueueLines(p, {"MEV080601", "MEV080602", "MEV080603", "MEV080604", "MEV080605"});
    PlayBgm(kBgmFriend);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(200);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && CueReached(300)) {
    QueueLines(p, {"MEV080606"});
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    CloseTalk(p);
    ShowMemberCell(p, 0, 242);
    SetCue(400);
    p.walkSteps = 0;
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && MoveToward(p, p.x, 368, 8)) {
    QueueLines(p, {"MEV080607", "MEV080608", "MEV080609", "MEV080610", "MEV080611", "MEV080612",
                   "MEV080613", "MEV080614", "MEV080615"});
    QueueMoreLine(p, "MEV080616", 1, 1);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalk(p);
    p.walkSteps = 0;
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300) {
    CellsOfSheet(p, 0, 128, 130, 5, AnimPingPong);
    if (MoveToward(p, p.z, 432, 8)) {
      ShowMemberCell(p, 0, 128);
      QueueLines(p, {"MEV080617"});
      SetCue(500);
      StopBgm();
      p.eventStep = 1400;
    }
  }
  if (p.eventStep == 1400 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(600);
    ResetFrames(p);
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && FramesPassed(p, 30)) {
    HoldFade(255, 255, White(), 0);
    PlaySe(kSeDing);
    ResetFrames(p);
    p.eventStep = 1600;
  }
  // Behind the white, the player is gone in frame 3; the white clears in 4.
  if (p.eventStep == 1600) {
    const bool waited = FramesPassed(p, 4);
    if (p.scriptFrame == 3) {
      Vanish(p);
      SetCue(700);
    }
    if (waited) {
      g_fadeRelease = 1;
      ResetFrames(p);
      p.eventStep = 1700;
    }
  }
  if (p.eventStep == 1700 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV080618", "MEV080619"});
    p.eventStep = 1800;
  }
  LoneBattle(p, 1800, 1, 145, {1, 0, 0, 0}, 800);
  if (p.eventStep == 2000 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV080700"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100 && TalkDone(p)) {
    QueueLines(p, {"MEV080701", "MEV080702", "MEV080703", "MEV080704", "MEV080705"});
    PlayBgm(kBgmFriend);
    p.eventStep = 2200;
  }
  if (p.eventStep == 2200 && TalkDone(p)) {
    CloseTalkAndMusic(p);
    ResetFrames(p);
    StartShake(p, 5, 1, true);
    PlaySe(kSeQuake);
    p.eventStep = 2300;
  }
  if (p.eventStep == 2300 && QuakeOverAfter(p, 120)) {
    ShowPicture(9);  // stays until the map change ends event mode
    ResetFrames(p);
    PlaySe(kSeWind);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400) {
    const bool waited = FramesPassed(p, 240);
    if (p.scriptFrame == 120) SetCue(900);
    if (waited) {
      QueueLines(p, {"MEV080706"});
      p.eventStep = 2500;
    }
  }
  if (p.eventStep == 2500 && TalkDone(p)) {
    QueueLines(p, {"MEV080707", "MEV080708", "MEV080709"});
    SetCue(1000);
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 2700;
  }
  if (p.eventStep == 2700 && FramesPassed(p, 60)) {
    StoryFloor(790);
    LeaveFor(p, 397);
  }
  return 1;
}

namespace {

// ---- Event 119: the final battles ----

// The friends and the foe of map 399 come in one after the other, each when
// the one before has given its cue: (cue given, cue awaited).
struct Entrance {
  int give, await;
};
constexpr Entrance kEntrances[] = {{100, 200}, {300, 400}, {500, 600}, {700, 800}};
constexpr int kFirstEntranceStep = 200;

// The three forms of the final foe, fought in turn with no way to run; the
// figures' cues are given before each battle and after the last. The first
// fight cannot be won by force and leaves the hero with 1 HP: the hero goes
// into the next two rested.
struct FinalBattle {
  int encounter;
  int cuesBefore[2];  // 0: none
  bool rested;
};
constexpr FinalBattle kFinalBattles[] = {
    {146, {900, 0}, false}, {147, {1000, 0}, true}, {148, {1100, 1200}, true}};
constexpr int kCuesAfterTheLast[] = {1300, 1400};
constexpr int kFirstBattleStep = 1000;

// Home after the battles: map 2 (a script's destination is written as its
// number, which the generators read), on the new game's cell, where the waking
// plays on arrival.
constexpr int kHomeX = 27, kHomeY = 5, kHomeZ = 10;

}  // namespace

void RunFinalBattles(C_kikuo& p) {
  // From the player's waiting step on: one step per entrance, then one per battle.
  if (p.eventStep == 100) p.eventStep = kFirstEntranceStep;
  for (int i = 0; i < static_cast<int>(std::size(kEntrances)); ++i) {
    const int step = kFirstEntranceStep + 100 * i;
    if (p.eventStep == step) {
      SetCue(kEntrances[i].give);
      p.eventStep = step + 50;
    }
    if (p.eventStep == step + 50 && CueReached(kEntrances[i].await)) p.eventStep = step + 100;
  }
  if (p.eventStep == kFirstEntranceStep + 100 * static_cast<int>(std::size(kEntrances)))
    p.eventStep = kFirstBattleStep;
  for (int i = 0; i < static_cast<int>(std::size(kFinalBattles)); ++i) {
    const int step = kFirstBattleStep + 200 * i;
    if (p.eventStep == step) {
      for (int cue : kFinalBattles[i].cuesBefore)
        if (cue > 0) SetCue(cue);
      if (kFinalBattles[i].rested) RestoreLeader();
      StartScriptBattle(kFinalBattles[i].encounter, kSoloBackground, kSoloFloor, kBgmBoss, kBgmNone);
      p.eventStep = step + 100;
    }
    if (p.eventStep == step + 100 && BattleOver()) p.eventStep = step + 200;
  }
  if (p.eventStep == kFirstBattleStep + 200 * static_cast<int>(std::size(kFinalBattles))) {
    for (int cue : kCuesAfterTheLast) SetCue(cue);
    StoryFloor(800);
    TravelTo(p, 2, kHomeX, kHomeY, kHomeZ, kLeaveFacing, kBgmDemonCastle, kLeaveHold, kStepDone);
  }
}

int RunEvent119(C_kikuo& player) {
  constexpr int kScriptWaits = 100;  // the step of a player who only stands in a scene
  if (player.eventStep == 0) {
    player.speedY = 0;
    player.scriptFrame = 0;
    player.walkSteps = 0;
    PrintDebugText("【例外エラー】コード：102237");
    player.eventStep = kScriptWaits;
  }
  RunFinalBattles(player);
  return 1;
}

// Map 2: the party is character 0 alone again, healed; the friend of the
// village walks off and play goes on.
int RunEvent120(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    p.x = 838;
    p.y = 50;
    p.z = 240;
    ShowMemberCell(p, 0, 388);
    ResetFrames(p);
    HoldFade(255, 5, Black(), 2010);
    p.depthKey = 200;
    p.keepDepthKeys = 1;
    p.castsShadow = 0;
    FullRecover(AllCharacters);
    PartyAfter({1, 0, 0, 0});
    p.eventStep = 100;
  }
  if (p.eventStep == 100 || p.eventStep == 200) {
    SetAnimWindow(p, 388, 389, 30, AnimLoop);
    p.StepAnimation();
  }
  if (p.eventStep == 100 && FramesPassed(p, 180)) {
    QueueLines(p, {"MEV081200", "MEV081201", "MEV081202"});
    p.eventStep = 200;
  }
  if (p.eventStep == 200 && TalkDone(p)) {
    QueueLines(p, {"MEV081203"});
    PlaceAt(p, 24, 7, 11, kFacingLeft, kHalfCellRight);
    ShowMemberCell(p, 0, 114);
    ResetFrames(p);
    p.eventStep = 300;
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    CloseTalk(p);
    g_fadeRelease = 1;
    ResetFrames(p);
    p.eventStep = 400;
  }
  if (p.eventStep == 400) {
    const bool waited = FramesPassed(p, 180);
    if (p.scriptFrame == 60) {
      p.keepDepthKeys = 0;
      p.castsShadow = 1;
    }
    if (waited) {
      QueueLines(p, {"MEV081204"});
      p.eventStep = 500;
    }
  }
  if (p.eventStep == 500 && TalkDone(p)) {
    QueueLines(p, {"MEV081205"});
    ShowMemberCell(p, 0, 193);
    PlayBgm(kBgmHero);
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && TalkDone(p)) {
    QueueLines(p, {"MEV081206", "MEV081207", "MEV081208", "MEV081209"});
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && TalkDone(p)) {
    CloseTalk(p);
    ShowMemberCell(p, 0, 1);
    SetCue(100);
    ResetFrames(p);
    p.eventStep = 800;
  }
  if (p.eventStep == 800) {
    const bool waited = FramesPassed(p, 180);
    if (p.scriptFrame == 150) StopBgm();
    if (waited) FinishScene(p, kBgmCastleTown, 810, kFacingDown);
  }
  return 1;
}

namespace {

// The five lights of the gathering, at the player's height.
constexpr double kGatheringLights[5][2] = {{549, 508}, {592, 468}, {640, 468}, {680, 468}, {736, 508}};
constexpr int kFootstepEvery = 5;  // frames between the rumble's sounds

void GatheringOpens(C_kikuo& p) {
  PlaceAt(p, 20, 12, 18, kFacingDown, kHalfCellRight);
  p.UpdateCamera();
  for (int i = 0; i < 5; ++i)
    SpawnObject(new C_efect(kEfectGatheringLight, i, 0, 0, 0, kGatheringLights[i][0], p.y,
                            kGatheringLights[i][1], 0, 0, 0, 0, 0),
                ListEnd::Front);
  SetCue(200);
}

}  // namespace

// The gathering: the caller of map 2 gives cue 100 when the player agrees;
// everyone comes, the last friend leaps the gap and the hero walks away into
// the ending, without music.
int RunEvent121(C_kikuo& p) {
  if (p.eventStep == kStepFirst) {
    StandStill(p);
    p.eventStep = 100;
  }
  if (p.eventStep == 100 && CueIs(100)) {
    HoldFade(5, 5, Black(), 0);
    ResetFrames(p);
    p.eventStep = 200;
  }
  if (p.eventStep == 200) {
    const bool waited = FramesPassed(p, 320);
    if (p.scriptFrame == 100) GatheringOpens(p);
    if (p.scriptFrame == 150) g_fadeRelease = 1;
    if (waited) {
      QueueLines(p, {"MEV081300", "MEV081301", "MEV081302"});
      p.eventStep = 300;
    }
  }
  if (p.eventStep == 300 && TalkDone(p)) {
    QueueLines(p, {"MEV081303"});
    StopBgm();
    p.eventStep = 400;
  }
  if (p.eventStep == 400 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(300);
    ResetFrames(p);
    p.eventStep = 500;
  }
  if (p.eventStep == 500 && FramesPassed(p, 60)) {
    p.walkSteps = 0;
    p.eventStep = 600;
  }
  if (p.eventStep == 600 && CameraZMoves(p, -1, 228, 600)) {
    ResetFrames(p);
    p.eventStep = 700;
  }
  if (p.eventStep == 700 && FramesPassed(p, 60)) {
    SetCue(400);
    p.eventStep = 800;
  }
  if (p.eventStep == 800 && CueReached(500)) {
    ResetFrames(p);
    p.eventStep = 900;
  }
  if (p.eventStep == 900 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV081304", "MEV081305", "MEV081306", "MEV081307"});
    PlayBgm(kBgmSerious);
    p.eventStep = 1000;
  }
  if (p.eventStep == 1000 && TalkDone(p)) {
    QueueLines(p, {"MEV081308", "MEV081309", "MEV081310", "MEV081311", "MEV081312", "MEV081313",
                   "MEV081314", "MEV081315"});
    StopBgm();
    p.eventStep = 1100;
  }
  if (p.eventStep == 1100 && TalkDone(p)) {
    QueueLines(p, {"MEV081316", "MEV081317"});
    PlayBgm(kBgmHappening);
    p.eventStep = 1200;
  }
  if (p.eventStep == 1200 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(600);
    p.eventStep = 1300;
  }
  if (p.eventStep == 1300) {
    CellsOfSheet(p, 0, 396, 397, 3, AnimLoop);
    if (CueReached(700)) {
      PlaceAt(p, 20, 12, 19, kFacingDown);
      ShowMemberCell(p, 0, 4);
      p.x += 16;
      StartShake(p, 5, 1, false);
      p.sequencePhase = 0;  // the rumble's sound counter
      ResetFrames(p);
      p.eventStep = 1400;
    }
  }
  if (p.eventStep >= 1400 && p.eventStep <= 1500) {
    StepShake(p);
    if (++p.sequencePhase >= kFootstepEvery) {
      PlaySe(kSeCar);
      p.sequencePhase = 0;
    }
  }
  if (p.eventStep == 1400 && FramesPassed(p, 120)) {
    QueueLines(p, {"MEV081318", "MEV081319", "MEV081320"});
    p.eventStep = 1500;
  }
  if (p.eventStep == 1500 && TalkDone(p)) {
    EndShake(p);
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 1600;
  }
  if (p.eventStep == 1600 && FramesPassed(p, 60)) {
    ShowMemberCell(p, 0, 4);
    p.walkSteps = 0;
    p.eventStep = 1700;
  }
  if (p.eventStep == 1700) {
    CellsOfSheet(p, 0, 4, 5, 4, AnimLoop);
    p.z -= 1;
    g_cameraZ -= 1;
    if (p.z <= 264 || ++p.walkSteps > 600) {
      p.z = 264;
      g_cameraZ = 300;
      StandFacing(p, kFacingUp);
      ResetFrames(p);
      p.eventStep = 1800;
    }
  }
  if (p.eventStep == 1800 && FramesPassed(p, 60)) {
    QueueLines(p, {"MEV081321"});
    p.eventStep = 1900;
  }
  if (p.eventStep == 1900 && TalkDone(p)) {
    CloseTalk(p);
    SetCue(800);
    p.eventStep = 2000;
  }
  if (p.eventStep == 2000 && CueReached(900)) {
    QueueLines(p, {"MEV081322"});
    p.eventStep = 2100;
  }
  if (p.eventStep == 2100) {
    CellsOfSheet(p, 0, 392, 393, 3, AnimLoop);
    if (TalkDone(p)) {
      CloseTalk(p);
      SetCue(1000);
      p.walkSteps = 0;
      PlaySe(kSeFall);
      p.eventStep = 2200;
    }
  }
  // Off into the distance: cut off by the count, not put on a target.
  if (p.eventStep == 2200) {
    CellsOfSheet(p, 0, 14, 17, 3, AnimLoop);
    p.z -= 8;
    if (p.z <= 0 || ++p.walkSteps > 300) {
      Vanish(p);
      ResetFrames(p);
      p.eventStep = 2300;
    }
  }
  if (p.eventStep == 2300 && FramesPassed(p, 120)) {
    HoldFade(5, 5, Black(), 0);
    ResetFrames(p);
    p.eventStep = 2400;
  }
  if (p.eventStep == 2400) {
    const bool waited = FramesPassed(p, 360);
    if (p.scriptFrame == 70) {
      SetCue(1100);
      ShowPicture(11);
    }
    if (p.scriptFrame == 130) g_fadeRelease = 1;
    if (waited) {
      QueueLines(p, {"MEV081323"});
      p.eventStep = 2500;
    }
  }
  if (p.eventStep == 2500 && TalkDone(p)) {
    CloseTalk(p);
    ResetFrames(p);
    p.eventStep = 2600;
  }
  if (p.eventStep == 2600 && FramesPassed(p, 120)) {
    StopBgm();
    CutTo(p, 410, kBgmNone);
  }
  return 1;
}
