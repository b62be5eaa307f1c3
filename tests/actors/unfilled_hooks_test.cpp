// A program that leaves the game library (game/) out, as this test program
// does, links all the same; the hooks game/ would fill stop it, naming the
// hook and what to link, as soon as it reaches one.
#include <gtest/gtest.h>

#include <string>

#include "actors/event_mode_scripts.h"
#include "actors/kikuo.h"
#include "core/field_map.h"
#include "core/game_hooks.h"
#include "core/obj.h"

namespace {

// The message as a regular expression: the hook's name, then the library.
std::string StopMessage(const std::string& hook) {
  std::string pattern;
  for (const char c : hook + " is filled by the game library (game/): link it") {
    if (std::string("().[]*+?^$|\\{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

TEST(UnfilledHooksDeathTest, StopTheProgramNamingTheHookAndTheGameLibrary) {
  const struct {
    const char* hook;
    void (*reach)();
  } cases[] = {
      {"g_gameHooks.gameInit (GameInit)", [] { g_gameHooks.gameInit(); }},
      {"g_gameHooks.sceneEnter (SceneEnter)", [] { g_gameHooks.sceneEnter(); }},
      {"g_fieldMap (the field map, C_map)", [] { g_fieldMap->StripCount(); }},
      {"g_backgroundObject (the background, C_haikei)", [] { g_backgroundObject->Update(); }},
      {"g_eventModeScripts.run (RunEventScripts)",
       [] {
         C_kikuo player(16, 8, 12);
         g_eventModeScripts.run(player);
       }},
      {"g_eventModeScripts.endUnscripted (EndUnscriptedEvent)",
       [] {
         C_kikuo player(16, 8, 12);
         g_eventModeScripts.endUnscripted(player);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hook);
    EXPECT_DEATH(c.reach(), StopMessage(c.hook));
  }
}

}  // namespace
