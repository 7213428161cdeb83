#pragma once

#include "engine/ui/view.h"

namespace sf {

/// The card of one support offer: a picture, what it gives, and whether it is free or costs an advert.
class OfferButton : public Button {
 public:
  static inline const Vec2 kSize{150, 170};

  OfferButton(Image icon, std::string amount);

  /// `zoom` enlarges a picture that has a margin of its own.
  void SetOffer(Image icon, std::string amount, float zoom = 1);
  void SetFree(bool isFree);
  /// A pointing hand urges the player to take it.
  void ShowHand(bool isShown) { hand_->SetActive(isShown); }

 private:
  Handle<Picture> picture_;
  Handle<Label> amount_;
  Handle<Widget> tvFree_;
  Handle<Widget> iconVideo_;
  Handle<Widget> hand_;
};

}  // namespace sf
