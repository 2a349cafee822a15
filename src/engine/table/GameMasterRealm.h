#pragma once
// The database: one table per row class, by simple class name, each created and loaded
// from its file on first use. Destroy() on the shared instance discards every table (unsaved
// changes included) and invalidates Table references taken from it.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/table/AbsSingleBase.h"
#include "engine/table/IMTableRow.h"
#include "engine/table/Table.h"

namespace engine {

class GameMasterRealm : public AbsSingleBase<GameMasterRealm> {
 public:
  void InitDatabase();
  // The class's table, created (and loaded) if missing. Throws as Table's constructor does,
  // and the table is then not kept, so the next use tries the file again.
  Table& InitTable(const RowClass& t);
  // Stores the row under its key in the table of its own class, replacing a row with that key.
  void PAddObject(const std::shared_ptr<IMTableRow>& tableItem);
  static void AddObject(const std::shared_ptr<IMTableRow>& tableItem) { GetInstance().PAddObject(tableItem); }

  template <class T>
  Table& PGetTable() {
    return InitTable(RowClassOf<T>());
  }
  template <class T>
  static Table& GetTable() {
    return GetInstance().PGetTable<T>();
  }

  std::unique_ptr<std::unordered_map<std::string, std::unique_ptr<Table>>> database;
};

}  // namespace engine
