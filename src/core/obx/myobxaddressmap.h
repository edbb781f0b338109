#pragma once

#include "core/foundation/myflataddressmap.h"

class MyZvObject;

// The objects a project file's reader built, by extended address: tens of
// thousands of inserts and look-ups per opening.
class MyObxAddressMap
{
public:
    void insert(quint64 address, MyZvObject* object) { m_objects.insert(address, object); }
    MyZvObject* value(quint64 address, MyZvObject* absent = nullptr) const
    {
        MyZvObject* const* object = m_objects.find(address);
        return object ? *object : absent;
    }
    // Asks the processor ahead for where value(address) looks. Changes nothing.
    void prefetch(quint64 address) const { m_objects.prefetch(address); }
    bool contains(quint64 address) const { return m_objects.find(address) != nullptr; }
    int size() const { return m_objects.size(); }
    bool isEmpty() const { return m_objects.isEmpty(); }
    // Room for count objects in all without growing.
    void reserve(int count) { m_objects.reserve(count); }
    // Empty, its room given back.
    void clear() { m_objects.clear(); }

private:
    MyFlatAddressMap<MyZvObject*> m_objects;
};
