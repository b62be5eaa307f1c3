// The advice bot's eyes (see bot_advice_screen.h).
#include "tools/playrun/bot_advice_screen.h"

#include "actors/murabito.h"
#include "actors/murabito_types.h"
#include "core/game_state.h"
#include "core/obj.h"
#include "platform/platform_internal.h"
#include "tools/gen_field_art.h"
#include "tools/gen_portraits_roster.h"
#include "ui/serihu.h"

std::vector<ShownDialogue> DialoguesShown() {
  std::vector<ShownDialogue> shown;
  for (C_obj* o : g_liveObjectList) {
    auto* w = dynamic_cast<C_serihu*>(o);
    if (w == nullptr || w->lifeState != 1 || w->visible != 1) continue;
    ShownDialogue d;
    d.window = w;
    for (int i = 0; i <= w->currentLine && i < kDialogueLineCount; ++i)
      d.text += (i > 0 ? "\n" : "") + platform_detail::Cp932ToUtf8(w->lines[i].text);
    d.waits = w->finished == 0 && w->buttonWait != 0;
    d.asks = w->finished == 0 && w->choiceActive == 1;
    d.cursor = w->choiceCursor;
    if (d.asks)
      for (int i = 0; i < w->choiceCount && i < 4; ++i) d.choices.push_back(platform_detail::Cp932ToUtf8(w->choices[i]));
    shown.push_back(d);
  }
  return shown;
}

namespace {

// A face's name row in each language it is written in (one name for both,
// or one a language).
template <class Row>
std::vector<std::string> NamesOf(const Row& r) {
  if constexpr (requires { r.name; })
    return {platform_detail::Cp932ToUtf8(r.name)};
  else
    return {platform_detail::Cp932ToUtf8(r.nameJa), platform_detail::Cp932ToUtf8(r.nameEn)};
}

}  // namespace

std::vector<std::string> FaceNamesOf(const C_murabito& v) {
  const VillagerTypeRow& row = VillagerTypeFor(v.villagerType);
  if (row.type != v.villagerType) return {};
  const bool custom = row.kind == SpriteCustom;
  const Sheet sheet = custom ? row.sheet : Sheet::Villager;
  const int figure = custom ? row.images[0] : row.base;
  int face = -1;
  for (const PartyFigure& p : kPartyFigures)  // a member's own figure is that member
    if (p.sheet == sheet && p.figure == figure) face = p.cell;
  for (const PortraitRow& r : kPortraitRoster)
    if (face < 0 && r.cell >= 4 && r.sheet == sheet && r.figure == figure) face = r.cell;
  for (const PortraitRow& r : kPortraitRoster)
    if (r.cell == face) return NamesOf(r);
  return {};
}
