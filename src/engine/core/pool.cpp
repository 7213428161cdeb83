/*
 * Keeps despawned nodes for reuse, sorted by type and variant. Resting nodes are owned by one
 * inactive shelf node, while the pools hold plain pointers to them. TakeBack moves a node to the
 * shelf and queues it, EndFrame makes it available, and Spawn moves it back into a living tree.
 */
#include "engine/core/pool.h"

namespace sf {

Pool& Pools::PoolOf(size_t type, std::string_view variant) {
  auto& variants = pools_[type];
  const auto found = variants.find(variant);
  // The lookup builds a string only on a miss. Map entries keep their addresses, so a node's
  // `pool_` stays valid as pools are added.
  return found != variants.end() ? found->second : variants[std::string(variant)];
}

Node& Pools::Shelf() {
  if (!shelf_) {
    shelf_ = Persistent().Add("Pools");
    shelf_->SetActive(false);
  }
  return *shelf_;
}

Node* Pools::Spawn(size_t type, std::string_view variant, const Factory& make, Vec2 position, Node* parent) {
  Pool& pool = PoolOf(type, variant);
  std::unique_ptr<Node> node;
  if (pool.ready.empty()) {
    node = make();
    node->pool_ = &pool;
  } else {
    node = pool.ready.back()->Detach();
    pool.ready.pop_back();
    node->BeginNewLife();
    // State is set before Adopt, since joining an awake parent can run the node's hooks inside
    // that call.
    node->active_ = true;
  }
  node->position = position;
  node->rotation = 0;
  return (parent ? *parent : Scene()).Adopt(std::move(node));
}

void Pools::Preload(size_t type, std::string_view variant, const Factory& make, int count) {
  Pool& pool = PoolOf(type, variant);
  while (std::ssize(pool.ready) < count) {
    Node* node = Shelf().Adopt(make());
    node->pool_ = &pool;
    node->Despawn();
    // Without this, EndFrame would add the node to `ready` a second time, and two spawns could get
    // the same node.
    std::erase(returned_, node);
    pool.ready.push_back(node);
  }
}

void Pools::TakeBack(Node* node) {
  Shelf().Attach(node->Detach());
  returned_.push_back(node);
}

void Pools::EndFrame() {
  for (Node* node : returned_) node->pool_->ready.push_back(node);
  returned_.clear();
}

void Pools::Clear() {
  // The shelf owns the resting nodes, so their pointers in `returned_` and `ready` must be dropped
  // with it. Shelf makes a new one when next needed.
  if (shelf_) shelf_->Destroy();
  returned_.clear();
  // The pools themselves stay: a node that was spawned under a persistent parent still knows its own.
  for (auto& [type, variants] : pools_) {
    for (auto& [variant, pool] : variants) pool.ready.clear();
  }
}

}  // namespace sf
