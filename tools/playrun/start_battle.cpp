// The battle start: battle:E[:I], a battle of encounter E requested on the
// field of map 1 in the first frame, as an enemy symbol's touch requests it;
// I is the enemies' initiative (-1, the default: the party opens; 0..3 or 99:
// the enemies caught the party). The party comes from --party (levels with
// their skills, full HP and MP), else the start-up party.
#include <cstdlib>
#include <string>

#include "core/game_state.h"
#include "core/map_ids.h"
#include "core/master_access.h"
#include "core/obj.h"
#include "core/party_table.h"
#include "core/scene.h"
#include "battle/batoru_master.h"
#include "core/sound_names.h"
#include "tools/playrun.h"
#include "tools/playrun/battle.h"
#include "ui/seni_feedio.h"

namespace {


// Requests the battle in its first update, then goes.
class C_battleRequest : public C_obj {
 public:
  C_battleRequest(int encounter, int initiative) : encounter_(encounter), initiative_(initiative) {
    name = "battleRequest";
  }
  void Update() override {
    if (lifeState != 1) return;
    StartBattle(-1, initiative_, 1, encounter_, 0, 0, kBgmBattle, kBgmNone);
    lifeState = 2;
  }

 private:
  int encounter_;
  int initiative_;
};

bool ParseInt(const std::string& text, int lo, int hi, int* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

void SetPlayrunParty(const std::vector<PlayrunPartyMember>& party) {
  if (!party.empty()) {
    for (int c = 0; c < 4; ++c) g_partyMembership[c] = 0;
    for (const PlayrunPartyMember& m : party) {
      g_partyMembership[m.character] = 1;
      g_partyRecords[m.character].exp = ExpForLevel(m.level);
    }
    g_controlledMember = party.front().character;
  }
  RecomputeLevelsAndSkills(nullptr);
  FullRecover(AllCharacters);
}

void BeginPlayrunBattle(int encounter, int initiative, const std::vector<PlayrunPartyMember>& party) {
  SetPlayrunParty(party);
  g_currentMap = kMapCastleTown;
  g_liveObjectList.push_front(new C_battleRequest(encounter, initiative));
}

bool PlayrunBattleOver() {
  if (g_currentMap == kMapGameOver) return true;
  if (g_inBattle || FieldSetAside() || g_sceneState != SceneStateRun) return false;
  for (const C_obj* o : g_liveObjectList)
    if (o->name == "battleRequest" || dynamic_cast<const C_batoruMaster*>(o) != nullptr) return false;
  return g_battleResult != 0;
}

namespace {

bool BeginBattle(const PlayrunStartArgs& args, std::string* error) {
  const size_t colon = args.argument.find(':');
  int encounter = 0;
  int initiative = -1;
  if (!ParseInt(args.argument.substr(0, colon), 0, 149, &encounter)) {
    *error = "battle:E needs an encounter 0..149";
    return false;
  }
  if (colon != std::string::npos &&
      !ParseInt(args.argument.substr(colon + 1), -1, 999, &initiative)) {
    *error = "battle:E:I needs an initiative -1..999";
    return false;
  }
  BeginPlayrunBattle(encounter, initiative, args.party);
  return true;
}

const PlayrunStartRow kBattleStart{
    "battle",
    "battle:E[:I]      a battle of encounter E (0..149) from the field of map 1; I the enemies' "
    "initiative (-1 the party opens, 0..3 or 99 the enemies caught it)",
    &BeginBattle, PlayrunTakesParty};

}  // namespace
