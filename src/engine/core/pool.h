#pragma once

#include "engine/core/engine.h"

namespace sf {

/// The resting nodes of one kind.
struct Pool {
  std::vector<Node*> ready;
};

/// The scene's pools. A node that was given back is handed out again from the next frame on, so a pointer to it never
/// meets its next life within a frame.
class Pools final : public System {
 public:
  using Factory = std::function<std::unique_ptr<Node>()>;

  Node* Spawn(size_t type, std::string_view variant, const Factory& make, Vec2 position, Node* parent);
  void Preload(size_t type, std::string_view variant, const Factory& make, int count);
  void TakeBack(Node* node);
  void Clear();

 private:
  void EndFrame() override;
  Pool& PoolOf(size_t type, std::string_view variant);
  Node& Shelf();

  std::map<size_t, std::map<std::string, Pool, std::less<>>> pools_;
  std::vector<Node*> returned_;
  Handle<Node> shelf_;
};

/// A T from the scene's pool, or a new one, at `position` in `parent` (by default the scene). It gets Awake once and
/// OnEnable on each spawn; apart from its position and rotation it is as its last life left it. Node::Despawn returns
/// it.
template <class T>
T* Spawn(Vec2 position = {}, Node* parent = nullptr) {
  const auto make = [] { return std::make_unique<T>(); };
  return static_cast<T*>(Service<Pools>().Spawn(TypeIndex<T>(), {}, make, position, parent));
}

/// The same for a T that is constructed from a name; each name has a pool of its own.
template <class T>
T* Spawn(std::string_view variant, Vec2 position, Node* parent = nullptr) {
  const auto make = [variant] { return std::make_unique<T>(std::string(variant)); };
  return static_cast<T*>(Service<Pools>().Spawn(TypeIndex<T>(), variant, make, position, parent));
}

/// Makes nodes ahead of need, until `count` are resting.
template <class T>
void Preload(int count) {
  const auto make = [] { return std::make_unique<T>(); };
  Service<Pools>().Preload(TypeIndex<T>(), {}, make, count);
}

template <class T>
void Preload(std::string_view variant, int count) {
  const auto make = [variant] { return std::make_unique<T>(std::string(variant)); };
  Service<Pools>().Preload(TypeIndex<T>(), variant, make, count);
}

}  // namespace sf
