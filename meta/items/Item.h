#pragma once

#include <memory>

#include "meta/items/ItemData.h"

namespace meta {

/// What every owned thing has, whatever its kind.
class ItemBase : public std::enable_shared_from_this<ItemBase> {
public:
    virtual ~ItemBase() = default;

    virtual meta::Rarity Rarity() const = 0;
    virtual int Amount() const { return 1; }
    virtual std::string ToString() const = 0;

protected:
    /// The item itself when something shares it; one that is part of design data is copied.
    template <class Self>
    static std::shared_ptr<Self> Share(const Self& item) {
        const std::shared_ptr<ItemBase> shared = const_cast<Self&>(item).weak_from_this().lock();
        return shared ? std::static_pointer_cast<Self>(shared) : std::make_shared<Self>(item);
    }
};

/// An owned thing. The account stores only the id of its design data, which is looked up at first use.
/// Content, as in a reward, names the data itself.
template <class TData>
class Item : public ItemBase {
public:
    static void Describe(engine::Type<Item>& type) { type.Field("_data", &Item::_data); }

    std::string DataId() const { return _data ? _data->Id() : _dataId; }
    /// Null when the catalogue has no such id.
    TData* Data() const {
        if (!_data && !_dataId.empty()) _data = FetchData(_dataId);
        return _data;
    }

protected:
    Item() = default;
    explicit Item(TData& data) : _dataId(data.Id()), _data(data) {}
    explicit Item(std::string dataId) : _dataId(std::move(dataId)) {}

private:
    virtual TData* FetchData(const std::string& dataId) const = 0;

    std::string _dataId;
    mutable engine::Ref<TData> _data;
};

}  // namespace meta
