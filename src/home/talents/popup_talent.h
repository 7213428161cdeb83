#pragma once

#include "foundation/army/talent_table.h"
#include "foundation/popups/popup.h"

namespace sf {

/// One talent in large, over the upgrade screen, with a button to equip or remove it.
class PopupTalent : public SingletonPopup<PopupTalent> {
 public:
  void ShowInfo(const TalentData& talent);

 private:
  ui::View Build() override;
  Task Choose(bool equip);

  TalentData talent_;
  Handle<Picture> icon_;
  Handle<Label> tvName_;
  Handle<Label> tvDetail_;
  Handle<Widget> btnEquip_;
  Handle<Widget> btnUnEquip_;
};

}  // namespace sf
