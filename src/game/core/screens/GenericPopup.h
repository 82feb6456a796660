#pragma once

#include "game/core/screens/ControllerNavigation.h"

namespace fc {

class GenericInterfaceController;

/// The base of every popup. It dims what lies behind it, and takes input between its opening and closing animations.
///
///     void AboutPopup::Start() {
///         GenericPopup::Start();
///         OnClick("CloseButton", [this] { ClosePopup(); });
///     }
///
/// Its object must carry an animator with the states of `AnimatorManager`.
class GenericPopup : public ControllerNavigation {
public:
    /// Opens the popup.
    void Start() override;
    void OnDestroy() override;

    /// Plays the closing animation, runs the action and destroys the popup. With `enableScreen` the covered screen
    /// then takes input again. A repeated call changes these two choices, and nothing else.
    virtual void ClosePopup(bool enableScreen = true, std::function<void()> actionWhenPopupCloses = {});
    virtual void EnablePopup() { SetButtonsEnabled(true); }
    virtual void DisablePopup() { SetButtonsEnabled(false); }

    /// The screen that this popup covers, if any.
    GenericInterfaceController* Parent() const { return parent; }
    void SetParent(GenericInterfaceController* screen);

    void SetMetadata(PopupMetadata metaData) { MetaData = std::move(metaData); }
    void AddMetadata(std::string name, std::any value) { MetaData[std::move(name)] = std::move(value); }
    bool HasMetadata() const { return !MetaData.empty(); }
    /// Nothing when the value is absent or of another type.
    template <class T>
    std::optional<T> GetMetadata(std::string_view name) const {
        const auto entry = MetaData.find(name);
        const T* value = entry != MetaData.end() ? std::any_cast<T>(&entry->second) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

protected:
    /// Gives way to another popup; from there `PopupNames::ParentPopup` leads back to this one.
    static void OpenPopup(PopupNames popup, PopupMetadata metaData = {});

    bool AcceptsClick(const GameObject& button) const override { return button.IsChildOf(Owner()); }
    void BackButtonPresssed() override { ClosePopup(); }
    virtual void LoadingAnimationDone(std::string_view state);
    virtual void UpdateAlpha(float alpha);
    virtual void OpenPopupSound() { PlaySound(SoundNames::OpenUIs); }
    virtual void ClosePopupSound();
    virtual void DestroyPopup();

    /// Seconds that the backdrop takes to fade, either way.
    float timeForTween = 0.5f;
    bool closeSoundHasPlay = false;
    Ref<GameObject> PopupBg;
    Ref<GenericInterfaceController> parent;

private:
    void PerformBackButtonAction() final;
    void CreateBackdrop();
    void FadeBackdrop(float from, float to);
    void EndAnimationDone(std::string_view state);

    PopupMetadata MetaData;
    std::function<void()> actionOnDestroy;
    bool enableInterface = false;
    bool closing = false;
};

} // namespace fc
