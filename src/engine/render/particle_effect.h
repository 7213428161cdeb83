#pragma once

#include <filesystem>

#include "engine/render/painter.h"

namespace sf {

/// One source of particles, as docs/assets.md describes it. A range is a Vec2 of its low and high end.
struct Emitter {
  std::vector<Image> images;
  float delay, duration;
  bool loop;
  Vec2 burst;
  float rate;
  Vec2 offset, area;
  Vec2 life, speed, direction;
  float gravity, drag;
  Vec2 size;
  std::vector<float> sizeOverLife;
  Vec2 rotation, spin;
  bool align;
  std::vector<Color> colors;
  Blend blend;
  bool local;
};

/// A file of assets/particles.
struct ParticleEffect {
  static constexpr std::string_view kKind = "particle effect";

  static ParticleEffect Load(const std::string& name);
  /// Throws a FileError if the file is absent or malformed.
  static ParticleEffect Read(const std::filesystem::path& file);

  std::vector<Emitter> emitters;
};

}  // namespace sf
