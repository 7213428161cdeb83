#pragma once

#include "engine/ui/view.h"
#include "foundation/types/unit_types.h"

namespace sf {

class AnimBoxTuto;
class PointingHand;
class StoryPage;
class TutorialBoard;

/// The story's overlay in a battle: the story pages, the how-to-play panel, the booster lesson of the third level, the
/// support giants, the call for troops and the unit boxes that point at the first controls. It lies above the HUD and
/// below the curtain, and it listens to the battle for the moments at which it is wanted.
class StoryIntro : public Singleton<StoryIntro, Canvas> {
 public:
  StoryIntro();

  // --- Story pages (story_intro.cpp)

  /// Opens the curtain and pauses the battle behind the page.
  void ShowStory(int id);
  /// The same page without the curtain, pausing at once.
  void ShowSubStory(int id);
  void OnSkip();
  void OnCloseStory();

  // --- How to play (story_intro.cpp)

  void ShowTutorial();
  void OnUnderstood();

  // --- The booster lesson and the support giants (story_boosters.cpp)

  /// Stops the battle and points at the booster bar, once until the lesson is passed.
  void ShowTutorialBooster();
  void OnBoosterClick();
  void OnUseBooster();
  void OnClickAttack();
  /// The same stop, once for each level number, ending in three giants.
  void ShowSupportBoosterGiant(int level);
  void OnUseCallGiant();

  // --- The call for troops (story_troops.cpp)

  void ShowTutorialGameplay();
  void TutorialTrainSwordman();
  /// The panel's way out, once the swordsmen are there.
  void OnTroopsReady();

  // --- Unit boxes (story_boxes.cpp)

  void ShowBoxLevel1();
  void ShowBoxLevel3();
  void ShowBoxLevel4();
  void ShowBoxSpecial();

  int Id() const { return id_; }
  bool IsStoryShown() const;
  /// From the stop until its last button, or the end of the battle.
  bool IsBoosterLessonShown() const { return isLessonUp_; }
  int TrainCount() const { return trainCount_; }

 private:
  /// Which stop the booster overlay makes.
  enum class Lesson { Booster, Giant };
  struct BoxLayout;

  void Awake() override;
  void OpenStory(int id);
  ui::View BuildStory();
  ui::View BuildHowToPlay();
  ui::View BuildBoosterLesson();
  ui::View BuildTroopsCall();
  ui::View BuildBoxes();

  void StopForLesson(Lesson lesson);
  void OnLessonStop(Lesson lesson);
  /// Shows one of the overlay's buttons with its words, and the hand on it.
  void PointAt(Handle<Widget> button, std::string boardKey);
  void EndLesson();
  /// Lets the battle go on after a lesson, unless it is over.
  void ReleaseBattle();
  Task SpawnGiants(float x);
  void PlaceLessonButtons();
  void ShowBoxes(const BoxLayout& layout);
  void OnBattleOver();
  void Update() override;

  // The story page.
  Handle<Widget> container_;
  Handle<StoryPage> page_;
  int id_ = 0;

  Handle<Widget> tutorial_;

  // The booster lesson and the support giants.
  Handle<Widget> tutBooster_;
  Handle<TutorialBoard> lessonBoard_;
  Handle<PointingHand> hand_;
  Handle<Widget> buttonBooster_;
  Handle<Widget> lessonTray_;
  Handle<Widget> buttonCallElite_;
  Handle<Widget> buttonCallGiant_;
  Handle<Widget> buttonAttack_;
  Handle<Widget> pointedAt_;
  Lesson lesson_ = Lesson::Booster;
  bool isLessonUp_ = false;
  int supportLevel_ = 0;

  // The call for troops.
  Handle<Widget> tutorialGameplay_;
  Handle<Widget> tutorialButton_;
  Handle<Widget> tutorialCenter_;
  Handle<Widget> unitCount_;
  Handle<Label> trainCountText_;
  Handle<Label> descriptionText_;
  int trainCount_ = 0;

  Handle<AnimBoxTuto> boxMiner_, boxSword_, boxGiant_, boxMage_, boxArcher_, boxAttack_, boxDefense_;
  std::vector<AnimBoxTuto*> Boxes() const;
  /// Rises from below its rest, settles, and starts bobbing.
  void Rise(AnimBoxTuto& box, float riseSeconds);
};

}  // namespace sf
