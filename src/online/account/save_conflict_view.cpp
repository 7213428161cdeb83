/*
 * Puts the cloud's save and the device's next to each other and lets the player pick one. The
 * cloud's values are handed in, while the device's are read when the view is created. Both cards
 * come from SaveCard, so they show the same facts. A tap only raises `onChosen`, with true for the
 * cloud, and the listener has to act on it.
 */
#include "online/account/save_conflict_view.h"

#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "foundation/storage/keys.h"
#include "online/account/cloud_save.h"
#include "online/players/contender.h"

namespace sf {
namespace {

// A save without the key shows "0", which covers an account that has never stored this amount.
ui::View Amount(const CloudValues& save, const std::string& key, Image icon, std::string captionKey) {
  return ui::Row(ui::Icon(icon, 58), ui::InkText(std::move(captionKey)).Lines(1),
                 ui::Literal(ui::InkValue(), save.contains(key) ? save.at(key) : "0")
                     .Name(key)
                     .Tint(kInk)
                     .TextSize(44)
                     .Align(kRight))
      .Gap(16)
      .FillWidth();
}

ui::View LastSync(const CloudValues& save) {
  const auto stamp = save.find(Const::LAST_UPDATE_TIME);
  // A missing stamp and an empty one are treated alike: a single space takes the text's place. The
  // height is fixed, so a card without a stamp is as tall as one with it.
  const bool isStamped = stamp != save.end() && !stamp->second.empty();
  const std::string text = isStamped ? GameLanguage::Get("progress_last_sync") + ": \n " + stamp->second : " ";
  return ui::Literal(ui::InkBody(), text).Lines(2).TextSize(30).Height(80);
}

}  // namespace

SaveConflictView::SaveConflictView(const CloudValues& cloud) {
  // These must include each key that SaveCard shows, or the device's card would read 0 for an
  // amount the player does have.
  const CloudValues local =
      LocalValues({Const::LAST_UPDATE_TIME, Const::GEM, Const::GOLD, Const::HIGHEST_ENDLESS_LEVEL});
  Append(ui::Dialog("conflict_title", ui::Column(ui::Body("conflict_question").Width(1200),
                                                 ui::Row(SaveCard(true, cloud), SaveCard(false, local)).Gap(40))
                                          .Gap(26)));
}

ui::View SaveConflictView::SaveCard(bool isServer, const CloudValues& save) {
  // The word is part of the icon and text keys: "cloud" leads to "online/cloud", "conflict_cloud"
  // and "conflict_keep_cloud". Each of these needs a counterpart for "device".
  const std::string side = isServer ? "cloud" : "device";
  auto heading = ui::Row(ui::Icon("online/" + side, 120), ui::InkText("conflict_" + side).TextSize(48).Lines(1));
  auto facts =
      ui::Paper(std::move(heading), Amount(save, Const::GOLD, ui::kGoldIcon, "txt_coin"),
                Amount(save, Const::GEM, ui::kGemIcon, "txt_gem"),
                Amount(save, Const::HIGHEST_ENDLESS_LEVEL, "icons/swords", "conflict_campaign"), LastSync(save));
  // The button's handler copies `isServer`, since it runs long after this call has returned.
  return ui::Column(facts.Gap(14).Padding(36, 20).FillWidth(),
                    ui::Button("conflict_keep_" + side, isServer ? ui::Blue : ui::Green)
                        .FillWidth()
                        .OnTap(this, [this, isServer] { onChosen(isServer); }))
      .Name(side)
      .Width(600);
}

}  // namespace sf
