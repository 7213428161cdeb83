#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

/// Screens are declared as one expression of views, and handed to Widget::Append:
///
///     Append(ui::Row(ui::Icon("ui/gold", 64), ui::Value("0").Bind(goldText)).Gap(12).At(kTopRight, {-30, 30}));
namespace sf::ui {

/// A widget under construction, with all that is in it. Each setter sets the widget's field of that meaning.
template <class T>
class [[nodiscard]] ViewOf {
 public:
  explicit ViewOf(std::unique_ptr<T> widget) : widget_(std::move(widget)) {}
  template <std::derived_from<T> U>
  ViewOf(ViewOf<U>&& other) : widget_(std::move(other).Release()) {}

  std::unique_ptr<T> Release() && { return std::move(widget_); }
  T* operator->() const { return widget_.get(); }

  /// Keeps a handle to it. The handle's type may be that of a widget inside, and then the first such is taken.
  template <class U>
  ViewOf Bind(Handle<U>& handle) {
    if constexpr (std::derived_from<T, U>) {
      handle = widget_.get();
    } else {
      U* self = dynamic_cast<U*>(widget_.get());
      handle = self ? self : widget_->template Find<U>();
    }
    return Done();
  }
  // clang-format off
  /// Appends a handle to it to a list.
  template <class U>
  ViewOf Bind(std::vector<Handle<U>>& handles) { return Bind(handles.emplace_back()); }
  /// For whatever has no setter: `.With([](Picture& p) { p.fill = 0; })`.
  ViewOf With(auto&& change) { change(*widget_); return Done(); }
  /// Playtest scripts tap and look for widgets by name.
  ViewOf Name(std::string name) { widget_->name = std::move(name); return Done(); }
  /// Adds children: views, or vectors of them.
  ViewOf Holding(auto... children) { (AddChild(std::move(children)), ...); return Done(); }

  ViewOf Size(float width, float height) { widget_->size = {width, height}; return Done(); }
  ViewOf Size(float side) { return Size(side, side); }
  ViewOf Width(float width) { return Size(width, widget_->size.y); }
  ViewOf Height(float height) { return Size(widget_->size.x, height); }
  ViewOf Fill() { return Size(kFill, kFill); }
  ViewOf FillWidth(float weight = 1) { widget_->weight = weight; return Width(kFill); }
  ViewOf FillHeight(float weight = 1) { widget_->weight = weight; return Height(kFill); }
  ViewOf MinSize(float width, float height = 0) { widget_->minSize = {width, height}; return Done(); }
  ViewOf MaxSize(float width, float height = kUnbounded) { widget_->maxSize = {width, height}; return Done(); }
  ViewOf Margin(float l, float t, float r, float b) { widget_->margin = {l, t, r, b}; return Done(); }

  /// Outside the flow, inside the parent's corner or side `place`, and moved by `offset`.
  ViewOf At(Vec2 place, Vec2 offset = {}) { widget_->pivot = place; return Anchor(place, offset); }
  /// Outside the flow, with its middle on that place of the parent.
  ViewOf CenterAt(Vec2 place, Vec2 offset = {}) { widget_->pivot = kCenter; return Anchor(place, offset); }
  /// Outside the flow, over the whole of the parent.
  ViewOf Cover() { return Fill().At(kCenter); }
  ViewOf Pivot(Vec2 place) { widget_->pivot = place; return Done(); }
  ViewOf Offset(float x, float y) { widget_->position = {x, y}; return Done(); }
  ViewOf Scale(float scale) { widget_->scale = Vec2(scale); return Done(); }
  ViewOf Rotate(float degrees) { widget_->rotation = degrees; return Done(); }
  ViewOf Mirror() { widget_->scale.x *= -1; return Done(); }

  ViewOf Padding(float l, float t, float r, float b) { widget_->padding = {l, t, r, b}; return Done(); }
  ViewOf Padding(float sides, float ends) { return Padding(sides, ends, sides, ends); }
  ViewOf Padding(float all) { return Padding(all, all); }
  ViewOf Gap(float gap) { widget_->gap = gap; return Done(); }
  ViewOf AsRow() { widget_->flow = Flow::Row; return Done(); }
  ViewOf AsColumn() { widget_->flow = Flow::Column; return Done(); }
  /// Where the children, or a label's lines, gather.
  ViewOf Align(Vec2 place) {
    widget_->align = place;
    if constexpr (std::derived_from<T, Label>) widget_->style.align = static_cast<TextAlign>(place.x * 2);
    return Done();
  }

  ViewOf Background(Image image) { widget_->background = image; return Done(); }
  ViewOf Tint(Color color) { widget_->color = color; return Done(); }
  ViewOf Alpha(float alpha) { widget_->alpha = alpha; return Done(); }
  ViewOf Clip() { widget_->clips = true; return Done(); }
  ViewOf Hidden(bool hidden = true) { widget_->SetActive(!hidden); return Done(); }
  ViewOf BlockTouches() { widget_->blocksTouches = true; return Done(); }
  ViewOf IgnoreTouches() { widget_->ignoresTouches = true; return Done(); }
  ViewOf Disabled(bool disabled = true) { widget_->interactable = !disabled; return Done(); }

  /// For buttons: a method of `owner`, or a callable.
  ViewOf OnTap(auto* owner, auto listener) { widget_->onTap.Connect(owner, std::move(listener)); return Done(); }
  /// For labels.
  ViewOf TextSize(float size) { widget_->style.size = size; return Done(); }
  ViewOf Lines(int most) { widget_->maxLines = most; return Done(); }

 private:
  ViewOf Done() { return std::move(*this); }
  ViewOf Anchor(Vec2 place, Vec2 offset) { widget_->anchor = place; return Offset(offset.x, offset.y); }

  template <class U>
  void AddChild(ViewOf<U> child) { widget_->Append(std::move(child)); }
  template <class U>
  void AddChild(std::vector<ViewOf<U>> children) {
    for (ViewOf<U>& child : children) AddChild(std::move(child));
  }
  // clang-format on

  std::unique_ptr<T> widget_;
};

using View = ViewOf<Widget>;
using Views = std::vector<View>;

/// A view of any widget class, such as a screen's own.
template <class T, class... Args>
ViewOf<T> Make(Args&&... args) {
  return ViewOf<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

inline constexpr float kDefaultGap = 20;

View Stack(auto... children) { return Make<Widget>().Holding(std::move(children)...); }
View Row(auto... children) { return Stack(std::move(children)...).AsRow().Gap(kDefaultGap); }
View Column(auto... children) { return Stack(std::move(children)...).AsColumn().Gap(kDefaultGap); }
View Grid(int columns, auto... children) {
  View grid = Row(std::move(children)...);
  grid->flow = Flow::Grid;
  grid->columns = columns;
  return grid;
}

/// These fill their parent unless given a size.
ViewOf<ScrollView> ScrollRow(auto... children) {
  return Make<ScrollView>(Flow::Row).Gap(kDefaultGap).Holding(std::move(children)...);
}
ViewOf<ScrollView> ScrollColumn(auto... children) {
  return Make<ScrollView>(Flow::Column).Gap(kDefaultGap).Holding(std::move(children)...);
}
ViewOf<ScrollView> ScrollGrid(int columns, auto... children) {
  ViewOf<ScrollView> grid = Make<ScrollView>(Flow::Grid).Gap(kDefaultGap).Holding(std::move(children)...);
  grid->columns = columns;
  return grid;
}

/// One view for each item of a range.
Views Each(auto&& items, auto make) {
  Views views;
  for (auto&& item : items) views.push_back(make(item));
  return views;
}
/// One view for each index below `count`.
Views Repeat(int count, auto make) {
  Views views;
  for (int index = 0; index < count; ++index) views.push_back(make(index));
  return views;
}

/// Takes up the spare room of a row or column.
inline View Spacer() { return Stack().Fill(); }
/// A rectangle of plain colour.
inline View Solid(Color color) {
  return Stack().Tint(color).With([](Widget& widget) { widget.solid = true; });
}
/// An image at its own size, or within a square.
inline ViewOf<Picture> Icon(Image image, float side = kFit) { return Make<Picture>(image).Size(side); }
/// An image over the whole of its parent, cropped rather than distorted.
inline ViewOf<Picture> Backdrop(Image image) {
  return Icon(image).Cover().With([](Picture& picture) { picture.fit = Picture::Fit::Cover; });
}
/// A button with no look of its own.
ViewOf<sf::Button> Tappable(auto... children) { return Make<sf::Button>().Holding(std::move(children)...); }

}  // namespace sf::ui
