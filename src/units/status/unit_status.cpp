/*
 * Runs each status of a unit as a task of its own, from ApplyStatus through its ticks to
 * ClearStatus. Set starts one or renews the count of an active one; Clear cuts all of them short.
 */
#include "units/status/unit_status.h"

#include "battle/unit/unit_base.h"
#include "foundation/util/lists.h"

namespace sf {

void UnitStatus::Set(std::shared_ptr<StatusInfomation> status) {
  if (!unit_.live) return;
  if (StatusInfomation* active = GetStatus(status->type)) {
    active->cooldown = active->duration;
  } else {
    Trigger(std::move(status));
  }
}

StatusInfomation* UnitStatus::GetStatus(Status type) const {
  const auto* found = FindBy(currentStatus_, &StatusInfomation::type, type);
  return found ? found->get() : nullptr;
}

void UnitStatus::Clear() {
  // The tasks stop first, or they would clear their statuses a second time.
  StopTasks();
  for (const auto& status : std::exchange(currentStatus_, {})) status->ClearStatus(unit_);
}

Task UnitStatus::Trigger(std::shared_ptr<StatusInfomation> status) {
  currentStatus_.push_back(status);
  status->ApplyStatus(unit_);
  while (status->cooldown > 0) {
    // A duration of 2 ticks at 0 and 1 seconds, and ends at 2.
    --status->cooldown;
    status->OnTick(unit_);
    co_await Seconds(1);
  }
  std::erase(currentStatus_, status);
  status->ClearStatus(unit_);
}

}  // namespace sf
