#pragma once

#include "meta/menu/thumbnails/UIItemBase.h"

namespace meta {

/// A thumbnail that knows the kind of its item, and keeps the item alive.
template <class TItem>
class UIItem : public UIItemBase {
public:
    /// A copy of the template, named after the item's data.
    template <class Thumbnail>
    static Thumbnail& Create(Thumbnail& stored, std::shared_ptr<TItem> item, engine::Node* parent) {
        Thumbnail& thumbnail = engine::Instantiate(stored, {.Parent = parent});
        thumbnail.GetNode().SetName(item->DataId());
        thumbnail.SetItem(std::move(item));
        return thumbnail;
    }

    const std::shared_ptr<TItem>& Item() const { return _item; }
    void SetItem(std::shared_ptr<TItem> item) {
        _item = std::move(item);
        RefreshItem();
    }
    std::shared_ptr<ItemBase> AnyItem() const override { return _item; }

    void RefreshItem() {
        Show(_item ? _item->Data() : nullptr, _item ? _item->Rarity() : Rarity::Common);
        if (_item) OnRefreshItem(*_item);
    }

private:
    virtual void OnRefreshItem(const TItem& item) = 0;

    std::shared_ptr<TItem> _item;
};

}  // namespace meta
