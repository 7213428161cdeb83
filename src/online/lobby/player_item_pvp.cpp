/*
 * Builds a card for the PvP lobby that shows either the player or a stored opponent.
 * GetCurrentOpponent and SetupPlayerInfomation both end in Introduce, which fills in portrait,
 * name and power and then plays the entrance. An opponent is stored under a key made from the
 * card's id, so the card can show the same one again until Create writes another.
 */
#include "online/lobby/player_item_pvp.h"

#include "battle/pvp/pvp_level_data.h"
#include "foundation/kit/kit.h"
#include "online/players/contender.h"

namespace sf {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kAbsenceSeconds = 1;
constexpr float kBobHeight = 16;
constexpr float kBobSeconds = 1;
constexpr Color kDefeatedTint{0.6f, 0.6f, 0.6f, 1};

}  // namespace

PlayerItemPvP::PlayerItemPvP(int id) : id_(id) {
  const bool isOwn = id == kOwnCard;
  name = Format("card_{0}", id);
  // The card starts at no size and can't be tapped: AnimationAppear scales it up, and
  // GetCurrentOpponent enables it for an opponent not yet defeated. SetupPlayerInfomation leaves
  // it disabled.
  scale = Vec2(0);
  interactable = false;
  auto challenge = isOwn ? ui::Stack(ui::Icon("icons/shield", 104))
                         : ui::Stack(ui::Text("lobby_fight").TextSize(38).Lines(1))
                               .Name("lobby_fight")
                               .Background("ui/button_gold")
                               .Size(196, 88)
                               .Padding(14, 4, 14, 14);
  auto whiteFlag = ui::Stack(ui::Icon("online/white_flag", 150).CenterAt(kTopRight, {-70, 166}),
                             ui::Text("lobby_defeated").TextSize(34).Lines(1).Width(210).CenterAt(kTop, {0, 404}));
  Append(
      ui::Column(ui::Framed({}, 184, kGoldText).Bind(avatar_).Bind(frame_),
                 ui::Literal(ui::Value()).TextSize(36).Height(48).Tint(isOwn ? kCyanText : Color()).Bind(opponentName_),
                 ui::Stack(ui::Value().TextSize(36).Lines(1).Bind(opponentPower_)).Background("ui/pill").Size(196, 58),
                 challenge.Bind(challenge_), whiteFlag.Name("white_flag").Cover().Hidden().Bind(whiteFlag_))
          .Background("online/banner_blue")
          .Size(284, 540)
          .Padding(36, 50, 36, 0)
          .Gap(8)
          .Align(kTop)
          .Bind(content_));
}

Player PlayerItemPvP::Create() {
  const Player opponent = PvpLevelData::Instance()->CreateAnOpponent();
  opponent.Save(PvpLevelData::CardKey(id_));
  return opponent;
}

void PlayerItemPvP::GetCurrentOpponent() {
  const std::optional<Player> stored = Player::Load(PvpLevelData::CardKey(id_));
  player_ = stored ? *stored : Create();
  // Talents are drawn anew at each call, also for a stored opponent, and before Contender::Of
  // reads player_.
  player_.unitConquerTalentDictionary =
      PvpLevelData::GetRandomTalentForOpponentUnit(player_.unitConquerLevelDictionary);

  const bool isDefeated = player_.isDefeated;
  interactable = !isDefeated;
  challenge_->SetActive(!isDefeated);
  whiteFlag_->SetActive(isDefeated);
  content_->background = isDefeated ? "online/banner_grey" : "online/banner_red";
  avatar_->color = isDefeated ? kDefeatedTint : Color();
  frame_->Children().back()->color = isDefeated ? kDefeatedTint : kGoldText;
  Introduce(Contender::Of(player_));
}

// Takes half a second to shrink and one more to wait before the next entrance. A new opponent must
// be stored by then, since GetCurrentOpponent otherwise loads the old one again.
Task PlayerItemPvP::Replace() {
  co_await ScaleTo(0, kScaleSeconds, Ease::InBack);
  co_await Seconds(kAbsenceSeconds);
  GetCurrentOpponent();
}

void PlayerItemPvP::SetupPlayerInfomation() { Introduce(Contender::Self()); }

void PlayerItemPvP::Introduce(const Contender& contender) {
  avatar_->image = contender.portrait;
  opponentName_->SetPlainText(contender.name);
  opponentPower_->SetText(PowerText(contender.power));
  AnimationAppear();
}

Task PlayerItemPvP::AnimationAppear() {
  // The bob loops forever, so an earlier one is stopped and its offset cleared before the card
  // appears again.
  content_->KillTweens();
  content_->position = {};
  co_await ScaleTo(1, kScaleSeconds, Ease::OutBack);
  // Moves between 0 and -16, one second each way; a defeated card stays still.
  if (!player_.isDefeated) content_->MoveYTo(-kBobHeight, kBobSeconds, Ease::Linear).Loops(kForever, LoopMode::Yoyo);
}

}  // namespace sf
