#include "data/storage/PrefsStorageProvider_v1.h"

#include <utility>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageException.h"

namespace Data {

void PrefsStorageProvider_v1::SetWriteFailureHandler(WriteFailureHandler handler) { _writeFailure = std::move(handler); }

bool PrefsStorageProvider_v1::HasKey(const std::string& key) { return Store().HasKey(key); }

void PrefsStorageProvider_v1::DeleteEntry(const std::string& key) { Store().DeleteKey(key); }

void PrefsStorageProvider_v1::Flush() {
    if (!_writeFailure) {
        Store().Save();
        return;
    }
    try {
        Store().Save();
    } catch (const Engine::StorageException& e) {
        _writeFailure(&e);
        return;
    }
    _writeFailure(nullptr);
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
