#pragma once

#include "core/params/myparamxolmng.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The touch-screen value a project file keeps for one new-generation touch
// screen: the module's absolute address and its settings.
class MyParamXolm0xObx
{
public:
    static constexpr qint32 StreamVersion = 1;

    MyParamXolm0xObx();
    MyParamXolm0xObx(const MyParamXolm0xObx& other) = default;
    MyParamXolm0xObx& operator=(const MyParamXolm0xObx& other) = default;

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    MyParamXolmNg getParamModule() const { return m_paramModule; }
    void setParamModule(const MyParamXolmNg& param) { m_paramModule = param; }

    bool operator==(const MyParamXolm0xObx& other) const;
    bool operator!=(const MyParamXolm0xObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyParamXolm0xObx"; }
    static void registerMetaType();

private:
    quint32 m_moduleAdr = 0;
    MyParamXolmNg m_paramModule;
};

// Version 1: the address, then the settings in their own versioned form.
QDataStream& operator<<(QDataStream& out, const MyParamXolm0xObx& record);
// Applied only when the whole record was read; another version marks the
// stream corrupt.
QDataStream& operator>>(QDataStream& in, MyParamXolm0xObx& record);

Q_DECLARE_METATYPE(MyParamXolm0xObx)
Q_DECLARE_METATYPE(MyParamXolm0xObx*)
Q_DECLARE_METATYPE(const MyParamXolm0xObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamXolm0xObx>)
