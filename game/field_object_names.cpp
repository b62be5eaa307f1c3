// The room-object name tables, which make the objects of every folder: rows
// stand in byte order of their names (checked at compile time); the families
// follow. The field's lookup (field/field_object_names.h) takes them when the
// program starts.
#include "field/field_object_names.h"

#include <algorithm>

#include "actors/bikuri_house.h"
#include "actors/defeated_symbols.h"
#include "actors/e_sinboru.h"
#include "actors/kikuo.h"
#include "actors/murabito.h"
#include "actors/murabito_types.h"
#include "actors/titoseame.h"
#include "actors/yk_dekahan.h"
#include "actors/yk_enemies.h"
#include "core/event_flags.h"
#include "core/game_state.h"
#include "core/kind_table.h"
#include "core/obj.h"
#include "core/scene.h"
#include "events/ending.h"
#include "events/ev_kodogu.h"
#include "events/gattai_chara.h"
#include "events/move_kodogu.h"
#include "field/block.h"
#include "field/ev_sikake.h"
#include "field/kaiten_senro.h"
#include "field/lift.h"
#include "field/simple_mizu.h"
#include "field/takara.h"
#include "field/torace.h"
#include "field/toroko.h"
#include "field/ufo_arm.h"
#include "platform/platform.h"
#include "screens/gameover.h"
#include "screens/mini_boat.h"
#include "screens/omise.h"
#include "screens/pause_menu.h"
#include "screens/rizumu_game.h"
#include "screens/title.h"
#include "ui/efect.h"
#include "ui/hanyo_draw.h"
#include "ui/popups.h"
#include "ui/weather.h"

namespace {

// ---- Makers shared by the rows ----

// A gimmick: type, subtype, parameter, extra, position.
void Gimmick(int type, int sub, int param, int extra, double x, double y, double z) {
  // Every gimmick row goes through this helper, so every gimmick is added at the front of the
  // object list. The arguments are type, sub, param, extra, for example 18, 2, 0, 4 for 'kliftsh'
  // and 16, 4, 1, 0 for 'kuihan5'. Position offsets belong to each row. For example, 'daruma'
  // stacks five type-23 pieces 32 apart at y - 8 up to y - 136, with sub cycling 0, 1, 2, 0, 1,
  // then puts a type-22 piece at y - 184, 48 above the last one.
  SpawnObject(new C_evSikake(type, sub, param, extra, x, y, z), ListEnd::Front);
}

// A scenery sprite: an effect kind with its first parameter, all else 0.
void Efect(EfectKind kind, int first, double x, double y, double z) {
  // SpawnEfect takes the list end first and the first parameter last; this wrapper reorders them
  // to match Gimmick. Rows use the first value for numbered sprites. The 'dmmrbt' rows pass one
  // less than the number in their name (dmmrbt10 gives 9), and 'merigo' gives its eight horses 45
  // * k, from 0 to 315. 'kyoyasi' shows an offset chain: foot at y - 176, second at y - 471, then
  // upper pieces at y - 766, y - 1061 and y - 1356.
  SpawnEfect(ListEnd::Front, kind, x, y, z, first);
}

// A story-event actor: type and variant.
void Actor(int type, int variant, double x, double y, double z) { SpawnEvKodogu(type, variant, x, y, z); }

// Cut-scene movers and overlays take no position.
void MoveKodogu(int kind, int variant) { SpawnObject(new C_moveKodogu(kind, variant), ListEnd::Front); }
// HanyoDraw takes only a kind. The rows 'umimv', 'resmv1' and 'resmv2' pair kinds 0, 1 and 2 with
// their move-kodogu sets, and the positions those rows receive are dropped.
void HanyoDraw(int kind) { SpawnObject(new C_hanyoDraw(kind), ListEnd::Front); }

// The rows use block types 1 to 9: block1..block4 give 1..4, bdai 5, bisidai 6, hirodai 7,
// takehako 8 and senrob 9. Only the last two are shifted 16 to the right.
void Block(int type, double x, double y, double z) {
  SpawnObject(new C_block(type, x, y, z), ListEnd::Front);
}

// The lift gets a speed on each axis plus a kind. The directional 'aslift' rows move 2 along one
// axis with kind 1: h is -2 in x, m is +2 in x, s is +2 in y and u is -2 in y. 'asliftkh' and
// 'asliftkm' stand still with kinds 2 and 3, and also place a kEfectAslift sprite at the same
// point.
void Lift(double x, double y, double z, double speedX, double speedY, double speedZ, int kind) {
  SpawnObject(new C_lift(x, y, z, speedX, speedY, speedZ, kind), ListEnd::Front);
}

// A crane prize lies on one of the 13 depths z - 48, z - 40 ... z + 48.
void CranePrize(int sub, int param, double x, double y, double z) {
  // RandomUpTo(12) picks the step: a result of 0 gives z - 48, 6 gives z, and 12 gives z + 48.
  // Type 31 is the gimmick type the crane arm's IsPrize accepts, so these are the objects it can
  // grab. The sub and param pairs come from the 'keihin' rows, such as 2 and 3 for 'keihin3'.
  Gimmick(31, sub, param, 0, x, y, z - 48 + 8 * RandomUpTo(12));
}

// Maps with several depth levels that still show the player's life gauge.
constexpr int kGaugeMaps[] = {255, 361, 376, 377, 378, 379};

// The field player, its pause menu and, on side-view maps, its life gauge.
void MakeFieldPlayer(double x, double y, double z) {
  // SpawnObject hands the new object back typed as C_kikuo. That one pointer is then passed to the
  // pause menu, stored in g_fieldPlayer and given, with the address of its fieldLife, to the
  // gauge.
  C_kikuo* player = SpawnObject(new C_kikuo(x, y, z), ListEnd::Front);
  SpawnObject(new C_pauseMenu(player), ListEnd::Front);
  g_fieldPlayer = player;
  // std::count over the six ids acts as a membership test. Map 361 gets a gauge even when
  // g_flatMap is not 1, while a map such as 360 gets one only when it is flat.
  if (g_flatMap == 1 || std::count(std::begin(kGaugeMaps), std::end(kGaugeMaps), g_currentMap) > 0)
    SpawnObject(new C_life(player, &player->fieldLife), ListEnd::Front);
}

// Snow over the whole screen; waves at the height of the naming cell, the
// row of the water surface.
void MakeSnow(double, double, double) { SpawnObject(new C_ame(), ListEnd::Front); }
// Only y is used: the wave object is built at the row's height, and x and z are dropped, as
// MakeSnow drops its whole position. Both keep the maker's three-double signature so the 'namisei'
// and 'yuki' rows can name them directly instead of using a lambda.
void MakeWaves(double, double y, double) { SpawnObject(new C_namisei(y), ListEnd::Front); }

// The title of map 0, the ending of map 410 and the game-over screen of map
// 411 place themselves.
void MakeTitle(double, double, double) { SpawnObject(new C_title(), ListEnd::Front); }
// None of these makers reads the row's position, because C_title, C_gameover and C_ending take no
// arguments. They keep the maker signature so the 'title', 'gameover' and 'ending' rows can name
// them directly.
void MakeGameover(double, double, double) { SpawnObject(new C_gameover(), ListEnd::Front); }
void MakeEnding(double, double, double) { SpawnObject(new C_ending(), ListEnd::Front); }

// Family makers take a number ahead of the position, unlike the plain row makers. kFamilies pairs
// each of them with a prefix and a name length.
void MakeVillager(int number, double x, double y, double z) {
  SpawnObject(new C_murabito(number, x, y, z), ListEnd::Front);
}

// The number comes first here but last in C_takara's constructor, so the order is swapped on the
// way. That id decides the chest's opened mark and its contents.
void MakeChest(int number, double x, double y, double z) {
  SpawnObject(new C_takara(x, y, z, number), ListEnd::Front);
}

// The 'teki' family row pairs this maker with SymbolPresent as its filter.
void MakeSymbol(int number, double x, double y, double z) {
  SpawnObject(new C_eSinboru(number, x, y, z), ListEnd::Front);
}

// ---- Filters ----

// Enemy symbols 0..416 that are not in the defeated list.
bool SymbolPresent(int number) {
  // Out-of-range numbers, such as -1 or kSymbolIdCount itself, count as absent, so
  // IsSymbolDefeated is asked only about ids inside the range.
  return number >= 0 && number < kSymbolIdCount && IsSymbolDefeated(number) == 0;
}

// ---- The tables ----

constexpr FieldObjectNameRow N(const char* name, FieldObjectMaker make,
                               FieldObjectFilter filter = nullptr) {
  // Rows store the filter ahead of the maker, but N takes the maker first so the filter can be
  // left off and default to nullptr. For example, N("bdai", f) yields {"bdai", nullptr, f}.
  return {name, filter, make};
}

// Each row pairs an exact name with a maker lambda that takes the position, and some rows add a
// filter lambda that reads story progress or event flags. Most filters stop placing an object once
// g_storyProgress reaches a value, as 'evkd005' does at 100. Some are windows, such as 'evkd042'
// for 40..749, and some match one exact value, such as 'evkd047' only at 800. 'keihinm' and
// 'keihin1'..'keihin5' use opposite tests, the same test the crane arm uses to grant free play.
// Rows keep byte order, so 'dmmrbt10' comes before 'dmmrbt2'.
constexpr FieldObjectNameRow kNames[] = {
    N("akumoa", [](double x, double y, double z) { Gimmick(36, 4, 0, 0, x, y, z); }),
    N("akumoh", [](double x, double y, double z) { Gimmick(17, 3, 0, 0, x, y, z); }),
    N("akumom", [](double x, double y, double z) { Gimmick(17, 1, 0, 0, x, y, z); }),
    N("akumoo", [](double x, double y, double z) { Gimmick(36, 5, 0, 0, x, y, z); }),
    N("akumos", [](double x, double y, double z) { Gimmick(17, 2, 0, 0, x, y, z); }),
    N("akumou", [](double x, double y, double z) { Gimmick(17, 0, 0, 0, x, y, z); }),
    N("aslifth", [](double x, double y, double z) { Lift(x, y, z, -2, 0, 0, 1); }),
    N("asliftkh", [](double x, double y, double z) { Efect(kEfectAslift, 0, x, y, z); Lift(x, y, z, 0, 0, 0, 2); }),
    N("asliftkm", [](double x, double y, double z) { Efect(kEfectAslift, 0, x, y, z); Lift(x, y, z, 0, 0, 0, 3); }),
    N("asliftm", [](double x, double y, double z) { Lift(x, y, z, 2, 0, 0, 1); }),
    N("aslifts", [](double x, double y, double z) { Lift(x, y, z, 0, 2, 0, 1); }),
    N("asliftu", [](double x, double y, double z) { Lift(x, y, z, 0, -2, 0, 1); }),
    N("atakabe", [](double x, double y, double z) { Efect(kEfectAtakabe, 0, x + 16, y, z); Efect(kEfectAtakabe, 0, x + 16, y + 768, z); Efect(kEfectAtakabe, 0, x + 16, y + 1536, z); }),
    N("banab", [](double x, double y, double z) { Gimmick(29, 5, 0, 0, x, y, z); }),
    N("banah", [](double x, double y, double z) { Gimmick(29, 3, 0, 0, x, y, z); }),
    N("banam", [](double x, double y, double z) { Gimmick(29, 1, 0, 0, x, y, z); }),
    N("banas", [](double x, double y, double z) { Gimmick(29, 2, 0, 0, x, y, z); }),
    N("banask1", [](double x, double y, double z) { Gimmick(29, 2, 0, 0, x, y - 32, z); }),
    N("banat", [](double x, double y, double z) { Gimmick(29, 4, 0, 0, x, y, z); }),
    N("banatk1", [](double x, double y, double z) { Gimmick(29, 4, 0, 0, x, y + 64, z); }),
    N("banau", [](double x, double y, double z) { Gimmick(29, 0, 0, 0, x, y, z); }),
    N("bdai", [](double x, double y, double z) { Block(5, x, y, z); }),
    N("bikuri", [](double x, double y, double z) { SpawnObject(new C_bikuriHouse(0, x, y, z), ListEnd::Front); }),
    N("bikurim", [](double x, double y, double z) { SpawnObject(new C_bikuriHouse(1, x, y, z), ListEnd::Front); }),
    N("bisidai", [](double x, double y, double z) { Block(6, x, y, z); }),
    N("block1", [](double x, double y, double z) { Block(1, x, y, z); }),
    N("block2", [](double x, double y, double z) { Block(2, x, y, z); }),
    N("block3", [](double x, double y, double z) { Block(3, x, y, z); }),
    N("block4", [](double x, double y, double z) { Block(4, x, y, z); }),
    N("daruma", [](double x, double y, double z) { for (int k = 0; k < 5; ++k) Gimmick(23, k % 3, 0, 0, x, y - 8 - 32 * k, z - 8); Gimmick(22, 0, 0, 0, x, y - 184, z - 8); }),
    N("denata", [](double x, double y, double z) { Gimmick(38, 0, 0, 0, x, y, z); }),
    N("dmmrbt1", [](double x, double y, double z) { Efect(kEfectFigure, 0, x, y, z); }),
    N("dmmrbt10", [](double x, double y, double z) { Efect(kEfectFigure, 9, x + 16, y, z); }),
    N("dmmrbt11", [](double x, double y, double z) { Efect(kEfectFigure, 10, x + 16, y, z); }),
    N("dmmrbt12", [](double x, double y, double z) { Efect(kEfectFigure, 11, x + 16, y, z); }),
    N("dmmrbt13", [](double x, double y, double z) { Efect(kEfectFigure, 12, x + 16, y, z); }),
    N("dmmrbt14", [](double x, double y, double z) { Efect(kEfectFigure, 13, x + 16, y, z); }),
    N("dmmrbt15", [](double x, double y, double z) { Efect(kEfectFigure, 14, x, y, z); }),
    N("dmmrbt16", [](double x, double y, double z) { Efect(kEfectFigure, 15, x, y, z); }),
    N("dmmrbt17", [](double x, double y, double z) { Efect(kEfectFigure, 16, x + 16, y, z); }),
    N("dmmrbt18", [](double x, double y, double z) { Efect(kEfectFigure, 17, x + 16, y, z); }),
    N("dmmrbt2", [](double x, double y, double z) { Efect(kEfectFigure, 1, x + 16, y, z); }),
    N("dmmrbt3", [](double x, double y, double z) { Efect(kEfectFigure, 2, x + 16, y, z); }),
    N("dmmrbt4", [](double x, double y, double z) { Efect(kEfectFigure, 3, x, y, z); }),
    N("dmmrbt5", [](double x, double y, double z) { Efect(kEfectFigure, 4, x, y, z); }),
    N("dmmrbt6", [](double x, double y, double z) { Efect(kEfectFigure, 5, x + 16, y, z); }),
    N("dmmrbt7", [](double x, double y, double z) { Efect(kEfectFigure, 6, x, y, z); }),
    N("dmmrbt8", [](double x, double y, double z) { Efect(kEfectFigure, 7, x + 16, y, z); }),
    N("dmmrbt9", [](double x, double y, double z) { Efect(kEfectFigure, 8, x + 16, y, z); }),
    N("dmpri", [](double x, double y, double z) { Efect(kEfectDmpri, 0, x + 16, y, z); }, [] { return g_storyProgress < 670; }),
    N("dokasen", [](double x, double y, double z) { Gimmick(15, 0, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagFuseBurnt] == 0; }),
    N("dokasen2", [](double x, double y, double z) { Gimmick(15, 1, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagSecondFuseBurnt] == 0; }),
    N("ending", MakeEnding),
    N("evkd001", [](double x, double y, double z) { Actor(0, 0, x, y, z); Actor(1, 0, x, y, z); }, [] { return g_storyProgress < 10; }),
    N("evkd002", [](double x, double y, double z) { Actor(2, 0, x + 16, y, z); Actor(3, 0, x - 64, y - 112, z); Actor(4, 0, x + 16, y - 384, z - 64); }, [] { return g_storyProgress < 30; }),
    N("evkd003", [](double x, double y, double z) { Actor(5, 0, x + 16, y, z); Actor(6, 0, x + 16, y, z + 144); Actor(7, 0, x + 320, y, z + 48); Actor(8, 0, x - 320, y, z - 132); Actor(9, 0, -64, y, z - 168); }, [] { return g_storyProgress < 40; }),
    N("evkd004", [](double x, double y, double z) { if (g_storyProgress < 100) Actor(10, 0, x + 16, y, z); if (g_storyProgress < 70) { Actor(11, 0, x + 16, y, z + 672); for (int v = 0; v <= 5; ++v) Actor(12, v, x + 16, y, z); } }),
    N("evkd005", [](double x, double y, double z) { Actor(13, 0, x + 16, y, z); }, [] { return g_storyProgress < 100; }),
    N("evkd006", [](double x, double y, double z) { Actor(15, 0, x - 320, y, z - 72); Actor(14, 0, x + 16, y, z); }, [] { return g_storyProgress < 110; }),
    N("evkd007", [](double x, double y, double z) { Actor(16, 0, x + 48, y, z); Actor(17, 0, x - 16, y, z); Actor(18, 0, x + 48, y, z); }, [] { return g_storyProgress < 120; }),
    N("evkd008", [](double x, double y, double z) { Actor(19, 0, x, y - 384, z); }, [] { return g_storyProgress < 150; }),
    N("evkd009", [](double x, double y, double z) { Actor(20, 0, x + 16, y, z); Actor(21, 0, x - 320, y, z - 72); }, [] { return g_storyProgress < 170; }),
    N("evkd010", [](double x, double y, double z) { Actor(22, 0, x + 16, y - 384, z); }, [] { return g_storyProgress < 180; }),
    N("evkd011", [](double x, double y, double z) { Actor(23, 0, x + 16, y, z); }, [] { return g_storyProgress < 220; }),
    N("evkd012", [](double x, double y, double z) { Actor(24, 0, x + 16, y - 384, z); }, [] { return g_storyProgress < 230; }),
    N("evkd013", [](double x, double y, double z) { Actor(25, 0, x + 16, y - 384, z); Actor(26, 0, x - 64, y - 384, z); Actor(27, 0, x, y, z); Actor(28, 0, x + 16, y - 250, z); Actor(49, 0, x, y, z); Actor(49, 1, x, y, z); }, [] { return g_storyProgress < 240; }),
    N("evkd014", [](double x, double y, double z) { Actor(50, 0, x - 16, y, z); Actor(51, 0, x + 48, y, z); }, [] { return g_storyProgress < 250; }),
    N("evkd015", [](double x, double y, double z) { Actor(52, 0, x - 16, y, z); Actor(53, 0, x + 48, y, z); }, [] { return g_storyProgress < 260; }),
    N("evkd016", [](double x, double y, double z) { Actor(54, 0, x, y, z - 192); Actor(55, 0, x + 32, y, z - 192); Actor(56, 0, x + 16, y, z); }, [] { return g_storyProgress < 290; }),
    N("evkd017", [](double x, double y, double z) { Actor(57, 0, x + 16, y, z - 72); Actor(58, 0, x + 16, y, z - 120); Efect(kEfectPuffingFigure, 0, x + 16, y, z - 120); }, [] { return g_storyProgress < 310; }),
    N("evkd018", [](double x, double y, double z) { Actor(59, 0, x - 32, y, z); Actor(60, 0, x + 64, y, z); Actor(61, 0, x + 16, y, z); Efect(kEfectEvkd018Figure, 0, x + 16, y, z); Actor(62, 0, x + 16, y + 32, z - 240); Actor(63, 0, x + 16, y + 32, z - 240); }, [] { return g_storyProgress < 320; }),
    N("evkd019", [](double x, double y, double z) { Actor(64, 0, x - 16, y, z); Actor(65, 0, x + 48, y, z); }, [] { return g_storyProgress < 330; }),
    N("evkd020", [](double x, double y, double z) { Actor(70, 0, x + 16, y, z - 24); Actor(71, 0, x - 16, y + 32, z - 96); Actor(72, 0, x + 48, y + 32, z - 96); Actor(73, 0, x - 16, y + 32, z - 192); Actor(74, 0, x + 48, y + 32, z - 192); Actor(75, 0, x - 16, y + 32, z - 192); Actor(75, 1, x + 48, y + 32, z - 192); Actor(76, 0, x, y - 384, z); }, [] { return g_storyProgress < 380; }),
    N("evkd021", [](double x, double y, double z) { Actor(77, 0, x - 16, y, z); Actor(78, 0, x + 48, y, z); }, [] { return g_storyProgress < 400; }),
    N("evkd022", [](double x, double y, double z) { Actor(79, 0, x + 16, y, z); }, [] { return g_storyProgress < 460; }),
    N("evkd023", [](double x, double y, double z) { Actor(80, 0, x + 16, y, z); }, [] { return g_storyProgress < 470; }),
    N("evkd024", [](double x, double y, double z) { Actor(81, 0, x + 16, y, z - 12); Actor(82, 0, x - 48, y, z + 240); Actor(86, 0, x + 16, y, z - 36); Actor(83, 0, x + 16, y + 16, z - 240); Actor(84, 0, x + 16, y + 16, z - 240); Actor(85, 0, x + 16, y + 16, z - 240); }, [] { return g_storyProgress < 480; }),
    N("evkd025", [](double x, double y, double z) { Actor(87, 0, x + 16, y, z); Actor(88, 0, x + 16, y, z); Actor(89, 0, x + 16, y, z); }, [] { return g_storyProgress < 490; }),
    N("evkd026", [](double x, double y, double z) { Actor(90, 0, x + 16, y, z); }, [] { return g_storyProgress < 520; }),
    N("evkd027", [](double x, double y, double z) { Gimmick(61, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 530; }),
    N("evkd028", [](double x, double y, double z) { Gimmick(61, 1, 0, 0, x, y, z); }, [] { return g_storyProgress < 540; }),
    N("evkd029", [](double x, double y, double z) { Gimmick(61, 2, 0, 0, x, y, z); }, [] { return g_storyProgress < 550; }),
    N("evkd030", [](double x, double y, double z) { Gimmick(61, 3, 0, 0, x, y, z); }, [] { return g_storyProgress < 560; }),
    N("evkd031", [](double x, double y, double z) { Gimmick(61, 4, 0, 0, x, y, z); }, [] { return g_storyProgress < 570; }),
    N("evkd032", [](double x, double y, double z) { Actor(91, 0, x, y, z); Actor(92, 0, x, y, z); Actor(93, 0, x, y, z); Actor(94, 0, x, y, z + 12); }, [] { return g_storyProgress < 590; }),
    N("evkd033", [](double x, double y, double z) { Actor(95, 0, x, y, z); Actor(96, 0, x, y, z); Actor(97, 0, x, y, z); Actor(98, 0, x + 16, y, z); Actor(99, 0, x + 16, y, z + 120); Actor(100, 0, x + 16, y - 160, z + 120); Actor(101, 0, x, y, z); Actor(101, 1, x, y, z); }, [] { return g_storyProgress < 620; }),
    N("evkd034", [](double x, double y, double z) { Actor(102, 0, x + 16, y - 480, z); }, [] { return g_storyProgress < 630; }),
    N("evkd035", [](double x, double y, double z) { Actor(103, 0, x, y, z); Actor(104, 0, x - 32, y, z + 24); Actor(104, 1, x + 32, y, z + 24); }, [] { return g_storyProgress < 640; }),
    N("evkd036", [](double x, double y, double z) { Actor(106, 0, x - 64, y, z); Actor(105, 0, x + 64, y, z); Actor(107, 0, x - 224, y, z); }, [] { return g_storyProgress < 660; }),
    N("evkd037", [](double x, double y, double z) { Actor(108, 0, x, y, z); }, [] { return g_storyProgress < 680; }),
    N("evkd038", [](double x, double y, double z) { Actor(109, 0, x - 96, y, z - 48); Actor(110, 0, x + 16, y - 400, z); Actor(111, 0, x - 64, y - 400, z); }, [] { return g_storyProgress < 710; }),
    N("evkd039", [](double x, double y, double z) { Actor(112, 0, x, y, z); }, [] { return g_storyProgress < 720; }),
    N("evkd040", [](double x, double y, double z) { Actor(113, 0, x, y, z); Actor(114, 0, x, y, z); Actor(115, 0, x, y, z); Actor(116, 0, x - 16, y - 450, z); Actor(117, 0, x - 16, y, z); Actor(118, 0, x - 16, y - 300, z + 96); Actor(119, 0, x - 16, y, z); }, [] { return g_storyProgress < 730; }),
    N("evkd041", [](double x, double y, double z) { SpawnObject(new C_gattaiChara(x, y, z), ListEnd::Front); Actor(120, 0, x - 8, y - 120, z - 32); }, [] { return g_storyProgress < 740; }),
    N("evkd042", [](double x, double y, double z) { Actor(121, 0, x, y, z); Actor(122, 0, x, y, z); Actor(123, 0, x, y, z); Actor(124, 0, x, y, z); Actor(125, 0, x, y, z); Actor(126, 0, x, y, z); }, [] { return g_storyProgress >= 40 && g_storyProgress <= 749; }),
    N("evkd043", [](double x, double y, double z) { Actor(127, 0, x, y, z); Actor(128, 0, x, y, z); Actor(129, 0, x, y, z); Actor(130, 0, x, y, z + 339); }, [] { return g_storyProgress < 770; }),
    N("evkd044", [](double x, double y, double z) { Actor(131, 0, x, y, z); Actor(132, 0, x, y, z); Actor(133, 0, x, y, z + 384); }, [] { return g_storyProgress < 780; }),
    N("evkd045", [](double x, double y, double z) { Actor(134, 0, x, y, z); Actor(135, 0, x, y, z + 336); }, [] { return g_storyProgress < 790; }),
    N("evkd046", [](double x, double y, double z) { Actor(136, 0, x, y, z); Actor(137, 0, x, y, z); Actor(138, 0, x, y, z); Actor(139, 0, x, y - 32, z + 312); }, [] { return g_storyProgress < 800; }),
    N("evkd047", [](double x, double y, double z) { Actor(140, 0, x + 16, y, z); }, [] { return g_storyProgress == 800; }),
    N("evkd048", [](double x, double y, double z) { Actor(141, 0, x - 16, y, z); }, [] { return g_storyProgress == 810; }),
    N("fireworu", [](double x, double y, double z) { Gimmick(29, 2, 0, 0, x, y - 64, z); Gimmick(29, 2, 0, 0, x, y - 128, z); }),
    N("gameover", MakeGameover),
    N("gsuiti", [](double x, double y, double z) { Gimmick(6, 0, 0, 0, x, y, z); }),
    N("haguguru", [](double x, double y, double z) { Efect(kEfectGear, 4, x + 16, y + 8, z - 12); }),
    N("hagugurur", [](double x, double y, double z) { Efect(kEfectGear, 5, x + 16, y + 8, z - 12); }),
    N("haguruh", [](double x, double y, double z) { Efect(kEfectGear, 0, x, y + 8, z); }),
    N("hagurum", [](double x, double y, double z) { Efect(kEfectGear, 1, x, y + 8, z); }),
    N("hirodai", [](double x, double y, double z) { Block(7, x, y, z); }),
    N("hitotume", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykHitotume(x, y), ListEnd::Front); }),
    N("hiyatyu", [](double x, double y, double z) { Gimmick(52, 0, 0, 0, x, y, z); }),
    N("hunsui", [](double x, double y, double z) { Efect(kEfectFountainWater, 0, x, y - 32, z); Efect(kEfectFountainBobbing, 0, x, y - 37, z); Efect(kEfectFountainStill, 0, x, y - 21, z); }),
    N("kabosu1", [](double x, double y, double z) { Gimmick(9, 0, 0, 0, x + 16, y, z); }),
    N("kabosu2", [](double x, double y, double z) { Gimmick(9, 1, 0, 0, x + 16, y, z); }),
    N("kabosu3", [](double x, double y, double z) { Gimmick(9, 2, 0, 0, x + 16, y, z); }),
    N("kabosu4", [](double x, double y, double z) { Gimmick(9, 3, 0, 0, x + 16, y, z); }),
    N("kaisen", [](double x, double y, double z) { SpawnObject(new C_kaitenSenro(x, y, z), ListEnd::Front); }),
    N("kamezu1", [](double x, double y, double z) { Actor(66, 0, x + 16, y, z); }, [] { return g_storyProgress < 370; }),
    N("kamezu2", [](double x, double y, double z) { Actor(67, 0, x + 16, y, z); }, [] { return g_storyProgress < 370; }),
    N("kamezu3", [](double x, double y, double z) { Actor(68, 0, x + 16, y, z); }, [] { return g_storyProgress < 370; }),
    N("kamezu4", [](double x, double y, double z) { Actor(69, 0, x + 16, y, z); }, [] { return g_storyProgress < 370; }),
    N("kanbet", [](double x, double y, double z) { Efect(kEfectKanbet1, 0, x + 16, y - 32, z - 12); Efect(kEfectKanbet2, 0, x + 16, y - 16, z - 12); Efect(kEfectKanbet3, 0, x + 16, y, z - 12); Efect(kEfectKanbet4, 0, x + 16, y + 16, z - 12); Efect(kEfectKanbetShade, 0, x + 16, y + 16, z - 12); }),
    N("kanbeth", [](double x, double y, double z) { Efect(kEfectKanbeth1, 0, x + 16, y - 32, z - 12); Efect(kEfectKanbeth2, 0, x + 16, y - 16, z - 12); Efect(kEfectKanbeth3, 0, x + 16, y, z - 12); Efect(kEfectKanbeth4, 0, x + 16, y + 16, z - 12); Efect(kEfectKanbetShade, 0, x + 16, y + 16, z - 12); }),
    N("kanbetw", [](double x, double y, double z) { Efect(kEfectWideSignTop, 0, x + 16, y - 16, z - 12); Efect(kEfectKanbetw1, 0, x + 16, y, z - 12); Efect(kEfectKanbetw2, 0, x + 16, y + 16, z - 12); Efect(kEfectWideSignShade, 0, x + 16, y + 16, z - 12); }),
    N("kanbukw", [](double x, double y, double z) { Efect(kEfectWideSignTop, 0, x + 16, y - 12, z - 12); Efect(kEfectKanbukw1, 0, x + 16, y + 4, z - 12); Efect(kEfectKanbukw2, 0, x + 16, y + 20, z - 12); Efect(kEfectWideSignShade, 0, x + 16, y + 20, z - 12); }),
    N("kanib", [](double x, double y, double z) { Efect(kEfectKanib1, 0, x + 16, y - 32, z - 12); Efect(kEfectKanib2, 0, x + 16, y - 16, z - 12); Efect(kEfectKanib3, 0, x + 16, y, z - 12); Efect(kEfectKanib4, 0, x + 16, y + 16, z - 12); Efect(kEfectKanibShade, 0, x + 16, y + 16, z - 12); }),
    N("kanibh", [](double x, double y, double z) { Efect(kEfectKanibh1, 0, x + 16, y - 32, z - 12); Efect(kEfectKanibh2, 0, x + 16, y - 16, z - 12); Efect(kEfectKanibh3, 0, x + 16, y, z - 12); Efect(kEfectKanibh4, 0, x + 16, y + 16, z - 12); Efect(kEfectKanibShade, 0, x + 16, y + 16, z - 12); }),
    N("kanitew", [](double x, double y, double z) { Efect(kEfectWideSignTop, 0, x + 16, y - 24, z - 12); Efect(kEfectKanitew1, 0, x + 16, y - 8, z - 12); Efect(kEfectKanitew2, 0, x + 16, y + 8, z - 12); Efect(kEfectWideSignShade, 0, x + 16, y + 8, z - 12); }),
    N("kansakw", [](double x, double y, double z) { Efect(kEfectWideSignTop, 0, x + 16, y - 12, z - 12); Efect(kEfectKansakw1, 0, x + 16, y + 4, z - 12); Efect(kEfectKansakw2, 0, x + 16, y + 20, z - 12); Efect(kEfectWideSignShade, 0, x + 16, y + 20, z - 12); }),
    N("karakasa", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykKarakasa(x, y), ListEnd::Front); }),
    N("keihin1", [](double x, double y, double z) { CranePrize(1, 1, x, y, z); }, [] { return g_storyProgress >= 610 || g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("keihin2", [](double x, double y, double z) { CranePrize(1, 2, x, y, z); }, [] { return g_storyProgress >= 610 || g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("keihin3", [](double x, double y, double z) { CranePrize(2, 3, x, y, z); }, [] { return g_storyProgress >= 610 || g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("keihin4", [](double x, double y, double z) { CranePrize(1, 4, x, y, z); }, [] { return g_storyProgress >= 610 || g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("keihin5", [](double x, double y, double z) { CranePrize(2, 5, x, y, z); }, [] { return g_storyProgress >= 610 || g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("keihinm", [](double x, double y, double z) { Gimmick(31, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagCraneKeyPrize] == 0; }),
    N("kidaiya", [](double x, double y, double z) { Gimmick(56, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 330; }),
    N("klifth", [](double x, double y, double z) { Gimmick(18, 3, 0, 0, x, y, z); }),
    N("klifthd", [](double x, double y, double z) { Gimmick(19, 3, 0, 0, x, y, z); }),
    N("kliftm", [](double x, double y, double z) { Gimmick(18, 1, 0, 0, x, y, z); }),
    N("kliftmd", [](double x, double y, double z) { Gimmick(19, 1, 0, 0, x, y, z); }),
    N("kliftmn", [](double x, double y, double z) { Gimmick(18, 1, 1, 0, x, y, z); }),
    N("klifts", [](double x, double y, double z) { Gimmick(18, 2, 0, 0, x, y, z); }),
    N("kliftsd", [](double x, double y, double z) { Gimmick(19, 2, 0, 0, x, y, z); }),
    N("kliftsh", [](double x, double y, double z) { Gimmick(18, 2, 0, 4, x, y, z); }),
    N("kliftu", [](double x, double y, double z) { Gimmick(18, 0, 0, 0, x, y, z); }),
    N("kliftud", [](double x, double y, double z) { Gimmick(19, 0, 0, 0, x, y, z); }),
    N("kliftuh", [](double x, double y, double z) { Gimmick(18, 0, 0, 4, x, y, z); }),
    N("kmhun", [](double x, double y, double z) { Efect(kEfectKmhun, 0, x + 16, y - 48, z); }, [] { return g_storyProgress < 740; }),
    N("kmhuns", [](double x, double y, double z) { Efect(kEfectKmhun, 0, x + 16, y - 48, z); }, [] { return g_storyProgress >= 740; }),
    N("kmlifth", [](double x, double y, double z) { Gimmick(21, 3, 0, 0, x, y, z); }),
    N("kmliftm", [](double x, double y, double z) { Gimmick(21, 1, 0, 0, x, y, z); }),
    N("kmliftu", [](double x, double y, double z) { Gimmick(21, 0, 0, 0, x, y, z); }),
    N("ksinden", [](double x, double y, double z) { Efect(kEfectKsinden, 0, x + 16, y - 152, z - 60); if (g_storyProgress < 660) { Efect(kEfectKsindenLower, 0, x + 15, y - 32, z - 156); Efect(kEfectKsindenUpper, 0, x + 15, y - 87, z - 156); } }),
    N("ksusih", [](double x, double y, double z) { for (int k = 0; k < 8; ++k) Gimmick(24, 3, k % 6, 0, x - 216 * k, y, z); }),
    N("ksusim", [](double x, double y, double z) { for (int k = 0; k < 8; ++k) Gimmick(24, 1, k % 6, 0, x + 216 * k, y, z); }),
    N("ksusis", [](double x, double y, double z) { for (int k = 0; k < 4; ++k) Gimmick(24, 2, k, 0, x, y, z - 216 * k); }),
    N("ksusiu", [](double x, double y, double z) { for (int k = 0; k < 4; ++k) Gimmick(24, 0, (k + 2) % 6, 0, x, y, z + 216 * k); }),
    N("kuihan1", [](double x, double y, double z) { Gimmick(16, 0, 0, 0, x, y, z); }),
    N("kuihan2", [](double x, double y, double z) { Gimmick(16, 1, 0, 0, x, y, z); }),
    N("kuihan3", [](double x, double y, double z) { Gimmick(16, 2, 0, 0, x, y, z); }),
    N("kuihan4", [](double x, double y, double z) { Gimmick(16, 3, 0, 0, x, y, z); }),
    N("kuihan5", [](double x, double y, double z) { Gimmick(16, 4, 1, 0, x, y, z); }),
    N("kuihan6", [](double x, double y, double z) { Gimmick(16, 5, 1, 0, x, y, z); }),
    N("kuihan7", [](double x, double y, double z) { Gimmick(16, 6, 1, 0, x, y, z); }),
    N("kuihan8", [](double x, double y, double z) { Gimmick(16, 7, 1, 0, x, y, z); }),
    N("kurapika", [](double x, double y, double z) { Efect(kEfectKurapika, 0, x, y + 16, z); }),
    N("kyoyasi", [](double x, double y, double z) { Efect(kEfectKyoyasiFoot, 0, x + 16, y - 176, z - 12); Efect(kEfectKyoyasiSecond, 0, x + 16, y - 471, z - 12); for (int k = 2; k <= 4; ++k) Efect(kEfectKyoyasiUpper, 0, x + 16, y - 176 - 295 * k, z - 12); }),
    N("kyuden", [](double x, double y, double z) { Efect(kEfectKyuden, 0, x + 16, y - 133, z - 17); }),
    N("magisu2", [](double x, double y, double z) { Gimmick(63, 29, 0, 0, x + 16, y, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue2] == 0; }),
    N("magisu3", [](double x, double y, double z) { Gimmick(63, 30, 0, 0, x, y, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue3] == 0; }),
    N("magisu4", [](double x, double y, double z) { Gimmick(63, 31, 0, 0, x, y, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue4] == 0; }),
    N("magisu6", [](double x, double y, double z) { Gimmick(63, 33, 0, 0, x, y, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue6] == 0; }),
    N("maobtn1", [](double x, double y, double z) { Gimmick(66, 38, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton1] == 0; }),
    N("maobtn10", [](double x, double y, double z) { Gimmick(66, 47, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton10] == 0; }),
    N("maobtn2", [](double x, double y, double z) { Gimmick(66, 39, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton2] == 0; }),
    N("maobtn3", [](double x, double y, double z) { Gimmick(66, 40, 0, 0, x + 16, y, z + 12); }, [] { return g_eventFlags[kFlagCastleButton3] == 0; }),
    N("maobtn4", [](double x, double y, double z) { Gimmick(66, 41, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton4] == 0; }),
    N("maobtn5", [](double x, double y, double z) { Gimmick(66, 42, 0, 0, x + 16, y, z); }, [] { return g_eventFlags[kFlagCastleButton5] == 0; }),
    N("maobtn7", [](double x, double y, double z) { Gimmick(66, 44, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton7] == 0; }),
    N("maobtn8", [](double x, double y, double z) { Gimmick(66, 45, 0, 0, x + 16, y, z + 12); }, [] { return g_eventFlags[kFlagCastleButton8] == 0; }),
    N("maobtn9", [](double x, double y, double z) { Gimmick(66, 46, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagCastleButton9] == 0; }),
    N("maojoh", [](double x, double y, double z) { Efect(kEfectMaojohBack, 0, x + 16, y + 348, z); Efect(kEfectMaojohMiddle, 0, x + 16, y + 175, z); Efect(kEfectMaojohFront, 0, x + 16, y + 175, z); Efect(kEfectMaojohRing, 0, x + 16, y + 175, z); Efect(kEfectMaojohRing, 1, x + 16, y + 175, z); Efect(kEfectMaojohRing, 2, x + 16, y + 175, z); Efect(kEfectMaojohRing, 3, x + 16, y + 175, z); Efect(kEfectMaojohPacer, 0, x + 16, y + 127, z); }),
    N("maomv1", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(0, 0); MoveKodogu(1, 0); }),
    N("maomv2", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(2, 0); MoveKodogu(3, 0); }),
    N("maomv3", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(4, 0); MoveKodogu(3, 0); }),
    N("maomv4", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(6, 0); MoveKodogu(7, 0); MoveKodogu(8, 0); MoveKodogu(9, 0); }),
    N("maomv5", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(10, 0); MoveKodogu(11, 0); }),
    N("maomv6", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(17, 0); MoveKodogu(3, 1); MoveKodogu(11, 1); MoveKodogu(18, 0); MoveKodogu(19, 0); }),
    N("maomv7", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { MoveKodogu(20, 0); MoveKodogu(21, 0); }),
    N("maonote", [](double x, double y, double z) { Efect(kEfectMaonote, 0, x - 2, y + 16, z + 6); }, [] { return g_storyProgress >= 810; }),
    N("mayobatu", [](double x, double y, double z) { Efect(kEfectMayobatu, 0, x + 16, y - 48, z + 12); }, [] { return g_storyProgress < 160; }),
    N("megamizo", [](double x, double y, double z) { Gimmick(65, 0, 0, 0, x + 16, y, z); }, [] { return g_storyProgress < 730; }),
    N("merigo", [](double x, double y, double z) { for (int k = 0; k < 8; ++k) Efect(kEfectCarouselHorse, 45 * k, x + 16, y, z - 16); Efect(kEfectCarouselTop, 0, x + 16, y - 96, z - 16); }),
    N("minibr", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { SpawnObject(new C_miniBoat(), ListEnd::Front); }),
    N("mizukabe", [](double x, double y, double z) { for (int k = 0; k < 16; ++k) SpawnObject(new C_mizuKabe(x - 16, y - 8 + 16 * k, z + 6), ListEnd::Front); }),
    N("monban", [](double x, double y, double z) { Gimmick(46, 0, 0, 0, x + 16, y, z - 16); }),
    N("monbanm", [](double x, double y, double z) { Gimmick(46, 1, 0, 0, x + 16, y, z - 16); }),
    N("moti", [](double x, double y, double z) { Gimmick(3, 0, 0, 0, x + 16, y, z); }),
    N("motic", [](double x, double y, double z) { Gimmick(3, 0, 0, 0, x, y, z); }),
    N("motick", [](double x, double y, double z) { Gimmick(3, 1, 0, 0, x, y, z); }),
    N("mssumi1", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagCraneKeyPrize] != 0; }),
    N("mssumi2", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue2] != 0; }),
    N("mssumi3", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue3] != 0; }),
    N("mssumi4", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x + 16, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue4] != 0; }),
    N("mssumi5", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue5] != 0; }),
    N("mssumi6", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue6] != 0; }),
    N("mssumi7", [](double x, double y, double z) { Efect(kEfectMssumi, 0, x, y - 32, z); }, [] { return g_storyProgress < 610 && g_eventFlags[kFlagMagicStatue7] != 0; }),
    N("msuisyo", [](double x, double y, double z) { Gimmick(12, 0, 0, 0, x, y, z); }),
    N("mutekiba", [](double x, double y, double z) { for (int k = 0; k < 6; ++k) Gimmick(48, k, 0, 0, x + 48 + 128 * k, y, z); }, [] { return g_storyProgress < 750; }),
    N("mzpre", [](double x, double y, double z) { Gimmick(64, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 670; }),
    N("nabeho", [](double x, double y, double z) { Efect(kEfectNabeho, 0, x + 16, y, z - 12); }, [] { return g_storyProgress < 30 || g_storyProgress > 809; }),
    N("namisei", MakeWaves),
    N("nantoka", [](double x, double y, double z) { Gimmick(54, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 190; }),
    N("nazogyo", [](double x, double y, double z) { Gimmick(20, 0, 0, 0, x, y, z); }),
    N("ngkmon", [](double x, double y, double z) { Gimmick(58, 0, 0, 0, x + 16, y, z); }, [] { return g_storyProgress < 350; }),
    N("niseyuka", [](double x, double y, double z) { for (int k = 0; k < 3; ++k) Gimmick(57, 0, 0, 0, x + 16 + 64 * k, y - 20, z - 60); }, [] { return g_storyProgress < 300; }),
    N("oksaku", [](double x, double y, double z) { Gimmick(60, 0, 0, 0, x + 16, y - 24, z); }, [] { return g_storyProgress < 510; }),
    N("omiseo", [](double, double, double) { SpawnObject(new C_omise(), ListEnd::Front); }),
    N("onesui", [](double x, double y, double z) { Gimmick(35, 0, 0, 0, x, y, z); }),
    N("oyagate", [](double x, double y, double z) { Efect(kEfectOyagate, 0, x + 16, y - 72, z + 12); }),
    N("oyamaeki", [](double x, double y, double z) { Efect(kEfectOyamaeki, 0, x + 16, y - 152, z + 12); }),
    N("pdoor", [](double x, double y, double z) { Gimmick(4, 0, 0, 0, x + 16, y, z); }, [] { return g_storyProgress < 290; }),
    N("pkuri1", [](double x, double y, double z) { Gimmick(10, 0, 0, 0, x, y, z); }),
    N("pkuri2", [](double x, double y, double z) { Gimmick(10, 1, 0, 0, x, y, z); }),
    N("pkuri3", [](double x, double y, double z) { Gimmick(10, 2, 0, 0, x, y, z); }),
    N("pkuri4", [](double x, double y, double z) { Gimmick(10, 3, 0, 0, x, y, z); }),
    N("pkuri5", [](double x, double y, double z) { Gimmick(10, 4, 0, 0, x, y, z); }),
    N("pkuri6", [](double x, double y, double z) { Gimmick(10, 5, 0, 0, x, y, z); }),
    N("pkuri7", [](double x, double y, double z) { Gimmick(10, 6, 0, 0, x, y, z); }),
    N("pkuri8", [](double x, double y, double z) { Gimmick(10, 7, 0, 0, x, y, z); }),
    N("rekui1", [](double x, double y, double z) { Gimmick(44, 0, 0, 0, x, y, z); }),
    N("rekui2", [](double x, double y, double z) { Gimmick(44, 1, 0, 0, x, y, z); }),
    N("rekui3", [](double x, double y, double z) { Gimmick(44, 2, 0, 0, x, y, z); }),
    N("rekui4", [](double x, double y, double z) { Gimmick(44, 3, 0, 0, x, y, z); }),
    N("resmv1", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { HanyoDraw(1); MoveKodogu(12, 0); }),
    N("resmv2", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { HanyoDraw(2); MoveKodogu(13, 0); MoveKodogu(14, 0); MoveKodogu(15, 0); MoveKodogu(16, 0); }),
    N("resyasen", []([[maybe_unused]] double x, double y, double z) { for (int k = 0; k < 4; ++k) Efect(kEfectTrainScenery, 0, 512 + 1024 * k, y - 8, z + 12); }),
    N("rokeba", [](double x, double y, double z) { Gimmick(51, 0, 0, 0, x + 16, y, z); }),
    N("rosoku1", [](double x, double y, double z) { Gimmick(7, 0, 0, 0, x, y, z); }),
    N("rosoku2", [](double x, double y, double z) { Gimmick(7, 1, 0, 0, x, y, z); }),
    N("rosoku3", [](double x, double y, double z) { Gimmick(7, 2, 0, 0, x, y, z); }),
    N("rosoku4", [](double x, double y, double z) { Gimmick(7, 3, 0, 0, x, y, z); }),
    N("rosokuf1", [](double x, double y, double z) { Gimmick(8, 0, 0, 0, x, y, z); }),
    N("rosokuf2", [](double x, double y, double z) { Gimmick(8, 1, 0, 0, x, y, z); }),
    N("rosokuf3", [](double x, double y, double z) { Gimmick(8, 2, 0, 0, x, y, z); }),
    N("rosokuf4", [](double x, double y, double z) { Gimmick(8, 3, 0, 0, x, y, z); }),
    N("rougankyo", [](double x, double y, double z) { Gimmick(53, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 90; }),
    N("royado", [](double x, double y, double z) { Gimmick(45, 0, 0, 0, x + 16, y, z); }),
    N("royadon", [](double x, double y, double z) { Gimmick(45, 1, 0, 0, x + 16, y, z); }),
    N("rzgame", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { SpawnObject(new C_rizumuGame(), ListEnd::Front); }),
    N("sakaten", [](double x, double y, double z) { Efect(kEfectSakaten, 0, x + 16, y - 56, z - 12); }),
    N("sekigai", [](double x, double y, double z) { Gimmick(47, 0, 0, 0, x, y, z - 16); }),
    N("sendoor", [](double x, double y, double z) { Efect(kEfectSendoor, 0, x + 16, y - 8, z - 12); Efect(kEfectSendoor, 0, x + 16, y - 40, z - 12); Efect(kEfectSendoor, 0, x + 16, y - 56, z - 12); }),
    N("sendoork", [](double x, double y, double z) { Efect(kEfectSendoork, 0, x, y - 8, z - 12); Efect(kEfectSendoork, 0, x, y - 40, z - 12); }),
    N("senpuki", [](double x, double y, double z) { Gimmick(5, 0, 0, 0, x + 16, y, z); }),
    N("senrob", [](double x, double y, double z) { Block(9, x + 16, y, z); }),
    N("senryob", [](double x, double y, double z) { Gimmick(59, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 430; }),
    N("sibuki", [](double x, double y, double z) { Efect(kEfectSplash, 0, x, y - 6, z); }),
    N("sibukiu", [](double x, double y, double z) { Efect(kEfectSplashInEvents, 0, x + 16, y - 6, z); }),
    N("sihako", [](double x, double y, double z) { Gimmick(13, 0, 0, 0, x, y, z); }),
    N("sihakos", [](double x, double y, double z) { Gimmick(13, 1, 1, 0, x, y, z); Gimmick(14, 1, 0, 0, x, y - 128, z); }),
    N("sindans", [](double x, double y, double z) { Efect(kEfectSindan, 0, x, y, z); }, [] { return g_storyProgress < 670 || g_storyProgress > 739; }),
    N("sindanst", [](double x, double y, double z) { Efect(kEfectSindan, 0, x + 16, y, z - 12); }, [] { return g_storyProgress < 670 || g_storyProgress > 739; }),
    N("smizu", [](double x, double y, double z) { for (int face = 0; face < 3; ++face) SpawnObject(new C_simpleMizu(face, x, y, z), ListEnd::Front); }),
    N("sotodeta", [](double x, double y, double z) { Gimmick(55, 0, 0, 0, x, y, z); }, [] { return g_storyProgress < 210; }),
    N("suiryu", [](double x, double y, double z) { Efect(kEfectWaterFlow, 0, x, y - 4, z); }),
    N("suiryuu", [](double x, double y, double z) { Efect(kEfectWaterFlowInEvents, 0, x + 16, y - 4, z); }),
    N("swgate", [](double x, double y, double z) { Gimmick(2, 300, 0, 0, x + 16, y, z); }),
    N("swgate2", [](double x, double y, double z) { Gimmick(2, 780, 0, 0, x + 16, y, z); }),
    N("syarin", [](double x, double y, double z) { Efect(kEfectWheel, 0, x + 16, y, z); }),
    N("syarinug", [](double x, double y, double z) { Efect(kEfectTurningWheelBig, 0, x + 16, y, z); }),
    N("syarinugt", [](double x, double y, double z) { Efect(kEfectTurningWheel, 0, x + 16, y, z); }),
    N("takehako", [](double x, double y, double z) { Block(8, x + 16, y, z); }),
    N("taokire", [](double x, double y, double z) { Efect(kEfectTaokire, 0, x, y - 20, z + 12); }, [] { return g_storyProgress >= 150 && g_storyProgress <= 209; }),
    N("tenbatu", [](double x, double y, double z) { Gimmick(62, 0, 0, 0, x + 16, y - 38, z + 12); }, [] { return g_storyProgress < 610; }),
    N("tetugosi", [](double x, double y, double z) { Gimmick(33, 0, 0, 0, x + 16, y, z); }, [] { return g_eventFlags[kFlagIronBarsOpen] == 0; }),
    N("title", MakeTitle),
    N("titose0", [](double x, double y, double z) { SpawnObject(new C_titoseame(0, 1, x, y, z), ListEnd::Front); }),
    N("titose1", [](double x, double y, double z) { SpawnObject(new C_titoseame(1, 1, x, y, z), ListEnd::Front); }),
    N("titose2", [](double x, double y, double z) { SpawnObject(new C_titoseame(2, 1, x, y, z), ListEnd::Front); }),
    N("titose3", [](double x, double y, double z) { SpawnObject(new C_titoseame(3, 1, x, y, z), ListEnd::Front); }),
    N("titose4", [](double x, double y, double z) { SpawnObject(new C_titoseame(4, 1, x, y, z), ListEnd::Front); }),
    N("titosecr", [](double x, double y, double z) { SpawnObject(new C_titoseCreate(x, y, z), ListEnd::Front); }),
    N("torace", [](double x, double y, double z) { SpawnObject(new C_torace(x, y, z), ListEnd::Front); Gimmick(67, 0, 0, 0, x, y, z); }, [] { return g_storyProgress >= 620; }),
    N("torogate", [](double x, double y, double z) { Gimmick(1, 0, 0, 0, x, y, z); }),
    N("torokol", [](double x, double y, double z) { SpawnObject(new C_toroko(3, x, y, z), ListEnd::Front); }),
    N("torokor", [](double x, double y, double z) { SpawnObject(new C_toroko(1, x, y, z), ListEnd::Front); }),
    N("tosenbo", [](double x, double y, double z) { Gimmick(39, 0, 0, 0, x + 16, y, z); Gimmick(40, 0, 0, 0, x + 16, y, z); }),
    N("tosenboz", [](double x, double y, double z) { Gimmick(42, 0, 0, 0, x, y, z); Gimmick(43, 0, 0, 0, x, y, z); }),
    N("ttake", [](double x, double y, double z) { Gimmick(37, 0, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagBambooCut] == 0; }),
    N("tuhin", [](double x, double y, double z) { Efect(kEfectTuhin, 0, x, y, z); }),
    N("tumiki1", [](double x, double y, double z) { Gimmick(28, 0, 0, 0, x + 16, y, z); }),
    N("tumiki2", [](double x, double y, double z) { Gimmick(28, 1, 0, 0, x + 16, y, z); }),
    N("tumiki3", [](double x, double y, double z) { Gimmick(28, 2, 0, 0, x + 16, y, z); }),
    N("tumiki4", [](double x, double y, double z) { Gimmick(28, 3, 0, 0, x + 16, y, z); }),
    N("tumiki5", [](double x, double y, double z) { Gimmick(28, 4, 0, 0, x + 16, y, z); }),
    N("turihimo", [](double x, double y, double z) { Efect(kEfectRopePost, 0, x - 64, y - 36, z + 8); Efect(kEfectRopePost, 0, x - 64, y - 36, z + 56); Efect(kEfectRopePost, 0, x + 736, y - 36, z + 8); Efect(kEfectRopePost, 0, x + 736, y - 36, z + 56); for (int k = 0; k < 6; ++k) { Efect(kEfectRopeNear, 0, x + 16 + 128 * k, y - 12, z + 24); Efect(kEfectRopeFar, 0, x + 16 + 128 * k, y - 12, z + 72); } }),
    N("tyamise", [](double x, double y, double z) { Efect(kEfectTyamise, 0, x + 16, y - 88, z); }),
    N("tyotinyd", [](double x, double y, double z) { Gimmick(27, 6, 0, 0, x, y, z); }, [] { return g_eventFlags[kFlagLanternYdLit] == 0; }),
    N("tyoutint", [](double x, double y, double z) { Gimmick(27, 3, 1, 0, x, y, z); }, [] { return g_eventFlags[kFlagLanternTLit] == 0; }),
    N("tyoutiny", [](double x, double y, double z) { Gimmick(27, 6, 3, 0, x, y, z); }, [] { return g_eventFlags[kFlagLanternYLit] == 0; }),
    N("tyoutinz", [](double x, double y, double z) { Gimmick(27, 1, 2, 0, x, y, z); }, [] { return g_eventFlags[kFlagLanternZLit] == 0; }),
    N("ucre", [](double x, double y, double z) { Gimmick(32, 0, 0, 0, x + 12, y, z + 6); Gimmick(32, 1, 0, 0, x + 12, y, z - 10); }),
    N("udokan", [](double x, double y, double z) { Efect(kEfectUdokan, 0, x, y - 320, z); }),
    N("ufoarm", [](double x, double y, double z) { SpawnObject(new C_ufoArm(x, y, z), ListEnd::Front); }),
    N("ufobtnr", [](double x, double y, double z) { Gimmick(30, 3, 0, 0, x, y, z + 12); }),
    N("ufobtnu", [](double x, double y, double z) { Gimmick(30, 2, 0, 0, x, y, z + 12); }),
    N("umimv", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { HanyoDraw(0); MoveKodogu(5, 0); }),
    N("vizov", [](double x, double y, double z) { MakeFieldPlayer(x, y, z); }),
    N("whsiro", [](double x, double y, double z) { Efect(kEfectWhsiro, 0, x + 16, y - 269, z - 17); }),
    N("yabumato1", [](double x, double y, double z) { Gimmick(26, 0, 0, 0, x, y, z); }),
    N("yabumato2", [](double x, double y, double z) { Gimmick(26, 1, 0, 0, x, y, z); }),
    N("yabumato3", [](double x, double y, double z) { Gimmick(26, 2, 0, 0, x, y, z); }),
    N("yabumato4", [](double x, double y, double z) { Gimmick(26, 3, 0, 0, x, y, z); }),
    N("yabumato5", [](double x, double y, double z) { Gimmick(26, 4, 0, 0, x, y, z); }),
    N("yabumato6", [](double x, double y, double z) { Gimmick(26, 5, 0, 0, x, y, z); }),
    N("yabuuma", [](double x, double y, double z) { Gimmick(25, 0, 0, 0, x, y, z); }),
    N("yasiha", [](double x, double y, double z) { Gimmick(34, 0, 0, 0, x, y, z); }),
    N("ykdekaha2", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { SpawnObject(new C_ykDekahan(-256.0), ListEnd::Front); }),
    N("ykdekahan", []([[maybe_unused]] double x, [[maybe_unused]] double y, [[maybe_unused]] double z) { SpawnObject(new C_ykDekahan(768.0), ListEnd::Front); }),
    N("ykgyozan", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykGyozan(x, y), ListEnd::Front); }),
    N("ykitibo", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykItibo(x, y), ListEnd::Front); }),
    N("ykkanih", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykKani(1, x, y), ListEnd::Front); }),
    N("ykkaniy", [](double x, double y, [[maybe_unused]] double z) { SpawnObject(new C_ykKani(0, x, y), ListEnd::Front); }),
    N("ylhaseh", [](double x, double y, double z) { Gimmick(50, 3, 2, 0, x + 64, y, z); }),
    N("ylhasehh", [](double x, double y, double z) { Gimmick(50, 3, 3, 0, x + 64, y, z); }),
    N("ylhasem", [](double x, double y, double z) { Gimmick(50, 1, 2, 0, x - 64, y, z); }),
    N("ylhasemh", [](double x, double y, double z) { Gimmick(50, 1, 3, 0, x - 64, y, z); }),
    N("youkan", [](double x, double y, double z) { Efect(kEfectYoukan, 0, x + 16, y - 136, z + 36); }),
    N("yuki", MakeSnow),
    N("zabuten", [](double x, double y, double z) { Gimmick(41, 0, 0, 0, x + 16, y, z); }),
};

// Each family row gives a prefix, a full name length, a filter and a number-taking maker. For
// example, 'takara' with length 9 leaves three characters after its prefix, and 'mrbt' and 'teki'
// with length 7 also leave three. 'takara' passes nullptr for its filter, unlike the other two.
constexpr FieldObjectFamilyRow kFamilies[] = {
    {"mrbt", 7, VillagerPresent, MakeVillager},
    {"takara", 9, nullptr, MakeChest},
    {"teki", 7, SymbolPresent, MakeSymbol},
};

// A negative result means no row is out of order. Moving or adding a row out of order, or
// repeating a name, stops the build at this line.
static_assert(FirstUnsortedName(std::span<const FieldObjectNameRow>(kNames)) < 0,
              "the names stand in byte order, each once");

// At most one row fires for a name: no exact name has a family's length and prefix.
constexpr bool FamiliesApart() {
  // Every row is checked against all three families. The loop runs only at compile time, through
  // the assertion below.
  for (const FieldObjectNameRow& row : kNames)
    for (const FieldObjectFamilyRow& family : kFamilies) {
      // A string_view over the row's literal gives a constexpr size() and starts_with(), which a
      // plain const char* lacks.
      const std::string_view name = row.name;
      // A clash needs both the same length and the same prefix. For example, 'tenbatu' has 7
      // characters but does not start with 'teki', and 'takehako' does not start with 'takara', so
      // neither clashes. A row named 'teki123' would fail.
      if (static_cast<int>(name.size()) == family.length && name.starts_with(family.prefix))
        return false;
    }
  return true;
}
// A new row whose name also fits a family's prefix and length fails the build here rather than
// matching two ways when names are looked up.
static_assert(FamiliesApart());

}  // namespace

// The comma expression makes registration run while this file's statics are initialized. The bool
// only gives the call a place to run, and [[maybe_unused]] covers the fact that nothing reads it.
// The language fixes no order between this and other files' static initializers.
[[maybe_unused]] const bool kFieldObjectNamesRegistered =
    (RegisterFieldObjectNames(kNames, kFamilies), true);
