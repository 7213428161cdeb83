/*
 * Adds the tutorial manager to an owner that outlives scenes, so it serves successive battles.
 */
#include "app/startup/steps.h"
#include "tutorial/manager/tutorial_manager.h"

namespace sf {

void StartLessons(Node& owner) { owner.Add<TutorialManager>(); }

}  // namespace sf
