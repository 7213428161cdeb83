/*
 * Hands StartGame to the window runner, which calls it with the engine to fill.
 */
#include "app/game.h"
#include "engine/platform/window.h"

int main() { return sf::RunInWindow("Statuefall", sf::StartGame); }
