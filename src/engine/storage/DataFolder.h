#pragma once

// The folder that keeps the player's data (preferences, databases, the log). Chosen once
// at start-up: the --data-dir option when given, else $XDG_DATA_HOME/quenda, else
// ~/.local/share/quenda. Constructing a DataFolder creates the folder with its parents
// and proves it writable, so a bad folder is one clear error at start-up instead of a
// failed save later.
//
//     Engine::DataFolder data(Engine::DataFolder::Resolve(options.dataDir));
//     Engine::PreferenceStore prefs(data.File("prefs.json"));

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class DataFolder {
public:
    // The folder name under the XDG data home.
    static constexpr std::string_view AppFolderName = "quenda";

    // The default folder from the given environment values (empty when unset). A relative
    // XDG_DATA_HOME is ignored, as the XDG rules require. Throws StorageException when
    // neither gives a usable folder.
    static std::filesystem::path DefaultPath(std::string_view xdgDataHome, std::string_view home);

    // The folder to use: the override made absolute, else the default from this
    // process's environment.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);

    // Creates the folder (with parents) when missing and checks that files can be made
    // in it. Throws StorageException naming the folder and the reason otherwise.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const noexcept { return _path; }

    // A file directly in the folder. The name must be a plain file name: no folder parts.
    std::filesystem::path File(std::string_view name) const;

private:
    std::filesystem::path _path;
};

}  // namespace Engine
