#pragma once

#include "engine/core/node.h"

/// What a player can see and reach, in the interface and in the world.
namespace sf::playtest {

/// The shown nodes that bear a name or are of a class, in the order of the tree. In a path such as "PopupShop/buy",
/// each earlier step is some node above the next one.
std::vector<Node*> ShownNodes(std::string_view path);
inline bool IsShown(std::string_view path) { return !ShownNodes(path).empty(); }
/// Whether a node of that very class is active.
bool IsClassActive(std::string_view className);
/// The shown labels and world texts that read exactly so or, if there are none, that contain the text.
std::vector<Node*> NodesReading(std::string_view text);

/// A screen pixel where a tap would reach the node, if there is one.
std::optional<Vec2> ReachablePoint(Node& node);
/// One for each control that can be tapped now.
std::vector<std::pair<Node*, Vec2>> ReachableControls();

/// The scene, and a line with rectangle and text for each shown node that a script could want to name.
std::string DescribeScreen();

}  // namespace sf::playtest
