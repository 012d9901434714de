#pragma once

// The key-value storage of the game, over the engine's preference store, whose file
// lives in the data folder that start-up chooses. Start-up makes one over that store and
// hands it to what reads or writes the preferences (the game's keys, the upgrade of
// stored data); a test makes its own over a temporary store:
//
//     Data::PrefsStorageProvider_v1 storage(preferenceStore);
//     std::uint64_t version;
//     if (storage.TryGetValue("com.tovera.data.user_data_version", version)) ...
//
// It holds no values of its own: every call goes to the engine store, which must outlive
// it. Main thread only.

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
    // Over the engine store, which must outlive the storage.
    explicit PrefsStorageProvider_v1(Engine::PreferenceStore& store) : _store(store) {}
    PrefsStorageProvider_v1(const PrefsStorageProvider_v1&) = delete;
    PrefsStorageProvider_v1& operator=(const PrefsStorageProvider_v1&) = delete;

    // Once the game is running, a preferences file that cannot be written must not stop
    // it: with a handler set, a failed flush keeps every value in memory (the next flush
    // tries again) and hands the error to the handler; a flush that works hands it null.
    // Without one (the upgrade of stored data, which must know) the error is thrown.
    using WriteFailureHandler = std::function<void(const std::exception* error)>;
    void SetWriteFailureHandler(WriteFailureHandler handler);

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
    Engine::PreferenceStore& Store() { return _store; }

    Engine::PreferenceStore& _store;
    WriteFailureHandler _writeFailure;
};

}  // namespace Data
