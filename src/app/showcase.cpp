/*
 * Raises story and tutorial moments on request of the playtest. The first group is called on the
 * StoryIntro that already runs in the battle, while the older tutorials are placed in the current
 * scene as new nodes.
 */
#include "app/showcase.h"

#include "engine/core/engine.h"
#include "tutorial/story/older/booster_tutorials.h"
#include "tutorial/story/older/first_battle_tutorials.h"
#include "tutorial/story/older/other_tutorials.h"
#include "tutorial/story/story_intro.h"

namespace sf {
namespace {

constexpr int kSupportGiantsLevel = 6;

template <class T>
T& Place() {
  return *Engine::Current().Scene().Add<T>();
}

}  // namespace

bool ShowUnreached(playtest::Showcase moment) {
  StoryIntro* story = StoryIntro::Instance();
  // Checked before the older tutorials too, although they do not use it: a missing StoryIntro is
  // how a place outside a battle is recognised.
  if (!story) return false;
  using enum playtest::Showcase;
  switch (moment) {
    case BoxesLevel3: story->ShowBoxLevel3(); break;
    case BoxesLevel4: story->ShowBoxLevel4(); break;
    case BoxesSpecial: story->ShowBoxSpecial(); break;
    case CallTroops: story->ShowTutorialGameplay(); break;
    case TroopsReady: story->OnTroopsReady(); break;
    case SupportGiants: story->ShowSupportBoosterGiant(kSupportGiantsLevel); break;
    case OlderMiner: Place<TutorialMiner>(); break;
    case OlderLevel1: Place<TutorialLevel1Lanscape>(); break;
    case OlderBooster: Place<TutorialBooster>(); break;
    case OlderLevel2: Place<TutotiaLv2Lanscape>(); break;
    case OlderRetreat: Place<TutorialRetreat>().Step1(); break;
    case OlderMiniMap: Place<TutorialMiniMap>(); break;
    case OlderUpgrade: Place<TutorialUpgrade>(); break;
  }
  // Says that the moment was asked for, not that something became visible.
  return true;
}

}  // namespace sf
