/*
 * Registers a stack's amount, describes it as text and finds its data in the catalogue by id.
 */
#include "meta/items/Resource.h"

#include "meta/catalogue/MetaData.h"
#include "meta/menu/thumbnails/UIResource.h"

namespace meta {

void Resource::Describe(engine::Type<Resource>& type) {
    type.Base<Item>();
    type.Field("_amount", &Resource::_amount).AtLeast(0);
}

UIResource& Resource::CreateThumbnail(engine::Node* parent) const {
    // Share hands over this very stack if a shared_ptr owns it, or else a copy.
    return UIResource::Create(MetaData::Instance().ResourceThumbnail(), Share(*this), parent);
}

std::string Resource::ToString() const {
    return fmt::format("x{0} {1}", _amount, DataId());
}

ResourceData* Resource::FetchData(const std::string& dataId) const {
    return MetaData::Instance().GetResourceData(dataId);
}

}  // namespace meta
