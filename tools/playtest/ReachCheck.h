#pragma once

namespace tiptoe {
class TypeRegistry;
}

namespace tiptoe::playtest {

/// Lists every component type that no scene or prefab places and no code adds, and every operation marked as bound
/// in content that no content binds, but for the few that the check's own list says no player needs. Also fails on
/// an entry of that list that is placed or bound after all. Content must be open. True when nothing is amiss.
bool CheckReach(const TypeRegistry& types);

}  // namespace tiptoe::playtest
