#pragma once

#include "foundation/kit/kit.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// The tile of one technology, with its bonus and level. A tap explains it.
class Technology : public Button {
 public:
  explicit Technology(TechnologyType type);

  /// Reads the record anew.
  void ShowText();
  void SetHighlighted(bool highlighted);

 private:
  void ShowInfo();

  TechnologyType type_;
  Handle<Label> nameOfTech_;
  Handle<Label> tvLevel_;
  Handle<ProgressBar> progress_;
  Handle<Widget> border_;
};

}  // namespace sf
