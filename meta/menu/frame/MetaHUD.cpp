/*
 * Three counters share one update path: a new account value either replaces the text at once or
 * makes the number count towards it while a copy of a template label floats up with the
 * difference. Account changes animate all three, start and showing set them directly, and energy
 * is also polled each frame while the bar is visible. Each counter keeps the number on display
 * apart from the account's last value, so that a change in mid-count starts from what the player
 * sees.
 */
#include "meta/menu/frame/MetaHUD.h"

#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "toolkit/extensions/Numbers.h"

namespace meta {

using namespace engine;

namespace {

constexpr float CountTime = 0.5f;
constexpr float ChangeFadeIn = 0.05f, ChangeStay = 0.8f, ChangeRise = 0.3f, ChangeFadeOut = 0.2f;
/// How much lower a change text starts for each one that still plays.
constexpr float ChangeStagger = 10;

}  // namespace

void MetaHUD::Describe(Type<MetaHUD>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_energyText", &MetaHUD::_energyText).Required();
    type.Field("_goldText", &MetaHUD::_goldText).Required();
    type.Field("_gemText", &MetaHUD::_gemText).Required();
    type.Field("_energyChangeTemplate", &MetaHUD::_energyChangeTemplate).Required();
    type.Field("_goldChangeTemplate", &MetaHUD::_goldChangeTemplate).Required();
    type.Field("_gemChangeTemplate", &MetaHUD::_gemChangeTemplate).Required();
    type.Field("_positiveChangeColor", &MetaHUD::_positiveChangeColor);
    type.Field("_negativeChangeColor", &MetaHUD::_negativeChangeColor);
}

std::string MetaHUD::FormatEnergy(int energy) {
    return fmt::format("{} / {}", energy, MetaPlayerAccount::MaxEnergy);
}

std::string MetaHUD::FormatAmount(int amount) {
    return toolkit::Int32Extender::ToSpacedString(amount);
}

void MetaHUD::OnStart() {
    Meta::Instance().PlayerAccount().Changed.Add(this, &MetaHUD::PlayerAccountChanged);
    // Nothing has changed yet from the player's view, so the first values appear without counting
    // or change texts.
    UpdateUI(false);
}

void MetaHUD::OnShowing() {
    UIBlurPopup::OnShowing();
    UpdateUI(false);
}

void MetaHUD::OnFrame() {
    // Nothing is raised when a unit is regained. A hidden bar catches up when it shows.
    if (DisplayState() != DisplayStateType::Hidden) UpdateEnergy(true);
}

void MetaHUD::UpdateUI(bool animate) {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    UpdateEnergy(animate);
    UpdateCounter(_gold, account.Gold(), *_goldText, *_goldChangeTemplate, animate);
    UpdateCounter(_gem, account.Gem(), *_gemText, *_gemChangeTemplate, animate);
}

void MetaHUD::UpdateEnergy(bool animate) {
    UpdateCounter(_energy, Meta::Instance().PlayerAccount().Energy(), *_energyText, *_energyChangeTemplate, animate);
}

void MetaHUD::UpdateCounter(Counter& counter, int value, Label& text, Label& changeTemplate, bool animate) {
    const auto show = [&counter, &text](int shown) {
        counter.Shown = shown;
        text.SetText(counter.Format(shown));
    };
    // Energy comes through here every frame, so the value is stored before the comparison and one
    // change starts one animation. Without animation an equal value is still written, since the
    // text may not have been set yet.
    const int previous = std::exchange(counter.Previous, value);
    // The counter is there already, or on its way.
    if (animate && previous == value) return;

    // Two running counts would write to the same text in turn.
    counter.Counting.Kill();
    if (!animate) return show(value);
    // It starts from `Shown`, but the change text uses `previous`. With 130 on display on the way
    // from 100 to 150, a new value of 200 counts from 130 to 200 and announces +50.
    counter.Counting = Tween::FromTo(text, show, counter.Shown, value, CountTime);
    ShowChangePopup(previous, value, changeTemplate);
}

void MetaHUD::ShowChangePopup(int oldValue, int newValue, Label& changeTemplate) {
    Node& parent = *changeTemplate.GetNode().Parent();
    Label& change = Instantiate(changeTemplate, {.Parent = &parent});
    const bool isGain = newValue > oldValue;
    // A loss is a negative difference already, so only a gain gets a sign added.
    change.SetText((isGain ? "+" : "") + FormatAmount(newValue - oldValue));
    // The copy starts transparent, because its first tween fades it in.
    change.SetColor((isGain ? _positiveChangeColor : _negativeChangeColor).WithAlpha(0));
    change.SetEnabled(true);

    RectTransform& rect = change.Transform();
    const auto fade = [&change](float alpha) { change.SetAlpha(alpha); };
    const auto lift = [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
    // The parent's name is the id under which its change texts are counted, so counters whose
    // parents had equal names would push each other's texts down. The count is taken before this
    // copy's own sequence exists: with two still playing, it starts 20 below the template.
    const float startY =
        rect.AnchoredPosition().y - ChangeStagger * static_cast<float>(Tween::CountPlaying(parent.Name()));
    lift(startY);
    // The last fade is joined to the rise, so both begin after 0.85 seconds. The text is gone 0.2
    // seconds into the rise, and the copy is destroyed at 1.15 seconds.
    Tween::Sequence(change)
        .SetId(parent.Name())
        .Append(Tween::FromTo(change, fade, 0.f, 1.f, ChangeFadeIn))
        .AppendInterval(ChangeStay)
        .Append(Tween::FromTo(change, lift, startY, 0.f, ChangeRise))
        .Join(Tween::FromTo(change, fade, 1.f, 0.f, ChangeFadeOut))
        .OnComplete([&change] { change.GetNode().Destroy(); });
}

}  // namespace meta
