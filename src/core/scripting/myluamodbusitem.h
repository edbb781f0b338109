#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbuszvitem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class MyModbusRegStatus;

// The scripted definition of one device register kind of a Modbus I/O: its
// Modbus registers, the input script (Modbus values to the kind's value), the
// output script (the kind's value to Modbus values), the Lua constants the
// scripts may use and the last state the master reported for each script.
// Also the table of register kinds: Lua names, help texts, numbers of values,
// transmit-on-change flags and constants.
class MyLuaModbusItem
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(MyLuaModbusItem)

public:
    // Travels as one byte in status pushes and project files.
    enum LuaScriptError : quint8 {
        LuaScriptErrorUnknown = 0,
        LuaScriptErrorNone = 1,
        LuaScriptErrorInvalid = 2,
        LuaScriptErrorBadReturn = 3,
        LuaScriptErrorNoScript = 4
    };
    Q_ENUM(LuaScriptError)

    MyLuaModbusItem();
    MyLuaModbusItem(const MyLuaModbusItem&) = default;
    MyLuaModbusItem& operator=(const MyLuaModbusItem&) = default;
    MyLuaModbusItem& operator=(const MyLuaModbusItem* other);

    void setModbusZvItem(const MyModbusZvItem& item) { m_modbusZvItem = item; }
    MyModbusZvItem& getModbusZvItemRef() { return m_modbusZvItem; }
    const MyModbusZvItem& getModbusZvItemConst() const { return m_modbusZvItem; }
    const MyZvEnum::EnumThirdPartySensorRegisterType& getZvRegType() const { return m_modbusZvItem.getZvRegType(); }

    // Scripts are kept trimmed.
    void setScriptIn(const QString& script) { m_scriptIn = script.trimmed(); }
    const QString& getScriptIn() const { return m_scriptIn; }
    void setScriptOut(const QString& script) { m_scriptOut = script.trimmed(); }
    const QString& getScriptOut() const { return m_scriptOut; }

    void setScriptInMandatory(bool mandatory) { m_scriptInMandatory = mandatory; }
    bool getScriptInMandatory() const { return m_scriptInMandatory; }
    void setScriptOutMandatory(bool mandatory) { m_scriptOutMandatory = mandatory; }
    bool getScriptOutMandatory() const { return m_scriptOutMandatory; }

    // Constant value to constant name, ordered by value.
    const QMap<int, QString>& getZvLuaConstants() const { return m_zvLuaConstants; }
    void setZvLuaConstants(const QMap<int, QString>& constants) { m_zvLuaConstants = constants; }
    void addZvLuaConstants(const QHash<int, QString>& constants);
    void addZvLuaConstants(const int& value, const QString& name) { m_zvLuaConstants.insert(value, name); }
    void clearZvLuaConstants() { m_zvLuaConstants.clear(); }

    void setScriptInError(const LuaScriptError& error) { m_scriptInError = error; }
    const LuaScriptError& getScriptInError() const { return m_scriptInError; }
    void setScriptInErrorStr(const QString& text) { m_scriptInErrorStr = text; }
    const QString& getScriptInErrorStr() const { return m_scriptInErrorStr; }
    void setScriptOutError(const LuaScriptError& error) { m_scriptOutError = error; }
    const LuaScriptError& getScriptOutError() const { return m_scriptOutError; }
    void setScriptOutErrorStr(const QString& text) { m_scriptOutErrorStr = text; }
    const QString& getScriptOutErrorStr() const { return m_scriptOutErrorStr; }

    bool setModbusRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address, quint16 value,
                                const MyModbusRegItem::ModBusError& error);
    bool setModbusRegisterValue(const MyModbusRegStatus& status);

    // A present or mandatory script needs at least one Modbus register.
    bool isValid() const;

    // The mandatory flags take no part.
    bool operator==(const MyLuaModbusItem& other) const;
    bool operator==(const MyLuaModbusItem* other) const;
    bool operator!=(const MyLuaModbusItem& other) const { return !(*this == other); }
    bool operator!=(const MyLuaModbusItem* other) const { return !(*this == other); }

    // ---- Table of register kinds ------------------------------------------------
    // Kind 0 is not usable and kinds above 40 do not exist; both give empty
    // answers, so a kind taken from received data never stops the caller.

    static QString getRegisterName(const MyZvEnum::EnumThirdPartySensorRegisterType& type);
    QString getRegisterName() const { return getRegisterName(getZvRegType()); }
    static QString getRegisterDescription(const MyZvEnum::EnumThirdPartySensorRegisterType& type);
    static int getRegisterArgsCount(const MyZvEnum::EnumThirdPartySensorRegisterType& type);
    static bool needsTxOnChange(const MyZvEnum::EnumThirdPartySensorRegisterType& type);
    static QMap<int, QString> getZvRegAndConstLuaList(const MyZvEnum::EnumThirdPartySensorRegisterType& type);

    static LuaScriptError validateLuaScriptError(quint8 value, bool* ok = nullptr);
    static QString stringize(const LuaScriptError& error);

    static const char* metatypeName() { return "MyLuaModbusItem"; }
    static void registerMetaType();

private:
    MyModbusZvItem m_modbusZvItem;
    bool m_scriptInMandatory = true;
    bool m_scriptOutMandatory = true;
    QString m_scriptIn;
    QString m_scriptOut;
    QMap<int, QString> m_zvLuaConstants;
    LuaScriptError m_scriptInError = LuaScriptErrorUnknown;
    QString m_scriptInErrorStr;
    LuaScriptError m_scriptOutError = LuaScriptErrorUnknown;
    QString m_scriptOutErrorStr;
};

// Writes version 2. The reader takes versions 1 and 2 and leaves the item
// unchanged unless the whole record was read; constants whose names are not Lua
// identifiers are dropped, since they are spliced into script text.
QDataStream& operator<<(QDataStream& out, const MyLuaModbusItem& item);
QDataStream& operator>>(QDataStream& in, MyLuaModbusItem& item);

Q_DECLARE_METATYPE(MyLuaModbusItem)
Q_DECLARE_METATYPE(MyLuaModbusItem*)
Q_DECLARE_METATYPE(const MyLuaModbusItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyLuaModbusItem>)
