#pragma once

// All that a popup needs: its base class, the widget kit and the click.
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/base_popup.h"
#include "foundation/popups/popup_manager.h"

namespace sf {

/// The base of every modal window. A popup declares its tree in Build, and is opened with `T::Instance()->Show()`. It
/// is destroyed once hidden, so each opening gets a fresh copy.
template <class T>
class SingletonPopup : public BasePopup {
 public:
  /// The popup, built now if there is none. It stays invisible until it is shown.
  static T* Instance() {
    if (!Existing()) {
      auto popup = std::make_unique<T>();
      SingletonSlot(TypeIndex<T>()) = popup.get();
      PopupManager::Instance()->Install(std::move(popup));
    }
    return Existing();
  }

  /// The popup while it is shown, else null. Asking builds nothing.
  static T* Shown() { return Existing() && Existing()->IsShowed() ? Existing() : nullptr; }

 private:
  static T* Existing() { return static_cast<T*>(SingletonSlot(TypeIndex<T>()).Get()); }
};

}  // namespace sf
