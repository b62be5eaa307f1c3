# Fails unless an event given by its bare number is a compile error wherever
# an event travels: g_eventId, the trigger, script, villager and villager
# type rows, the starts (StartEvent, StartGimmickEvent) and every switch and
# comparison on an event carry an EventId (core/event_ids.h), a scoped enum;
# a number becomes one only through EventOf, and one passes for a number only
# through EventNumber. Compiles one small source per case with the project's
# compiler: the named forms must compile (so a broken include path cannot
# pass the check), each numbered form must fail on its type.
#   -DSOURCE_DIR=<tree> -DCXX=<compiler> -DWORK_DIR=<scratch folder>
string(CONCAT prelude "#include \"actors/kikuo.h\"\n#include \"actors/murabito_scripts.h\"\n"
            "#include \"actors/murabito_types.h\"\n#include \"core/event_triggers.h\"\n"
            "#include \"core/game_state.h\"\n#include \"events/event_scripts.h\"\n"
            "#include \"field/ev_sikake.h\"\n")
string(CONCAT named "int Call(C_kikuo& p, const EventTrigger& t) {\n"
          "  switch (g_eventId) { case kEventPumpkins: case EventOf(9): break; default: break; }\n"
          "  const EventId e = g_eventId;\n"
          "  switch (e) { case kNoEvent: break; default: break; }\n"
          "  if (g_eventId == kEventPumpkins || e != EventOf(9) || t.eventId == kEventShop)\n"
          "    g_eventId = kNoEvent;\n"
          "  p.StartEvent(EventOf(9), 0);\n  StartGimmickEvent(kEventPumpkins);\n"
          "  return EventNumber(g_eventId);\n}\n"
          "const TriggerRow kTriggers[] = {{2, EventOf(47), 1, 0, 0, 0, 1, 1, 0, 0, -1, {}}};\n"
          "constexpr EventScriptRow kScripts[] = {{EventOf(9), nullptr}};\n"
          "constexpr VillagerScriptRow kVillagers[] = {{EventOf(9), nullptr, nullptr}};\n"
          "constexpr VillagerTypeRow kType = VillagerTypeRow{}.Event(EventOf(9));\n")
set(case_names switch_case switch_cases_on_one_line switch_on_copy switch_on_row compare
               compare_back compare_row assign as_number trigger_row script_row villager_row
               villager_type player_start gimmick_start)
set(case_switch_case "void Call() { switch (g_eventId) { case 47: break; } }\n")
string(CONCAT case_switch_cases_on_one_line
       "void Call() {\n  switch (g_eventId) {\n    case kEventOpeningCall: case 47: break;\n"
       "    default: break;\n  }\n}\n")
set(case_switch_on_copy "void Call() { const EventId e = g_eventId; switch (e) { case 0: case 47: break; } }\n")
set(case_switch_on_row "void Call(const EventTrigger* s) { switch (s->eventId) { case 47: break; } }\n")
set(case_compare "bool Call() { return g_eventId == 47; }\n")
set(case_compare_back "bool Call() { return (47) != g_eventId; }\n")
set(case_compare_row "bool Call(const EventScriptRow& r) { const EventId e = r.eventId; return e == 47; }\n")
set(case_assign "void Call() { g_eventId = 47; }\n")
set(case_as_number "int Call() { const int n = g_eventId; return n; }\n")
set(case_trigger_row "const TriggerRow kTriggers[] = {{2, 47, 1, 0, 0, 0, 1, 1, 0, 0, -1, {}}};\n")
set(case_script_row "constexpr EventScriptRow kScripts[] = {{9, nullptr}};\n")
set(case_villager_row "constexpr VillagerScriptRow kVillagers[] = {{9, nullptr, nullptr}};\n")
set(case_villager_type "constexpr VillagerTypeRow kType = VillagerTypeRow{}.Event(9);\n")
set(case_player_start "void Call(C_kikuo& p) { p.StartEvent(9, 0); }\n")
set(case_gimmick_start "void Call() { StartGimmickEvent(47); }\n")

foreach(c ${case_names})
  set(case_${c}_type EventId)
endforeach()
set(named_fault "events by name and by EventOf do not compile")
set(case_fault "a bare number passes for an event, or an event for a number (core/event_ids.h)")
include(${CMAKE_CURRENT_LIST_DIR}/typed_cases.cmake)
