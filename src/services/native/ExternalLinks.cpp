#include "services/native/ExternalLinks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonNesting.h"
#include "engine/resources/Resources.h"

namespace Tovera::NativeUtils {

namespace {

std::string Address(const nlohmann::json& json, const char* member) {
    const auto found = json.find(member);
    if (found == json.end() || !found->is_string())
        throw Engine::FormatException(std::string(ExternalLinks::ResourceName) + ": \"" + member + "\" must be an address");
    std::string value = found->get<std::string>();
    if (value.rfind("https://", 0) != 0 && value.rfind("http://", 0) != 0)
        throw Engine::FormatException(std::string(ExternalLinks::ResourceName) + ": \"" + member +
                                      "\" is not an http or https address");
    return value;
}

}  // namespace

ExternalLinks ExternalLinks::Parse(std::string_view text) {
    if (const auto problem = Engine::JsonNesting::Problem(text))
        throw Engine::FormatException(std::string(ResourceName) + ": " + *problem);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw Engine::FormatException(std::string(ResourceName) + " is not a JSON object");
    ExternalLinks links;
    links.storePage = Address(json, "store_page");
    if (json.contains("developer_page")) links.developerPage = Address(json, "developer_page");
    return links;
}

const ExternalLinks& ExternalLinks::Packaged() {
    // If loading or parsing throws, the static stays uninitialised and the next call tries again.
    static const ExternalLinks links = Parse(Engine::Resources::LoadText(ResourceName));
    return links;
}

}  // namespace Tovera::NativeUtils
