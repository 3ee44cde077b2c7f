#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Button;
class ScrollView;
class Toggle;

/// Pages side by side that snap into view. The pages are the active children of the content of the `ScrollView` beside
/// it, and one that stretches gets the pager's size. Whenever it is enabled it shows its starting page.
class Pager final : public RectComponent {
public:
    static void Describe(Type<Pager>& type);

    /// The page that it rests on or moves to; under a finger, the nearest.
    int CurrentPage() const { return _currentPage; }
    int StartingPage() const { return _startingPage; }
    void SetStartingPage(int page) { _startingPage = page; }
    /// Clamped to the pages. It jumps when the pager is not animated or not active.
    void ChangePage(int page);
    void NextPage() { ChangePage(_currentPage + 1); }
    void PreviousPage() { ChangePage(_currentPage - 1); }
    void SetAnimated(bool animated) { _animated = animated; }
    bool IsMoving() const { return _moving; }

    /// The distance from one page to the next, in widths of the pager.
    void SetPageStep(float step) { _pageStep = step; }

    int PageCount() const;
    void AddPage(Node& page);
    /// Destroys the content's children at once.
    void RemoveAllPages();

    Button* PreviousButton() const { return _previousButton; }
    Button* NextButton() const { return _nextButton; }
    ScrollView& Scroller() const;
    RectTransform& Content() const;

    /// Once when it leaves its rest, and once, with the page, when it has come to rest again.
    Event<> SelectionChangeStarted;
    Event<int> SelectionChangeEnded;
    /// Whenever `CurrentPage` changes.
    Event<int> PageChanged;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;

    void OnDragBegan();
    void OnDragEnded();
    int Clamped(int page) const;
    float Stride() const;
    /// In pages.
    float Position() const;
    void SetPosition(float position);
    void ArrangePages();
    void SetCurrentPage(int page);
    void BeginMove();
    void Settle();

    int _startingPage = 0;
    float _pageStep = 1;
    bool _animated = true;
    Ref<Button> _previousButton, _nextButton;
    /// One for each page: it turns to that page, and is on while that page is current.
    std::vector<Ref<Toggle>> _tabs;

    int _currentPage = 0, _dragStartPage = 0;
    bool _moving = false, _hasBeenShown = false;
    float _speed = 0;
};

}  // namespace engine
