/*
 * Checks when nodes wake, update, leave and are reused, and that nothing left over from an ended
 * life still acts. Diarist nodes write their hooks into one string, whose exact text gives the
 * order of events; Soldier nodes count what they hear and show whether a coroutine ran on. Handles
 * are checked throughout, since they must turn empty as soon as a node's life ends, even where the
 * object itself is kept in a pool. The last tests end a node from inside a callback that it owns.
 */
#include "engine/core/pool.h"
#include "support/engine_test.h"

namespace sf {
namespace {

using ::testing::Combine;
using ::testing::Values;

/// Writes each hook it gets into a shared diary.
class Diarist : public Node {
 public:
  // The diary is held by reference and is written to even on destruction, so it must outlive the
  // node.
  Diarist(std::string id, std::string& diary) : Node(std::move(id)), diary_(diary) {}
  Action onUpdate;

 private:
  void Note(const char* hook) { diary_ += name + "." + hook + " "; }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Update() override {
    Note("update");
    // The action is taken out of the member before it runs, so it runs in one update only, and its
    // closure stays whole until the call returns.
    if (onUpdate) std::exchange(onUpdate, {})();
  }

  std::string& diary_;
};

struct Diary {
  std::string diary;
  // Empties the diary too, so that each check sees only what was written since the one before.
  std::string Read() { return std::exchange(diary, {}); }
};
// Diary is the first base, so its string is built before the engine and destroyed after it; nodes
// that go down with the engine can still write.
struct LifeCycle : Diary, EngineTest {};

TEST_F(LifeCycle, ASceneWakesWholeAndGivesWayAtTheEndOfTheFrame) {
  Persistent().Add<Diarist>("p", diary)->SetActive(false);
  engine.AddScene("First", [this](Node& root) {
    root.Add<Diarist>("a", diary)->Add<Diarist>("hidden", diary)->SetActive(false);
    root.Add<Diarist>("b", diary);
  });
  engine.AddScene("Second", [](Node&) {});
  // Throws away what "p" has written so far.
  Read();

  LoadScene("First");
  Step(2);
  // Each phase is finished for the whole scene before the next begins. The inactive "hidden"
  // wakes, but is neither enabled nor started.
  EXPECT_EQ(Read(), "a.awake hidden.awake b.awake a.enable b.enable a.start b.start a.update b.update ");

  // The load asked for in a's update waits for the end of the frame, so b still gets its update.
  // Then all that is enabled is disabled before anything is destroyed, and "hidden", never
  // enabled, is only destroyed.
  Scene().Find<Diarist>("a")->onUpdate = [] { LoadScene("Second"); };
  Step();
  EXPECT_EQ(Read(), "a.update b.update a.disable b.disable a.destroy hidden.destroy b.destroy ");
  EXPECT_EQ(SceneName(), "Second");
  EXPECT_TRUE(Persistent().Find<Diarist>("p"));
}

TEST_F(LifeCycle, NodesComeAndGoDuringTheUpdatePass) {
  // Between them lie nodes that do nothing in the pass, as most parts of a unit do.
  Diarist* a = Scene().Add<Diarist>("a", diary);
  Scene().Add();
  const Handle<Diarist> b = Scene().Add<Diarist>("b", diary);
  Step();
  Read();

  a->onUpdate = [&] {
    b->Destroy();
    EXPECT_FALSE(b);
    Scene().Add();
    Scene().Add<Diarist>("c", diary);
  };
  Step(2);
  // b is gone at once and misses the pass it was destroyed in. c, added during that pass, has its
  // first update in the next frame, whereas d, added between frames, updates in the very next one.
  EXPECT_EQ(Read(), "a.update b.disable b.destroy c.awake c.enable c.start a.update c.update ");
  Scene().Add<Diarist>("d", diary);
  Step(2);
  EXPECT_EQ(Read(), "d.awake d.enable d.start a.update c.update d.update a.update c.update d.update ");
}

TEST_F(LifeCycle, ANodeLeavesItsPlaceAmongItsSiblingsFromAnyPlace) {
  Node* elsewhere = Scene().Add();
  for (int count = 1; count <= 5; ++count) {
    // Takes out the first, middle and last child alike, in families of one to five, 15 cases in
    // all. Those left must keep their order, and the one that moves must come last under its new
    // parent.
    for (int moved = 0; moved < count; ++moved) {
      Node* parent = Scene().Add();
      std::string kept;
      for (int i = 0; i < count; ++i) {
        parent->Add(std::to_string(i));
        if (i != moved) kept += std::to_string(i);
      }
      Node* leaving = parent->OwnedChildren()[moved].get();
      leaving->SetParent(elsewhere);
      std::string left;
      for (const Node* child : parent->Children()) left += child->name;
      EXPECT_EQ(left, kept) << moved << " of " << count;
      EXPECT_EQ(elsewhere->Children().back(), leaving);
    }
  }
}

// Makes its own engines instead of using the fixture, because the first must be gone before the
// second is made. The old handle, the singleton and the stopped clock must not carry over.
TEST(Relaunch, LeavesNothingOfTheGameBefore) {
  struct Manager : Singleton<Manager> {};
  Handle<Manager> old;
  {
    Engine first;
    old = Persistent().Add<Manager>();
    Time::SetScale(0);
  }
  Engine second;
  Persistent().Add();
  EXPECT_FALSE(old);
  EXPECT_FALSE(Manager::Instance());
  EXPECT_EQ(Time::Scale(), 1);
}

class Soldier : public Node {
 public:
  Signal<> onHit;
  int awakenings = 0, hitsHeard = 0;
  // Long enough that a string keeps it in memory of its own, so writing to it touches more than
  // the node itself.
  std::string heap = std::string(100, 'x');

  // Runs the action one frame on and leaves its mark a frame after that, which happens only if the
  // coroutine outlives what the action did.
  Task Later(Action action) {
    co_await NextFrame();
    action();
    co_await NextFrame();
    heap = "ran on";
  }

 private:
  void Awake() override {
    ++awakenings;
    // Connected while waking, so it belongs to the set-up that a pooled soldier keeps from life to
    // life.
    onHit.Connect(this, [this] { ++hitsHeard; });
  }
};

using Pooling = EngineTest;

TEST_F(Pooling, ANewLifeKeepsTheSetUpButNothingOfTheLastLife) {
  Soldier* soldier = Spawn<Soldier>();
  const Handle<Soldier> firstLife = soldier;
  const Handle<Node> status = Spawn<Node>({}, soldier);
  // Connected after waking, so it belongs to this life only and must be gone when the signal is
  // raised in the next.
  soldier->onHit.Connect(soldier, [] { FAIL(); });
  soldier->DespawnAfter(1);
  soldier->Despawn();
  soldier->Despawn();
  EXPECT_FALSE(firstLife);
  EXPECT_FALSE(status);
  EXPECT_NE(Spawn<Soldier>(), soldier) << "not within the same frame";

  Step();
  ASSERT_EQ(Spawn<Soldier>({3, 4}), soldier);
  EXPECT_NE(Spawn<Soldier>(), soldier) << "the second return did not list it twice";
  // Outlasts the one second that the first life had set for its despawning, which must not end the
  // second life.
  RunFor(2);
  soldier->onHit();
  EXPECT_TRUE(soldier->IsActiveInTree());
  EXPECT_FALSE(firstLife);
  EXPECT_EQ(soldier->position, Vec2(3, 4));
  EXPECT_EQ(soldier->awakenings, 1);
  EXPECT_EQ(soldier->hitsHeard, 1);
}

using Signals = EngineTest;

TEST_F(Signals, ListenersMayChangeDuringARaise) {
  Signal<int> signal;
  Node *a = Scene().Add(), *b = Scene().Add(), *c = Scene().Add();
  std::string heard;
  signal.Connect(a, [&](int value) {
    heard += "a" + std::to_string(value);
    signal.Disconnect(a);
    signal.Connect(c, [&] { heard += "late"; });
    b->Destroy();
  });
  signal.Connect(b, [&] { heard += "b"; });
  signal.Connect(c, [&] { heard += "c"; });
  signal(1);
  signal(2);
  // In the first raise a is heard, b is destroyed before its turn, c is heard, and the listener
  // just added waits. The second raise reaches c and then the late one.
  EXPECT_EQ(heard, "a1cclate");
}

enum class Caller { Task, Tween, Sequence, DelayedCall, Signal };
enum class Ending { Destroy, Despawn, LoadScene };
struct EndingTheOwner : EngineTest, ::testing::WithParamInterface<std::tuple<Caller, Ending>> {};

TEST_P(EndingTheOwner, IsSafeFromInsideItsOwnCallback) {
  engine.AddScene("Next", [](Node&) {});
  Soldier* soldier = Spawn<Soldier>();
  const Handle<Soldier> handle = soldier;
  const auto [caller, ending] = GetParam();
  int calls = 0;
  const Action end = [&, ending = ending, note = std::string(100, 'n')] {
    ++calls;
    ending == Ending::Destroy ? soldier->Destroy() : ending == Ending::Despawn ? soldier->Despawn() : LoadScene("Next");
    soldier->heap = note;  // both the owner and this closure are still there
  };

  // The task would go on to mark the heap, and the tween, the sequence and the delayed calls would
  // call again within the two seconds. One call in all therefore shows that the owner's end
  // stopped them.
  switch (caller) {
    case Caller::Task: soldier->Later(end); break;
    case Caller::Tween: soldier->MoveTo({1, 1}, 1).OnUpdate(end).OnComplete(end); break;
    case Caller::Sequence: soldier->Sequence().Call(end).Wait(0.1f).Call(end).Loops(kForever); break;
    case Caller::DelayedCall: soldier->After(0, end), soldier->After(0.1f, end); break;
    case Caller::Signal: soldier->onHit.Connect(soldier, end), soldier->onHit(); break;
  }
  RunFor(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handle);
  // A despawned soldier is kept in its pool, so it can still be read here; after the other endings
  // the pointer may lead nowhere.
  if (ending == Ending::Despawn) {
    EXPECT_NE(soldier->heap, "ran on");
  }
}

// Five callers by three endings make 15 tests.
INSTANTIATE_TEST_SUITE_P(All, EndingTheOwner,
                         Combine(Values(Caller::Task, Caller::Tween, Caller::Sequence, Caller::DelayedCall,
                                        Caller::Signal),
                                 Values(Ending::Destroy, Ending::Despawn, Ending::LoadScene)));

}  // namespace
}  // namespace sf
