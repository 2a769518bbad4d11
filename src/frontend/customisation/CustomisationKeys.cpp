/*
 * Reads and writes the customisation choices kept in Prefs, under keys built in one place.
 */
#include "frontend/customisation/CustomisationKeys.h"

#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"

namespace tiptoe::CustomisationKeys {

bool IsGirl() { return Prefs::GetInt("Gender") == 1; }

// With 5 items a stored 7 is logged and gives 0; an empty list gives 0 silently, so check for
// emptiness before indexing.
int StoredIndex(std::string_view key, int count) {
    const int index = Prefs::GetInt(key);
    if (index >= 0 && index < count) return index;
    if (count > 0) Log::Info("{} = {} is not one of the {} items; taking the first.", key, index, count);
    return 0;
}

// "hat", "clothbuy" and 3 give "hatclothbuy3".
std::string OwnedKey(std::string_view itemName, std::string_view suffix, int index) {
    return fmt::format("{}{}{}", itemName, suffix, index);
}

bool Owned(std::string_view itemName, std::string_view suffix, int index) {
    return Prefs::GetInt(OwnedKey(itemName, suffix, index)) == 1;
}

void Own(std::string_view itemName, std::string_view suffix, int index) {
    Prefs::SetInt(OwnedKey(itemName, suffix, index), 1);
}

}  // namespace tiptoe::CustomisationKeys
