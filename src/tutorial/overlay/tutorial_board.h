#pragma once

#include "engine/ui/view.h"

namespace sf {

class TypedText;

/// The tutorials' message board: a plum panel on which the captain speaks one text, under the top of the battle screen.
/// It never takes a touch. Its animations run on game time, so they wait while the battle is paused.
class TutorialBoard : public Widget {
 public:
  TutorialBoard();

  /// Types a new text.
  void TypeContent(std::string text);
  /// Changes the text at once, as a counter does.
  void SetContent(std::string text);
  /// As the player reads it, once typed.
  std::string Content() const;

  /// Springs in from nothing. It cancels a hide that is still on its way, so a new step keeps its board.
  void Show();
  /// Shrinks away, then hides.
  void Hide();
  /// A few quick throbs, that say: read me. Nothing while hidden or while it throbs already.
  void Mention();

  /// Shown, or coming; not hidden, nor on its way out.
  bool IsShown() const { return isShown_; }
  bool IsMentioning() const { return isMentioning_; }

 private:
  /// Keeps clear of the advert banner, which pushes the top of the battle screen down.
  void Update() override;

  Handle<TypedText> text_;
  Tween motion_;
  bool isShown_ = false;
  bool isMentioning_ = false;
};

}  // namespace sf
