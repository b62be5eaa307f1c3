/*
 * Runs a rhythm minigame as a scene object. The constructor loads the sounds, fixes the difficulty
 * and cue lane, and builds the song tables. Update then steps a state machine once per frame:
 * start or retry, a 120-frame countdown, play, pause, finish and leave. During play, StepPlay
 * sounds each bar's tracks on step boundaries, poses the caller, chorus and player, opens a short
 * hit window before each note on the lane, and counts hits and misses. frameCounter serves the
 * countdown, the bar timing and the finish wait in turn. Leave writes g_rhythmResult and requests
 * the map change, and Draw renders the same fields.
 */
#include "screens/rizumu_game.h"

#include <iterator>
#include <string>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/map_ids.h"
#include "core/scene.h"
#include "core/sheet_draw.h"
#include "core/sound_files.h"
#include "core/sound_names.h"
#include "core/test_play.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/map_change.h"

int g_rhythmSeHandles[kRhythmSounds] = {};

namespace {

// Cells of the 敵大 sheet.
enum {
  kCallerRest = 142, kCallerBeat = 143, kCallerCue = 144, kCallerDone = 145,
  kPlayerRest = 146, kPlayerBeat = 147, kPlayerPress = 148, kPlayerMiss = 149, kPlayerDone = 150,
  kChorusRest = 152,
};
constexpr int kChorusCells[4] = {152, 153, 152, 151};
constexpr double kChorusX[5] = {48, 144, 256, 368, 464};
constexpr int kPoseFrames = 8;

// Cells of the 敵小 sheet.
enum { kMarkerCell = 112, kSparkLeft = 113, kSparkRight = 114 };

constexpr int kCountdownFrames = 120;
constexpr int kFinishFrames = 180;
constexpr int kHitReach = 3;          // frames on either side of a note's target
// After a press on frame 50 the cooldown counts down on frames 51..53, and Action is read again on
// frame 54.
constexpr int kPressCooldown = 3;     // frames after a press in which Action is not read
constexpr int kShortSongBars = 9;     // difficulty 0 plays bars 0..8
constexpr double kPi = 3.1415926;

// The way back to the host's village.
enum { kHostTileX = 6, kHostTileY = 10, kHostTileZ = 7 };

struct PauseEntry {
  const char* japanese;
  const char* english;
};
constexpr PauseEntry kPauseEntries[3] = {
    {"つづける", "Ｒｅｓｕｍｅ"}, {"やりなおす", "Ｒｅｔｒｙ"}, {"やめる", "Ｅｎｄ"}};
enum { PauseResume = 0, PauseRetry = 1, PauseEnd = 2 };

}  // namespace

static_assert(std::size(kRhythmSeFiles) == kRhythmSounds);  // a file for every sound handle

// Files load only while g_rhythmSoundsLoaded is 0, but the volume loop runs on every call, so a
// changed music volume takes effect at the next construction.
void LoadRhythmSounds() {
  if (g_rhythmSoundsLoaded == 0) {
    for (int i = 0; i < kRhythmSounds; ++i)
      g_rhythmSeHandles[i] = LoadSoundFile((std::string("./oto/se/") + kRhythmSeFiles[i]).c_str(), 3, -1);
    g_rhythmSoundsLoaded = 1;
  }
  // The song is music: it follows the music volume, not the effect volume.
  for (int handle : g_rhythmSeHandles) SetSoundVolume(g_bgmVolume, handle);
}

C_rizumuGame::C_rizumuGame() {
  ResetPlay();
  LoadRhythmSounds();
  // A stored difficulty outside 0..2, such as 5, plays as 0, the short song. Difficulty 2 reads
  // cue lane 1; the others read lane 0.
  difficulty = g_rhythmDifficulty >= 0 && g_rhythmDifficulty <= 2 ? g_rhythmDifficulty : 0;
  quit = 0;
  songIndex = 0;
  state = RhythmStart;
  lane = difficulty == 2 ? 1 : 0;
  floorColour = PackColor(255, 255, 128);
  frameColour = PackColor(20, 20, 20);
  windowColour = PackColor(120, 120, 120);
  innerColour = PackColor(150, 150, 150);
  depthKey = 60;
  keepDepthKeys = 1;
  castsShadow = 0;
  image = g_blankImage;
  // One bar of one one-frame step with every track silent and no marks. If played, frame 1 ends
  // the bar, bar becomes 1, which equals barCount, and the game finishes.
  fallbackSong_.barCount = 1;
  fallbackSong_.stepsPerBar = 1;
  fallbackSong_.framesPerStep = 1;
  fallbackSong_.trackCount = 1;
  for (auto& bar : fallbackSong_.patterns)
    for (int& p : bar) p = -1;
  BuildRhythmSong(&song_, stepPatterns_);
}

const RhythmSong& C_rizumuGame::GetSong(int index) const { return index == 0 ? song_ : fallbackSong_; }

int C_rizumuGame::LaneMark(int laneIndex, int barIndex, int stepIndex) const {
  if (laneIndex < 0 || laneIndex >= kRhythmLanes || barIndex < 0 || barIndex >= kRhythmBars ||
      stepIndex < 0 || stepIndex >= kRhythmSteps)
    return RhythmNothing;
  return GetSong(songIndex).lanes[laneIndex][barIndex][stepIndex];
}

// Shared by the constructor and retry. It moves both actors to their rest cells and places, zeroes
// the counters and score, closes the hit window and empties every particle slot. difficulty, lane,
// quit and songIndex are kept, so a retry replays the same run.
void C_rizumuGame::ResetPlay() {
  actors[0] = {kCallerRest, kCallerRest, 0, 0, 128, 280, 48};
  actors[1] = {kPlayerRest, kPlayerRest, 0, 0, 384, 280, 34};
  frameCounter = state = endStep = bar = step = pattern = 0;
  hitWindow = WindowClosed;
  targetFrame = cooldown = cueFlag = beatCounter = 0;
  pauseChosen = pauseCursor = misses = hits = 0;
  chorusCell = kChorusRest;
  for (RhythmParticle& p : particles) {
    p = RhythmParticle{};
    p.image = g_blankImage;
  }
}

// The checks run in this order so one frame can cross several states. A start or retry enters the
// countdown at once, the last countdown frame already plays, the frame that ends the song already
// runs StepFinish, and a finish or a pause End already runs Leave.
void C_rizumuGame::Update() {
  if (g_debugMode == 1 && g_keyHold[20] == 1) g_sceneState = SceneStateLeave;  // key T
  if (state == RhythmStart) state = RhythmCountdown;
  if (state == RhythmRetry) {
    ResetPlay();
    state = RhythmCountdown;
  }
  if (state == RhythmCountdown && ++frameCounter >= kCountdownFrames) {
    frameCounter = 0;
    state = RhythmPlaying;
  }
  if (state == RhythmPlaying)
    StepPlay();
  else if (state == RhythmPaused)
    StepPauseMenu();
  if (state == RhythmFinishing) StepFinish();
  if (state == RhythmLeaving) Leave();
  if (state != RhythmPaused) MoveParticles();
}

void C_rizumuGame::ShowPose(int actor, int cell) {
  actors[actor].cell = cell;
  actors[actor].poseCounter = 0;
  actors[actor].poseFrames = kPoseFrames;
}

void C_rizumuGame::LaunchParticle(int particleImage, double px, double py, double direction,
                                  double speedY, double speed, double gravity, double angleDeg) {
  // Takes the first inactive slot; with all 16 in flight the particle is dropped. The braces
  // follow RhythmParticle's field order, so speedY and direction swap places against the parameter
  // list.
  for (RhythmParticle& p : particles) {
    if (p.active) continue;
    p = {1, particleImage, px, py, speedY, direction, speed, gravity, angleDeg};
    return;
  }
}

void C_rizumuGame::StepPlay() {
  const RhythmSong& song = GetSong(songIndex);
  const int f = song.framesPerStep;
  // With song 0's f of 6, steps start on frames 0, 6, 12 and so on, the frames where step * f
  // equals frameCounter.
  if (f != 0) step = frameCounter / f;

  if (step * f == frameCounter) {
    for (int t = 0; t < song.trackCount; ++t) {
      pattern = bar <= 16 && t <= 5 ? song.patterns[bar][t] : -1;
      if (pattern < 0 || pattern >= kRhythmPatterns || step < 0 || step >= kRhythmSteps) continue;
      const int sound = stepPatterns_[pattern][step];
      if (sound >= 0 && sound < kRhythmSounds && g_bgmVolume > 0)
        StartSoundPlayback(g_rhythmSeHandles[sound], 1, 1);
    }
    // A cue on this step shows the caller's cue pose and sets cueFlag 1 for this frame's marker.
    // Otherwise the caller beats on every fourth step, while the player beats only from rest, so a
    // press or miss pose is not cut short.
    if (LaneMark(lane, bar, step) == RhythmCue) {
      ShowPose(0, kCallerCue);
      PlaySe(kSeSticky);
      cueFlag = 1;
    } else if (step % 4 == 0) {
      ShowPose(0, kCallerBeat);
    }
    if (step % 4 == 0 && actors[1].cell == actors[1].restCell) ShowPose(1, kPlayerBeat);
    // Bar 0 is the count-in without chorus. Because beatCounter starts at 0, the first move shows
    // cell 153.
    if (bar >= 1 && step % 2 == 0) {
      beatCounter = (beatCounter + 1) % 4;
      chorusCell = kChorusCells[beatCounter];
    }
  }

  // A window opens only while none is open, so of two notes a step apart the
  // second can be neither hit nor missed.
  if (hitWindow == WindowClosed && step < song.stepsPerBar - 1) {
    // Looks one step ahead. With f 6 and a note at step 16: cueFlag 2 on frame 92, window open on
    // frame 93 with targetFrame 96, and closing on frame 99.
    const int u = step + 1;
    if (LaneMark(lane, bar, u) == RhythmNote) {
      if (frameCounter == u * f - kHitReach - 1) cueFlag = 2;
      if (frameCounter == u * f - kHitReach) {
        hitWindow = WindowOpen;
        targetFrame = u * f;
      }
    }
  }

  // Every read press shows the press pose and starts the cooldown; only a press in an open window
  // scores. WindowHit stops a second press from scoring and stops the close below from counting a
  // miss.
  if (cooldown > 0) {
    --cooldown;
  } else if (ButtonPressed(GameButton::Action)) {
    ShowPose(1, kPlayerPress);
    PlaySe(kSeFly);
    cooldown = kPressCooldown;
    if (hitWindow == WindowOpen) {
      PlaySe(kSeBoxBreak);
      LaunchParticle(SheetCell(Sheet::EnemySmall, kSparkLeft), 359, 192, -1, -20, 7, 1, -45);
      LaunchParticle(SheetCell(Sheet::EnemySmall, kSparkRight), 359, 192, 1, -20, 7, 1, 45);
      hitWindow = WindowHit;
      ++hits;
    }
  }

  // Still WindowOpen here means no press landed, so the close counts a miss, shows the miss pose
  // and launches the marker.
  if (hitWindow != WindowClosed && frameCounter == targetFrame + kHitReach) {
    if (hitWindow == WindowOpen) {
      ShowPose(1, kPlayerMiss);
      PlaySe(kSeHeave);
      ++misses;
      LaunchParticle(SheetCell(Sheet::EnemySmall, kMarkerCell), 377, 222, 1, -10, 5, 0.5, 0);
      cooldown = kPressCooldown;
    }
    hitWindow = WindowClosed;
    targetFrame = 0;
  }

  if (++frameCounter == f * song.stepsPerBar) {
    ++bar;
    frameCounter = 0;
    // A bar lasts 6 * 64 = 384 frames for song 0. Difficulty 0 finishes when bar reaches 9; the
    // others finish when it reaches barCount, 17.
    if ((difficulty == 0 && bar == kShortSongBars) || bar == song.barCount) {
      endStep = 0;
      state = RhythmFinishing;
    }
  }
  // Poses time out only while playing, so the end poses that StepFinish sets stay.
  StepActorPoses();
  // Only while the song still plays: a pause on the song's last frame would
  // resume past the last bar, where the song never ends.
  if (state == RhythmPlaying && ButtonPressed(GameButton::Pause) && difficulty != 0) {
    pauseChosen = 0;
    pauseCursor = 0;
    state = RhythmPaused;
  }
}

void C_rizumuGame::StepActorPoses() {
  for (RhythmActor& a : actors) {
    if (a.cell == a.restCell) continue;
    if (++a.poseCounter >= a.poseFrames) {
      a.cell = a.restCell;
      a.poseCounter = 0;
    }
  }
}

void C_rizumuGame::StepPauseMenu() {
  if (pauseChosen != 0) return;
  if (ButtonPressed(GameButton::Up)) {
    if (--pauseCursor < 0) pauseCursor = 2;
  } else if (ButtonPressed(GameButton::Down)) {
    if (++pauseCursor > 2) pauseCursor = 0;
  } else if (ButtonPressed(GameButton::Action)) {
    if (pauseCursor == PauseResume) {
      state = RhythmPlaying;
    } else if (pauseCursor == PauseRetry) {
      state = RhythmRetry;
    } else {
      endStep = 0;
      quit = 1;
      // Update runs Leave in this same frame, where quit forces the result to 0.
      state = RhythmLeaving;
    }
    pauseChosen = 9999;
  }
}

// endStep 0 sets the end poses and sound once and restarts frameCounter. endStep 10 waits
// kFinishFrames frames, then hands over to Leave with endStep back at 0.
void C_rizumuGame::StepFinish() {
  if (endStep == 0) {
    actors[0].cell = kCallerDone;
    actors[1].cell = kPlayerDone;
    chorusCell = kChorusRest;
    PlaySe(kSeExplosion);
    frameCounter = 0;
    endStep = 10;
  } else if (endStep == 10 && ++frameCounter == kFinishFrames) {
    endStep = 0;
    frameCounter = 0;
    state = RhythmLeaving;
  }
}

// Runs only at endStep 0 and then sets 9999, so the map change is requested once although Update
// keeps calling it.
void C_rizumuGame::Leave() {
  if (endStep != 0) return;
  // A non-zero difficulty scores by misses: 0 misses give 3, 1..8 give 2, and 9 or more give 1.
  if (difficulty == 0)
    g_rhythmResult = 0;
  else
    g_rhythmResult = misses == 0 ? 3 : misses <= 8 ? 2 : 1;
  if (quit == 1) g_rhythmResult = 0;
  // The developers pick the result the story will read, whatever was played.
  if (TestPlayOptionOn(TestGeneralSwitch)) g_rhythmResult = g_testPlayValues[TestSwitchValue] == 1 ? 3 : 1;
  RequestMapChange(kHostTileX, kMapRhythmHost, difficulty == 0 ? kBgmNone : kBgmSouthVillage, 10, 5, kFacingDown, kHostTileY,
                   kHostTileZ);
  endStep = 9999;
}

// A spark launched with speedY -20 and gravity 1 rises for 20 frames and then falls. It is freed
// once y is more than 64 past kFrameHeight.
void C_rizumuGame::MoveParticles() {
  for (RhythmParticle& p : particles) {
    if (!p.active) continue;
    p.x += p.speed * p.direction;
    p.y += p.speedY;
    p.speedY += p.gravity;
    if (p.y - 64 > kFrameHeight) {
      p.active = 0;
      p.image = g_blankImage;
    }
  }
}

void C_rizumuGame::Draw() {
  DrawRectangle(-1, 260, 513, 385, floorColour, 1);
  for (double cx : kChorusX) DrawSheetCell(Sheet::EnemyLarge, chorusCell, cx, 192);
  for (const RhythmActor& a : actors) {
    SetBlendState(1, 100);
    DrawSheetCell(Sheet::Shadow, a.shadowCell, a.x, 360);
    SetBlendState(0, 0);
    DrawSheetCell(Sheet::EnemyLarge, a.cell, a.x, a.y);
  }
  for (const RhythmParticle& p : particles)
    if (p.active) DrawPicture(p.x, p.y, p.image, p.angleDeg * kPi / 180);
  if (cueFlag == 1) DrawSheetCell(Sheet::EnemySmall, kMarkerCell, 120, 80);
  if (cueFlag == 2) DrawSheetCell(Sheet::EnemySmall, kMarkerCell, 364, 80);
  // Cleared after each draw, so a marker shows only on the frame its flag was set.
  cueFlag = 0;
  if (state != RhythmPaused) return;
  SetBlendState(1, 100);
  DrawRectangle(-1, -1, 513, 385, frameColour, 1);
  SetBlendState(0, 0);
  // With the defaults the window spans x 188..324 and y 150..234. The fills go first, and the two
  // outlines (last argument 0) go on top.
  const int left = pauseCentreX - pauseHalfX, top = pauseCentreY - pauseHalfY;
  const int right = pauseCentreX + pauseHalfX, bottom = pauseCentreY + pauseHalfY;
  DrawRectangle(left, top, right, bottom, windowColour, 1);
  DrawRectangle(left + 4, top + 4, right - 4, bottom - 4, innerColour, 1);
  DrawRectangle(left, top, right, bottom, frameColour, 0);
  DrawRectangle(left + 4, top + 4, right - 4, bottom - 4, frameColour, 0);
  for (int i = 0; i < 3; ++i)
    DrawFontText(g_language == 0 ? kPauseEntries[i].japanese : kPauseEntries[i].english, 1, -1, -1,
                 212, 158 + 24 * i, 100);
  DrawSheetCell(Sheet::ObjectSmall, 1, 204, 170 + 24 * pauseCursor);
}
