#pragma once

namespace sf {

class GameManager;

// What analytics is told of a battle. A tie is not reported.

/// To be called before the attempt is counted: a campaign level is reported on its first start only.
void ReportBattleStart();
void ReportShowpieceStart();
void ReportWin(const GameManager& battle);
void ReportLoss(const GameManager& battle);

}  // namespace sf
