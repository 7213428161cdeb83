/*
 * Plays a social network out of a database of accounts and login tokens. LogIn fetches the
 * accounts, lets the login sheet choose a name, and passes it to LogInAs in a second request.
 * LogInAs issues a token and keeps it in session_ and in a small file, from which the constructor
 * restores it at the next start. Requests for the player's own name or picture look that token up
 * again, so the tokens table decides who is logged in.
 */
#include "services/local/local_social.h"

#include <random>

#include "engine/core/format.h"
#include "services/local/event_journal.h"
#include "services/local/local_network.h"
#include "services/local/portrait.h"
#include "services/local/sheet_presenter.h"

namespace sf {
namespace {

constexpr char kSessionFile[] = "social_session";
constexpr int kPictureSide = 128;

/// Not from the game's random source, whose numbers can be foretold from the seed.
std::string RandomToken() {
  // Each draw is padded to eight hex digits, so the four make 32 characters with no space among
  // them. The session file, which separates its two words by a space, relies on that.
  std::random_device device;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace

LocalSocial::LocalSocial()
    : database_(CloudFile("social.db"), {"accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL)",
                                         "tokens (token TEXT PRIMARY KEY, account INTEGER NOT NULL)"}) {
  // The condition holds only if both words were read, so a missing or cut-off file leaves nobody
  // logged in. The token is not checked here but at its first use, in LoggedInUser.
  if (AccessToken session; std::ifstream(DeviceFile(kSessionFile)) >> session.token >> session.userId) {
    session_ = session;
  }
}

void LocalSocial::Initialize(Action done) {
  Network().Later([this, done = std::move(done)] {
    // Until this runs, CurrentToken answers with nothing, even if the constructor restored a
    // session.
    initialized_ = true;
    if (done) done();
  });
}

void LocalSocial::LogIn(const std::vector<std::string>&, OnReply<> done) {
  const auto answer = [this, done](std::optional<std::string> name) {
    Network().Request(ServiceKind::Social, done, [&] {
      // No name means that the player cancelled, or that there was no sheet to ask with.
      if (!name) throw Refusal("The login was cancelled");
      LogInAs(*name);
    });
  };
  const OnReply<std::vector<LocalAccount>> ask = [answer, done](const auto& accounts) {
    if (!accounts.Ok()) return done({.error = accounts.error});
    SheetPresenter* presenter = SheetPresenter::Instance();
    presenter ? presenter->ShowLogin(accounts.value, answer) : answer(std::nullopt);
  };
  Network().Request(ServiceKind::Social, ask, [&] {
    std::vector<LocalAccount> accounts;
    for (const auto& row : database_->Run("SELECT id, name FROM accounts ORDER BY id")) {
      accounts.push_back({TextOf(row[1]), Portrait(NumberOf(row[0]), kPictureSide)});
    }
    return accounts;
  });
}

void LocalSocial::LogOut() {
  if (!session_) return;
  // The body reads the token from session_, so the request has to come before the reset. Its
  // outcome is not awaited: the device forgets the login in any case.
  Network().Request(ServiceKind::Social, OnReply<>(),
                    [&] { database_->Run("DELETE FROM tokens WHERE token = ?", {session_->token}); });
  session_.reset();
  std::error_code absent;
  std::filesystem::remove(DeviceFile(kSessionFile), absent);
}

void LocalSocial::RequestName(OnReply<std::string> done) {
  Network().Request(ServiceKind::Social, std::move(done), [&] {
    const auto rows = database_->Run("SELECT name FROM accounts WHERE id = ?", {LoggedInUser()});
    if (rows.empty()) throw Refusal("The account is gone");
    return TextOf(rows[0][0]);
  });
}

void LocalSocial::RequestPicture(int side, OnReply<Image> done) {
  Network().Request(ServiceKind::Social, std::move(done), [&] { return Portrait(LoggedInUser(), side); });
}

void LocalSocial::RequestPictureAt(const std::string& address, OnReply<Image> done) {
  Network().Request(ServiceKind::Social, std::move(done), [&] {
    const std::vector<std::string> parts = Split(ReplaceAll(address, PicturesAddress() + "/", ""), '/');
    const std::optional<int64_t> user = ParseInt64(parts.front());
    if (!user || parts.size() != 2 || parts.back() != "picture") throw Refusal("There is no such picture");
    return Portrait(*user, kPictureSide);
  });
}

void LocalSocial::ActivateApp() { Service<EventJournal>().Record({"social", "activate_app", {}}); }

void LocalSocial::LogAppEvent(const std::string& name, double valueToSum, const EventParameters& parameters) {
  JournalEntry entry{"social", name, parameters};
  entry.parameters.push_back({"value_to_sum", valueToSum});
  Service<EventJournal>().Record(entry);
}

void LocalSocial::LogInAs(const std::string& name) {
  const std::string token = RandomToken();
  // The name is unique, so for a known name this does nothing and the account keeps its id. The
  // next statement then finds the id by name, whether the account is old or new.
  database_->Run("INSERT OR IGNORE INTO accounts (name) VALUES (?)", {name});
  database_->Run("INSERT INTO tokens SELECT ?, id FROM accounts WHERE name = ?", {token, name});
  session_ = {token, UserIdOf(token)};
  RememberSession();
}

std::string LocalSocial::UserIdOf(const std::string& token) {
  const auto rows = database_->Run("SELECT account FROM tokens WHERE token = ?", {token});
  if (rows.empty()) throw Refusal("The access token is not valid");
  return std::to_string(NumberOf(rows[0][0]));
}

void LocalSocial::RememberSession() const {
  const std::filesystem::path path = DeviceFile(kSessionFile);
  if (path.empty()) return;
  std::ofstream file(path);
  // The rights are narrowed before the token is written, so it does not lie in the file under
  // wider ones.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  file << session_->token << ' ' << session_->userId << '\n';
}

int64_t LocalSocial::LoggedInUser() {
  if (!session_) throw Refusal("Nobody is logged in");
  // The id comes from the tokens table and not from session_->userId, so a token that was given
  // back is refused even if the session still holds it.
  return ParseInt64(UserIdOf(session_->token)).value();
}

}  // namespace sf
