/*
 * Drives the interface with simulated fingers and keys and checks layout, tapping, scrolling and
 * typing. The fixture puts one canvas in the scene; the tests append widgets to it, and tapped
 * buttons add their names to a shared string, so that one comparison shows which were tapped and
 * in what order. Input takes effect as frames are stepped, so presses and moves are spread over
 * several steps.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "engine/ui/text_field.h"
#include "engine/ui/view.h"
#include "support/engine_test.h"

namespace sf {
namespace {

struct Widgets : EngineTest {
  void Tap(Vec2 point) { Drag(point, point); }
  // The first step lets new widgets settle before the finger comes down. The finger then moves a
  // tenth of the way after each of ten steps, and the touches that Input still lists in those
  // steps are added up as the world's.
  void Drag(Vec2 from, Vec2 to) {
    Step();
    input.Press(0, from);
    for (int i = 1; i <= 10; ++i) {
      Step();
      worldTouches += input.Touches().size();
      input.Move(0, Lerp(from, to, i / 10.0f));
    }
    input.Release(0, to);
    Step();
  }
  ui::ViewOf<Button> Counted(std::string name) {
    return ui::Tappable().Size(200).Name(name).OnTap(canvas, [this, name] { taps += name; });
  }

  Input& input = Service<Input>();
  Canvas* canvas = Scene().Add<Canvas>();
  std::string taps;
  size_t worldTouches = 0;
};

TEST_F(Widgets, RowsShareRoomAndAnchorsFollowTheScreen) {
  Handle<Widget> hidden, wide, corner;
  // Of 1000 across, padding takes 60, three gaps 60 and the fixed stacks 200. The 680 left is
  // shared 1 to 3 between spacer and wide stack, which gets 510. With the hidden stack gone, so is
  // its gap: 800 is left, the spacer gets 200, and the wide stack starts at 30 + 100 + 20 + 200 +
  // 20 = 370.
  canvas->Append(ui::Row(ui::Stack().Size(100), ui::Stack().Size(100).Bind(hidden), ui::Spacer(),
                         ui::Stack().FillWidth(3).Bind(wide))
                     .Size(1000, 200)
                     .Padding(30)
                     .Gap(20)
                     .At(kTopLeft));
  canvas->Append(ui::Stack().Size(100).At(kBottomRight, {-10, -10}).Bind(corner));
  EXPECT_EQ(wide->Size().x, 510);
  hidden->SetActive(false);
  EXPECT_EQ(wide->Bounds().min.x, 370);

  // The canvas keeps at least 1920 by 1080 units and grows along the longer side: 2048 by 1536
  // pixels become 1920 by 1440 units, so the corner ends at (1910, 1430).
  for (const auto& [screen, end] :
       {std::pair<Vec2, Vec2>{{1280, 720}, {1910, 1070}}, {{2400, 1080}, {2390, 1070}}, {{2048, 1536}, {1910, 1430}}}) {
    Service<Screen>().size = screen;
    EXPECT_NEAR(glm::distance(corner->Bounds().max, end), 0, 0.01);
  }
}

TEST_F(Widgets, LabelsWrapThenShrinkThenReport) {
  Handle<Label> label;
  Widget* box = canvas->Append(ui::Stack(ui::Make<Label>().Bind(label)).Width(400));
  label->SetText("Gold trains the soldiers who guard the statue");
  const float wrapped = box->Size().y;
  EXPECT_GT(wrapped, 2 * label->style.size);

  box->size.y = wrapped * 0.6f;
  EXPECT_TRUE(ui::LayoutProblems().empty());
  label->maxLines = 1;
  box->size.x = 300;
  EXPECT_EQ(ui::LayoutProblems().size(), 1u);
  label->SetPlainText(label->Text());
  EXPECT_TRUE(ui::LayoutProblems().empty()) << "outside text is cut short instead";
}

TEST_F(Widgets, OnlyTheTopmostWillingControlIsTapped) {
  canvas->Append(Counted("under"));
  Button* over = canvas->Append(Counted("over"));
  const Vec2 middle(960, 540);
  Tap(middle);
  Drag(middle, {0, 0});
  // A control that is not interactable still takes the touch, so nothing below it is tapped; one
  // that ignores touches lets them through.
  over->interactable = false;
  Tap(middle);
  EXPECT_EQ(taps, "over");

  over->ignoresTouches = true;
  Tap(middle);
  Scene().Add<Canvas>(5)->blocksTouches = true;
  Tap(middle);
  canvas->Find<Button>("under")->SetSortingOrder(6);
  Tap(middle);
  EXPECT_EQ(taps, "overunderunder");
  EXPECT_EQ(Service<Interface>().TapsDelivered(), 3) << "only taps that end on the control they began on";
  EXPECT_EQ(worldTouches, 0u);
}

TEST_F(Widgets, AButtonMayDestroyItsCanvasWhileAnotherFingerIsDown) {
  canvas->Append(ui::Row(Counted("other"), ui::Tappable().Size(200).OnTap(canvas, &Node::Destroy)));
  Step();
  // The second finger rests on "other" when the canvas goes, and its release must not reach that
  // button. The last tap finds no control there and so counts as the world's.
  input.Press(1, {850, 540});
  Tap({1070, 540});
  input.Release(1, {850, 540});
  Tap({1070, 540});
  EXPECT_EQ(taps, "");
  EXPECT_GT(worldTouches, 0u);
}

TEST_F(Widgets, DraggingAListScrollsInsteadOfTapping) {
  ScrollView* list = canvas->Append(
      ui::ScrollColumn(ui::Repeat(20, [&](int i) { return Counted(std::to_string(i)); })).Size(200, 600));
  // The glide must go on while the game's clock stands.
  Time::SetScale(0);
  Drag({960, 700}, {960, 400});
  const float atRelease = list->Progress();
  RunFor(3);
  EXPECT_GT(list->Progress(), atRelease) << "it glides on";
  EXPECT_EQ(taps, "");

  Widget& last = *list->Find<Widget>("19");
  // The last item lies outside the visible part of the list, so it has no point to tap until it is
  // scrolled into view.
  EXPECT_FALSE(ui::TapPoint(last));
  ui::ScrollIntoView(last);
  Tap(ui::TapPoint(last).value());
  EXPECT_EQ(taps, "19");

  list->snaps = true;
  Drag({960, 500}, {960, 630});
  RunFor(1);
  // The list is centred on the screen, so a panel that has snapped into place has its middle at
  // 540.
  EXPECT_NEAR(list->Find<Widget>(std::to_string(list->CurrentPanel()))->Center().y, 540, 0.1);
}

TEST_F(Widgets, ATextFieldCountsCharactersNotBytes) {
  TextField* field = canvas->Append(ui::Make<TextField>().Size(400, 100));
  field->maxLength = 4;
  Tap({960, 540});
  // The text is cut to "Việt", Backspace takes the "t", and Enter ends the typing, so the "x" is
  // lost. Counted in bytes, four would not even hold "Việ", whose last letter alone takes three.
  input.Type("Việt Nam");
  input.PressKey(Key::Backspace);
  input.PressKey(Key::Enter);
  input.Type("x");
  Step();
  EXPECT_EQ(field->Text(), "Việ");
}

}  // namespace
}  // namespace sf
