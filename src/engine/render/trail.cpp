#include "engine/render/trail.h"

#include "engine/core/time.h"

namespace sf {
namespace {

/// A shorter move adds no point: the ribbon could not tell which way it went.
constexpr float kShortestStep = 0.005f;
/// Where the ribbon's vertices lie across it. A plain ribbon fades out towards the outer two, or it would look jagged.
constexpr float kLaneV[] = {0, 0.2f, 0.8f, 1};
constexpr int kLanes = std::size(kLaneV);

/// The triangles of a ribbon of `points`: two between neighbouring lanes of neighbouring points. Those of a shorter
/// ribbon begin those of a longer one, so they are made once, for the longest yet.
std::span<const int> RibbonIndices(int points) {
  constexpr int kPerPoint = 6 * (kLanes - 1);
  thread_local std::vector<int> indices;
  for (int i = static_cast<int>(indices.size()) / kPerPoint + 1; i < points; ++i) {
    for (int lane = 1; lane < kLanes; ++lane) {
      const int corner = i * kLanes + lane;
      indices.insert(indices.end(),
                     {corner, corner - 1, corner - kLanes, corner - 1, corner - kLanes, corner - kLanes - 1});
    }
  }
  return std::span(indices).first(static_cast<size_t>(kPerPoint * (points - 1)));
}

}  // namespace

void Trail::LateUpdate() {
  while (!points_.empty() && Time::Now() - points_.front().time >= seconds) points_.pop_front();
  const Vec2 here = WorldPosition();
  if (emitting && (points_.empty() || glm::distance(points_.back().position, here) >= kShortestStep)) {
    points_.push_back({here, Time::Now()});
  }
}

void Trail::Draw(Painter& painter) const {
  const int count = static_cast<int>(points_.size());
  if (count < 2 || seconds <= 0) return;

  // One room for all trails, which are drawn one after another: a battle draws a few in every frame.
  thread_local std::vector<MeshVertex> vertices;
  vertices.clear();
  const double now = Time::Now();
  for (int i = 0; i < count; ++i) {
    const float fresh = Clamp01(1 - static_cast<float>(now - points_[i].time) / seconds);
    const Vec2 along = points_[std::min(i + 1, count - 1)].position - points_[std::max(i - 1, 0)].position;
    const Vec2 across = Vec2(-along.y, along.x) * (width * fresh / 2 / std::max(glm::length(along), kShortestStep));
    for (int lane = 0; lane < kLanes; ++lane) {
      const bool isEdge = lane == 0 || lane == kLanes - 1;
      const float cover = isEdge && !image ? 0 : color.a * fresh;
      vertices.push_back(
          {points_[i].position + across * (1 - 2 * kLaneV[lane]), {fresh, kLaneV[lane]}, color.WithAlpha(cover)});
    }
  }

  Painter inWorld = painter;
  inWorld.transform = painter.transform * WorldTransform().Inverse();
  inWorld.DrawMesh(image, vertices, RibbonIndices(count), image ? width / image.Size().y : 1, blend);
}

}  // namespace sf
