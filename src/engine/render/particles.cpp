#include "engine/render/particles.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/asset_cache.h"
#include "engine/render/particle_effect.h"

namespace sf {
namespace {

constexpr size_t kMostPerEmitter = 2000;

/// Chance that is only for show.
struct Sparkle {
  RandomSource random{1};

  float Within(Vec2 range) { return random.Range(range.x, range.y); }
};

/// It moves in the space that its node had when it was born.
struct Particle {
  Transform birthplace;
  Image image;
  Vec2 position, velocity, gravity;
  float rotation, spin, size, life;
  float age = 0;
  /// Where its picture was last found, which holds for as long as it is drawn at about the same size.
  mutable KnownRegion known;
};

/// Stops that are spread evenly from 0 to 1.
template <class T>
T Along(const std::vector<T>& stops, float share) {
  const float place = share * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(place);
  return index + 1 < stops.size() ? Lerp(stops[index], stops[index + 1], place - index) : stops.back();
}

/// One emitter at work.
struct Stream {
  const Emitter* emitter;
  std::vector<Particle> particles;
  bool emitting = false;
  /// Into the emitter's duration; below 0 during its delay.
  float time = 0;
  bool burstDue = false;
  /// The fraction of a particle that the rate has left over.
  float owed = 0;

  void Restart() {
    emitting = burstDue = true;
    time = -emitter->delay;
    owed = 0;
  }

  /// How many particles are born in the next `step` seconds.
  int Advance(float step) {
    if (!emitting) return 0;
    const float before = std::exchange(time, time + step);
    if (time < 0) return 0;
    if (std::exchange(burstDue, false)) owed += std::round(Service<Sparkle>().Within(emitter->burst));
    owed += emitter->rate * ((emitter->loop ? time : std::min(time, emitter->duration)) - std::max(before, 0.0f));
    if (time >= emitter->duration) {
      emitting = burstDue = emitter->loop;
      if (emitter->loop) time = std::fmod(time, emitter->duration);
    }
    const int born = static_cast<int>(std::clamp(owed, 0.0f, static_cast<float>(kMostPerEmitter)));
    owed -= std::floor(owed);
    return born;
  }

  void Emit(const Transform& birthplace, Vec2 down) {
    if (particles.size() >= kMostPerEmitter) return;
    Sparkle& chance = Service<Sparkle>();
    const Vec2 spot{chance.Within({-0.5f, 0.5f}), chance.Within({-0.5f, 0.5f})};
    const Vec2 heading = Direction(chance.Within(emitter->direction));
    particles.push_back({.birthplace = birthplace,
                         .image = emitter->images[chance.random.Next() % emitter->images.size()],
                         .position = emitter->offset + emitter->area * spot,
                         .velocity = heading * chance.Within(emitter->speed),
                         .gravity = down * emitter->gravity,
                         .rotation = chance.Within(emitter->rotation),
                         .spin = chance.Within(emitter->spin),
                         .size = chance.Within(emitter->size),
                         .life = chance.Within(emitter->life)});
  }

  void Move(float step) {
    const float kept = std::max(0.0f, 1 - emitter->drag * step);
    for (Particle& particle : particles) {
      particle.velocity = (particle.velocity + particle.gravity * step) * kept;
      particle.position += particle.velocity * step;
      particle.rotation += particle.spin * step;
      particle.age += step;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  }
};

/// Hands `room` the particles of `stream`, which are in the node's space, or are brought back to it from the world by
/// `fromWorld` if there is one. That is read where it lies: a copy here would be split into floats and pieced together
/// again for every particle.
void DrawStream(SpriteRoom<16>& room, const Stream& stream, const Transform* fromWorld, Color tint) {
  const Emitter& emitter = *stream.emitter;
  for (const Particle& particle : stream.particles) {
    if (!particle.image) continue;
    const float share = particle.age / particle.life;
    const float size = particle.size * Along(emitter.sizeOverLife, share) / kPixelsPerUnit;
    const float degrees = particle.rotation + (emitter.align ? AngleOf(particle.velocity) : 0);
    const Transform placement = Transform::From(particle.position, degrees, Vec2(size));
    room.Add(particle.image.Data(), fromWorld ? *fromWorld * particle.birthplace * placement : placement,
             Along(emitter.colors, share) * tint, emitter.blend, &particle.known);
  }
}

/// The way that things fall in a node's own space, however it is turned, in the world or in the interface.
Vec2 DownFor(const Node& node) {
  bool inWorld = true;
  for (const Node* above = &node; above; above = above->Parent()) inWorld = inWorld && above->IsInWorld();
  const Vec2 down = node.WorldTransform().Inverse().ApplyToVector({0, inWorld ? -1 : 1});
  return down == Vec2(0) ? Vec2(0, -1) : glm::normalize(down);
}

}  // namespace

struct Particles::State {
  std::vector<Stream> streams;
  /// Played, and not yet seen to have ended.
  bool running = false;
};

Particles::Particles(std::string effect) : Node(std::move(effect)), state_(std::make_unique<State>()) {
  if (const ParticleEffect* data = Service<AssetCache<ParticleEffect>>().Find(name)) {
    for (const Emitter& emitter : data->emitters) state_->streams.push_back({&emitter});
  }
}

Particles::~Particles() = default;

void Particles::Play() {
  state_->running = true;
  for (Stream& stream : state_->streams) stream.Restart();
}

void Particles::Stop() {
  for (Stream& stream : state_->streams) stream.emitting = false;
}

void Particles::Clear() {
  for (Stream& stream : state_->streams) stream.particles.clear();
}

bool Particles::IsPlaying() const {
  return std::ranges::any_of(state_->streams,
                             [](const Stream& each) { return each.emitting || !each.particles.empty(); });
}

void Particles::OnEnable() {
  Clear();
  if (playOnEnable) Play();
}

void Particles::Update() {
  const float step = realTime ? Time::kStep : Time::Delta();
  // While the clock stands, a burst that is due is still born, and stays where it is until the clock goes on.
  if (!state_->running || step < 0) return;
  for (Stream& stream : state_->streams) {
    stream.Move(step);
    if (int born = stream.Advance(step); born > 0) {
      const Transform birthplace = WorldTransform();
      const Vec2 down = DownFor(*this);
      while (born-- > 0) stream.Emit(birthplace, down);
    }
  }
  state_->running = IsPlaying();
  if (!state_->running && despawnWhenDone) Despawn();
}

void Particles::Draw(Painter& painter) const {
  if (!state_->running) return;
  // Many an effect has nothing to show at a time, or only particles that move with it: the way back from the world is
  // worked out when a particle first needs it.
  std::optional<Transform> fromWorld;
  // Most effects have fewer than sixteen particles, and the batcher makes room for all that it is handed at once.
  SpriteRoom<16> room(painter);
  for (const Stream& stream : state_->streams) {
    if (stream.particles.empty()) continue;
    const Emitter& emitter = *stream.emitter;
    if (!emitter.local && !fromWorld) fromWorld = WorldTransform().Inverse();
    DrawStream(room, stream, emitter.local ? nullptr : &*fromWorld, color);
  }
  room.HandOn();
}

}  // namespace sf
