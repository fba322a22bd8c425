/*
 * Keeps each store as one text record under a local storage key. A store reads its record once,
 * when it is constructed, and flush() writes the whole of record_ back. If storage cannot be used,
 * or an unreadable record cannot be moved aside, keepOff_ is set and from then on neither flush()
 * nor clear() touches the key. keepCopy() works apart from this, writing a record under a name not
 * yet taken.
 */
#include "platform/backends/web/web_store.h"

#include "platform/backends/web/web_bridge.h"

namespace vm {

namespace {

// What a key of local storage holds.
struct Held {
    enum class Kind { Nothing, Text, Unusable } kind = Kind::Nothing;
    std::string text;  // the value, or why storage cannot be used
};

// The sign of the page's answer picks the kind: negative is unusable, with the text as the reason,
// zero is nothing, positive is the value. The text is taken before the branches, so it is freed on
// each path.
Held readKey(const std::string& key) {
    char* text = nullptr;
    int found = vm_web_storage_get(key.c_str(), &text);
    std::string value = web::takeText(text);
    if (found < 0) return {Held::Kind::Unusable, std::move(value)};
    if (found == 0) return {};
    return {Held::Kind::Text, std::move(value)};
}

// Empty when written, else why not.
std::string writeKey(const std::string& key, const std::string& text) {
    return web::takeText(vm_web_storage_set(key.c_str(), text.c_str()));
}

class WebStore : public RecordKeeper {
public:
    // key_ is made from the base class's name_, because name has already been moved from by then.
    WebStore(std::string name, bool memoryOnly, DebugLog& log)
        : RecordKeeper(std::move(name), log), key_(WebStores::keyOf(name_)), memoryOnly_(memoryOnly) {
        if (!memoryOnly_) load();
    }

    bool flush() override {
        if (memoryOnly_) return fail("the store is kept in memory only");
        if (!keepOff_.empty()) return fail(keepOff_);
        if (std::string error = writeKey(key_, recordText(record_)); !error.empty()) return fail(error);
        return true;
    }

    void clear() override {
        record_ = Json::object();
        // An unreadable record that could not be moved aside stays in storage even when the store
        // is cleared.
        if (memoryOnly_ || !keepOff_.empty()) return;
        if (std::string error = web::takeText(vm_web_storage_remove(key_.c_str())); !error.empty()) say(error);
    }

private:
    void load() {
        Held held = readKey(key_);
        if (held.kind == Held::Kind::Nothing) return;  // a new store
        if (held.kind == Held::Kind::Unusable) {
            say(held.text + "; the store is kept in memory only");
            keepOff_ = held.text;
            return;
        }
        std::string reason;
        if (auto record = parseRecord(held.text, reason)) {
            record_ = std::move(*record);
            return;
        }
        moveAside(held.text, reason);
    }

    // Keeps an unreadable record under the first free <key>.json.bad-<n>, so the store can
    // start again empty without losing anything.
    void moveAside(const std::string& bytes, const std::string& reason) {
        std::string why = "every name is taken";
        for (int n = 1; n < 100000; ++n) {
            std::string bad = key_ + ".json.bad-" + std::to_string(n);
            int taken = vm_web_storage_has(bad.c_str());
            if (taken > 0) continue;
            if (taken < 0) {
                why = "local storage is not available";
                break;
            }
            // The original is removed only once its copy is written, so a failed write leaves it
            // in place; if the removal fails, the copy stays too.
            why = writeKey(bad, bytes);
            if (why.empty()) why = web::takeText(vm_web_storage_remove(key_.c_str()));
            if (!why.empty()) break;
            say("unreadable record moved aside to " + name_ + ".json.bad-" + std::to_string(n) + ": " + reason);
            return;
        }
        say("unreadable record at local storage " + key_ + " could not be moved aside (" + why + "): " + reason +
            "; the store is kept in memory only");
        keepOff_ = "the unreadable record at local storage " + key_ + " could not be moved aside";
    }

    std::string key_;
    bool memoryOnly_;
    // Why local storage is left alone (it cannot be used, or holds a record that could not be
    // moved aside); empty while the store writes out.
    std::string keepOff_;
};

}  // namespace

std::unique_ptr<Store> WebStores::make(const std::string& name, bool memoryOnly) {
    return std::make_unique<WebStore>(name, memoryOnly, log_);
}

// Returns the name the copy was written under, or nothing once the failure is logged.
std::optional<std::string> WebStores::keepCopy(std::string_view name, const Json& record) {
    auto failed = [&](const std::string& why) -> std::optional<std::string> {
        log_.line("store " + printableStoreName(name) + ": copy " + std::string(kNotWritten) + ", " + why);
        return std::nullopt;
    };
    // Tests the name with the longest suffix the loop can add, before storage is touched.
    if (!isSafeStoreName(std::string(name) + "-99999")) return failed("the name is not a safe file name");
    const std::string text = recordText(record);
    for (int n = 1; n < 100000; ++n) {
        // For "save" the names tried are save, save-2, save-3 and so on up to save-99999.
        std::string taken = n == 1 ? std::string(name) : std::string(name) + "-" + std::to_string(n);
        int there = vm_web_storage_has(keyOf(taken).c_str());
        if (there < 0) return failed("local storage is not available");
        if (there > 0) continue;  // a copy never replaces another
        if (std::string error = writeKey(keyOf(taken), text); !error.empty()) return failed(error);
        return taken;
    }
    return failed("every name is taken");
}

}  // namespace vm
