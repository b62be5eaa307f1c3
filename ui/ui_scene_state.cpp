/*
 * Puts popup draw order, event picture, fade release, item banner and pending battle-request
 * globals back to their entry values, one function per kind of entry.
 */
#include "ui/ui_scene_state.h"

#include "ui/feedio.h"
#include "ui/image_view.h"
#include "ui/popups.h"
#include "ui/seni_feedio.h"

void ResetUiSceneState() {
  g_popupDrawOrder = 1000;
  g_eventPictureId = 0;
  g_fadeRelease = 0;
}

void ResetUiFieldEntryState() {
  g_newestItemBanner = -1;
  g_encounterCanEscape = 1;
  g_firstStrikeMember = -1;
  g_enemyInitiative = -1;
  g_encounterId = 0;
  g_battleBackground = -1;
  g_battleFloor = 0;
  g_musicAfterBattle = kBgmNone;
  g_battleMusic = kBgmNone;
}
