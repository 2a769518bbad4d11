#pragma once

#include <string>
#include <string_view>

namespace tiptoe::CustomisationKeys {

/// "Gender": 1 is the girl; anything else, even a value no one should have stored, is the boy.
bool IsGirl();
/// Index of an item in a list of `count`, stored under `key`: one outside the list reads as the first, and is logged.
int StoredIndex(std::string_view key, int count);
/// Whether the item at `index` of the category is owned.
bool Owned(std::string_view itemName, std::string_view suffix, int index);
void Own(std::string_view itemName, std::string_view suffix, int index);
std::string OwnedKey(std::string_view itemName, std::string_view suffix, int index);

}  // namespace tiptoe::CustomisationKeys
