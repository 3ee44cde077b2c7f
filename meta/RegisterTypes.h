#pragma once

namespace meta {

/// Makes the account, the catalogue and the menu known to content.
void RegisterTypes();

}  // namespace meta
