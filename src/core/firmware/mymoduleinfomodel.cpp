#include "core/firmware/mymoduleinfomodel.h"

#include "core/foundation/mydatetime.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemodule.h"

MyModuleInfoModel::MyModuleInfoModel(QBaseModule* module)
    : m_module(module)
{
    if (!module)
        return;
    m_version = module->isFtpUpdatable() ? module->getOsVersion() : module->getVersion();
    if (const auto* ipModule = dynamic_cast<const MyBaseIpModule*>(module)) {
        const QByteArray status = ipModule->getUpdateStatus();
        if (!status.isNull()) {
            const int end = status.indexOf('\0');
            m_statusText = QString::fromUtf8(end < 0 ? status : status.left(end));
        }
        m_lastUpdateTime = ipModule->getUpdateStatusTime();
    }
}

void MyModuleInfoModel::setLastStatusString(const QString& text)
{
    if (text == m_statusText)
        return;
    m_statusText = text;
    m_lastUpdateTime = MyDateTime::currentDateTime();
}
