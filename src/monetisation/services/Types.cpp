/*
 * Registers the components of this folder, GDPRScript among them, which comes in with the
 * IApCategorize header. A component added here needs both its include and a place in an Add list.
 */
#include "monetisation/services/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/services/GetRegion.h"
#include "monetisation/services/IApCategorize.h"
#include "monetisation/services/SessionManager.h"
#include "monetisation/services/TolvLoading.h"
#include "monetisation/services/VerificationHjandler.h"

namespace tiptoe {

void RegisterAppServiceTypes(TypeRegistry& types) {
    types.Add<TolvLoading, SessionManager>();
    types.Add<VerificationHjandler, GetRegion, IApCategorize, GDPRScript>();
}

}  // namespace tiptoe
