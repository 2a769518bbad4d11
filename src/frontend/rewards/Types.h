/*
 * Declares the call that registers the reward wheel's types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;
void RegisterRewardTypes(TypeRegistry& types);

}  // namespace tiptoe
