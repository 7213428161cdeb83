#pragma once

#include "engine/ui/view.h"

namespace sf {

class ButtonSelectLevel;
class LockScreen;
class OfferPackButtons;
class ScrollHoriizontal;

/// The campaign map. Every visit glides to the level to play and ends in that level's pre-battle popup.
///
/// Its lock stops the camera and the nodes. It is one state, not a count: each popup that opens sets it, and each that
/// closes lifts it.
class SelecLevelManager : public Singleton<SelecLevelManager> {
 public:
  SelecLevelManager();

  void HandleNoClick() { SetLocked(true); }
  void HandleCanClick() { SetLocked(false); }
  /// Leaves only the node of the highest level open.
  void HandeTut();

  /// Selects the level at this index, and opens its pre-battle popup.
  void ShowPopupConfirm(int level);
  /// Glides to the level to play, hands out the star of a first win, and opens the level's popup.
  Task MoveToHighestLv();
  /// The pre-battle popup has opened or closed.
  void SetConfirmShown(bool shown);

  // Guided steps that point at the second and the third node. No button leads to them.
  void ShowTutUpgrade() { PointAt(1); }
  void ShowTutSkin() { PointAt(2); }

  Handle<ScrollHoriizontal> scrollHoriizontal;

 private:
  void BuildInterface();
  ui::View BuildGiftRow();
  void Start() override;
  void Update() override;

  void SetLocked(bool locked);
  void Press(ButtonSelectLevel& node);
  void OnPlayClick();
  void PointAt(int level);
  /// Where the camera stands when it shows the level to play.
  float HighestNodeView() const;

  std::vector<Handle<ButtonSelectLevel>> nodes_;
  Handle<ButtonSelectLevel> pressed_;
  /// The index of the level that was selected last.
  int tempLevel_ = 0;

  Handle<OfferPackButtons> packs_;
  Handle<Widget> btnMoveCam_;
  Handle<Widget> arrowLeft_;
  Handle<Widget> arrowRight_;
  Handle<Widget> newLevelButton_;
  Handle<Widget> currencyBars_;
  Handle<Widget> maskTutUpgrade_;
  /// Takes every touch from the glide's start until the popup opens.
  Handle<Widget> blockMask_;
  Handle<LockScreen> lockScreen_;
};

}  // namespace sf
