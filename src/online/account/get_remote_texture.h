#pragma once

#include <functional>

#include "engine/render/image.h"

namespace sf::GetRemoteTexture {

/// Downloads a picture without holding up the game; any failure gives no picture. Addresses come from other players, so
/// only the web and the social network's pictures are fetched: for any other, `done` runs at once.
void Get(const std::string& address, std::function<void(Image)> done);

}  // namespace sf::GetRemoteTexture
