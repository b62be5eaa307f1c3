/*
 * Keeps one log that every LoggingObject appends to on each Update and Draw, stamping each entry
 * with the block and shadow depth keys and g_updateMode at that moment, so a test can read back
 * the order the scene walked its objects.
 */
#include "support/test_objects.h"

#include "core/scene.h"

std::vector<SceneLogEntry>& SceneLog() {
  // Built on the first call and shared by every caller; nothing in these files empties it.
  static std::vector<SceneLogEntry> log;
  return log;
}

std::vector<std::string> SceneLogWhat() {
  std::vector<std::string> what;
  for (const auto& e : SceneLog()) what.push_back(e.what);
  return what;
}

LoggingObject::LoggingObject(std::string objectName, int priority) {
  name = std::move(objectName);
  updatePriority = priority;
  castsShadow = 0;
  x = y = z = 0;
}

void LoggingObject::Update() {
  ++updates;
  SceneLog().push_back({"update:" + name, BlockDepthKey(), ShadowDepthKey(), g_updateMode});
}

void LoggingObject::Draw() {
  ++draws;
  SceneLog().push_back({"draw:" + name, BlockDepthKey(), ShadowDepthKey(), g_updateMode});
}

LoggingObject* NewLoggingTransition() {
  auto* transition = new LoggingObject("SeniFeedio");
  transition->survivesSceneClear = 1;
  return transition;
}
