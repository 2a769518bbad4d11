#pragma once

#include <mutex>
#include <optional>
#include <span>

#include "core/saving/SaveData.h"
#include "core/services/ServiceLocator.h"

namespace tiptoe {

/// The save system's way to storage. A failure is logged and gives false or nothing.
class IFileManager : public IService {
public:
    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<std::string> ReadAllText(const std::string& path) = 0;
    virtual bool WriteAllText(const std::string& path, std::string_view content) = 0;
    virtual bool SaveFile(const std::string& path, const SaveDictionary& data) = 0;
    virtual std::optional<SaveDictionary> LoadFile(const std::string& path) = 0;
    /// Joins the parts; a rooted one starts the path anew.
    std::string Combine(std::span<const std::string> paths) const;
};

/// Local files. A write that fails leaves the earlier file as it was.
class StandaloneFileManager final : public IFileManager {
public:
    bool Exists(const std::string& path) override;
    std::optional<std::string> ReadAllText(const std::string& path) override;
    bool WriteAllText(const std::string& path, std::string_view content) override;
    bool SaveFile(const std::string& path, const SaveDictionary& data) override;
    /// A missing file is no failure: it gives nothing and logs nothing.
    std::optional<SaveDictionary> LoadFile(const std::string& path) override;

private:
    std::mutex m_Locker;
};

/// For builds without a file system to write to: reads the game's own content and nothing else.
class WebGLFileManager final : public IFileManager {
public:
    bool Exists(const std::string& path) override;
    std::optional<std::string> ReadAllText(const std::string& path) override;
    bool WriteAllText(const std::string& path, std::string_view content) override;
    bool SaveFile(const std::string& path, const SaveDictionary& data) override;
    std::optional<SaveDictionary> LoadFile(const std::string& path) override;
};

}  // namespace tiptoe
