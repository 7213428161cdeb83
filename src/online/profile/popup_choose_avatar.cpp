/*
 * Offers a grid of portraits, one for each pairing of an unlocked unit type with a skin. One index
 * stands for both, and TypeOf and kSkins take it apart again. A tap hands the picked index to
 * every item, and each chooses its own border by comparing that index and the stored avatar with
 * its id.
 */
#include "online/profile/popup_choose_avatar.h"

#include "foundation/game_data.h"
#include "online/profile/avatar.h"

namespace sf {
namespace {

using enum UnitSkin;

// The order is part of the index: 23 is type 23 / 10 = 2 in skin 23 % 10 = 3, GOLD. Moving a skin
// would change what a stored index stands for.
constexpr std::array kSkins{NONE, BRONZE, SILVER, GOLD, STONE, BONE, DIAMOND, LEAF, ICE, FIRE};
constexpr int kAvatars = kSkins.size() * std::size(kTrainableTypes);
constexpr int kColumns = 5;
constexpr Color kStoredBorder = Color::Hex(0x4e4646);
constexpr Color kPickedBorder = Color::Hex(0x67ffba);
constexpr Color kNoBorder{0, 0, 0, 0};

UnitType TypeOf(int index) { return kTrainableTypes[index / kSkins.size()]; }

int StoredAvatar() {
  const int index = PlayerData::Instance()->Avatar();
  return index >= 0 && index < kAvatars ? index : 0;
}

}  // namespace

ItemAvatarProfile::ItemAvatarProfile(int id) : id_(id) {
  name = Format("avatar_{0}", id);
  background = "ui/card_sky";
  size = Vec2(200);
  auto portrait = ui::Make<Avatar>(TypeOf(id), kSkins[id % kSkins.size()], TypeAvatar::Player, 44.0f).Offset(-6, 84);
  Append(ui::Stack(std::move(portrait)).Size(190).Clip());
  Append(ui::Icon("online/highlight", 214).Name("border").CenterAt(kCenter).Bind(imgBorder_));
  Highlight({});
}

void ItemAvatarProfile::Highlight(std::optional<int> picked) {
  // An empty pick equals no id, so at first only the stored avatar is marked. The pick goes first
  // when both are the same item.
  imgBorder_->color = id_ == picked ? kPickedBorder : id_ == StoredAvatar() ? kStoredBorder : kNoBorder;
}

ui::View PopupChooseAvatar::Build() {
  auto grid = ui::ScrollGrid(kColumns).Padding(12).Align(kTop);
  for (int index = 0; index < kAvatars; ++index) {
    // Skipped types leave gaps, so an item's place in listAvatar_ may differ from its index.
    if (!DataManager::Instance()->Character(TypeOf(index)).IsUnlocked()) continue;
    grid->Append(
        ui::Make<ItemAvatarProfile>(index).Bind(listAvatar_).OnTap(this, [=, this] { SetSelectedAvatar(index); }));
  }
  return ui::Dialog("profile_choose_avatar", ui::Paper(std::move(grid)).Padding(16).Size(1160, 600), this,
                    &PopupChooseAvatar::Close);
}

void PopupChooseAvatar::SetSelectedAvatar(int index) {
  PlayClick();
  for (ItemAvatarProfile* item : listAvatar_) item->Highlight(index);
}

}  // namespace sf
