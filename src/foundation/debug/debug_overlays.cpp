/*
 * Two overlays that poll instead of listening. The battle view asks its probe for the enemy at
 * each update, while the cost view collects a sample per update and rewrites its text on a slower
 * timer, so that the figures stay readable.
 */
#include "foundation/debug/debug_overlays.h"

#include <numeric>

#include "engine/core/engine.h"
#include "engine/platform/counters.h"
#include "foundation/kit/kit.h"
#include "foundation/profile/player_data.h"

namespace sf {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr size_t kSamples = 20;
constexpr size_t kMegabyte = 1 << 20;

}  // namespace

DebugView::DebugView(Probe probe) : Canvas(Layer::kHud), probe_(std::move(probe)) {
  Append(ui::Column(ui::Pill(ui::kGoldIcon).Bind(gold_), ui::Pill("icons/swords").Bind(population_))
             .At(kRight, {-24, -120}));
  // The flag is read only here, so flipping it affects the views made afterwards.
  SetActive(PlayerData::Instance()->debugView);
}

void DebugView::Update() {
  const std::optional<Enemy> enemy = probe_();
  // Without an enemy the labels keep their last numbers.
  if (!enemy) return;
  gold_->SetText(Format("{0}", enemy->gold));
  population_->SetNumber(enemy->population);
}

StatsRecord::StatsRecord() : Canvas(Layer::kTouchFeedback) {
  Append(ui::Value().TextSize(kSmallestText).At(kBottom).Bind(statsText_));
}

void StatsRecord::Update() {
  mainThreadSeconds_.push_back(Service<FrameCounters>().mainThreadSeconds);
  // Dropping the oldest sample keeps the average over the latest 20 updates.
  if (mainThreadSeconds_.size() > kSamples) mainThreadSeconds_.pop_front();
}

Task StatsRecord::Display() {
  for (;;) {
    co_await Seconds(kRefreshSeconds);
    const FrameCounters& frame = Service<FrameCounters>();
    const double busy = std::reduce(mainThreadSeconds_.begin(), mainThreadSeconds_.end()) / mainThreadSeconds_.size();
    // The frame rate comes from one frame, the CPU time from the average: a frame of 0.02 s reads
    // 50.0, and 0.004 s of work reads 4.0 ms.
    statsText_->SetText(fmt::format(
        "FPS: {:.1f}     Batches: {}    Triangles: {}     CPU: Main {:.1f} ms     Used Memory: {} MB",
        1 / frame.frameSeconds, frame.drawCalls, frame.triangles, busy * 1000, ResidentBytes() / kMegabyte));
  }
}

}  // namespace sf
