/*
 * Turns queued events into the touches and wheel of one frame. BeginFrame drops what the last
 * frame ended, then applies events in order until MustWait holds one back. A touch is put in the
 * world's list or the filter's when it begins, and stays there until it is removed.
 */
#include "engine/platform/input.h"

namespace sf {
namespace {

// Ended touches are passed over, so an id can begin anew while its previous touch is still listed.
Touch* FindHeld(std::vector<Touch>& touches, int64_t id) {
  const auto found =
      std::ranges::find_if(touches, [id](const Touch& t) { return t.id == id && t.phase != Touch::Phase::Ended; });
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace

float Input::Pinch() const {
  if (worldTouches_.size() < 2) return 0;
  const Touch& a = worldTouches_[0];
  const Touch& b = worldTouches_[1];
  // Position less delta is where a touch was before this frame's moves: fingers 100 pixels apart
  // that are now 130 apart give 30.
  return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

void Input::BeginFrame() {
  wheel_ = 0;
  for (std::vector<Touch>* touches : {&worldTouches_, &takenTouches_}) {
    std::erase_if(*touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : *touches) {
      touch.phase = Touch::Phase::Held;
      touch.delta = {};
    }
  }

  // Events behind a waiting one wait too, which keeps their order.
  size_t done = 0;
  for (; done < queue_.size() && !MustWait(queue_[done]); ++done) {
    // Applies a copy, because a handler may queue further events and so move the queue's elements
    // in memory.
    std::visit([this](const auto& event) { Apply(event); }, Event(queue_[done]));
  }
  queue_.erase(queue_.begin(), queue_.begin() + done);
}

// A tap quicker than a frame is spread over two, so that the game sees both of its phases. And only one touch on the
// interface ends in a frame, so that two fingers cannot press two buttons before the first has had its effect.
bool Input::MustWait(const Event& event) const {
  const TouchEvent* touchEvent = std::get_if<TouchEvent>(&event);
  if (!touchEvent || touchEvent->phase != Touch::Phase::Ended) return false;
  const auto justBegan = [&](const Touch& t) { return t.id == touchEvent->id && t.phase == Touch::Phase::Began; };
  const auto justEnded = [](const Touch& t) { return t.phase == Touch::Phase::Ended; };
  // The first rule looks at world touches only: a taken one may begin and end in one frame, since
  // the filter is called for each phase.
  return std::ranges::any_of(worldTouches_, justBegan) || std::ranges::any_of(takenTouches_, justEnded);
}

void Input::Apply(const TouchEvent& event) {
  pointer_ = event.position;
  Touch* taken = FindHeld(takenTouches_, event.id);
  Touch* touch = taken ? taken : FindHeld(worldTouches_, event.id);

  if (event.phase == Touch::Phase::Began) {
    if (touch || (!multiTouch && !(worldTouches_.empty() && takenTouches_.empty()))) return;
    const Touch began{.id = event.id, .position = event.position, .startPosition = event.position};
    pressed(event.position);
    (filter_ && filter_->TakeTouch(began) ? takenTouches_ : worldTouches_).push_back(began);
  } else if (touch) {
    // Several moves in a frame add up: from 10 to 14 and on to 20 gives a delta of 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
    // A world touch that moves in its first frame stays Began, or the game would miss that phase.
    if (taken || event.phase == Touch::Phase::Ended) touch->phase = event.phase;
    if (taken) filter_->OnTouch(*taken);
  }
}

void Input::Apply(CancelEvent) {
  for (std::vector<Touch>* touches : {&worldTouches_, &takenTouches_}) {
    for (Touch& touch : *touches) {
      if (touch.phase == Touch::Phase::Ended) continue;
      touch.cancelled = true;
      // Applied at once instead of queued, so MustWait does not delay it. The flag is set first,
      // for the filter to see.
      Apply(TouchEvent{touch.id, Touch::Phase::Ended, touch.position});
    }
  }
}

void Input::Apply(float notches) {
  if (!filter_ || !filter_->TakeWheel(pointer_, notches)) wheel_ += notches;
}

}  // namespace sf
