#pragma once

#include <any>
#include <typeindex>

#include "engine/core/calendar.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/renderer.h"
#include "playtest/failure.h"
#include "playtest/plugin.h"
#include "playtest/screen.h"

namespace sf::playtest {

/// The device that a playtest pretends to be.
struct Options {
  /// Empty is a fresh folder for each Driver.
  std::filesystem::path home;
  /// Empty is one inside the home folder.
  std::filesystem::path cloud;
  uint64_t seed = 1;
  DateTime now = MakeDate(2026, 3, 1, 9);
  Vec2 size{1920, 1080};
  /// The system's language, such as "vi".
  std::string language = "en";
};

/// Holds a device in its hands and plays on it as a player would, only as fast as it can. It begins with a bare engine,
/// in which keys can be stored, or anything built without the game. What does not work out throws a Failure.
class Driver {
 public:
  static constexpr float kLongestWait = 600;

  explicit Driver(Options options);
  ~Driver();

  // --- The game

  /// Launches the game, and runs the frame that loads its first scene.
  void Start();
  /// Quits, and launches again from the stored files.
  void Restart();
  bool IsStarted() const { return started_; }
  /// Of this launch: each restart takes the next.
  uint64_t Seed() const { return options_.seed; }
  /// When the engine that runs now was made, as a launch begins.
  std::chrono::steady_clock::time_point PoweredOn() const { return poweredOn_; }

  // --- Time. Seconds are the player's, whatever the game's time scale.

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs frames until `condition` holds, and tells whether it came to that in time.
  bool WaitFor(const std::function<bool()>& condition, float seconds);
  void Until(std::string_view what, const std::function<bool()>& condition, float seconds = kLongestWait);
  void UntilScene(std::string_view name);
  /// Takes a name, a class or a path, as ShownNodes does.
  Node& UntilNode(std::string_view path);

  // --- Fingers. Points are screen pixels. A tap on something scrolls it into sight and gives it a moment to come
  // within reach; if it stays covered or disabled, the tap fails.

  void Tap(std::string_view path);
  void Tap(Node& node);
  void TapText(std::string_view text);
  /// Taps only if that can be done in this very frame.
  bool TryTap(std::string_view path);
  bool TryTap(Node& node);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void Type(std::string text);

  // --- The device

  void AdvanceClock(TimeSpan span);
  /// Holds over restarts.
  void SetOnline(bool online);
  /// Leaves the game in the background for so long, and returns to it.
  void Suspend(TimeSpan span);

  // --- Looking

  void Screenshot(const std::filesystem::path& file);
  /// Made on first use; it ends with a restart.
  Renderer& GetRenderer();
  /// Fails if the game has asked for a picture, animation, sound or text that is not there.
  void CheckNothingMissing() const;
  /// Runs `play` and then CheckNothingMissing. Whatever goes wrong becomes a Failure that tells what was on the screen.
  void Attempt(const std::function<void()>& play);

  /// The driver's one T, for what a plugin keeps over restarts.
  template <class T>
  T& Kept() {
    std::any& kept = kept_[typeid(T)];
    return kept.has_value() ? std::any_cast<T&>(kept) : kept.emplace<T>();
  }

 private:
  void PowerOn();
  bool TapAny(const std::vector<Node*>& nodes);
  void TapWhenInReach(std::string_view what, const std::function<std::vector<Node*>()>& find);

  Options options_;
  std::optional<TemporaryFolder> freshHome_;
  std::map<std::type_index, std::any> kept_;
  std::optional<Engine> engine_;
  std::optional<Renderer> renderer_;
  std::chrono::steady_clock::time_point poweredOn_;
  bool online_ = true;
  bool started_ = false;
};

}  // namespace sf::playtest
