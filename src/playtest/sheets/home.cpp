#include "playtest/tour.h"

namespace sf::playtest {
namespace {

const Sheet kLoading("LoadingScreen", [](Tour& tour) {
  tour.Start();
  tour.Wait(0.7f);
  tour.Shot();
});

}  // namespace
}  // namespace sf::playtest
