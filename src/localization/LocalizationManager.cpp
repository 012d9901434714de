#include "localization/LocalizationManager.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "localization/Culture.h"

namespace Localization {

LocalizationManager::LocalizationManager(LocalizationSettings settings, const std::optional<std::string>& initialCulture)
    : _localizationSettings(std::move(settings)) {
    LanguageChanged.Add(this, &LocalizationManager::LocalizeBonds);
    SetCurrentLanguage(GetClosestLanguage(initialCulture));
}

void LocalizationManager::SetCurrentLanguage(const std::string& culture) {
    if (culture == _currentLanguage) return;
    // Loaded before the name is stored, so a failed load leaves name and table matching.
    _localizationSettings.Load(culture);
    _currentLanguage = culture;
    LanguageChanged.Raise();
}

// Prefers an exact match, then the first entry with the same language code, then the default. With
// only "pt-BR" and "en" listed, "pt-PT" gives "pt-BR". An absent or malformed culture goes
// straight to the default.
std::string LocalizationManager::GetClosestLanguage(const std::optional<std::string>& culture) const {
    const std::string& fallback = _localizationSettings.DefaultLanguage();
    if (!culture) return fallback;
    const std::optional<Culture> wanted = Culture::TryParse(*culture);
    if (!wanted) {
        Engine::Log::Warning("LocalizationManager: '{0}' is not a culture name, using {1}", *culture, fallback);
        return fallback;
    }
    std::optional<std::string> candidate;
    for (const auto& [name, path] : _localizationSettings.Entries()) {
        // Parse throws for an entry whose name is not a culture, so the settings must list only
        // well-formed names.
        const Culture available = Culture::Parse(name);
        if (available.TwoLetterIsoLanguageName() != wanted->TwoLetterIsoLanguageName()) continue;
        if (available == *wanted) return name;
        if (!candidate) candidate = name;
    }
    return candidate ? *candidate : fallback;
}

const std::string& LocalizationManager::GetText(std::string_view key) const {
    const auto& table = _localizationSettings.localizations;
    auto it = table.find(std::string(key));
    if (it == table.end())
        throw Engine::KeyNotFoundException(
            "The localization key '" + std::string(key) + "' is not in the " + _currentLanguage + " table", std::string(key));
    return it->second;
}

std::string LocalizationManager::GetTextIn(const std::string& culture, std::string_view key) const {
    if (culture == _currentLanguage) return GetText(key);
    LocalizationSettings other = _localizationSettings;
    other.Load(culture);
    auto it = other.localizations.find(std::string(key));
    if (it == other.localizations.end())
        throw Engine::KeyNotFoundException("The localization key '" + std::string(key) + "' is not in the " + culture + " table",
                                           std::string(key));
    return it->second;
}

const std::vector<std::string>& LocalizationManager::GetCollection(std::string_view key) const {
    const auto& table = _localizationSettings.collections;
    auto it = table.find(std::string(key));
    if (it == table.end())
        throw Engine::KeyNotFoundException(
            "The localization collection '" + std::string(key) + "' is not in the " + _currentLanguage + " table",
            std::string(key));
    return it->second;
}

std::string LocalizationManager::Format(std::string_view key, const std::vector<FmtParam>& args) const {
    std::vector<Engine::FormatArg> values;
    values.reserve(args.size());
    for (const FmtParam& param : args) {
        // Key arguments are looked up on each call, so they follow the current language, while
        // plain values are passed as they are.
        if (param.isKey()) values.emplace_back(GetText(std::get<std::string>(param.param())));
        else values.push_back(param.ToFormatArg());
    }
    return Engine::FormatArgs(GetText(key), values);
}

// The label's address serves only as a map key and is never dereferenced; life tells whether the
// label still exists. Binding the same label again replaces its earlier bond.
void LocalizationManager::Bind(const void* label, std::weak_ptr<const void> life, TextSetter setText, BondData data) {
    if (!label) throw Engine::ArgumentNullException("label");
    Bond bond{std::move(life), std::move(setText), std::move(data)};
    LocalizeBond(bond);  // a missing key fails before the bond is recorded
    _textBonds.insert_or_assign(label, std::move(bond));
}

bool LocalizationManager::UnbindText(const void* label) { return _textBonds.erase(label) > 0; }

// The pointer leads into the bond map, so it must not be kept after the label is unbound.
const BondData* LocalizationManager::FindBond(const void* label) const {
    auto it = _textBonds.find(label);
    return it == _textBonds.end() ? nullptr : &it->second.data;
}

void LocalizationManager::LocalizeBond(const Bond& bond) const {
    const BondData& data = bond.data;
    bond.setText(data.IsFormat() ? Format(data.Key(), data.FormatParams()) : GetText(data.Key()));
}

void LocalizationManager::LocalizeBonds() {
    std::vector<const void*> destroyed;
    for (const auto& [label, bond] : _textBonds) {
        // An expired label's setter is not called, since its target is gone. Its key is collected
        // and erased after the loop, because erasing here would invalidate the iterator in use.
        if (bond.life.expired()) destroyed.push_back(label);
        else LocalizeBond(bond);
    }
    if (destroyed.empty()) return;
    Engine::Log::Warning("LocalizationManager: Some destroyed texts not unbinded! Automatic cleanup...");
    for (const void* label : destroyed) _textBonds.erase(label);
}

}  // namespace Localization
