#pragma once

#include "foundation/kit/kit.h"

namespace sf::ui {

/// A picture beside a few sentences on paper: the body of a small dialog.
inline View Message(View picture, ViewOf<Label> text) {
  return Paper(std::move(picture), std::move(text).TextSize(40).FillWidth().Align(kLeft))
      .AsRow()
      .Gap(36)
      .Padding(40, 36)
      .Width(940)
      .MinSize(0, 250);
}

}  // namespace sf::ui
