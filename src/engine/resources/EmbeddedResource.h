#pragma once

// The table of files that the build embedded from resources/. The table itself is
// generated at configure time (cmake/EmbedResources.cmake); use Engine::Resources to
// read a resource by its path rather than walking the table.

#include <span>

namespace Engine {

struct EmbeddedResource {
    const char* path;  // relative to resources/, with forward slashes
    const unsigned char* begin;
    const unsigned char* end;  // one past the last byte
};

std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace Engine
