#pragma once

#include "core/saving/SaveableStagelet.h"

namespace tiptoe {

/// Offers `Save` and `Load` to buttons and event lists. They do nothing in a run without the save service.
class SaveEvent : public Component {
public:
    static void Describe(Type<SaveEvent>& type);
};

/// The same two commands, for a developer's use.
class SaveDebugger : public Component {
public:
    static void Describe(Type<SaveDebugger>& type);
};

/// A holder of most kinds and the two commands, for trying the save file by hand.
class SaveTest : public SaveableStagelet {
public:
    static void Describe(Type<SaveTest>& type);

    SaveableFloat floatValue;
    SaveableDouble doubleValue;
    SaveableInt intValue;
    SaveableUInt uintValue;
    SaveableLong longValue;
    SaveableULong uLongValue;
    SaveableBoolean boolValue;
    SaveableChar charValue;
    SaveableVector3 vec3Value;
};

}  // namespace tiptoe
