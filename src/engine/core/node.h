#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace sf {

class Painter;
struct Pool;

/// A member of the scene tree. Game objects and their parts are all nodes; a parent owns its children.
///
/// A constructor builds the node's own subtree. When a subtree joins the running game, all of it gets Awake (active or
/// not), then its active nodes get OnEnable; each gets Start once, before its first Update.
class Node : public Object {
 public:
  Node() = default;
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  // The fields that drawing reads of every node in every frame lie together, and near the list of children and the
  // flags, so that walking a battle of thousands of nodes touches few cache lines.

  /// In the parent's space: world units with y up, or for widgets reference pixels with y down.
  Vec2 position;
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise on the screen.
  float rotation = 0;
  /// Multiplies what this node itself draws.
  Color color;
  /// Fades this node and all below it.
  float alpha = 1;
  /// In the world, higher draws later. It adds to the parent's; equals draw in tree order.
  int order = 0;
  std::string name;

  // --- The tree

  /// Makes a last child. Under a parent that is awake, it wakes inside the call.
  template <class T = Node, class... Args>
  T* Add(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T* Adopt(std::unique_ptr<T> child) {
    T* adopted = child.get();
    Attach(std::move(child));
    return adopted;
  }

  Node* Parent() const { return parent_; }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The list itself, for walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
  /// Becomes the last child of `parent`, with `position` unchanged.
  void SetParent(Node* parent);
  void SetSiblingIndex(size_t index);
  void BringToFront() { SetSiblingIndex(SIZE_MAX); }

  /// The first node of a type (and name) below this one, depth first; null if there is none.
  template <class T = Node>
  T* Find(std::string_view wantedName = {}) const {
    for (const auto& child : children_) {
      T* found = wantedName.empty() || child->name == wantedName ? dynamic_cast<T*>(child.get()) : nullptr;
      if (found || (found = child->template Find<T>(wantedName))) return found;
    }
    return nullptr;
  }
  /// Every node of a type below this one, active or not.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Node* node : Descendants()) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  /// The nearest node of a type above this one.
  template <class T>
  T* FindAncestor() const {
    for (Node* node = parent_; node; node = node->parent_) {
      if (T* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }

  // --- Life

  /// An inactive node, and all below it, is neither updated nor drawn, and its tasks end.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  /// Active, under active parents, in the running game.
  bool IsActiveInTree() const { return enabled_; }

  /// Leaves the tree and empties its handles at once. The memory stays valid until the frame's end.
  void Destroy();
  void DestroyChildren();
  /// Ends this life of a node that came from Spawn and returns it to its pool; destroys any other node.
  void Despawn();
  void DespawnAfter(float seconds);

  // --- Space

  virtual Transform LocalTransform() const { return Transform::From(position, rotation, scale); }
  /// To the world; for a widget, to the canvas.
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);

  // --- Delayed calls and tweens. They run on while the node is hidden, and end with it.

  Tween After(float seconds, Action action);
  Tween AfterReal(float seconds, Action action) { return After(seconds, std::move(action)).RealTime(); }

  Tween MoveTo(Vec2 target, float seconds, Ease ease = Ease::OutQuad);
  Tween MoveXTo(float x, float seconds, Ease ease = Ease::OutQuad);
  Tween MoveYTo(float y, float seconds, Ease ease = Ease::OutQuad);
  Tween MoveBy(Vec2 offset, float seconds, Ease ease = Ease::OutQuad);
  Tween ScaleTo(Vec2 target, float seconds, Ease ease = Ease::OutQuad);
  Tween ScaleTo(float target, float seconds, Ease ease = Ease::OutQuad) { return ScaleTo(Vec2(target), seconds, ease); }
  Tween RotateTo(float degrees, float seconds, Ease ease = Ease::OutQuad);
  Tween FadeTo(float target, float seconds, Ease ease = Ease::OutQuad);
  Tween ColorTo(Color target, float seconds, Ease ease = Ease::OutQuad);
  /// A punch swings out and dies down. It adds to the value, so punches may overlap; one that is killed stays out.
  Tween PunchScale(float amount, float seconds, int swings = 3);
  Tween PunchPosition(Vec2 amount, float seconds, int swings = 3);
  Tween PunchRotation(float degrees, float seconds, int swings = 3);
  /// Hands `apply` the values from `from` to `to`.
  Tween TweenValue(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::OutQuad);
  /// An empty sequence to append steps to.
  Tween Sequence();

  void StopTasks() { ++epochs_[Lease::kTask]; }
  void KillTweens() { ++epochs_[Lease::kTween]; }
  void CancelDelayedCalls() { ++epochs_[Lease::kDelayedCall]; }

  // --- Drawing

  /// Whether it has been drawn once and was found to draw nothing, as most parts of a unit do.
  bool DrawsNothing() const { return drawsNothing_; }
  /// False for the interface, which the world's drawing passes over.
  virtual bool IsInWorld() const { return true; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The game goes to the background, or returns.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// A child came, went, moved in the list, or was activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class Engine;
  friend class Lease;
  friend class Painter;
  friend class Pools;

  // Most nodes are parts that never override these three. The engine stops calling a node's hook, and the painter
  // stops drawing a node, once it finds it to be this default, so they are private: a derived class overrides them,
  // but never calls them by name.
  virtual void Update();
  /// After every Update, task and tween of the frame.
  virtual void LateUpdate();
  /// Draws this node alone, in its own space, for the painter. It changes nothing that the game can observe.
  virtual void Draw(Painter&) const;

  std::vector<Node*> Descendants() const;
  std::vector<Node*> Subtree();
  void Attach(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void WakeSubtree();
  void RefreshEnabled();
  void DespawnPooledDescendants();

  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  bool registered_ = false;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  mutable bool drawsNothing_ = false;
  Node* parent_ = nullptr;
  Pool* pool_ = nullptr;
  std::array<uint32_t, Lease::kKinds> epochs_{};
};

// Here, where a node's epochs are known, so that the tweens' many checks of their owners are inlined.
inline Node* Lease::Owner() const {
  Node* owner = owner_;
  return owner && owner->epochs_[kind_] == epoch_ ? owner : nullptr;
}

/// Numbers types densely, for tables with an entry for each.
size_t NextTypeIndex();
template <class T>
size_t TypeIndex() {
  static const size_t index = NextTypeIndex();
  return index;
}

/// Where the running engine keeps the instance of one Singleton class.
Handle<Node>& SingletonSlot(size_t typeIndex);

/// A node of which there is one at a time. It can be found from its construction on, so before anybody's Awake.
template <class T, class Base = Node>
class Singleton : public Base {
 public:
  /// Null while there is none.
  static T* Instance() { return static_cast<T*>(SingletonSlot(TypeIndex<T>()).Get()); }

 protected:
  template <class... Args>
  explicit Singleton(Args&&... args) : Base(std::forward<Args>(args)...) {
    SingletonSlot(TypeIndex<T>()) = this;
  }
};

}  // namespace sf
