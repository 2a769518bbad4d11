/*
 * Keeps one set of hooks per run, which `Current` hands out by reference.
 */
#include "monetisation/promotion/InhouseAdsHost.h"

#include "engine/base/PerRun.h"

namespace tiptoe {

InhouseAdsHost& InhouseAdsHost::Current() { return PerRun<InhouseAdsHost>(); }

}  // namespace tiptoe
