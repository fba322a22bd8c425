#pragma once
// Network status: the list of network interfaces with an active flag (loopback is not a
// connection and is never listed) and a change event.
#include <string>
#include <vector>

#include "platform/services/signal.h"

namespace vm {

struct NetInterface {
    std::string name;
    bool active = false;
};

class NetworkStatus {
public:
    virtual ~NetworkStatus() = default;
    virtual bool canList() const = 0;
    virtual std::vector<NetInterface> interfaces() const = 0;
    // Fired on the display thread when the list changes.
    Signal<> changed;
};

// The machine's interfaces through getifaddrs. poll() is called once a second by the backend and
// fires `changed` when the list differs from the last poll.
class SystemNetwork : public NetworkStatus {
public:
    SystemNetwork();
    bool canList() const override { return true; }
    std::vector<NetInterface> interfaces() const override;
    void poll();

private:
    std::vector<NetInterface> last_;
};

// A network that tests and the scenario runner switch on and off.
class FakeNetwork : public NetworkStatus {
public:
    explicit FakeNetwork(bool on = true) : on_(on) {}
    bool canList() const override { return listable_; }
    std::vector<NetInterface> interfaces() const override;
    void setOn(bool on) { on_ = on; }  // the caller fires `changed`
    bool on() const { return on_; }
    void setListable(bool v) { listable_ = v; }

private:
    bool on_;
    bool listable_ = true;
};

}  // namespace vm
