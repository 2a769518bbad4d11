/*
 * Takes a slot out of its list when it is created and puts it back once its window is active.
 * `OnCreate` notes the parent and sibling index before it detaches the slot, and `OnUpdate`
 * watches the window and then restores both, once. With ads disabled the slot is destroyed
 * instead.
 */
#include "monetisation/promotion/LevelsAdsHandler.h"

#include "engine/scene/Find.h"
#include "engine/ui/controls/ScrollView.h"
#include "monetisation/promotion/CrossPromoController.h"
#include "monetisation/promotion/IH_VideoAdsManager.h"
#include "monetisation/promotion/InhouseAdsHost.h"

namespace tiptoe {

void LevelsAdsHandler::Describe(Type<LevelsAdsHandler>& type) {
    type.Field("InhouseIndex", &LevelsAdsHandler::InhouseIndex).Field("useVideo", &LevelsAdsHandler::useVideo);
}

// One past the largest number in use: tiles 0 and 1 give 2, and with no numbered tile it is 0.
int LevelsAdsHandler::GetUniqueIndex() {
    int largest = -1;
    for (const LevelsAdsHandler* tile : FindAll<LevelsAdsHandler>(true))
        largest = std::max(largest, tile->InhouseIndex);
    return largest + 1;
}

void LevelsAdsHandler::OnCreate() {
    if (InhouseAdsHost::Current().AdsDisabled()) return Owner().Destroy();
    SiblingIndex = Owner().SiblingIndex();
    content = Owner().Parent();
    if (content) m_ScrollRect = content->GetInParents<ScrollView>();
    m_ScrollViewAdd = Owner().Get<CrossPromoController>();

    // A number set in the scene is kept, together with its `useVideo`. Otherwise a tile that would
    // get 3 is destroyed; with two videos downloaded, tiles 0 and 1 use video and tile 2 does not.
    if (InhouseIndex == -1) {
        const int index = GetUniqueIndex();
        if (index >= kTiles) return Owner().Destroy();
        InhouseIndex = index;
        const IH_VideoAdsManager* videos = IH_VideoAdsManager::Instance.Get();
        useVideo = videos && index < static_cast<int>(videos->downloadedFiles.size());
    }
    if (m_ScrollViewAdd && m_ScrollViewAdd->PromoWindow) m_ScrollViewAdd->PromoWindow->SetActive(false);
    Owner().SetParent(nullptr, false);
}

void LevelsAdsHandler::OnUpdate() {
    if (placed || !m_ScrollViewAdd || !m_ScrollViewAdd->PromoWindow) return;
    if (!m_ScrollViewAdd->PromoWindow->IsActive()) return;
    // Set even when the list is gone, so placing is tried once.
    placed = true;
    if (!content) return;
    Owner().SetParent(content.Get(), false);
    Owner().SetSiblingIndex(SiblingIndex);
    Owner().SetLocalScale(Vec3(1));
}

}  // namespace tiptoe
