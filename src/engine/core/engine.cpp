/*
 * Runs the game frame by frame and owns what lives in it: the node tree, the services and the
 * lists of nodes to call. Nodes enter the lists through `Register`; destroyed ones stay in memory
 * until `EndFrame` has taken them off the lists. Hooks may add nodes or services at any point, so
 * the loops that call them go by index, not by iterator.
 */
#include "engine/core/engine.h"

#include <stdexcept>

#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/core/scheduler.h"

namespace sf {

Handle<Node>& SingletonSlot(size_t typeIndex) {
  auto& slots = Engine::Current().singletons_;
  if (typeIndex >= slots.size()) slots.resize(typeIndex + 1);
  return slots[typeIndex];
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (current_) throw std::logic_error("Another engine is still running");
  // This comes before the first `Service` call, which finds the engine through `current_`.
  current_ = this;
  scheduler_ = &Service<Scheduler>();
  heap::KeepBigBuffersApart();
  root_.registered_ = root_.awake_ = root_.enabled_ = true;
  persistent_ = root_.Add("Persistent");
  scene_ = root_.Add();
}

Engine::~Engine() {
  // After a failure nothing more of the game runs, and the frame that failed is not saved.
  if (std::uncaught_exceptions() == 0) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (!nodes_[i]->destroyed_) nodes_[i]->OnApplicationQuit();
    }
    scene_->Destroy();
    Service<Pools>().Clear();
    persistent_->Destroy();
    EndFrame();
  }
  scheduler_->Clear();
  root_.children_.clear();
  graveyard_.clear();
  while (!servicesByAge_.empty()) {
    // The service is held until the end of this round, so its slot is already null when its
    // destructor runs. Newer services go first, as they may use older ones.
    const std::shared_ptr<void> service = std::move(servicesByAge_.back());
    servicesByAge_.pop_back();
    std::ranges::replace(services_, service.get(), static_cast<void*>(nullptr));
  }
  current_ = nullptr;
}

void Engine::KeepService(size_t index, std::shared_ptr<void> service) {
  if (index >= services_.size()) services_.resize(index + 1);
  services_[index] = service.get();
  servicesByAge_.push_back(std::move(service));
}

void Engine::Register(Node* node) {
  node->registered_ = true;
  nodes_.push_back(node);
  updating_.push_back(node);
  lateUpdating_.push_back(node);
}

void Engine::Step() {
  Scheduler& scheduler = *scheduler_;
  scheduler.AdvanceClocks();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  StartNewNodes();
  CallRunningNodes(&Node::Update, updating_);
  scheduler.RunTasks();
  scheduler.RunTweens();
  // Nodes made in `Update`, by tasks or by tweens are started here, before their first
  // `LateUpdate`.
  StartNewNodes();
  CallRunningNodes(&Node::LateUpdate, lateUpdating_);
  if (nextScene_) SwitchScene();
  EndFrame();
}

void Engine::StartNewNodes() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Node* node = unstarted_[i];
    // The flag is set before the call, so a node that is listed twice still starts once. A
    // disabled node leaves the list unstarted.
    if (node->enabled_ && !std::exchange(node->started_, true)) node->Start();
  }
  unstarted_.clear();
}

void Engine::CallRunningNodes(void (Node::*hook)(), std::vector<Node*>& callers) {
  // A node whose hook turns out to be Node's own, which does nothing, is dropped from the list as the pass goes.
  // Nodes made during the pass join its end.
  size_t kept = 0;
  for (size_t i = 0; i < callers.size(); ++i) {
    Node* node = callers[i];
    if (node->enabled_ && node->started_) {
      hookIsIdle_ = false;
      (node->*hook)();
      if (hookIsIdle_) continue;
    }
    // Kept nodes move forward over dropped ones in the same vector, which preserves their order.
    // Disabled and unstarted nodes are kept, since their hook has not been tried.
    callers[kept++] = node;
  }
  callers.resize(kept);
}

void Engine::AddScene(std::string name, SceneBuilder build) { sceneBuilders_[std::move(name)] = std::move(build); }

void Engine::SwitchScene() {
  // The request is cleared first, so that a `LoadScene` made while the new scene is built stands
  // for the next frame.
  const std::string name = *std::exchange(nextScene_, std::nullopt);
  const auto builder = sceneBuilders_.find(name);
  if (builder == sceneBuilders_.end()) return ReportMissing("scene", name);

  scene_->Destroy();
  Service<Pools>().Clear();
  auto scene = std::make_unique<Node>(name);
  // Set before the builder runs, so that `Scene()` already means the new scene there.
  scene_ = scene.get();
  builder->second(*scene);
  root_.Adopt(std::move(scene));
  sceneLoaded(name);
  StartNewNodes();
}

void Engine::EndFrame() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
  scheduler_->FreeEnded();
  if (graveyard_.empty()) return;
  const auto isDestroyed = [](const Node* node) { return node->destroyed_; };
  std::erase_if(nodes_, isDestroyed);
  std::erase_if(updating_, isDestroyed);
  std::erase_if(lateUpdating_, isDestroyed);
  std::erase_if(unstarted_, isDestroyed);
  // The nodes are freed last, because the passes above still read `destroyed_` through the
  // pointers.
  graveyard_.clear();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i]->enabled_) nodes_[i]->OnApplicationPause(paused);
  }
  // A game in the background may never get another frame: what it has just written is saved now.
  EndFrame();
}

}  // namespace sf
