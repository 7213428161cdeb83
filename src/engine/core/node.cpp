/*
 * Keeps a tree in which parents own their children, and carries nodes through waking, enabling and
 * destruction. Attach wakes what joins a registered parent, then RefreshEnabled settles from the
 * top down who is enabled. Destroy runs the hooks, ends the lives and hands the subtree to the
 * engine's graveyard, while Despawn gives a pooled node back to its pool. Hooks may change the
 * tree meanwhile, so the walks that call them go over copied lists of children.
 */
#include "engine/core/node.h"

#include "engine/core/engine.h"
#include "engine/core/pool.h"

namespace sf {

size_t NextTypeIndex() {
  static size_t count = 0;
  return count++;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::vector<Node*> Node::Descendants() const {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, const Node& parent) -> void {
    for (const auto& child : parent.children_) {
      nodes.push_back(child.get());
      self(self, *child);
    }
  };
  collect(collect, *this);
  return nodes;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes = Descendants();
  nodes.insert(nodes.begin(), this);
  return nodes;
}

void Node::Attach(std::unique_ptr<Node> child) {
  Node* node = children_.emplace_back(std::move(child)).get();
  node->parent_ = this;
  OnChildrenChanged();
  // A node that joins a destroyed parent is destroyed too. Its parent_ must be set by now, as
  // Destroy does nothing without one.
  if (destroyed_) return node->Destroy();
  if (registered_ && !node->registered_) node->WakeSubtree();
  node->RefreshEnabled();
}

std::unique_ptr<Node> Node::Detach() {
  // Sought from both ends at once: a pool hands out the node that it took back last, which its shelf keeps at the back,
  // while one that is despawned has often stood among its siblings for long, nearer the front.
  auto& siblings = parent_->children_;
  size_t front = 0;
  size_t back = siblings.size() - 1;
  // Needs a parent that lists this node, as nothing else ends the search. Of five siblings, the
  // one at index 3 is found after one step from the back.
  while (siblings[back].get() != this && siblings[front].get() != this) {
    ++front;
    --back;
  }
  const auto place = siblings.begin() + static_cast<ptrdiff_t>(siblings[back].get() == this ? back : front);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->OnChildrenChanged();
  return self;
}

void Node::SetParent(Node* parent) {
  if (parent_ && IsAlive() && !destroyed_) parent->Attach(Detach());
}

void Node::SetSiblingIndex(size_t index) {
  Node* parent = parent_;
  if (!parent) return;
  // Put back without Attach, so the node is neither woken nor refreshed. The index counts places
  // once the node is out: moving a to 1 in [a, b, c] gives [b, a, c].
  std::unique_ptr<Node> self = Detach();
  parent->children_.insert(parent->children_.begin() + std::min(index, parent->children_.size()), std::move(self));
  parent_ = parent;
}

void Node::WakeSubtree() {
  std::vector<Node*> nodes = Subtree();
  // Nodes registered earlier are left out, so that none wakes twice.
  std::erase_if(nodes, [](const Node* node) { return node->registered_; });
  for (Node* node : nodes) Engine::Current().Register(node);
  for (Node* node : nodes) {
    // The Awake of a node before it in the list may have destroyed this one.
    if (node->destroyed_) continue;
    node->Awake();
    node->awake_ = true;
    node->EndSetUp();
  }
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->OnChildrenChanged();
  RefreshEnabled();
}

void Node::RefreshEnabled() {
  const bool enabled = active_ && awake_ && !destroyed_ && parent_ && parent_->enabled_;
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    if (!started_) Engine::Current().unstarted_.push_back(this);
    OnEnable();
  } else {
    StopTasks();
    OnDisable();
  }
  // Runs after the node's own hook, so parents are enabled, and disabled, before their children. A
  // child whose state stays the same ends the walk there.
  for (Node* child : Children()) child->RefreshEnabled();
}

void Node::Destroy() {
  if (destroyed_ || !IsAlive() || !parent_) return;
  // All hooks run before any life ends, so that they can still reach their neighbours and children.
  destroyed_ = true;
  RefreshEnabled();
  std::vector<Node*> nodes = Descendants();
  // Marks each descendant and drops those already marked by a Destroy of their own, so that this
  // pass doesn't call their OnDestroy again.
  std::erase_if(nodes, [](Node* node) { return std::exchange(node->destroyed_, true); });
  nodes.insert(nodes.begin(), this);
  for (Node* node : nodes) {
    if (node->awake_) node->OnDestroy();
  }
  for (Node* node : nodes) node->EndLife();
  // The graveyard takes over the whole subtree instead of it being freed here, where a method of
  // one of its nodes may still be running.
  Engine::Current().graveyard_.push_back(Detach());
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::Despawn() {
  if (!pool_) return Destroy();
  if (!IsAlive() || destroyed_) return;
  SetActive(false);
  if (!IsAlive()) return;  // OnDisable has done it
  DespawnPooledDescendants();
  for (Node* node : Subtree()) {
    for (uint32_t& epoch : node->epochs_) ++epoch;
  }
  EndLife();
  Service<Pools>().TakeBack(this);
}

void Node::DespawnPooledDescendants() {
  // A pooled child goes back to its own pool; one without a pool stays in place and is only
  // searched further down.
  for (Node* child : Children()) child->pool_ ? child->Despawn() : child->DespawnPooledDescendants();
}

void Node::DespawnAfter(float seconds) {
  After(seconds, [this] { Despawn(); });
}

void Node::Draw(Painter&) const { drawsNothing_ = true; }

void Node::Update() { Engine::Current().hookIsIdle_ = true; }

void Node::LateUpdate() { Engine::Current().hookIsIdle_ = true; }

Transform Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 point) {
  const Vec2 inParent = parent_ ? parent_->WorldTransform().Inverse() * point : point;
  // Takes off whatever LocalTransform adds to the position, so that the origin lands on the point:
  // with position 3, origin 5 and target 10, the position becomes 8.
  position = inParent - (LocalTransform().origin - position);
}

}  // namespace sf
