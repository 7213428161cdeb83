#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sf {

/// Anything that a Handle can refer to. An object has one life, or one for each time a pool hands it out.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// False once destroyed, and while resting in a pool.
  bool IsAlive() const { return alive_; }

 protected:
  /// Empties every handle to this object.
  void EndLife();
  void BeginNewLife() { alive_ = true; }
  /// From now on, a Tie made to this object holds for the current life only.
  void EndSetUp() { settingUp_ = false; }

 private:
  template <class>
  friend class Handle;
  friend class Tie;

  struct Slot {
    uint32_t generation = 1;
    uint32_t firstGeneration = 1;  // of the object that holds the slot now
  };
  // Slots outlast an Engine, so that a handle from before a restart reads as empty too. Slot 0 is nobody's.
  inline static std::vector<Slot> slots_{1};
  inline static std::vector<uint32_t> freeSlots_;

  uint32_t slot_;
  bool alive_ = true;
  bool settingUp_ = true;
};

[[noreturn]] void FailOnEmptyHandle();

/// A pointer that may be kept across frames: it reads as null once the object's life has ended.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    const Object* base = object;
    if (!base || !base->alive_) return;
    object_ = object;
    slot_ = base->slot_;
    generation_ = Object::slots_[slot_].generation;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return Object::slots_[slot_].generation == generation_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) FailOnEmptyHandle();
    return object_;
  }

 private:
  T* object_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// Binds a callback to its owner. One made in the owner's constructor or Awake serves all the lives of a pooled
/// owner; one made later ends with the life it was made in.
class Tie {
 public:
  explicit Tie(const Object* owner);

  /// Whether the callback may run now.
  bool Holds() const { return !IsBroken() && owner_->alive_; }
  /// Whether it can never run again.
  bool IsBroken() const {
    const Object::Slot& slot = Object::slots_[slot_];
    return (forAllLives_ ? slot.firstGeneration : slot.generation) != generation_;
  }
  bool IsTo(const Object* owner) const { return owner_ == owner; }
  void Break() { generation_ = 0; }

 private:
  const Object* owner_;
  uint32_t slot_;
  uint32_t generation_;
  bool forAllLives_;
};

/// Calls a callable, or a method of `owner`, with the arguments if it takes them and without if not.
template <class Owner, class Function, class... Args>
void CallFor(Owner* owner, Function& function, Args&&... args) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    if constexpr (std::invocable<Function&, Owner*, Args...>) {
      (owner->*function)(std::forward<Args>(args)...);
    } else {
      (owner->*function)();
    }
  } else if constexpr (std::invocable<Function&, Args...>) {
    function(std::forward<Args>(args)...);
  } else {
    function();
  }
}

/// Wraps a callable, or a method of `owner`, so that it does nothing once the owner is gone. For callbacks that are
/// handed to something that may outlive the caller: `ads.Show(Guarded(this, &Shop::Pay))`.
template <std::derived_from<Object> Owner, class Function>
auto Guarded(Owner* owner, Function function) {
  return [tie = Tie(owner), owner, function = std::move(function)]<class... Args>(Args&&... args) mutable {
    if (tie.Holds()) CallFor(owner, function, std::forward<Args>(args)...);
  };
}

using Action = std::function<void()>;

}  // namespace sf
