#pragma once

#include "engine/ui/view.h"

namespace sf {

struct Player;

/// How somebody is introduced on a card: the player, or an opponent.
struct Contender {
  /// Under the account's name and picture while logged in.
  static Contender Self();
  static Contender Of(const Player& opponent);

  /// Outside text: show it literally.
  std::string name;
  Image portrait;
  int power = 0;
};

/// The account's picture, or the default one while there is none.
Image OwnPortrait();
/// Crossed swords and the number, as rich text.
std::string PowerText(int power);

namespace ui {

/// One line of outside text, without markup and cut to the label's width.
ViewOf<Label> Literal(ViewOf<Label> label, std::string text = {});
/// A portrait in a frame of this colour. Bind a Picture to change the portrait.
View Framed(Image portrait, float side, Color frame = {});

}  // namespace ui
}  // namespace sf
