#pragma once

#include <optional>
#include <string>

#include "foundation/types/progress_types.h"

namespace sf {

/// What is fixed about one technology.
struct TechnologyKind {
  const char* nameKey;
  const char* descriptionKey;
  /// How its bonus is written.
  const char* bonusPattern;
  /// What each level adds to the bonus.
  int gain;
  /// Its chance of being drawn, in percent.
  float weight;
};

const TechnologyKind& KindOf(TechnologyType type);
std::string TechnologyIcon(TechnologyType type);
/// Its name and, once researched, its bonus: "Attack +3%". Rich text in the current language.
std::string TechnologyText(TechnologyType type);

/// Whether every technology is at its highest level.
bool IsResearchComplete();
/// Pays for one research, and raises and stores a technology that is drawn among those below their highest level.
/// Nothing, with nothing taken, if gold is short or research is complete.
std::optional<TechnologyType> BuyResearch();

}  // namespace sf
