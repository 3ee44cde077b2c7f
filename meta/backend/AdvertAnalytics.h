#pragma once

#include <string>

namespace meta {

enum class AdvertEvent { Offer, Start, Complete, PostAction };

/// Reports a step in the life of a rewarded advert. An offer, and what follows the advert, name their reward.
void SendAdvertEvent(AdvertEvent event, const std::string& placement, const std::string& reward = {});

}  // namespace meta
