/*
 * Turns a particle effect's JSON into plain emitter records. Load makes a path from a name, and
 * Read parses that file through ReadAssetJson, whose callback runs ReadEmitter on each entry of
 * "emitters" in order. Optional settings get their defaults here, and the values that the particle
 * streams divide by or index with are checked here, as the streams use them unchecked.
 */
#include "engine/render/particle_effect.h"

#include "engine/render/asset_json.h"

namespace sf {
namespace {

/// `[a, b]`, or one number for both.
Vec2 ReadPair(const Json& emitter, const char* key, float usual) {
  const Json& value = Member(emitter, key);
  // A lone number fills both ends, so a speed of 3 becomes {3, 3}, a range without spread. An
  // array needs two entries, or at() throws.
  if (value.is_array()) return {value.at(0).get<float>(), value.at(1).get<float>()};
  return Vec2(emitter.value(key, usual));
}

Emitter ReadEmitter(const Json& json) {
  Emitter emitter{.delay = json.value("delay", 0.0f),
                  .duration = json.value("duration", 0.5f),
                  .loop = json.value("loop", false),
                  .burst = ReadPair(json, "burst", 0),
                  .rate = json.value("rate", 0.0f),
                  .offset = ReadPair(json, "offset", 0),
                  .area = ReadPair(json, "area", 0),
                  .life = ReadPair(json, "life", 1),
                  .speed = ReadPair(json, "speed", 0),
                  .direction = ReadPair(json, "direction", 90),
                  .gravity = json.value("gravity", 0.0f),
                  .drag = json.value("drag", 0.0f),
                  .size = ReadPair(json, "size", 1),
                  .rotation = ReadPair(json, "rotation", 0),
                  .spin = ReadPair(json, "spin", 0),
                  .align = json.value("align", false),
                  .blend = json.value("additive", false) ? Blend::Additive : Blend::Normal,
                  .local = json.value("local", false)};
  for (const Json& name : json.at("images")) emitter.images.emplace_back(name.get<std::string>());
  for (const Json& size : Member(json, "sizeOverLife")) emitter.sizeOverLife.push_back(size.get<float>());
  for (const Json& color : Member(json, "colors")) emitter.colors.push_back(ReadColor(color));
  // Along counts the gaps between stops as size() - 1 and falls back on the last stop, so neither
  // list may stay empty. A single 1 or white leaves the particle's own size and the tint as they
  // are.
  if (emitter.sizeOverLife.empty()) emitter.sizeOverLife = {1};
  if (emitter.colors.empty()) emitter.colors = {kWhite};

  if (emitter.images.empty()) throw std::invalid_argument("an emitter has no images");
  // Stream::Advance wraps a loop's time with fmod, which gives NaN for a duration of 0.
  if (emitter.loop && emitter.duration <= 0) throw std::invalid_argument("an emitter that loops needs a duration");
  // A range may be written high end first, so the lower end is tested: [2, 0] is refused too.
  if (std::min(emitter.life.x, emitter.life.y) <= 0) throw std::invalid_argument("a life must be above 0");
  return emitter;
}

}  // namespace

ParticleEffect ParticleEffect::Load(const std::string& name) {
  return Read(ResourcePath("assets/particles/" + name + ".json"));
}

ParticleEffect ParticleEffect::Read(const std::filesystem::path& file) {
  return ReadAssetJson(file, [](const Json& json) {
    ParticleEffect effect;
    for (const Json& emitter : json.at("emitters")) effect.emitters.push_back(ReadEmitter(emitter));
    return effect;
  });
}

}  // namespace sf
