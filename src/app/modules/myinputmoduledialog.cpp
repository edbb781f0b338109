#include "app/modules/myinputmoduledialog.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mystoredvalue.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QtDebug>

MyInputModuleDialog::MyInputModuleDialog(QWidget* parent)
    : MyModuleDialogFrame(parent)
{
}

QLineEdit* MyInputModuleDialog::getLineEdit(int row) const
{
    return m_names.value(row);
}

QCheckBox* MyInputModuleDialog::getCbLong(int row) const
{
    return m_longPushes.value(row);
}

QCheckBox* MyInputModuleDialog::getCbInvert(int row) const
{
    return m_inverted.value(row);
}

void MyInputModuleDialog::openInputs(QBaseIo* io, MyTreatComPc* treatComPc, int rows, const Shape& shape,
                                     MyModuleInfoWidget* info, QWidget* voiceTab, QScrollArea* statusArea)
{
    for (int row = 1; row <= rows; ++row) {
        m_names.append(findChild<QLineEdit*>(QStringLiteral("edInput%1").arg(row)));
        m_longPushes.append(findChild<QCheckBox*>(QStringLiteral("cbLong%1").arg(row)));
        m_inverted.append(findChild<QCheckBox*>(QLatin1String(shape.invertName) + QString::number(row)));
    }
    m_infoBox = info;
    addFrameWindowFlags();
    setFrameWidgets(info, voiceTab, statusArea);
    if (!checkModuleArguments(io, treatComPc))
        return;
    const QList<QBaseIo*> ios = moduleIos();
    createStatusList(statusArea, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    showModuleInfo();
    if (shape.showTitle)
        setModuleTitle();
    fillRows(io, shape);
    finishModuleFrame(voiceTab, voiceEntries(ios));
}

void MyInputModuleDialog::fillRows(const QBaseIo* edited, const Shape& shape)
{
    QBaseModule* module = frameModule();
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        auto* input = dynamic_cast<QInputIo*>(module->getIo(i));
        if (!input) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myinputmoduledialog not an input")
                << shape.notAnInputWarning;
            continue;
        }
        QLineEdit* name = getLineEdit(i);
        QCheckBox* longPush = getCbLong(i);
        QCheckBox* inverted = getCbInvert(i);
        if (!name || !longPush || !inverted)
            continue;
        if (shape.longPushTip)
            longPush->setToolTip(tr("Enable long push"));
        name->setText(input->getIoName());
        if (input == edited)
            markEdited(name);
        longPush->setChecked(input->getLongPush() != 0);
        inverted->setChecked(input->getInverted());
        inverted->setToolTip(tr("Invert button status. Usefull for normally closed (NC) pushbuttons and detectors."));
        // The box shows what is stored; the model keeps long push while a link needs it.
        if (input->isLongPushForced(nullptr)) {
            longPush->setEnabled(false);
            longPush->setToolTip(tr("Long push selection is forced due to a link"));
        } else {
            longPush->setEnabled(true);
        }
    }
}

void MyInputModuleDialog::writeBack()
{
    QBaseModule* module = frameModule();
    if (module) {
        module->setModuleName(m_infoBox->getName());
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            QLineEdit* name = getLineEdit(i);
            QCheckBox* longPush = getCbLong(i);
            QCheckBox* inverted = getCbInvert(i);
            if (!io || !name || !longPush || !inverted)
                continue;
            io->setIoName(MyStoredValue::toStore(*name, io->getIoName()));
            if (auto* input = dynamic_cast<QInputIo*>(io)) {
                writeLongPush(input, longPush->isChecked());
                input->setInverted(inverted->isChecked());
            } else {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myinputmoduledialog Unable to convert QBaseIo to QInputIo")
                    << "Unable to convert QBaseIo to QInputIo";
            }
        }
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}
