#pragma once

#include <unordered_map>

#include "engine/animation/Animator.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Label;
}  // namespace engine

namespace toolkit {
class Billboard;
}

namespace game {

class GameCharacter;
struct HitResult;

/// The number or word that rises from a character. Numbers in quick succession stack downward.
/// Its node stays active in the pool; its animation ends by calling `Unspawn`.
class UIHitPopup : public toolkit::PoolItem {
public:
    static constexpr int SortingOrderBase = 10;
    static constexpr int IDDamage = engine::StringToHash("Damage");
    static constexpr int IDSoft = engine::StringToHash("Soft");
    static constexpr int IDBlock = engine::StringToHash("Block");
    static constexpr int IDRegen = engine::StringToHash("Regen");

    static void Describe(engine::Type<UIHitPopup>& type);
    void Validate(engine::Reader& reader) const override;

    /// Takes a popup of the right colour from the pool and shows the hit with it.
    static void Display(GameCharacter& target, engine::Vec3 direction, const HitResult& hitResult);
    /// Forgets the popups of an earlier run. Called when a run's interface is created.
    static void ResetStacking();

    /// Shows this popup with the text and size that the caller has set.
    void Display(GameCharacter& target, engine::Vec3 direction, int animationHash, float animationSpeed);
    void DisplayHelper(GameCharacter& target, engine::Vec3 direction, const HitResult& hitResult);

    int SortingOrder() const;
    void SetSortingOrder(int order);
    std::string Text() const;
    void SetText(std::string_view text);
    float FontSize() const;
    void SetFontSize(float size);
    /// Shows or hides the popup, in place of switching this component.
    void SetEnabled(bool value);

private:
    struct Stack {
        int Slot = 0;
        float StartTime = 0;
    };

    void OnCreate() override;
    void OnSpawn() override {}
    void OnUnspawn() override;
    /// Answers the slot that this popup takes on its target.
    int StackOn(const GameCharacter& target);
    void Show(int animationHash, float animationSpeed);

    static inline std::unordered_map<int, Stack> CurrentlyActivePopups;
    static inline int _sortingOrder = SortingOrderBase;

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Animator> _animator;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<toolkit::Billboard> _billboard;
    int _targetID = 0;
    float _startTime = -engine::Infinity;
};

}  // namespace game
