#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "monetisation/promotion/PromoFiles.h"

namespace tiptoe {

class WebRequest;
struct WebResponse;

/// The list of promotional videos that the slots may show in place of an image. It also starts every slot of the
/// registry once the ad configuration has come, or removes them all when in-house ads are off.
class IH_VideoAdsManager : public Component {
public:
    static void Describe(Type<IH_VideoAdsManager>& type);
    static inline Ref<IH_VideoAdsManager> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void FetchVideos();

    std::vector<AppItem> Apps;
    std::vector<std::filesystem::path> downloadedFiles;
    CrossPromoDescriptor descriptor;

private:
    Sequence StartSlots();
    Sequence DownloadJsonDescriptor();
    Sequence DownloadVideo(int index);

    std::string DescriptorUrl;
    std::string parsedjson;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<WebResponse> answer;
    SequenceSlot loading;
};

}  // namespace tiptoe
