// An advert settings file named by --ads, laid over the packaged ads.json: it gives
// settings or a FormatException naming the file, never a crash (a value nested deeper
// than the parser's copies and merges can follow included).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "services/ads/AdsConfig.h"

namespace fs = std::filesystem;

namespace {

// A file of its own, removed at exit.
struct File {
    fs::path path;
    File() {
        std::string name = (fs::temp_directory_path() / "quenda-fuzz-ads-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        path = fs::path(name) / "ads.json";
    }
    ~File() {
        std::error_code ignored;
        fs::remove_all(path.parent_path(), ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const File file;
    {
        std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    try {
        Ads::AdsConfig::FromFileOverResource(file.path);
    } catch (const Engine::FormatException&) {
    }
    return 0;
}
