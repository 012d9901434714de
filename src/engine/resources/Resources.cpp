/*
 * Serves embedded files by path from an index that is sorted on first use and then kept. Loading
 * goes through an exact search that throws when the path is absent, while Exists turns the same
 * search into a yes or no. Results are views into the embedded data, so nothing is copied or
 * freed.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/resources/EmbeddedResource.h"

namespace Engine {
namespace {

struct Entry {
    std::string_view path;
    const EmbeddedResource* resource;
};

// The table sorted by path once, so lookups are binary searches whatever order the
// build wrote it in.
const std::vector<Entry>& Index() {
    static const std::vector<Entry> index = [] {
        std::vector<Entry> entries;
        // Entries point into the embedded table itself, so the table must stay in place as long as
        // the index.
        for (const EmbeddedResource& resource : EmbeddedResources()) entries.push_back({resource.path, &resource});
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
        return entries;
    }();
    return index;
}

const EmbeddedResource* Find(std::string_view path) {
    const auto& index = Index();
    auto it = std::lower_bound(index.begin(), index.end(), path, [](const Entry& e, std::string_view p) { return e.path < p; });
    // The search stops at the first path not less than the wanted one, which may be a different
    // path or the end.
    if (it == index.end() || it->path != path) return nullptr;
    return it->resource;
}

const EmbeddedResource& Require(std::string_view path) {
    const EmbeddedResource* resource = Find(path);
    if (!resource) {
        throw KeyNotFoundException("Resource \"" + std::string(path) + "\" is not packaged with the game.", std::string(path));
    }
    return *resource;
}

}  // namespace

std::span<const unsigned char> Resources::LoadBytes(std::string_view path) {
    const EmbeddedResource& resource = Require(path);
    return {resource.begin, resource.end};
}

std::string_view Resources::LoadText(std::string_view path) {
    const EmbeddedResource& resource = Require(path);
    std::string_view text(reinterpret_cast<const char*>(resource.begin), static_cast<std::size_t>(resource.end - resource.begin));
    // Skips a UTF-8 byte order mark so callers see only the text; a file under three bytes cannot
    // match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

bool Resources::Exists(std::string_view path) { return Find(path) != nullptr; }

std::vector<std::string_view> Resources::List(std::string_view prefix) {
    std::vector<std::string_view> paths;
    const auto& index = Index();
    // Paths with a common prefix are neighbours in the sorted index, so the walk ends at the first
    // mismatch. An empty prefix lists everything.
    auto it = std::lower_bound(index.begin(), index.end(), prefix, [](const Entry& e, std::string_view p) { return e.path < p; });
    for (; it != index.end() && it->path.substr(0, prefix.size()) == prefix; ++it) paths.push_back(it->path);
    return paths;
}

}  // namespace Engine
