#pragma once

namespace sf {

class Node;

// The steps of the start-up, each in a file of its own beside this one; game.cpp has their order. A step adds its
// managers to `owner` and makes its connections with it, so that both end with it.

/// Sound, popups and the overlay.
void StartShell(Node& owner);
/// Points the shell at the settings and the profile that were just loaded.
void ConnectShell(Node& owner);
/// Pays the rewards that were still showing when the game was killed; last, so that their cloud write goes out.
void PayOwedRewards(Node& owner);

/// The cloud save and the account, and the hooks by which the game's data writes to them. Before the data is loaded,
/// since that already saves on an empty store.
void StartCloudSave(Node& owner);
/// Analytics and adverts, and the hooks that lead to them and to the account.
void StartOnline(Node& owner);
/// Applies the remote configuration to the settings just loaded, checks a remembered login and schedules the reminders.
void ConnectOnline(Node& owner);

/// The app store's catalogue, and the hooks that lead to the shop.
void StartShop(Node& owner);

/// The board, hands and first two lessons of every battle.
void StartLessons(Node& owner);

/// The story's pages in battle and on the campaign map, and the end of the story.
void StartStoryScreens(Node& owner);

}  // namespace sf
