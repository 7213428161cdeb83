#pragma once

#include "engine/ui/view.h"

namespace sf {

class StoryPage;

/// The campaign map's way into endless mode: a page of the story, typed letter by letter, whose button starts the run
/// at the player's highest endless level.
class TutorialEndless : public Singleton<TutorialEndless, Canvas> {
 public:
  TutorialEndless();

  void ShowStory();
  void OnSKip();
  void OnCampaignClick();
  /// Back to the map without a run.
  void OnClose();

  bool IsShown() const { return tutEndlessStory_->IsActive(); }

 private:
  void Awake() override;
  void AnimText();

  Handle<Widget> tutEndlessStory_;
  Handle<StoryPage> page_;
};

}  // namespace sf
