/*
 * Gathers the verbs of all families into one list and finds a verb in it by exact name.
 */
#include "Verbs.h"

namespace tiptoe::playtest {

const VerbList& AllVerbs() {
    // Built on the first call and kept until exit, so references from VerbNamed stay valid. If two
    // families share a name, the earlier one wins.
    static const VerbList all = [] {
        VerbList verbs;
        for (auto family : {SetUpVerbs, KeyVerbs, PointerVerbs, WalkVerbs, CheckVerbs, ReadVerbs, HandVerbs,
                            ShortcutVerbs, ViewVerbs, SweepVerbs}) {
            std::ranges::copy(family(), std::back_inserter(verbs));
        }
        return verbs;
    }();
    return all;
}

const Verb& VerbNamed(std::string_view name) {
    const auto found = std::ranges::find(AllVerbs(), name, &Verb::name);
    if (found == AllVerbs().end()) throw Failure("there is no verb \"{}\"; --help lists them", name);
    return *found;
}

}  // namespace tiptoe::playtest
