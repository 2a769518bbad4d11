/*
 * Supplies Spouse() for both parents here, where Mom and Dad are both complete types.
 */
#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"

namespace tiptoe {

template <class Self, class Other>
Parent* ParentOf<Self, Other>::Spouse() const {
    return Other::Instance();
}

template class ParentOf<Mom, Dad>;
template class ParentOf<Dad, Mom>;

}  // namespace tiptoe
