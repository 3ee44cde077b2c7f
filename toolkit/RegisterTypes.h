#pragma once

namespace toolkit {

/// Makes the toolkit's components known to content.
void RegisterTypes();

}  // namespace toolkit
