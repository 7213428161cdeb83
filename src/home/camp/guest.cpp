/*
 * Runs a camp figure as a small state machine driven by timers and by Update. ComeIn dresses the
 * figure and calls MakeDesicion, which picks a state for Begin; Begin starts the animation and
 * schedules the next MakeDesicion. Update moves the figure while it is in MOVE and turns it at the
 * end of its walk. A visitor also goes out there, and GoOut schedules the next ComeIn.
 */
#include "home/camp/guest.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/types/enum_names.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

struct Activity {
  const char* animation;
  float shortest;
  float longest;
};

/// In the order of Guest::State.
constexpr Activity kActivities[] = {
    {"idle", 2, 5}, {"move", 5, 15}, {"wave", 1, 2}, {"cook", 4, 8}, {"jump", 1.9f, 1.9f}};
constexpr const char* kVisitors[] = {"farmer", "bard", "pedlar", "pilgrim"};

constexpr float kFigureScale = 0.3f;
/// World units a second at speed 1.
constexpr float kPace = 0.2f;
/// The walk's animation is made for the slowest walker.
constexpr float kSlowest = 1.5f;
constexpr float kFastest = 2.5f;
constexpr float kShortestAbsence = 3;
constexpr float kLongestAbsence = 8;
constexpr float kBlendSeconds = 0.5f;

}  // namespace

Guest::Guest(CharacterType character, float left, float right)
    : character_(character),
      left_(left),
      right_(right),
      skeleton_(Add<Skeleton>(character == CharacterType::Guest ? "army/camp_visitors" : "army/camp_workers")) {
  skeleton_->tint = kPlayerTint;
  skeleton_->crossFadeSeconds = kBlendSeconds;
  const bool isChef = character == CharacterType::Chef;
  // The cook first faces right. The others face either way at random and start at the end they
  // will walk away from.
  Face(isChef || Random::Chance(0.5f));
  if (!isChef) position.x = toRight_ ? left : right;
}

void Guest::Update() {
  if (state_ != State::MOVE || !IsPresent()) return;
  // A step may carry the figure slightly past the end. That does no harm, because after the turn
  // the other end is tested.
  if (toRight_ ? position.x < right_ : position.x > left_) {
    position.x += (toRight_ ? kPace : -kPace) * speed_ * Time::Delta();
    return;
  }
  Face(!toRight_);
  if (character_ == CharacterType::Guest) GoOut();
}

void Guest::ComeIn() {
  skeleton_->SetActive(true);
  if (character_ == CharacterType::Guest) {
    skeleton_->SetSkin(Random::Pick(kVisitors));
  } else {
    skeleton_->SetSkin(character_ == CharacterType::Chef ? "cook" : "engineer");
  }
  // The cook keeps the initial speed of 1.
  if (character_ != CharacterType::Chef) speed_ = Random::Range(kSlowest, kFastest);
  MakeDesicion();
}

void Guest::GoOut() {
  // Drops the pending MakeDesicion, which would otherwise change the state of a hidden figure.
  // This must come before After, or the return would be cancelled too.
  CancelDelayedCalls();
  skeleton_->SetActive(false);
  After(Random::Range(kShortestAbsence, kLongestAbsence), [this] { ComeIn(); });
}

void Guest::Face(bool toRight) {
  toRight_ = toRight;
  skeleton_->scale = {toRight ? kFigureScale : -kFigureScale, kFigureScale};
}

void Guest::MakeDesicion() {
  const bool isChef = character_ == CharacterType::Chef;
  // The state is NONE only before the first decision, so this fixes how each figure begins.
  if (state_ == State::NONE) return Begin(isChef ? State::COOK : State::MOVE);

  std::vector candidates{State::IDLE, State::MOVE, State::WAVE};
  if (isChef) candidates.insert(candidates.end(), {State::COOK, State::JUMP});
  // Leaving out the current state means no activity follows itself. A visitor that went out in
  // MOVE therefore comes back idling or waving.
  std::erase(candidates, state_);
  Begin(Random::Pick(candidates));
}

void Guest::Begin(State state) {
  state_ = state;
  const Activity& activity = kActivities[ToInt(state)];
  // The walk plays faster for faster walkers, to match the ground they cover: at speed 2.5 it runs
  // at 2.5 / 1.5, about 1.67 times. Other activities, and the cook, play at normal rate.
  skeleton_->timeScale = state == State::MOVE && character_ != CharacterType::Chef ? speed_ / kSlowest : 1;
  skeleton_->Loop(activity.animation);
  After(Random::Range(activity.shortest, activity.longest), [this] { MakeDesicion(); });
}

}  // namespace sf
