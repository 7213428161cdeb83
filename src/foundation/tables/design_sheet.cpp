/*
 * Replaces a local table with a fresh copy from the online spreadsheet in debug builds.
 * FetchFromDesignSheet builds the address and starts the request; its callback passes the body to
 * WriteFetchedTable, which parses and checks it before writing. Failures in the callback are
 * logged, and the running game keeps the rows it has.
 */
#include "foundation/tables/design_sheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/web.h"
#include "foundation/settings/app_config.h"
#include "foundation/tables/csv.h"

namespace sf {
namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  // Unsigned, because isalnum must not be given a negative value, and so that each byte gives two
  // hex digits: a space becomes "%20".
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace

void FetchFromDesignSheet(const std::string& file, RowReader check) {
  if (!AppConfig::Instance() || !AppConfig::Instance()->isDebug) return;
  const Json sheet = ReadJsonFile(ResourcePath("data/design_sheet.json"));
  const std::string host = sheet.at("host");
  if (host.empty() || !sheet.at("sheetIDs").contains(file)) return;

  Log::Info("Load:\n{}", file);
  const std::string url = SheetExportUrl(host, sheet.at("docID").get<std::string>(), sheet.at("sheetIDs").at(file));
  // The callback owns copies of the name and the check, since it may run after this function has
  // returned.
  WebGet(url, [file, check = std::move(check)](const WebResponse& response) {
    if (!response.error.empty()) return Log::Error("{} load failed: {}", file, response.error);
    try {
      WriteFetchedTable(ResourcePath("data") / file, response.body, check);
      Log::Info("{} load success; it is read from the next launch on", file);
    } catch (const std::runtime_error& error) {
      Log::Error("{} load failed: {}", file, error.what());
    }
  });
}

std::string SheetExportUrl(std::string_view host, std::string_view docID, int sheetID) {
  return Format("https://{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}", Escaped(host), Escaped(docID),
                sheetID);
}

void WriteFetchedTable(const std::filesystem::path& file, std::string_view csv, const RowReader& check) {
  const std::vector<Row> rows = ParseCsv(csv);
  if (rows.empty()) throw ParseError("the sheet has no rows");
  // Run only for its exceptions. It must come before the ofstream, which empties the file on
  // opening.
  ReadRows(rows, check);
  // The flush brings a failed write to light while the stream's state is still being tested.
  if (!(std::ofstream(file) << RowsToText(rows) << std::flush)) throw FileError(file, "cannot be written");
}

}  // namespace sf
