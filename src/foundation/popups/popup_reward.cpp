/*
 * Explains a reward in a popup with its picture, amount, name and description. Explain turns the
 * type and booster id into text keys, fills the single instance and shows it.
 */
#include "foundation/popups/popup_reward.h"

#include "foundation/data_manager.h"
#include "foundation/popups/message_view.h"
#include "foundation/rewards/game_reward.h"

namespace sf {
namespace {

struct TextKeys {
  std::string name;
  std::string description;
};

// Gives nothing for a type without texts or a booster that DataManager doesn't know. Booster 3
// gives "home_booster_3_name" and "home_booster_3".
std::optional<TextKeys> KeysOf(REWARD_TYPE type, int idBooster) {
  switch (type) {
    case REWARD_TYPE::GOLD: return TextKeys{"txt_coin", "txt_coin_desc"};
    case REWARD_TYPE::GEM: return TextKeys{"txt_gem", "txt_gem_desc"};
    case REWARD_TYPE::SHARD: return TextKeys{"txt_titan_shard", "txt_titan_shard_desc"};
    case REWARD_TYPE::POWERUP:
      if (!DataManager::Instance()->Powerup(idBooster)) return std::nullopt;
      return TextKeys{Format("home_booster_{0}_name", idBooster), Format("home_booster_{0}", idBooster)};
    default: return std::nullopt;
  }
}

}  // namespace

ui::View PopupReward::Build() {
  canCloseWithOverlay = true;
  auto picture = ui::Card(ui::Icon("ui/glow").Cover().Tint(kGoldText), ui::Icon({}, 150).Bind(thumbnail_),
                          ui::Value().Lines(1).Bind(amount_).At(kBottom, {0, -6}))
                     .Size(220);
  return ui::Dialog({}, ui::Message(std::move(picture), ui::InkBody().Bind(description_)), this, &PopupReward::Hide)
      .Bind(name_);
}

void PopupReward::Explain(REWARD_TYPE type, int idBooster, std::string amount) {
  PlayClick();
  // Looked up before the popup is touched, so a reward without texts leaves it as it was. The
  // click has sounded by then.
  const std::optional<TextKeys> keys = KeysOf(type, idBooster);
  if (!keys) return;
  PopupReward& popup = *Instance();
  popup.name_->SetKey(keys->name);
  popup.description_->SetKey(keys->description);
  popup.amount_->SetText(std::move(amount));
  // The icon depends on type and id alone, so the reward's value can stay at its default.
  popup.thumbnail_->image = GameReward{type, idBooster}.Icon();
  popup.Show();
}

void PopupReward::Hide() {
  PlayClick();
  BasePopup::Hide();
}

}  // namespace sf
