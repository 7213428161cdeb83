/*
 * Runs the chosen sheets one after another and writes their pictures. Layout problems are gathered
 * during a sheet and fail it at its end, and failed sheets are gathered in turn and fail the
 * command at its end.
 */
#include "playtest/tour.h"

#include "engine/ui/inspect.h"
#include "playtest/command.h"

namespace sf::playtest {

// Sheet "UpgradeInfo" with state "miner" gives "UpgradeInfo-miner".
void Tour::Shot(std::string_view state) { ShotAs(state.empty() ? sheet_ : fmt::format("{}-{}", sheet_, state)); }

void Tour::ShotAs(std::string_view name) {
  const std::filesystem::path file = folder_ / fmt::format("{}.png", name);
  Screenshot(file);
  ++shots_;
  fmt::print("{}\n", file.string());
  // Problems are kept, not thrown, so the sheet still takes its remaining pictures.
  for (const std::string& problem : ui::LayoutProblems()) faults_.push_back(fmt::format("{}: {}", name, problem));
}

void Tour::Show(const std::function<void(Tour&)>& sheet) {
  Attempt([&] {
    sheet(*this);
    if (shots_ > 0) return;
    Step();
    Shot();
  });
  if (!faults_.empty()) Fail("{}", fmt::join(faults_, "\n"));
}

namespace {

void RunTour(const Options& options, const Arguments& arguments) {
  std::vector<std::string> failed;
  for (const auto& [name, sheet] : Selected<Sheet>(arguments)) {
    try {
      // A new Tour for each sheet starts with no faults and a picture count of 0, which Show
      // relies on.
      Tour(options, arguments.at("DIR"), name).Show(sheet);
    } catch (const Failure& failure) {
      fmt::print(stderr, "Sheet {} failed:\n{}\n", name, failure.what());
      failed.push_back(name);
    }
  }
  if (!failed.empty()) Fail("Sheets that failed: {}", fmt::join(failed, ", "));
}

const Command kTour("tour", {"Writes a picture of every screen in its main states, and checks their layout",
                             {{"DIR", "Where the pictures go"}, {"--only", "Only sheets with this in their name", ""}},
                             RunTour});

}  // namespace
}  // namespace sf::playtest
