// The script lines that do something to the game or the device.

#include "playtest/driver.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

// Reads the first two words and ignores the rest; the callers have checked that there are enough.
Vec2 ReadPoint(Words words) { return {ReadNumber(words[0]), ReadNumber(words[1])}; }

/// A line that is one word.
std::function<void(Driver&, Words)> Bare(std::function<void(Driver&)> action) {
  // The action is copied into the returned function, because the command table keeps that function
  // long after Bare has returned. Taking a std::function lets member functions such as
  // &Driver::Start be passed directly.
  return [action](Driver& driver, Words words) {
    RequireWords(words, 0, 0, "one word alone");
    action(driver);
  };
}

const ScriptCommand kSet("set", [](Driver& driver, Words words) {
  RequireWords(words, 3, 3, "set KEY int|float|string VALUE");
  // The check comes before the type is looked at, so after the start even a well-formed line is
  // refused and nothing is stored.
  if (driver.IsStarted()) throw UsageError("Keys are set before start");
  const std::string &key = words[0], &type = words[1], &value = words[2];
  if (type == "int") return Prefs().SetInt(key, ReadWholeNumber(value));
  if (type == "float") return Prefs().SetFloat(key, ReadNumber(value));
  if (type == "string") return Prefs().SetString(key, value);
  throw UsageError("The type is int, float or string");
});

const ScriptCommand kStart("start", Bare(&Driver::Start));
const ScriptCommand kRestart("restart", Bare(&Driver::Restart));

const ScriptCommand kWait("wait", [](Driver& driver, Words words) {
  driver.Wait(ReadNumber(OnlyWord(words, "wait SECONDS")));
});

const ScriptCommand kTap("tap", [](Driver& driver, Words words) {
  // The count is tested along with the keyword, so "tap text" alone still taps a node called
  // "text", and "tap at" one called "at". Any other form with several words falls through to
  // OnlyWord.
  if (words.size() == 2 && words[0] == "text") return driver.TapText(words[1]);
  if (words.size() == 3 && words[0] == "at") return driver.TapAt(ReadPoint(words.subspan(1)));
  driver.Tap(OnlyWord(words, "tap NODE | tap text TEXT | tap at X Y"));
});

const ScriptCommand kDrag("drag", [](Driver& driver, Words words) {
  RequireWords(words, 4, 4, "drag X1 Y1 X2 Y2");
  // The first point comes from words 0 and 1, the second from words 2 and 3.
  driver.Drag(ReadPoint(words), ReadPoint(words.subspan(2)));
});

const ScriptCommand kType("type", [](Driver& driver, Words words) { driver.Type(OnlyWord(words, "type TEXT")); });

const ScriptCommand kClock("clock", [](Driver& driver, Words words) {
  driver.AdvanceClock(std::chrono::seconds(ReadWholeNumber(OnlyWord(words, "clock +SECONDS"))));
});

}  // namespace
}  // namespace sf::playtest
