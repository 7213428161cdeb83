#pragma once

#include "engine/ui/widget.h"
#include "foundation/types/unit_types.h"

namespace sf {

struct TalentData;

/// The place, over a unit's picture, from which texts rise to say what a newly equipped talent adds.
class ValueDisplay : public Widget {
 public:
  /// One text for each of the talent's effects, one after the other, in real time. `shown` is GOAL for the statue.
  void Show(UnitType shown, const TalentData& talent);

 private:
  void OnDisable() override { DestroyChildren(); }
  Task ShowInTurn(std::vector<std::string> texts);
};

}  // namespace sf
