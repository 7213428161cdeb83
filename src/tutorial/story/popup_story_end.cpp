/*
 * Shows the campaign's closing dialog as the curtain opens, with a sound of congratulation. Its
 * single button leads to Close(), which runs once, draws the curtain again and leaves for the home
 * scene.
 */
#include "tutorial/story/popup_story_end.h"

#include "foundation/overlay/effect_ui_manager.h"
#include "foundation/storage/keys.h"

namespace sf {

ui::View PopupStoryEnd::Build() {
  return ui::Dialog(
      "story_end_title",
      ui::Row(ui::Icon("story/ending").Size(880, 660),
              ui::Column(ui::Paper(ui::InkBody("story_end_text").TextSize(36)).Size(560, 500),
                         ui::Button("story_end_home").Name("story_end_home").OnTap(this, &PopupStoryEnd::Close))
                  .Gap(30))
          .Gap(26));
}

void PopupStoryEnd::Show() {
  EffectUIManager::Instance()->AnimIn();
  SoundManager::Instance()->PlaySfxNoRewind(kCongratClip);
  BasePopup::Show();
}

void PopupStoryEnd::Close() {
  // A second tap while the curtain closes would load the home scene twice.
  if (std::exchange(isClosing_, true)) return;
  PlayClick();
  // The steps are nested so that each waits for the one before: curtain, then the popup's hiding,
  // then the scene change.
  EffectUIManager::Instance()->AnimOut(Guarded(this, [this] { HideThen([] { LoadScene(Const::SCENE_HOME); }); }));
}

}  // namespace sf
