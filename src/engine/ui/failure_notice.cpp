/*
 * Builds one column that fills the canvas, with a heading, a message and a button that asks the
 * engine to quit.
 */
#include "engine/ui/failure_notice.h"

#include "engine/core/engine.h"
#include "engine/ui/view.h"

namespace sf {
namespace {

constexpr Color kBackdrop = Color::Hex(0x1b1626);
constexpr Color kButton = Color::Hex(0x3f7fd9);

ui::View Line(const std::string& text, float size) {
  // Plain text, so that a "<" in an error message is shown and not read as a tag.
  return ui::Make<Label>().TextSize(size).With([&](Label& label) { label.SetPlainText(text); });
}

}  // namespace

FailureNotice::FailureNotice(const std::string& heading, const std::string& message) {
  const auto fill = [](Widget& widget) { widget.solid = true; };
  ui::View close = ui::Make<Button>().Holding(Line("Close", 48)).OnTap(this, [] { Engine::Current().RequestQuit(); });
  Append(ui::Column(Line(heading, 80), Line(message, 48), close.Size(360, 120).With(fill).Tint(kButton))
             .Gap(70)
             .Padding(120)
             .Fill()
             .With(fill)
             .Tint(kBackdrop));
}

}  // namespace sf
