/*
 * Shows one text beside a captain's figure and animates the board by its scale: 0 is hidden, 1 is
 * at rest. Show, Hide and Mention share one tween, motion_, and each ends the running one before
 * starting its own. The text is typed by a separate label, so it can change without touching the
 * board's motion.
 */
#include "tutorial/overlay/tutorial_board.h"

#include "engine/anim/skeleton.h"
#include "foundation/kit/kit.h"
#include "online/ads/ads_manager.h"
#include "tutorial/overlay/typed_text.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

constexpr float kShowSeconds = 0.6f;
constexpr float kHideSeconds = 0.4f;
constexpr float kMentionScale = 1.1f;
constexpr float kMentionSeconds = 0.1f;
/// Out and back twice.
constexpr int kMentionPasses = 4;

/// Below the timer, clear of the counters and the buttons of the top corners.
constexpr float kBoardTop = 118;

ui::View Captain() {
  return ui::Puppet(SkeletonOf(UnitSkin::GOLD), SkinMixOf(UnitSkin::GOLD, UnitType::SWORD), "Chung/idle", 24)
      .With([](Figure& figure) { figure.Find<Skeleton>()->tint = kPlayerTint; });
}

}  // namespace

TutorialBoard::TutorialBoard() {
  name = "TutorialBoard";
  anchor = kTop;
  pivot = kTop;
  // Scaling works around the pivot, so the board grows from and shrinks to the middle of its upper
  // edge.
  position = {0, kBoardTop};
  ignoresTouches = true;
  flow = Flow::Row;
  background = "ui/panel";
  padding = {22, 20, 26, 22};
  gap = 18;
  Append(ui::Stack(Captain()).Background("ui/card_sky").Size(132, 156).Padding(0, 0, 0, 12));
  Append(ui::Paper(ui::Make<TypedText>(kBodyStyle)
                       .Tint(kPlum)
                       .TextSize(40)
                       .Lines(2)
                       .Align(kLeft)
                       .Name("content")
                       .Bind(text_)
                       .Fill())
             .Size(900, 156));
  scale = Vec2(0);
  SetActive(false);
}

void TutorialBoard::Update() { position.y = kBoardTop + AdsManager::BannerRoom(); }

void TutorialBoard::TypeContent(std::string text) { text_->Type(std::move(text)); }

void TutorialBoard::SetContent(std::string text) {
  // Type stops any typing under way and clears the finished flag; without that, ShowAll would
  // return early and the old text would stay.
  text_->Type(std::move(text));
  text_->ShowAll();
}

std::string TutorialBoard::Content() const { return text_->ShownText(); }

void TutorialBoard::Show() {
  // A hide still running would deactivate the board when it completes, so it has to be killed
  // first.
  motion_.Kill();
  isShown_ = true;
  isMentioning_ = false;
  scale = Vec2(0);
  SetActive(true);
  motion_ = ScaleTo(1, kShowSeconds, Ease::OutBounce);
}

void TutorialBoard::Hide() {
  if (!IsActive()) return;
  motion_.Kill();
  isShown_ = false;
  // Killing a throb skips its completion callback, so the flag is cleared here; left set, it would
  // block later mentions.
  isMentioning_ = false;
  motion_ = ScaleTo(0, kHideSeconds, Ease::InBack).OnComplete([this] {
    SetActive(false);
    scale = Vec2(0);
  });
}

void TutorialBoard::Mention() {
  if (!IsActive() || !isShown_ || isMentioning_) return;
  isMentioning_ = true;
  // Jumps a board that is still springing in to its end, so the throb starts from full size. Four
  // passes go 1, 1.1, 1, 1.1, 1 in 0.4 seconds and end at rest; an odd number would leave the
  // board enlarged.
  motion_.Complete();
  scale = Vec2(1);
  motion_ = ScaleTo(kMentionScale, kMentionSeconds).Loops(kMentionPasses, LoopMode::Yoyo).OnComplete([this] {
    isMentioning_ = false;
  });
}

}  // namespace sf
