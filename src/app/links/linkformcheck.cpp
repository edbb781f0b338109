// The checks run on OK before anything is written into the link.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "core/audio/mystationclass.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtextoutputio.h"
#include "core/links/qbaselink.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include <QComboBox>
#include <QDebug>

bool link_form::checkLinkIntegrity()
{
    switch (m_link->getInputObjectType()) {
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys: {
        const int type = m_inputIo ? m_inputIo->getQBaseIoType() : 0;
        if (type == QBaseIoDefs::TypeGestureIo) {
            if (!m_gestureList) {
                qWarning() << "Error: gesture combobox is null";
                return false;
            }
            if (m_gestureList->currentIndex() < 0) {
                showWarning(tr("Please select a gesture"), m_gestureList);
                return false;
            }
        } else if (type == QBaseIoDefs::TypeTorBasicTempoIo) {
            return false;
        } else if (type == QBaseIoDefs::TypeStringInputIo) {
            QBaseModule* module = m_inputIo->getModule();
            if (!module) {
                qDebug() << "module not found";
                return false;
            }
            const int moduleType = module->getModuleType();
            if (moduleType != QBaseModuleDefs::XLINO01 && moduleType != QBaseModuleDefs::XLINO02
                && moduleType != QBaseModuleDefs::XAKU02) {
                qDebug() << "Type module not handled in TypeStringInputIo saveAction";
                return false;
            }
            if (!m_textList || m_textList->currentText().isEmpty()) {
                showWarning(tr("Please select or write a text in text combo"));
                return false;
            }
        } else if (!m_inputIo) {
            qDebug() << "Input Io not found";
            return false;
        }
        break;
    }
    case QBaseLink::LinkObjClock:
    case QBaseLink::LinkObjPeriodic:
        m_link->setTypeAction(QBaseLink::DEBCOURT);
        break;
    default:
        qDebug() << "input type not handled";
        break;
    }

    const int outputKind = m_link->getOutputObjectType();
    if (outputKind == QBaseLink::LinkObjIo && !m_outputIo) {
        qDebug() << " Output QbaseIo * not found";
        return false;
    }
    const int command = m_currentAction;
    if (isCommandNotInList(command)) {
        qDebug() << "[ERROR] action not in list " << command;
        return false;
    }
    if (isCommandNotYetHandled(command)) {
        qDebug() << "[ERROR] action not yet handled" << command;
        return false;
    }
    const auto colourCycleRefused = [this]() {
        showCritical(tr("The color cycle is not allowed!%1Please check DMX channels!").arg(QStringLiteral("\n")));
        return false;
    };
    switch (command) {
    case QBaseLinkDefs::CMDVALDIM:
    case QBaseLinkDefs::CMDVALDIMOFF:
        if (outputKind != QBaseLink::LinkObjIo && outputKind != QBaseLink::LinkObjMemo
            && outputKind != QBaseLink::LinkObjVariable && outputKind != QBaseLink::LinkObjVarSys) {
            qDebug() << "ERROR: unexepected output type" << outputKind;
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDSENDSTR:
        if (outputKind == QBaseLink::LinkObjCloudNotif)
            return true;
        if (ui->comboBoxHandleOfText->currentText().isEmpty()) {
            showWarning(tr("Please select or type a text in text combo"), ui->comboBoxHandleOfText);
            return false;
        }
        if (m_outputIo) {
            if (!m_outputIo->getModule()) {
                qDebug() << "output module not found";
            } else if (!dynamic_cast<QTextOutputIo*>(m_outputIo)) {
                qDebug() << "Error can't create texte output with Output Io";
                return false;
            }
        }
        return true;
    case QBaseLinkDefs::CMDSNDFMSETSTAT: {
        MyStationClass station;
        const int offset = ui->comboSation->currentIndex();
        if (!m_project->getGlobalData().getStationByOffset(station, offset)) {
            qDebug() << "Unable to find the station at offset" << offset;
            return false;
        }
        return true;
    }
    case QBaseLinkDefs::CMDSETORDER:
    case QBaseLinkDefs::CMDSETMODETEMP:
    case QBaseLinkDefs::CMDSETMODEREGUL:
        if (!dynamic_cast<QLinkIoTemperatureZone*>(m_link)) {
            qWarning() << "myLink is not a QLinkIoTemperatureZone";
            showCritical(tr("Unhandled link. Please contact support."));
            scheduleEnd("reject");
            return false;
        }
        return true;
    case QBaseLinkDefs::CMDFUNCTION:
        return chosenFunctionPosition() >= 0;
    case QBaseLinkDefs::CMDSTARTCAMERA:
        return chosenCameraPosition() >= 0;
    case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF: {
        if (isLuxa02output()) {
            if (!m_dmxIo || m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_CHANNEL)
                return colourCycleRefused();
            return true;
        }
        QDmxIo* dmx = colourCycleDmxIo("myLink->getOutputIo() is not a QDmxIo");
        if (!dmx)
            return false;
        if (!dmx->isColorCycleAllowed())
            return colourCycleRefused();
        return true;
    }
    case QBaseLinkDefs::CMDCOLORCYCLEONOFF:
        if (isLuxa02output() && (!m_dmxIo || m_dmxIo->getDmxType() == MyZvEnum::DMX_TYPE_CHANNEL))
            return colourCycleRefused();
        return true;
    default:
        if (command >= QBaseLinkDefs::CMDDMXONOFF && command <= QBaseLinkDefs::CMDDMXFCTDIMDOWN && !isLuxa02output()) {
            QBaseIo* io = m_link->getOutputIo();
            if (io && io->getQBaseIoType() != QBaseIoDefs::TypeRgbwIo && !dmxChannelSelected()) {
                showWarning(tr("Please select a least one DMX channel"));
                return false;
            }
        }
        return true;
    }
}

bool link_form::isCommandNotYetHandled(int command)
{
    switch (command) {
    case 8:
    case 9:
    case 20:
    case 40:
    case 44:
    case 78:
    case 85:
    case 86:
    case 88:
        return true;
    default:
        return command >= 50 && command <= 53;
    }
}

bool link_form::isCommandNotInList(int command)
{
    if (command > QBaseLinkDefs::CMDSTARTVIDEONEXTFILE)
        return true;
    switch (command) {
    case 0:
    case 19:
    case 21:
    case 22:
    case 59:
    case 99:
    case 100:
    case 101:
        return true;
    default:
        return (command >= 64 && command <= 66) || (command >= 89 && command <= 97);
    }
}
