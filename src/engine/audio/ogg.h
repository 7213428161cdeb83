#pragma once

#include <optional>
#include <string_view>

namespace sf {

/// The length in seconds of an Ogg Vorbis file, read from its headers without a decoder. Nothing if it is none.
std::optional<float> OggLength(std::string_view bytes);

}  // namespace sf
