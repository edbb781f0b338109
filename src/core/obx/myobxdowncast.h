#pragma once

#include <typeinfo>

// dynamic_cast<To*> from From* answered once per class of object: every
// object of one class either is a To or is not, and its From part sits where
// static_cast expects it (From is a single, non-virtual base of To). The
// reader casts thousands of objects of a handful of classes; the runtime's
// cast walks the class tree each time. Classes past the slots are cast as
// before.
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
                return m_isTo[i] ? static_cast<To*>(object) : nullptr;
        }
        To* result = dynamic_cast<To*>(object);
        if (m_count < Slots) {
            m_types[m_count] = type;
            m_isTo[m_count] = result != nullptr;
            ++m_count;
        }
        return result;
    }

private:
    static constexpr int Slots = 16;
    const std::type_info* m_types[Slots] = {};
    bool m_isTo[Slots] = {};
    int m_count = 0;
};
