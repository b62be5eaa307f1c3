// The list operations of the frame loop: reaping dead objects, clearing a
// scene, and setting the field aside while a battle runs.
#include "core/game_state.h"
#include "core/master_records.h"
#include "core/obj.h"
#include "core/scene.h"

namespace {

bool IsTransition(const C_obj* o) { return o->survivesSceneClear != 0; }

// True between a battle start and its end: the field's objects are then owned
// by g_backupObjectList. A lost battle never ends, so they stay set aside.
bool s_fieldSetAside = false;

void DeleteAll(ObjectList& list) {
  while (!list.empty()) {
    C_obj* o = list.front();
    list.pop_front();
    delete o;
  }
}

}  // namespace

void ReapDeadObjects() {
  for (auto it = g_liveObjectList.begin(); it != g_liveObjectList.end();) {
    C_obj* o = *it;
    if (o->lifeState == 2) {
      o->lifeState = 3;  // skipped from now on, deleted by the next reap
    } else if (o->lifeState == 3) {
      // Unlinked before it is deleted, so its destructor sees a consistent list.
      it = g_liveObjectList.erase(it);
      delete o;
      continue;
    }
    ++it;
  }
}

void ClearSceneObjects() {
  ObjectList kept;
  while (!g_liveObjectList.empty()) {
    C_obj* o = g_liveObjectList.front();
    g_liveObjectList.pop_front();
    if (IsTransition(o))
      kept.push_back(o);
    else
      delete o;
  }
  g_liveObjectList.splice(g_liveObjectList.end(), kept);
}

void DetachSceneObjects() {
  ObjectList kept;
  for (C_obj* o : g_liveObjectList)
    if (IsTransition(o)) kept.push_back(o);
  g_liveObjectList.clear();
  g_liveObjectList.splice(g_liveObjectList.end(), kept);
}

void BackupFieldObjects() {
  // A field still set aside from an earlier battle can never come back.
  if (s_fieldSetAside) DeleteAll(g_backupObjectList);
  g_backupObjectList.clear();
  for (C_obj* o : g_liveObjectList)
    if (!IsTransition(o)) g_backupObjectList.push_back(o);
  s_fieldSetAside = true;
}

void RestoreFieldObjects() {
  for (C_obj* o : g_backupObjectList) g_liveObjectList.push_back(o);
  // The objects belong to the live list again; the backup keeps no links to
  // objects that the live list may delete.
  g_backupObjectList.clear();
  s_fieldSetAside = false;
}

bool FieldSetAside() { return s_fieldSetAside; }

// A scene clear while the field is still set aside (a lost battle leads to a
// map change, never to the battle end) deletes that field for good.
void DiscardSetAsideField() {
  if (!s_fieldSetAside) return;
  DeleteAll(g_backupObjectList);
  s_fieldSetAside = false;
}

void DeleteAllObjects() {
  DiscardSetAsideField();
  DeleteAll(g_liveObjectList);
}

void RestoreFieldCamera() {
  g_cameraX = g_savedCameraX;
  g_cameraY = g_savedCameraY;
  g_cameraZ = g_savedCameraZ;
  g_screenShakeFrames = g_savedShakeFrames;
  // Only an event resumes: a pause menu open at battle start stays closed.
  if (g_savedUpdateMode == ModeEvent) g_updateMode = ModeEvent;
}

void ReviveFaintedMembers() {
  // Every character, in the party or not.
  for (PartyRecord& record : g_partyRecords)
    if (record.hp < 1) record.hp = 1;
}
