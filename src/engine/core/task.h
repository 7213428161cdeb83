#pragma once

#include <coroutine>
#include <string_view>

#include "engine/core/tween.h"

namespace sf {

class Node;
class TaskPromise;

/// What a task can `co_await`, besides a Tween and another Task.
struct Wait {
  float gameSeconds = 0;
  float realSeconds = 0;
  std::function<bool()> condition;

  explicit Wait(float game = 0, float real = 0, std::function<bool()> until = {})
      : gameSeconds(game), realSeconds(real), condition(std::move(until)) {}
};

inline Wait NextFrame() { return Wait(); }
inline Wait Seconds(float seconds) { return Wait(seconds); }
inline Wait RealSeconds(float seconds) { return Wait(0, seconds); }
/// Does not wait if the condition holds already. Capture by reference: the task's variables outlive the wait.
inline Wait Until(std::function<bool()> condition) { return Wait(0, 0, std::move(condition)); }

/// The result of a coroutine that is a method of a Node (or a function whose first parameter is a `Node&`): its owner.
/// Calling it runs it up to its first wait. It goes on whether or not this is kept, and ends when its owner is
/// deactivated, pooled or destroyed.
class Task {
 public:
  Task() = default;
  explicit Task(TaskPromise* promise);

  bool IsRunning() const;
  /// A task that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Handle<TaskPromise> promise_;
};

/// Ties a task, tween or delayed call to a node, which can cancel all of one kind at once.
class Lease {
 public:
  enum Kind { kTask, kTween, kDelayedCall, kKinds };

  Lease(Node* owner, Kind kind);
  /// Null once the lease has ended. Defined with Node.
  inline Node* Owner() const;

 private:
  Handle<Node> owner_;
  Kind kind_;
  uint32_t epoch_;
};

/// The compiler's side of a Task.
class TaskPromise final : public Object {
 public:
  struct Awaiter : std::suspend_always {
    explicit Awaiter(bool isReady) : ready(isReady) {}
    bool await_ready() const { return ready; }
    bool ready;
  };

  template <class Owner, class... Args>
  explicit TaskPromise(Owner& owner, const Args&...) : lease_(&owner, Lease::kTask) {}

  Task get_return_object();
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() { EndLife(); }
  void unhandled_exception() { throw; }
  Awaiter await_transform(Wait wait);
  Awaiter await_transform(Tween tween);
  Awaiter await_transform(const Task& other);
  /// A task that is started just to be waited for stops with the one that waits.
  Awaiter await_transform(Task&& subtask);

  bool IsRunning() const { return IsAlive() && lease_.Owner(); }
  void Stop();
  void ResumeIfDue();
  void Free() { std::coroutine_handle<TaskPromise>::from_promise(*this).destroy(); }

 private:
  Lease lease_;
  Task subtask_;
  int64_t waitingSinceFrame_ = 0;
  double gameDeadline_ = 0;
  double realDeadline_ = 0;
  std::function<bool()> condition_;
};

}  // namespace sf

template <class Owner, class... Args>
struct std::coroutine_traits<sf::Task, Owner, Args...> {
  static_assert(std::derived_from<std::remove_reference_t<Owner>, sf::Node>,
                "A task is a non-const method of a Node, or takes a Node& first; never a lambda");
  static_assert(((!std::is_reference_v<Args> && !std::same_as<Args, std::string_view>)&&...),
                "A task outlives its caller, so it takes its arguments by value");
  using promise_type = sf::TaskPromise;
};
