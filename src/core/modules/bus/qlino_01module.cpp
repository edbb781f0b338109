#include "core/modules/bus/qlino_01module.h"

#include "core/links/qbaselink.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Fixed text of the serial channel, not translated.
const char RsBusName[] = "RS - BUS";

} // namespace

QLino_01Module::QLino_01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XLINO01, record, codec)
{
    createIos();
}

QLino_01Module::QLino_01Module(const unsigned int& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XLINO01, absoluteAddress, version)
{
    createIos();
}

QLino_01Module::~QLino_01Module()
{
    while (!m_inputs.isEmpty())
        delete m_inputs.takeFirst();
    while (!m_outputs.isEmpty())
        delete m_outputs.takeFirst();
}

void QLino_01Module::createIos()
{
    const QString icon = QStringLiteral(":/Icons/RSBusIco");

    auto* input = new QTextInputIo(this, m_inputs.size(), QString::fromLatin1(RsBusName));
    input->setIconOff(icon);
    input->setIconOn(icon);
    m_inputs.append(input);

    // The output is numbered after the inputs.
    auto* output = new QTextOutputIo(this, m_inputs.size(), QString::fromLatin1(RsBusName));
    output->setIconOff(icon);
    output->setIconOn(icon);
    m_outputs.append(output);
}

QString QLino_01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/RSBusIco");
}

QVersionNumber QLino_01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QLino_01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool QLino_01Module::isBaseIpModule() const
{
    return false;
}

QList<QBaseLink*> QLino_01Module::getAllLink() const
{
    QList<QBaseLink*> links;
    for (const QTextInputIo* input : m_inputs)
        links.append(input->getLinksConst());
    return links;
}

bool QLino_01Module::deleteLink(QBaseLink* link)
{
    // An input without links answers null for its first link: a null link
    // must not take such an input with it.
    if (!link)
        return false;
    for (int i = 0; i < m_inputs.size(); ++i) {
        if (m_inputs.at(i)->getLink(0) == link) {
            delete m_inputs.takeAt(i);
            return true;
        }
    }
    return false;
}

int QLino_01Module::getNumberOfIo() const
{
    return m_inputs.size() + m_outputs.size();
}

int QLino_01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeStringInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeStringOutputIo:
        return m_outputs.size();
    default:
        return 0;
    }
}

QBaseIo* QLino_01Module::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_inputs.size())
        return m_inputs.at(index);
    return getOutIo(index - m_inputs.size());
}

QBaseIo* QLino_01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeStringInputIo:
        return getInIo(index);
    case QBaseIoDefs::TypeStringOutputIo:
        return getOutIo(index);
    default:
        return nullptr;
    }
}

QBaseIo* QLino_01Module::getInIo(int index) const
{
    if (index < 0 || index >= m_inputs.size())
        return nullptr;
    return m_inputs.at(index);
}

QBaseIo* QLino_01Module::getOutIo(int index) const
{
    if (index < 0 || index >= m_outputs.size())
        return nullptr;
    return m_outputs.at(index);
}

int QLino_01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeStringInputIo:
        for (int i = 0; i < m_inputs.size(); ++i) {
            if (m_inputs.at(i) == io)
                return i;
        }
        return -1;
    case QBaseIoDefs::TypeStringOutputIo:
        for (int i = 0; i < m_outputs.size(); ++i) {
            if (m_outputs.at(i) == io)
                return i;
        }
        return -1;
    default:
        return -1;
    }
}

MyStatusData QLino_01Module::updateStatus(MyStatusData status)
{
    MyBusModuleTools::acceptPush(*this, status);
    // The serial channel reports no state of its own.
    return MyStatusData();
}

MyStatusData QLino_01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

void QLino_01Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QLino_01Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QLino_01Module"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
