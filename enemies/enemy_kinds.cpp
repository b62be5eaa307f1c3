// The rows of the enemy kind table: one per kind, the class in its comment.
#include "enemies/enemy_kinds.h"

#include "core/kind_table.h"
#include "enemies/be_baramu.h"
#include "enemies/be_bumeran.h"
#include "enemies/be_daina.h"
#include "enemies/be_denko.h"
#include "enemies/be_gadian.h"
#include "enemies/be_ganman.h"
#include "enemies/be_gekikara.h"
#include "enemies/be_guppy.h"
#include "enemies/be_haikan.h"
#include "enemies/be_haniwa.h"
#include "enemies/be_hekiga.h"
#include "enemies/be_hisyo.h"
#include "enemies/be_kabotya.h"
#include "enemies/be_kaguya.h"
#include "enemies/be_keb.h"
#include "enemies/be_kigurumi.h"
#include "enemies/be_kobura.h"
#include "enemies/be_kohi.h"
#include "enemies/be_kurafan.h"
#include "enemies/be_mahosyo.h"
#include "enemies/be_makenai.h"
#include "enemies/be_mameido.h"
#include "enemies/be_manmosu.h"
#include "enemies/be_mao.h"
#include "enemies/be_megane.h"
#include "enemies/be_metoro.h"
#include "enemies/be_miira.h"
#include "enemies/be_monorisu.h"
#include "enemies/be_mosan.h"
#include "enemies/be_nasuno.h"
#include "enemies/be_ninja.h"
#include "enemies/be_noratoro.h"
#include "enemies/be_obake.h"
#include "enemies/be_oda.h"
#include "enemies/be_patora.h"
#include "enemies/be_pieta.h"
#include "enemies/be_porisu.h"
#include "enemies/be_rakugo.h"
#include "enemies/be_ranpu.h"
#include "enemies/be_ranpu_b.h"
#include "enemies/be_rasubosu.h"
#include "enemies/be_samurai.h"
#include "enemies/be_santa.h"
#include "enemies/be_sarada.h"
#include "enemies/be_sazae.h"
#include "enemies/be_sensui.h"
#include "enemies/be_sensya.h"
#include "enemies/be_sinsotu.h"
#include "enemies/be_sitake.h"
#include "enemies/be_sorry.h"
#include "enemies/be_sukaru.h"
#include "enemies/be_sukopu.h"
#include "enemies/be_sumou.h"
#include "enemies/be_supana.h"
#include "enemies/be_syuten.h"
#include "enemies/be_taihouman.h"
#include "enemies/be_takenoko.h"
#include "enemies/be_taketyan.h"
#include "enemies/be_tankoro.h"
#include "enemies/be_tekkotu.h"
#include "enemies/be_tengu.h"
#include "enemies/be_test.h"
#include "enemies/be_tetumo.h"
#include "enemies/be_tobi.h"
#include "enemies/be_tokei.h"
#include "enemies/be_tokitome.h"
#include "enemies/be_toreja.h"
#include "enemies/be_totemu.h"
#include "enemies/be_totigi.h"
#include "enemies/be_turuhasi.h"
#include "enemies/be_uni.h"
#include "enemies/be_wakame.h"
#include "enemies/be_zutoruta.h"

namespace {

// A row with variant 0 and no maker; every row in kKinds below sets its maker with Make.
constexpr EnemyKindRow Row(int kind) { return {kind, 0, nullptr}; }

// The setters return the builder itself, so calls chain within one expression. The conversion
// turns each finished builder into an EnemyKindRow, which lets the braced list below fill an array
// of rows.
struct RowBuilder {
  EnemyKindRow r;
  // Only the rows whose class takes a constructor argument set this; the others keep 0.
  constexpr RowBuilder& Variant(int v) { r.variant = v; return *this; }
  constexpr RowBuilder& Make(EnemyMaker f) { r.make = f; return *this; }
  constexpr operator EnemyKindRow() const { return r; }
};

// Calls on the returned temporary stay valid until the conversion, because all of them happen
// within the same full expression.
constexpr RowBuilder K(int kind) { return {Row(kind)}; }

// Ignores its int so that it has the same signature as MakeVariant and fits EnemyMaker. It returns
// a freshly allocated enemy built with its default constructor.
template <class Enemy>
C_bEnemy* MakeEnemy(int) {
  return new Enemy();
}

// Passes its int on to the constructor: for example, MakeVariant<C_beZutoruta> given 3 builds the
// sky turtle.
template <class Enemy>
C_bEnemy* MakeVariant(int variant) {
  return new Enemy(variant);
}

// The array index must equal the kind, and the static asserts below check this together with the
// count. Classes that serve several kinds appear once per kind with their variant: clay figure 5
// and 6, Tankoro 10 and 11, Toreja 20 and 21, turtles 32 to 35, Mao 77 and 78, and Denko 66 and
// 80.
constexpr EnemyKindRow kKinds[] = {
    K(0).Make(MakeEnemy<C_beTest>),
    K(1).Make(MakeEnemy<C_beTokei>),
    K(2).Make(MakeEnemy<C_beSinsotu>),
    K(3).Make(MakeEnemy<C_beSanta>),
    K(4).Make(MakeEnemy<C_beSorry>),
    K(5).Variant(0).Make(MakeVariant<C_beHaniwa>),
    K(6).Variant(1).Make(MakeVariant<C_beHaniwa>),
    K(7).Make(MakeEnemy<C_beManmosu>),
    K(8).Make(MakeEnemy<C_beOda>),
    K(9).Make(MakeEnemy<C_beSitake>),
    K(10).Variant(0).Make(MakeVariant<C_beTankoro>),
    K(11).Variant(1).Make(MakeVariant<C_beTankoro>),
    K(12).Make(MakeEnemy<C_beBaramu>),
    K(13).Make(MakeEnemy<C_beMakenai>),
    K(14).Make(MakeEnemy<C_beObake>),  // C_beObake
    K(15).Make(MakeEnemy<C_beMahosyo>),  // C_beMahosyo
    K(16).Make(MakeEnemy<C_beSukaru>),  // C_beSukaru
    K(17).Make(MakeEnemy<C_beKabotya>),  // C_beKabotya
    K(18).Make(MakeEnemy<C_beDaina>),  // C_beDaina
    K(19).Make(MakeEnemy<C_beNoratoro>),  // C_beNoratoro
    K(20).Variant(0).Make(MakeVariant<C_beToreja>),  // C_beToreja
    K(21).Variant(1).Make(MakeVariant<C_beToreja>),  // C_beToreja
    K(22).Make(MakeEnemy<C_beMonorisu>),  // C_beMonorisu
    K(23).Make(MakeEnemy<C_beKobura>),  // C_beKobura
    K(24).Make(MakeEnemy<C_beMiira>),  // C_beMiira
    K(25).Make(MakeEnemy<C_beHekiga>),  // C_beHekiga
    K(26).Make(MakeEnemy<C_bePatora>),  // C_bePatora
    K(27).Make(MakeEnemy<C_beRanpu>),  // C_beRanpu
    K(28).Make(MakeEnemy<C_beGuppy>),  // C_beGuppy
    K(29).Make(MakeEnemy<C_beUni>),  // C_beUni
    K(30).Make(MakeEnemy<C_beSazae>),  // C_beSazae
    K(31).Make(MakeEnemy<C_beMosan>),  // C_beMosan
    K(32).Variant(0).Make(MakeVariant<C_beZutoruta>),  // C_beZutoruta
    K(33).Variant(1).Make(MakeVariant<C_beZutoruta>),  // C_beZutoruta
    K(34).Variant(2).Make(MakeVariant<C_beZutoruta>),  // C_beZutoruta
    K(35).Variant(3).Make(MakeVariant<C_beZutoruta>),  // C_beZutoruta
    K(36).Make(MakeEnemy<C_beMameido>),  // C_beMameido
    K(37).Make(MakeEnemy<C_beWakame>),  // C_beWakame
    K(38).Make(MakeEnemy<C_beSensui>),  // C_beSensui
    K(39).Make(MakeEnemy<C_beHaikan>),  // C_beHaikan
    K(40).Make(MakeEnemy<C_beTengu>),  // C_beTengu
    K(41).Make(MakeEnemy<C_beSyuten>),  // C_beSyuten
    K(42).Make(MakeEnemy<C_beTakenoko>),  // C_beTakenoko
    K(43).Make(MakeEnemy<C_beKaguya>),  // C_beKaguya
    K(44).Make(MakeEnemy<C_beTaketyan>),  // C_beTaketyan
    K(45).Make(MakeEnemy<C_beNinja>),  // C_beNinja
    K(46).Make(MakeEnemy<C_beSamurai>),  // C_beSamurai
    K(47).Make(MakeEnemy<C_beRakugo>),  // C_beRakugo
    K(48).Make(MakeEnemy<C_beSumou>),  // C_beSumou
    K(49).Make(MakeEnemy<C_beTotigi>),  // C_beTotigi
    K(50).Make(MakeEnemy<C_beTotemu>),  // C_beTotemu
    K(51).Make(MakeEnemy<C_beBumeran>),  // C_beBumeran
    K(52).Make(MakeEnemy<C_beGanman>),  // C_beGanman
    K(53).Make(MakeEnemy<C_beNasuno>),  // C_beNasuno
    K(54).Make(MakeEnemy<C_beKohi>),  // C_beKohi
    K(55).Make(MakeEnemy<C_beKigurumi>),  // C_beKigurumi
    K(56).Make(MakeEnemy<C_beTaihouman>),  // C_beTaihouman
    K(57).Make(MakeEnemy<C_beSensya>),  // C_beSensya
    K(58).Make(MakeEnemy<C_beMetoro>),  // C_beMetoro
    K(59).Make(MakeEnemy<C_beTokitome>),  // C_beTokitome
    K(60).Make(MakeEnemy<C_beSarada>),  // C_beSarada
    K(61).Make(MakeEnemy<C_beMegane>),  // C_beMegane
    K(62).Make(MakeEnemy<C_beKurafan>),  // C_beKurafan
    K(63).Make(MakeEnemy<C_beGadian>),  // C_beGadian
    K(64).Make(MakeEnemy<C_beKeb>),  // C_beKeb
    K(65).Make(MakeEnemy<C_bePorisu>),  // C_bePorisu
    K(66).Variant(0).Make(MakeVariant<C_beDenko>),  // C_beDenko
    K(67).Make(MakeEnemy<C_beGekikara>),  // C_beGekikara
    K(68).Make(MakeEnemy<C_beTetumo>),  // C_beTetumo
    K(69).Make(MakeEnemy<C_beSukopu>),  // C_beSukopu
    K(70).Make(MakeEnemy<C_beSupana>),  // C_beSupana
    K(71).Make(MakeEnemy<C_beTuruhasi>),  // C_beTuruhasi
    K(72).Make(MakeEnemy<C_beTobi>),  // C_beTobi
    K(73).Make(MakeEnemy<C_beTekkotu>),  // C_beTekkotu
    K(74).Make(MakeEnemy<C_bePieta>),  // C_bePieta
    K(75).Make(MakeEnemy<C_beRanpuB>),  // C_beRanpuB
    K(76).Make(MakeEnemy<C_beHisyo>),  // C_beHisyo
    K(77).Variant(0).Make(MakeVariant<C_beMao>),  // C_beMao
    K(78).Variant(1).Make(MakeVariant<C_beMao>),  // C_beMao
    K(79).Make(MakeEnemy<C_beRasubosu>),  // C_beRasubosu
    K(80).Variant(1).Make(MakeVariant<C_beDenko>),  // C_beDenko
};

// Adding or removing a row without changing kEnemyKindCount stops the build here.
static_assert(std::size(kKinds) == kEnemyKindCount);
// Evaluated at compile time; as its message states, a kind with no row or with two rows stops the
// build.
static_assert(CheckKindTable<kEnemyKindCount>(std::span<const EnemyKindRow>(kKinds)).Complete(),
              "every enemy kind 0..80 has exactly one row");

// Compares each index with its row's kind. If the rows for kinds 5 and 6 were swapped, i = 5 would
// find kind 6 and the function would answer false.
constexpr bool InKindOrder() {
  for (int i = 0; i < kEnemyKindCount; ++i)
    if (kKinds[i].kind != i) return false;
  return true;
}
static_assert(InKindOrder(), "the rows stand in kind order");

}  // namespace

// Points at the static array, so the span stays valid for the whole run; the asserts above make
// sure it is never empty.
std::span<const EnemyKindRow> EnemyKindTable() { return kKinds; }
