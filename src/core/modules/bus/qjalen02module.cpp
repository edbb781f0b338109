#include "core/modules/bus/qjalen02module.h"

#include <QDataStream>

QJalen02Module::QJalen02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseVokenModule(QBaseModuleDefs::XJALEN02, record, codec)
{
    setUpColourModel();
}

QJalen02Module::QJalen02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseVokenModule(QBaseModuleDefs::XJALEN02, absoluteAdr, version)
{
    setUpColourModel();
}

QJalen02Module::~QJalen02Module() = default;

void QJalen02Module::setUpColourModel()
{
    m_paramVoken.setCollectionValue(QJalenCollection::CollectionFlat);
    m_themeName = QStringLiteral("Eggplant");
    m_voken02 = true;
    createIos();
    createScreenLayout();
}

bool QJalen02Module::isVoken02Type() const
{
    return true;
}

QString QJalen02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QJalen02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/JalenTemp");
}

QVersionNumber QJalen02Module::getVirtualVersion(bool withSensor)
{
    Q_UNUSED(withSensor)
    return QVersionNumber(255);
}

bool QJalen02Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

bool QJalen02Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

QJalenCollection::EnumType QJalen02Module::getCollection() const
{
    return m_paramVoken.getCollectionValue();
}

void QJalen02Module::setCollection(const QJalenCollection::EnumType& collection)
{
    m_paramVoken.setCollectionValue(collection);
}

QString QJalen02Module::getThemeName() const
{
    return m_themeName;
}

void QJalen02Module::setThemeName(const QString& name)
{
    m_themeName = name;
}

void QJalen02Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QJalen02Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, "QJalen02Module");
}
