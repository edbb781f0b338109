#pragma once

#include "core/io/qbaseiodefs.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class MyByteReader;
class QBaseIo;
class QBaseModule;

// One new-generation parameter block of the project file: the bytes an
// object's own serializeParam wrote, with what says whose block it is. The
// top byte of moduleAdr is the owning module's type, or the object kind (0xF4
// floor or room, 0xF7 zone, 0xF8 clock, 0xFB scene, 0xFC memo); typeIo and
// offsetIo name an I/O of the module (the I/O's index among its module's I/Os
// of that type), both 0 for a module's or an object's own block.
class MyParamNgForObx
{
public:
    MyParamNgForObx() = default;

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    QBaseIoDefs::TypeIo getTypeIo() const { return m_typeIo; }
    void setTypeIo(QBaseIoDefs::TypeIo type) { m_typeIo = type; }
    quint32 getOffsetIo() const { return m_offsetIo; }
    void setOffsetIo(quint32 offset) { m_offsetIo = offset; }
    const QByteArray& getData() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }

    // Every number 0 and an empty block.
    void clear();

    bool operator==(const MyParamNgForObx& other) const;
    bool operator!=(const MyParamNgForObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyParamNgForObx"; }
    static void registerMetaType();

    // Writes version 1. Reads versions 1 and 2; the record changes only when
    // all of it was read and its I/O type is one of the enumeration's values.
    void serialize(QDataStream& out) const;
    void deSerialize(QDataStream& in);
    void deSerialize(MyByteReader& in);

    // A block's numbers with its bytes where they lie: in the bytes it was
    // read from, or in a block's data; they must outlive the view.
    struct View
    {
        quint32 moduleAdr = 0;
        QBaseIoDefs::TypeIo typeIo = QBaseIoDefs::TypeUnknown;
        quint32 offsetIo = 0;
        const char* data = nullptr;
        int size = 0;

        quint32 getModuleAdr() const { return moduleAdr; }
        QBaseIoDefs::TypeIo getTypeIo() const { return typeIo; }
        quint32 getOffsetIo() const { return offsetIo; }
    };
    View view() const
    {
        return View{m_moduleAdr, m_typeIo, m_offsetIo, m_data.isNull() ? nullptr : m_data.constData(), m_data.size()};
    }
    // As deSerialize, into a view of in's bytes: nothing copied. The view
    // changes only where the record would.
    static void deSerializeView(MyByteReader& in, View& view);

    // Sets a stream over a parameter block to the form blocks are written in.
    static void prepareBlockStream(QDataStream& stream);

    // An address as the log lines show it: "0x" and eight hexadecimal digits.
    static QString hexAddress(quint32 address);

    // Whether value is one of QBaseIoDefs::TypeIo's values.
    static bool isTypeIoValue(qint32 value);
    // The I/O of module a block names. The writer numbers it by
    // getIoTypeIndex, which for some modules is not the index getIo(type,
    // index) takes (the pulse counter's combination has its I/O number, 3):
    // such an I/O is found by that number. Null when none matches.
    static QBaseIo* ioOfBlock(const QBaseModule& module, QBaseIoDefs::TypeIo type, int offset);
    // The framework's byte-array form (a 32-bit length, all ones for a null
    // array, then the bytes), its length checked against what is left.
    static bool readParamNgBytes(QDataStream& in, QByteArray& bytes);
    static bool readParamNgBytes(MyByteReader& in, QByteArray& bytes);

private:
    // Reads a block into its numbers and its bytes, a QByteArray or a View.
    template <typename Stream, typename Bytes>
    static bool readBlock(Stream& in, quint32& moduleAdr, QBaseIoDefs::TypeIo& typeIo, quint32& offsetIo,
                          Bytes& bytes);
    template <typename Stream>
    void deSerializeFrom(Stream& in);

    quint32 m_moduleAdr = 0;
    QBaseIoDefs::TypeIo m_typeIo = QBaseIoDefs::TypeUnknown;
    quint32 m_offsetIo = 0;
    QByteArray m_data;
};

QDataStream& operator<<(QDataStream& out, const MyParamNgForObx& record);
QDataStream& operator>>(QDataStream& in, MyParamNgForObx& record);

Q_DECLARE_METATYPE(MyParamNgForObx)
Q_DECLARE_METATYPE(MyParamNgForObx*)
Q_DECLARE_METATYPE(const MyParamNgForObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamNgForObx>)
