/*
 * Holds the clocks, the sorted samples and the output that benchmarks share, and registers the
 * command that runs them. Timings measures its runs in this thread's processor time, or takes
 * samples from elsewhere, and sorts them because Percentile picks by index. RunBenchmarks gives
 * each selected benchmark a Driver of its own.
 */
#include "playtest/bench.h"

#include <ctime>

#include "engine/core/format.h"
#include "playtest/command.h"

namespace sf::playtest {
namespace {

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

void RunBenchmarks(const Options& options, const Arguments& arguments) {
  for (const auto& [name, benchmark] : Selected<Benchmark>(arguments)) {
    Driver driver(options);
    driver.Attempt(std::bind(benchmark, std::ref(driver)));
  }
}

const Command kBench("bench", {"Measures speed and memory, and prints name=value lines",
                               {{"--only", "Only benchmarks with this in their name", ""}},
                               RunBenchmarks});

}  // namespace

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(std::string_view name, double value) { fmt::print("{}={}\n", name, ToText(value, "0.###")); }

// Zero or fewer runs still make one, so Percentile has a sample to pick.
Timings::Timings(int runs, const std::function<void()>& run) : sorted_(std::max(runs, 1)) {
  for (double& milliseconds : sorted_) {
    const double start = ThreadMilliseconds();
    run();
    milliseconds = ThreadMilliseconds() - start;
  }
  std::ranges::sort(sorted_);
}

Timings::Timings(std::vector<double> milliseconds) : sorted_(std::move(milliseconds)) {
  // A single zero stands for no samples; on an empty list, Percentile's size minus one would wrap
  // around.
  if (sorted_.empty()) sorted_.push_back(0);
  std::ranges::sort(sorted_);
}

}  // namespace sf::playtest
