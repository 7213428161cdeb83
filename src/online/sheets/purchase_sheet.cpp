/*
 * Builds the dialog that shows a product's title and price above a cancel and a buy button. Both
 * buttons end in Finish, with false or true, which destroys the sheet and then hands that answer
 * to the callback given to the constructor.
 */
#include "online/sheets/purchase_sheet.h"

namespace sf {
namespace {

// Puts the text in as it stands, since a product's title and price arrive ready to show, unlike
// the other strings here, which are keys.
ui::ViewOf<Label> Literal(const std::string& text) {
  return ui::InkValue().With([&](Label& label) { label.SetPlainText(text); }).FillWidth().Align(kLeft);
}

}  // namespace

PurchaseSheet::PurchaseSheet(const Product& product, std::function<void(bool)> done) : ServiceSheet(std::move(done)) {
  ui::View content =
      ui::Column(ui::Paper(ui::Icon("services/purchase", 190),
                           ui::Column(Literal(product.title).TextSize(50).Lines(2),
                                      Literal(product.priceText).TextSize(64).Lines(1).Tint(kGreenInk))
                               .Gap(8)
                               .FillWidth())
                     .AsRow()
                     .Gap(40)
                     .Padding(44, 28)
                     .FillWidth(),
                 ui::Body("purchase_sheet_free").FillWidth(),
                 ui::Row(ui::Button("purchase_sheet_cancel", ui::Blue)
                             .Name("cancel")
                             .FillWidth()
                             .OnTap(this, [this] { Finish(false); }),
                         ui::Button("purchase_sheet_buy").Name("buy").FillWidth().OnTap(this, [this] { Finish(true); }))
                     .FillWidth());
  Present(ui::Dialog("purchase_sheet_title", std::move(content).Gap(28).Width(880)));
}

}  // namespace sf
