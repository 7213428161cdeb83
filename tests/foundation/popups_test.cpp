/*
 * Checks how popups open, stack, replace each other and close, all through the PopupManager. Small
 * popups made from one template stand in for real ones in the stacking tests, and the later tests
 * use the game's own. Callbacks append words to a shared string, so its text shows both which ones
 * ran and in what order. Opening and closing take time, which is why the tests run the engine
 * between an action and its check.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_notification.h"
#include "foundation/popups/popup_notification_warning.h"
#include "foundation/popups/popup_settings.h"
#include "support/data_test.h"

namespace sf {
namespace {

// The number makes each instance a type of its own, with its own singleton. Number 1 can be closed
// through the overlay, and its button sits 400 to the side, so the two buttons do not share a
// place.
template <int kNumber>
class Plain : public SingletonPopup<Plain<kNumber>> {
  ui::View Build() override {
    this->canCloseWithOverlay = kNumber == 1;
    return ui::Button("btn_ok").Offset(400.0f * kNumber, 0);
  }
};
using First = Plain<0>;
using Dismissible = Plain<1>;

/// Runs in a paused game, where popups must work as anywhere else.
class PopupsTest : public DataTest {
 protected:
  PopupsTest() { Time::SetScale(0); }

  static PopupManager& Manager() { return *PopupManager::Instance(); }
  // Lays the interface out first, because a popup may have changed since the last frame. A button
  // that is covered has no tap point.
  static bool CanBeTapped(BasePopup* popup) {
    Service<Interface>().LayOut();
    return ui::TapPoint(*popup->Find<Button>()).has_value();
  }
  // Calls the handler directly, without a hit test, so it would also press a covered button; use
  // CanBeTapped to check reach. The name must exist, as the result is not checked.
  static void Tap(std::string_view name) { Manager().Find<Button>(name)->onTap(); }
  Action Note(std::string what) {
    return [this, what] { notes += what; };
  }

  std::string notes;
};

TEST_F(PopupsTest, CallbacksFollowTheAnimationsAndEachOpeningIsAFreshCopy) {
  const Handle<First> popup = First::Instance();
  popup->Show(Note("opened "), true, Note("closed"));
  EXPECT_EQ(notes, "");
  RunFor(0.5f);
  popup->Hide();
  EXPECT_EQ(notes, "opened ");
  // A closing popup still counts as showing until its animation ends.
  EXPECT_TRUE(Manager().HasPopupShowing());
  RunFor(0.5f);
  EXPECT_EQ(notes, "opened closed");
  // The handle is empty because the closed copy has been destroyed; the next Instance() makes
  // another.
  EXPECT_FALSE(popup);

  First::Instance()->Hide();  // a copy that is never shown holds nothing up
  EXPECT_FALSE(Manager().HasPopupShowing());
  EXPECT_EQ(Service<Interface>().HitTest(kReferenceSize / 2.0f), nullptr);
}

TEST_F(PopupsTest, OnlyTheTopPopupIsInReach) {
  First::Instance()->Show();
  Dismissible::Instance()->Show();
  RunFor(0.5f);
  EXPECT_FALSE(CanBeTapped(First::Instance()));

  // Showing a popup that is already open lower in the stack brings it to the top.
  First::Instance()->Show();
  RunFor(0.5f);
  EXPECT_TRUE(CanBeTapped(First::Instance()));
  EXPECT_FALSE(CanBeTapped(Dismissible::Instance()));
  // First is on top and does not allow this, so the tap closes neither popup.
  Tap("overlay");
  EXPECT_TRUE(First::Shown() && Dismissible::Shown());

  First::Instance()->Hide();
  RunFor(0.5f);
  EXPECT_TRUE(CanBeTapped(Dismissible::Instance()));
  Tap("overlay");
  // Shown() lets go of a popup as soon as it starts to close, so no time has to pass here.
  EXPECT_FALSE(Dismissible::Shown());
}

TEST_F(PopupsTest, ShowingAClosingPopupKeepsItAndStillReportsTheClose) {
  const Handle<First> popup = First::Instance();
  popup->Show();
  popup->HideThen(Note("closed"));
  Step();
  popup->Show();
  RunFor(1);
  // The same copy is kept, not a new one in its place.
  EXPECT_EQ(First::Shown(), popup.Get());
  popup->Hide();
  RunFor(1);
  EXPECT_EQ(notes, "closed");
}

TEST_F(PopupsTest, APopupCanReplaceTheOthersOrWaitForThem) {
  ShowNotice("text", Note("read "));
  // The false makes this popup take the place of the notice, whose own callback still runs, and
  // runs first.
  First::Instance()->Show(Note("opened "), false);
  RunFor(1);
  Dismissible::Instance()->Queue(Note("queued"));
  RunFor(1);
  EXPECT_EQ(notes, "read opened ");

  // The queued popup has waited through a whole second and opens only once the one before it is
  // closed.
  Manager().SequenceHidePopup();
  RunFor(1);
  EXPECT_EQ(notes, "read opened queued");
  EXPECT_TRUE(CanBeTapped(Dismissible::Shown()));
}

TEST_F(PopupsTest, TheFirstAnswerHolds) {
  PopupNotificationWarning::Instance()->Show("title", "text", Note("no"), Note("yes"));
  Tap("btn_no");
  // Tapped while the popup is still closing from the first answer, so a second callback would show
  // up in the notes.
  Tap("btn_yes");
  RunFor(1);
  EXPECT_EQ(notes, "no");
}

TEST_F(PopupsTest, LoadingGivesUpAfterTwentySecondsOfGameTime) {
  PopupLoading::Instance()->Show("title", "text");
  // Runs at scale 0, so these 25 seconds use up nothing of the twenty.
  RunFor(25);
  Time::SetScale(1);
  RunFor(19);
  EXPECT_TRUE(PopupLoading::Shown());
  RunFor(2);
  EXPECT_FALSE(PopupLoading::Shown());
}

TEST_F(PopupsTest, AConfirmedLanguageRelabelsTheScreenAndLeadsHome) {
  engine.AddScene(Const::SCENE_HOME, [](Node&) {});
  // Kept under Persistent so that the label outlives the change of scene and can be read
  // afterwards.
  const Label* label = Persistent().Add<Canvas>()->Append(ui::Text("btn_yes"));
  PopupSettings::Instance()->Show();
  Tap("language");
  RunFor(1);
  Tap("VI");
  // Tapping a language only selects it; the choice is stored on the confirmation.
  EXPECT_EQ(Prefs().GetString("SETTING_LANG"), "EN");
  Tap("btn_ok");
  RunFor(1);
  EXPECT_EQ(Prefs().GetString("SETTING_LANG"), "VI");
  EXPECT_EQ(label->Text(), "Có");
  EXPECT_EQ(SceneName(), Const::SCENE_HOME);
  EXPECT_EQ(Manager().Top(), PopupSettings::Shown());
}

}  // namespace
}  // namespace sf
