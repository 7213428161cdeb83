#pragma once

#include "battle/unit/unit_base.h"

namespace sf {

class Sprite;
class WorldText;

/// A side's statue: its life and its income. It neither moves nor fights, and its fall ends the battle. It stays in its
/// side's unit list even then.
class Goal : public UnitBase {
 public:
  Goal();

  void Spawn(const SpawnOrder& order) override;
  /// No reduction or weakness applies to a statue, and nothing knocks it back.
  void Hit(float amount, UnitBase* source, bool knock) override;
  void Kill(UnitBase* source, bool knock = false, bool withDivinePunishment = false) override;
  void ResetScale() override;

  /// Dresses the statue in a skin of the skeleton "statue".
  void SetSkin(const std::string& skin);
  void SetSkinLikePlayer();

  /// Shows the shield once the reinforcement message has gone. It does not make the statue immortal.
  Task ShowShield();
  /// Ignores all hits for this long, behind the shield. A running period starts again.
  void ActiveStatueDefense(float duration) { immortalTime_ = duration; }
  bool IsImmortal() const { return immortalTime_ > 0; }
  /// Pays the side `value` gold every five seconds, for the rest of the battle.
  Task UpdateGoldBonus(int value);

 private:
  void Update() override;
  void HandleCountTime();
  void ShowBlow();
  void AskForHelp();
  Task Collapse();
  Task RaiseSmoke();

  Sprite* shield_;
  WorldText* tvName_;
  Tween shake_;
  bool reinforcementCalled_ = false;
  bool shieldAnnounced_ = false;
  float immortalTime_ = 0;
  int secondsToBonus_ = 0;
};

}  // namespace sf
