#pragma once

// Where a view finds the game's LocalizationManager: in the Engine::ServiceScope of the
// interface root it is built under (start-up provides it there; a test provides its own
// on its scene's root). Windows' controllers are handed it instead
// (WindowServices::localization).
//
//     auto& localization = Localization::LocalizationProvider::Required(GetGameObject());
//     localization.BindText(m_title, "menu.title");

namespace Engine {
class GameObject;
}

namespace Localization {

class LocalizationManager;

class LocalizationProvider {
public:
    LocalizationProvider() = delete;

    // The localisation of the tree where sits in; null when its root provides none.
    static LocalizationManager* Find(const Engine::GameObject& where);
    // Throws InvalidOperationException when the tree provides none.
    static LocalizationManager& Required(const Engine::GameObject& where);
};

}  // namespace Localization
