#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/render/gpu/region.h"
#include "engine/render/image.h"

namespace sf {

/// A layer that looks distant by trailing the camera. It watches the camera itself, so no way of moving it is missed.
class BackgroundScroller : public Node {
 public:
  /// With `scrollRatio` 1 the layer stays put in the world, with 0 on the screen.
  explicit BackgroundScroller(float scrollRatio) : scrollRatio_(scrollRatio) {}

 protected:
  void LateUpdate() override;

 private:
  float scrollRatio_;
};

/// A layer of clouds or mist that drifts to the right, and jumps back by three lengths once past the camera's limit.
class Parallax : public Node {
 public:
  /// `speed` is in world units for each step of game time.
  Parallax(float speed, float length, float maxX) : speed_(speed), length_(length), maxX_(maxX) {}

 protected:
  void Update() override;

 private:
  float speed_;
  float length_;
  float maxX_;
};

/// The still pictures of a layer. There are hundreds, so they share a node instead of being sprites.
class SceneryPictures : public Node {
 public:
  void Place(Image image, Vec2 place, Vec2 stretch);

 protected:
  void Draw(Painter& painter) const override;

 private:
  struct Piece {
    Image image;
    Transform placement;
    /// Where its picture was last found, since a scene's scenery is drawn in every frame.
    mutable KnownRegion known;
  };
  std::vector<Piece> pieces_;
};

}  // namespace sf
