#pragma once

#include <cstddef>
#include <typeinfo>

// dynamic_cast<To*> from From* answered once per class of object: every
// object of one class either holds a To or does not, and its To part sits at
// the same distance from its From part (From is never a repeated base). Down-
// and cross-casts alike. The reader and the migration cast thousands of
// objects of a handful of classes; the runtime's cast walks the class tree
// each time. Classes past the slots are cast as before.
template <typename To, typename From>
class MyObxDowncastMemo
{
public:
    To* cast(From* object)
    {
        if (!object)
            return nullptr;
        const std::type_info* type = &typeid(*object);
        for (int i = 0; i < m_count; ++i) {
            if (m_types[i] == type)
                return m_isTo[i] ? reinterpret_cast<To*>(bytesOf(object) + m_offsets[i]) : nullptr;
        }
        To* result = dynamic_cast<To*>(object);
        if (m_count < Slots) {
            m_types[m_count] = type;
            m_isTo[m_count] = result != nullptr;
            m_offsets[m_count] = result ? bytesOf(result) - bytesOf(object) : 0;
            ++m_count;
        }
        return result;
    }
    To* operator()(From* object) { return cast(object); }

private:
    // The object's address as bytes; To keeps From's constness.
    template <typename T>
    static char* bytesOf(T* object)
    {
        return const_cast<char*>(reinterpret_cast<const volatile char*>(object));
    }

    static constexpr int Slots = 16;
    const std::type_info* m_types[Slots] = {};
    bool m_isTo[Slots] = {};
    std::ptrdiff_t m_offsets[Slots] = {};
    int m_count = 0;
};
