/*
 * Builds the cheat popup from two blocks: cheats that take the typed number, and switches that
 * need none. A tap goes through a small handler that applies the cheat first and then closes the
 * popup, loads the home scene or updates a caption. The cheats themselves are plain functions, and
 * the flags live in the profile and the app configuration.
 */
#include "foundation/debug/popup_cheat.h"

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "foundation/debug/cheats.h"
#include "foundation/game_data.h"
#include "foundation/screen_hooks.h"

namespace sf {
namespace {

std::string SpamAdsText() { return AppConfig::Instance()->SPAM_ADS() ? "SPAM ADS: ON" : "SPAM ADS: OFF"; }

void GoHome() { LoadScene(Const::SCENE_HOME); }

// The language is set before the scene loads, so the home screen is built with it already in
// force.
void SwitchLanguage(std::string_view code) {
  GameLanguage::Instance()->SetLanguage(code);
  GoHome();
}

}  // namespace

ui::View PopupCheat::Build() {
  // The day changes first, and the home scene is left to HideThen, to follow the hiding of the
  // popup.
  const auto nextDay = [this] {
    Cheat::NextDay();
    HideThen(GoHome);
  };
  // The day and speed captions are fixed when this runs, and their handlers close the popup
  // instead of rewriting them. Only the ads button is bound to a handle, because it stays on
  // screen and changes its own caption.
  auto switches = ui::Grid(4, CheatButton(Format("Day {0}", Prefs().GetInt(Const::DAILY_GIFT)), ui::Blue, nextDay),
                           CheatButton(PlayerData::Instance()->x2Speed ? "NormalSpeed" : "X2Speed", ui::Blue,
                                       [this] { Flip(PlayerData::Instance()->x2Speed); }),
                           CheatButton("Debug view", ui::Blue, [this] { Flip(PlayerData::Instance()->debugView); }),
                           CheatButton("Reset PvP", ui::Blue, Cheat::ResetPvpPlaytime),
                           CheatButton("English", ui::Blue, [] { SwitchLanguage("EN"); }),
                           CheatButton("Tiếng Việt", ui::Blue, [] { SwitchLanguage("VI"); }),
                           CheatButton(SpamAdsText(), ui::Red, [this] { SpamAds(); }).Bind(spamAds_));
  // The title argument is left empty, and the untranslated title is written into the label that
  // Find returns.
  return ui::Dialog({}, ui::Column(BuildCheatPack(), std::move(switches)), this, &PopupCheat::Hide)
      .With([](Widget& dialog) { dialog.Find<Label>()->SetText("Cheats"); });
}

ui::View PopupCheat::BuildCheatPack() {
  const auto level = [this] {
    WithNumber(Cheat::Level);
    Cheat::SkipTutorials();
  };
  return ui::Well(ui::Row(ui::Value("Number"), ui::InputField().Name("number").Bind(inputField_)),
                  ui::Row(CheatButton("Level", ui::Green, level),
                          CheatButton("Endless level", ui::Green, [this] { WithNumber(Cheat::EndlessLevel); }),
                          CheatButton("Gems", ui::Green, [this] { WithNumber(Cheat::Gem); }),
                          CheatButton("Gold", ui::Green, [this] { WithNumber(Cheat::Gold); })));
}

// One width and a single line of text keep the buttons even in both blocks, whatever their
// captions.
ui::View PopupCheat::CheatButton(std::string text, ui::Hue hue, Action onTap) {
  return ui::Make<ChunkyButton>(hue)
      .Width(330)
      .Holding(ui::Value(std::move(text)).Lines(1))
      .OnTap(this, std::move(onTap));
}

// Takes a plain function pointer, so any cheat of the form void(int) can be passed without a
// wrapper. Text that does not parse runs nothing and leaves the popup open for another try.
void PopupCheat::WithNumber(void (*cheat)(int)) {
  if (const std::optional<int> number = ParseInt(inputField_->Text())) {
    cheat(*number);
    return Hide();
  }
  // Logged before the next line overwrites what was typed.
  Log::Info("test \"{}\" is not an integer", inputField_->Text());
  inputField_->SetText("Integer pls!");
}

// Works on the caller's flag itself, so the reference has to point into the profile and not to a
// copy.
void PopupCheat::Flip(bool& flag) {
  flag = !flag;
  Hide();
}

void PopupCheat::SpamAds() {
  AppConfig::Instance()->SetSpamAds(!AppConfig::Instance()->SPAM_ADS());
  // The caption is read back from the configuration, so it has to follow the change.
  spamAds_->SetText(SpamAdsText());
  UiHooks().ShowInter();
}

}  // namespace sf
