// What the pre-battle popup looks like.

#include "battle_ui/results/result_rules.h"
#include "foundation/hud/reward_slot.h"
#include "foundation/kit/replay_tween.h"
#include "home/confirm/army_cards.h"
#include "home/confirm/popup_confirm.h"

namespace sf {
namespace {

constexpr float kSlotSide = 132;
constexpr float kUnhintedAlpha = 0.5f;
/// There is one slot for each of these.
constexpr std::pair<REWARD_TYPE, const char*> kSlots[] = {{REWARD_TYPE::GOLD, "reward_gold"},
                                                          {REWARD_TYPE::GEM, "reward_gem"},
                                                          {REWARD_TYPE::POWERUP, "reward_booster"},
                                                          {REWARD_TYPE::SHARD, "reward_shard"}};

/// Of several rewards of one kind, the last is shown.
ui::Views RewardSlots(const RewardList& rewards) {
  ui::Views slots;
  for (const auto& [type, name] : kSlots) {
    // Searching from the back finds the last reward of the type: with 10 gold followed by 50 gold,
    // the slot shows 50. The slots keep the order of kSlots, whatever the order of the rewards,
    // and a type that is absent gets no slot.
    const auto found = std::ranges::find(rewards.rbegin(), rewards.rend(), type, &GameReward::type);
    if (found == rewards.rend()) continue;
    slots.push_back(ui::RewardSlot(*found, kSlotSide).Name(name));
  }
  return slots;
}

}  // namespace

// rewards_ and armies_ are bound here as empty containers, so CheckData has to fill them before
// they have anything to show. The mask is appended after the rows and before the buttons: it
// darkens the former and leaves the latter bright. Mask and hand start hidden and wait for
// PointAt.
ui::View PopupConfirm::Build() {
  auto mission = ui::Column(ui::Value().TextSize(46).Tint(kGoldText).Lines(1).Height(52).Bind(tmpContent_),
                            ui::Paper(ui::InkBody().Bind(tvMessage_)).Padding(28, 10).FillWidth().Height(kSlotSide));
  auto prize =
      ui::Column(ui::Value().TextSize(34).Lines(1).Height(52).Bind(tvRewardDesciption_), ui::Stack().Bind(rewards_));
  auto content =
      ui::Column(ui::Row(mission.Gap(8).FillWidth(), prize.Gap(8).MinSize(420)).Gap(28).FillWidth(),
                 ui::Row().Gap(10).Bind(armies_),
                 ui::Solid(Color::Hex(0x120e1c, 0.4f)).Size(8000).At(kCenter).Hidden().Bind(mask_), BuildButtons(),
                 ui::Pulsing(ui::Icon("icons/hand", 130), 1.15f, 0.8f)
                     .Name("hint")
                     .CenterAt(kBottomRight, {-34, 22})
                     .IgnoreTouches()
                     .Hidden()
                     .Bind(hand_));
  return ui::Dialog({}, content.Width(1520), this, &PopupConfirm::Hide)
      .Padding(52, 76, 52, 50)
      .Bind(tvMapID_)
      .Bind(container_);
}

ui::View PopupConfirm::BuildButtons() {
  return ui::Row(ui::Button("hub/upgrade", "hub_upgrade", ui::Blue)
                     .Name("upgrade")
                     .Bind(buttonUpgrade_)
                     .OnTap(this, &PopupConfirm::OnUpgradeClick),
                 ui::Button("hub/skins", "hub_skins", ui::Blue)
                     .Name("skins")
                     .Bind(buttonSkin_)
                     .OnTap(this, &PopupConfirm::HandleButtonBuySkin),
                 ui::Button(ui::kAdvertIcon, "level_confirm_advantage", ui::Gold)
                     .Name("advantage")
                     .Bind(btnAdvantage_)
                     .OnTap(this, &PopupConfirm::HandeleOnClickWatchVideo),
                 ui::Button("hub/pvp", "level_confirm_find", ui::Blue)
                     .Name("find")
                     .Bind(findPlayerButton_)
                     .OnTap(this, &PopupConfirm::OnFindClick),
                 ui::Button("icons/swords", "map_battle", ui::Green)
                     .Name("play")
                     .MinSize(400)
                     .Bind(buttonPlay_)
                     .OnTap(this, &PopupConfirm::OnPlayClick));
}

// Can run again on the same popup, since the cards must follow changes of the army: both
// containers are emptied first, or a second call would add its cards beside the old ones.
void PopupConfirm::CheckData() {
  rewards_->DestroyChildren();
  rewards_->Append(ui::Row(RewardSlots(AsPaid(Rewards()))).Gap(12));
  armies_->DestroyChildren();
  armies_->Append(PlayerArmyCards());
  armies_->Append(ui::Icon("icons/swords", 120));
  // Without an opponent the pointer is null, and the level alone describes the enemy.
  armies_->Append(EnemyArmyCards(level_, opponent_ ? &*opponent_ : nullptr));
}

// A hint only suggests: the other buttons fade, but still answer.
void PopupConfirm::PointAt(Widget* button) {
  mask_->SetActive(true);
  // Every child of the row is set, the chosen button included, so a second call with another
  // button also brings that one back from 0.5 to 1.
  for (Node* sibling : button->Parent()->Children()) sibling->alpha = sibling == button ? 1 : kUnhintedAlpha;
  // As a child of the button, the hand takes its corner offset from that button and not from the
  // dialog's content.
  hand_->SetParent(button);
  hand_->SetActive(true);
}

}  // namespace sf
