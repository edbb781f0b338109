#include "core/modules/family/mybasevokenmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qdummyio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenmenugenerator.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/family/mypushbuttontools.h"
#include "core/modules/mybusmoduletools.h"

#include <QColor>
#include <QDataStream>
#include <QDebug>

#include <cstring>

MyBaseVokenModule::MyBaseVokenModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                     const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseVokenModule::MyBaseVokenModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                     const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseVokenModule::~MyBaseVokenModule()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_outputs);
    delete m_sensorDummy;
    m_sensorDummy = nullptr;
    delete m_tempSensor;
    m_tempSensor = nullptr;
    delete m_backlightDummy;
    m_backlightDummy = nullptr;
    m_screenLayout.reset();
}

QSharedPointer<MyVokenScreenLayout> MyBaseVokenModule::createScreenLayout()
{
    m_screenLayout = MyVokenMenuGenerator::generateScreenLayout(this);
    if (m_screenLayout) {
        const MyVokenScreenLayout::MenuListByType menus = m_screenLayout->getMenuListByType();
        if (m_screenLayout->getMenuCount() == 1) {
            const MyVokenScreenLayout::MenuByIo only = menus.constBegin().value();
            m_screenLayout->setCurrentMenuShown(only.isEmpty() ? QSharedPointer<MyVokenMenu>()
                                                               : only.constBegin().value());
        } else {
            m_screenLayout->setCurrentMenuShown(menus.value(MyVokenFrame::FunctionMainMenu).value(nullptr));
        }
    }
    return m_screenLayout;
}

bool MyBaseVokenModule::isIoInModuleParameter(const QBaseIo* io) const
{
    if (!io || !m_screenLayout || io->getModule() == this)
        return false;
    return m_screenLayout->hasMenuFor(io);
}

QBaseModule* MyBaseVokenModule::searchIoInModuleParameter(QBaseIo* io)
{
    return isIoInModuleParameter(io) ? this : nullptr;
}

void MyBaseVokenModule::createIos()
{
    const bool colour = getModuleType() == QBaseModuleDefs::XJALEN02;
    const QString refName = getRefName();
    const QString sensorIcon = colour ? QStringLiteral(":/Icons/JalenTemp") : QStringLiteral(":/Icons/VokenTemp");
    const QString frameOff = colour ? QStringLiteral(":/Icons/JalenOutOff") : QStringLiteral(":/Icons/VokenIcoOff");
    const QString frameOn = colour ? QStringLiteral(":/Icons/JalenOutOn") : QStringLiteral(":/Icons/VokenIcoOn");
    m_sensorDummy = nullptr;
    m_tempSensor = nullptr;

    for (int p = 0; p < KeyCount; ++p) {
        auto* input = new QInputIo(this, p);
        m_inputs.append(input);
        input->setEnableForSimulation(false);
        input->setEnableForRestore(false);
        if (colour)
            input->setStartShortPushAllowed(false);
        input->setIoName(tr("Input %1 %2").arg(refName).arg(p + 1));
        input->setIconOff(colour ? QStringLiteral(":/Icons/JalenInOff") : QStringLiteral(":/Icons/VokenIcoOff"));
        input->setIconOn(colour ? QStringLiteral(":/Icons/JalenInOn") : QStringLiteral(":/Icons/VokenIcoOn"));
        input->setImage(155, 0);
        input->setImage(154, 1);
    }

    const int sensorNumber = KeyCount;
    if (m_voken02) {
        m_tempSensor = new QTempIo(this, sensorNumber);
        MyTempSensorTools::setUpSensor(*m_tempSensor, tr("Sensor %1").arg(refName), sensorIcon);
    } else {
        m_sensorDummy = new QDummyIo(this, sensorNumber);
        m_sensorDummy->setIoName(QStringLiteral("sensor (dummy) %1 %2").arg(refName).arg(sensorNumber + 1));
        m_sensorDummy->setIconOff(sensorIcon);
        m_sensorDummy->setIconOn(sensorIcon);
    }

    for (int f = 0; f < KeyCount; ++f) {
        auto* frame = new QVokenOutIo(this, sensorNumber + 1 + f);
        m_outputs.append(frame);
        frame->setIoName(tr("Output %1 %2").arg(refName).arg(f + 1));
        frame->setIconOff(frameOff);
        frame->setIconOn(frameOn);
        // A new module shows its first four frames.
        frame->setTypeOutput(f < 4 ? QVokenOutIo::FunctionButton : QVokenOutIo::FunctionNone);
        frame->setImage(115, 0);
        frame->setImage(114, 1);
        frame->getOutParamRef()->setTransparency(!colour);
    }

    const int backlightNumber = sensorNumber + 1 + KeyCount;
    m_backlightDummy = new QDummyIo(this, backlightNumber);
    m_backlightDummy->setIoName(QStringLiteral("backlight (dummy) %1 %2").arg(refName).arg(backlightNumber + 1));

    if (colour) {
        m_paramVoken.setBackColor(QColor(0x46, 0x2D, 0x31));
        m_paramVoken.setBorderColor(QColor(0xA1, 0xB6, 0x37));
        m_paramVoken.setTextColor(QColor(0xA1, 0xB6, 0x37));
    } else {
        m_paramVoken.setBackColor(QColor(0xBE, 0xCB, 0xF5));
        m_paramVoken.setBorderColor(QColor(0x00, 0x40, 0x80));
        m_paramVoken.setTextColor(QColor(0x00, 0x40, 0x80));
    }
}

bool MyBaseVokenModule::isBaseIpModule() const
{
    return false;
}

QJalenCollection::EnumType MyBaseVokenModule::getCollection() const
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasevokenmodule No collection for this module")
        << "No collection for this module";
    return QJalenCollection::CollectionCustom;
}

void MyBaseVokenModule::setCollection(const QJalenCollection::EnumType& collection)
{
    Q_UNUSED(collection)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasevokenmodule No collection for this module")
        << "No collection for this module";
}

QString MyBaseVokenModule::getThemeName() const
{
    return QString();
}

void MyBaseVokenModule::setThemeName(const QString& name)
{
    Q_UNUSED(name)
}

int MyBaseVokenModule::getVokenGridSize() const
{
    int used = 0;
    while (used < m_outputs.size() && m_outputs.at(used)->isUsed())
        ++used;
    switch (used) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 6:
        return 3;
    default:
        // None used shows the grid of a new module.
        return 2;
    }
}

int MyBaseVokenModule::getNumberOfDisplayedIo() const
{
    switch (getVokenGridSize()) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 3:
        return 6;
    default:
        return 4;
    }
}

bool MyBaseVokenModule::isDislayedInput(int n) const
{
    if (n < 0 || n >= KeyCount || n >= m_outputs.size())
        return false;
    return m_outputs.at(n)->getOutputFunctionType() == QVokenOutIo::FunctionButton;
}

void MyBaseVokenModule::setPictureImageList(const QList<MyZvEnum::pictureListData>& list)
{
    if (list.isSharedWith(m_pictureList))
        return;
    m_pictureList = list;
}

quint32 MyBaseVokenModule::getImageFatOffset(const QString& name, bool exact) const
{
    // Every frame of a layout asks: a non-empty prefix is compared in place,
    // which answers as startsWith does for it.
    const int length = name.size();
    const size_t bytes = size_t(length) * sizeof(QChar);
    for (const MyZvEnum::pictureListData& picture : m_pictureList) {
        const QString& pictureName = picture.pictureName;
        bool found = false;
        if (exact)
            found = pictureName == name;
        else if (length == 0)
            found = pictureName.startsWith(name, Qt::CaseSensitive);
        else
            found = pictureName.size() >= length && std::memcmp(pictureName.constData(), name.constData(), bytes) == 0;
        if (found)
            return picture.fatOffset;
    }
    return NoFatOffset;
}

quint32 MyBaseVokenModule::getImageFatOffset(const unsigned int& pictureId) const
{
    for (const MyZvEnum::pictureListData& picture : m_pictureList) {
        if (picture.pictureId == pictureId)
            return picture.fatOffset;
    }
    return NoFatOffset;
}

bool MyBaseVokenModule::validateCollection(unsigned char code, QJalenCollection::EnumType& collection)
{
    collection = QJalenCollection::EnumType(code);
    return code == QJalenCollection::CollectionCustom || code == QJalenCollection::CollectionFlat;
}

quint8 MyBaseVokenModule::getLinkStatus() const
{
    quint8 mask = 0;
    for (int i = 0; i < m_outputs.size() && i < 8; ++i) {
        if (m_outputs.at(i)->getLinkstatus())
            mask |= quint8(1u << i);
    }
    return mask;
}

void MyBaseVokenModule::setLinkStatus(unsigned char index, bool status)
{
    if (index < m_outputs.size())
        m_outputs.at(index)->setLinkstatus(status);
}

MyStatusData MyBaseVokenModule::updateStatus(MyStatusData status)
{
    // A pair is applied to the I/O it finds, so a record of type 0 (keyed by
    // I/O number) reaches the frames as a record of type 20 does.
    return MyPushButtonTools::applyPush(*this, status, false);
}

MyStatusData MyBaseVokenModule::getStatus(const MyZvEnum::StatusType& type) const
{
    return MyPushButtonTools::readOut(*this, type,
                                      {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                       {MyZvEnum::StatusOutputs, QBaseIoDefs::TypeVokenOutIo},
                                       {MyZvEnum::StatusTempSensors, QBaseIoDefs::TypeTempIo}},
                                      false);
}

QBaseIo* MyBaseVokenModule::getInputOfLedFollow(QBaseIo* io) const
{
    const int index = m_outputs.indexOf(dynamic_cast<QVokenOutIo*>(io));
    if (index < 0 || index >= m_inputs.size()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasevokenmodule ERROR auto follow not possible")
            << "ERROR auto follow not possible with this Io "
            << (io ? io->getNameWithAddress(false, false, false) : QString());
        return nullptr;
    }
    return m_inputs.at(index);
}

QBaseIo* MyBaseVokenModule::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_outputs, false);
}

int MyBaseVokenModule::getNumberOfIo() const
{
    const int sensor = (m_tempSensor || m_sensorDummy) ? 1 : 0;
    return m_inputs.size() + sensor + m_outputs.size() + (m_backlightDummy ? 1 : 0);
}

int MyBaseVokenModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTempIo:
        return m_tempSensor ? 1 : 0;
    case QBaseIoDefs::TypeVokenOutIo:
        return m_outputs.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseVokenModule::getIo(int index) const
{
    const int sensorNumber = KeyCount;
    if (index < 0)
        return nullptr;
    if (index < sensorNumber)
        return m_inputs.value(index, nullptr);
    if (index == sensorNumber)
        return m_tempSensor ? static_cast<QBaseIo*>(m_tempSensor) : m_sensorDummy;
    if (index <= sensorNumber + KeyCount)
        return m_outputs.value(index - sensorNumber - 1, nullptr);
    if (index == sensorNumber + KeyCount + 1)
        return m_backlightDummy;
    return nullptr;
}

QBaseIo* MyBaseVokenModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo:
        return m_tempSensor;
    case QBaseIoDefs::TypeVokenOutIo:
        return m_outputs.at(index);
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseVokenModule::getInIo(int index) const
{
    return getIo(QBaseIoDefs::TypeInputIo, index);
}

QBaseIo* MyBaseVokenModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_outputs);
}

QBaseIo* MyBaseVokenModule::getSensorIo(int index) const
{
    return (index >= 0 && index < getNumberOfIo(QBaseIoDefs::TypeTempIo)) ? m_tempSensor : nullptr;
}

int MyBaseVokenModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo:
        // Only this module's own sensor has an index here.
        return (m_tempSensor && io == m_tempSensor) ? 0 : -1;
    case QBaseIoDefs::TypeVokenOutIo:
        return MyBusModuleTools::indexOfIo(m_outputs, io);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    default:
        return -1;
    }
}

void MyBaseVokenModule::serializeParam(QDataStream& stream) const
{
    // The member, not the virtual getter: the monochrome model writes an empty theme.
    stream << ParamVersion;
    MyStreamTools::writeUtf8Text(stream, m_themeName);
    QBaseModule::serializeParam(stream);
}

void MyBaseVokenModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    switch (MyBusModuleTools::beginParamBlock(stream, QStringLiteral("MyBaseVokenModule"), {2, ParamVersion},
                                              &version)) {
    case MyBusModuleTools::ParamBlockBaseOnly:
        QBaseModule::deSerializeParam(stream);
        return;
    case MyBusModuleTools::ParamBlockUnreadable:
    case MyBusModuleTools::ParamBlockUnknown:
        return;
    case MyBusModuleTools::ParamBlockOwn:
        break;
    }

    if (version == ParamVersion) {
        const bool lengthThere = MyStreamTools::bytesLeft(stream) >= qint64(sizeof(qint32));
        QString theme;
        if (!MyStreamTools::readUtf8Text(stream, theme)) {
            if (lengthThere)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasevokenmodule MyBaseVokenModule : Unable to")
                    << "MyBaseVokenModule : Unable to deSerializeParam theme name";
            else
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasevokenmodule MyBaseVokenModule : Unable to (412)")
                    << "MyBaseVokenModule : Unable to deSerializeParam theme length";
            MyPushButtonTools::markCorrupt(stream);
            return;
        }
        m_themeName = theme;
    }
    QBaseModule::deSerializeParam(stream);
}

void MyBaseVokenModule::serializeModelParam(QDataStream& stream) const
{
    MyBusModuleTools::writeModelBlock(stream, ModelParamVersion,
                                       [this, &stream] { MyBaseVokenModule::serializeParam(stream); });
}

void MyBaseVokenModule::deSerializeModelParam(QDataStream& stream, const char* className)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(className), ModelParamVersion,
                                      [this, &stream] { MyBaseVokenModule::deSerializeParam(stream); });
}
