/*
 * Passes requests for vibration, wakefulness, links and the clipboard on to SDL, as long as
 * hasWindow is set. The language and version are filled in once, at construction.
 */
#include "engine/platform/device.h"

#include <SDL.h>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace sf {
namespace {

constexpr float kVibrationStrength = 0.75f;
constexpr Uint32 kVibrationMilliseconds = 300;

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // Only the first preferred locale counts. A language without a two-letter code, such as "fil",
  // ends up as "en".
  const std::string language = locales && locales->language ? ToLower(locales->language) : "";
  return language.size() == 2 ? language : "en";
}

}  // namespace

Device::Device() : language(SystemLanguage()), version(STATUEFALL_VERSION) {}

void Device::Vibrate() {
  if (!hasWindow) return;
  // Until a motor has been opened, each call looks for one again; after that the same one is
  // reused.
  if (!motor_ && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    motor_ = {SDL_HapticOpen(0), SDL_HapticClose};
  }
  auto* motor = static_cast<SDL_Haptic*>(motor_.get());
  if (motor && SDL_HapticRumbleInit(motor) == 0)
    SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
}

void Device::SetKeepAwake(bool keepAwake) {
  if (hasWindow) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Device::OpenUrl(const std::string& url) {
  // Some addresses come from outside, and the system would as readily open a file or start a program.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    return Log::Warning("Not a web or mail address: {}", url);
  }
  Log::Info("Opening {}", url);
  if (hasWindow && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Device::CopyToClipboard(const std::string& text) {
  if (hasWindow) SDL_SetClipboardText(text.c_str());
}

}  // namespace sf
