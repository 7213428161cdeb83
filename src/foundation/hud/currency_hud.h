#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// The player's gold or gems on a pill. The number walks to each new amount.
class TextCurrency : public Widget {
 public:
  explicit TextCurrency(REWARD_TYPE type);

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  REWARD_TYPE type_;
  Handle<Label> amount_;
};

/// The currencies and the settings button in the screen's top right corner, above the popups. There is one, held by
/// EffectUIManager; screens activate and deactivate it.
class HUDManager : public Widget {
 public:
  /// How much of the screen's top edge it takes.
  static constexpr float kHeight = 108;

  HUDManager();

  /// Shows, and listens to, the profile that is loaded now.
  void FollowProfile();
  void UpdateShardDisplay(int from, int to);

 private:
  Handle<Label> shardDisplay_;
};

/// The gold and gem bar that a popup carries itself. Its numbers jump to each new amount.
class HUDinPopup : public Widget {
 public:
  HUDinPopup();

 private:
  void Awake() override;
  void UpdateHUD();

  Handle<Label> coinText_;
  Handle<Label> gemText_;
};

}  // namespace sf
