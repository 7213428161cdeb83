/*
 * Runs the playtest on the window's own StartGame, adding ShowUnreached for its tour.
 */
#include "app/game.h"
#include "app/showcase.h"
#include "playtest/game.h"

int main(int argc, char** argv) {
  return sf::playtest::Main(argc, argv, {.start = sf::StartGame, .showUnreached = sf::ShowUnreached});
}
