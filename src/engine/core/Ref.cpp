/*
 * Gives each tracked object a slot holding a generation number, which handles compare with their
 * own copy. Ending a lifetime changes the number and releases the slot for a later object.
 */
#include "engine/core/Ref.h"

#include "engine/core/Fault.h"

#include <deque>
#include <vector>

namespace fc {
namespace {

struct SlotTable {
    // A deque, because growing it at the end leaves the addresses held by handles valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> unused;
};

SlotTable& Slots() {
    // Never freed: a handle in a static variable may be read while the process exits.
    static SlotTable& table = *new SlotTable;
    return table;
}

} // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.unused.empty()) {
        lifetime.slot = &table.generations.emplace_back(0);
    } else {
        lifetime.slot = table.unused.back();
        table.unused.pop_back();
    }
    lifetime.generation = *lifetime.slot;
}

void Tracked::EndLifetime() {
    // Makes a second call harmless: after an early end, the destructor must not release the slot
    // again. Adding 2 to the stored generation also clears the deaf bit: 4, deaf as 5, ends as 6.
    if (!lifetime.IsAlive())
        return;
    *lifetime.slot = lifetime.generation + 2;
    Slots().unused.push_back(lifetime.slot);
}

void Tracked::StopListening() {
    if (lifetime.IsAlive())
        *lifetime.slot |= Lifetime::kDeaf;
}

void ThrowEmptyRef() {
    ThrowFault("An empty Ref was followed");
}

} // namespace fc
