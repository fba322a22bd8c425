/*
 * Lists the machine's network interfaces in a stable form and reports changes by comparing each
 * new list with the stored one.
 */
#include "platform/services/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace vm {

// Takes the starting list, so the first poll fires only if something changed since construction.
SystemNetwork::SystemNetwork() : last_(interfaces()) {}

std::vector<NetInterface> SystemNetwork::interfaces() const {
    std::vector<NetInterface> out;
    ifaddrs* list = nullptr;
    // A failed query looks the same as having no interfaces.
    if (getifaddrs(&list) != 0) return out;
    // getifaddrs gives one entry per address; an interface with several addresses is listed once.
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        auto it = std::find_if(out.begin(), out.end(), [&](const NetInterface& n) { return n.name == a->ifa_name; });
        if (it == out.end())
            out.push_back({a->ifa_name, active});
        else
            it->active = it->active || active;
    }
    freeifaddrs(list);
    // poll() compares the lists position by position, so a mere change of order must not look like
    // a change.
    std::sort(out.begin(), out.end(), [](const NetInterface& x, const NetInterface& y) { return x.name < y.name; });
    return out;
}

void SystemNetwork::poll() {
    auto now = interfaces();
    bool same = now.size() == last_.size() &&
                std::equal(now.begin(), now.end(), last_.begin(), [](const NetInterface& x, const NetInterface& y) {
                    return x.name == y.name && x.active == y.active;
                });
    if (same) return;
    // Stored before the event, so a handler that polls again does not fire it twice for one
    // change.
    last_ = std::move(now);
    changed.emit();
}

std::vector<NetInterface> FakeNetwork::interfaces() const { return {{"fake0", on_}}; }

}  // namespace vm
