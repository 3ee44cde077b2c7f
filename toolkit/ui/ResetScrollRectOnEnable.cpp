/*
 * Restores a stored scroll position at each enable; while none is stored yet, it waits for the end
 * of the frame and records the position found there.
 */
#include "toolkit/ui/ResetScrollRectOnEnable.h"

#include "engine/canvas/controls/ScrollView.h"

using namespace engine;

namespace toolkit {

void ResetScrollRectOnEnable::Describe(Type<ResetScrollRectOnEnable>& type) {
    type.Requires<ScrollView>();
}

void ResetScrollRectOnEnable::OnCreate() {
    _scrollRect = GetComponent<ScrollView>();
}

Routine ResetScrollRectOnEnable::Reset() {
    if (_defaultScrollPosition) _scrollRect->SetNormalizedPosition(*_defaultScrollPosition);
    co_await EndOfFrame();
    if (!_defaultScrollPosition) _defaultScrollPosition = _scrollRect->NormalizedPosition();
}

}  // namespace toolkit
