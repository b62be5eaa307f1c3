// Object lifecycle in the live list: dying, reaping, clearing, detaching, and
// the checked links that survive deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/obj_ref.h"
#include "core/scene.h"
#include "support/game_fixture.h"
#include "support/test_objects.h"

namespace {

class SceneObjectsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SceneLog().clear();
  }
};

TEST_F(SceneObjectsTest, ADyingObjectIsSkippedThenDeletedOneReapLater) {
  auto* dying = Spawn(new LoggingObject("dying"));
  ObjRef<LoggingObject> link = dying;
  ASSERT_TRUE(RunFrames(1));
  ASSERT_EQ(dying->updates, 1);
  dying->lifeState = 2;

  ASSERT_TRUE(RunFrames(1));  // neither updated nor drawn; the reap makes it 3
  ASSERT_NE(link.Get(), nullptr);
  EXPECT_EQ(link->lifeState, 3);
  EXPECT_EQ(link->updates, 1);
  EXPECT_EQ(link->draws, 1);

  ASSERT_TRUE(RunFrames(1));  // the next reap deletes it
  EXPECT_EQ(link.Get(), nullptr);
  EXPECT_TRUE(g_liveObjectList.empty());
}

// Marks another object dying during its own update.
class Killer : public LoggingObject {
 public:
  Killer(C_obj* victim) : LoggingObject("killer", -1), victim_(victim) {}
  void Update() override {
    LoggingObject::Update();
    if (C_obj* v = victim_.Get()) v->lifeState = 2;
  }

 private:
  ObjRef<> victim_;
};

TEST_F(SceneObjectsTest, AnObjectMarkedDyingDuringTheWalkIsNotUpdatedOrDrawn) {
  auto* victim = Spawn(new LoggingObject("victim"));
  Spawn(new Killer(victim));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(SceneLogWhat(), (std::vector<std::string>{"update:killer", "draw:killer"}));
}

// Spawns one object at the front and one at the back in its first update.
class Spawner : public LoggingObject {
 public:
  Spawner() : LoggingObject("spawner") {}
  void Update() override {
    LoggingObject::Update();
    if (updates == 1) {
      g_liveObjectList.push_front(new LoggingObject("front"));
      g_liveObjectList.push_back(new LoggingObject("back"));
    }
  }
};

TEST_F(SceneObjectsTest, ObjectsAppendedDuringTheWalkUpdateAtOnceFrontOnesNextPass) {
  Spawn(new Spawner());
  SceneUpdate();
  EXPECT_EQ(SceneLogWhat(), (std::vector<std::string>{"update:spawner", "update:back"}));
}

// Walks the whole live list from inside its update, as an object searching the
// scene for another does, and counts what it meets.
class Searcher : public LoggingObject {
 public:
  explicit Searcher(std::string objectName) : LoggingObject(std::move(objectName)) {}
  void Update() override {
    LoggingObject::Update();
    for (C_obj* o : g_liveObjectList) ++seen[o];
  }
  std::map<C_obj*, int> seen;
};

TEST_F(SceneObjectsTest, AWalkInsideAnUpdateLeavesTheFramesWalkWhereItWas) {
  // Searchers first, in the middle and last: every nesting depth of the walk.
  std::vector<LoggingObject*> objects;
  for (const char* n : {"searchA", "plain1", "searchB", "plain2", "searchC"}) {
    LoggingObject* o = std::string(n).starts_with("search") ? new Searcher(n) : new LoggingObject(n);
    g_liveObjectList.push_back(o);
    objects.push_back(o);
  }
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(SceneLogWhat(),
            (std::vector<std::string>{"update:searchA", "update:plain1", "update:searchB",
                                      "update:plain2", "update:searchC", "draw:searchA",
                                      "draw:plain1", "draw:searchB", "draw:plain2", "draw:searchC"}));
  for (LoggingObject* o : objects) {
    SCOPED_TRACE(o->name);
    EXPECT_EQ(o->updates, 1);
    EXPECT_EQ(o->draws, 1);
    if (auto* searcher = dynamic_cast<Searcher*>(o)) {
      EXPECT_EQ(searcher->seen.size(), objects.size());
      for (LoggingObject* other : objects) EXPECT_EQ(searcher->seen[other], 1) << other->name;
    }
  }
}

TEST_F(SceneObjectsTest, ClearKeepsEveryTransitionInOrderAndDeletesTheRest) {
  g_liveObjectList.push_back(NewLoggingTransition());
  ObjRef<> other = new LoggingObject("kikuo");
  g_liveObjectList.push_back(other.Get());
  g_liveObjectList.push_back(new LoggingObject("SeniFeedin"));  // renamed: a later clear deletes it
  auto* second = NewLoggingTransition();
  second->x = 2;
  g_liveObjectList.push_back(second);
  g_liveObjectList.push_back(new LoggingObject("SeniFeedio2"));

  ClearSceneObjects();
  EXPECT_EQ(LiveObjectNames(), (std::vector<std::string>{"SeniFeedio", "SeniFeedio"}));
  EXPECT_EQ(g_liveObjectList.back(), second);
  EXPECT_EQ(other.Get(), nullptr);
}

TEST_F(SceneObjectsTest, DetachEmptiesTheListWithoutDeleting) {
  ObjRef<> field = Spawn(new LoggingObject("field"));
  Spawn(NewLoggingTransition());
  DetachSceneObjects();
  EXPECT_EQ(LiveObjectNames(), std::vector<std::string>{"SeniFeedio"});
  ASSERT_NE(field.Get(), nullptr);
  delete field.Get();
}

TEST_F(SceneObjectsTest, CharaObjectsTakeIdsInConstructionOrder) {
  g_nextObjectId = 5;
  C_chara a, b;
  EXPECT_EQ(a.objectId, 5);
  EXPECT_EQ(b.objectId, 6);
  g_nextObjectId = -1;  // stays: "no more ids"
  C_chara c;
  EXPECT_EQ(c.objectId, -1);
  EXPECT_EQ(g_nextObjectId, -1);
  C_obj plain;
  EXPECT_EQ(plain.objectId, 0);
}

// The allocator may hand a new object the memory of one just deleted: the
// serial still tells them apart, where the address cannot.
TEST_F(SceneObjectsTest, EveryObjectHasASerialNumberNoOtherObjectEverHad) {
  std::set<std::uint64_t> serials;
  std::map<const void*, std::uint64_t> serialAt;  // the last serial seen at each address
  for (int i = 0; i < 200; ++i) {
    auto* o = i % 2 == 0 ? new C_obj() : new C_chara();
    EXPECT_GT(o->Serial(), 0u);
    EXPECT_TRUE(serials.insert(o->Serial()).second) << "serial " << o->Serial() << " again";
    if (auto it = serialAt.find(o); it != serialAt.end()) {
      EXPECT_GT(o->Serial(), it->second);
    }
    serialAt[o] = o->Serial();
    delete o;
  }
  // A new object in the same place as a deleted one, made on purpose.
  alignas(C_chara) unsigned char place[sizeof(C_chara)];
  auto* first = new (place) C_chara();
  const std::uint64_t firstSerial = first->Serial();
  first->~C_chara();
  auto* second = new (place) C_chara();
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(place));
  EXPECT_NE(second->Serial(), firstSerial);
  const std::uint64_t secondSerial = second->Serial();
  EXPECT_FALSE(serials.contains(secondSerial));
  second->~C_chara();
  // The scene's own ids start again at every entry; serials never do.
  g_nextObjectId = 0;
  C_chara again;
  EXPECT_EQ(again.objectId, 0);
  EXPECT_GT(again.Serial(), secondSerial);
}

TEST_F(SceneObjectsTest, ALinkAnswersMissingOnceItsObjectIsDeleted) {
  auto* o = new LoggingObject("target");
  ObjRef<LoggingObject> link = o;
  ObjRef<> copy = link.Get();
  EXPECT_EQ(link.Get(), o);
  EXPECT_TRUE(static_cast<bool>(copy));
  delete o;
  EXPECT_EQ(link.Get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(copy));
  ObjRef<> empty;
  EXPECT_EQ(empty.Get(), nullptr);
}

}  // namespace

namespace {

TEST_F(SceneObjectsTest, TheFieldPlayerLinkFallsBackOnceThePlayerIsDeleted) {
  auto* player = Spawn(new LoggingObject("kikuo"));
  g_fieldPlayer = player;
  EXPECT_EQ(FieldPlayerOrFallback(), player);
  player->lifeState = 2;
  ASSERT_TRUE(RunFrames(2));  // marked, then deleted by the reap
  EXPECT_FALSE(g_fieldPlayer);
  EXPECT_EQ(FieldPlayerOrFallback(), g_fieldPlayerFallback);
}

}  // namespace
