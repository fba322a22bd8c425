#pragma once
// A PATH names a clip by instance names joined by '/': the first name anywhere under the root,
// breadth first (the shallowest match, and among equally deep ones the first in display order);
// each later name a direct child of the one before; `root` as the first name is the root itself.
// How automated play (the scenario runner, the browser page's tests) points at clips.
#include <string>
#include <string_view>

#include "platform/display/clip.h"

namespace vm {

// The clip at the path, or an empty Clip when it names nothing; `why` then says which name was
// missing.
Clip clipAtPath(const Clip& root, std::string_view path, std::string* why = nullptr);

}  // namespace vm
