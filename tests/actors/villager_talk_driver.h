// Drives villager scripts the way the event mode does, one frame at a time,
// with a reader who finishes every open window at once and answers the
// questions by their dialogue key. Every line the villager shows is recorded.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/murabito.h"
#include "actors/murabito_scripts.h"
#include "core/assets.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "support/game_fixture.h"
#include "ui/dialogue_table.h"
#include "ui/image_view.h"
#include "ui/serihu.h"

class VillagerTalkTest : public GameFixture {
 protected:
  static constexpr int kQueueWaiting = 100;  // the talk queue waits for its window

  void SetUp() override {
    GameFixture::SetUp();
    // Every cell of the sheets the villagers use gets a handle of its own, so
    // that a picture tells which cell of which sheet it is.
    for (SheetHandles& sheet : Sheets()) {
      sheet.saved.assign(sheet.cells, sheet.cells + sheet.count);
      for (int i = 0; i < sheet.count; ++i) sheet.cells[i] = sheet.base + i;
    }
    savedBlank_ = g_blankImage;
    g_blankImage = kBlank;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    g_storyProgress = 0;
    g_money = 0;
    g_language = 0;
    g_eventPictureId = 0;
    g_talkTargetId = -1;
    g_eventId = kNoEvent;
  }

  void TearDown() override {
    for (SheetHandles& sheet : Sheets()) std::copy(sheet.saved.begin(), sheet.saved.end(), sheet.cells);
    g_blankImage = savedBlank_;
    GameFixture::TearDown();
  }

  C_murabito* Place(int type, double x = 320, double y = 100, double z = 240) {
    return Spawn(new C_murabito(type, x, y, z));
  }

  // The event start: every step 0, the cues cleared, the villager the talk target.
  void StartEvent(EventId eventId, int talkTarget) {
    for (C_obj* o : g_liveObjectList) o->eventStep = 0;
    g_eventId = eventId;
    g_eventPhase = g_eventVarA = g_eventVarB = 0;
    g_talkTargetId = talkTarget;
    g_updateMode = ModeEvent;
    shown.clear();
  }
  void Talk(C_murabito& v) { StartEvent(v.talkEventId, v.villagerType); }

  // One event-mode frame of the villager: the reader first finishes what it
  // shows (answering by key, the first choice unless told otherwise), then the
  // villager's scripts run. A line of the talk queue is known by its key, a
  // window opened straight away by its text.
  void Frame(C_murabito& v) {
    Read(v);
    RunVillagerScripts(v);
  }
  // The reader's part of a frame.
  void Read(C_murabito& v) {
    for (ObjRef<C_serihu>& slot : v.talkWindows) {
      C_serihu* w = slot.Get();
      if (w == nullptr || w->lifeState != 1 || w->finished != 0) continue;
      const bool queued = v.talkState == kQueueWaiting && v.talkCursor >= 0 &&
                          v.talkCursor < v.talkCount && v.talkCursor < kTalkQueueSize;
      const std::string line = queued ? v.talkEntries[v.talkCursor].dialogueKey : w->text;
      shown.push_back(line);
      const auto a = answers.find(line);
      w->choiceCursor = a == answers.end() ? 0 : a->second;
      w->finished = 1;
    }
  }

  // Frames until the script ends or parks (or the limit passes); the frames run.
  int Run(C_murabito& v, int limit = 400) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frame(v);
      if (Settled(v)) return frame;
    }
    return limit;
  }
  static bool Settled(const C_murabito& v) {
    switch (v.eventStep) {
      case kScriptDone: case 989: case 999: case 9898: case 9989: return true;
      default: return false;
    }
  }

  // The last line the villager showed, or "" for none.
  std::string Last() const { return shown.empty() ? std::string() : shown.back(); }
  bool Showed(const std::string& key) const {
    return std::find(shown.begin(), shown.end(), key) != shown.end();
  }

  template <class T>
  static int Count() {
    int n = 0;
    for (C_obj* o : g_liveObjectList)
      if (dynamic_cast<T*>(o) != nullptr && o->lifeState == 1) ++n;
    return n;
  }

  static constexpr int kBlank = 7;

  std::map<std::string, int> answers;  // by key: the choice the reader makes
  std::vector<std::string> shown;      // every line shown, in order

 private:
  struct SheetHandles {
    int* cells;
    int count;
    int base;
    std::vector<int> saved;
  };
  static std::vector<SheetHandles>& Sheets() {
    static std::vector<SheetHandles> sheets = {
        {g_sheetVillager, SheetCells(Sheet::Villager), 100000, {}},
        {g_sheetPanya, SheetCells(Sheet::Panya), 200000, {}},
        {g_sheetMobEnemy2, SheetCells(Sheet::MobEnemy2), 300000, {}},
        {g_sheetEnemyLarge, SheetCells(Sheet::EnemyLarge), 400000, {}},
        {g_sheetOnna, SheetCells(Sheet::Onna), 500000, {}},
        {g_sheetMazin, SheetCells(Sheet::Mazin), 600000, {}},
        {g_sheetObjectSmall, SheetCells(Sheet::ObjectSmall), 700000, {}},
    };
    return sheets;
  }
  int savedBlank_ = -1;
};
