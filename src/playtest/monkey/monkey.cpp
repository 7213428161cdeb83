/*
 * Plays the game with random moves and fails as soon as a promise about it is broken. RunMonkey
 * shares the taps out over the profiles in rounds, and PlayProfile gives each round a Driver and a
 * Monkey of its own. Monkey::Play then repeats one cycle: wait for a control, make a move, pause,
 * check, look around. A single Coverage spans all rounds; it steers PickControl towards controls
 * that were seldom tapped, and its report at the end can still fail the run.
 */
#include <numeric>
#include <set>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "playtest/command.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

using namespace std::chrono_literals;

// Taps beyond this go into further rounds with new seeds, not into longer ones.
constexpr int kMostTapsPerProfile = 300;
/// A screen that offers no control for this long, however it is tapped, has no way on.
constexpr float kSecondsWithoutControl = 180;
constexpr float kLongestBreath = 0.8f;
constexpr int kMovesPerDrawing = 20;
constexpr size_t kMovesRemembered = 25;
/// Below this share of taps on controls that the controls took, the monkey is tapping at nothing.
constexpr float kLeastShareDelivered = 0.9f;

/// Where the monkey has been, so that a run that saw little cannot pass for one that held everywhere.
struct Coverage {
  std::set<std::string> scenes;
  /// The class of every node that was active after some move.
  std::unordered_map<std::type_index, std::string> classes;
  // Counted by path, so a control that is built anew under the same path keeps its count, even in
  // a later round.
  std::map<std::string, int> tapsOn;
  int controlTaps = 0;
  // Grows by one at most for each of controlTaps, even when the tap was doubled.
  int delivered = 0;

  void Look() {
    scenes.insert(SceneName());
    for (Node* root : {&Scene(), &Persistent()}) Look(*root);
  }

  void Look(const Node& parent) {
    for (const auto& child : parent.OwnedChildren()) {
      if (!child->IsActiveInTree()) continue;
      // Asks for the name only when the class is new, as this runs over the whole tree after every
      // move.
      if (auto [seen, isNew] = classes.try_emplace(typeid(*child)); isNew) seen->second = ui::ClassName(*child);
      Look(*child);
    }
  }

  /// The tour shows every popup and many other things under their classes, and some again in other states.
  void Report() const {
    std::set<std::string> seen;
    for (const auto& [type, name] : classes) seen.insert(name);
    std::map<bool, std::pair<int, std::vector<std::string>>> byKind;  // popups, and the others
    std::string last;
    for (const auto& [sheet, show] : Sheet::All()) {
      // Drops what follows the first dash, so "PopupX-a" and "PopupX-b" both become "PopupX". Only
      // neighbours are compared below, so sheets of one name count once when they follow each
      // other.
      const std::string name = sheet.substr(0, sheet.find('-'));
      if (std::exchange(last, name) == name) continue;
      auto& [count, unseen] = byKind[name.starts_with("Popup")];
      ++count;
      if (!seen.contains(name)) unseen.push_back(name);
    }
    fmt::print("control_taps={} delivered={}\nscenes={} ({})\n", controlTaps, delivered, scenes.size(),
               fmt::join(scenes, " "));
    for (const auto& [popups, found] : byKind) {
      const auto& [count, unseen] = found;
      fmt::print("{}_seen={} of={} unseen={}\n", popups ? "popups" : "other_sheets", count - unseen.size(), count,
                 fmt::join(unseen, " "));
    }
    // Of 100 taps on controls, 90 delivered pass and 89 fail. A run without such taps is not
    // judged.
    if (controlTaps > 0 && delivered < kLeastShareDelivered * controlTaps)
      Fail("Only {} of {} taps on controls reached them", delivered, controlTaps);
  }
};

/// Plays without any sense, and watches for what must never happen.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed, Coverage& coverage) : driver_(driver), random_(seed), coverage_(coverage) {}

  void Play(int taps) {
    // Only TapControl and TapAnywhere add to taps_. The other moves, and the taps made while
    // waiting for a control, come on top.
    for (int moves = 1; taps_ < taps; ++moves) {
      WaitForControl();
      (this->*PickMove())();
      driver_.Wait(random_.Range(0.0f, kLongestBreath));
      // Building the picture on moves 20, 40 and so on exercises the drawing as well, without its
      // cost after each move.
      if (moves % kMovesPerDrawing == 0) driver_.GetRenderer().BuildFrame();
      Check();
      coverage_.Look();
      // The game asked to quit, so it is launched again and the remaining taps can still be
      // played.
      if (Engine::Current().IsQuitRequested()) Restart();
    }
  }

  const std::deque<std::string>& LastMoves() const { return lastMoves_; }

 private:
  using Move = void (Monkey::*)();

  Move PickMove() {
    constexpr std::pair<Move, int> kChancesInAThousand[] = {
        {&Monkey::TapAnywhere, 100}, {&Monkey::Drag, 80},          {&Monkey::Linger, 30},    {&Monkey::PressKey, 15},
        {&Monkey::Suspend, 10},      {&Monkey::SwitchNetwork, 15}, {&Monkey::JumpClock, 10}, {&Monkey::Restart, 5}};
    // Each chance is taken off the roll until it falls below zero: 150 less 100 is 50, less 80 is
    // -30, so it drags. The listed chances add up to 265, which leaves the other 735 to
    // TapControl.
    int roll = random_.Range(0, 1000);
    for (const auto& [move, chance] : kChancesInAThousand) {
      if ((roll -= chance) < 0) return move;
    }
    return &Monkey::TapControl;
  }

  // On return at least one control is in reach. PickControl relies on that, so no frame may run
  // between the two.
  void WaitForControl() {
    for (float waited = 0; ReachableControls().empty(); ++waited) {
      if (waited >= kSecondsWithoutControl) Fail("There is no way on: nothing could be tapped for {} seconds", waited);
      // Some screens go on at a tap anywhere, so the wait keeps tapping at random points.
      driver_.TapAt(AnyPoint());
      driver_.Wait(1);
    }
  }

  void Check() {
    driver_.CheckNothingMissing();
    for (const auto& [promise, holds] : MonkeyInvariant::All()) {
      if (!holds()) Fail("It is no longer true that {}", promise);
    }
  }

  void TapControl() {
    const auto [control, point] = PickControl();
    // Taken before the tap, which may destroy the control.
    const std::string path = ui::PathOf(*control);
    ++coverage_.tapsOn[path];
    Note("tap {}", path);
    const int64_t before = Service<Interface>().TapsDelivered();
    // An impatient second tap is what pays a reward twice.
    for (int times = random_.Range(0, 8) == 0 ? 2 : 1; times > 0; --times) driver_.TapAt(point);
    ++coverage_.controlTaps;
    coverage_.delivered += Service<Interface>().TapsDelivered() > before;
    ++taps_;
  }

  /// Any control, but the less often one was tapped the likelier: else the bar of balances that is on every screen
  /// would take most taps, and the screens deep inside would never be seen.
  std::pair<Node*, Vec2> PickControl() {
    const auto controls = ReachableControls();
    std::vector<float> weights;
    // A control never tapped weighs 1 and one tapped three times 0.25, so between these two the
    // first is picked four times in five.
    for (const auto& [control, point] : controls)
      weights.push_back(1.0f / (1 + coverage_.tapsOn[ui::PathOf(*control)]));
    float roll = random_.Value() * std::reduce(weights.begin(), weights.end());
    for (size_t i = 0; i < controls.size(); ++i) {
      if ((roll -= weights[i]) < 0) return controls[i];
    }
    // Rounding can leave the roll at zero or just above after the last weight, and then the last
    // control is taken.
    return controls.back();
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note("tap at {:.0f} {:.0f}", point.x, point.y);
    driver_.TapAt(point);
    ++taps_;
  }

  void Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    driver_.Drag(from, to);
  }

  void Linger() {
    const int seconds = random_.Range(2, 30);
    Note("wait {}", seconds);
    driver_.Wait(seconds);
  }

  void PressKey() {
    const bool editing = Service<Input>().wantsText;
    Note("{}", editing ? "type" : "back key");
    // The text mixes markup, a placeholder, accented letters and quotes, which a game that formats
    // or stores it must take literally.
    editing ? driver_.Type("<b>{0} Đẹp '\"") : Service<Input>().PressKey(Key::Back);
  }

  void Suspend() {
    const std::chrono::seconds away(random_.Range(1, 7200));
    Note("in the background for {} s", away.count());
    driver_.Suspend(away);
  }

  void SwitchNetwork() {
    // Offline always turns to online, while online turns to offline only half the time, so most of
    // the play has a network.
    const bool online = !Service<Device>().online || random_.Range(0, 2) == 0;
    Note("{}", online ? "online" : "offline");
    driver_.SetOnline(online);
  }

  void JumpClock() {
    // From a day back to more than a week ahead. The hours become seconds here, so a jump of 2
    // hours is noted as +7200.
    const std::chrono::seconds jump = random_.Range(-24, 200) * 1h;
    Note("clock {:+}", jump.count());
    driver_.AdvanceClock(jump);
  }

  void Restart() {
    Note("restart");
    driver_.Restart();
  }

  Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * Service<Screen>().size; }

  template <class... Args>
  void Note(fmt::format_string<Args...> pattern, Args&&... args) {
    // Moves are noted before they are made, so the one that fails stands last in the list.
    lastMoves_.push_back(fmt::format(pattern, std::forward<Args>(args)...));
    Log::Info("Monkey: {}", lastMoves_.back());
    if (lastMoves_.size() > kMovesRemembered) lastMoves_.pop_front();
  }

  Driver& driver_;
  RandomSource random_;
  Coverage& coverage_;
  std::deque<std::string> lastMoves_;
  int taps_ = 0;
};

void PlayProfile(const Options& options, const MonkeyProfile::Table::value_type& profile, int taps,
                 Coverage& coverage) {
  Driver driver(options);
  // The engine gets the seed itself. Inverting its bits gives the monkey another sequence that
  // still follows from the same seed.
  Monkey monkey(driver, ~options.seed, coverage);
  try {
    driver.Attempt([&] {
      profile.second(driver);
      // A profile may have started the game already, and a second Start would throw.
      if (!driver.IsStarted()) driver.Start();
      monkey.Play(taps);
    });
  } catch (const Failure& failure) {
    // The monkey lives outside the attempt, so its moves can still be read here. A UsageError
    // passes by unchanged.
    Fail("The last moves:\n  {}\n{}", fmt::join(monkey.LastMoves(), "\n  "), failure.what());
  }
}

void RunMonkey(Options options, const Arguments& arguments) {
  int left = ReadWholeNumber(arguments.at("--taps"));
  if (left < 1) throw UsageError("--taps must be at least 1");
  const MonkeyProfile::Table profiles = Selected<MonkeyProfile>(arguments);
  Coverage coverage;
  // An even share, rounded up: 1000 taps over 7 profiles give 143 each. Over 2 profiles the share
  // of 500 is cut to 300, and the rounds take 300, 300, 300 and 100.
  const int share = std::min((left - 1) / static_cast<int>(profiles.size()) + 1, kMostTapsPerProfile);
  for (size_t round = 0; left > 0; ++round, ++options.seed, left -= share) {
    // Starts over with the first profile when there are more rounds than profiles, then under
    // another seed.
    const auto& profile = *std::next(profiles.begin(), round % profiles.size());
    const int taps = std::min(share, left);
    fmt::print("profile={} seed={} taps={}\n", profile.first, options.seed, taps);
    PlayProfile(options, profile, taps, coverage);
  }
  coverage.Report();
}

const Command kMonkey("monkey",
                      {"Taps, drags, pauses and restarts at random, from varied profiles",
                       {{"--taps", "How many taps in all"}, {"--only", "Only profiles with this in their name", ""}},
                       RunMonkey});

}  // namespace
}  // namespace sf::playtest
