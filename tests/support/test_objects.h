// Small scene objects for tests: each records its updates and draws into a
// shared log, so a test can read back the order the scene walked them in.
#pragma once
#include <string>
#include <vector>

#include "core/obj.h"

struct SceneLogEntry {
  std::string what;  // "update:<name>" or "draw:<name>"
  int stripKey;      // BlockDepthKey() at that moment
  int shadowKey;     // ShadowDepthKey() at that moment
  int updateMode;
};

std::vector<SceneLogEntry>& SceneLog();
// Just the "what" column.
std::vector<std::string> SceneLogWhat();

class LoggingObject : public C_chara {
 public:
  explicit LoggingObject(std::string objectName, int priority = 0);
  void Update() override;
  void Draw() override;

  int updates = 0;
  int draws = 0;
};

// A logging object named like the transition that scene clears and a battle's
// set-aside spare, as they spare the transition.
LoggingObject* NewLoggingTransition();
