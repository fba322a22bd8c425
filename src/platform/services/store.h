#pragma once
// The named local store: a persistent keyed record per name. Each store is one JSON object in
// one file, <folder>/<name>.json, a key per field. Writing out is atomic (temporary file, flush,
// rename), so a crash or a full disk leaves the previous file whole. A file that cannot be read
// or parsed is moved aside beside the store (<name>.json.bad-<n>), logged, and the store reads
// as empty. Only flush() writes; a record changed and not flushed is gone with the provider.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/services/log.h"

namespace vm {

using Json = nlohmann::json;

class Store {
public:
    virtual ~Store() = default;
    virtual size_t size() const = 0;  // number of keys; 0 holds nothing
    virtual const Json* get(std::string_view key) const = 0;  // null when absent
    virtual void set(std::string_view key, Json value) = 0;
    virtual Json record() const = 0;  // the whole record, a JSON object
    virtual bool flush() = 0;  // writes the record out; false (and logged) when that failed
    virtual void clear() = 0;  // empties the record and its file
};

class StoreProvider {
public:
    virtual ~StoreProvider() = default;
    // The store of that name; the same object for the same name while the provider lives.
    virtual Store& open(std::string_view name) = 0;
};

// Stores in files under one folder.
class FileStores : public StoreProvider {
public:
    FileStores(std::string folder, DebugLog& log);
    ~FileStores() override;
    // A name that is not a safe file name ([A-Za-z0-9_.-], not starting with '.', at most 100
    // characters) gives a store that lives in memory only; the log says why.
    Store& open(std::string_view name) override;
    const std::string& folder() const { return folder_; }
    // The default folder: $XDG_DATA_HOME/vellmora, else $HOME/.local/share/vellmora (each only
    // when absolute), else ./vellmora-data.
    static std::string defaultFolder();

private:
    std::string folder_;
    DebugLog& log_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;
};

}  // namespace vm
