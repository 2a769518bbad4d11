/*
 * Describes three component types whose Save and Load operations pass the command on to the save
 * service. The operations ignore the object they are invoked on, so one template serves the three
 * types.
 */
#include "core/saving/SaveCommands.h"

#include "core/saving/SaveSystem.h"

namespace tiptoe {
namespace {

void Forward(void (ISaveSystem::*command)()) {
    // Looked up at each call rather than kept, so a command without a service is skipped.
    if (auto* saveSystem = ServiceLocator::Get<ISaveSystem>()) (saveSystem->*command)();
}

template <class T>
void DescribeCommands(Type<T>& type) {
    type.Operation("Save", [](T&) { Forward(&ISaveSystem::Save); });
    type.Operation("Load", [](T&) { Forward(&ISaveSystem::Load); });
}

}  // namespace

void SaveEvent::Describe(Type<SaveEvent>& type) { DescribeCommands(type); }

void SaveDebugger::Describe(Type<SaveDebugger>& type) { DescribeCommands(type); }

void SaveTest::Describe(Type<SaveTest>& type) {
    type.Base<SaveableStagelet>();
    // The save walk finds holders through described fields: one not listed here would be neither
    // saved nor loaded.
    type.Field("floatValue", &SaveTest::floatValue).Field("doubleValue", &SaveTest::doubleValue);
    type.Field("intValue", &SaveTest::intValue).Field("uintValue", &SaveTest::uintValue);
    type.Field("longValue", &SaveTest::longValue).Field("uLongValue", &SaveTest::uLongValue);
    type.Field("boolValue", &SaveTest::boolValue).Field("charValue", &SaveTest::charValue);
    type.Field("vec3Value", &SaveTest::vec3Value);
    DescribeCommands(type);
}

}  // namespace tiptoe
