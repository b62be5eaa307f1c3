// The event actor: every moving part of a story scene that is not the field
// player. Each actor type (0..28 and 49..141) belongs to one event; until that
// event runs the actor stands still (most of them invisible), and while it
// runs the type's script steps the actor on the cue g_eventPhase, moves it,
// writes new cue values for the other participants and finally removes it.
//
// The types are rows of the construction table (ev_kodogu.cpp); their scripts
// are rows of the four script families, one source per group of events, all
// written in the shared moves of ev_kodogu_moves.h.
#pragma once
#include <span>

#include "core/event_ids.h"
#include "core/obj.h"
#include "core/obj_ref.h"

class C_kikuo;
class C_evKodogu;

using EvKodoguScript = void (*)(C_evKodogu& a);

struct EvKodoguScriptRow {
  int type;
  EvKodoguScript run;
};

// The scripts of each group of events, each in its own source.
std::span<const EvKodoguScriptRow> EvKodoguScripts28To48();
std::span<const EvKodoguScriptRow> EvKodoguScripts49To75();
std::span<const EvKodoguScriptRow> EvKodoguScripts76To100();
std::span<const EvKodoguScriptRow> EvKodoguScripts105To121();

enum { kEvKodoguTypeLimit = 142 };

// 0..28 and 49..141; the types 29..48 do not exist.
bool IsEvKodoguType(int type);
// The event an actor type plays in; kNoEvent for no such type.
EventId EvKodoguEventId(int type);
// The script of a type, gathered from the families; null for none.
EvKodoguScript FindEvKodoguScript(int type);

class C_evKodogu : public C_Rchara {
 public:
  // Made only through SpawnEvKodogu, which refuses a type that does not exist.
  C_evKodogu(int type, int variant, double x, double y, double z);
  void Update() override;
  void Remove() override;

  // Half sizes and circle shadow of body kinds 0..6; any other kind changes nothing.
  void SetBodySize(int kind);
  // The field player bound at the first update. Only valid inside Update,
  // which has checked that the player still lives.
  C_kikuo& Player() const;

  ObjRef<C_kikuo> player;
  unsigned char playerFound = 0;
  int actorType = -1;
  int frameCounter = 0;  // owned by the script: waits, flights, timers
  int toggle = 0;        // owned by the script: a direction, a cycle, a done flag, a last phase
  int variant = 0;       // 0..5: the side or place of otherwise equal actors
  int auxA = 0;
  int auxB = 0;
  double savedX = 0, savedY = 0, savedZ = 0;
  double walkTargetX = 0, walkTargetZ = 0;  // of the walk under way
};

// Makes an actor at the front of the live list; nothing (null) for a type
// outside 0..28 and 49..141.
C_evKodogu* SpawnEvKodogu(int type, int variant, double x, double y, double z);
