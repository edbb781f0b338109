#pragma once

#include <QtGlobal>

#include <vector>

class MyZvObject;

// The objects a project file's reader built, by extended address: tens of
// thousands of inserts and look-ups per opening, in one block of slots
// (open addressing) instead of a node per object. Inserting an address
// already there replaces its object, as QHash does.
class MyObxAddressMap
{
public:
    MyObxAddressMap() = default;

    void insert(quint64 address, MyZvObject* object);
    MyZvObject* value(quint64 address, MyZvObject* absent = nullptr) const;
    bool contains(quint64 address) const { return find(address) != nullptr; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Room for count objects in all without growing.
    void reserve(int count);
    // Empty, its room given back.
    void clear();

private:
    struct Slot
    {
        quint64 address = 0;
        MyZvObject* object = nullptr;
        bool used = false;
    };

    const Slot* find(quint64 address) const;
    void grow(size_t slotCount);
    size_t slotOf(quint64 address) const
    {
        return size_t((address * Q_UINT64_C(0x9E3779B97F4A7C15)) >> m_shift);
    }

    std::vector<Slot> m_slots;
    int m_size = 0;
    int m_shift = 64;
};
