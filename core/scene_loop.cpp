// The program's entry and its frame loop: pump messages, clear, read input, act
// on the scene state, present, then sleep out the rest of a 16 ms frame.
#include "core/game_hooks.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/obj.h"
#include "core/scene.h"
#include "platform/platform.h"

namespace {

// A frame lasts at least this long.
constexpr unsigned kFrameMs = 16;

// The millisecond counter read after the previous frame's sleep; 0 before the
// first frame.
unsigned s_previousFrameMs = 0;
int s_exitStatus = 0;

}  // namespace

unsigned char g_testPlayAtStart = 0;

namespace {

bool EndRun(int status) {
  ShutdownLibrary();
  s_exitStatus = status;
  return false;
}

void RunScene() {
  SceneUpdate();
  SceneDraw();
  ReapDeadObjects();
}

}  // namespace

int FrameSleepMs(unsigned now, unsigned previous) {
  const unsigned elapsed = now - previous;
  return elapsed >= kFrameMs ? 0 : static_cast<int>(kFrameMs - elapsed);
}

int StartUp() {
  ChangeWindowMode(1);
  SetScreenMode(kFrameWidth, kFrameHeight, 16, 60);
  SetWindowIcon(101);
  SetWindowTitle("すたこらステラＲＰＧ");
  if (InitLibrary() < 0) return -1;
  if (SelectDrawTarget(-2) != 0) return -1;
  g_gameHooks.gameInit();
  g_testPlayMode = g_testPlayAtStart;
  s_previousFrameMs = 0;
  s_exitStatus = 0;
  return 0;
}

bool RunOneFrame() {
  // The platform keeps the game paused inside PumpMessages while the window is
  // inactive.
  if (PumpMessages() != 0) return EndRun(0);
  if (ClearScreen(nullptr) != 0) return EndRun(1);
  UpdateKeyHold();
  UpdatePadHold();  // folds the keyboard counters in, so after UpdateKeyHold

  switch (g_sceneState) {
    case SceneStateEnter:
      g_gameHooks.sceneEnter();
      g_sceneState = SceneStateRun;
      break;
    case SceneStateRun:
      RunScene();
      break;
    case SceneStateLeave:
      DiscardSetAsideField();
      ClearSceneObjects();
      g_sceneState = SceneStateEnter;
      break;
    case SceneStateReenter:
      DiscardSetAsideField();
      ClearSceneObjects();
      g_gameHooks.sceneEnter();
      RunScene();
      g_sceneState = SceneStateRun;
      break;
    case SceneStateBattleStart:
      if (FieldSetAside()) {  // a battle is already running: nothing to start
        RunScene();
        g_sceneState = SceneStateRun;
        break;
      }
      BackupFieldObjects();
      g_savedCameraX = g_cameraX;
      g_savedShakeFrames = g_screenShakeFrames;
      g_savedCameraY = g_cameraY;
      g_savedUpdateMode = g_updateMode;
      g_savedCameraZ = g_cameraZ;
      DetachSceneObjects();
      g_gameHooks.sceneEnter();  // builds the battle: the transition has set g_inBattle
      RunScene();
      g_sceneState = SceneStateRun;
      break;
    case SceneStateBattleEnd:
      // Only a running battle ends: a second end would clear the field itself.
      if (FieldSetAside()) {
        ClearSceneObjects();  // the battle's objects
        RestoreFieldObjects();
        RestoreFieldCamera();
        ReviveFaintedMembers();
      }
      RunScene();
      g_sceneState = SceneStateRun;
      break;
    default:
      return EndRun(0);  // without presenting this frame
  }

  PresentFrame();
  const int sleepMs = FrameSleepMs(static_cast<unsigned>(GetMilliseconds()), s_previousFrameMs);
  if (sleepMs > 0) Sleep(sleepMs);
  s_previousFrameMs = static_cast<unsigned>(GetMilliseconds());
  return true;
}

int RunExitStatus() { return s_exitStatus; }

int WinMain() {
  if (StartUp() != 0) return -1;
  while (RunOneFrame()) {
  }
  // The scene's objects go with the program: left in the lists, a leak
  // checker reports every one of them, and its report delays the end by
  // seconds.
  DeleteAllObjects();
  return RunExitStatus();
}
