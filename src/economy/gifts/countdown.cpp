/*
 * Shows a ticking clock, fed either by a deadline or by the time left until midnight.
 */
#include "economy/gifts/countdown.h"

#include "foundation/kit/kit.h"
#include "foundation/language/game_language.h"
#include "foundation/settings/global_setting.h"
#include "foundation/storage/stored_dates.h"

namespace sf {

// The span is formatted as a time of day, so 26 hours read "02:00:00".
std::string ClockText(TimeSpan span) { return FormatDate(DateTime(std::max(span, TimeSpan::zero())), "HH:mm:ss"); }

Countdown::Countdown(std::string captionKey) : captionKey_(std::move(captionKey)) {
  flow = Flow::Row;
  gap = 14;
  Append(ui::Icon("icons/clock", 56));
  Append(ui::Value().Lines(2).Bind(label_));
  GlobalSetting::Instance()->EvtCounttime.Connect(this, &Countdown::Tick);
}

void Countdown::CountTo(DateTime deadline) {
  deadline_ = deadline;
  Tick();
}

void Countdown::CountToMidnight() {
  left_ = EndOfDay(WallClock::Now()) - WallClock::Now();
  Tick();
}

void Countdown::Tick() {
  // With a deadline the time left is measured afresh, so the second taken off below does not add
  // up; without one, that subtraction is the countdown.
  if (deadline_) left_ = *deadline_ - WallClock::Now();
  left_ -= std::chrono::seconds(1);
  label_->SetText(Format("{0} <color=#37C665>{1}</color>", GameLanguage::Get(captionKey_), ClockText(left_)));
}

}  // namespace sf
