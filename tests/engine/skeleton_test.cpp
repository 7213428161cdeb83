#include "engine/anim/skeleton.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/anim/animator.h"
#include "engine/anim/pose.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/pool.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/asset_cache.h"
#include "support/engine_test.h"

namespace sf {
namespace {

constexpr char kArm[] = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "glove", "bone": "hand"}],
  "skins": {"default": {"glove": {"image": "small"}}, "big": {"glove": {"image": "big"}}, "bare": {"glove": null}},
  "animations": {
    "swing": {"bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}, "events": [[0, "a"], [0.5, "b"], [1, "c"]]},
    "hang": {"duration": 1, "bones": {"arm": {"rotate": [[0, 270]]}}},
    "vanish": {"slots": {"glove": {"color": [[0, "#ffffff"], [0.5, "#ffffff00"]]}}}}})";

struct Soldier : Node {
  Skeleton* body = Add<Skeleton>("arm");
};

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    Image::FromBytes("small", "<svg width='10' height='10'></svg>");
    Image::FromBytes("big", "<svg width='50' height='50'></svg>");
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "arm.json") << kArm;
    Service<AssetCache<SkeletonData>>().Keep("arm", SkeletonData::Read(folder.Path(), "arm"));
    Respawn();
  }

  void Respawn() {
    soldier = Spawn<Soldier>();
    body = soldier->body;
    body->onEvent.Connect(soldier, [this](const std::string& event) { heard += event; });
  }
  Action Note(char mark) {
    return [this, mark] { heard += mark; };
  }
  float ArmAngle() const { return AngleOf(body->BoneWorldPosition("hand")); }

  Soldier* soldier;
  Skeleton* body;
  std::string heard;
};

TEST_F(SkeletonTest, EventsFireOncePerPassHoweverLongTheStep) {
  for (const auto& [speed, frames] : {std::pair(1.0f, 180), std::pair(36.0f, 5), std::pair(180.0f, 1)}) {
    heard.clear();
    body->Stop();
    body->Loop("swing", Note('|'));
    body->timeScale = speed / 2;
    body->SetTrackTimeScale(2);
    Step(frames);
    EXPECT_EQ(heard, "abc|abc|abc|a") << speed;
  }
}

TEST_F(SkeletonTest, CompletesOnlyAtTheNaturalEnd) {
  body->Play("swing", Note('1'));
  Step(40);
  body->Play("swing", Note('2'));
  Step(59);
  EXPECT_EQ(heard, "abab");
  Step(100);
  EXPECT_EQ(heard, "ababc2");
  EXPECT_NEAR(ArmAngle(), 90, 0.01);
}

TEST_F(SkeletonTest, AskingForTheSameLoopDoesNotRestartIt) {
  for (int frame = 0; frame < 30; ++frame) {
    body->Loop("swing");
    Step();
  }
  EXPECT_NEAR(ArmAngle(), 45, 0.01);
}

TEST_F(SkeletonTest, CrossFadeTurnsTheShorterWayWithoutAJump) {
  body->Play("swing");
  Step(20);
  body->Play("hang");
  EXPECT_NEAR(ArmAngle(), 30, 0.01);
  Step(3);
  EXPECT_NEAR(ArmAngle(), -30, 0.01);

  // A fade after the last one has ended starts from where the arm stands.
  Step(10);
  EXPECT_NEAR(ArmAngle(), -90, 0.01);
  body->Play("swing");
  EXPECT_NEAR(ArmAngle(), -90, 0.01);
  Step(3);
  EXPECT_NEAR(ArmAngle(), -42.75, 0.01);
}

// Figures in step share their pose. One that stands still keeps its own while others fade and move on.
TEST_F(SkeletonTest, FiguresInStepShareAPoseThatNoneOfThemChanges) {
  Skeleton* twin = Spawn<Soldier>()->body;
  Skeleton* runner = Spawn<Soldier>()->body;
  for (Skeleton* figure : {body, twin}) figure->Play("swing");
  Step(20);
  const float angle = ArmAngle();
  EXPECT_EQ(AngleOf(twin->BoneWorldPosition("hand")), angle);
  EXPECT_NEAR(angle, 30, 0.01);

  // The runner stands in a new pose in every frame, enough to go round all the places where poses are kept.
  twin->timeScale = 0;
  body->Play("hang");
  runner->Loop("swing");
  runner->timeScale = 0.0123f;
  for (int frame = 0; frame < 3000; ++frame) {
    Step();
    ArmAngle();
    runner->BoneWorldPosition("hand");
    if (AngleOf(twin->BoneWorldPosition("hand")) != angle) FAIL() << "the pose changed in frame " << frame;
  }
  EXPECT_NEAR(ArmAngle(), -90, 0.01);
}

// The shelf gives the pose of the very moment asked for, among more moments than it has places and as places are
// given up and let go: each pose, worked out anew or found again, is the one that the moment comes to by itself.
TEST_F(SkeletonTest, TheShelfGivesThePoseOfTheMomentAskedFor) {
  const SkeletonData& data = *Service<AssetCache<SkeletonData>>().Find("arm");
  const SkeletonData::Animation* animations[] = {&data.animations.at("swing"), &data.animations.at("vanish"), nullptr};
  const auto sameBones = [](const std::vector<Transform>& a, const std::vector<Transform>& b) {
    return std::ranges::equal(a, b, [](const Transform& x, const Transform& y) {
      return x.xAxis == y.xAxis && x.yAxis == y.yAxis && x.origin == y.origin;
    });
  };
  PoseShelf shelf;
  Pose alone;
  std::vector<Transform> bones;
  for (int moment = 0; moment < 6000; ++moment) {
    // Each moment comes twice, a few hundred moments apart.
    const int at = moment % 2 && moment > 301 ? moment - 301 : moment;
    const SkeletonData::Animation* animation = animations[at % 3];
    const float time = at / 3000.0f;
    alone = data.setUp;
    if (animation) ApplyAnimation(*animation, time, alone);
    PlaceBones(data, alone, bones);
    const SharedPose pose = shelf.Find(data, animation, time);
    if (!sameBones(pose->bones, bones) || pose->slots != alone.slots) FAIL() << "moment " << at;
    EXPECT_EQ(&*shelf.Find(data, animation, time), &*pose);
    if (moment % 100 == 0) {
      Step();
      shelf.EndFrame();
    }
  }
}

// Most animations leave the slots' colours as they were set up, and their poses show those; one that keys them shows
// its own, and a cross-fade blends them.
TEST_F(SkeletonTest, ASlotShowsTheColourOfItsPose) {
  Skeleton* twin = Spawn<Soldier>()->body;
  body->Play("vanish");
  twin->Play("swing");
  Step(40);
  EXPECT_EQ(body->Bounds().Size().x, 0);
  EXPECT_GT(twin->Bounds().Size().x, 0);

  body->Play("swing");
  twin->Play("vanish");
  Step();
  EXPECT_GT(body->Bounds().Size().x, 0);
  Step(40);
  EXPECT_GT(body->Bounds().Size().x, 0);
  EXPECT_EQ(twin->Bounds().Size().x, 0);
}

TEST_F(SkeletonTest, AnEventThatUpsetsTheSkeletonEndsThePass) {
  engine.AddScene("next", [](Node&) {});
  const std::pair<Action, std::string> cases[] = {{[&] { body->Play("hang"); }, "a"},
                                                  {[&] { body->SetData(""); }, "a"},
                                                  {[&] { soldier->Destroy(); }, "a"},
                                                  {[&] { soldier->Despawn(); }, "a"},
                                                  {[] { LoadScene("next"); }, "abc!"}};
  for (const auto& [upset, expected] : cases) {
    Respawn();
    heard.clear();
    body->onEvent.Connect(soldier, upset);
    body->timeScale = 100;
    body->Play("swing", Note('!'));
    Step(3);
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(SkeletonTest, ALoopCallbackMayReplaceItselfAndEndItsOwner) {
  body->timeScale = 600;
  body->Loop("hang", [this, farewell = std::string(100, 'x')] {
    body->Loop("hang");
    soldier->Destroy();
    heard += farewell;
  });
  Step(2);
  EXPECT_EQ(heard.size(), 100u);
}

TEST_F(SkeletonTest, ACallbackDoesNotFollowItsOwnerIntoTheNextLife) {
  body->Play("hang", Note('!'));
  soldier->Despawn();
  Step();
  ASSERT_EQ(Spawn<Soldier>(), soldier);
  RunFor(2);
  EXPECT_EQ(heard, "");
}

TEST_F(SkeletonTest, AMissingAnimationIsReportedAndStillCompletes) {
  body->Play("dance", Note('!'));
  Step();
  EXPECT_EQ(heard, "!");
  EXPECT_TRUE(MissingThings().contains("animation \"arm: dance\""));
}

TEST_F(SkeletonTest, LaterSkinsReplaceEarlierOnes) {
  const std::pair<std::vector<std::string>, float> cases[] = {
      {{}, 0.1f}, {{"bare", "big"}, 0.5f}, {{"big", "bare"}, 0}};
  for (const auto& [skins, width] : cases) {
    body->SetSkins(skins);
    EXPECT_NEAR(body->Bounds().Size().x, width, 1e-4);
  }
}

// A pose is changed only through a UniquePose, which one holder alone has: a shared one offers no way to change it,
// and is given back to be changed only by its last holder.
template <class Holder>
concept Changes = requires(Holder& holder) {
  holder->bones.clear();
};
static_assert(Changes<UniquePose> && !Changes<SharedPose> && !Changes<const SharedPose>);
static_assert(!std::is_constructible_v<UniquePose, const SharedPose&> && !std::is_copy_constructible_v<UniquePose>);

TEST(PoseTest, APoseIsChangedOnlyByItsLastHolder) {
  UniquePose worked;
  worked->bones.resize(3);
  const PlacedPose* const address = &*worked;
  SharedPose mine = std::move(worked);
  SharedPose theirs = mine;

  // Taken back while another still stands in it, it is a new pose, and changing that leaves theirs as it was.
  UniquePose fresh = std::move(mine).Reclaim();
  EXPECT_FALSE(mine);
  EXPECT_NE(&*fresh, address);
  fresh->bones.clear();
  EXPECT_EQ(theirs->bones.size(), 3u);

  // Taken back by its last holder, it is the same pose, with what it held.
  UniquePose same = std::move(theirs).Reclaim();
  EXPECT_EQ(&*same, address);
  EXPECT_EQ(same->bones.size(), 3u);
}

// The keys of all lists are found from where the time falls among the times of all of them, which the lists do not
// share: each must still come to its own keys' values, at its keys, between them, and before and after them. Placed,
// the arm turns by its keys, and the hand stays turned as it was set up.
TEST(PoseTest, EachListOfKeysComesToItsOwnValue) {
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "arm.json") << R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "rotation": 30}],
    "slots": [{"name": "glove", "bone": "hand"}],
    "animations": {"wave": {
      "bones": {"arm": {"rotate": [[0.25, 10], [0.25, 20], [1.25, 120]]},
                "hand": {"move": [[0.5, 1, 2], [0.75, 3, 4]], "scale": [[0.1, 2, 3]]}},
      "slots": {"glove": {"color": [[0, "#000000"], [2, "#ffffff"]]}}}}})";
  const SkeletonData data = SkeletonData::Read(folder.Path(), "arm");
  const struct {
    float time, rotation;
    Vec2 position;
    float grey;
  } cases[] = {{-1, 10, {1, 2}, 0},
               {0.25f, 20, {1, 2}, 0.125f},
               {0.625f, 57.5f, {2, 3}, 0.3125f},
               {0.75f, 70, {3, 4}, 0.375f},
               {3, 120, {3, 4}, 1}};
  for (const auto& [time, rotation, position, grey] : cases) {
    Pose pose = data.setUp;
    ApplyAnimation(data.animations.at("wave"), time, pose);
    EXPECT_EQ(pose.bones[0].rotation, rotation) << time;
    EXPECT_EQ(pose.bones[1].position, position) << time;
    EXPECT_EQ(pose.bones[1].scale, Vec2(2, 3)) << time;
    EXPECT_EQ(pose.slots[0].g, grey) << time;
    std::vector<Transform> placed;
    PlaceBones(data, pose, placed);
    EXPECT_EQ(placed[0].xAxis, Turn(rotation) * (1 / data.pixelsPerUnit)) << time;
    EXPECT_EQ(placed[1].xAxis, (placed[0] * Transform::From(position, 30, Vec2(2, 3))).xAxis) << time;
  }
}

// Where a list has more keys than a byte can count, the counts of all lists of the animation are wider.
TEST(PoseTest, AListOfHundredsOfKeysComesToItsValues) {
  const TemporaryFolder folder;
  std::string sweep;
  for (int key = 0; key <= 300; ++key) sweep += fmt::format("{}[{}, {}]", key > 0 ? ", " : "", key / 100.0, key);
  std::ofstream(folder.Path() / "arm.json") << fmt::format(R"({{
    "bones": [{{"name": "arm"}}, {{"name": "hand", "parent": "arm"}}],
    "animations": {{"sweep": {{"bones": {{"arm": {{"rotate": [{}]}},
                                         "hand": {{"move": [[1, 0, 0], [2, 10, 20]]}}}}}}}}}})",
                                                           sweep);
  const SkeletonData data = SkeletonData::Read(folder.Path(), "arm");
  const struct {
    float time, rotation;
    Vec2 position;
  } cases[] = {
      {-1, 0, {0, 0}}, {0.5f, 50, {0, 0}}, {1.5f, 150, {5, 10}}, {2.555f, 255.5f, {10, 20}}, {4, 300, {10, 20}}};
  for (const auto& [time, rotation, position] : cases) {
    Pose pose = data.setUp;
    ApplyAnimation(data.animations.at("sweep"), time, pose);
    EXPECT_NEAR(pose.bones[0].rotation, rotation, 1e-3f) << time;
    EXPECT_EQ(pose.bones[1].position, position) << time;
  }
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, RunsThroughItsStatesAndOutlivesItsTargets) {
  Node* door = Scene().Add();
  Node* knob = door->Add();
  Animator* animator = door->Add<Animator>();
  animator->AddState("open", {.tracks = {{.rotation = {{0, 10}, {1, 90}}}, {.target = knob, .alpha = {{0, 1}, {1, 0}}}},
                              .next = "vanish"});
  animator->AddState("vanish", {.tracks = {{.scale = {{0, 1}, {0.5f, 0}}}}, .onEnd = [door] { door->Destroy(); }});
  animator->AddTrigger("push", "open").SetTrigger("push");
  EXPECT_EQ(door->rotation, 10);

  knob->Destroy();
  RunFor(1);
  EXPECT_EQ(door->rotation, 90);
  EXPECT_EQ(door->alpha, 1);
  const Handle<Node> handle = door;
  RunFor(0.5f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace sf
