/*
 * Builds a kind's animation names from its folder prefix; only Archer has its own standing pose,
 * and fields not set here keep their defaults.
 */
#include "battle/unit/unit_template.h"

namespace sf {

UnitAnimations UnitAnimations::Of(std::string_view prefix, AnimationList action) {
  const std::string folder(prefix);
  return {.action = std::move(action),
          .walk = {folder + "/walk"},
          .defendWalk = {folder + "/defend_walk"},
          .defendIdle = {folder + "/defend_idle"},
          .standing = prefix == "Archer" ? "Archer/Archer_idle" : "Chung/idle",
          .idle = {folder + "/idle"}};
}

}  // namespace sf
