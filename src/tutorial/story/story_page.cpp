/*
 * A two-column page whose text drives its buttons. Type() rewinds the page and shows the skip
 * button; when the text reports its end, the way on takes that button's place, and a tap there is
 * passed on through onGo.
 */
#include "tutorial/story/story_page.h"

#include "foundation/kit/kit.h"
#include "tutorial/overlay/typed_text.h"

namespace sf {
namespace {

const Vec2 kPictureSize{1000, 750};
const Vec2 kPaperSize{600, 600};
constexpr TextStyle kPageStyle{.font = Font::Body, .size = 32, .lineHeight = 1.26f};
/// The share of the way to the text's end that the page scrolls in a frame, while it types.
constexpr float kScrollFollow = 0.1f;

}  // namespace

StoryPage::StoryPage(Image picture, std::string goKey) {
  flow = Flow::Row;
  gap = 26;
  auto text = ui::Make<TypedText>(kPageStyle).Tint(kPlum).Width(kFill).Align(kTopLeft).Name("story_text").Bind(text_);
  auto buttons = ui::Stack(ui::Button("story_skip", ui::Blue).Bind(btnSkip_).OnTap(this, &StoryPage::OnSkip),
                           ui::Button(goKey).Bind(btnGo_).OnTap(this, [this] { onGo(); }).Hidden())
                     .Size(440, 120);
  Append(ui::Icon(picture).Size(kPictureSize.x, kPictureSize.y).Bind(picture_));
  Append(ui::Column(ui::Paper(ui::ScrollColumn(std::move(text)).Fill().Bind(scroll_)).Size(kPaperSize.x, kPaperSize.y),
                    std::move(buttons)));
  // OnSkip() changes no button itself; the swap is left to this signal.
  text_->onFinished.Connect(this, [this] {
    btnSkip_->SetActive(false);
    btnGo_->SetActive(true);
  });
}

void StoryPage::SetPicture(Image picture) { picture_->image = picture; }

void StoryPage::Type(std::string text) {
  btnSkip_->SetActive(true);
  btnGo_->SetActive(false);
  scroll_->ScrollTo(0);
  text_->Type(std::move(text));
}

void StoryPage::OnSkip() { text_->ShowAll(); }

bool StoryPage::IsShowingAll() const { return text_->IsShowingAll(); }

const std::string& StoryPage::Text() const { return text_->Text(); }

void StoryPage::Update() {
  // Covers a tenth of the remaining way each frame: from 0 to 0.1, then to 0.19, slowing towards
  // the end. It stops once the whole text shows, which leaves the scrolling to the reader.
  if (!text_->IsShowingAll()) scroll_->ScrollTo(scroll_->Progress() + (1 - scroll_->Progress()) * kScrollFollow);
}

}  // namespace sf
