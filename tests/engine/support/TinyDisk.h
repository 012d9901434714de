#pragma once

// A file system of a few kilobytes (tmpfs) mounted on a fresh folder, for tests of a full
// disk; removed when the test ends. Mounting needs root: where it is refused, Mounted()
// is false and the test skips.
//
//     Tests::TinyDisk disk("16k");
//     if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";

#include <sys/mount.h>

#include <filesystem>
#include <string>

#include "engine/storage/TempFolder.h"

namespace Tests {

class TinyDisk {
public:
    explicit TinyDisk(const std::string& size) : _path(_folder / "disk") {
        std::filesystem::create_directories(_path);
        _mounted = ::mount("tmpfs", _path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0;
    }
    ~TinyDisk() {
        if (_mounted) ::umount2(_path.c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool Mounted() const { return _mounted; }
    const std::filesystem::path& Path() const { return _path; }

private:
    TempFolder _folder;
    std::filesystem::path _path;
    bool _mounted = false;
};

}  // namespace Tests
