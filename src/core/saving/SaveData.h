#pragma once

#include "core/saving/StoredValue.h"

#include <unordered_map>

namespace tiptoe {

/// The record of one holder.
struct SaveData {
    /// Where the holder was found. Only for people reading a save.
    std::string FieldName;
    StoredValue Data;
};

/// The records of a save by holder Guid, in the order in which their keys were first filed.
class SaveDictionary {
public:
    struct Entry {
        std::string key;
        std::shared_ptr<const SaveData> value;
    };

    /// Files a record, in place of any under the same key.
    void Set(const std::string& key, std::shared_ptr<const SaveData> record);
    void Set(const std::string& key, SaveData record);
    const SaveData* Find(const std::string& key) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

}  // namespace tiptoe
