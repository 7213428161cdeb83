#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"

namespace sf {

struct Level;

/// Whether the player may train a kind in a battle, and if not, why.
enum class TrainAccess { Open, NotYetUnlocked, NotAllowed };

/// A level's own list binds only those players whom the campaign has not given the kind yet. But swordsmen always need
/// to be on it, and so do miners in an endless battle.
TrainAccess AccessTo(UnitType type, const Level& level, bool isUnlocked, bool isEndless);

/// Trains one unit of a kind for each tap. It shows the price, the number on the field, a lock, and the kind's order
/// while that is not the army's. It is named "train_" and the kind, such as "train_MINER".
class TrainButton : public Button {
 public:
  explicit TrainButton(UnitType unitType);

  const UnitType type;

  /// The unit comes when the button has bounced.
  void OnClick();

 private:
  void Awake() override;
  void Update() override;
  void ShowAccess();
  void Train();

  Handle<Widget> face_;
  Handle<Widget> laybelCost_;
  Handle<Label> txtUnitCost_;
  Handle<Widget> unitCount_;
  Handle<Label> txtUnitCount_;
  Handle<Widget> orderObj_;
  Handle<Picture> iconOrder_;
  Handle<Widget> maskAll_;
  Handle<Label> tmpUnlockUnit_;
};

}  // namespace sf
