/*
 * Keeps who sits where among eight entrants and shows it through the slots. entrants_ holds a list
 * of entrant numbers for each known round, and Seat turns a number into the player or an opponent
 * from PvpLevelData. SeatFirstRound or LayOutRound must fill it before NextOpponent or a tap reads
 * it. The first round's winners are stored in PvpLevelData, so LayOutRound shows the same ones
 * each time.
 */
#include "online/tournament/tournament_bracket.h"

#include "battle/pvp/pvp_level_data.h"
#include "engine/core/random.h"
#include "foundation/util/draws.h"
#include "online/players/contender.h"
#include "online/tournament/item_player.h"

namespace sf {
namespace {

constexpr int kEntrants = 8;
constexpr int kPlayer = 0;
constexpr float kBracketHeight = 600;
/// How far each round's slots stand from the middle.
constexpr std::array<float, TournamentBracket::kRounds> kColumns{680, 372, 208};

/// The first half of a round stands on the left, spread evenly from top to bottom.
Vec2 PlaceOfSlot(int round, int slot) {
  // A side holds 4, 2 and then 1 slots. Slot 5 of round 0 is the second on the right: x is 680,
  // and y is 600 * (1.5 / 4 - 0.5) = -75.
  const int perSide = (kEntrants >> round) / 2;
  return {slot < perSide ? -kColumns[round] : kColumns[round],
          kBracketHeight * ((slot % perSide + 0.5f) / perSide - 0.5f)};
}

std::vector<int> AllEntrants() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

const Player& OpponentOf(int entrant) { return PvpLevelData::Instance()->tournamentOpponentList.at(entrant - 1); }

}  // namespace

TournamentBracket::TournamentBracket() {
  size = {kFill, kFill};
  Widget* lines = Append(ui::Stack().Cover());
  for (int round = 0; round < kRounds; ++round) {
    for (int slot = 0; slot < kEntrants >> round; ++slot) {
      const Vec2 place = PlaceOfSlot(round, slot);
      LineConnectPlayer* line =
          round + 1 < kRounds ? lines->Add<LineConnectPlayer>(place, PlaceOfSlot(round + 1, slot / 2)) : nullptr;
      Append(ui::Make<ItemPlayer>(line)
                 .Name(Format("slot_{0}_{1}", round + 1, slot))
                 .CenterAt(kCenter, place)
                 .Bind(slots_[round])
                 .OnTap(this, [=, this] { onInfo(OpponentOf(entrants_[round][slot])); }));
    }
  }
}

Task TournamentBracket::SeatFirstRound() {
  // Neighbours meet, so the winners come from the pairs 0-1, 2-3, 4-5 and 6-7, each stored at the
  // index of his next slot. The player is always put down as the winner of his pair.
  PvpLevelData::Instance()->playerWinIn1stRound = {kPlayer, RandomInclusive(2, 3), RandomInclusive(4, 5),
                                                   RandomInclusive(6, 7)};
  entrants_ = {AllEntrants()};
  for (size_t slot = 0; slot < kEntrants; ++slot) {
    Seat(0, slot);
    slots_[0][slot]->SetBorderAnimation();
    if (slot != kPlayer) co_await Seconds(Random::Range(0.2f, 0.5f));
  }
}

void TournamentBracket::LayOutRound(int round) {
  const std::vector<int>& semiFinalists = PvpLevelData::Instance()->playerWinIn1stRound;
  entrants_ = {AllEntrants(), semiFinalists};
  // The player comes through the left half, so the other finalist is one of the right half's two,
  // at indices 2 and 3.
  if (round == 2) entrants_.push_back({kPlayer, semiFinalists.at(RandomInclusive(2, 3))});

  for (int shown = 0; shown <= round; ++shown) {
    for (size_t slot = 0; slot < entrants_[shown].size(); ++slot) {
      Seat(shown, slot);
      ItemPlayer& item = *slots_[shown][slot];
      if (shown == round) {
        item.SetBorderAnimation();
      } else {
        // Slots 2 and 3 both look at index 1 of the next round: if entrant 3 is there, slot 3 has
        // advanced and slot 2 is dead.
        entrants_[shown + 1][slot / 2] == entrants_[shown][slot] ? item.SetAdvanced() : item.SetDead();
      }
    }
  }
}

const Player& TournamentBracket::NextOpponent() const { return OpponentOf(entrants_.back()[1]); }

void TournamentBracket::Seat(int round, size_t slot) {
  const int entrant = entrants_[round][slot];
  slots_[round][slot]->SetInfo(entrant == kPlayer ? Contender::Self() : Contender::Of(OpponentOf(entrant)),
                               entrant == kPlayer);
}

}  // namespace sf
