#pragma once

#include "engine/ui/view.h"

namespace sf {

class TypedText;

/// A page of the story: a picture, and beside it a text that types itself on the real clock while the page keeps its
/// newest line in sight. The reader may skip to the whole text; then the page offers its way on.
class StoryPage : public Widget {
 public:
  /// `goKey` is the text, and the name, of the way on.
  StoryPage(Image picture, std::string goKey);

  void SetPicture(Image picture);
  /// Starts typing anew, from the top, with the way on hidden.
  void Type(std::string text);
  void OnSkip();
  bool IsShowingAll() const;
  const std::string& Text() const;

  Widget& GoButton() const { return *btnGo_; }
  /// The way on has been tapped.
  Signal<> onGo;

 private:
  void Update() override;

  Handle<Picture> picture_;
  Handle<ScrollView> scroll_;
  Handle<TypedText> text_;
  Handle<Widget> btnSkip_;
  Handle<Widget> btnGo_;
};

}  // namespace sf
