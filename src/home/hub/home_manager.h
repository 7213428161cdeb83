#pragma once

#include "engine/ui/view.h"

namespace sf {

class OfferPackButtons;

/// The hub: the buttons over the camp that lead to every mode, to the army's screens and to the gifts.
class HomeManager : public Singleton<HomeManager, Canvas> {
 public:
  HomeManager();

  void CheckNews();
  /// Ignored while logged out.
  void UpdateFacebookAvatarIcon(Image icon);
  /// Looks for a quick match.
  void OnPvpClick();
  void OnEndlessClick();

 private:
  ui::View BuildAccountRow();
  ui::View BuildGifts();
  ui::View BuildArmyRow();
  ui::View BuildBattles();

  void Start() override;
  void OpenPopupsOfVisit();
  /// Shows what waits for the player: the red dots, and the daily gift's button.
  void CheckBadges();
  void ShowQuickMatch();

  Handle<OfferPackButtons> packLayout_;
  Handle<Widget> btnDailyGift_;
  Handle<Widget> btnNews_;
  Handle<Widget> notiLucky_;
  Handle<Widget> noti7day_;
  Handle<Widget> notiTech_;
  Handle<Widget> notiAchievement_;
  Handle<Picture> facebookAvatar_;
};

/// Fills the hub's scene.
void BuildHomeScene(Node& root);

}  // namespace sf
