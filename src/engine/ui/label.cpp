/*
 * Fits a text into the room that layout gives it, by wrapping, then shrinking, and for plain text
 * by cutting it short. Refresh measures again when the text, style or translation has changed, and
 * must run before the cached sizes are used. MeasureContent reports the demands, and OnLaidOut
 * makes the final fit that Draw shows.
 */
#include "engine/ui/label.h"

#include "engine/core/engine.h"
#include "engine/render/painter.h"

namespace sf {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;

}  // namespace

void Label::SetText(std::string text) {
  // Without a key, Refresh no longer replaces this text with a translation.
  key_.clear();
  Assign(std::move(text), false);
}

void Label::SetPlainText(std::string text) {
  key_.clear();
  Assign(std::move(text), true);
}

void Label::Translate() {
  const Translations& translations = Service<Translations>();
  revision_ = translations.revision;
  const std::string pattern = translations.lookUp && !key_.empty() ? translations.lookUp(key_) : key_;
  Assign(args_.empty() ? pattern : FormatList(pattern, args_), false);
}

void Label::Assign(std::string text, bool plain) {
  if (text == text_ && plain == plain_) return;
  text_ = std::move(text);
  plain_ = plain;
  // An empty measured style makes the next Refresh measure again.
  measuredStyle_.reset();
}

TextLayout Label::LayOutAt(std::string_view text, float textSize, float maxWidth) const {
  TextStyle sized = style;
  sized.size = textSize;
  sized.rich = style.rich && !plain_;
  return LayOutText(text, sized, maxLines == 1 ? kUnbounded : maxWidth + kSlack);
}

void Label::Refresh() {
  if (!key_.empty() && revision_ != Service<Translations>().revision) Translate();
  if (measuredStyle_ == style) return;
  measuredStyle_ = style;
  // The least width is what remains when the text wraps wherever it can at the smallest size.
  // Plain text can be cut, so it demands none.
  width_ = {LayOutAt(text_, style.size, kUnbounded).size.x, plain_ ? 0 : LayOutAt(text_, SmallestSize(), 0).size.x};
  // No real size is negative, so the next fit cannot be skipped.
  wrappedWidth_ = -1;
  fittedRoom_ = Vec2(-1);
}

Widget::Demand Label::MeasureContent(int axis) {
  Refresh();
  if (axis == 0) return width_;

  const float width = ContentRect().Size().x;
  if (std::exchange(wrappedWidth_, width) != width) {
    FitInto({width, kUnbounded});
    // A line keeps its height when it shrinks, so that a row of labels stays level.
    wrappedHeight_ = std::max(layout_.size.y, style.size * style.lineHeight);
  }
  return {wrappedHeight_, SmallestSize() * style.lineHeight};
}

void Label::OnLaidOut() {
  Refresh();
  if (const Vec2 room = ContentRect().Size(); room != fittedRoom_) FitInto(room);
}

void Label::FitInto(Vec2 room) {
  fittedRoom_ = room;
  const auto tryFit = [&](std::string_view text, float textSize) {
    layout_ = LayOutAt(text, textSize, room.x);
    overflows_ = !text.empty() && (layout_.size.x > room.x + 2 * kSlack || layout_.size.y > room.y + 2 * kSlack ||
                                   (maxLines > 0 && layout_.lines > maxLines));
    return !overflows_;
  };

  for (float textSize = style.size; textSize > SmallestSize(); textSize *= kShrinkStep) {
    if (tryFit(text_, textSize)) return;
  }
  // The steps rarely land on the smallest size, so it is tried by itself. Text with tags stops
  // here and stays marked as overflowing.
  if (tryFit(text_, SmallestSize()) || !plain_) return;

  std::u32string kept = DecodeUtf8(text_);
  // Every character dropped costs another layout, so the cap bounds the loop at 400.
  kept.resize(std::min(kept.size(), size_t{400}));
  while (!kept.empty() && !tryFit(EncodeUtf8(kept) + "…", SmallestSize())) kept.pop_back();
}

void Label::Draw(Painter& painter) const {
  if (background) painter.DrawImage(background, LocalRect());
  const Rect rect = ContentRect();
  // An alignment of 1 puts half the spare room in front: 40 for a text of 120 in a width of 200.
  const Vec2 place(static_cast<int>(style.align) / 2.0f, align.y);
  painter.DrawText(layout_, rect.min + (rect.Size() - layout_.size) * place, color);
}

}  // namespace sf
