/*
 * Gives each object a numbered slot whose generation handles and ties compare with their own copy,
 * so that ending a life empties them all with one increment.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace sf {

Object::Object() {
  if (freeSlots_.empty()) {
    slot_ = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
}

Object::~Object() {
  Slot& slot = slots_[slot_];
  // Both counters move, so that ties made during set-up break too before the slot is reused.
  slot.firstGeneration = ++slot.generation;
  freeSlots_.push_back(slot_);
}

void Object::EndLife() {
  alive_ = false;
  ++slots_[slot_].generation;
}

void FailOnEmptyHandle() { throw std::logic_error("An empty handle was used"); }

Tie::Tie(const Object* owner)
    : owner_(owner),
      slot_(owner->slot_),
      generation_(owner->alive_ ? Object::slots_[slot_].generation : 0),
      forAllLives_(owner->settingUp_) {}

}  // namespace sf
