/*
 * Draws the tile of one technology from its stored record. ShowText rereads the record after a
 * research or a change of language, while SetHighlighted is driven by the light that
 * PopupTechnology runs over the tiles. The two touch different parts of the tile and can be called
 * in either order.
 */
#include "home/technology/technology.h"

#include "foundation/army/character_data.h"
#include "foundation/language/game_language.h"
#include "home/technology/research.h"
#include "home/technology/technology_popups.h"

namespace sf {
namespace {

constexpr Color kLitBorder = Color::Hex(0x67ffba);
constexpr Color kPlainBorder = Color::Hex(0x4e4646);

}  // namespace

Technology::Technology(TechnologyType type) : type_(type) {
  name = Format("technology_{0}", ToInt(type));
  flow = Flow::Row;
  gap = 14;
  size = {520, 178};
  padding = {18, 16, 24, 18};
  onTap.Connect(this, &Technology::ShowInfo);

  Append(ui::Icon(TechnologyIcon(type), 136));
  Append(ui::Column(
             ui::Value().TextSize(38).Lines(2).Fill().Align(kLeft).Margin(0, 0, 34, 0).Bind(nameOfTech_),
             ui::Stack(ui::Bar(ui::Blue).Bind(progress_), ui::Value().TextSize(28).Lines(1).Bind(tvLevel_)).FillWidth())
             .Gap(6)
             .Fill());
  Append(ui::Stack().Background("technology/border").Cover().Bind(border_));
  Append(ui::Icon("technology/info", 44).At(kTopRight, {-14, 14}));
  // Both calls write to widgets bound above, so they come last in the constructor.
  SetHighlighted(false);
  ShowText();
}

void Technology::ShowText() {
  const DataTechnology& record = CharacterData::Instance()->DataTechnology(type_);
  nameOfTech_->SetText(TechnologyText(type_));
  tvLevel_->SetActive(record.level > 0);
  tvLevel_->SetText(Format("{0} {1}", GameLanguage::Get("txt_level"), record.level));
  // A maximum of 0 counts as 1 here, which avoids a division by zero. Level 3 of 10 fills 0.3 of
  // the bar, and a level above the maximum still fills it just once.
  progress_->value = Clamp01(static_cast<float>(record.level) / static_cast<float>(std::max(record.max, 1)));
  progress_->fillImage = record.level >= record.max ? "ui/bar_gold" : "ui/bar_blue";
}

void Technology::SetHighlighted(bool highlighted) {
  border_->color = highlighted ? kLitBorder : kPlainBorder;
  background = highlighted ? "ui/card_blue" : "ui/card";
  // Only the tile that lights up jumps; the others are also called at every step of the light and
  // must stay still.
  if (highlighted) PunchScale(0.05f, 0.2f, 1);
}

void Technology::ShowInfo() {
  PopupInfoTechnology::Instance()->Show(type_);
  PlayClick();
}

}  // namespace sf
