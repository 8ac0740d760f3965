#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <vector>

namespace Engine {

namespace {

using Detail::Slot;

// Outlives every run, so that a Ref from an earlier one is simply dead.
struct SlotTable {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> vacant;
};

/// Stands for the table until it is first made, so that an empty Ref resolves even then.
Slot noSlots[1];

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

constinit Slot* Detail::slots = noSlots;

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(std::uint32_t(table.slots.size()));
        table.slots.emplace_back();
        Detail::slots = table.slots.data();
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

void Detail::ThrowDeadRef(const std::type_info& type) {
    throw DeadRefError("used a missing or destroyed " + TypeName(type));
}

}  // namespace Engine
