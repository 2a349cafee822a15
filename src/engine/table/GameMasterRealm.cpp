/*
 * Creates the map and its tables on demand: storing a row goes through InitTable, which makes sure
 * of the map first.
 */
#include "engine/table/GameMasterRealm.h"

namespace engine {

void GameMasterRealm::InitDatabase() {
  if (!database) database = std::make_unique<std::unordered_map<std::string, std::unique_ptr<Table>>>();
}

Table& GameMasterRealm::InitTable(const RowClass& t) {
  InitDatabase();
  const std::string& name = t.classInfo().simpleName;
  auto found = database->find(name);
  // The table is fully constructed before emplace runs, so a throwing constructor leaves the map
  // unchanged.
  if (found == database->end()) found = database->emplace(name, std::make_unique<Table>(t)).first;
  return *found->second;
}

void GameMasterRealm::PAddObject(const std::shared_ptr<IMTableRow>& tableItem) {
  InitTable(tableItem->OwnRowClass()).Set(tableItem->KeyString(), tableItem);
}

}  // namespace engine
