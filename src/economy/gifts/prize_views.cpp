/*
 * Builds the views that show a reward. Prize asks PrizeImage for each picture, lays several out as
 * a fan and writes a number beneath them. Shine and BelowCurrencies only add dressing around other
 * views, and nothing here keeps state between calls.
 */
#include "economy/gifts/prize_views.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/replay_tween.h"

namespace sf::ui {
namespace {

constexpr float kFanDegrees = 14;

// A threshold belongs to the larger heap: with 1200 and 4000, an amount of 1199 gives 0, 1200
// gives 1 and 4000 gives 2.
int HeapSize(int amount, int medium, int large) { return amount >= large ? 2 : amount >= medium ? 1 : 0; }

}  // namespace

Image PrizeImage(const GameReward& reward) {
  if (reward.type == REWARD_TYPE::GOLD) return Format("gifts/gold_{0}", HeapSize(reward.value, 1200, 4000));
  if (reward.type == REWARD_TYPE::GEM) return Format("gifts/gem_{0}", HeapSize(reward.value, 25, 100));
  return reward.Icon();
}

View Prize(const RewardList& rewards, float side) {
  const int count = static_cast<int>(rewards.size());
  Views pictures = Repeat(count, [&](int index) {
    const GameReward& reward = rewards[index];
    const bool isHeap = reward.type == REWARD_TYPE::GOLD || reward.type == REWARD_TYPE::GEM;
    // Counted from the middle, so that the fan is even on both sides: three pictures get -1, 0 and
    // 1, which turn them by 14, 0 and -14 degrees.
    const float fromMiddle = index - (count - 1) / 2.0f;
    return Icon(PrizeImage(reward), side * (count > 1 ? 0.66f
                                            : isHeap  ? 1
                                                      : 0.8f))
        .CenterAt(kCenter, {fromMiddle * side * 0.5f, 0})
        .Rotate(-fromMiddle * kFanDegrees);
  });
  // An empty list gives X0 and never reaches front(), which must not be called on it.
  const int amount = count == 1 ? rewards.front().value : count;
  return Column(Stack(std::move(pictures)).Size(side, side * 0.88f),
                Value(Format("X{0}", amount)).TextSize(std::max(side * 0.27f, 32.0f)).Lines(1))
      .Gap(0);
}

View Shine(float side) {
  return Stack(Icon("ui/glow", side).Tint(Color::Hex(0xffc94a, 0.7f)),
               Spinning(Icon("ui/rays", side).Tint(kGoldText), 14))
      .Size(side)
      .CenterAt(kCenter);
}

View BelowCurrencies(View dialog) { return dialog.Margin(40, 156, 40, 10); }

}  // namespace sf::ui
