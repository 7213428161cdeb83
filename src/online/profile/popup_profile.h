#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// The player's id, a name field and the way to the avatar chooser. The typed name is neither stored nor sent.
class PopupProfile : public SingletonPopup<PopupProfile> {
 public:
  void Show();

 private:
  ui::View Build() override;
  void ShowPlayerProfile();
  void OnChangeAvatarClick();
  void OnUpdateNameClick();

  Handle<Label> tvID_;
  Handle<TextField> inputName_;
};

/// Shows the player as the opponents meet him.
class PopupPlayerConfirm : public SingletonPopup<PopupPlayerConfirm> {
 private:
  ui::View Build() override;
};

}  // namespace sf
