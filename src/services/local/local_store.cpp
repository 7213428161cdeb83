/*
 * Sells the listed products for nothing while keeping books like a real store. Initialize fills
 * the catalogue, Purchase looks the product up there, asks the player through a sheet and records
 * the sale as unfinished. UnfinishedSales hands such rows out until FinishSale marks them. Outside
 * this code a sale goes by "sale_" and its row number, and purchasing_ lets only one purchase
 * sheet be open at a time.
 */
#include "services/local/local_store.h"

#include <charconv>

#include "engine/core/format.h"
#include "services/local/event_journal.h"
#include "services/local/local_network.h"
#include "services/local/sheet_presenter.h"

namespace sf {
namespace {

void Journal(std::string name, EventParameters parameters = {}) {
  Service<EventJournal>().Record({"store", std::move(name), std::move(parameters)});
}

constexpr std::string_view kSalePrefix = "sale_";

std::string SaleId(int64_t number) { return std::string(kSalePrefix) + std::to_string(number); }

std::optional<int64_t> SaleNumber(std::string_view id) {
  if (!id.starts_with(kSalePrefix)) return std::nullopt;
  id.remove_prefix(kSalePrefix.size());
  int64_t number = 0;
  // "sale_12" gives 12. "sale_" and a number too large for 64 bits end in an error, while
  // "sale_12x" stops before the x and fails the check on the end.
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
  return number;
}

bool IsReachable() { return Network().Outage(ServiceKind::Store).empty(); }

}  // namespace

LocalStore::LocalStore()
    : database_(CloudFile("store.db"), {"sales (number INTEGER PRIMARY KEY, product TEXT, finished INTEGER)"}) {}

void LocalStore::Initialize(std::vector<ProductDefinition> products, OnReply<> done) {
  const OnReply<> list = [this, products = std::move(products), done = std::move(done)](const Reply<>& reply) {
    if (reply.Ok()) {
      // Clearing first keeps a repeated Initialize from listing products twice, and a failed one
      // leaves the old catalogue in place. Pointers from FindProduct do not outlive this.
      products_.clear();
      for (const auto& [id, title, type, price] : products) {
        products_.push_back({id, title, price, "USD", Format("${0:F2}", price)});
      }
    }
    if (done) done(reply);
  };
  Network().Request(ServiceKind::Store, list, [] {});
}

void LocalStore::Purchase(const std::string& productId, std::function<void(PurchaseResult, const Sale&)> done) {
  const auto answer = [done = std::move(done)](PurchaseResult result, Sale sale = {}) {
    // Even a refusal known at once goes out by way of Later, so the caller meets one order of
    // events in every case.
    Network().Later(std::bind(done, result, std::move(sale)));
  };
  const Product* product = FindProduct(productId);
  SheetPresenter* presenter = SheetPresenter::Instance();
  // These checks come before purchasing_ is set, so a refused call does not disturb the purchase
  // that is already open.
  if (purchasing_ || !product || !presenter || !IsReachable()) return answer(PurchaseResult::Failed);

  purchasing_ = true;
  // The callback takes the product's id and not the pointer, because the catalogue may be rebuilt
  // while the sheet is open.
  presenter->ShowPurchase(*product, [this, productId, answer](bool bought) {
    // Cleared before any of the returns below, or one cancelled or failed purchase would block all
    // later ones.
    purchasing_ = false;
    if (!bought) return answer(PurchaseResult::Cancelled);
    // Asked a second time, as the store may have become unreachable while the player was deciding.
    if (!IsReachable()) return answer(PurchaseResult::Failed);
    Sale sale;
    try {
      sale = Sell(productId);
    } catch (const DatabaseError&) {
      return answer(PurchaseResult::Failed);
    }
    Journal("purchase", {{"product", productId}, {"sale", sale.id}});
    answer(PurchaseResult::Purchased, std::move(sale));
  });
}

Sale LocalStore::Sell(const std::string& productId) {
  // The sale is on the books before its answer leaves, as a real store charges before it answers.
  database_->Run("INSERT INTO sales (product, finished) VALUES (?, 0)", {productId});
  // The number column is SQLite's own row id, so the last inserted id is the new sale's number:
  // row 12 becomes "sale_12". No other insert on this connection may come between the two
  // statements.
  return {SaleId(NumberOf(database_->Run("SELECT last_insert_rowid()").at(0).at(0))), productId};
}

std::vector<LocalStore::Record> LocalStore::Books() {
  std::vector<Record> books;
  for (const auto& row : database_->Run("SELECT number, product, finished FROM sales ORDER BY number")) {
    books.push_back({{SaleId(NumberOf(row[0])), TextOf(row[1])}, NumberOf(row[2]) != 0});
  }
  return books;
}

void LocalStore::UnfinishedSales(OnReply<std::vector<Sale>> done) {
  Network().Request(ServiceKind::Store, std::move(done), [this] {
    std::vector<Sale> open;
    for (Record& record : Books()) {
      if (!record.finished) open.push_back(std::move(record.sale));
    }
    return open;
  });
}

void LocalStore::FinishSale(const std::string& saleId) {
  // Unreachable, the sale stays open and comes back at the next launch.
  Network().Request(ServiceKind::Store, OnReply<>{}, [this, saleId] {
    const std::optional<int64_t> number = SaleNumber(saleId);
    if (!number) return;
    // A number without a row changes nothing, and a sale that is already finished just stays so.
    database_->Run("UPDATE sales SET finished = 1 WHERE number = ?", {*number});
    Journal("sale_finished", {{"sale", saleId}});
  });
}

void LocalStore::RequestReview(OnReply<std::string> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { return "local"; });
}

void LocalStore::LaunchReview(const std::string&, OnReply<> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { Journal("review_requested"); });
}

void LocalStore::RequestUpdateInfo(OnReply<AppUpdateInfo> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { return AppUpdateInfo{.installStatus = "Installed"}; });
}

void LocalStore::StartImmediateUpdate(const AppUpdateInfo&, OnReply<> done) {
  Network().Request(ServiceKind::Store, std::move(done), [] { Journal("update_requested"); });
}

}  // namespace sf
