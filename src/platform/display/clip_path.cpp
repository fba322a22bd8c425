/*
 * Resolves a slash-separated path to a clip, searching freely for the first name and then stepping
 * from child to child, and reports the first name that fails.
 */
#include "platform/display/clip_path.h"

#include <vector>

namespace vm {

namespace {

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// Empty parts are kept: "a//b" gives three names and an empty path gives one, so names[0] exists
// below.
std::vector<std::string> split(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        out.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return out;
        start = slash + 1;
    }
}

}  // namespace

Clip clipAtPath(const Clip& root, std::string_view path, std::string* why) {
    auto names = split(path);
    auto missing = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return Clip();
    };
    if (!root) return missing("there is no root");
    // As a first name, "root" means the given handle, even if a descendant bears that name.
    Clip c = names[0] == "root" ? root : root.find(names[0]);
    if (!c) return missing("nothing is named " + quote(names[0]));
    std::string seen = names[0];
    for (size_t i = 1; i < names.size(); ++i) {
        Clip next = c.child(names[i]);
        if (!next) return missing(quote(seen) + " has no child " + quote(names[i]));
        seen += "/" + names[i];
        c = next;
    }
    return c;
}

}  // namespace vm
