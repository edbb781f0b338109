#include "core/modules/ip/myjerv04module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyJerv04Module::MyJerv04Module(const TModule* record, const QTextCodec* codec)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV04, record, codec)
    , m_supportIos(this, getBaseIos())
{
    createIos();
}

MyJerv04Module::MyJerv04Module(const unsigned int& absoluteAdr, const QVersionNumber& version)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV04, absoluteAdr, version)
    , m_supportIos(this, getBaseIos())
{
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

int MyJerv04Module::ownIoCount(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return m_supportIos.count();
    return m_supportIos.numberOf(type);
}

QBaseIo* MyJerv04Module::ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return m_supportIos.at(index);
    return m_supportIos.get(type, index);
}

int MyJerv04Module::ownIoIndex(const QBaseIo* io) const
{
    if (!MyMasterSupportIos::isSupportType(io->getQBaseIoType())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjerv04module Type of Io not handled in")
            << "Type of Io not handled in MyJerv04Module";
        return -1;
    }
    return m_supportIos.typeIndexOf(io);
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
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyJerv04Module"), ParamVersion,
                                     [&]() { MyBaseJervNgModule::deSerializeParam(stream); });
}

void MyJerv04Module::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("MyJerv04Module"), ParamVersion))
        MyBaseJervNgModule::deSerializeJervNgParam(in);
}
