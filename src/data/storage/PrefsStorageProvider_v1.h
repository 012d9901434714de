#pragma once

// The key-value storage of the game, over the engine's preference store. One shared
// instance serves the whole process; start-up (or a test) first names the engine store
// it sits on, since the store's file lives in the data folder that start-up chooses:
//
//     PrefsStorageProvider_v1::Initialize(preferenceStore);
//     auto& storage = PrefsStorageProvider_v1::Instance();
//     std::uint64_t version;
//     if (storage.TryGetValue("com.tovera.data.user_data_version", version)) ...
//
// It holds no values of its own: every call goes to the engine store, which must outlive
// its use here. Using the storage before Initialize throws InvalidOperationException.
// Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "data/storage/IStorageProvider.h"

namespace Engine {
class PreferenceStore;
}

namespace Data {

class PrefsStorageProvider_v1 final : public IStorageProvider {
public:
    // Created on first use and kept for the life of the process.
    static PrefsStorageProvider_v1& Instance();

    // Points the shared instance at the engine store; a later call replaces it (tests give
    // each case a store of its own). nullptr detaches it again.
    static void Initialize(Engine::PreferenceStore* store);

    // Once the game is running, a preferences file that cannot be written must not stop
    // it: with a handler set, a failed flush keeps every value in memory (the next flush
    // tries again) and hands the error to the handler; a flush that works hands it null.
    // Without one (the upgrade of stored data, which must know) the error is thrown.
    using WriteFailureHandler = std::function<void(const std::exception* error)>;
    static void SetWriteFailureHandler(WriteFailureHandler handler);

    bool HasKey(const std::string& key) override;
    void DeleteEntry(const std::string& key) override;
    void Flush() override;

    // When the key exists: result = GetValue<T>(key) with the zero value as default, true.
    // Otherwise: result = the zero value, false.
    template <class T>
    bool TryGetValue(const std::string& key, T& result) {
        if (HasKey(key)) {
            result = GetValue<T>(key, T{});
            return true;
        }
        result = T{};
        return false;
    }

protected:
    std::int32_t ReadInt(const std::string& key, std::int32_t defaultValue) override;
    void WriteInt(const std::string& key, std::int32_t value) override;
    float ReadFloat(const std::string& key, float defaultValue) override;
    void WriteFloat(const std::string& key, float value) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
    void WriteString(const std::string& key, const std::string& value) override;

private:
    PrefsStorageProvider_v1() = default;
    Engine::PreferenceStore& Store();

    static Engine::PreferenceStore* s_store;
    static WriteFailureHandler s_writeFailure;
};

}  // namespace Data
