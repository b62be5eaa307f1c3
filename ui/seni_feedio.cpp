// Stand-in until the screen transitions land.
#include "ui/seni_feedio.h"

#include "core/scene.h"

int g_fadeRelease = 0;
int g_encounterCanEscape = 1;
int g_firstStrikeMember = -1;
int g_enemyInitiative = -1;
int g_encounterId = 0;
int g_battleBackground = -1;
int g_battleFloor = 0;
int g_musicAfterBattle = -1;
int g_battleMusic = -1;

C_SeniFeedio::C_SeniFeedio(int m, int hold, int speed, int map, int bgm)
    : mode(m), holdFrames(hold), fadeSpeed(speed), destinationMap(map), music(bgm) {
  name = "SeniFeedio";
  depthKey = 0;
  keepDepthKeys = 1;
  castsShadow = 0;
  modeEnabled[ModePauseMenu] = 1;
  modeEnabled[ModeTransition] = 1;
  modeEnabled[ModeEvent] = 1;
}
