/*
 * Draws the field as a strip and ties it to the camera both ways. Sliding and the two statue
 * buttons send orders to ScreenMngr, and Update puts the knob back wherever the camera stands.
 * Units and camera share one scale through ShareOf, so dots and knob agree.
 */
#include "battle_ui/hud/mini_map_contro.h"

#include "battle/camera/screen_mngr.h"
#include "battle/director/game_manager.h"
#include "battle/unit/unit_base.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/kit/kit.h"
#include "units/skins/skin_mix.h"

namespace sf {
namespace {

/// From 0 at the player's end of the field to 1 at the enemy's.
float ShareOf(float x) { return Clamp01(x / (2 * Field::SAFE_X) + 0.5f); }

class FieldStrip : public Slider {
 private:
  void Draw(Painter& painter) const override {
    const Rect field = ContentRect();
    painter.DrawImage("hud/map", Rect::Around(field.Center(), {LocalRect().Size().x, 60}));
    // A dot for every unit, all in one call.
    dots_.clear();
    for (const bool isEnemy : {false, true}) {
      for (const UnitBase* unit : Battle().Side(isEnemy).units) {
        // The goals have buttons beside the strip, so they get no dot, nor do units outside the
        // chase zone.
        if (unit->type == UnitType::GOAL || !Field::InChaseZone(unit->X())) continue;
        // An X of 0 lands in the middle and -SAFE_X at the left end; anything beyond the ends is
        // held there. Z runs against the strip's y: 0 lies at its max.y, MAX_Z at its min.y.
        const Vec2 spot{Lerp(field.min.x, field.max.x, ShareOf(unit->X())),
                        Lerp(field.max.y, field.min.y, Clamp01(unit->Z() / Field::MAX_Z))};
        const float side = unit->type == UnitType::GIANT ? 22 : 14;
        dots_.push_back({Rect::Around(spot, Vec2(side)), isEnemy ? kEnemyTint : kPlayerTint});
      }
    }
    painter.DrawImages(dot_, dots_);
    // The slider draws last, so its knob lies over the map and the dots.
    Slider::Draw(painter);
  }

  Image dot_ = "hud/map_dot";
  // Kept between frames so that clearing it reuses the storage, and mutable because Draw is const.
  mutable std::vector<ImageDraw> dots_;
};

ui::View StatueButton(Node* owner, bool isEnemy) {
  return ui::IconButton("hud/statue", isEnemy ? ui::Red : ui::Blue)
      .Name(isEnemy ? "enemyGoal" : "myGoal")
      .Size(90, 96)
      .Padding(2, 0, 2, 8)
      .OnTap(owner, [isEnemy] {
        PlayClick();
        isEnemy ? ScreenMngr::Instance()->MoveToEnemyGoal() : ScreenMngr::Instance()->HandleButtonMoveToMyGoal();
      });
}

}  // namespace

MiniMapContro::MiniMapContro() {
  flow = Flow::Row;
  gap = 4;
  Append(StatueButton(this, false));
  Append(ui::Make<FieldStrip>().Name("minimap").Size(330, 92).Padding(30, 32, 30, 32).Bind(btnScroll));
  Append(StatueButton(this, true));
  btnScroll->knob = "hud/map_view";
  btnScroll->onChanged.Connect(this, [](float share) { ScreenMngr::Instance()->ScrollCamera(share); });
}

void MiniMapContro::Update() {
  const ScreenMngr& camera = *ScreenMngr::Instance();
  // A slide cannot interfere with a sweep that is under way.
  ignoresTouches = camera.IsSweeping();
  btnScroll->value = ShareOf(camera.position.x);
}

}  // namespace sf
