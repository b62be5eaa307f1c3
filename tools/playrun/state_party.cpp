// The state log's party field: for each character 0..3, whether it is in the
// party, its level, HP, MP and the six equipped ids.
#include "core/game_state.h"
#include "core/master_records.h"
#include "tools/playrun.h"

namespace {

nlohmann::ordered_json PartyState() {
  nlohmann::ordered_json members = nlohmann::ordered_json::array();
  for (int c = 0; c < kPartySize; ++c) {
    const PartyRecord& r = g_partyRecords[c];
    nlohmann::ordered_json j;
    j["in"] = g_partyMembership[c];
    j["level"] = r.level;
    j["hp"] = r.hp;
    j["mp"] = r.mp;
    j["equip"] = r.equipped;
    members.push_back(j);
  }
  return members;
}

const PlayrunStateFieldRow kPartyField{"party", &PartyState};

}  // namespace
