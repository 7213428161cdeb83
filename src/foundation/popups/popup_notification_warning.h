#pragma once

#include "foundation/popups/popup.h"

namespace sf {

/// A question to be answered with no or yes.
class PopupNotificationWarning : public SingletonPopup<PopupNotificationWarning> {
 public:
  /// The answer's callback runs when the popup is gone. Closed in any other way, it runs neither.
  void Show(std::string title, std::string content, Action no, Action yes);

 private:
  ui::View Build() override;
  void Answer(Action callback);

  Handle<Label> title_;
  Handle<Label> content_;
  Action no_;
  Action yes_;
};

}  // namespace sf
