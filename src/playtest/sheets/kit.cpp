/*
 * Pictures the interface kit in two shots, without starting the game: an upgrade window with
 * soldiers, stats and prices, then a panel of loose widgets. Soldier, StatRow, Window and Parts do
 * nothing but build views; the tour at the end hangs them on one canvas and sets the pace. The
 * backdrop and the currency pills stay for both shots, while the window is destroyed before the
 * panel takes its place.
 */
#include "foundation/kit/kit.h"

#include "engine/anim/skeleton.h"
#include "playtest/tour.h"
#include "units/skins/skin_mix.h"

namespace sf::playtest {
namespace {

// The game is not started here, so a key reads as itself. Vietnamese has the tallest and deepest letters of our
// languages.

ui::View Soldier(UnitType type, float pixelsPerUnit) {
  // The tint is set on the skeleton inside the built figure, which the callback is handed. Window
  // asks for 17 pixels per unit in a tab and 58 on the card, so the same soldier stands about 3.4
  // times as large there.
  return ui::Puppet(SkeletonOf(UnitSkin::NONE), SkinMixOf(UnitSkin::NONE, type), "Chung/idle", pixelsPerUnit)
      .With([](Figure& figure) { figure.Find<Skeleton>()->tint = kPlayerTint; });
}

// The share fills the bar and is passed apart from the printed value, so the two have to be kept
// in step by hand. Fixed widths for the name, value and gain line up the columns of stacked rows;
// an empty gain, as in the speed row, still keeps its 80.
ui::View StatRow(std::string name, ui::Hue hue, float share, std::string value, std::string gain) {
  return ui::Row(ui::InkText(name).Width(230).Align(kLeft), ui::Bar(hue, share),
                 ui::InkValue(value).Tint(kInk).Width(90).Align(kRight),
                 ui::InkValue(gain).Tint(kGreenInk).Width(80).Align(kLeft))
      .Fill();
}

// The owner is handed on to the dialog; the tour passes the same canvas that it then appends the
// window to.
ui::View Window(Node* owner) {
  const auto tab = [](UnitType type) {
    return ui::Tab(Soldier(type, 17).Margin(0, 0, 0, 6)).Size(136).With([type](TabButton& button) {
      // The spearman's tab is selected because the card below shows a spearman. Nothing links the
      // two, so a change to one needs the same change to the other.
      button.SetSelected(type == UnitType::SPEAR);
      if (type == UnitType::SWORD) button.Append(ui::Badge());
    });
  };
  ui::View content = ui::Column(
      ui::Row(ui::Each(kTrainableTypes, tab), ui::Spacer(), ui::Icon("icons/star", 100), ui::Icon("icons/star", 100),
              ui::Icon("icons/star_empty", 100))
          .Gap(14)
          .FillWidth(),
      ui::Row(
          ui::Card(ui::Row(ui::Text("Lính giáo"), ui::Spacer(), ui::Text("Cấp {0}", 7).Tint(kGoldText)).FillWidth(),
                   Soldier(UnitType::SPEAR, 58).Margin(0, 0, 0, 30))
              .Background("ui/card_sky")
              .Padding(26)
              .Size(480, kFill),
          ui::Column(
              ui::Paper(StatRow("Sức khỏe", ui::Green, 0.62f, "680", "+40"),
                        StatRow("Tấn công", ui::Red, 0.45f, "51", "+3"), StatRow("Tốc độ", ui::Blue, 0.3f, "2.4", ""))
                  .Fill(),
              ui::Row(ui::Button("THIÊN PHÚ", ui::Blue).FillWidth(), ui::PriceButton(ui::kGoldIcon, 2400).FillWidth())
                  .FillWidth())
              .Fill())
          .Fill());
  // The callback is empty, so it changes nothing here; the tour takes the window down itself.
  return ui::Dialog("NÂNG CẤP", std::move(content).Size(1300, 690), owner, [] {});
}

// Puts the widgets side by side in their different states: plain, coloured and disabled buttons, a
// switch on and off, an icon button with a badge. The long paragraph mixes inline sprites, a
// colour and an enlarged run, so wrapping is seen together with markup.
ui::View Parts() {
  return ui::Panel(
             ui::Row(ui::Button("Bắt đầu"), ui::Button("Để sau", ui::Blue),
                     ui::Button("icons/swords", "Tấn công", ui::Red), ui::Button(ui::kAdvertIcon, "Gấp đôi", ui::Gold),
                     ui::Button("Đã nhận").Disabled()),
             ui::Row(ui::IconButton("icons/settings"), ui::IconButton("icons/plus", ui::Green).Holding(ui::Badge("12")),
                     ui::IconButton("icons/info"), ui::Switch(true), ui::Switch(false), ui::InputField("Tên của bạn"),
                     ui::PriceButton(ui::kGemIcon, 60)),
             ui::Well(ui::ScrollRow(ui::Each(std::array{"cup", "shard", "heart", "shield", "sword", "clock", "lock",
                                                        "check", "up", "home", "back", "play"},
                                             [](std::string name) {
                                               // One word serves as both the picture's path and its
                                               // caption: "cup" shows "icons/cup" with "cup"
                                               // beneath it.
                                               return ui::Card(ui::Icon("icons/" + name, 110),
                                                               ui::Value(name).TextSize(30));
                                             })))
                 .Size(kFill, 250),
             ui::Paper(ui::InkBody("Thợ mỏ mang về <sprite=0> <color=#c9791a>vàng</color>, vàng huấn luyện binh lính, "
                                   "và phe nào để <size=130%>tượng đổ</size> trước sẽ thua trận. "
                                   "Hãy giữ vững đội hình, chờ đủ quân rồi mới tiến công!"))
                 .FillWidth(),
             ui::Toast("Không đủ <sprite=1> ngọc"))
      .Width(1640);
}

const Sheet kKit("Kit", [](Tour& tour) {
  Canvas* canvas = Scene().Add<Canvas>();
  canvas->Append(ui::Solid(Color::Hex(0x2c4a66)).Cover());
  canvas->Append(
      ui::Row(ui::Pill(ui::kGoldIcon, "8420"), ui::Pill(ui::kGemIcon, "135")).Gap(34).At(kTopRight, {-30, 24}));
  // Append returns the widget it made, which is kept so that the window can be destroyed after its
  // shot.
  Widget* window = canvas->Append(Window(canvas));
  tour.Wait(0.5f);
  tour.Shot();

  // The window goes first, as the panel is drawn on the same canvas and would otherwise share the
  // picture with it.
  window->Destroy();
  canvas->Append(Parts().Offset(0, 44));
  tour.Step();
  tour.Shot("parts");
});

}  // namespace
}  // namespace sf::playtest
