/*
 * Shows the game-over text in the chosen language and waits for Action to start a map-change fade.
 * The constructor plays the jingle, Update walks the phases and Draw only reads the language.
 */
#include "screens/gameover.h"

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound_names.h"
#include "ui/bitmap_font.h"
#include "ui/seni_feedio.h"

namespace {

enum { kWaitFrames = 59 };

struct GameoverLines {
  const char* first;
  const char* second;
};
constexpr GameoverLines kLines[2] = {
    {"ゲームオーバー", "アクションボタンでタイトルへ"},
    {"ＧＡＭＥ　ＯＶＥＲ", "Ｐｒｅｓｓ　Ａｃｔｉｏｎ"},
};

}  // namespace

C_gameover::C_gameover() {
  x = 256;
  y = 192;
  z = 0;
  depthKey = 100;
  keepDepthKeys = 1;
  castsShadow = 0;
  name = "gameover";
  image = g_blankImage;
  PlaySe(kSeItemGet);
}

void C_gameover::Update() {
  if (phase == GameoverWaiting) {
    // Input opens on the 60th Update. Both phase tests run in one call, so a press on that very
    // frame already counts.
    if (++frameCounter > kWaitFrames) phase = GameoverTakingInput;
  }
  if (phase == GameoverTakingInput) {
    if (ButtonPressed(GameButton::Action)) {
      g_liveObjectList.push_front(new C_SeniFeedio(TransitionMapChange, 10, 10, 0, kBgmMainTheme));
      phase = GameoverLeaving;
    }
  }
}

void C_gameover::Draw() {
  const GameoverLines& lines = kLines[g_language == 0 ? 0 : 1];
  DrawFontText(lines.first, 1, -1, -1, 0, 0, 100);
  DrawFontText(lines.second, 1, -1, -1, 0, 22, 100);
}
