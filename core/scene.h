// The frame loop, the scene-state machine and the scene passes: entering a
// scene, updating and drawing it, reaping dead objects, and setting the field
// aside while a battle runs.
#pragma once

class C_chara;

enum SceneState {
  SceneStateEnter = 0,
  SceneStateRun = 1,
  SceneStateLeave = 2,
  SceneStateReenter = 3,
  SceneStateBattleStart = 4,
  SceneStateBattleEnd = 5,
};

enum UpdateMode {
  ModePlay = 1,
  ModePauseMenu = 2,
  ModeFreeze = 3,
  ModeHitFreeze = 4,
  ModeTransition = 5,
  ModeEvent = 6,
};

extern int g_sceneState;
extern int g_updateMode;
extern int g_nextUpdateMode;        // 0 = no request; applied at the end of an update pass
extern int g_nextUpdateModeFrames;  // -1 = none
extern int g_timedModeFrames;
extern int g_timedModeLimit;        // -1 = none
extern unsigned char g_inBattle;
extern unsigned char g_flatMap;     // 1 while the map has a single depth level
extern unsigned char g_waterShown;
extern unsigned char g_darkMapVisible;  // the leader's light on the dark maps
extern int g_screenShakeFrames;
extern double g_savedCameraX, g_savedCameraY, g_savedCameraZ;
extern int g_savedShakeFrames;
extern int g_savedUpdateMode;
// Raised by every scene entry, with the number of objects that entry put at the
// front of the live list (the room's objects and the save point); read by the
// state log of playrun.
extern int g_sceneEntryCount;
extern int g_sceneEntryObjects;

// The program: WinMain is StartUp, RunOneFrame until it says stop, then
// FinishRun; split so tests can drive the real loop frame by frame.
int WinMain();
// 1: StartUp switches the developers' test-play mode on (the maintainers'
// option --test-play of the game and of playrun); 0 by default.
extern unsigned char g_testPlayAtStart;
// Window set-up, the platform and GameInit: 0, or -1 when the platform fails.
int StartUp();
// One frame of the loop; false once the program is to end (the platform is then
// already shut down).
bool RunOneFrame();
// The exit status of the run that RunOneFrame ended: 0, or 1 when ClearScreen failed.
int RunExitStatus();
void GameInit();

// How long the frame loop sleeps after a frame, given the millisecond counter
// now and at the end of the previous frame's sleep. Unsigned difference, so a
// counter that wraps or steps back never gives a negative or huge sleep.
int FrameSleepMs(unsigned now, unsigned previous);

void SceneEnter();
void SceneUpdate();
void SceneDraw();
void ReapDeadObjects();
void ClearSceneObjects();
void DetachSceneObjects();
void BackupFieldObjects();
void RestoreFieldObjects();
void RestoreFieldCamera();
void ReviveFaintedMembers();
// Deletes the field objects a lost battle left set aside (run by a scene clear).
void DiscardSetAsideField();
// Deletes every object, the set-aside field's too: the program's end.
void DeleteAllObjects();
// True from a battle's start until its end puts the field back (or a scene
// clear discards it): a battle is active.
bool FieldSetAside();

// Main depth key of the next object, map strip and shadow record the draw pass
// merges; INT_MIN when that stream is exhausted.
int ObjectDepthKey();
int BlockDepthKey();
int ShadowDepthKey();

// Depth key of a point: trunc(sqrt((y + 1600)^2 + (z + 2400)^2)) + bias + 10000;
// larger keys are drawn earlier. DepthKeyFromOffsets takes the two sums as the
// caller writes them (y + 1601 is not always (y + 1) + 1600 in doubles). INT_MIN
// when there is no finite key (an object never placed); a sum past the int range
// is clamped.
int DepthKeyFromOffsets(double yOffset, double zOffset, int bias);
inline int DepthKeyOf(double y, double z, int bias) {
  return DepthKeyFromOffsets(y + 1600, z + 2400, bias);
}
// Recomputes the main and the two corner keys of an object from its position.
class C_obj;
void RecomputeDepthKeys(C_obj* object);

// The field player, or a plain C_chara placeholder on maps without one.
C_chara* FieldPlayerOrFallback();
