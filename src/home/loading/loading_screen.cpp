/*
 * Shows the loading screen for about a second, then sends the player to the hub or straight into a
 * story battle. The constructor stacks the picture and sets the bar to 0; Start notes the time and
 * draws the launch's offer, which has to happen before the hub takes it. Update moves the bar by
 * the clock alone and starts LoadToHomeScene, which chooses the scene by IsReturningPlayer.
 */
#include "home/loading/loading_screen.h"

#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "foundation/game_data.h"
#include "foundation/hooks.h"
#include "foundation/kit/kit.h"
#include "home/camp/figure_showcase.h"
#include "home/hub/offer_packs.h"
#include "home/menu_state.h"
#include "online/account/facebook_login_manager.h"
#include "online/analytics/global_event_manager.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr float kTimeLoad = 1;
constexpr float kPauseBeforeLeaving = 0.5f;
constexpr char kBuildNumber[] = "1";
constexpr char kOldBackground[] = "loading/sunset";
constexpr char kNewBackground[] = "loading/night";
/// So many wins make a returning player, whatever the tutorials' flags say.
constexpr int kLevelsOfReturningPlayer = 2;

struct Attacker {
  UnitType type;
  const char* animation;
  Vec2 place;
  float scale;
};

// The places run from -8.3 to 4.3 along x, which keeps the whole army to the left of the statue at
// 6.9.
constexpr Attacker kAttackers[] = {
    {UnitType::GIANT, "Giant/walk", {-6.6f, 2.4f}, 0.72f},     {UnitType::MAGE, "Mage/walk", {-8.3f, 1.8f}, 0.42f},
    {UnitType::SPEAR, "Spearman/walk", {-2.6f, 2.3f}, 0.4f},   {UnitType::ARCHER, "Archer/atk", {-4.7f, 1.8f}, 0.43f},
    {UnitType::SWORD, "Swordman/walk", {-0.7f, 1.85f}, 0.44f}, {UnitType::SWORD, "Swordman/atk1", {4.3f, 1.9f}, 0.44f},
    {UnitType::SPEAR, "Spearman/walk", {1.4f, 2.2f}, 0.41f},
};

/// The player's army storms a statue that has begun to lean.
ui::View Charge() {
  auto figure = ui::Make<Figure>(kPixelsPerUnit).Cover();
  auto* statue =
      figure->Stage().Add<FigureShowcase>("statue", std::vector<std::string>{"tuong_main0"}, "idle", kEnemyTint);
  statue->position = {6.9f, 1.9f};
  statue->scale = Vec2(0.9f);
  statue->rotation = -7;
  for (const Attacker& attacker : kAttackers) {
    auto* unit = figure->Stage().Add<FigureShowcase>(attacker.type, UnitSkin::NONE, attacker.animation);
    unit->position = attacker.place;
    unit->scale = Vec2(attacker.scale);
  }
  return figure;
}

bool IsReturningPlayer() {
  // All three flags are needed, so a player who left during the first lessons is sent to the
  // battle again until the wins suffice: with one win and a flag missing the answer is false, with
  // two wins it is true.
  const bool wasTaught =
      Prefs().HasKey(Sync::FIRSTTIMEOPPEN) && Prefs().HasKey("TUTORIAL_GAMEPLAY") && Prefs().HasKey("TUTORIAL_RETREAT");
  return wasTaught || GlobalSetting::StorylevelRequirements(kLevelsOfReturningPlayer);
}

}  // namespace

LoadingScreen::LoadingScreen() : Singleton(Layer::kScreen) {
  Append(ui::Backdrop(kOldBackground).Height(1600).At(kBottom).Bind(background_));
  Append(Charge());
  // Covers the picture and the army, while the logo and the bar, appended later, stay visible
  // above it. Update removes it once LOADING_THEME is no longer -1.
  Append(ui::Solid(Color::Hex(0x2e2745)).Cover().Name("plain").Bind(initialBackground_));
  Append(ui::Icon("loading/logo").Height(590).CenterAt({0.5f, 0.3f}));
  Append(ui::Stack(ui::Bar(ui::Gold).Fill().Bind(loadBar_), ui::Value().TextSize(36).Bind(tvPecent_))
             .Size(1000, 62)
             .At(kBottom, {0, -62}));
  Append(
      ui::Text("loading_version", Service<Device>().version, kBuildNumber).TextSize(26).At(kBottomRight, {-24, -16}));
  ShowProgress(0);
  Hooks().SetupLoadingBackground.Connect(this, &LoadingScreen::SetupBackground);
}

void LoadingScreen::Start() {
  GlobalSetting::Instance()->SetScreen(GAME_SCREEN::LOADING);
  ShowCurrencyHud(false);
  startTime_ = Time::RealNow();
  ReadArmiesAhead();
  GlobalEventManager::Instance()->Send("loading_start");
  DrawOfferOfLaunch();
  // With isDebug the theme is applied at once, without waiting for the hook.
  if (AppConfig::Instance()->isDebug) SetupBackground();
}

void LoadingScreen::Update() {
  if (AppConfig::Instance()->LOADING_THEME() != -1) initialBackground_->SetActive(false);

  const auto elapsed = static_cast<float>(Time::RealNow() - startTime_);
  if (elapsed < kTimeLoad) ShowProgress(elapsed / kTimeLoad);
  // exchange returns the old flag and sets it in one step, so later frames cannot start the task a
  // second time.
  if (elapsed > kTimeLoad && !std::exchange(activeLoadScene_, true)) {
    GlobalEventManager::Instance()->Send("loading_end");
    LoadToHomeScene();
  }
}

void LoadingScreen::SetupBackground() {
  background_->image = AppConfig::Instance()->LOADING_THEME() == 1 ? kNewBackground : kOldBackground;
}

void LoadingScreen::ShowProgress(float share) {
  loadBar_->value = share;
  tvPecent_->SetKey("loading_percent", static_cast<int>(share * 100));
}

Task LoadingScreen::LoadToHomeScene() {
  co_await Seconds(kPauseBeforeLeaving);
  if (IsReturningPlayer()) {
    ClearComingBattle();
    LoadScene(Const::SCENE_HOME);
    co_return;
  }
  // Stored before the battle is loaded, but IsReturningPlayer also wants the two tutorial flags,
  // so this one alone does not lead to the hub at the next launch.
  Prefs().SetInt(Sync::FIRSTTIMEOPPEN, 1);
  FacebookLoginManager::Instance()->SaveProgress(Sync::FIRSTTIMEOPPEN);
  PlayerData::Instance()->SetFirstTimePlay(WallClock::Now());
  SetComingBattle(PLAY_MODE::PVE, PLAYER_STATUS::PLAYING_STORY);
  LoadScene(Const::SCENE_GAME);
}

}  // namespace sf
