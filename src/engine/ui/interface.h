#pragma once

#include "engine/platform/input.h"
#include "engine/render/overlay.h"
#include "engine/ui/widget.h"

namespace sf {

/// Lays out and draws all canvases, and routes touches to their widgets.
class Interface final : public System, public Overlay, public InputFilter {
 public:
  Interface();
  ~Interface() override;

  void AddLayer(Widget* widget);
  /// The shown canvases and lifted widgets, bottom first.
  std::vector<Widget*> Layers();
  void LayOut();
  /// The topmost widget that blocks a point of the canvas, or null.
  Widget* HitTest(Vec2 point);
  /// The control that a press on a point would reach, or null.
  Widget* ControlAt(Vec2 point);
  /// How many presses have ended as taps on the control they began on.
  int64_t TapsDelivered() const { return tapsDelivered_; }

 private:
  /// A touch that the interface has taken.
  struct Grip {
    Handle<Widget> hit;
    Handle<Widget> pressed;
    Handle<Widget> dragged;
    Vec2 point;
  };

  void EndFrame() override { LayOut(); }
  void Render(Painter& painter) override;
  bool TakeTouch(const Touch& touch) override;
  void OnTouch(const Touch& touch) override;
  bool TakeWheel(Vec2 pointer, float notches) override;

  static void DrawTree(Widget& widget, Painter& painter, bool clipped);
  static Widget* HitTree(Widget& widget, Vec2 pointInParent);
  static void TryDrag(Grip& grip, Vec2 direction);

  std::vector<Handle<Widget>> layers_;
  std::map<int64_t, Grip> grips_;
  int64_t tapsDelivered_ = 0;
};

}  // namespace sf
