#pragma once

#include "engine/render/image.h"

namespace sf {

/// The square profile picture of a local account. Neighbouring ids get different colours and hats.
Image Portrait(int64_t userId, int side);

}  // namespace sf
