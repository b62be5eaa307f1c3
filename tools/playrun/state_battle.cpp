// The state log's battle field while a battle controller runs: the encounter,
// the phase, the front member and the command, the members' and enemies' HP,
// the guard input, and the rewards and result.
#include "battle/b_enemy.h"
#include "battle/b_player.h"
#include "battle/batoru_master.h"
#include "battle/battle_globals.h"
#include "core/master_access.h"
#include "core/obj.h"
#include "tools/playrun.h"
#include "ui/seni_feedio.h"

namespace {

nlohmann::ordered_json BattleState() {
  const C_batoruMaster* m = nullptr;
  for (const C_obj* o : g_liveObjectList)
    if (const auto* c = dynamic_cast<const C_batoruMaster*>(o); c != nullptr && c->lifeState == 1) m = c;
  if (m == nullptr) return nullptr;
  nlohmann::ordered_json members = nlohmann::ordered_json::array();
  for (int c = 0; c < 4; ++c) {
    C_bPlayer* p = GetBattleMember(c);
    if (!InBattle(p)) {
      members.push_back(nullptr);
      continue;
    }
    members.push_back({{"hp", p->GetStatus(StatHp)}, {"mp", p->GetStatus(StatMp)},
                       {"state", p->battleState}, {"ailment", p->ailment}});
  }
  nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
  for (int s = 0; s < 9; ++s) {
    C_bEnemy* e = GetBattleEnemy(s);
    if (!InBattle(e)) enemies.push_back(nullptr);
    else enemies.push_back({{"hp", e->GetStatus(StatHp)}, {"state", e->battleState}});
  }
  return {{"encounter", g_encounterId},
          {"phase", m->phase},
          {"front", MemberAtPosition(0)},
          {"command", m->commandIndex},
          {"target", m->targetSlot},
          {"members", members},
          {"enemies", enemies},
          {"guard", g_guardInput},
          {"exp", g_battleExpWon},
          {"moneyWon", g_battleMoneyWon},
          {"result", g_battleResult}};
}

const PlayrunStateFieldRow kBattleField{"battle", &BattleState};

}  // namespace
