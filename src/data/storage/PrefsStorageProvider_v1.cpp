#include "data/storage/PrefsStorageProvider_v1.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageException.h"

namespace Data {

Engine::PreferenceStore* PrefsStorageProvider_v1::s_store = nullptr;
PrefsStorageProvider_v1::WriteFailureHandler PrefsStorageProvider_v1::s_writeFailure;

void PrefsStorageProvider_v1::SetWriteFailureHandler(WriteFailureHandler handler) { s_writeFailure = std::move(handler); }

PrefsStorageProvider_v1& PrefsStorageProvider_v1::Instance() {
    // Deliberately never destroyed: process-wide services outlive every user.
    static auto* instance = new PrefsStorageProvider_v1();
    return *instance;
}

void PrefsStorageProvider_v1::Initialize(Engine::PreferenceStore* store) { s_store = store; }

Engine::PreferenceStore& PrefsStorageProvider_v1::Store() {
    if (!s_store)
        throw Engine::InvalidOperationException(
            "The key-value storage has no preference store: call PrefsStorageProvider_v1::Initialize first");
    return *s_store;
}

bool PrefsStorageProvider_v1::HasKey(const std::string& key) { return Store().HasKey(key); }

void PrefsStorageProvider_v1::DeleteEntry(const std::string& key) { Store().DeleteKey(key); }

void PrefsStorageProvider_v1::Flush() {
    if (!s_writeFailure) {
        Store().Save();
        return;
    }
    try {
        Store().Save();
    } catch (const Engine::StorageException& e) {
        s_writeFailure(&e);
        return;
    }
    s_writeFailure(nullptr);
}

std::int32_t PrefsStorageProvider_v1::ReadInt(const std::string& key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void PrefsStorageProvider_v1::WriteInt(const std::string& key, std::int32_t value) { Store().SetInt(key, value); }

float PrefsStorageProvider_v1::ReadFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void PrefsStorageProvider_v1::WriteFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

std::string PrefsStorageProvider_v1::ReadString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PrefsStorageProvider_v1::WriteString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

}  // namespace Data
