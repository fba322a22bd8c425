#pragma once
// Named stores in the page's local storage: each store's record is the same JSON text as the
// desktop's file, under the key "vellmora/<name>", written whole. A record that cannot be parsed
// is moved aside to "vellmora/<name>.json.bad-<n>" and the store reads as empty, as on the
// desktop. A local storage that is full, missing or refuses (private browsing) fails the
// write-out with a log line; play goes on with the record in memory.
#include <memory>
#include <string>

#include "platform/services/store.h"

namespace vm {

class WebStores : public NamedStores {
public:
    explicit WebStores(DebugLog& log) : NamedStores(log) {}
    std::optional<std::string> keepCopy(std::string_view name, const Json& record) override;

    // The local storage key of a store's record.
    static std::string keyOf(std::string_view name) { return "vellmora/" + std::string(name); }

protected:
    std::unique_ptr<Store> make(const std::string& name, bool memoryOnly) override;
};

}  // namespace vm
