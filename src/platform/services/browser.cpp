/*
 * Checks addresses by their text alone, without resolving or opening them: one function accepts
 * absolute web addresses that name a host, the other relative page paths.
 */
#include "platform/services/browser.h"

#include <cctype>
#include <string_view>

namespace vm {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The host of an authority "user@host:port", "[v6]:port" or "host".
std::string_view hostOf(std::string_view authority) {
    // The last '@' counts, so "a@b@host:80" yields "host".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return {};
        return authority.substr(1, close - 1);
    }
    // With no colon the whole text is the host; ":80" yields an empty host, which isWebAddress
    // rejects.
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool isWebAddress(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // control characters and spaces
    std::string_view s = url;
    if (startsWithNoCase(s, "https://"))
        s.remove_prefix(8);
    else if (startsWithNoCase(s, "http://"))
        s.remove_prefix(7);
    else
        return false;
    // A backslash ends the authority too, as browsers treat it like a slash in web addresses.
    std::string_view authority = s.substr(0, s.find_first_of("/?#\\"));
    return !hostOf(authority).empty();
}

bool isPageAddress(const std::string& address) {
    std::string_view rest = address;
    if (rest.empty() || rest.size() > 200) return false;
    while (true) {
        size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        // A leading, trailing or doubled slash yields an empty segment, so "/a", "a/" and "a//b"
        // all fail here.
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '.' || c == '-';
            if (!ok) return false;
        }
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace vm
