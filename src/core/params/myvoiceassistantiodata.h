#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/params/myparamvoicecontrol.h"

#include <QList>

// One object (I/O, variable, system variable or scene) as the voice-assistant
// screens carry it: a handle on the object, a working copy of its voice
// settings, an id that orders entries by I/O type, module and index, and the
// object's I/O type. The static functions hold the feature's rules.
class MyVoiceAssistantIoData
{
public:
    MyVoiceAssistantIoData() = default;
    MyVoiceAssistantIoData(const MyAbstractObject& object, const MyParamVoiceControl& param);

    // Both setters and the constructor give a kind-0 entry its default kind.
    void setAbstractObj(const MyAbstractObject& object);
    void setParam(const MyParamVoiceControl& param);
    void setIoType(const QBaseIoDefs::TypeIo& type) { m_ioType = type; }

    const MyAbstractObject& getAbstractObj() const { return m_object; }
    const MyParamVoiceControl& getParam() const { return m_param; }
    quint64 getId() const { return m_id; }
    QBaseIoDefs::TypeIo getIoType() const { return m_ioType; }

    static bool isIoSupported(const QBaseIoDefs::TypeIo& type, const QBaseModuleDefs::ModuleType& moduleType);
    static MyZvEnum::VoiceAssistType defaultTypeForIoType(const QBaseIoDefs::TypeIo& type,
                                                          const QBaseModuleDefs::ModuleType& moduleType);
    // The kinds the user may choose, ascending; empty for an unsupported type.
    static QList<MyZvEnum::VoiceAssistType> supportedVaType(const QBaseIoDefs::TypeIo& type);

    void checkDefaultVaType();

private:
    void takeObject(const MyAbstractObject& object);

    MyAbstractObject m_object;
    MyParamVoiceControl m_param;
    quint64 m_id = ~quint64(0);
    QBaseIoDefs::TypeIo m_ioType = QBaseIoDefs::TypeUnknown;
};
