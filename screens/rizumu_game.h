// The rhythm game of map 117: a caller on the left plays a cue, sixteen steps
// later the player answers on Action with the figure on the right. Difficulty
// 0 (the story's first try) plays bars 0..8 with neither pause nor result;
// 1 and 2 play the whole song, 2 on the busier cue lane. On leaving it writes
// g_rhythmResult (0..3) and changes the map back to map 113.
#pragma once
#include "core/obj.h"

enum {
  kRhythmSounds = 37,
  kRhythmBars = 17,
  kRhythmTracks = 6,
  kRhythmSteps = 64,
  kRhythmPatterns = 10,
  kRhythmLanes = 2,
  kRhythmParticles = 16,
};

extern int g_rhythmSeHandles[kRhythmSounds];

// Loads the 37 sounds on the first call; every call sets their volume to the
// music volume.
void LoadRhythmSounds();

// What a lane holds at a step of a bar.
enum RhythmMark { RhythmNothing = 0, RhythmCue = 1, RhythmNote = 2 };

struct RhythmSong {
  int barCount = 0;
  int stepsPerBar = 0;
  int framesPerStep = 0;
  int trackCount = 0;
  int patterns[kRhythmBars][kRhythmTracks] = {};  // step pattern of a track in a bar; -1 silent
  int lanes[kRhythmLanes][kRhythmBars][kRhythmSteps] = {};  // RhythmMark
};

struct RhythmActor {
  int cell = 0;      // shown cell of the 敵大 sheet
  int restCell = 0;
  int poseCounter = 0;
  int poseFrames = 0;
  double x = 0, y = 0;
  int shadowCell = 0;  // of the 丸影 sheet
};

struct RhythmParticle {
  unsigned char active = 0;
  int image = 0;
  double x = -1000, y = -1000;
  double speedY = 1, direction = 1, speed = 1, gravity = 0.5;
  double angleDeg = 0;
};

enum RhythmState {
  RhythmStart = 0,
  RhythmRetry = 100,
  RhythmCountdown = 200,
  RhythmPlaying = 300,
  RhythmPaused = 400,
  RhythmFinishing = 500,
  RhythmLeaving = 9999,
};

enum RhythmWindow { WindowClosed = 0, WindowOpen = 1, WindowHit = 2 };

class C_rizumuGame : public C_chara {
 public:
  C_rizumuGame();

  void Update() override;
  void Draw() override;

  void ResetPlay();
  // Song 0, or the one-step silent fallback for any other index.
  const RhythmSong& GetSong(int index) const;
  // The mark of a lane at (bar, step); nothing outside the tables.
  int LaneMark(int laneIndex, int barIndex, int stepIndex) const;

  int songIndex = 0;
  int lane = 0;           // 1 at difficulty 2
  int frameCounter = 0;   // frames within the bar; also the countdown
  int state = RhythmStart;
  int endStep = 0;        // 0 / 10 / 9999
  int bar = 0;
  int step = 0;
  int pattern = 0;
  int cooldown = 0;       // frames in which Action is not read
  int spare = 0;
  int hitWindow = WindowClosed;
  int targetFrame = 0;
  RhythmActor actors[2];
  RhythmParticle particles[kRhythmParticles];
  int cueFlag = 0;        // 1 a cue sounded, 2 a note is 4 frames away (one frame's marker)
  int beatCounter = 0;
  int chorusCell = 152;
  int floorColour = 0, frameColour = 0, windowColour = 0, innerColour = 0;
  int pauseChosen = 0;    // 0 choosing, 9999 chosen
  int pauseCursor = 0;
  int pauseCentreX = 256, pauseCentreY = 192, pauseHalfX = 68, pauseHalfY = 42;
  int difficulty = 0;
  int misses = 0;
  int hits = 0;  // notes answered in time, for the record of a run
  unsigned char quit = 0;

 private:
  void StepPlay();
  void StepPauseMenu();
  void StepFinish();
  void Leave();
  void StepActorPoses();
  void MoveParticles();
  void ShowPose(int actor, int cell);
  void LaunchParticle(int image, double px, double py, double direction, double speedY,
                      double speed, double gravity, double angleDeg);

  RhythmSong fallbackSong_;
  RhythmSong song_;
  int stepPatterns_[kRhythmPatterns][kRhythmSteps] = {};
};

// Builds song 0, its derived notes and the step patterns into the tables.
void BuildRhythmSong(RhythmSong* song, int (*patterns)[kRhythmSteps]);
