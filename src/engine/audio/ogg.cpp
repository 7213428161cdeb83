#include "engine/audio/ogg.h"

namespace sf {
namespace {

/// A little-endian number at a fixed distance from a marker.
struct Field {
  size_t offset, size;

  /// 0 if the marker was not found or the bytes end too soon.
  uint64_t Read(std::string_view bytes, size_t marker) const {
    if (marker == std::string_view::npos || marker + offset + size > bytes.size()) return 0;
    uint64_t number = 0;
    for (const unsigned char byte : bytes.substr(marker + offset, size) | std::views::reverse) {
      number = number << 8 | byte;
    }
    return number;
  }
};

constexpr std::string_view kFormatMarker = "\1vorbis";
constexpr Field kSampleRate{12, 4};
constexpr std::string_view kPageMarker("OggS\0", 5);
constexpr Field kSamplesSoFar{6, 8};

}  // namespace

std::optional<float> OggLength(std::string_view bytes) {
  const uint64_t rate = kSampleRate.Read(bytes, bytes.find(kFormatMarker));
  const uint64_t samples = kSamplesSoFar.Read(bytes, bytes.rfind(kPageMarker));
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace sf
