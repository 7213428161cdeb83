/*
 * Builds the arena dialog with the account badge in its footer, and supplies the wait and the
 * advert draw that go with it. ArenaDialog makes the badge itself, so a caller passes only the
 * title, the stage, the rest of the footer and the close button. WaitBehindLoading is bound to
 * time and not to any work.
 */
#include "online/players/arena.h"

#include "engine/core/random.h"
#include "foundation/hud/power_display.h"
#include "foundation/hud/reward_slot.h"
#include "foundation/language/game_language.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/settings/app_config.h"
#include "online/account/popup_facebook_profile.h"
#include "online/players/contender.h"

namespace sf {

AccountBadge::AccountBadge() {
  flow = Flow::Row;
  gap = 16;
  Append(ui::Tappable(ui::Framed(OwnPortrait(), 108, kBlueText).Bind(portrait_))
             .Name("account")
             .OnTap(this, &PopupFacebookProfile::ShowIfOnline));
  Append(ui::Stack(ui::Make<PowerDisplay>()).Background("ui/pill").Height(68).MinSize(210).Padding(24, 0));
}

void AccountBadge::Update() { portrait_->image = OwnPortrait(); }

Task WaitBehindLoading(Node&, std::string textKey, float seconds) {
  const Handle<PopupLoading> loading = PopupLoading::Instance();
  loading->Show(GameLanguage::Get("notice_title"), GameLanguage::Get(textKey));
  // The popup times itself, so that it goes even if the one who waits has gone first.
  loading->After(seconds, [loading] { loading->Hide(); });
  // The wait ends when the handle turns empty, that is, when the popup is gone and not merely when
  // the time is up.
  co_await Until([&] { return !loading; });
}

// With SPAM_ADS off nothing is drawn. Otherwise only a draw above 50 gives an advert, so 50 itself
// gives none.
bool DrawLeavingAdvert() { return AppConfig::Instance()->SPAM_ADS() && Random::Range(0, 100) > 50; }

namespace ui {

View ArenaDialog(std::string titleKey, View stage, View footer, ViewOf<ChunkyButton> close) {
  return Dialog(std::move(titleKey), Column(stage.Background("online/arena").Size(kArenaWidth, 620),
                                            Row(Make<AccountBadge>(), footer.FillWidth()).Size(kArenaWidth, 116))
                                         .Gap(16))
      .Holding(close.CenterAt(kTopRight, {-22, 22}))
      .Padding(48, 84, 48, 50)
      .Margin(0, 150, 0, 0);
}

View Prizes(const RewardList& rewards) {
  return Row(Each(rewards, [](const GameReward& reward) { return RewardSlot(reward, 108); })).Gap(10);
}

}  // namespace ui
}  // namespace sf
