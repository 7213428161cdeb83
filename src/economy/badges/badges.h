#pragma once

#include "engine/ui/widget.h"

namespace sf {

/// A red dot on its parent's corner, shown while its test holds: `button.Holding(ui::Make<NotiCanUpgrade>())`. It is
/// tested whenever it comes into view; each kind adds the moments at which its answer may change.
class RedDot : public Widget {
 protected:
  /// Each dot pulses at a speed of its own from this range, so that they do not beat in step.
  explicit RedDot(std::function<bool()> test, float slowest = 0.5f, float fastest = 1);

  void Check() { notiImg_->SetActive(test_()); }
  void CheckWhenCurrencyChanges();

 private:
  void OnEnable() override { Check(); }

  std::function<bool()> test_;
  Handle<Widget> notiImg_;
};

/// A skin is affordable.
class NotiCanBuySkin : public RedDot {
 public:
  NotiCanBuySkin();
};

/// A skin or an upgrade is affordable.
class NotiCanSpendCurrency : public RedDot {
 public:
  NotiCanSpendCurrency();
};

/// An upgrade is affordable, and so is a skin.
class NotiCanUpgrade : public RedDot {
 public:
  NotiCanUpgrade();
};

/// Not all of today's hour gifts are claimed.
class NotiCanClaimHourGift : public RedDot {
 public:
  NotiCanClaimHourGift();
};

/// A milestone chest of the campaign waits to be opened.
class NotiCanOpenProgressChest : public RedDot {
 public:
  NotiCanOpenProgressChest();
};

}  // namespace sf
