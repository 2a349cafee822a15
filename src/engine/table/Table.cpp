#include "engine/table/Table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/io/FileManage.h"
#include "engine/serializer/Serializer.h"
#include "engine/util/Base64.h"
#include "engine/util/TextEncoding.h"
#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace engine {
namespace {
using DirectoryType = FileManage::DirectoryType;

std::string RelativeTablePath(const ProtoBuf::ClassInfo& info) {
  const auto& name = info.contract->mTableName;
  if (name && !name->empty()) return "DB/" + *name;
  return "DB/" + info.simpleName + ".table";
}

// Appends the row's Base64 line to text; line is scratch storage that serves every row.
void AppendEncodedLine(const RowClass& rowClass, const IMTableRow& row, std::string& line, std::string& text) {
  const IProtoModel* model = rowClass.modelOf(row);
  if (!model) throw ProtoBuf::ProtoException("Row " + row.KeyString() + " cannot encode itself.");
  Base64EncodeInto(model->ToBytes(), line);
  text += line;
}

std::invalid_argument DuplicateKey(const std::string& key) {
  return std::invalid_argument("An item with the same key has already been added. Key: " + key);
}

void RemoveQuietly(const std::string& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
}
}  // namespace

Table::Table(const RowClass& t) : rowClass_(&t) {
  const ProtoBuf::ClassInfo& info = t.classInfo();
  if (!info.contract)
    throw ProtoBuf::ProtoException("Class " + info.simpleName +
                                   " has no ProtoContractAttribute and cannot have a table.");
  path = FileManage::PathFormat(RelativeTablePath(info), info.contract->mDirectoryType);
  InitTableFromFile(t);
  for (const ProtoBuf::MemberDescriptor& member : info.members) {
    if (!member.isProperty) fiedlInfos.emplace(member.name, &member);
  }
}

void Table::InitTableFromFile(const RowClass& t) {
  const ProtoBuf::ClassInfo& info = t.classInfo();
  platform::RemoveStaleTempFiles(path);
  const std::optional<Bytes> file = FileManage::ReadBytes(path, DirectoryType::UNKNOWN);
  if (!file) return;
  const std::string_view bytes(reinterpret_cast<const char*>(file->data()), file->size());
  // The store writes Base64, which is ASCII: its lines are read as they are. A file that starts
  // with a byte-order mark was written by something else and is read as text, as before.
  const bool marked =
      !bytes.empty() && (bytes[0] == '\xEF' || bytes[0] == '\xFF' || bytes[0] == '\xFE' || bytes[0] == '\0');
  Bytes row;  // one buffer for every line's bytes
  // The rows go into the order first and are indexed together afterwards, which lets the
  // index fetch its slots ahead; the table ends as adding them one by one would leave it.
  const size_t before = table.size();
  auto append = [&](std::string_view line) {
    if (!Base64DecodeInto(line, row))
      throw std::invalid_argument("Table file " + path + " holds a line that is not Base64: " + std::string(line));
    if (Row value = t.toRow(ProtoBuf::Serializer::Deserialize(info, row).ptr)) {
      std::string key = value->KeyString();
      table.emplace_back(std::move(key), std::move(value));
    }
  };
  std::exception_ptr failure;
  try {
    if (marked)
      for (const std::string& line : FileManage::SplitTextLines(DecodeText(bytes))) append(line);
    else
      FileManage::ForEachLine(bytes, append);
  } catch (...) {
    failure = std::current_exception();  // the rows before the bad line stay, as they would
  }
  IndexAppended(before, failure);
}

void Table::IndexAppended(size_t before, std::exception_ptr failure) {
  const size_t appended = table.size() - before;
  const auto first = std::next(table.begin(), std::ptrdiff_t(before));
  std::list<Item>::iterator duplicate;
  try {
    duplicate = tableIndex_.insert_all(first, appended);
  } catch (...) {
    table.erase(first, table.end());  // no room for the index: the rows are not kept unindexed
    throw;
  }
  if (duplicate != table.end()) {
    // A key that was already there: the rows from it on were never added.
    const std::string key = duplicate->first;
    table.erase(duplicate, table.end());
    throw DuplicateKey(key);
  }
  if (failure) std::rethrow_exception(failure);
}

void Table::SaveToFile() {
  // The shared temporary name of atomic writes: a killed save's file is cleared at the next load.
  const std::string temporary = platform::TempPathFor(path);
  std::unique_ptr<GFileStream> stream = FileManage::OpenFileStream(temporary, DirectoryType::UNKNOWN);
  if (!stream) {
    platform::WriteFailed(path, "Table file " + path + " kept as it was: no file to write the rows to.");
    return;
  }
  bool written = true;
  try {
    // The whole file is formed in memory and written at once: the line-file layout (a line
    // feed between lines, none after the last) in one call instead of two per row.
    std::string text, line;
    text.reserve(table.size() * 24);  // about a short row's line and its line feed
    for (const Item& item : table) {
      if (!text.empty()) text += '\n';  // as the line-file append: none before the first bytes
      AppendEncodedLine(*rowClass_, *item.second, line, text);
    }
    stream->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    written = !stream->Failed();
    if (written) stream->SyncToDisk();
    stream->Dispose();
  } catch (const ProtoBuf::ProtoException&) {
    stream.reset();
    RemoveQuietly(temporary);
    throw;
  } catch (const std::exception& e) {
    platform::Log::Info(std::string("IO error .") + e.what());
    written = false;
  }
  if (!written) {
    stream.reset();
    RemoveQuietly(temporary);
    platform::WriteFailed(path, "Table file " + path + " kept as it was: the new rows could not be written.");
    return;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    RemoveQuietly(temporary);
    platform::WriteFailed(path, "Table file " + path + " kept as it was: " + ec.message());
    return;
  }
  platform::WriteSucceeded(path);
}

void Table::Add(const std::string& key, Row value) {
  table.emplace_back(key, std::move(value));
  const auto last = std::prev(table.end());
  std::pair<std::list<Item>::iterator*, bool> slot;
  try {
    slot = tableIndex_.try_emplace(last->first);  // the one look-up of the key
  } catch (...) {
    table.pop_back();
    throw;
  }
  if (!slot.second) {
    table.pop_back();
    throw DuplicateKey(key);
  }
  *slot.first = last;
}

bool Table::Remove(const std::string& key) {
  std::list<Item>::iterator place;
  if (!tableIndex_.erase(key, place)) return false;
  table.erase(place);
  return true;
}

bool Table::Contains(const Item& item) const {
  const auto* found = tableIndex_.find(item.first);
  return found && (*found)->second == item.second;
}

bool Table::TryGetValue(const std::string& key, Row& value) const {
  const auto* found = tableIndex_.find(key);
  if (!found) return false;
  value = (*found)->second;
  return true;
}

void Table::Clear() {
  table.clear();
  tableIndex_.clear();
}

void Table::CopyTo(std::vector<Item>&, int) const {
  throw std::logic_error("The method or operation is not implemented.");
}

const Table::Row& Table::operator[](const std::string& key) const {
  const auto* found = tableIndex_.find(key);
  if (!found) throw std::out_of_range("The given key '" + key + "' was not present in the table.");
  return (*found)->second;
}

void Table::Set(const std::string& key, Row value) {
  if (const auto* found = tableIndex_.find(key))
    (*found)->second = std::move(value);
  else
    Add(key, std::move(value));
}

std::vector<std::string> Table::Keys() const {
  std::vector<std::string> keys;
  for (const Item& item : table) keys.push_back(item.first);
  return keys;
}

std::vector<Table::Row> Table::Values() const {
  std::vector<Row> rows;
  for (const Item& item : table) rows.push_back(item.second);
  return rows;
}

const ProtoBuf::MemberDescriptor& Table::FieldNamed(const std::string& fieldName) const {
  auto found = fiedlInfos.find(fieldName);
  if (found == fiedlInfos.end())
    throw std::invalid_argument("Class " + rowClass_->classInfo().simpleName + " has no field " + fieldName + ".");
  return *found->second;
}

const void* Table::RowObject(const IMTableRow& row) const {
  const void* obj = rowClass_->objectOf(row);
  if (!obj)
    throw std::invalid_argument("Row " + row.KeyString() + " is not a " + rowClass_->classInfo().simpleName + ".");
  return obj;
}

ProtoBuf::ProtoValue Table::PresentValue(const ProtoBuf::MemberDescriptor& field, const void* obj) {
  ProtoBuf::ProtoValue value = field.get(obj);
  if (value.IsAbsent()) throw std::invalid_argument("Field " + field.name + " holds no value to compare.");
  return value;
}

}  // namespace engine
