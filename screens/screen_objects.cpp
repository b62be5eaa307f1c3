// Stand-in: see screen_objects.h.
#include "screens/screen_objects.h"

#include "core/obj.h"
#include "screens/gameover.h"
#include "screens/title.h"

void CreateScreenObjectsStandIn(int map) {
  if (map == kTitleMap) g_liveObjectList.push_front(new C_title());
  if (map == kGameoverMap) g_liveObjectList.push_front(new C_gameover());
}
