#include "battle/controls/touch_effect_manager.h"

#include "engine/platform/input.h"
#include "engine/render/particles.h"
#include "engine/ui/view.h"
#include "foundation/kit/palette.h"

namespace sf {

TouchEffectManager::TouchEffectManager()
    : Canvas(Layer::kTouchFeedback), figure_(Append(ui::Make<Figure>(kPixelsPerUnit, kTopLeft).Fill())) {
  ignoresTouches = true;
  Service<Input>().pressed.Connect(this, &TouchEffectManager::ShowPress);
}

void TouchEffectManager::ShowPress(Vec2 pixel) {
  // Pools end with their scene, and a press may well be the one that ends it, so the bursts are kept here.
  const std::vector<Particles*> bursts = figure_->FindAll<Particles>();
  const auto resting = std::ranges::find(bursts, false, &Particles::IsPlaying);
  // In game time, as the rest of the battle: a press on a paused game leaves its burst standing until play goes on.
  Particles* burst = resting != bursts.end() ? *resting : figure_->Stage().Add<Particles>("fx/touch");
  burst->position = Vec2(pixel.x, -pixel.y) / (CanvasScale() * kPixelsPerUnit);
  burst->Play();
}

}  // namespace sf
