#pragma once

#include "foundation/popups/popup.h"

namespace sf {

struct LanguageAsset;

/// One language of the list: its flag and its own name for itself.
class LanguageItem : public TabButton {
 public:
  explicit LanguageItem(const LanguageAsset& language);

  void Select(bool selected);

  const std::string lang_ID;

 private:
  Handle<Widget> check_;
};

/// Lets the player pick a language, and applies it on a fresh home screen.
class PopupLanguage : public SingletonPopup<PopupLanguage> {
 public:
  void Show();

 private:
  ui::View Build() override;
  void SetView(std::string code);
  void OnOKClick();

  std::vector<Handle<LanguageItem>> items_;
  std::string picked_;
};

}  // namespace sf
