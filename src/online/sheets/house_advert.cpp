/*
 * Plays a full-screen poster with a countdown, and builds the banner strip. The constructor lays
 * out the poster and binds the moving parts; Play, begun by Start, then drives them in real time.
 * watched_ turns true only when the countdown has run out, and a tap on the close button hands its
 * value at that moment to Finish. An interstitial hides the button until then, so its answer is
 * true, while a rewarded advert closed early answers false.
 */
#include "online/sheets/house_advert.h"

#include "engine/anim/skeleton.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr int kInterstitialSeconds = 3;
constexpr int kRewardedSeconds = 5;
constexpr float kRaysTurnSeconds = 40;
const Vec2 kBannerSize{320, 54};

struct Poster {
  /// Its texts are "advert_<name>" and "advert_<name>_slogan".
  std::string_view name;
  Color wall;
  UnitSkin set;
  UnitType model;
  std::string_view animation;
};

constexpr Poster kPosters[] = {
    {"picks", Color::Hex(0xd9772b), UnitSkin::GOLD, UnitType::MINER, "Miner/mine"},
    {"blades", Color::Hex(0x2f7de1), UnitSkin::SILVER, UnitType::SWORD, "Swordman/atk1"},
    {"spells", Color::Hex(0x8a56d6), UnitSkin::ICE, UnitType::MAGE, "Mage/cast"},
};

ui::View Model(const Poster& poster) {
  return ui::Puppet(SkeletonOf(poster.set), SkinMixOf(poster.set, poster.model), poster.animation, 92)
      .With([](Figure& figure) { figure.Find<Skeleton>()->tint = kPlayerTint; });
}

ui::View Pitch(const Poster& poster) {
  const auto star = [](int) { return ui::Icon("icons/star", 96); };
  return ui::Column(ui::Text(Format("advert_{0}", poster.name)).TextSize(120).Lines(2).Tint(kGoldText).FillWidth(),
                    ui::Paper(ui::InkText(Format("advert_{0}_slogan", poster.name)).TextSize(52))
                        .Padding(48, 36)
                        .FillWidth()
                        .Rotate(2),
                    ui::Row(ui::Repeat(5, star)).Gap(8))
      .Gap(36)
      .Width(860);
}

}  // namespace

HouseAdvert::HouseAdvert(AdFormat format, int turn, std::function<void(bool)> done)
    : ServiceSheet(std::move(done)), rewarded_(format == AdFormat::Rewarded) {
  // With three posters, turn 4 gives 4 % 3 = 1, the second one. A new entry joins the round by
  // itself, but needs its two advert texts.
  const Poster& poster = kPosters[turn % std::size(kPosters)];
  Append(ui::Solid(poster.wall).Cover());
  Append(ui::Row(ui::Stack(ui::Icon("services/sunburst", 3600).CenterAt(kCenter).Bind(rays_),
                           ui::Icon("services/podium").Width(620).CenterAt(kBottom, {0, -50}),
                           Model(poster).Margin(0, 0, 0, 96))
                     .Size(780, 760),
                 Pitch(poster))
             .Gap(60));
  Append(ui::Row(ui::Icon(ui::kAdvertIcon, 64), ui::Text("advert_label"))
             .Background("ui/toast")
             .Padding(32, 16)
             .At(kTopLeft, {40, 44}));
  Append(ui::CloseButton().At(kTopRight, {-40, 36}).Hidden(!rewarded_).Bind(close_).OnTap(this, [this] {
    Finish(watched_);
  }));
  Append(ui::Column(ui::Value().Name("countdown").Bind(countdown_), ui::Bar(ui::Gold).Bind(progress_))
             .Gap(10)
             .Width(900)
             .At(kBottom, {0, -44}));
}

Task HouseAdvert::Play() {
  const int seconds = rewarded_ ? kRewardedSeconds : kInterstitialSeconds;
  rays_->RotateTo(360, kRaysTurnSeconds, Ease::Linear).Loops(kForever).RealTime();
  TweenValue(
      0, 1, seconds, [this](float share) { progress_->value = share; }, Ease::Linear)
      .RealTime();
  // A rewarded advert shows 5, 4, 3, 2 and 1 for a second each, while the bar fills over the same
  // five seconds.
  for (int left = seconds; left > 0; --left) {
    countdown_->SetKey(rewarded_ ? "advert_reward_in" : "advert_close_in", left);
    co_await RealSeconds(1);
  }
  // Set before the button appears, so that no tap on an interstitial can answer false.
  watched_ = true;
  countdown_->SetKey(rewarded_ ? "advert_reward_earned" : "advert_over");
  close_->SetActive(true);
  close_->PunchScale(0.25f, 0.5f).RealTime();
}

HouseBanner::HouseBanner(Vec2 screenSize) : Canvas(Layer::kHud + 1) {
  // A screen of 1600 by 900 at canvas scale 1 has room for 5 widths and about 16.7 heights. The
  // smaller, 5, becomes the scale, so the strip fits both ways and keeps its proportions.
  const Vec2 room = screenSize / CanvasScale() / kBannerSize;
  Append(
      ui::Row(ui::Icon(ui::kAdvertIcon, 38), ui::Text("advert_picks").TextSize(28).Lines(1).Tint(kGoldText).FillWidth())
          .Name("banner")
          .Background("services/banner")
          .Gap(8)
          .Padding(12, 0)
          .Size(kBannerSize.x, kBannerSize.y)
          .At(kTop)
          .Scale(std::min(room.x, room.y))
          .IgnoreTouches());
}

}  // namespace sf
