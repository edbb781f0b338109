#include "core/modules/bus/mypolutxmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>

const MyPushButtonFamily MyPolutxModule::Family = {
    QBaseIoDefs::TypePoluIo, QBaseIoDefs::TypeUnknown, ":/Icons/PolutTemp", -1, false, "No output selected", false,
    "Type of Io not handled in MyPolutxModule", "MyBasePoluxModule"};

MyPolutxModule::MyPolutxModule(const TModule* record, const QTextCodec* codec)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLUT0X, record, codec)
    , m_currentFace(QBaseModuleDefs::xpolut0xGetFace(getVersion()))
{
    MyPolutxModule::createIos();
}

MyPolutxModule::MyPolutxModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLUT0X, absoluteAdr, version)
    , m_currentFace(QBaseModuleDefs::xpolut0xGetFace(getVersion()))
{
    MyPolutxModule::createIos();
    if (faceModel(m_currentFace))
        setModuleName(getRefName());
}

MyPolutxModule::~MyPolutxModule() = default;

const MyPushButtonModel* MyPolutxModule::faceModel(const QBaseModuleDefs::XpolutFaces& face)
{
    static const MyPushButtonModel models[] = {
        {"MyPolutxModule", 2, QT_TRANSLATE_NOOP("MyPolutxModule", "Input %1 %2"),
         QT_TRANSLATE_NOOP("MyPolutxModule", "Output %1 %2"), QT_TRANSLATE_NOOP("MyPolutxModule", "Sensor %1"),
         ":/Icons/Polut2ButOff", ":/Icons/Polut2ButOn", ":/Icons/Polut2LedOff", ":/Icons/Polut2LedOn",
         ":/Icons/Polut2ButOff", 178, 139, true},
        {"MyPolutxModule", 4, "Input %1 %2", "Output %1 %2", "Sensor %1", ":/Icons/Polut4ButOff",
         ":/Icons/Polut4ButOn", ":/Icons/Polut4LedOff", ":/Icons/Polut4LedOn", ":/Icons/Polut4ButOff", 178, 139,
         true},
        {"MyPolutxModule", 6, "Input %1 %2", "Output %1 %2", "Sensor %1", ":/Icons/Polut6ButOff",
         ":/Icons/Polut6ButOn", ":/Icons/Polut6LedOff", ":/Icons/Polut6LedOn", ":/Icons/Polut6ButOff", 178, 139,
         true},
    };
    switch (face) {
    case QBaseModuleDefs::FACES_02:
        return &models[0];
    case QBaseModuleDefs::FACES_04:
        return &models[1];
    case QBaseModuleDefs::FACES_06:
        return &models[2];
    default:
        return nullptr;
    }
}

void MyPolutxModule::createIos()
{
    const MyPushButtonModel* model = faceModel(m_currentFace);
    if (model)
        createModelIos(*model);
}

QString MyPolutxModule::getRefName(const QBaseModuleDefs::XpolutFaces& face)
{
    switch (face) {
    case QBaseModuleDefs::FACES_02:
        return QStringLiteral("XPOLUT02");
    case QBaseModuleDefs::FACES_04:
        return QStringLiteral("XPOLUT04");
    case QBaseModuleDefs::FACES_06:
        return QStringLiteral("XPOLUT06");
    default:
        return QStringLiteral("???");
    }
}

QString MyPolutxModule::getRefName() const
{
    return getRefName(m_currentFace);
}

QString MyPolutxModule::getMenuIcon(const QBaseModuleDefs::XpolutFaces& face)
{
    const MyPushButtonModel* model = faceModel(face);
    return model ? QString::fromLatin1(model->nodeIcon) : QStringLiteral("???");
}

QString MyPolutxModule::getNodeIcon() const
{
    const MyPushButtonModel* model = faceModel(m_currentFace);
    return model ? QString::fromLatin1(model->nodeIcon) : QString();
}

QVersionNumber MyPolutxModule::getVirtualVersion(const QBaseModuleDefs::XpolutFaces& face)
{
    const quint32 code = quint32(face);
    return QVersionNumber(code >= 1 && code <= 4 ? int(250 + code) : 250);
}

bool MyPolutxModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

bool MyPolutxModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

void MyPolutxModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << qint16(m_touchSensitivity) << m_paramBx;
    MyBasePoluxModule::serializeParam(stream);
}

void MyPolutxModule::deSerializeParam(QDataStream& stream)
{
    switch (MyBusModuleTools::beginParamBlock(stream, QStringLiteral("MyPolutxModule"), ParamVersion)) {
    case MyBusModuleTools::ParamBlockBaseOnly:
        MyBasePoluxModule::deSerializeParam(stream);
        return;
    case MyBusModuleTools::ParamBlockUnreadable:
    case MyBusModuleTools::ParamBlockUnknown:
        return;
    case MyBusModuleTools::ParamBlockOwn:
        break;
    }

    // Both fields are read whole before either is taken.
    quint16 sensitivity = 0;
    QParamBx param = m_paramBx;
    stream >> sensitivity >> param;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mypolutxmodule MyPolutxModule : Unable to")
            << "MyPolutxModule : Unable to deSerializeParam subtype";
        MyPushButtonTools::markCorrupt(stream);
        return;
    }
    m_touchSensitivity = Xpolut0xTouchSensitivity(sensitivity);
    m_paramBx = param;
    MyBasePoluxModule::deSerializeParam(stream);
}
