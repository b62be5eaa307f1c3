// The battle interface, drawn by the controller over the battle scene: the
// command ring, the target cursors, the item and skill windows, the skill name
// balloon, the guts icon, the message bar, the status panel, the instruction
// page, the reward window and the level-up display. It only reads.
#include <cmath>

#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_screen.h"
#include "core/assets.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/master_access.h"
#include "core/numeric.h"
#include "core/ui_messages.h"
#include "platform/platform.h"
#include "ui/bitmap_font.h"
#include "ui/list_windows.h"

namespace {

// Turns cursorBobAngle from degrees into radians for the bobbing cursors.
constexpr double kPi = 3.1415926;

// Status panel cells by character: frame (敵小), frame in target mode (敵小),
// portrait and portrait after acting (小物).
constexpr int kPanelFrame[4] = {3, 4, 5, 6};
// The target-mode frames are drawn at y 46 instead of 28, because the taller panel also shows max
// HP and MP.
constexpr int kPanelFrameTarget[4] = {222, 223, 224, 225};
constexpr int kPortrait[4] = {4, 6, 8, 10};
constexpr int kPortraitActed[4] = {5, 7, 9, 11};

// Screen point of a world point, through the camera copy.
struct ScreenPoint {
  double x, y;
};

}  // namespace

// Narrows the coordinates to float for the platform call; with the defaults the picture is drawn
// at scale 1 with no turn.
void DrawBattlePicture(double x, double y, int handle, double scale, double angle) {
  DrawImageRotatedScaled(static_cast<float>(x), static_cast<float>(y), scale, angle, handle, 1, 0);
}

// The first panel's x and the gap between panels.
int StatusPanelX(int slot) { return 48 + 88 * slot; }

void C_batoruMaster::Draw() {
  // The camera is copied once at the start, so every world point of this draw is placed with the
  // same offset.
  cameraSnapX = g_cameraX;
  cameraSnapY = g_cameraY;
  cameraSnapZ = g_cameraZ;
  auto world = [this](double wx, double wy, double wz) {
    // Height lifts a point on screen: world (100, 200, 30) with the camera at (0, 0, 0) lands at
    // (100, 170).
    return ScreenPoint{wx - cameraSnapX, wy - wz - cameraSnapY + cameraSnapZ};
  };
  auto drawAt = [&](double wx, double wy, double wz, int handle) {
    const ScreenPoint p = world(wx, wy, wz);
    DrawBattlePicture(p.x, p.y, handle);
  };

  // During a power outage a black rectangle covers the screen before the interface is drawn, so
  // only the interface stays visible.
  if (g_powerOutageRounds > 0) DrawRectangle(-1, -1, 513, 385, PackColor(0, 0, 0), 1);

  if (ringShown == 1) {
    for (const CommandEntry& c : commands) {
      // Each command has four pictures per language: 0 selected, 1 unselected, 2 disabled and
      // selected, 3 disabled and unselected. Languages 0 and 1 each take a block of four, so
      // language 1 unselected is icons[5]; any other language shows the blank image.
      const int picture = c.disabled ? (c.selected ? 2 : 3) : (c.selected ? 0 : 1);
      const int handle = g_language >= 0 && g_language <= 1 ? c.icons[g_language * 4 + picture]
                                                             : g_blankImage;
      drawAt(c.x, c.y, z, handle);
    }
  }

  if (cursorShown == 1) {
    if (targetAllEnemies == 1) {
      for (int s = 0; s < 9; ++s) {
        C_bEnemy* e = GetBattleEnemy(s);
        if (e->GetStatus(StatHp) <= 0 || !InBattle(e)) continue;
        // The all-enemies cursor sits over each enemy that is still in battle with HP above 0, and
        // it moves 4 pixels up and down with the cosine of cursorBobAngle.
        drawAt(e->x, e->y - e->halfY + 4 * std::cos(cursorBobAngle * kPi / 180), e->z + e->halfZ,
               SheetCell(Sheet::ObjectSmall, 0));
      }
    } else if (targetChosen == 0) {
      drawAt(cursorX, cursorY, cursorZ, SheetCell(Sheet::ObjectSmall, 0));
    } else if (cursorBlink == 1) {
      drawAt(cursorX, cursorBaseY, cursorZ, SheetCell(Sheet::EnemySmall, 7));
    }
  }
  // The confirm phases show the cursor whether or not cursorShown is set.
  if (phase == PhaseStiffConfirm || phase == PhaseNoMeaningConfirm)
    drawAt(cursorX, cursorY, cursorZ, SheetCell(Sheet::ObjectSmall, 0));

  if (IsItemPhase()) {
    DrawBattlePicture(380, 192, SheetCell(Sheet::EnemyHuge, 3));
    // The item window gets a copy of the controller's list state; the revive and cure flags tell
    // the list which entries can be used.
    ItemListView view;
    view.firstRow = itemListTop;
    view.cursor = itemIndex;
    view.visibleRows = itemListRows;
    view.reviveUsable = someoneFainted;
    view.cureUsable = someoneAiling;
    view.cursorShown = itemListHighlight;
    view.highlightWidth = itemListWidth;
    view.mode = itemListMode;
    DrawItemList(287, 120, view);
  }
  if (phase == PhaseSkillList) {
    DrawBattlePicture(380, 192, SheetCell(Sheet::EnemyHuge, 4));
    DrawSkillList(skillMember, skillIndex, SkillListFlags(skillSomeoneFainted, skillSomeoneAiling, 1),
                  mpCostPercent, skillListGreyOut, 263, 160);
  }
  if (phase == PhaseSkillTarget) {
    // The skill balloon follows the member at position 0 at a fixed height, with the skill name
    // starting 105 pixels left of it.
    C_bPlayer* front = GetBattleMember(MemberAtPosition(0));
    DrawBattlePicture(front->x, 140, SheetCell(Sheet::EnemyHuge, 5));
    const SkillRecord skill = GetSkillRecord(skillMember, skillIndex, this);
    DrawMiniFontText(g_language == 0 ? skill.nameJp : skill.nameEn, 0, front->x - 105, 133);
  }
  // At turn-end step 5, each member whose gutsSaved entry is 1 gets the guts icon at its world
  // position.
  if (phase == PhaseTurnEnd && turnEndStep == 5) {
    for (int c = 0; c < 4; ++c) {
      if (gutsSaved[c] != 1) continue;
      C_bPlayer* m = GetBattleMember(c);
      drawAt(m->x, m->y, m->z, SheetCell(Sheet::EnemySmall, 568));
    }
  }

  // The message bar is hidden while the instruction page is open.
  if (messageBarShown == 1 && helpShown == 0) {
    DrawBattlePicture(256, 368, SheetCell(Sheet::Wide, 1));
    // The help icon, and the Select hint until kFlagBattleHelpSeen is set, appear only when
    // helpPage is a valid page.
    if (helpPage >= 0 && helpPage < kInstructionPageCount) {
      DrawBattlePicture(492, 368, SheetCell(Sheet::ObjectSmall, iconBlinkCell));
      if (g_eventFlags[kFlagBattleHelpSeen] == 0) {
        DrawBattlePicture(448, 336, SheetCell(Sheet::MobEnemy2, 563));
        DrawMiniFontText(g_language == 0 ? "セレクトボタンで" : "Ｓｅｌｅｃｔ", 0, 393, 323);
        DrawMiniFontText(g_language == 0 ? "くわしいせつめい" : "Ｄｅｔａｉｌｅｄ", 0, 393, 339);
      }
    }
    DrawMiniFontText(descriptionText, 0, 15, 362);
  }

  // While a fade runs, the whole panel block is blended at fadeAlpha; blending is switched off
  // again after the loop.
  if (fadeStep != 0) SetBlendState(1, fadeAlpha);
  int slot = 0;
  // Target mode is on whenever members are targets or the item window is open; it draws the tall
  // panels, which add max HP and max MP.
  const bool targetMode = memberTargetActive == 1 || IsItemPhase();
  // The item record is read once, before the loop; only its effect is used, and only when an item
  // targets all members.
  const ItemRecord item = GetItemRecord(itemIndex, this);
  for (int c = 0; c < 4; ++c) {
    if (g_partyMembership[c] != 1) continue;
    C_bPlayer* m = GetBattleMember(c);
    const double px = StatusPanelX(slot);
    const double py = 28;
    if (targetMode)
      DrawBattlePicture(px, 46, SheetCell(Sheet::EnemySmall, kPanelFrameTarget[c]));
    else
      DrawBattlePicture(px, 28, SheetCell(Sheet::EnemySmall, kPanelFrame[c]));
    DrawBattlePicture(px - 25, py - 5,
                      SheetCell(Sheet::ObjectSmall, m->hasActed == 1 ? kPortraitActed[c] : kPortrait[c]));
    const int hp = m->GetStatus(StatHp);
    int statusIcon = -1;
    // The order decides ties: HP 0 wins over any ailment, then sleep, faint, poison and weakness;
    // ailment -1 with HP left shows no icon.
    if (hp <= 0) statusIcon = 12;
    else if (m->ailment == 2) statusIcon = 13;
    else if (m->ailment == 3) statusIcon = 154;
    else if (m->ailment == 0) statusIcon = 15;
    else if (m->ailment == 1) statusIcon = 155;
    if (statusIcon >= 0) DrawBattlePicture(px - 25, py - 5, SheetCell(Sheet::ObjectSmall, statusIcon));
    if (m->defending == 1) DrawBattlePicture(px - 25, py + 13, SheetCell(Sheet::ObjectSmall, 14));
    DrawNumber(hp, 3, 16, 0, px + 13, py - 9, 10);
    if (!targetMode) {
      DrawNumber(m->GetStatus(StatMp), 3, 16, 0, px + 13, py + 9, 10);
    } else {
      DrawNumber(m->GetStatus(StatMaxHp), 3, 16, 0, px + 13, py + 9, 10);
      DrawNumber(m->GetStatus(StatMp), 3, 16, 0, px + 13, py + 28, 10);
      DrawNumber(m->GetStatus(StatMaxMp), 3, 16, 0, px + 13, py + 46, 10);
    }
    if (memberTargetActive == 1) {
      bool isTarget;
      if (targetAllMembers == 1) {
        const int kind = item.effect;
        // For an all-members item, the effect picks who is marked among members in battle: 1 to 3
        // the living, 4 the downed, 5 the living with an ailment, 6 all of them.
        isTarget = InBattle(m) && ((kind >= 1 && kind <= 3 && hp > 0) || (kind == 4 && hp <= 0) ||
                                          (kind == 5 && hp > 0 && m->ailment != -1) || kind == 6);
      } else {
        isTarget = c == memberCursor;
      }
      if (isTarget)
        DrawBattlePicture(px, py + 18, SheetCell(Sheet::EnemySmall, memberCursorBlink == 0 ? 226 : 227));
    }
    // In the run confirm phase, every member gets the bobbing cursor over its head, like the
    // enemies get when all of them are targeted.
    if (phase == PhaseRunConfirm)
      drawAt(m->x, m->y - m->halfY + 4 * std::cos(cursorBobAngle * kPi / 180), m->z + m->halfZ,
             SheetCell(Sheet::ObjectSmall, 0));
    ++slot;
  }
  if (fadeStep != 0) SetBlendState(0, 0);

  if (helpShown == 1) {
    DrawBattlePicture(256, 192, SheetCell(Sheet::ExtraLarge, 1));
    DrawInstructionPanel(256, 192);
  }

  if (phase == PhaseReward || phase == PhaseLevelUp) {
    const double X = rewardWindowX, Y = rewardWindowY;
    DrawBattlePicture(X, Y, SheetCell(Sheet::EnemyHuge, g_language == 0 ? 17 : 18));
    DrawNumber(expShown, 5, 16, 0, X + 31, Y - 12, 10);
    // moneyGamble 0 draws a white box with text 85, and 1 draws a yellow box with text 84; any
    // other value draws neither.
    if (moneyGamble == 0 || moneyGamble == 1) {
      const int colour = moneyGamble == 0 ? PackColor(255, 255, 255) : PackColor(255, 255, 0);
      DrawRectangle(TruncToInt(X + 55), TruncToInt(Y + 20), TruncToInt(X + 98), TruncToInt(Y + 36),
                    colour, 1);
      DrawMiniFontText(UiText(moneyGamble == 0 ? 85 : 84), moneyGamble == 0 ? 0 : 2, X + 58, Y + 22);
    }
    DrawNumber(moneyShown, 5, 16, 0, X + 31, Y + 13, 10);
  }

  if (phase == PhaseLevelUp) {
    // The scene shows while levelUpState is 200 to 99998, or while confetti is on. The two
    // backgrounds 512 pixels apart form one strip that levelUpScroll slides.
    if ((levelUpState >= 200 && levelUpState <= 99998) || confettiOn == 1) {
      DrawBattlePicture(levelUpScroll + 256, 192, SheetCell(Sheet::ExtraLarge, 7));
      DrawBattlePicture(levelUpScroll + 768, 192, SheetCell(Sheet::ExtraLarge, 7));
      DrawConfetti();
      DrawBattlePicture(256, 32, SheetCell(Sheet::EnemyHuge, levelUpBannerCell));
      DrawBattlePicture(256, 160, SheetCell(Sheet::EnemyHuge, g_language == 0 ? 28 : 29));
      if (buttonIconShown == 1) DrawBattlePicture(352, 332, buttonIcon);
      DrawBattlePicture(64, levelUpLightY[0], SheetCell(Sheet::EnemyHuge, 23));
      DrawBattlePicture(448, levelUpLightY[1], SheetCell(Sheet::EnemyHuge, 23));
      // The level's x moves 8 pixels between one- and two-digit values.
      DrawNumber(levelUpOldLevel, 2, 80, 0, levelUpOldLevel < 10 ? 238 : 246, 80, 16);
      DrawBattlePicture(286, 80, SheetCell(Sheet::ObjectSmall, 125));
      DrawNumber(levelUpOldLevel + 1, 2, 96, 0, levelUpOldLevel + 1 < 10 ? 302 : 310, 80, 16);
      if (levelUpMember >= 0 && levelUpMember <= 3) {
        const PartyRecord r = GetPartyRecord(levelUpMember);
        for (int i = 0; i < 5; ++i) {
          const double rowY = 112 + 32 * i;
          DrawNumber(levelUpStats[i], 3, 80, 0, 273, rowY, 16);
          // A stat row shows the arrow and the gain from levelUpStats[5 + i] only if the party
          // table rises between the old and new level. Both levels are checked against 0..99; at
          // old level 99 the new row reads 0, so no gain shows.
          const int oldValue = levelUpOldLevel >= 0 && levelUpOldLevel <= 99 ? r.levelRows[levelUpOldLevel][i] : 0;
          const int newValue = levelUpOldLevel + 1 >= 0 && levelUpOldLevel + 1 <= 99
                                   ? r.levelRows[levelUpOldLevel + 1][i]
                                   : 0;
          if (newValue - oldValue > 0) {
            DrawBattlePicture(326, rowY, SheetCell(Sheet::ObjectSmall, 124));
            DrawNumber(levelUpStats[5 + i], 2, 96, 0, 342, rowY, 16);
          }
        }
      }
      DrawBattlePicture(256, 376, SheetCell(Sheet::EnemyLarge, 9));
      SetBlendState(1, 128);
      DrawBattlePicture(256, 352, SheetCell(Sheet::Shadow, levelUpPortraitA));
      SetBlendState(0, 0);
      int handle;
      // Any levelUpMember other than 0 to 2 uses the Panya sheet.
      switch (levelUpMember) {
        case 0: handle = SheetCell(Sheet::Vizov, levelUpPoseCell); break;
        case 1: handle = SheetCell(Sheet::Onna, levelUpPoseCell); break;
        case 2: handle = SheetCell(Sheet::Mazin, levelUpPoseCell); break;
        default: handle = SheetCell(Sheet::Panya, levelUpPoseCell); break;
      }
      DrawBattlePicture(256, 352 - levelUpPortraitY, handle);
      if (newSkillShown == 1) {
        DrawBattlePicture(256, 368, SheetCell(Sheet::Wide, 1));
        DrawMiniFontText(UiText(88), 0, 15, 362);
      }
      DrawBattlePicture(256, 320, g_blackFrameImage, levelUpBannerScale);
    }
    // In states 0, 100 and 200, a black rectangle blended at levelUpShade is laid over everything
    // drawn before it.
    if (levelUpState == 0 || levelUpState == 100 || levelUpState == 200) {
      SetBlendState(1, levelUpShade);
      DrawRectangle(-1, -1, 513, 385, PackColor(0, 0, 0), 1);
      SetBlendState(0, 0);
    }
  }
}

// Each active piece is a rectangle; vertical chooses which half-size is the flutter size, and
// pieces with flutterSize 0 or less are skipped.
void C_batoruMaster::DrawConfetti() const {
  for (const ConfettiPiece& p : confetti) {
    if (!p.active || p.flutterSize <= 0) continue;
    const int hx = p.vertical == 0 ? p.flutterSize : p.halfSize;
    const int hy = p.vertical == 0 ? p.halfSize : p.flutterSize;
    const int cx = TruncToInt(p.x), cy = TruncToInt(p.y);
    DrawRectangle(cx - hx, cy - hy, cx + hx, cy + hy, p.colour, 1);
  }
}
