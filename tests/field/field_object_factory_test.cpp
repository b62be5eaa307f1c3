// The room-object factory: every name makes its objects with their arguments,
// in list order (the last made first), under its story and flag conditions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "actors/bikuri_house.h"
#include "actors/e_sinboru.h"
#include "actors/murabito.h"
#include "actors/titoseame.h"
#include "actors/yk_dekahan.h"
#include "actors/yk_enemies.h"
#include "core/game_state.h"
#include "core/scene.h"
#include "events/ev_kodogu.h"
#include "events/gattai_chara.h"
#include "events/move_kodogu.h"
#include "field/block.h"
#include "field/ev_sikake.h"
#include "field/field_object_names.h"
#include "field/field_objects.h"
#include "field/kaiten_senro.h"
#include "field/lift.h"
#include "field/simple_mizu.h"
#include "field/takara.h"
#include "field/torace.h"
#include "field/toroko.h"
#include "field/ufo_arm.h"
#include "actors/kikuo.h"
#include "platform/headless.h"
#include "screens/gameover.h"
#include "screens/pause_menu.h"
#include "screens/title.h"
#include "support/game_fixture.h"
#include "ui/efect.h"
#include "ui/hanyo_draw.h"
#include "ui/weather.h"
#include "ui/popups.h"

namespace {

// Formats a coordinate with printf's %g, so whole numbers print without a decimal point (1000
// gives "1000", -2 gives "-2"). This lets the expected strings below be written as plain integers.
// %g keeps six significant digits, so a value such as 1234567 would print as "1.23457e+06" and no
// longer match.
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// One object as "class(arguments)", the way the factory made it.
std::string Describe(const C_obj* o) {
  // An event actor where its type put it (most stand on the floor of their row).
  if (auto* a = dynamic_cast<const C_evKodogu*>(o))
    return "C_evKodogu(" + std::to_string(a->actorType) + "," + std::to_string(a->variant) + "," +
           Num(a->x) + "," + Num(a->y) + "," + Num(a->z) + ")";
  // The casts are tried top to bottom and the first match returns, so a type derived from one
  // tested earlier would print as that earlier type. The effect's kind is cast to int, so
  // expectations name it by number, e.g. C_efect(125,0,...) beside the lift that "asliftkm" makes.
  if (auto* e = dynamic_cast<const C_efect*>(o))
    return "C_efect(" + std::to_string(static_cast<int>(e->kind)) + "," + std::to_string(e->intParam1) + "," +
           Num(e->x) + "," + Num(e->y) + "," + Num(e->z) + ")";
  if (auto* e = dynamic_cast<const C_eSinboru*>(o))  // it stands on the floor of its row
    return "C_eSinboru(" + std::to_string(e->symbolId) + "," + Num(e->x) + "," + Num(e->y) + "," + Num(e->z) + ")";
  // The type comes first, then the position. The expectations show y moved off the given 2000
  // (1984, 1988 or 1992 by villager type), so this y is where the factory put it, not the y it was
  // given.
  if (auto* m = dynamic_cast<const C_murabito*>(o))
    return "C_murabito(" + std::to_string(m->villagerType) + "," + Num(m->x) + "," + Num(m->y) + "," +
           Num(m->z) + ")";
  // The chest id comes last, after the position, so "takara042" reads C_takara(1000,2000,3000,42).
  if (auto* t = dynamic_cast<const C_takara*>(o))
    return "C_takara(" + Num(t->x) + "," + Num(t->y) + "," + Num(t->z) + "," + std::to_string(t->chestId) + ")";
  if (auto* b = dynamic_cast<const C_block*>(o))  // y is put on its row's bottom
    return "C_block(" + std::to_string(b->blockType) + "," + Num(b->x) + "," + Num(b->z) + ")";
  // Prints the position, then dirX, speedY, speedZ and liftKind. "aslifth" yields dirX -2 and
  // "asliftu" yields speedY -2, each with liftKind 1.
  if (auto* l = dynamic_cast<const C_lift*>(o))
    return "C_lift(" + Num(l->x) + "," + Num(l->y) + "," + Num(l->z) + "," + Num(l->dirX) + "," +
           Num(l->speedY) + "," + Num(l->speedZ) + "," + std::to_string(l->liftKind) + ")";
  // A gimmick with its type, its three integers and where its type put it.
  if (auto* g = dynamic_cast<const C_evSikake*>(o))
    return "C_evSikake(" + std::to_string(g->GimmickType) + "," + std::to_string(g->subtype) + "," +
           std::to_string(g->param) + "," + std::to_string(g->extra) + "," + Num(g->x) + "," +
           Num(g->y) + "," + Num(g->z) + ")";
  // The rail and water objects put their bottom on the floor or snap to their cell.
  if (auto* m = dynamic_cast<const C_simpleMizu*>(o))
    return "C_simpleMizu(" + Num(m->x) + "," + Num(m->y) + "," + Num(m->z) + ")";
  if (auto* k = dynamic_cast<const C_mizuKabe*>(o))
    return "C_mizuKabe(" + Num(k->x) + "," + Num(k->y) + "," + Num(k->z) + ")";
  // The cart type comes first. "torokol" and "torokor" differ only in it (3 against 1), and both
  // stand at y 2004.
  if (auto* c = dynamic_cast<const C_toroko*>(o))
    return "C_toroko(" + std::to_string(c->cartType) + "," + Num(c->x) + "," + Num(c->y) + "," + Num(c->z) + ")";
  if (auto* r = dynamic_cast<const C_torace*>(o))
    return "C_torace(" + Num(r->x) + "," + Num(r->y) + "," + Num(r->z) + ")";
  // Only kind and variant are printed; the "resmv2" and "maomv6" cases check which movers are
  // made, not where.
  if (auto* m = dynamic_cast<const C_moveKodogu*>(o))
    return "C_moveKodogu(" + std::to_string(m->kind) + "," + std::to_string(m->variant) + ")";
  if (auto* g = dynamic_cast<const C_gattaiChara*>(o))
    return "C_gattaiChara(" + Num(g->x) + "," + Num(g->y) + "," + Num(g->z) + ")";
  if (auto* a = dynamic_cast<const C_ufoArm*>(o))
    return "C_ufoArm(" + Num(a->x) + "," + Num(a->y) + "," + Num(a->z) + ")";
  if (auto* k = dynamic_cast<const C_kaitenSenro*>(o))
    return "C_kaitenSenro(" + Num(k->x) + "," + Num(k->y) + "," + Num(k->z) + ")";
  // Field enemies: the small ones and the hand take no depth (they walk at z 12).
  if (auto* k = dynamic_cast<const C_ykKani*>(o))
    return "C_ykKani(" + std::to_string(k->variant) + "," + Num(k->x) + "," + Num(k->y) + ")";
  if (auto* h = dynamic_cast<const C_ykHitotume*>(o)) return "C_ykHitotume(" + Num(h->x) + "," + Num(h->y) + ")";
  // Only x is printed. Made at x 1000, "ykdekahan" and "ykdekaha2" give 768 and -256, so the given
  // position does not reach that x.
  if (auto* d = dynamic_cast<const C_ykDekahan*>(o)) return "C_ykDekahan(" + Num(d->x) + ")";
  if (auto* b = dynamic_cast<const C_bikuriHouse*>(o))
    return "C_bikuriHouse(" + std::to_string(b->variant) + "," + Num(b->x) + "," + Num(b->y) + "," + Num(b->z) + ")";
  // A walker stands on its track's depth row; the spawner on the floor of its row.
  if (auto* t = dynamic_cast<const C_titoseame*>(o))
    return "C_titoseame(" + std::to_string(t->trackIndex) + "," + Num(t->x) + "," + Num(t->y) + "," + Num(t->z) + ")";
  if (auto* c = dynamic_cast<const C_titoseCreate*>(o))
    return "C_titoseCreate(" + Num(c->x) + "," + Num(c->y) + "," + Num(c->z) + ")";
  // Only y is printed; "namisei" keeps the given 2000.
  if (auto* w = dynamic_cast<const C_namisei*>(o)) return "C_namisei(" + Num(w->y) + ")";
  if (auto* h = dynamic_cast<const C_hanyoDraw*>(o)) return "C_hanyoDraw(" + std::to_string(h->drawKind) + ")";
  if (dynamic_cast<const C_ame*>(o)) return "C_ame()";
  // Printed without parentheses, exactly as the player test expects "C_life".
  if (dynamic_cast<const C_life*>(o)) return "C_life";
  if (dynamic_cast<const C_pauseMenu*>(o)) return "C_pauseMenu()";
  if (auto* k = dynamic_cast<const C_kikuo*>(o))
    return "C_kikuo(" + Num(k->x) + "," + Num(k->y) + "," + Num(k->z) + ")";
  if (dynamic_cast<const C_title*>(o)) return "C_title()";
  if (dynamic_cast<const C_gameover*>(o)) return "C_gameover()";
  // An unknown type prints "?", so an unexpected object still shows as a mismatching entry instead
  // of vanishing from the comparison.
  return "?";
}

// Walks the live list front to back. The factory puts each new object at the front, so the result
// lists the last-made object first.
std::vector<std::string> MadeObjects() {
  std::vector<std::string> out;
  for (const C_obj* o : g_liveObjectList) out.push_back(Describe(o));
  return out;
}

using FieldObjectFactory = GameFixture;

// One event flag to set before a case: the index into g_eventFlags and the value stored there.
struct Flag {
  int index, value;
};

// Every name is made at the cell centred on (1000, 2000, 3000).
TEST_F(FieldObjectFactory, EachNameMakesItsObjectsInListOrderUnderItsConditions) {
  using V = std::vector<std::string>;
  // Each case gives a name, the story progress to set, flags stored over all-zero flags, and the
  // objects expected. The list reads in reverse of creation: "ksusiu" makes z 3000, 3216, 3432 and
  // 3648 in that order, 216 apart, with the third value counting 2 to 5, and the list shows 3648
  // first.
  const struct Case {
    // Names match exactly. The rows at the end show that a changed case, a trailing space, a wrong
    // digit count or an empty name make nothing.
    const char* name;
    // The same name often appears at progresses on both sides of a window edge. "taokire" makes
    // its effect at 150 and 200 but not at 140 or 210, and "torace" makes nothing at 610 but a
    // gimmick 67 and the rail at 620.
    int progress;
    // Flags not listed stay 0. "dokasen" makes its gimmick with flag 13 at 0 and flag 49 at 1, but
    // nothing once flag 13 is 1. "dokasen2" needs flag 13 set and makes nothing when only flag 49
    // is set.
    std::vector<Flag> flags;
    V objects;  // front of the list first
  } cases[] = {
      // Screens, blocks and lifts.
      {"title", 0, {}, {"C_title()"}},
      {"namisei", 0, {}, {"C_namisei(2000)"}},
      {"block3", 0, {}, {"C_block(3,1000,3000)"}},
      {"takehako", 0, {}, {"C_block(8,1016,3000)"}},
      {"senrob", 0, {}, {"C_block(9,1016,3000)"}},
      {"aslifth", 0, {}, {"C_lift(1000,2000,3000,-2,0,0,1)"}},
      {"asliftu", 0, {}, {"C_lift(1000,2000,3000,0,-2,0,1)"}},
      {"asliftkm", 0, {}, {"C_lift(1000,2000,3000,0,0,0,3)", "C_efect(125,0,1000,2000,3000)"}},
      // Water, rail and the crane.
      // The water faces snap to their cell; the three strips stack into one face.
      {"smizu", 0, {}, {"C_simpleMizu(992,2000,3008)", "C_simpleMizu(992,2000,3016)",
                        "C_simpleMizu(992,2000,3024)"}},
      {"torokol", 0, {}, {"C_toroko(3,1000,2004,3000)"}},
      {"torokor", 0, {}, {"C_toroko(1,1000,2004,3000)"}},
      {"kaisen", 0, {}, {"C_kaitenSenro(1000,2008,3000)"}},
      {"torace", 610, {}, {}},
      {"torace", 620, {}, {"C_evSikake(67,0,0,0,1000,2000,3000)", "C_torace(1000,2004,3000)"}},
      {"ufoarm", 0, {}, {"C_ufoArm(1000,2000,3000)"}},
      // Field enemies.
      {"ykkanih", 0, {}, {"C_ykKani(1,1000,2000)"}},
      {"ykdekahan", 0, {}, {"C_ykDekahan(768)"}},
      {"ykdekaha2", 0, {}, {"C_ykDekahan(-256)"}},
      {"titose3", 0, {}, {"C_titoseame(3,1000,2000,252)"}},
      {"titosecr", 0, {}, {"C_titoseCreate(1000,2004,3000)"}},
      {"hitotume", 0, {}, {"C_ykHitotume(1000,2000)"}},
      {"bikurim", 0, {}, {"C_bikuriHouse(1,1000,2000,3000)"}},
      // Gimmicks.
      {"swgate2", 0, {}, {"C_evSikake(2,780,0,0,1016,1896,3000)"}},
      {"pdoor", 280, {}, {"C_evSikake(4,0,0,0,1016,1968,3000)"}},
      {"pdoor", 290, {}, {}},
      {"pkuri8", 0, {}, {"C_evSikake(10,7,0,0,1000,2000,3000)"}},
      {"kuihan5", 0, {}, {"C_evSikake(16,4,1,0,1000,2000,3000)"}},
      {"kuihan4", 0, {}, {"C_evSikake(16,3,0,0,1000,2000,3000)"}},
      {"dokasen", 0, {{13, 0}, {49, 1}}, {"C_evSikake(15,0,0,0,1000,1992,3000)"}},
      {"dokasen", 0, {{13, 1}}, {}},
      {"dokasen2", 0, {{13, 1}, {49, 0}}, {"C_evSikake(15,1,0,0,1000,1992,3000)"}},
      {"dokasen2", 0, {{49, 1}}, {}},
      {"kmlifth", 0, {}, {"C_evSikake(21,3,0,0,1000,2000,3000)"}},
      {"kliftsh", 0, {}, {"C_evSikake(18,2,0,4,1000,2000,3000)"}},
      {"tyoutiny", 0, {{50, 0}}, {"C_evSikake(27,6,3,0,1000,1960,3000)"}},
      {"tyoutiny", 0, {{50, 2}}, {}},
      {"banatk1", 0, {}, {"C_evSikake(29,4,0,0,1000,2064,3000)"}},
      {"monbanm", 0, {}, {"C_evSikake(46,1,0,0,1016,1952,2984)"}},
      {"ylhasemh", 0, {}, {"C_evSikake(50,1,3,0,936,2008,3000)"}},
      {"keihinm", 600, {{28, 0}}, {"C_evSikake(31,0,0,0,1000,2000,3000)"}},
      {"keihinm", 600, {{28, 1}}, {}},
      {"keihinm", 610, {{28, 0}}, {}},
      {"keihin3", 600, {{28, 0}}, {}},
      {"magisu3", 600, {{30, 0}}, {"C_evSikake(63,30,0,0,1000,2000,3000)"}},
      {"magisu3", 600, {{30, 1}}, {}},
      {"magisu3", 610, {{30, 0}}, {}},
      {"magisu2", 600, {{29, 0}}, {"C_evSikake(63,29,0,0,1016,2000,3000)"}},
      {"evkd029", 540, {}, {"C_evSikake(61,2,0,0,1000,1991,3000)"}},
      {"evkd029", 550, {}, {}},
      {"evkd031", 560, {}, {"C_evSikake(61,4,0,0,1000,1991,3000)"}},
      {"maobtn3", 0, {{40, 0}}, {"C_evSikake(66,40,0,0,1016,2006,3012)"}},
      {"maobtn3", 0, {{40, 1}}, {}},
      {"maobtn10", 0, {{47, 0}}, {"C_evSikake(66,47,0,0,1000,2006,3000)"}},
      {"tosenbo", 0, {}, {"C_evSikake(40,0,0,0,1016,2015,3000)", "C_evSikake(39,0,0,0,1016,1984,3000)"}},
      {"sihakos", 0, {}, {"C_evSikake(14,1,0,0,1000,1872,3000)", "C_evSikake(13,1,1,0,1000,2000,3000)"}},
      {"daruma", 0, {}, {"C_evSikake(22,0,0,0,1000,1816,2992)", "C_evSikake(23,1,0,0,1000,1864,2992)",
                         "C_evSikake(23,0,0,0,1000,1896,2992)", "C_evSikake(23,2,0,0,1000,1928,2992)",
                         "C_evSikake(23,1,0,0,1000,1960,2992)", "C_evSikake(23,0,0,0,1000,1992,2992)"}},
      {"ksusiu", 0, {}, {"C_evSikake(24,0,5,0,1000,2000,3648)", "C_evSikake(24,0,4,0,1000,2000,3432)",
                         "C_evSikake(24,0,3,0,1000,2000,3216)", "C_evSikake(24,0,2,0,1000,2000,3000)"}},
      {"ksusim", 0, {}, {"C_evSikake(24,1,1,0,2512,2000,3000)", "C_evSikake(24,1,0,0,2296,2000,3000)",
                         "C_evSikake(24,1,5,0,2080,2000,3000)", "C_evSikake(24,1,4,0,1864,2000,3000)",
                         "C_evSikake(24,1,3,0,1648,2000,3000)", "C_evSikake(24,1,2,0,1432,2000,3000)",
                         "C_evSikake(24,1,1,0,1216,2000,3000)", "C_evSikake(24,1,0,0,1000,2000,3000)"}},
      {"ksusis", 0, {}, {"C_evSikake(24,2,3,0,1000,2000,2352)", "C_evSikake(24,2,2,0,1000,2000,2568)",
                         "C_evSikake(24,2,1,0,1000,2000,2784)", "C_evSikake(24,2,0,0,1000,2000,3000)"}},
      {"ucre", 0, {}, {"C_evSikake(32,1,0,0,1012,2015,2990)", "C_evSikake(32,0,0,0,1012,2015,3006)"}},
      {"mutekiba", 740, {}, {"C_evSikake(48,5,0,0,1688,1936,3000)", "C_evSikake(48,4,0,0,1560,1936,3000)",
                             "C_evSikake(48,3,0,0,1432,1936,3000)", "C_evSikake(48,2,0,0,1304,1936,3000)",
                             "C_evSikake(48,1,0,0,1176,1936,3000)", "C_evSikake(48,0,0,0,1048,1936,3000)"}},
      {"mutekiba", 750, {}, {}},
      {"niseyuka", 290, {}, {"C_evSikake(57,0,0,0,1144,1980,2940)", "C_evSikake(57,0,0,0,1080,1980,2940)",
                             "C_evSikake(57,0,0,0,1016,1980,2940)"}},
      {"niseyuka", 300, {}, {}},
      // Scenery.
      {"dmmrbt10", 0, {}, {"C_efect(137,9,1016,1984,3000)"}},
      {"dmmrbt15", 0, {}, {"C_efect(137,14,1000,1984,3000)"}},
      {"taokire", 140, {}, {}},
      {"taokire", 150, {}, {"C_efect(38,0,1000,1980,3012)"}},
      {"taokire", 200, {}, {"C_efect(38,0,1000,1980,3012)"}},
      {"taokire", 210, {}, {}},
      {"nabeho", 0, {}, {"C_efect(39,0,1016,2000,2988)"}},
      {"nabeho", 30, {}, {}},
      {"nabeho", 800, {}, {}},
      {"nabeho", 810, {}, {"C_efect(39,0,1016,2000,2988)"}},
      {"kmhun", 730, {}, {"C_efect(75,0,1016,1952,3000)"}},
      {"kmhun", 740, {}, {}},
      {"kmhuns", 730, {}, {}},
      {"kmhuns", 740, {}, {"C_efect(75,0,1016,1952,3000)"}},
      {"mssumi4", 600, {{31, 1}}, {"C_efect(157,0,1016,1968,3000)"}},
      {"mssumi4", 600, {{31, 0}}, {}},
      {"mssumi4", 610, {{31, 1}}, {}},
      {"mssumi7", 600, {{34, 1}}, {"C_efect(157,0,1000,1968,3000)"}},
      {"hagugurur", 0, {}, {"C_efect(111,5,1016,2008,2988)"}},
      {"ksinden", 650, {}, {"C_efect(161,0,1015,1913,2844)", "C_efect(160,0,1015,1968,2844)",
                            "C_efect(130,0,1016,1848,2940)"}},
      {"ksinden", 660, {}, {"C_efect(130,0,1016,1848,2940)"}},
      {"resyasen", 0, {}, {"C_efect(119,0,3584,1992,3012)", "C_efect(119,0,2560,1992,3012)",
                           "C_efect(119,0,1536,1992,3012)", "C_efect(119,0,512,1992,3012)"}},
      {"kanitew", 0, {}, {"C_efect(68,0,1016,2008,2988)", "C_efect(70,0,1016,2008,2988)",
                          "C_efect(69,0,1016,1992,2988)", "C_efect(65,0,1016,1976,2988)"}},
      {"kyoyasi", 0, {}, {"C_efect(62,0,1016,644,2988)", "C_efect(62,0,1016,939,2988)",
                          "C_efect(62,0,1016,1234,2988)", "C_efect(63,0,1016,1529,2988)",
                          "C_efect(61,0,1016,1824,2988)"}},
      {"maojoh", 0, {}, {"C_efect(135,0,1016,2127,3000)", "C_efect(134,3,1016,2175,3000)",
                         "C_efect(134,2,1016,2175,3000)", "C_efect(134,1,1016,2175,3000)",
                         "C_efect(134,0,1016,2175,3000)", "C_efect(133,0,1016,2175,3000)",
                         "C_efect(132,0,1016,2175,3000)", "C_efect(131,0,1016,2348,3000)"}},
      // Event actors.
      {"evkd001", 0, {}, {"C_evKodogu(1,0,860,68,228)", "C_evKodogu(0,0,1000,2000,3000)"}},
      {"evkd001", 10, {}, {}},
      {"evkd003", 30, {}, {"C_evKodogu(9,0,-64,1990,2832)", "C_evKodogu(8,0,680,1984,2868)",
                           "C_evKodogu(7,0,1320,1986,3048)", "C_evKodogu(6,0,1016,1986,3144)",
                           "C_evKodogu(5,0,1016,1966,3000)"}},
      {"evkd004", 60, {}, {"C_evKodogu(12,5,399,-424,1152)", "C_evKodogu(12,4,113,-424,1152)",
                           "C_evKodogu(12,3,399,-424,1102)", "C_evKodogu(12,2,399,-424,1202)",
                           "C_evKodogu(12,1,113,-424,1102)", "C_evKodogu(12,0,113,-424,1202)",
                           "C_evKodogu(11,0,1016,1966,3672)", "C_evKodogu(10,0,256,64,780)"}},
      {"evkd004", 80, {}, {"C_evKodogu(10,0,256,64,780)"}},
      {"evkd004", 100, {}, {}},
      {"evkd017", 300, {}, {"C_efect(147,0,1016,2004,2880)", "C_evKodogu(58,0,1016,1986,2880)",
                            "C_evKodogu(57,0,1016,1977,2928)"}},
      {"evkd041", 730, {}, {"C_evKodogu(120,0,992,1880,2968)", "C_gattaiChara(1000,2000,3000)"}},
      {"evkd042", 30, {}, {}},
      {"evkd042", 40, {}, {"C_evKodogu(126,0,1000,1986,3000)", "C_evKodogu(125,0,1000,1981,3000)",
                           "C_evKodogu(124,0,1000,1986,3000)", "C_evKodogu(123,0,1000,1980,3000)",
                           "C_evKodogu(122,0,1000,1986,3000)", "C_evKodogu(121,0,1000,1977,3000)"}},
      {"evkd042", 750, {}, {}},
      {"evkd047", 790, {}, {}},
      {"evkd047", 800, {}, {"C_evKodogu(140,0,1016,1986,3000)"}},
      {"evkd047", 810, {}, {}},
      {"evkd048", 800, {}, {}},
      {"evkd048", 810, {}, {"C_evKodogu(141,0,984,1984,3000)"}},
      {"kamezu3", 360, {}, {"C_evKodogu(68,0,1016,2000,3000)"}},
      {"kamezu3", 370, {}, {}},
      {"resmv2", 0, {}, {"C_moveKodogu(16,0)", "C_moveKodogu(15,0)", "C_moveKodogu(14,0)",
                         "C_moveKodogu(13,0)", "C_hanyoDraw(2)"}},
      {"maomv6", 0, {}, {"C_moveKodogu(19,0)", "C_moveKodogu(18,0)", "C_moveKodogu(11,1)",
                         "C_moveKodogu(3,1)", "C_moveKodogu(17,0)"}},
      // Families. A villager stands on the floor of its row (y 2000 lies in
      // the row whose floor is at 2016) with its own half height.
      {"mrbt018", 20, {}, {"C_murabito(18,1000,1984,3000)"}},
      {"mrbt018", 30, {}, {}},
      {"mrbt010", 40, {}, {}},
      {"mrbt010", 50, {}, {"C_murabito(10,1000,1988,3000)"}},
      {"mrbt060", 0, {{18, 1}}, {}},
      {"mrbt060", 0, {{18, 2}}, {"C_murabito(60,1000,1984,3000)"}},
      {"mrbtabc", 0, {}, {"C_murabito(0,1000,1992,3000)"}},
      {"takara042", 0, {}, {"C_takara(1000,2000,3000,42)"}},
      {"takara-01", 0, {}, {"C_takara(1000,2000,3000,-1)"}},
      {"teki005", 0, {}, {"C_eSinboru(5,1000,1986,3000)"}},
      {"teki416", 0, {}, {"C_eSinboru(416,1000,1984,3000)"}},
      // Nothing.
      {"mrbt12", 0, {}, {}},
      {"mrbt0012", 0, {}, {}},
      {"teki417", 0, {}, {}},
      {"teki-01", 0, {}, {}},
      {"Title", 0, {}, {}},
      {"title ", 0, {}, {}},
      {"VIZOV", 0, {}, {}},
      {"takara42", 0, {}, {}},
      {"", 0, {}, {}},
  };
  // Each case starts from an emptied scene, with progress set and every flag cleared before its
  // own flags are stored, so nothing carries over from the case before.
  for (const Case& c : cases) {
    // Names the case on failure, in quotes so an empty or space-padded name can be seen.
    SCOPED_TRACE(testing::Message() << '"' << c.name << "\" at progress " << c.progress);
    ResetSceneForTest();
    g_storyProgress = c.progress;
    std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
    for (const Flag& f : c.flags) g_eventFlags[f.index] = f.value;
    // Every name is made at (1000, 2000, 3000), and many objects land elsewhere: "takehako" moves
    // x to 1016 and "kaisen" lifts y to 2008.
    CreateFieldObject(c.name, 1000, 2000, 3000);
    // Comparing whole vectors checks count and order together. An empty expectation means the name
    // made nothing at that progress with those flags.
    EXPECT_EQ(MadeObjects(), c.objects);
  }
  // Puts story progress and flags back to zero so later tests start from the state they assume.
  g_storyProgress = 0;
  std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
}

// Each row of the name table must make at least one object under some probe, and the table must
// hold exactly 332 rows.
TEST_F(FieldObjectFactory, EveryNameOfTheRoomFilesHasARowThatMakesSomething) {
  // Each name at a progress and flags where it makes at least one object.
  int names = 0;
  for (const FieldObjectNameRow& row : FieldObjectNameRows()) {
    SCOPED_TRACE(row.name);
    // A row without a maker aborts the test here, before it is probed.
    ASSERT_NE(row.make, nullptr);
    ++names;
    bool madeSomething = false;
    // Tries eight progresses, each with every flag at 0 and then at 1, sixteen tries per name.
    // These progresses reach windows seen above, such as 620 for "torace" and 810 for "nabeho".
    for (int progress : {0, 40, 150, 600, 620, 740, 800, 810})
      for (int flag : {0, 1}) {
        ResetSceneForTest();
        g_storyProgress = progress;
        std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), flag);
        CreateFieldObject(row.name, 1000, 2000, 3000);
        // Once any try leaves an object in the live list the result stays true; the later tries
        // still run.
        madeSomething = madeSomething || !g_liveObjectList.empty();
      }
    EXPECT_TRUE(madeSomething);
  }
  // An exact count, so adding or removing a row means changing this number.
  EXPECT_EQ(names, 332);
  // Family rows are checked only for a maker here; their names are made in the first test's
  // "mrbt", "takara" and "teki" cases.
  for (const FieldObjectFamilyRow& family : FieldObjectFamilyRows()) EXPECT_NE(family.make, nullptr) << family.prefix;
  g_storyProgress = 0;
  std::fill(std::begin(g_eventFlags), std::end(g_eventFlags), 0);
}

// Symbol numbers recorded in g_defeatedSymbols are not made again; -1 fills the entries holding
// none.
TEST_F(FieldObjectFactory, ADefeatedSymbolIsNotMadeAgain) {
  std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);
  g_defeatedSymbols[0] = 7;
  g_defeatedSymbols[1] = 5;
  // Both 5 and 7 are recorded, so neither call adds anything and the list stays empty.
  CreateFieldObject("teki005", 0, 0, 0);
  CreateFieldObject("teki007", 0, 0, 0);
  EXPECT_TRUE(g_liveObjectList.empty());
  // 6 is not recorded, so it is made. Its y of -2 is where the factory put it, starting from the
  // given 0.
  CreateFieldObject("teki006", 0, 0, 0);
  EXPECT_EQ(MadeObjects(), (std::vector<std::string>{"C_eSinboru(6,0,-2,0)"}));
  std::fill(std::begin(g_defeatedSymbols), std::end(g_defeatedSymbols), -1);
}

// "vizov" makes the player, then its pause menu, and on some maps the life gauge. With g_flatMap
// 0, maps 255, 361 and 379 get the gauge while 100 and 375 do not. g_flatMap 1 gives the gauge on
// map 100.
TEST_F(FieldObjectFactory, ThePlayerComesWithItsPauseMenuAndOnSideViewMapsItsGauge) {
  const struct {
    int map;
    unsigned char flat;
    std::vector<std::string> objects;
  } cases[] = {
      {361, 0, {"C_life", "C_pauseMenu()", "C_kikuo(10,20,30)"}},
      {255, 0, {"C_life", "C_pauseMenu()", "C_kikuo(10,20,30)"}},
      {379, 0, {"C_life", "C_pauseMenu()", "C_kikuo(10,20,30)"}},
      {100, 1, {"C_life", "C_pauseMenu()", "C_kikuo(10,20,30)"}},
      {100, 0, {"C_pauseMenu()", "C_kikuo(10,20,30)"}},
      {375, 0, {"C_pauseMenu()", "C_kikuo(10,20,30)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    ResetSceneForTest();
    g_currentMap = c.map;
    g_flatMap = c.flat;
    CreateFieldObject("vizov", 10, 20, 30);
    EXPECT_EQ(MadeObjects(), c.objects);
    // The back of the list holds the first object made, which is the player.
    auto* player = dynamic_cast<C_kikuo*>(g_liveObjectList.back());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "kikuo");
    // The global player handle must point at the new player.
    EXPECT_EQ(g_fieldPlayer.Get(), player);
    // std::next of rbegin is the second entry from the back, the pause menu made right after the
    // player.
    auto* menu = dynamic_cast<C_pauseMenu*>(*std::next(g_liveObjectList.rbegin()));
    ASSERT_NE(menu, nullptr);
    // The menu's owner handle must point at the player just made.
    EXPECT_EQ(menu->owner.Get(), player);
  }
  // Empties the scene so the last case's player and menu do not remain for later tests.
  ResetSceneForTest();
}

// At progress 610 the prizes "keihin1" to "keihin5" each pick one of thirteen depths from a random
// draw of 0 to 12.
TEST_F(FieldObjectFactory, CranePrizesLieOnOneOfThirteenDepths) {
  g_storyProgress = 610;
  const char* names[] = {"keihin1", "keihin2", "keihin3", "keihin4", "keihin5"};
  // The second gimmick value for each prize, 1 or 2; it also selects the standing y below.
  const int subs[] = {1, 1, 2, 1, 2};
  // Indexed by that value: made at y 200, value 1 stands at 192 and value 2 at 184. Index 0 is
  // never used.
  const char* standingY[] = {"", "192", "184"};  // on the bottom of their row, by height
  for (int i = 0; i < 5; ++i) {
    // The two ends of the draw range.
    for (int r : {0, 12}) {
      SCOPED_TRACE(testing::Message() << names[i] << " drawing " << r);
      ResetSceneForTest();
      // The next random draw returns r.
      ForceRandomResults({r});
      CreateFieldObject(names[i], 100, 200, 300);
      // The expected z is 300 - 48 + 8r. Draw 0 gives 252 and draw 12 gives 348: thirteen depths 8
      // apart, centred on the given 300. The third value is the prize number i + 1.
      EXPECT_EQ(MadeObjects(), (std::vector<std::string>{"C_evSikake(31," + std::to_string(subs[i]) + "," +
                                                         std::to_string(i + 1) + ",0,100," +
                                                         standingY[subs[i]] + "," +
                                                         std::to_string(300 - 48 + 8 * r) + ")"}));
    }
  }
  // Restores progress 0 for later tests.
  g_storyProgress = 0;
}

}  // namespace
