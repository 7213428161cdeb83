/*
 * Turns a battle result into one word that picks the skeleton, the ribbon picture and the title
 * text together, and replays the entrance whenever the banner is shown.
 */
#include "battle_ui/results/result_banner.h"

#include "engine/anim/skeleton.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

/// Names the skeleton, the ribbon and the title.
std::string WordFor(GameResult result) {
  if (result == GameResult::WIN) return "victory";
  return result == GameResult::LOSE ? "defeat" : "tie";
}

}  // namespace

ResultBanner::ResultBanner(GameResult result) {
  const std::string word = WordFor(result);
  size = {960, 510};
  skeleton_ = Append(ui::Make<Figure>(100.0f, kCenter).Cover())->Stage().Add<Skeleton>("results/" + word);
  Append(ui::Stack(ui::Text("result_" + word).TextSize(96).Lines(1))
             .Background("results/ribbon_" + word)
             .Size(960, 180)
             .Padding(150, 14, 150, 42)
             .CenterAt(kBottom, {0, -90})
             .Bind(ribbon_));
  Hide();
}

void ResultBanner::Show() {
  SetActive(true);
  // A new Show may come while the last entrance is still running. Both animations are stopped
  // first, or the old tween would go on changing the scale set below.
  skeleton_->Stop();
  skeleton_->PlayThenLoop("intro", "loop");
  ribbon_->KillTweens();
  ribbon_->scale = {0.2f, 0.8f};
  ribbon_->ScaleTo(1, 0.5f, Ease::OutBack);
}

}  // namespace sf
