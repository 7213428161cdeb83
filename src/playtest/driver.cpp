/*
 * Plays the game frame by frame through one simulated finger, so that waits are counted in frames
 * and not in real time. PowerOn builds an engine and sets up its services, Start hands that engine
 * to the game, and Restart tears it down and does both again on the same folders. Until and Tap
 * rest on WaitFor, which steps the engine between looks at a condition, while every tap ends as a
 * press and a release in Drag. What does not come about in time throws through Fail.
 */
#include "playtest/driver.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/inspect.h"
#include "playtest/game.h"

namespace sf::playtest {
namespace {

constexpr int64_t kFinger = 0;
/// Long enough for a popup to swing open or a curtain to lift.
constexpr float kSecondsToComeInReach = 2;

// Rounds to the nearest frame, so that float error just below a whole number does not lose one.
// Less than half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)); }

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  // The folder belongs to the driver and not to the engine, so the stored files outlive a restart.
  if (options_.home.empty()) options_.home = freshHome_.emplace().Path();
  // Must follow the line above, since it builds on the home folder chosen there.
  if (options_.cloud.empty()) options_.cloud = options_.home / "cloud";
  PowerOn();
}

Driver::~Driver() = default;

void Driver::PowerOn() {
  poweredOn_ = std::chrono::steady_clock::now();
  engine_.emplace(EngineConfig{options_.home, options_.cloud, options_.seed});
  WallClock::Set(options_.now);
  Service<Screen>().size = options_.size;
  Service<Device>().language = options_.language;
  // A new engine starts with a new state of the device, so the last SetOnline is applied again
  // from the driver's own copy.
  Service<Device>().online = online_;
  Prefs();
  // Hooks run at every launch, restarts included, when the engine stands but the game has not been
  // started on it.
  for (const auto& [name, hook] : LaunchHook::All()) hook(*this);
}

void Driver::Start() {
  if (std::exchange(started_, true)) throw UsageError("The game is already running");
  if (!TheGame().start) throw std::logic_error("The playtest was not handed the game");
  TheGame().start(*engine_);
  Step();
}

void Driver::Restart() {
  CheckNothingMissing();
  // PowerOn sets the clock from the options, so without this a restart would undo every
  // AdvanceClock and Suspend.
  options_.now = WallClock::Now();
  ++options_.seed;  // or each launch would have the same luck
  // The renderer goes before the engine, the same order in which the destructor drops these
  // members.
  renderer_.reset();
  engine_.reset();
  started_ = false;
  PowerOn();
  Start();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The condition is looked at before the first frame and again after each one. With 2 frames to
  // spend that makes three looks and two steps, and with 0 seconds a single look and no step.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!WaitFor(condition, seconds)) Fail("Waited {} seconds in vain for {}", seconds, what);
}

void Driver::UntilScene(std::string_view name) {
  Until(fmt::format("the scene {}", name), [&] { return SceneName() == name; });
}

Node& Driver::UntilNode(std::string_view path) {
  Until(path, [&] { return IsShown(path); });
  // No frame has run since the condition held, so the node is still there to be looked up.
  return *ShownNodes(path).back();
}

void Driver::Tap(std::string_view path) {
  TapWhenInReach(path, [&] { return ShownNodes(path); });
}

void Driver::Tap(Node& node) {
  // Frames run between the tries, and the node may be gone by then. The handle then reads as
  // empty, the list is empty too, and the failure says "not shown".
  const Handle<Node> handle = &node;
  TapWhenInReach(ui::PathOf(node), [&] { return handle ? std::vector{handle.Get()} : std::vector<Node*>(); });
}

void Driver::TapText(std::string_view text) {
  TapWhenInReach(fmt::format("\"{}\"", text), [&] { return NodesReading(text); });
}

bool Driver::TryTap(std::string_view path) { return TapAny(ShownNodes(path)); }
bool Driver::TryTap(Node& node) { return TapAny({&node}); }

void Driver::TapWhenInReach(std::string_view what, const std::function<std::vector<Node*>()>& find) {
  // The nodes are looked up anew for each try, since a frame can add, remove or cover them.
  if (WaitFor([&] { return TapAny(find()); }, kSecondsToComeInReach)) return;
  Fail("Cannot tap {}: it is {}", what, find().empty() ? "not shown" : "covered, disabled or out of sight");
}

bool Driver::TapAny(const std::vector<Node*>& nodes) {
  // The first round taps what is in reach as things stand. Only if no node can be tapped does the
  // second round scroll, so a tap moves the screen no more than it must.
  for (const bool mayScroll : {false, true}) {
    for (Node* node : nodes) {
      if (auto* widget = dynamic_cast<Widget*>(node); widget && mayScroll) ui::ScrollIntoView(*widget);
      if (const std::optional<Vec2> point = ReachablePoint(*node)) {
        TapAt(*point);
        return true;
      }
    }
  }
  return false;
}

// With no seconds there are no moves between, only a press and a release with a frame after each.
void Driver::TapAt(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input& input = Service<Input>();
  input.Press(kFinger, from);
  Step();
  // Counting from 1 makes the last move land exactly on `to`: four frames give 0.25, 0.5, 0.75 and
  // 1. With no frames the loop is skipped, and so is the division.
  for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    input.Move(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  input.Release(kFinger, to);
  Step();
}

void Driver::Type(std::string text) {
  if (!Service<Input>().wantsText) Fail("No text field is being edited");
  Service<Input>().Type(std::move(text));
  Step();
}

void Driver::AdvanceClock(TimeSpan span) { WallClock::Set(WallClock::Now() + span); }

void Driver::SetOnline(bool online) { Service<Device>().online = online_ = online; }

void Driver::Suspend(TimeSpan span) {
  // No frame runs between the two calls, so the game meets the whole span as one jump of the
  // clock.
  engine_->SetPaused(true);
  AdvanceClock(span);
  engine_->SetPaused(false);
}

void Driver::Screenshot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  GetRenderer().SaveScreenshot(file);
}

Renderer& Driver::GetRenderer() { return renderer_ ? *renderer_ : renderer_.emplace(); }

void Driver::CheckNothingMissing() const {
  if (!MissingThings().empty()) Fail("Missing {}", fmt::join(MissingThings(), ", "));
}

void Driver::Attempt(const std::function<void()>& play) {
  try {
    play();
    CheckNothingMissing();
  } catch (const UsageError&) {
    // Caught ahead of std::exception, which it derives from; otherwise bad usage would turn into a
    // Failure and change the exit code from 2 to 1.
    throw;
  } catch (const std::exception& error) {
    Fail("{}\n{}", error.what(), DescribeScreen());
  }
}

}  // namespace sf::playtest
