/*
 * Plays the send-off of a claimed daily quest. A detached copy of the row slides down and fades
 * while the rewards, lifted out of that copy, rise and fade on their own. Meanwhile the real row
 * is sorted to its new place, and a spacer holds the old place open, then shrinks until the rows
 * below have closed up. The tweens destroy the nodes they move, so nothing is left to tidy up
 * afterwards.
 */
#include "engine/animation/Tween.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "meta/menu/quests/MetaQuestsScreen.h"
#include "meta/menu/quests/UIQuest.h"
#include "meta/quests/Quest.h"

namespace meta {

using namespace engine;

namespace {

constexpr const char* SpacerName = "spacing";
// Each fade must end before the move that destroys its node: the row fades for 0.75 s of a 1 s
// slide, the rewards for 0.2 + 0.3 = 0.5 s of a 0.6 s rise.
constexpr float RowFadeTime = 0.75f, RowSlideTime = 1, GapCloseTime = 0.5f;
constexpr float RewardRise = 100, RewardRiseTime = 0.6f, RewardFadeDelay = 0.2f, RewardFadeTime = 0.3f;

Tween FadeOut(Node& node, float seconds) {
    CanvasGroup& group = *node.GetComponent<CanvasGroup>();
    return Tween::FromTo(group, [&group](float alpha) { group.SetAlpha(alpha); }, group.Alpha(), 0.f, seconds);
}

void MoveAndDestroy(Node& node, float rise, float seconds) {
    const Vec3 from = node.LocalPosition();
    Tween::FromTo(
        node, [&node](Vec3 position) { node.SetLocalPosition(position); }, from, from + Up * rise, seconds)
        .OnComplete([&node] { node.Destroy(); });
}

/// An empty rectangle that holds the row's place in its list.
Node& CreateSpacer(const RectTransform& row) {
    Node& spacer = Node::Create(SpacerName, row.GetNode().Parent());
    auto& rect = spacer.AddComponent<RectTransform>();
    rect.SetAnchors(row.AnchorMin(), row.AnchorMax());
    rect.SetSizeDelta(row.SizeDelta());
    return spacer;
}

/// It shrinks past nothing, to take the list's spacing with it.
void CloseGap(Node& spacer, float height, float spacing) {
    // With height 100 and spacing 20 the scale ends at -0.2. A layout that counts scale then gives
    // the spacer -20, which cancels the 20 of spacing, so the list does not jump when the spacer
    // is destroyed. A height of zero would divide by zero.
    const Vec3 closed(1, height > 0 ? -spacing / height : 0, 1);
    Tween::FromTo(
        spacer, [&spacer](Vec3 scale) { spacer.SetLocalScale(scale); }, Vec3(1), closed, GapCloseTime)
        .OnComplete([&spacer] { spacer.Destroy(); });
}

}  // namespace

/// The row itself goes to the bottom at once. What slides away is a picture of it.
Routine MetaQuestsScreen::DoClaimAnimation(Ref<Quest> quest) {
    const auto found = std::ranges::find(_uiDailyQuests, quest.Get(), &UIQuest::Quest);
    if (found == _uiDailyQuests.end()) co_return;
    UIQuest& row = **found;
    Node& list = *row.GetNode().Parent();
    const float spacing = list.GetComponent<VerticalLayout>()->Spacing();
    const float height = row.GetComponent<RectTransform>()->Size().y;

    // The row may hear of the claim after the page.
    row.Refresh();
    UIQuest& copy = Instantiate(row, {.Parent = &list});
    // Both nodes are fetched before DestroyNow, which removes the copy's UIQuest and leaves a
    // plain node that no longer follows the quest.
    const Ref<Node> picture = copy.GetNode(), rewards = copy.RewardContainer();
    copy.DestroyNow();
    picture->SetName("ClaimedQuest");
    picture->SetParent(list.Parent());
    picture->SetSiblingIndex(0);
    picture->GetComponent<CanvasGroup>()->SetTouchable(false);
    auto& rewardCanvas = rewards->GetOrAddComponent<Canvas>();
    rewardCanvas.SetSortingOrder(picture->GetComponent<Canvas>()->SortingOrder() + 1);
    rewardCanvas.SetOverrideSorting(true);

    const Ref<Node> spacer = CreateSpacer(*row.GetComponent<RectTransform>());
    // Sorting disturbs the sibling order, so the places of this spacer and of those still closing
    // from earlier claims are noted first. The map puts them back from the lowest index up: with
    // places 1 and 3, inserting at 1 last would push the other to 4.
    std::map<int, Node*> spacers{{row.GetNode().SiblingIndex(), spacer}};
    for (Node* child : list.Children()) {
        if (child != spacer && child->Name().starts_with(SpacerName)) spacers[child->SiblingIndex()] = child;
    }
    SortQuests(_uiDailyQuests);
    for (const auto& [place, node] : spacers) node->SetSiblingIndex(place);

    // After this wait only the copied sizes and the nodes held by Ref are used, not row or list.
    co_await EndOfFrame();

    FadeOut(*picture, RowFadeTime);
    MoveAndDestroy(*picture, -(spacing + height), RowSlideTime);
    CloseGap(*spacer, height, spacing);

    // An active layout would rearrange what stays in the picture once the rewards leave it.
    if (auto* layout = rewards->Parent()->GetComponent<LayoutGroup>()) layout->SetEnabled(false);
    // Onto the page, or the list would cut off those of its top row.
    rewards->SetParent(&GetNode());
    rewards->GetComponent<CanvasGroup>()->SetTouchable(false);
    // It must follow the change of parent, because the move starts from the local position.
    MoveAndDestroy(*rewards, RewardRise, RewardRiseTime);
    FadeOut(*rewards, RewardFadeTime).SetDelay(RewardFadeDelay);
}

}  // namespace meta
