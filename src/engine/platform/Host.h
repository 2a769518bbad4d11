#pragma once

#include <string>

namespace tiptoe {

/// The services of the machine that `Application` passes requests on to: the window in play, a recorder in a test.
class Host {
public:
    virtual ~Host() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Rumble(float seconds) = 0;
};

}  // namespace tiptoe
