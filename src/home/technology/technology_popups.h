#pragma once

#include "foundation/popups/popup.h"
#include "foundation/types/progress_types.h"

namespace sf {

/// Explains what a technology does.
class PopupInfoTechnology : public SingletonPopup<PopupInfoTechnology> {
 public:
  void Show(TechnologyType type);

 private:
  ui::View Build() override;

  Handle<Picture> thumbnail_;
  Handle<Label> txtTitle_;
  Handle<Label> txtContent_;
};

/// Reveals the technology that a research has raised.
class PopupCollectTechnology : public SingletonPopup<PopupCollectTechnology> {
 public:
  void Show(TechnologyType type);

 private:
  ui::View Build() override;
  Task Reveal();

  Handle<Picture> technology_;
  Handle<Label> text_;
  Handle<Widget> btnClose_;
};

}  // namespace sf
