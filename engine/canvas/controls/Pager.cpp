/*
 * Keeps a scroll view's content resting on whole pages. The buttons, tabs, drags and callers all
 * choose a page through SetCurrentPage; OnAfterFrame then eases the content towards it, or Settle
 * puts it there at once. BeginMove and Settle bracket a move, with _moving pairing the start event
 * with the end event. During a drag the scroll view moves the content, and the pager only reads
 * the position back, counted in pages.
 */
#include "engine/canvas/controls/Pager.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"

namespace engine {

namespace {

constexpr float SnapSeconds = 0.07f;
/// In pages.
constexpr float RestDistance = 0.001f;
/// A release at so many of the pager's widths a second turns the page, however short the drag was.
constexpr float FlickSpeed = 0.5f;

}  // namespace

void Pager::Describe(Type<Pager>& type) {
    type.Requires<ScrollView>();
    type.Field("startingPage", &Pager::_startingPage).AtLeast(0);
    type.Field("pageStep", &Pager::_pageStep).Above(0);
    type.Field("animated", &Pager::_animated);
    type.Field("previousButton", &Pager::_previousButton);
    type.Field("nextButton", &Pager::_nextButton);
    type.Field("tabs", &Pager::_tabs);
    type.Method("ChangePage", &Pager::ChangePage);
    type.Method("NextPage", &Pager::NextPage);
    type.Method("PreviousPage", &Pager::PreviousPage);
}

ScrollView& Pager::Scroller() const {
    return *GetComponent<ScrollView>();
}

RectTransform& Pager::Content() const {
    return Scroller().Content();
}

int Pager::PageCount() const {
    return static_cast<int>(std::ranges::count_if(Content().GetNode().Children(), &Node::IsActiveSelf));
}

void Pager::AddPage(Node& page) {
    if (page.Parent() != &Content().GetNode()) page.SetParent(&Content().GetNode(), false);
    ArrangePages();
}

void Pager::RemoveAllPages() {
    // Goes over a copy, because destroying a page changes the list of children.
    for (Node* page : std::vector(Content().GetNode().Children())) page->DestroyNow();
    _currentPage = 0;
}

void Pager::OnCreate() {
    ScrollView& scroller = Scroller();
    // After a release OnAfterFrame moves the content, and a glide of the scroll view's own would
    // pull against it.
    scroller.SetGliding(false);
    scroller.DragBegan.Add(this, &Pager::OnDragBegan);
    scroller.DragEnded.Add(this, &Pager::OnDragEnded);
    if (_previousButton) _previousButton->Clicked.Add(this, &Pager::PreviousPage);
    if (_nextButton) _nextButton->Clicked.Add(this, &Pager::NextPage);
    for (int page = 0; page < std::ssize(_tabs); ++page) {
        _tabs[page]->ValueChanged.Add(this, [this, page](bool isOn) {
            // SetCurrentPage stores the page before it turns the tab on, so this check keeps the
            // tab's event from asking for the same page again.
            if (isOn && page != _currentPage) ChangePage(page);
        });
    }
}

void Pager::OnEnable() {
    // The first showing is no move; a later one is, if the pager was left elsewhere.
    const int page = Clamped(_startingPage);
    if (std::exchange(_hasBeenShown, true) && page != _currentPage) BeginMove();
    SetCurrentPage(page);
    Settle();
}

void Pager::ChangePage(int page) {
    // Clamping comes first, so NextPage on the last page starts no move: with 3 pages, 3 becomes
    // 2.
    page = Clamped(page);
    if (page != _currentPage) BeginMove();
    SetCurrentPage(page);
    if (!_animated || !IsActiveAndEnabled()) Settle();
}

void Pager::OnAfterFrame() {
    const auto target = static_cast<float>(_currentPage);
    if (Scroller().IsDragging()) {
        SetCurrentPage(Clamped(RoundToInt(Position())));
    } else if (_moving && std::abs(Position() - target) > RestDistance) {
        SetPosition(SmoothDamp(Position(), target, _speed, SnapSeconds, Infinity, Time::RealDelta()));
    } else {
        // Runs in each frame at rest too, so the layout follows a new size or a changed set of
        // pages.
        Settle();
    }
}

void Pager::OnDragBegan() {
    // Kept apart, since the current page follows the finger during the drag.
    _dragStartPage = _currentPage;
    BeginMove();
}

void Pager::OnDragEnded() {
    // The content moves left to show later pages, so the sign is turned: a positive speed leads to
    // a higher page.
    const float speed = -Scroller().Velocity().x;
    int page = RoundToInt(Position());
    // On a pager 800 wide, a flick faster than 400 units a second at position 0.1 goes on to page
    // 1, where rounding would fall back to 0.
    if (std::abs(speed) > FlickSpeed * Transform().Size().x)
        page = speed > 0 ? CeilToInt(Position()) : FloorToInt(Position());
    _speed = 0;
    // A drag turns one page at most: begun on page 2 and let go at 3.8, it rounds to 4 but goes to
    // 3. OnAfterFrame eases the rest of the way.
    SetCurrentPage(Clamped(std::clamp(page, _dragStartPage - 1, _dragStartPage + 1)));
}

int Pager::Clamped(int page) const {
    // The order matters without pages: the upper limit is then -1, and the outer max still gives
    // 0.
    return std::max(0, std::min(page, PageCount() - 1));
}

float Pager::Stride() const {
    // At least one unit, as Position divides by it and the pager's width may be zero.
    return std::max(Transform().Size().x * _pageStep, 1.0f);
}

float Pager::Position() const {
    return -Content().AnchoredPosition().x / Stride();
}

void Pager::SetPosition(float position) {
    Content().SetAnchoredPosition({-position * Stride(), 0});
}

void Pager::ArrangePages() {
    RectTransform& content = Content();
    const float width = Transform().Size().x;
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    // Makes the scroll range end exactly at the last page: width 800, step 0.75 and 3 pages give
    // 800 + 2 * 600 = 2000, which leaves 1200 to scroll, or two strides.
    content.SetSizeDelta({width + Stride() * static_cast<float>(std::max(0, PageCount() - 1)), 0});
    float left = 0;
    for (Node* node : content.GetNode().Children()) {
        if (!node->IsActiveSelf()) continue;
        auto& page = node->GetOrAddComponent<RectTransform>();
        const float size = page.Stretches(0) ? width : page.SizeDelta().x;
        // A page with a size of its own is centred in the pager's width: 600 in 800 starts 100
        // further in.
        page.SetSpan(0, left + 0.5f * (width - size), size);
        left += Stride();
    }
}

void Pager::SetCurrentPage(int page) {
    const bool changed = std::exchange(_currentPage, page) != page;
    if (page < std::ssize(_tabs)) _tabs[page]->SetIsOn(true);
    if (changed) PageChanged.Raise(page);
}

void Pager::BeginMove() {
    if (!std::exchange(_moving, true)) SelectionChangeStarted.Raise();
}

void Pager::Settle() {
    ArrangePages();
    SetPosition(static_cast<float>(_currentPage));
    _speed = 0;
    // The flag is cleared before the event, so a listener can begin a new move from it.
    if (std::exchange(_moving, false)) SelectionChangeEnded.Raise(_currentPage);
}

}  // namespace engine
