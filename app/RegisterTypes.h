#pragma once

namespace app {

/// Makes the types of every layer known to content. Every program calls it first.
void RegisterTypes();

}  // namespace app
