/*
 * Builds the animated pieces that present rewards. RewardLines lays out its labels at scale 0 and
 * gives each a later start, at which CountUp springs it up and runs the number. FlyCoins works
 * apart from it, on its own timing, and removes nothing when done but shrinks its coins to zero.
 * The lines and the advert button both take their wording from RewardText, so they show amounts
 * exactly as handed in.
 */
#include "battle_ui/results/result_views.h"

#include "battle_ui/results/result_rules.h"
#include "engine/render/particles.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/replay_tween.h"
#include "foundation/util/counting.h"

namespace sf {
namespace {

constexpr float kFirstLineSeconds = 0.25f;
constexpr float kNextLineSeconds = 0.2f;
constexpr float kCountSeconds = 0.7f;

constexpr int kFlyingCoins = 14;
constexpr float kFirstCoinSeconds = 1.25f;
constexpr float kNextCoinSeconds = 0.025f;
constexpr float kCoinFlightSeconds = 0.5f;
/// Above the amounts of the payout, from the middle of the screen.
const Vec2 kCoinSource{0, -90};

std::string LineOf(const GameReward& reward) { return Format("   {0}   ", RewardText(reward)); }

void CountUp(Label& line, GameReward reward) {
  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  line.ScaleTo(1, 0.3f, Ease::OutBack);
  // It keeps the width of the full amount, so that its neighbours stand still.
  line.size.x = line.Size().x;
  // Counting starts only after the width is fixed, since until now the label has held the full
  // amount that List gave it.
  const auto show = [&line, reward](int amount) { line.SetText(LineOf({reward.type, reward.id, amount})); };
  ChangeValueInt(line, 1, reward.value, kCountSeconds, show).OnComplete([&line] { line.PunchScale(0.15f, 0.3f); });
}

}  // namespace

RewardLines::RewardLines() {
  flow = Flow::Row;
  background = "ui/well";
  size = {kFill, 124};
  padding = {20, 8, 20, 8};
}

void RewardLines::List(const RewardList& rewards) {
  DestroyChildren();
  SetActive(!rewards.empty());
  float delay = kFirstLineSeconds;
  for (const GameReward& reward : rewards) {
    Label* line = Append(ui::Value(LineOf(reward)).TextSize(70).Lines(1).Scale(0));
    line->After(delay, [line, reward] { CountUp(*line, reward); });
    // The starts overlap on purpose of the timing: the third line begins at 0.25 + 2 × 0.2 = 0.65
    // seconds, while the first is counting until about 0.95.
    delay += kNextLineSeconds;
  }
}

void FlyCoins(Widget& parent, Vec2 counter) {
  Widget* stream = parent.Append(ui::Stack().Cover().IgnoreTouches());
  // One layer above the currency display, so that the coins pass in front of the counter they fly
  // into.
  stream->SetSortingOrder(Layer::kCurrency + 1);
  for (int index = 0; index < kFlyingCoins; ++index) {
    // Turning 2.4 radians per coin while the radius grows from 30 to 30 + 7 × 13 = 121 spreads the
    // coins in a spiral, without random numbers.
    const Vec2 scatter = Vec2(std::cos(index * 2.4f), std::sin(index * 2.4f)) * (30.0f + 7 * index);
    Widget* coin = stream->Append(ui::Icon(ui::kGoldIcon, 76).CenterAt(kCenter, kCoinSource + scatter).Scale(0));
    coin->Sequence()
        .Wait(kFirstCoinSeconds + index * kNextCoinSeconds)
        .Append(coin->MoveTo(coin->PositionFor(counter), kCoinFlightSeconds, Ease::InQuad))
        .Join(coin->ScaleTo(1, 0.15f))
        .Append(coin->ScaleTo(0, 0.1f));
  }
}

namespace ui {

View Radiance(Color color, float side) {
  return Stack(Icon("ui/glow", side).Tint(color).Alpha(0.7f), Spinning(Icon("ui/rays", side).Tint(color), 24))
      .Size(side);
}

View Effect(std::string name) {
  return Make<Figure>(100.0f, kCenter).Size(0).With([&](Figure& figure) { figure.Stage().Add<Particles>(name); });
}

ViewOf<ChunkyButton> AdvertButton(ViewOf<Label> caption, const RewardList& pays) {
  View amounts = Row(Each(pays, [](const GameReward& reward) { return Value(RewardText(reward)).TextSize(30); }));
  // `pays` is for display only; the payment itself is up to the tap handler. Without it the row of
  // amounts is hidden and the caption stands alone.
  return Make<ChunkyButton>(Gold).Holding(
      Icon(kAdvertIcon, 76), Column(caption.TextSize(44).Lines(1), amounts.Gap(14).Hidden(pays.empty())).Gap(0));
}

}  // namespace ui
}  // namespace sf
