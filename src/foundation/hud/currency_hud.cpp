/*
 * Two currency bars that share their pills, plus buttons and chimes but get their numbers
 * differently. The screen's bar polls the profile's displayed amounts at each update, and its
 * shard count is set or animated on request. The popup's bar reads the real amounts, once at the
 * start and again whenever a change is signalled. Both hear the profile's signals for the chimes,
 * so the screen's bar has to call FollowProfile again once the profile object is replaced.
 */
#include "foundation/hud/currency_hud.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/popups/popup_reward.h"
#include "foundation/popups/popup_settings.h"
#include "foundation/profile/player_data.h"
#include "foundation/screen_hooks.h"
#include "foundation/util/counting.h"

namespace sf {
namespace {

// Where the shop opens.
constexpr float kShopGold = 1;
constexpr float kShopGemsFromHud = 0.35f;
constexpr float kShopGemsFromPopup = 0.5f;

constexpr float kShardCountSeconds = 0.7f;
constexpr float kControlSize = 88;

/// Puts a plus button over the right end of a pill.
ui::View WithPlus(ui::View pill, std::string name, Widget* owner, Action onTap) {
  auto plus = ui::Tappable(ui::Icon("shell/add", 72)).Name(std::move(name)).Size(kControlSize);
  // The margin makes the stack 46 units wider than the pill, so the 88 unit button covers only the
  // pill's last 42.
  return ui::Stack(pill.Margin(0, 0, 46, 0), plus.At(kRight).OnTap(owner, std::move(onTap))).Height(kControlSize);
}

/// Makes a pill explain its currency when tapped.
ui::View Explained(ui::View pill, REWARD_TYPE type, std::string name, Widget* owner) {
  // The lambda holds its own copy of the name, since it runs long after this function returns.
  // Tracking gets the bare name, such as "coin", while the widget is called "coin_info".
  return ui::Tappable(std::move(pill)).Name(name + "_info").Height(kControlSize).OnTap(owner, [type, name] {
    PopupReward::Explain(type);
    UiHooks().OnClickTracking(name);
  });
}

// The owner is what FollowProfile later disconnects by. Overriding playback lets the sounds of
// quick changes overlap instead of cutting each other short.
void ChimeOnChanges(Widget* owner) {
  PlayerData& profile = *PlayerData::Instance();
  profile.EvtGoldChange.Connect(owner, [] { SoundManager::Instance()->PlaySfxOverride("rewards/gold"); });
  profile.EvtGemChange.Connect(owner, [] { SoundManager::Instance()->PlaySfxOverride("rewards/gem"); });
}

/// Leaves room at its right end for a plus button.
ui::View CurrencyPill(REWARD_TYPE type) {
  const bool isGold = type == REWARD_TYPE::GOLD;
  return ui::Pill(isGold ? ui::kGoldIcon : ui::kGemIcon).Width(isGold ? 256 : 226).Padding(72, 0, 38, 0);
}

}  // namespace

TextCurrency::TextCurrency(REWARD_TYPE type) : type_(type) { Append(CurrencyPill(type).Bind(amount_)); }

// Looks the profile up anew each time, so the number needs no reconnecting after a reload.
// OnEnable calls this too, so a pill that was hidden does not reappear with an old amount.
void TextCurrency::Update() {
  const PlayerData& profile = *PlayerData::Instance();
  amount_->SetNumber(type_ == REWARD_TYPE::GOLD ? profile.FakeGold() : profile.FakeGem());
}

HUDManager::HUDManager() {
  // Builds a whole counter from one currency name: "coin" gives the widgets "coin_info" and
  // "add_coin".
  const auto counter = [this](REWARD_TYPE type, const std::string& currency, float shopScroll) {
    return WithPlus(Explained(ui::Make<TextCurrency>(type), type, currency, this), "add_" + currency, this,
                    [shopScroll] { EffectUIManager::Instance()->OnShopClick(shopScroll); });
  };
  const auto openSettings = [] {
    PlayClick();
    PopupSettings::Instance()->Show();
  };
  flow = Flow::Row;
  gap = 16;
  size.y = kHeight;
  Append(Explained(ui::Pill("icons/shard").Width(190).Bind(shardDisplay_), REWARD_TYPE::SHARD, "shard", this))
      ->margin.right = 10;
  Append(counter(REWARD_TYPE::GOLD, "coin", kShopGold));
  Append(counter(REWARD_TYPE::GEM, "gem", kShopGemsFromHud));
  Append(ui::IconButton("icons/settings").Name("settings").Size(88, 94).Padding(2, 0, 2, 8).OnTap(this, openSettings));
  // Comes last because it writes to the shard label, which is bound above.
  FollowProfile();
}

// Can be called repeatedly: the old connections go first, so a profile that is still the same one
// does not chime twice per change. A running shard count is stopped too, or it would overwrite the
// number set here.
void HUDManager::FollowProfile() {
  PlayerData& profile = *PlayerData::Instance();
  profile.EvtGoldChange.Disconnect(this);
  profile.EvtGemChange.Disconnect(this);
  ChimeOnChanges(this);
  KillTweens();
  shardDisplay_->SetNumber(profile.Shard());
}

void HUDManager::UpdateShardDisplay(int from, int to) {
  // Stops a count that is still running, so that two never write the label in turn. The new one
  // starts at the given value, wherever the old one had got to.
  KillTweens();
  ChangeValueInt(*this, from, to, kShardCountSeconds, [this](int shards) { shardDisplay_->SetNumber(shards); });
}

HUDinPopup::HUDinPopup() {
  // A function that makes the tap handler: the scroll position is fixed now, but whether the shop
  // is already open is checked at each tap.
  const auto openShop = [](float scroll) {
    return [scroll] {
      if (!EffectUIManager::Instance()->isOpenShop) UiHooks().OpenShop(scroll);
    };
  };
  flow = Flow::Row;
  gap = 16;
  Append(WithPlus(CurrencyPill(REWARD_TYPE::GOLD).Bind(coinText_), "add_coin", this, openShop(kShopGold)));
  Append(WithPlus(CurrencyPill(REWARD_TYPE::GEM).Bind(gemText_), "add_gem", this, openShop(kShopGemsFromPopup)));
}

void HUDinPopup::Awake() {
  ChimeOnChanges(this);
  PlayerData::Instance()->EvtGoldChange.Connect(this, &HUDinPopup::UpdateHUD);
  PlayerData::Instance()->EvtGemChange.Connect(this, &HUDinPopup::UpdateHUD);
  // The signals report only later changes, so the first amounts are fetched here.
  UpdateHUD();
}

// Serves both signals and rewrites both numbers, whichever currency changed.
void HUDinPopup::UpdateHUD() {
  coinText_->SetNumber(PlayerData::Instance()->Gold());
  gemText_->SetNumber(PlayerData::Instance()->Gem());
}

}  // namespace sf
