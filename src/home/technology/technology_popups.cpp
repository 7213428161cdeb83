/*
 * Two popups about a single technology: one explains it with picture, title and description, the
 * other presents a newly raised one with a short animation. Build lays out the widgets and binds
 * the handles; Show writes through those handles before it opens the popup, so they must be bound
 * by then. In the second popup the way out by button is held back until Reveal has run to its end.
 */
#include "home/technology/technology_popups.h"

#include "foundation/kit/replay_tween.h"
#include "home/technology/research.h"

namespace sf {

ui::View PopupInfoTechnology::Build() {
  canCloseWithOverlay = true;
  ui::View content = ui::Row(ui::Icon({}, 230).Bind(thumbnail_),
                             ui::Paper(ui::InkBody().TextSize(40).Bind(txtContent_)).Size(680, 270))
                         .Gap(32);
  return ui::Dialog("", std::move(content), this, &PopupInfoTechnology::Close).Bind(txtTitle_);
}

void PopupInfoTechnology::Show(TechnologyType type) {
  thumbnail_->image = TechnologyIcon(type);
  txtTitle_->SetKey(KindOf(type).nameKey);
  txtContent_->SetKey(KindOf(type).descriptionKey);
  BasePopup::Show();
}

ui::View PopupCollectTechnology::Build() {
  ui::View picture = ui::Stack(ui::Spinning(ui::Icon("ui/rays", 470).Tint(kGoldText), 14).At(kCenter),
                               ui::Icon({}, 240).Bind(technology_))
                         .Size(760, 280);
  // Starts hidden, so that the player cannot leave with it before Reveal has switched it on.
  ui::View button = ui::Button("btn_ok").Hidden().Bind(btnClose_).OnTap(this, &PopupCollectTechnology::Close);
  return ui::Dialog("tech_discovery", ui::Column(std::move(picture), ui::Value().TextSize(56).Lines(1).Bind(text_),
                                                 ui::Stack(std::move(button)).Height(112)))
      .Offset(0, 120);  // so that its ribbon stands clear of the research screen's own
}

void PopupCollectTechnology::Show(TechnologyType type) {
  technology_->image = TechnologyIcon(type);
  text_->SetText(TechnologyText(type));
  BasePopup::Show();
  SoundManager::Instance()->PlaySfxOverride("rewards/item_appear");
  Reveal();
}

// Runs on after Show has returned. The picture swells to one and a half times its size and settles
// back, half a second each way, so the button comes up after about one second.
Task PopupCollectTechnology::Reveal() {
  co_await technology_->ScaleTo(1.5f, 0.5f);
  co_await technology_->ScaleTo(1, 0.5f);
  btnClose_->SetActive(true);
}

}  // namespace sf
