#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Host.h"

namespace tiptoe {

/// Stands in for the system's browser while it lives: notes each address the game opens, and opens none.
struct Browser : Host {
    Browser() { Application::SetHost(this); }
    ~Browser() override { Application::SetHost(nullptr); }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void Rumble(float) override {}
    std::vector<std::string> opened;
};

}  // namespace tiptoe
