#include "playtest/tour.h"

namespace sf::playtest {
namespace {

const Sheet kLoading("LoadingScreen", [](Tour& tour) {
  Prefs().SetInt("LOADING_THEME", 0);
  tour.Start();
  tour.Wait(0.7f);
  tour.Shot();
});

}  // namespace
}  // namespace sf::playtest
