/*
 * Three independent scenery nodes: two rewrite their own x, one from the camera and one from
 * elapsed game time, while the third collects still pictures and draws them.
 */
#include "battle/scenery/layers.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace sf {

void BackgroundScroller::LateUpdate() {
  // With a ratio of 0.25 and the camera at x 8, the layer stands at 6.
  if (const Camera* camera = Camera::Instance()) position.x = (1 - scrollRatio_) * camera->WorldPosition().x;
}

void Parallax::Update() {
  const float margin = 1.5f * length_;
  position.x += speed_ * Time::Delta() / Time::kStep;
  // With length 10 and maxX 20, reaching 35 sets x to 5, and any overshoot is dropped.
  if (position.x >= maxX_ + margin) position.x = maxX_ - margin;
}

void SceneryPictures::Place(Image image, Vec2 place, Vec2 stretch) {
  pieces_.push_back({image, Transform::From(place, 0, stretch / kPixelsPerUnit)});
}

void SceneryPictures::Draw(Painter& painter) const {
  // Handed on together, which spares the painter a call for each piece.
  SpriteRoom<32> room(painter);
  for (const Piece& piece : pieces_) {
    if (piece.image) room.Add(piece.image.Data(), piece.placement, kWhite, Blend::Normal, &piece.known);
  }
  room.HandOn();
}

}  // namespace sf
