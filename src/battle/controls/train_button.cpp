/*
 * Runs the buttons that train units. Once the level is chosen, ShowAccess decides whether the
 * button is open or locked and writes its price. Update then refreshes the count, the order badge
 * and the shading each frame from PlayerControl. A tap bounces the button first and trains
 * afterwards, and PlayerControl has the last word on gold and room.
 */
#include "battle/controls/train_button.h"

#include "battle/commanders/player_control.h"
#include "battle/controls/army_controls.h"
#include "battle/controls/order_buttons.h"
#include "battle/controls/unit_portrait.h"
#include "battle/director/battle_kind.h"
#include "battle/director/game_event_manager.h"
#include "battle/director/game_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/game_data.h"
#include "foundation/kit/kit.h"
#include "foundation/util/lists.h"

namespace sf {
namespace {

constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 0.1f;
// The portrait's margin is derived from this height too, so the two change together.
constexpr float kStripHeight = 48;
/// The face of a button whose unit is out of reach.
constexpr Color kShaded = Color::Hex(0x948fb8);

}  // namespace

// The level's list is asked first, so a listed kind is open even before the campaign unlocks it. A
// spearman missing from the list is open once unlocked, while a missing swordsman is refused
// whatever the player has unlocked.
TrainAccess AccessTo(UnitType type, const Level& level, bool isUnlocked, bool isEndless) {
  if (Contains(level.playerUnits, type)) return TrainAccess::Open;
  if (type == UnitType::SWORD || (type == UnitType::MINER && isEndless)) return TrainAccess::NotAllowed;
  return isUnlocked ? TrainAccess::Open : TrainAccess::NotYetUnlocked;
}

TrainButton::TrainButton(UnitType unitType) : type(unitType) {
  using namespace ui;
  name = Format("train_{0}", sf::NameOf(type));
  size = kTrainButtonSize;
  onTap.Connect(this, &TrainButton::OnClick);

  Append(Stack().Background("controls/card").Cover().Bind(face_));
  // The portrait stands 48 - 22 = 26 above the bottom edge, so the price strip, appended after it,
  // covers its lowest 22.
  Append(Stack(UnitPortrait(type, 132)).Fill().Margin(0, 0, 12, kStripHeight - 22));
  Append(ui::Row(Icon(kGoldIcon, 30), Value().TextSize(30).Lines(1).Bind(txtUnitCost_))
             .Gap(4)
             .Background("controls/price_strip")
             .Size(kFill, kStripHeight)
             .At(kBottom)
             .Bind(laybelCost_));
  Append(Column(Icon("icons/lock", 54), Value().TextSize(28).Lines(2).Bind(tmpUnlockUnit_))
             .Background("controls/card_locked")
             .Cover()
             .Gap(6)
             .Padding(4, 8, 4, 10)
             .Align(kBottom)
             .Bind(maskAll_)
             .Hidden());
  // The badges lie over the lock: gifts bring kinds that cannot be trained yet.
  Append(Stack(Value().TextSize(28).Lines(1).Bind(txtUnitCount_))
             .Background("controls/count")
             .MinSize(46)
             .Height(46)
             .Padding(10, 0)
             .At(kTopRight, {6, -14})
             .Bind(unitCount_)
             .Hidden());
  Append(Stack(Icon({}, 34).Bind(iconOrder_))
             .Background("controls/count")
             .Size(46)
             .At(kTopLeft, {-2, -14})
             .Bind(orderObj_)
             .Hidden());
}

// Access depends on the battle's level, so it cannot be worked out before EvtLevelChosen.
void TrainButton::Awake() { BattleEvents().EvtLevelChosen.Connect(this, &TrainButton::ShowAccess); }

void TrainButton::ShowAccess() {
  const int unlockLevel = DataManager::Instance()->campaign_data.levelUnlockPlayer(type)->levelUnlock;
  const TrainAccess access =
      AccessTo(type, Battle().level, PlayerData::Instance()->HighestLevel() >= unlockLevel, IsEndlessBattle());
  interactable = access == TrainAccess::Open;
  maskAll_->SetActive(!interactable);
  txtUnitCost_->SetNumber(std::lround(Commander::CostOf(type)));
  // The parts of the strip are hidden on a locked button, so that no price shows through beneath
  // the lock.
  for (Widget* part : laybelCost_->FindAll<Widget>()) part->SetActive(interactable);
  if (access == TrainAccess::NotAllowed) {
    tmpUnlockUnit_->SetKey("unit_not_allowed");
  } else {
    // The map counts its levels from 1, and a kind unlocked from index N is first met on the map's level N + 1.
    tmpUnlockUnit_->SetText(Format("{0} {1}", GameLanguage::Get("txt_level"), unlockLevel + 1));
  }
}

void TrainButton::Update() {
  const PlayerControl& commander = *PlayerControl::Instance();
  const int count = commander.Army().Number(type);
  unitCount_->SetActive(count > 0);
  txtUnitCount_->SetNumber(count);

  const GlobalOrder kindOrder = commander.dictUnitOrder[type];
  // The badge appears only while the kind departs from the army's order, so a new order to the
  // whole army that resets the kinds clears it.
  orderObj_->SetActive(kindOrder != commander.globalOrder);
  if (orderObj_->IsActive()) iconOrder_->image = OrderIcon(kindOrder);

  const bool isAffordable = commander.CanAfford(type);
  txtUnitCost_->color = isAffordable ? kWhite : kRedText;
  // Shading is only a hint. A tap without the gold or the room still reaches TrainUnit, which
  // raises the event that tells the player what is lacking.
  face_->color = interactable && isAffordable && commander.HasRoomFor(type) ? kWhite : kShaded;
}

void TrainButton::OnClick() {
  // Training waits for the first 0.1 seconds of growth; the button shrinks back while the unit is
  // already being trained.
  ScaleTo(kBounceScale, kBounceSeconds).OnComplete([this] {
    ScaleTo(1, kBounceSeconds);
    Train();
  });
}

void TrainButton::Train() {
  // A listener such as a tutorial can veto the kind here, before the click is heard or any gold is
  // spent.
  if (!BattleEvents().mayTrain(type)) return;
  SoundManager::Instance()->PlayUIButtonClick();
  PlayerControl::Instance()->TrainUnit(type);
}

}  // namespace sf
