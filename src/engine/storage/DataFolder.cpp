#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/storage/StorageException.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both come back as an empty view, which DefaultPath skips.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Creating and removing a file is the only sure test: permission bits say nothing for
// root, a read-only mount or a full disk.
void CheckWritable(const fs::path& folder) {
    fs::path probe = folder / (".write-check-" + std::to_string(::getpid()));
    ::unlink(probe.c_str());  // a file or link left by a killed start; never written through
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw StorageException("Cannot write in the data folder", folder, std::strerror(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view xdgDataHome, std::string_view home) {
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / AppFolderName;
    }
    if (!home.empty()) {
        return fs::path(home) / ".local" / "share" / AppFolderName;
    }
    throw StorageException("Cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR.", fs::path(),
                           "");
}

fs::path DataFolder::Resolve(const std::optional<fs::path>& override) {
    if (override) {
        if (override->empty()) throw ArgumentException("The data folder path is empty.", "override");
        return fs::absolute(*override).lexically_normal();
    }
    std::string_view home = Env("HOME");
    std::string fromPasswd;
    if (home.empty()) {
        // A service or a stripped environment may lack HOME; the account still has one.
        if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
            // home is just a view, and getpwuid's storage can be reused by a later call, so the
            // text is copied into fromPasswd, which lives until DefaultPath has built its own
            // path.
            fromPasswd = entry->pw_dir;
            home = fromPasswd;
        }
    }
    return DefaultPath(Env("XDG_DATA_HOME"), home);
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    if (_path.empty()) throw ArgumentException("The data folder path is empty.", "path");
    std::error_code ec;
    fs::file_status status = fs::status(_path, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            throw StorageException("The data folder", _path, "it exists but is not a folder");
        }
    } else {
        fs::create_directories(_path, ec);
        if (ec) throw StorageException("Cannot create the data folder", _path, ec.message());
    }
    CheckWritable(_path);
}

fs::path DataFolder::File(std::string_view name) const {
    fs::path file(name);
    // "prefs.json" passes; "", "..", "a/b" and "/a" are refused, so the joined path names an entry
    // directly in the folder.
    if (name.empty() || name == "." || name == ".." || file.has_parent_path() || name.find('/') != std::string_view::npos) {
        throw ArgumentException("\"" + std::string(name) + "\" is not a plain file name inside the data folder.", "name");
    }
    return _path / file;
}

}  // namespace Engine
