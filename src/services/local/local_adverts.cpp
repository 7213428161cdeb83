/*
 * Plays house adverts through the SheetPresenter and reports what came of them by signals. Load
 * puts a unit into readyUnits_ and Show takes it out, so each showing needs a load of its own.
 * Signals go out through the network's delayed actions, never from within the call.
 */
#include "services/local/local_adverts.h"

#include "services/local/local_network.h"
#include "services/local/sheet_presenter.h"

namespace sf {

void LocalAdverts::Load(AdFormat format, const std::string& adUnit) {
  const OnReply<> answer = [this, format, adUnit](const Reply<>& reply) {
    if (!reply.Ok()) return loadFailed(format, reply.error);
    readyUnits_[format] = adUnit;
    loaded(format);
  };
  Network().Request(ServiceKind::Adverts, answer, [] {});
}

void LocalAdverts::Show(AdFormat format) {
  // Taken out before the checks, so a showing that fails uses up the advert as well.
  const auto advert = readyUnits_.extract(format);
  SheetPresenter* presenter = SheetPresenter::Instance();
  if (!advert || !presenter || !Network().Outage(ServiceKind::Adverts).empty()) {
    return Network().Later([this, format] { displayFailed(format, "The advert cannot be played"); });
  }
  ReportImpression(format, advert.mapped());
  presenter->ShowAdvert(format, [this, format](bool watchedToTheEnd) {
    Network().Later([this, format, watchedToTheEnd] {
      // Closing a rewarded advert early sends `hidden` alone.
      if (format == AdFormat::Rewarded && watchedToTheEnd) rewarded();
      hidden(format);
    });
  });
}

void LocalAdverts::ShowBanner(const std::string& adUnit, Vec2 size) {
  SheetPresenter* presenter = SheetPresenter::Instance();
  // A banner has no failure signal: it is just not shown, and no impression is reported.
  if (!presenter || !Network().Outage(ServiceKind::Adverts).empty()) return;
  presenter->ShowBanner(size);
  ReportImpression(AdFormat::Banner, adUnit);
}

void LocalAdverts::HideBanner() {
  if (SheetPresenter* presenter = SheetPresenter::Instance()) presenter->HideBanner();
}

void LocalAdverts::ReportImpression(AdFormat format, const std::string& adUnit) {
  // Indexed by the enum's value, so the order must follow AdFormat.
  constexpr const char* kFormatNames[] = {"INTER", "REWARDED", "BANNER"};
  const AdImpression impression{.adUnit = adUnit, .format = kFormatNames[static_cast<int>(format)], .network = "house"};
  Network().Later([this, impression] { revenuePaid(impression); });
}

}  // namespace sf
