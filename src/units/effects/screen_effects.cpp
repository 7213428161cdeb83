/*
 * Effects that belong to the view and not to a place on the field. Flash, Announce and the coins
 * build nodes of their own, whose closing tween destroys them, while Shower borrows a burst and
 * hangs it on the camera. The banner is kept in announcement_, so that the next one can replace
 * it.
 */
#include "battle/director/game_manager.h"
#include "engine/render/camera.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "units/effects/effect_manager.h"

namespace sf {
namespace {

constexpr int kCoins = 5;
/// The coins wait this long, and then arrive this far apart.
constexpr float kCoinBeat = 0.25f;
constexpr float kCoinSize = 96;
/// Where the coins go in a battle without a HUD.
const Vec2 kCounterCorner{80, 70};

/// A colour over all of the scenery, against which the armies and their effects stand out.
class Wash : public Node {
 public:
  explicit Wash(Color tint) { color = tint; }

 private:
  // The view is asked for at each draw, so the wash stays over it while the camera moves.
  void Draw(Painter& painter) const override { painter.FillRect(Camera::Instance()->View().Grown(1), color); }
};

}  // namespace

void EffectManager::Flash(Color tint, float seconds) {
  Node* wash = Add<Wash>(tint);
  wash->FadeTo(0, seconds, Ease::InQuad).OnComplete([wash] { wash->Destroy(); });
}

void EffectManager::Shower(std::string_view particles) { SpawnBurst(particles, {})->SetParent(Camera::Instance()); }

void EffectManager::Announce(Image icon, std::string text) {
  // The closing step below destroys whatever announcement_ then holds, so the old banner has to go
  // before the handle takes the new one.
  if (announcement_) announcement_->Destroy();
  announcement_ = Add<Canvas>(Layer::kHud);
  Widget* banner = announcement_->Append(
      ui::Row(ui::Icon(icon, 132), ui::Value(std::move(text)).TextSize(68).Tint(kGoldText)).CenterAt(kTop, {0, 290}));
  banner->scale = Vec2(0);
  banner->Sequence()
      .Append(banner->ScaleTo(1, 0.3f, Ease::OutBack))
      .Wait(1.1f)
      .Append(banner->FadeTo(0, 0.3f))
      .OnComplete([this] { announcement_->Destroy(); })
      .RealTime();
}

void EffectManager::SpawnCoinUseInGame(Vec2 canvasPoint, int value) {
  Canvas* sky = Add<Canvas>(Layer::kHud + 1);
  const Vec2 counter = iconGold ? iconGold->Center() : kCounterCorner;
  for (int number = 1; number <= kCoins; ++number) {
    Widget* coin = sky->Append(ui::Icon(ui::kGoldIcon, kCoinSize).CenterAt(kTopLeft, canvasPoint));
    // The fan is centred on -90 degrees in steps of 32: coin 1 leaves at -154, coin 3 at -90, coin
    // 5 at -26.
    const Vec2 fan = Direction(-90 + 32.0f * (number - 3)) * 150.0f;
    coin->Sequence()
        .Append(coin->MoveTo(canvasPoint + fan, kCoinBeat, Ease::OutBack))
        .Append(coin->MoveTo(counter, kCoinBeat * number, Ease::InQuad))
        .OnComplete([=] {
          SoundManager::Instance()->PlaySfxOverride("rewards/gold");
          // The canvas holds all five coins, so only the last to land, after 0.25 + 5 * 0.25 = 1.5
          // seconds, may destroy it.
          if (number < kCoins) return coin->Destroy();
          Battle().playerUnit->commander->AddGold(value);
          sky->Destroy();
        });
  }
}

}  // namespace sf
