#include "screens/menu/UnfinishedGameQuestion.h"

#include <utility>

#include "levels/save/ISaveManager.h"
#include "localization/FmtParam.h"
#include "localization/LocalizationKeys.h"
#include "ui/framework/popups/GenericPopupWindowSettings.h"
#include "ui/framework/popups/UiManagerExtensions.h"

namespace UI::Windows {

void UnfinishedGameQuestion::Ask(Tovera::UI::UiManager& uiManager, Game::Levels::ISaveManager& saves,
                                 std::function<void()> onReplace, std::function<void()> onKeep) {
    Game::Levels::LevelConfig config;
    Game::Levels::LevelData data;
    // A save that cannot be read holds nothing the player could continue.
    if (!saves.UnfinishedGameExists() || !saves.TryLoad(config, data)) {
        if (onReplace) onReplace();
        return;
    }
    const auto& names = Localization::LocalizationKeys::Difficulty::Keys();
    const auto name = names.find(config.difficulty);
    const bool named = name != names.end();

    using Buttons = Tovera::UI::PopupWindowViewBase::PopupButtons;
    Tovera::UI::GenericPopupWindowSettings settings(
        WindowId, "game.unfinished.title", named ? "game.unfinished.message" : "game.unfinished.message_own",
        "game.unfinished.button_new", "game.unfinished.button_continue", Buttons::Both,
        [onReplace = std::move(onReplace), onKeep = std::move(onKeep)](Tovera::UI::DialogResult result) {
            const auto& then = result == Tovera::UI::DialogResult::Ok ? onReplace : onKeep;
            if (then) then();
        });
    if (named) settings.MessageArgs = {Localization::FmtParam(name->second, true)};
    settings.CancelIsDefault = true;
    Tovera::UI::UiManagerExtensions::OpenGenericPopup(uiManager, settings);
}

}  // namespace UI::Windows
