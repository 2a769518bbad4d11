/*
 * Keeps the records in a vector, in filing order, and beside it a map from each key to its index
 * there.
 */
#include "core/saving/SaveData.h"

namespace tiptoe {

void SaveDictionary::Set(const std::string& key, std::shared_ptr<const SaveData> record) {
    // With two entries held, a new key gets index 2, the place about to be filled. A known key
    // keeps its index, and only its record is replaced.
    const auto [position, isNew] = positions.try_emplace(key, entries.size());
    if (isNew) entries.push_back({key, nullptr});
    entries[position->second].value = std::move(record);
}

void SaveDictionary::Set(const std::string& key, SaveData record) {
    Set(key, std::make_shared<const SaveData>(std::move(record)));
}

const SaveData* SaveDictionary::Find(const std::string& key) const {
    const auto position = positions.find(key);
    // Null for an unknown key. The dictionary shares ownership of the record, so replacing it can
    // end the pointer's life.
    return position == positions.end() ? nullptr : entries[position->second].value.get();
}

}  // namespace tiptoe
