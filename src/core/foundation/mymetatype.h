#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <type_traits>
#include <utility>

// The one registration of the program's types with the framework's meta-type
// system. Registered names travel inside status pushes and project files, so
// they are part of the file format: a type's forms are always named after its
// own name, as "<name> *", "const <name> *", "QSharedPointer<<name>>",
// "QList<<name>>", "QList<<name> *>" and "QList<QSharedPointer<<name>>>" (the
// framework stores them normalised, without the space before the star).
namespace MyMetaType {

// The forms of a type that are registered with it.
enum Form : unsigned {
    Value = 0x01,       // the type itself
    Pointer = 0x02,     // pointer and pointer to const
    Shared = 0x04,      // shared pointer
    ValueList = 0x08,   // list of values
    PointerList = 0x10, // list of pointers
    SharedList = 0x20,  // list of shared pointers
    Streams = 0x40,     // stream operators of the value (and of the value list)
};

// A value record with every form.
constexpr unsigned RecordForms = Value | Pointer | Shared | ValueList | PointerList | SharedList | Streams;
// A value record without the list forms.
constexpr unsigned RecordFormsNoLists = Value | Pointer | Shared | Streams;
// A value record without the shared-pointer forms.
constexpr unsigned RecordFormsNoShared = Value | Pointer | ValueList | PointerList | Streams;
// An object that lives at one address (modules, I/Os, links): no value forms.
constexpr unsigned ObjectForms = Pointer | Shared | PointerList | SharedList;
// An enumeration or another plain value streamed as itself.
constexpr unsigned ValueForms = Value | Streams;

namespace Detail {

template <typename T, typename = void>
struct HasEquality : std::false_type {};

template <typename T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

} // namespace Detail

// Registers T and the forms asked for under names built from name, once per
// run: the first call does the work and answers true, later calls answer
// false. The work is done whatever the framework already knows: a variant made
// before this call registers the bare name, and the stream operators and the
// other forms must still follow. A value type with its own operator== also
// gets it for variant comparison (the framework's fallback compares raw bytes,
// which is wrong for records holding texts or lists).
template <typename T, unsigned Forms>
bool registerType(const char* name)
{
    static bool done = false;
    if (done)
        return false;
    done = true;

    const QByteArray base(name);
    if constexpr ((Forms & Value) != 0)
        qRegisterMetaType<T>(base.constData());
    if constexpr ((Forms & Pointer) != 0) {
        qRegisterMetaType<T*>(QByteArray(base + " *").constData());
        qRegisterMetaType<const T*>(QByteArray("const " + base + " *").constData());
    }
    if constexpr ((Forms & Shared) != 0)
        qRegisterMetaType<QSharedPointer<T>>(QByteArray("QSharedPointer<" + base + ">").constData());
    if constexpr ((Forms & ValueList) != 0)
        qRegisterMetaType<QList<T>>(QByteArray("QList<" + base + ">").constData());
    if constexpr ((Forms & PointerList) != 0)
        qRegisterMetaType<QList<T*>>(QByteArray("QList<" + base + " *>").constData());
    if constexpr ((Forms & SharedList) != 0)
        qRegisterMetaType<QList<QSharedPointer<T>>>(QByteArray("QList<QSharedPointer<" + base + ">>").constData());

    if constexpr ((Forms & Streams) != 0) {
        static_assert((Forms & Value) != 0, "stream operators need the value form");
        qRegisterMetaTypeStreamOperators<T>(base.constData());
        if constexpr ((Forms & ValueList) != 0)
            qRegisterMetaTypeStreamOperators<QList<T>>(QByteArray("QList<" + base + ">").constData());
    }

    if constexpr ((Forms & Value) != 0 && !std::is_enum<T>::value && Detail::HasEquality<T>::value) {
        QMetaType::registerEqualsComparator<T>();
        if constexpr ((Forms & ValueList) != 0)
            QMetaType::registerEqualsComparator<QList<T>>();
    }
    return true;
}

// A type registered under one name of its own (an enumeration, a list of pairs).
template <typename T>
bool registerAs(const char* name)
{
    return registerType<T, Value>(name);
}

} // namespace MyMetaType
