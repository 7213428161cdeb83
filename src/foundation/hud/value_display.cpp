/*
 * Turns a talent's effects into texts and sends them up one by one, each on a label that destroys
 * itself after fading.
 */
#include "foundation/hud/value_display.h"

#include "foundation/army/stat_change_text.h"
#include "foundation/army/talent_table.h"
#include "foundation/kit/kit.h"

namespace sf {
namespace {

constexpr float kTextSeconds = 1;
constexpr float kSecondsBetweenTexts = 1.1f;
constexpr float kRise = 130;
constexpr float kTextWidth = 760;

}  // namespace

void ValueDisplay::Show(UnitType shown, const TalentData& talent) {
  std::vector<std::string> texts;
  // Effects and values are paired by position, and an entry without a partner is left out.
  for (size_t i = 0; i < std::min(talent.effect.size(), talent.value.size()); ++i) {
    texts.push_back(StatChangeText(shown, talent.effect[i], talent.value[i]));
  }
  ShowInTurn(std::move(texts));
}

// Takes the texts by value, because the task goes on after Show has returned.
Task ValueDisplay::ShowInTurn(std::vector<std::string> texts) {
  for (const std::string& text : texts) {
    Label* label = Append(ui::Value(text).TextSize(52).Width(kTextWidth).CenterAt(kCenter));
    label->MoveYTo(-kRise, kTextSeconds).RealTime();
    // InQuart keeps the text clear for most of its rise: halfway it is still about 94% opaque. It
    // is gone at 1 s, before the next starts at 1.1 s.
    label->FadeTo(0, kTextSeconds, Ease::InQuart).RealTime().OnComplete([label] { label->Destroy(); });
    co_await RealSeconds(kSecondsBetweenTexts);
  }
}

}  // namespace sf
