#include "core/io/qmovio.h"

#include "core/foundation/mybytewriter.h"
#include "core/links/qbaselink.h"
#include "core/modules/family/mybasesmartmovmodule.h"

QMovIo::QMovIo(QBaseModule* module, int number)
    : QInputIo(module, QBaseIoDefs::TypeMovIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setHiddenScreen(true);
}

QMovIo::~QMovIo() = default;

// A detector waiting in its pressed state is not showing a detection.
bool QMovIo::getIconStatus() const
{
    return getPushStatus() == MyZvEnum::DEB_COURT || getPushStatus() == MyZvEnum::DEB_LONG;
}

QString QMovIo::getLabelStatus() const
{
    return QString();
}

void QMovIo::setLongPush(quint8 value)
{
    Q_UNUSED(value)
    storeLongPush(0);
}

bool QMovIo::hasTempoLink() const
{
    for (const QBaseLink* link : getLinksConst()) {
        if (!link)
            continue;
        switch (link->getAction()) {
        case QBaseLinkDefs::CMDTEMPO:
        case QBaseLinkDefs::CMDTEMPOVAL:
        case QBaseLinkDefs::CMDDMXTEMPOVAL:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool QMovIo::isSmartDetectorDisable() const
{
    if (!m_handleSmartDetector)
        return true;
    const auto* smart = dynamic_cast<const MyBaseSmartMovModule*>(getModule());
    if (!smart || smart->getTempoValue() == 0)
        return true;
    return hasTempoLink();
}

bool QMovIo::getStartShortPushAllowed() const
{
    return true;
}

// Light LED and smart detection live in the master tables and the module.
void QMovIo::serializeParam(QDataStream& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void QMovIo::serializeParam(MyByteWriter& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void QMovIo::deSerializeParam(QDataStream& in)
{
    deSerializeSubclassParam(in, "QMovIo");
}

void QMovIo::deSerializeParam(MyByteReader& in)
{
    deSerializeSubclassParam(in, "QMovIo");
}
