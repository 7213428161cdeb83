// The script lines that look at the game, and the conditions that they ask about.

#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/script/words.h"

namespace sf::playtest {
namespace {

std::string TextOf(const Store::Value& value) {
  return std::visit([](const auto& held) { return ToText(held); }, value);
}

bool Holds(Driver& driver, Words words) {
  // Each "no" is peeled off and turns the answer round, so "no popup PopupShop" asks for "popup
  // PopupShop" and negates it. An unknown condition still throws under "no" instead of passing as
  // true.
  if (!words.empty() && words[0] == "no") return !Holds(driver, words.subspan(1));
  const auto& conditions = ScriptCondition::All();
  const auto condition = words.empty() ? conditions.end() : conditions.find(words[0]);
  if (condition == conditions.end()) {
    throw UsageError(fmt::format("A condition starts with one of: {}", fmt::join(std::views::keys(conditions), ", ")));
  }
  return condition->second(driver, words.subspan(1));
}

/// For a condition on a stored key, what the key does hold.
std::string Instead(Words words) {
  // Only the form "key KEY VALUE" is explained. A line that begins with "no" gets no addition,
  // since its first word is not "key".
  if (words.size() != 3 || words[0] != "key") return "";
  const auto stored = Prefs().All().find(words[1]);
  return stored == Prefs().All().end() ? ": it is not stored" : ": it is " + TextOf(stored->second);
}

const ScriptCommand kExpect("expect", [](Driver& driver, Words words) {
  // Asks once, at this moment; "until" is the line that keeps asking.
  if (!Holds(driver, words)) Fail("That does not hold{}", Instead(words));
});

const ScriptCommand kUntil("until", [](Driver& driver, Words words) {
  // The condition refers to the driver and words of this call, which is enough because it is
  // needed only while Until runs. The words joined again serve as the description of what is
  // awaited.
  driver.Until(fmt::to_string(fmt::join(words, " ")), [&] { return Holds(driver, words); });
});

const ScriptCommand kShot("shot",
                          [](Driver& driver, Words words) { driver.Screenshot(OnlyWord(words, "shot FILE.png")); });

const ScriptCommand kTree("tree", [](Driver&, Words) { fmt::print("{}\n", DescribeScreen()); });

const ScriptCommand kKeys("keys", [](Driver&, Words) {
  // Indexed by the alternative that the stored variant holds, so the order here must follow that
  // of Store::Value.
  constexpr std::string_view kTypes[] = {"int", "float", "string"};
  for (const auto& [key, value] : Prefs().All()) fmt::print("{} {} {}\n", key, kTypes[value.index()], TextOf(value));
});

const ScriptCondition kScene("scene",
                             [](Driver&, Words words) { return SceneName() == OnlyWord(words, "scene NAME"); });
const ScriptCondition kPopup("popup",
                             [](Driver&, Words words) { return IsClassActive(OnlyWord(words, "popup CLASS")); });
const ScriptCondition kNode("node", [](Driver&, Words words) { return IsShown(OnlyWord(words, "node NODE")); });
const ScriptCondition kText("text",
                            [](Driver&, Words words) { return !NodesReading(OnlyWord(words, "text TEXT")).empty(); });

const ScriptCondition kKey("key", [](Driver&, Words words) {
  RequireWords(words, 1, 2, "key KEY [VALUE]");
  const auto stored = Prefs().All().find(words[0]);
  if (stored == Prefs().All().end()) return false;
  // Without a value, being stored is enough, even if what is stored is 0 or an empty string.
  if (words.size() == 1) return true;
  const float* number = std::get_if<float>(&stored->second);
  // Floats are compared as numbers, so "1.5" and "1.50" both match a stored 1.5. Other types are
  // compared as text, where the spelling counts.
  return number ? *number == ParseFloat(words[1]) : TextOf(stored->second) == words[1];
});

}  // namespace
}  // namespace sf::playtest
