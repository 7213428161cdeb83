#pragma once

#include <variant>

#include "engine/core/engine.h"

namespace sf {

/// A finger on the screen, or the mouse with its button down. Positions are screen pixels from the top left.
struct Touch {
  enum class Phase { Began, Held, Ended };

  int64_t id = 0;
  Phase phase = Phase::Began;
  Vec2 position;
  /// How far it moved in this frame.
  Vec2 delta;
  Vec2 startPosition;
  /// The system took it away; its end is no tap.
  bool cancelled = false;
};

enum class Key { Back, Enter, Backspace };

/// Gets the first say on all input. The interface is one.
class InputFilter {
 public:
  virtual ~InputFilter() = default;
  /// True keeps the whole touch from the world; its later phases go to OnTouch.
  virtual bool TakeTouch(const Touch& touch) = 0;
  virtual void OnTouch(const Touch& touch) = 0;
  virtual bool TakeWheel(Vec2 pointer, float notches) = 0;
};

/// Touch, mouse and keys: `Service<Input>()`. What is fed in between frames takes effect at the start of the next one.
class Input final : public System {
 public:
  // --- For the game

  /// The touches that the interface did not take. Each is seen Began in one frame and Ended in a later one.
  const std::vector<Touch>& Touches() const { return worldTouches_; }
  /// The last place of the mouse or a finger, wherever it was.
  Vec2 Pointer() const { return pointer_; }
  /// Wheel notches over the world in this frame; positive is away from the player.
  float Wheel() const { return wheel_; }
  /// By how many pixels the first two touches moved apart in this frame.
  float Pinch() const;

  /// Off, a second finger is ignored.
  bool multiTouch = true;
  /// Every press, on the interface or not.
  Signal<Vec2> pressed;
  Signal<Key> keyPressed;
  Signal<std::string> textTyped;
  /// Set while a text field is being edited, so that the window offers a keyboard.
  bool wantsText = false;

  void SetFilter(InputFilter* filter) { filter_ = filter; }

  // --- For the window and the playtest

  void Press(int64_t id, Vec2 position) { queue_.push_back(TouchEvent{id, Touch::Phase::Began, position}); }
  void Move(int64_t id, Vec2 position) { queue_.push_back(TouchEvent{id, Touch::Phase::Held, position}); }
  void Release(int64_t id, Vec2 position) { queue_.push_back(TouchEvent{id, Touch::Phase::Ended, position}); }
  void CancelTouches() { queue_.push_back(CancelEvent{}); }
  void Scroll(float notches) { queue_.push_back(notches); }
  void PressKey(Key key) { queue_.push_back(key); }
  void Type(std::string text) { queue_.push_back(std::move(text)); }

 private:
  struct TouchEvent {
    int64_t id;
    Touch::Phase phase;
    Vec2 position;
  };
  struct CancelEvent {};
  using Event = std::variant<TouchEvent, CancelEvent, float, Key, std::string>;

  void BeginFrame() override;
  bool MustWait(const Event& event) const;
  void Apply(const TouchEvent& event);
  void Apply(CancelEvent);
  void Apply(float notches);
  void Apply(Key key) { keyPressed(key); }
  void Apply(const std::string& text) { textTyped(text); }

  std::vector<Event> queue_;
  std::vector<Touch> worldTouches_;
  std::vector<Touch> takenTouches_;
  InputFilter* filter_ = nullptr;
  Vec2 pointer_;
  float wheel_ = 0;
};

}  // namespace sf
