/*
 * Turns changes to a node's fields into TweenState objects that the Scheduler plays. Each tween
 * holds a lease on its node and an `apply` function, which receives the share of the pass from 0
 * to 1. Most methods pick one of two helpers: TweenMember writes an absolute value and so
 * overrules other writers, while TweenOffset adds only what changed since its last call and so
 * mixes with them. Both keep a reference into the node, which is why playing depends on the lease
 * still finding its owner.
 */
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"

namespace sf {
namespace {

TweenState* StartTween(Node* owner, float seconds) {
  return Service<Scheduler>().AddTween(Lease(owner, Lease::kTween), seconds);
}

/// Takes a member of `owner` to `target`, from whatever it holds when the tween begins.
template <class T>
Tween TweenMember(Node* owner, T& member, T target, float seconds, Ease ease) {
  // The start value is read in `begin`, after any delay or earlier sequence steps, so chained
  // moves go on from where the last one ended. `begin` runs once per tween, so later passes reuse
  // the same start.
  TweenState* tween = StartTween(owner, seconds);
  tween->begin = [=, &member] {
    tween->apply = [=, &member, from = member](float t) {
      // At exactly 1 the target itself is stored, so neither rounding nor the ease curve can leave
      // the member slightly off.
      member = t == 1 ? target : Lerp(from, target, Eased(ease, t));
    };
  };
  return Tween(tween);
}

/// Adds `amount` times a curve to a member of `owner`, leaving room for others to change it meanwhile.
template <class T, class Curve>
Tween TweenOffset(Node* owner, T& member, T amount, float seconds, Curve curve) {
  TweenState* tween = StartTween(owner, seconds);
  tween->apply = [=, &member, added = 0.0f](float t) mutable {
    const float share = curve(t);
    // With an amount of 10 and shares of 0.25 and then 0.6, this adds 2.5 and then 3.5. `added`
    // survives from pass to pass, so a restarted loop first takes back what it had added.
    member += amount * (share - std::exchange(added, share));
  };
  return Tween(tween);
}

// `swings` counts half waves, alternately out and back. With 3, the curve is about 0.83 at t = 1/6
// and -0.5 at t = 1/2. The factor 1 - t brings it to 0 at the end, so a finished punch leaves
// nothing behind but rounding.
auto PunchCurve(int swings) {
  return [swings](float t) { return std::sin(Radians(180 * t * swings)) * (1 - t); };
}

}  // namespace

Tween Node::After(float seconds, Action action) {
  // The separate lease kind keeps KillTweens from cancelling delayed calls.
  return Tween(Service<Scheduler>().AddTween(Lease(this, Lease::kDelayedCall), seconds)).OnComplete(std::move(action));
}

Tween Node::MoveTo(Vec2 target, float seconds, Ease ease) { return TweenMember(this, position, target, seconds, ease); }
// It refers to x alone, so a tween of y can run beside it.
Tween Node::MoveXTo(float x, float seconds, Ease ease) { return TweenMember(this, position.x, x, seconds, ease); }
Tween Node::MoveYTo(float y, float seconds, Ease ease) { return TweenMember(this, position.y, y, seconds, ease); }
Tween Node::ScaleTo(Vec2 target, float seconds, Ease ease) { return TweenMember(this, scale, target, seconds, ease); }
Tween Node::RotateTo(float degrees, float seconds, Ease ease) {
  // Degrees are interpolated as plain numbers: from 350 to 10 it turns back through 180, not the
  // short way.
  return TweenMember(this, rotation, degrees, seconds, ease);
}
Tween Node::FadeTo(float target, float seconds, Ease ease) { return TweenMember(this, alpha, target, seconds, ease); }
Tween Node::ColorTo(Color target, float seconds, Ease ease) { return TweenMember(this, color, target, seconds, ease); }

Tween Node::MoveBy(Vec2 offset, float seconds, Ease ease) {
  return TweenOffset(this, position, offset, seconds, [ease](float t) { return Eased(ease, t); });
}

Tween Node::PunchScale(float amount, float seconds, int swings) {
  return TweenOffset(this, scale, Vec2(amount), seconds, PunchCurve(swings));
}

Tween Node::PunchPosition(Vec2 amount, float seconds, int swings) {
  return TweenOffset(this, position, amount, seconds, PunchCurve(swings));
}

Tween Node::PunchRotation(float degrees, float seconds, int swings) {
  return TweenOffset(this, rotation, degrees, seconds, PunchCurve(swings));
}

Tween Node::TweenValue(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
  TweenState* tween = StartTween(this, seconds);
  tween->apply = [=, apply = std::move(apply)](float t) { apply(std::lerp(from, to, Eased(ease, t))); };
  return Tween(tween);
}

// The duration of 0 grows as steps are added; a sequence left empty ends when it is first played.
Tween Node::Sequence() { return Tween(StartTween(this, 0)); }

}  // namespace sf
