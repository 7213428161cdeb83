#pragma once

#include <filesystem>
#include <map>

#include "engine/core/node.h"
#include "engine/core/time.h"

namespace sf {

class Scheduler;

/// What one launch of the game is given.
struct EngineConfig {
  /// This device's own files. Empty keeps the preference store in memory.
  std::filesystem::path homeFolder;
  /// The files of the outside services' local stand-ins.
  std::filesystem::path cloudFolder;
  uint64_t seed = 1;
};

/// A service that takes part in the frame.
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}
  virtual void EndFrame() {}
};

/// One running game: its scene tree, its frames and its services. There is one at a time, and all state hangs on it, so
/// that a new Engine is a fresh launch.
class Engine {
 public:
  using SceneBuilder = std::function<void(Node& root)>;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  static Engine& Current() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  const EngineConfig& Config() const { return config_; }

  /// One frame: systems, Start, Update, tasks, tweens, LateUpdate, a requested scene load, systems, freeing.
  void Step();
  /// Tells every node that the game goes to the background or returns.
  void SetPaused(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  void AddScene(std::string name, SceneBuilder build);
  /// Replaces the scene at the end of the frame. The last request of a frame wins.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  /// The root of the current scene, which bears its name.
  Node& Scene() { return *scene_; }
  /// The root of the nodes that outlive scenes.
  Node& Persistent() { return *persistent_; }
  /// Above both.
  const Node& Root() const { return root_; }
  /// Raised when a new scene is awake, before it starts.
  Signal<std::string> sceneLoaded;

  /// The engine's one T, made on first use. Services end in reverse order, after the last node.
  template <class T>
  T& Service() {
    // Kept short, so that it is inlined where it is asked for, which is thousands of times a frame.
    const size_t index = TypeIndex<T>();
    if (index < services_.size() && services_[index]) return *static_cast<T*>(services_[index]);
    return MakeService<T>(index);
  }
  /// The clocks, tasks and tweens: the one service that every frame asks for, kept at hand from the start.
  Scheduler& Schedule() { return *scheduler_; }

 private:
  friend class Node;
  friend Handle<Node>& SingletonSlot(size_t);

  template <class T>
  T& MakeService(size_t index) {
    auto service = std::make_shared<T>();
    T& made = *service;
    if constexpr (std::derived_from<T, System>) systems_.push_back(&made);
    KeepService(index, std::move(service));
    return made;
  }
  void KeepService(size_t index, std::shared_ptr<void> service);
  void Register(Node* node);
  void StartNewNodes();
  void CallRunningNodes(void (Node::*hook)(), std::vector<Node*>& callers);
  void SwitchScene();
  void EndFrame();

  inline static Engine* current_ = nullptr;

  EngineConfig config_;
  std::vector<void*> services_;  // by type index
  std::vector<std::shared_ptr<void>> servicesByAge_;
  std::vector<System*> systems_;
  std::vector<Handle<Node>> singletons_;  // by type index
  Scheduler* scheduler_;

  Node root_;
  Node* persistent_;
  Node* scene_;
  std::vector<Node*> nodes_;  // in update order
  // The nodes whose Update, or LateUpdate, may do something; in update order too.
  std::vector<Node*> updating_;
  std::vector<Node*> lateUpdating_;
  bool hookIsIdle_ = false;
  std::vector<Node*> unstarted_;
  std::vector<std::unique_ptr<Node>> graveyard_;

  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::optional<std::string> nextScene_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

template <class T>
T& Service() {
  return Engine::Current().Service<T>();
}
inline Node& Scene() { return Engine::Current().Scene(); }
inline Node& Persistent() { return Engine::Current().Persistent(); }
inline const std::string& SceneName() { return Scene().name; }
inline void LoadScene(std::string name) { Engine::Current().LoadScene(std::move(name)); }

/// The surface that the game is shown on.
struct Screen {
  /// In device pixels.
  Vec2 size{1920, 1080};
};

}  // namespace sf
