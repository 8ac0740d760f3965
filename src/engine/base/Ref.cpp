#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <vector>

namespace Engine {

namespace {

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
};

// Outlives every run, so that a Ref from an earlier one is simply dead.
struct SlotTable {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> vacant;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(std::uint32_t(table.slots.size()));
        table.slots.emplace_back();
    }
    const std::uint32_t index = table.vacant.back();
    table.vacant.pop_back();
    table.slots[index].target = this;
    trackedHandle = {index, table.slots[index].generation};
}

Tracked::~Tracked() {
    Table().slots[trackedHandle.index] = {nullptr, trackedHandle.generation + 1};
    Table().vacant.push_back(trackedHandle.index);
}

Tracked* Detail::Resolve(Handle handle) noexcept {
    const Slot& slot = Table().slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

void Detail::ThrowDeadRef(const std::type_info& type) {
    throw DeadRefError("used a missing or destroyed " + TypeName(type));
}

}  // namespace Engine
