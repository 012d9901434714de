#pragma once

// The game's texts by key in the current language, and labels kept bound to keys.
// One manager lives for the whole run (the services registry holds it). It is made with
// the language settings and the stored language, if any; a language without a table of
// its own takes the first table with the same language code ("pt-BR" -> "pt"), and
// anything else (no language, an unknown one, a malformed name) the default language.
//
//     Localization::LocalizationManager localization(LocalizationSettings::FromResource(), "de");
//     localization.GetText("difficulty.easy");                       // "Leicht"
//     localization.BindText(titleLabel, "statistics.title");          // filled now and on changes
//     localization.BindTextFormat(label, "trends.anniversary", {10, FmtParam("difficulty.hard", true)});
//     localization.UnbindText(titleLabel);                            // when the view goes away
//
// A label is any engine object with SetText(std::string); it is bound by its address and
// the bond notices when the label is freed. A key the table lacks is a
// KeyNotFoundException: every key the game uses exists in every table.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "localization/BondData.h"
#include "localization/FmtParam.h"
#include "localization/LocalizationSettings.h"

namespace Localization {

class LocalizationManager {
public:
    LocalizationManager(LocalizationSettings settings, const std::optional<std::string>& initialCulture);
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    // Loads the culture's table and raises LanguageChanged; the culture already in use
    // does nothing. A culture without a table (use GetClosestLanguage) is an
    // ArgumentOutOfRangeException and keeps the current table.
    void SetCurrentLanguage(const std::string& culture);

    // The available language that serves culture best (see the class comment).
    std::string GetClosestLanguage(const std::optional<std::string>& culture) const;

    const std::string& GetText(std::string_view key) const;
    // The key's text in another language's table, which is read for it (the language
    // chooser names each language in its own words): not for every frame. A culture
    // without a table is an ArgumentOutOfRangeException, a missing key KeyNotFoundException.
    std::string GetTextIn(const std::string& culture, std::string_view key) const;
    const std::vector<std::string>& GetCollection(std::string_view key) const;
    // The key's text used as a composite format with args ({0}, {1}, ...); key
    // parameters are translated first.
    std::string Format(std::string_view key, const std::vector<FmtParam>& args) const;

    // A null label is an ArgumentNullException naming "label".
    template <class Label>
    void BindText(Label* label, std::string key) {
        if (!label) throw Engine::ArgumentNullException("label");
        Bind(label, label->LifeToken(), Setter(label), BondData(std::move(key)));
    }
    template <class Label>
    void BindTextFormat(Label* label, std::string key, std::vector<FmtParam> args) {
        if (!label) throw Engine::ArgumentNullException("label");
        Bind(label, label->LifeToken(), Setter(label), BondData(std::move(key), std::move(args)));
    }
    // Removes the label's bond; false when it had none.
    bool UnbindText(const void* label);
    // The label's bond, or null.
    const BondData* FindBond(const void* label) const;
    std::size_t BondCount() const { return _textBonds.size(); }

    const LocalizationSettings& Settings() const { return _localizationSettings; }

    // Raised after a new table is loaded; the manager's own refill of bound labels runs
    // first.
    Engine::Event<> LanguageChanged;

private:
    using TextSetter = std::function<void(const std::string&)>;

    struct Bond {
        std::weak_ptr<const void> life;
        TextSetter setText;
        BondData data;
    };

    template <class Label>
    static TextSetter Setter(Label* label) {
        return [label](const std::string& text) { label->SetText(text); };
    }

    void Bind(const void* label, std::weak_ptr<const void> life, TextSetter setText, BondData data);
    void LocalizeBond(const Bond& bond) const;
    void LocalizeBonds();

    LocalizationSettings _localizationSettings;
    std::unordered_map<const void*, Bond> _textBonds;
    std::string _currentLanguage;
};

}  // namespace Localization
