#include "services/local/local_store.h"

#include "engine/core/format.h"
#include "services/local/event_journal.h"
#include "services/local/local_network.h"
#include "services/local/sheet_presenter.h"

namespace sf {
namespace {

void Record(std::string name, EventParameters parameters = {}) {
  Service<EventJournal>().Record({"store", std::move(name), std::move(parameters)});
}

bool IsReachable() { return Network().Outage(ServiceKind::Store).empty(); }

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> products, OnReply<> done) {
  const OnReply<> list = [this, products = std::move(products), done = std::move(done)](const Reply<>& reply) {
    if (reply.Ok()) {
      products_.clear();
      for (const auto& [id, title, type, price] : products) {
        products_.push_back({id, title, price, "USD", Format("${0:F2}", price)});
      }
    }
    if (done) done(reply);
  };
  Network().Request(ServiceKind::Store, list, [] {});
}

void LocalStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
  const auto answer = [done = std::move(done)](PurchaseResult result) { Network().Later(std::bind(done, result)); };
  const Product* product = FindProduct(productId);
  SheetPresenter* presenter = SheetPresenter::Instance();
  if (purchasing_ || !product || !presenter || !IsReachable()) return answer(PurchaseResult::Failed);

  purchasing_ = true;
  presenter->ShowPurchase(*product, [this, productId, answer](bool bought) {
    purchasing_ = false;
    if (!bought) return answer(PurchaseResult::Cancelled);
    if (!IsReachable()) return answer(PurchaseResult::Failed);
    Record("purchase", {{"product", productId}});
    answer(PurchaseResult::Purchased);
  });
}

void LocalStore::RequestReview(OnReply<std::string> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { return "local"; });
}

void LocalStore::LaunchReview(const std::string&, OnReply<> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { Record("review_requested"); });
}

void LocalStore::RequestUpdateInfo(OnReply<AppUpdateInfo> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { return AppUpdateInfo{.installStatus = "Installed"}; });
}

void LocalStore::StartImmediateUpdate(const AppUpdateInfo&, OnReply<> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { Record("update_requested"); });
}

}  // namespace sf
