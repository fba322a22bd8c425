#pragma once
// What the game does with the bytes of a store file when a level's play page opens: the store
// reads them (size and nesting bounds, parse, moved aside when unreadable) and each level checks
// the record as its save. Shared by the fuzz target and the unit test that replays its corpus and
// every input that ever crashed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/save_record.h"
#include "packages/levels.h"
#include "platform/services/store.h"

namespace vm::test {

// True when some level would continue from the record. `folder` is an empty folder to work in;
// it is empty again afterwards.
inline bool levelWouldUse(std::string_view bytes, const std::filesystem::path& folder) {
    std::string why;
    auto parsed = parseRecord(bytes, why);
    bool used = false;
    {
        std::ofstream(folder / "Vellmora_01.json", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
        BufferLog quiet(false);
        FileStores stores(folder.string(), quiet);
        const Store& s = stores.open("Vellmora_01");
        // The store and the parser agree on what is a record.
        if (parsed.has_value() != (s.size() > 0 || (parsed && parsed->empty()))) __builtin_trap();
        for (const LevelEntry& level : levelRegistry()) used = used || recordFits(level.data(), s.record(), why);
    }
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(e.path(), ec);
    return used;
}

}  // namespace vm::test
