# Fails unless a sound effect, a music track or an effect kind given by its
# bare number is a compile error: PlaySe and PlayBgm take SoundEffect and
# MusicTrack (core/sound_names.h), the scripted map changes take a MusicTrack
# (events/script_steps.h), SpawnEfect an EfectKind (ui/efect.h), and a number
# does not turn into any of them by itself, in a call or in a table row; nor
# does a track pass for a map (events have their own check,
# cmake/check_event_id_typed.cmake). Compiles one small source per case with
# the project's compiler: the named form must compile (so a broken include
# path cannot pass the check), each numbered form must fail on its type.
#   -DSOURCE_DIR=<tree> -DCXX=<compiler> -DWORK_DIR=<scratch folder>
string(CONCAT prelude "#include \"core/assets.h\"\n#include \"events/script_steps.h\"\n"
            "#include \"ui/efect.h\"\n"
            "struct Row { SoundEffect sound; MusicTrack track; };\n")
string(CONCAT named "void Call(C_kikuo& p) {\n  PlaySe(kSeHammer);\n  PlayBgm(kBgmBattle);\n"
          "  CutTo(p, 204, kBgmNone);\n  SpawnEfect(ListEnd::Front, kEfectBlast, 0, 0, 0);\n}\n"
          "constexpr Row kRows[] = {{kSeHammer, kBgmBattle}};\n")
set(case_names effect_call effect_row track_call track_row track_cut_to track_as_map efect_spawn)
set(case_effect_call "void Call() { PlaySe(6); }\n")
set(case_effect_row "constexpr Row kRows[] = {{6, kBgmBattle}};\n")
set(case_track_call "void Call() { PlayBgm(2); }\n")
set(case_track_row "constexpr Row kRows[] = {{kSeHammer, 2}};\n")
set(case_track_cut_to "void Call(C_kikuo& p) { CutTo(p, 204, 5); }\n")
set(case_track_as_map "void Call(C_kikuo& p) { CutTo(p, kBgmBattle, kBgmNone); }\n")
set(case_efect_spawn "void Call() { SpawnEfect(ListEnd::Front, 10, 0, 0, 0); }\n")
set(case_effect_call_type SoundEffect)
set(case_effect_row_type SoundEffect)
set(case_track_call_type MusicTrack)
set(case_track_row_type MusicTrack)
set(case_track_cut_to_type MusicTrack)
set(case_track_as_map_type MusicTrack)
set(case_efect_spawn_type EfectKind)

set(named_fault "sounds, tracks and effect kinds by name do not compile")
string(CONCAT case_fault "a bare number passes for a sound effect, a music track or an effect "
       "kind, or a track for a number (core/sound_names.h, ui/efect.h)")
include(${CMAKE_CURRENT_LIST_DIR}/typed_cases.cmake)
