#pragma once

#include <QtGlobal>

#include <cstddef>
#include <vector>

// Values by 64-bit address in one block of slots (open addressing, at most
// half full) instead of a heap node per entry: a project file's reader and
// writer keep tens of thousands of them per run. Inserting an address already
// there replaces its value, as QHash does.
template <typename Value>
class MyFlatAddressMap
{
public:
    void insert(quint64 address, const Value& value)
    {
        if (size_t(m_size + 1) * 2 > m_slots.size())
            grow(size_t(m_size) + 1);
        Slot& slot = slotFor(address);
        if (!slot.used) {
            slot.used = true;
            slot.address = address;
            ++m_size;
        }
        slot.value = value;
    }
    // The value at address, null when there is none.
    const Value* find(quint64 address) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = homeOf(address, mask);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (!slot.used)
                return nullptr;
            if (slot.address == address)
                return &slot.value;
        }
    }
    // Asks the processor ahead for the slot where a look-up of address
    // starts. Changes nothing.
    void prefetch(quint64 address) const
    {
#if defined(__GNUC__) || defined(__clang__)
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[homeOf(address, m_slots.size() - 1)]);
#else
        Q_UNUSED(address)
#endif
    }
    // Drops the entry of address, if there is one. The entries after it in
    // its run move back to fill the gap, so look-ups still stop at the first
    // unused slot.
    void remove(quint64 address)
    {
        if (m_slots.empty())
            return;
        const size_t mask = m_slots.size() - 1;
        size_t hole = homeOf(address, mask);
        while (m_slots[hole].used && m_slots[hole].address != address)
            hole = (hole + 1) & mask;
        if (!m_slots[hole].used)
            return;
        for (size_t next = (hole + 1) & mask; m_slots[next].used; next = (next + 1) & mask) {
            // The entry at next may fill the hole unless its home lies after
            // the hole, up to next (the run wraps around the end).
            const size_t home = homeOf(m_slots[next].address, mask);
            const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!homeBetween) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Room for count entries in all without growing.
    void reserve(int count) { grow(size_t(qMax(count, m_size))); }
    // Empty, its room given back.
    void clear()
    {
        std::vector<Slot>().swap(m_slots);
        m_size = 0;
    }

private:
    struct Slot
    {
        quint64 address = 0;
        Value value{};
        bool used = false;
    };

    static size_t homeOf(quint64 address, size_t mask)
    {
        // Addresses differ mostly in a few bits: spread.
        return size_t((address * Q_UINT64_C(0x9E3779B97F4A7C15)) >> 32) & mask;
    }
    Slot& slotFor(quint64 address)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = homeOf(address, mask);
        while (m_slots[i].used && m_slots[i].address != address)
            i = (i + 1) & mask;
        return m_slots[i];
    }
    void grow(size_t count)
    {
        size_t slotCount = m_slots.empty() ? 16 : m_slots.size();
        while (slotCount < 2 * count)
            slotCount *= 2;
        if (slotCount == m_slots.size())
            return;
        std::vector<Slot> old(slotCount);
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.used)
                slotFor(slot.address) = slot;
        }
    }

    std::vector<Slot> m_slots;
    int m_size = 0;
};
