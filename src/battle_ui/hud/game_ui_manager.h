#pragma once

#include "engine/ui/view.h"

namespace sf {

class BottomBar;
class HPPanelManager;
class LevelMessage;
class LevelNotice;
class MiniMapContro;
class ReinforcementMessage;
class SupportOffers;
class TopButtons;

/// The interface of a battle. It lays out its parts, each of which listens to the battle for itself, slides them in
/// at the start and fades them at the result. It also decides whether a battle that was stopped may go on.
class GameUIManager : public Singleton<GameUIManager, Canvas> {
 public:
  GameUIManager();

  Handle<TopButtons> panelTopRightObj;
  Handle<BottomBar> botPanel;
  Handle<MiniMapContro> minimap;
  Handle<LevelNotice> notice;
  Handle<HPPanelManager> hpEndlessMode;
  Handle<SupportOffers> instantObj;
  Handle<LevelMessage> messageObj;
  Handle<ReinforcementMessage> reinforcementObj;
  /// The special level's advice to the player.
  Handle<ReinforcementMessage> reinPlayer;

  /// Lets the battle go on, unless it is decided, or a message, the pause menu or a forced offer still holds it.
  void ResumeBattle();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void MoveObjectUI();
  void Withdraw();

  Handle<Widget> counters_;
  Handle<Widget> topMiddle_;
  Handle<Widget> topRight_;
  Handle<Label> tvTime_;
  Handle<Widget> warningAttackObj_;
};

/// Adds the HUD to a scene that BuildBattleScene has filled.
void AddBattleHud(Node& root);

}  // namespace sf
