#include "core/modules/ip/myjerv04module.h"

#include "core/io/qbaseio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyJerv04Module::MyJerv04Module(const TModule* record, const QTextCodec* codec)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV04, record, codec)
    , m_supportIos(this, getBaseIos())
{
    m_enableForMemo = false;
    getXupokParamRef().setServiceOptions(getXupokParam().getServiceOptions() | MyParamXupok::ServicePlainWireWss);
    createIos();
}

MyJerv04Module::MyJerv04Module(const unsigned int& absoluteAdr, const QVersionNumber& version)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV04, absoluteAdr, version)
    , m_supportIos(this, getBaseIos())
{
    m_enableForMemo = false;
    getXupokParamRef().setServiceOptions(getXupokParam().getServiceOptions() | MyParamXupok::ServicePlainWireWss);
    createIos();
}

MyJerv04Module::~MyJerv04Module() = default;

void MyJerv04Module::createIos()
{
    m_supportIos.create(0);
}

QString MyJerv04Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyJerv04Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xjerv04");
}

int MyJerv04Module::getNumberOfIo() const
{
    return m_supportIos.count() + getFlattenedDynamicIosCount();
}

int MyJerv04Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    // Type 0 reaches every I/O of the flat index.
    if (type == QBaseIoDefs::TypeUnknown)
        return m_supportIos.count();
    return m_supportIos.numberOf(type) + getDynamicIosCount(type);
}

int MyJerv04Module::getMaxNumberOfIo() const
{
    return getNumberOfIo();
}

QBaseIo* MyJerv04Module::getIo(int index) const
{
    return m_supportIos.at(index);
}

QBaseIo* MyJerv04Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    const int own = m_supportIos.numberOf(type);
    if (index < own)
        return m_supportIos.get(type, index);
    return getDynamicIoAfter(type, index, own);
}

int MyJerv04Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    if (MyMasterSupportIos::isSupportType(type)) {
        const int index = m_supportIos.typeIndexOf(io);
        if (index >= 0)
            return index;
    } else {
        qDebug() << "Type of Io not handled in MyJerv04Module";
    }
    return getDynamicIoIndexAfter(io, m_supportIos.numberOf(type));
}

MyStatusData MyJerv04Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    m_supportIos.appendStatus(type, 0, pairs);
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData MyJerv04Module::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyStatusPush(*this, status, [this](QBaseIo*, const QPair<int, QVariant>& pair) {
        if (!MyMasterSupportIos::isModuleLevelIndex(pair.first))
            return false;
        return m_supportIos.applyModuleLevel(pair.second, QStringLiteral("MyJerv04Module"));
    });
}

void MyJerv04Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseJervNgModule::serializeParam(stream);
}

void MyJerv04Module::deSerializeParam(QDataStream& stream)
{
    switch (MyBusModuleTools::beginParamBlock(stream, QStringLiteral("MyJerv04Module"), ParamVersion)) {
    case MyBusModuleTools::ParamBlockBaseOnly:
    case MyBusModuleTools::ParamBlockOwn:
        MyBaseJervNgModule::deSerializeParam(stream);
        break;
    case MyBusModuleTools::ParamBlockUnreadable:
    case MyBusModuleTools::ParamBlockUnknown:
        break;
    }
}
