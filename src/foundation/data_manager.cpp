/*
 * Builds the table hub, adding the character table, the one table held by pointer, as a child.
 */
#include "foundation/data_manager.h"

namespace sf {

DataManager::DataManager() : Singleton("DataManager"), character_data(Add<CharacterData>()) {}

}  // namespace sf
