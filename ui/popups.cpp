/*
 * Implements the small popup objects. Each constructor sets position, image, draw order and
 * shadow; Update counts its own frames or advances its motion and sets lifeState to 2 when done;
 * Draw paints from those fields. Two globals link instances: g_popupDrawOrder, which each labelled
 * number decrements so later numbers sort above earlier ones, and g_newestItemBanner, which lets a
 * new banner end the older one.
 */
#include "ui/popups.h"

#include <climits>
#include <cmath>

#include "core/assets.h"
#include "core/field_map.h"
#include "core/game_state.h"
#include "core/helpers.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/scene.h"
#include "core/screen_coords.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"

int g_popupDrawOrder = 1000;
int g_newestItemBanner = -1;

namespace {

enum {
  kPopupLife = 90,         // updates before a popup fades or goes
  kPopupFadeStep = 8,      // alpha per update
  kBannerLife = 180,
  kFlashLife = 3,
  kEmptyChestMessage = 44,
};

// Debris below this screen y has left the picture for good.
constexpr double kScreenBottomLimit = 512;

}  // namespace

// --- C_heelDamage ---------------------------------------------------------------

C_heelDamage::C_heelDamage(double px, double py, double pz, int kind, int amount) {
  x = px;
  y = py;
  z = pz;
  popupKind = kind;
  image = g_blankImage;
  depthKey = 200;
  keepDepthKeys = 1;
  castsShadow = 0;
  modeEnabled[ModePauseMenu] = 1;
  value = amount > 9999 ? 9999 : amount;
  digitCount = value > 999 ? 4 : value > 99 ? 3 : value > 9 ? 2 : 1;
  // A 4-digit number gets 15*0.5*3 = 22.5 pixels, half the distance from its first to its last
  // digit at 15-pixel spacing.
  digitOffset = 15 * 0.5 * (digitCount - 1);
  // Kinds other than the three keep the blank image and depth key 200, and take no draw-order
  // slot.
  int label = -1;
  switch (kind) {
    case PopupHpRecovery: label = 11; break;
    case PopupMpRecovery: label = 13; break;
    case PopupDamage: label = 12; break;
    default: break;
  }
  if (label >= 0) {
    image = SheetCell(Sheet::EnemySmall, label);
    depthKey = g_popupDrawOrder;
    g_popupDrawOrder -= 1;
  }
  // Remembered so Update can end the number once the pause menu is left.
  pauseMenuOnly = g_updateMode == ModePauseMenu ? 1 : 0;
}

void C_heelDamage::Update() {
  frameCounter += 1;
  // 6 + 5.5 + ... + 0.5: 39 pixels over 12 updates, then it stays.
  if (riseSpeed > 0) {
    y -= riseSpeed;
    riseSpeed -= 0.5;
  }
  // Recovery numbers lose 8 alpha per update once their life is up, clamping at 0 before ending;
  // damage numbers end at that same count.
  if (popupKind == PopupHpRecovery || popupKind == PopupMpRecovery) {
    if (frameCounter >= kPopupLife) {
      if (alpha > 0) alpha -= kPopupFadeStep;
      if (alpha < 1) {
        alpha = 0;
        lifeState = 2;
      }
    }
  } else if (frameCounter >= kPopupLife) {
    lifeState = 2;
  }
  // A healing number from the pause menu goes with the menu.
  if (pauseMenuOnly == 1 && g_updateMode != ModePauseMenu) lifeState = 2;
}

void C_heelDamage::Draw() {
  const double sx = ScreenX(x);
  const double sy = ScreenY(y, z);
  // Reset after drawing, so the fade alpha applies only to this image and its digits.
  SetBlendState(1, alpha);
  DrawImageRotatedScaled(static_cast<float>(sx), static_cast<float>(sy), 1.0, 0.0, image, 1, 0);
  const int firstDigit = (popupKind == PopupHpRecovery || popupKind == PopupMpRecovery) ? 80 : 96;
  DrawNumber(value, digitCount, firstDigit, 0, sx - digitOffset, sy - 1, digitSpacing);
  SetBlendState(0, 0);
}

// --- C_getItemView --------------------------------------------------------------

C_getItemView::C_getItemView(int number) {
  name = "getItemView";
  depthKey = 2500;
  keepDepthKeys = 1;
  castsShadow = 0;
  treasureNumber = number;
  if (number < 0 || number > 99) {
    bannerText = UiText(kEmptyChestMessage);
  } else {
    const ChestContent content = ChestContents(number);
    const bool japanese = g_language == 0;
    // Kind 1 is read as equipment, every other kind as an item; language 0 picks the Japanese
    // names, any other value the English ones.
    if (content.kind == 1) {
      const EquipRecord record = GetEquipRecord(content.index, this);
      bannerText = japanese ? "そうびゲット！　" + record.nameJp : "ＧｅｔＥｑｕｉｐ！　" + record.nameEn;
    } else {
      const ItemRecord record = GetItemRecord(content.index, this);
      bannerText = japanese ? "アイテムゲット！　" + record.nameJp : "ＧｅｔＩｔｅｍ！　" + record.nameEn;
    }
  }
  // Set last, so an older banner sees a different number on its next update and ends; an older
  // banner with the same number is not ended this way.
  g_newestItemBanner = treasureNumber;
}

void C_getItemView::Update() {
  frameCounter += 1;
  if (frameCounter >= kBannerLife || g_newestItemBanner != treasureNumber) lifeState = 2;
}

void C_getItemView::Draw() {
  DrawImageRotatedScaled(256, 368, 1.0, 0.0, g_sheetWide[1], 1, 0);
  DrawMiniFontText(bannerText, 0, 15, 362);
}

// --- C_life ---------------------------------------------------------------------

C_life::C_life(C_chara* lifeOwner, const int* lifeValue) {
  name = "life";
  x = 88;
  y = 24;
  z = 0;
  depthKey = 2500;
  keepDepthKeys = 1;
  // A gauge fixed on the screen has no place in the world to cast a shadow on.
  castsShadow = 0;
  updatePriority = 51;
  modeEnabled[ModeEvent] = 1;
  image = g_sheetEnemyLarge[10];
  barColour = PackColor(255, 0, 0);
  owner.Set(lifeOwner);
  ownerLife = lifeValue;
  // A gauge made without an owner never ends from Update; only one that had an owner ends when the
  // owner is gone.
  hadOwner_ = lifeOwner != nullptr;
}

void C_life::Update() {
  C_chara* o = owner.Get();
  if (o == nullptr || ownerLife == nullptr) {
    // The gauge lives as long as its owner.
    if (hadOwner_) lifeState = 2;
    return;
  }
  if (o->lifeState >= 2) {
    lifeState = 2;
    return;
  }
  // One step per update toward the owner's life: from 128 down to 100 takes 28 updates.
  if (shownLife < *ownerLife) shownLife += 1;
  else if (shownLife > *ownerLife) shownLife -= 1;
}

void C_life::Draw() {
  if (!owner) return;
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), scale, 0.0, image, 1, 0);
  // With x at 88 the bar starts at 24, so a full 128 reaches 152, centred on x; it spans 17 pixels
  // vertically around y.
  const int left = TruncToInt(x - 64);
  const int top = TruncToInt(y);
  if (left == INT_MIN || top == INT_MIN) return;  // not placed on the screen
  DrawRectangle(left, top - 9, left + shownLife, top + 8, barColour, 1);
}

// --- C_frashEfect ---------------------------------------------------------------

C_frashEfect::C_frashEfect(int kind) {
  name = "frashEfect";
  depthKey = 100;
  keepDepthKeys = 1;
  castsShadow = 0;  // a screen overlay, not a thing in the world
  flashKind = kind;
  colour = kind == 3 ? PackColor(255, 0, 0) : PackColor(255, 255, 255);
  if (kind == 2) modeEnabled[ModeTransition] = 1;
}

void C_frashEfect::Update() {
  frameCounter += 1;
  if (frameCounter >= kFlashLife) lifeState = 2;
}

// Spans one pixel beyond 0..512 by 0..384 on every side.
void C_frashEfect::Draw() { DrawRectangle(-1, -1, 513, 385, colour, 1); }

// --- C_hahen --------------------------------------------------------------------

C_hahen::C_hahen(const HahenArgs& a) : args(a) {
  name = "hahen";
  x = a.x;
  y = a.y;
  z = a.z;
  image = a.image;
  shadowKind = a.shadowKind;
  if (a.fixedKey >= 0) {
    depthKey = a.fixedKey;
    keepDepthKeys = 1;
  }
  castsShadow = 0;
  if (a.landingMode == HahenLandsOnMap) {
    castsShadow = 1;
    shadowSize = 14;
    shadowDepth = 7;
    halfX = halfY = halfZ = 2;
  }
  // speedY starts near -4 and gravity near 0.5, each with a random part; gravity is added every
  // update, so the fragment rises and then falls in an arc.
  speedY = -4 - RandomUpTo(30) / 10.0;
  gravity = 0.5 + RandomUpTo(30) / 50.0;
  // Several rules apply to one direction: the odd ones fly diagonally.
  const int d = a.direction;
  // Example: direction 1 matches the first two rules, moving away and right; direction 0 only
  // moves away; values outside 0..7 match no rule and drop straight down.
  if (d == 0 || d == 1 || d == 7) speedZ = 4 + RandomUpTo(40) / 10.0;
  if (d == 1 || d == 2 || d == 3) dirX = 3 + RandomUpTo(30) / 10.0;
  if (d == 3 || d == 4 || d == 5) speedZ = -2 - RandomUpTo(20) / 10.0;
  if (d == 5 || d == 6 || d == 7) dirX = -3 - RandomUpTo(30) / 10.0;
}

void C_hahen::Update() {
  x += dirX;
  y += speedY;
  z += speedZ;
  speedY += gravity;
  // Directions 0..3 turn by +5 each update, all others by -5.
  angle += (args.direction >= 0 && args.direction <= 3) ? 5 : -5;
  const bool belowScreen = ScreenY(y, z) > kScreenBottomLimit;
  switch (args.landingMode) {
    case HahenLandsOnMap:
      // Over a hole there is no ground to land on: it also ends below the screen.
      if ((speedY >= 0 && g_fieldMap->GroundUnder(this) == 1) || belowScreen) lifeState = 2;
      break;
    case HahenLandsAtFloorLine:
      if (y > args.floorLine) lifeState = 2;
      break;
    default:
      if (belowScreen) lifeState = 2;
      break;
  }
}
