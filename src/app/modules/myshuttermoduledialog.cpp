#include "app/modules/myshuttermoduledialog.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qnepoio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mystoredvalue.h"

#include <QLineEdit>
#include <QTimeEdit>
#include <QtDebug>

MyShutterModuleDialog::MyShutterModuleDialog(QWidget* parent, const Shape& shape)
    : MyModuleDialogFrame(parent)
    , m_shape(shape)
{
}

template <class Widget>
Widget* MyShutterModuleDialog::rowWidget(const char* name, int row) const
{
    if (row < 0 || row >= m_shape.rows) {
        if (m_shape.warnOutside)
            MY_LOG_REPEATS(QtWarningMsg, "myshuttermoduledialog Unable to get",
                           QString::asprintf("Unable to get %s %d", name, row));
        return nullptr;
    }
    return findChild<Widget*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row + 1));
}

QLineEdit* MyShutterModuleDialog::getLineEdit(int row) const
{
    return rowWidget<QLineEdit>("lineEditName", row);
}

QTimeEdit* MyShutterModuleDialog::getTimeEditUp(int row) const
{
    return rowWidget<QTimeEdit>("timeEditTimeUp", row);
}

QTimeEdit* MyShutterModuleDialog::getTimeEditDown(int row) const
{
    return rowWidget<QTimeEdit>("timeEditTimeDown", row);
}

void MyShutterModuleDialog::evenSeconds(QTimeEdit* edit, const QTime& time)
{
    if (edit && time.isValid() && time.second() % 2 != 0)
        edit->setTime(time.addSecs(1));
}

void MyShutterModuleDialog::openShutters(QBaseIo* io, MyTreatComPc* treatComPc, MyModuleInfoWidget* info,
                                         QWidget* voiceTab)
{
    m_infoBox = info;
    setFrameWidgets(info, voiceTab, nullptr);
    if (!io) {
        rejectOpening(QStringLiteral("no mIo given, abort"));
        return;
    }
    QBaseModule* module = io->getModule();
    if (!module) {
        rejectOpening(QStringLiteral("mIo has no parent, abort ") + io->getIoName());
        return;
    }
    setFrameModule(module);
    showModuleInfo();
    setModuleTitle();

    QList<QBaseIo*> shutters;
    const int count = m_shape.fillGridRows ? m_shape.rows : module->getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        auto* shutter = dynamic_cast<QNepoIo*>(module->getIo(i));
        if (!shutter) {
            setFrameModule(nullptr);
            rejectOpening(QStringLiteral("Unable to convert QBaseIo to QNepoIo"));
            return;
        }
        QLineEdit* name = getLineEdit(i);
        QTimeEdit* up = getTimeEditUp(i);
        QTimeEdit* down = getTimeEditDown(i);
        if (!name || !up || !down) {
            logMissingIo(i);
            continue;
        }
        name->setText(shutter->getIoName());
        up->setTime(shutter->getUpTimeout());
        down->setTime(shutter->getDownTimeout());
        if (shutter == io)
            markEdited(name);
        shutters.append(shutter);
    }
    // The voice editor needs the project, reached through the master's task manager.
    MyObxManager* project = treatComPc ? treatComPc->getLinkedObx() : nullptr;
    if (!project) {
        setFrameModule(nullptr);
        failOpening(tr("No OBX file opened."));
        return;
    }
    m_project = project;
    createVoiceEntriesForm(voiceTab, *project, voiceEntries(shutters));
    adjustSize();
}

bool MyShutterModuleDialog::writeBack()
{
    QBaseModule* module = frameModule();
    module->setModuleName(m_infoBox->getName());
    for (int i = 0; i < m_shape.rows; ++i) {
        auto* shutter = dynamic_cast<QNepoIo*>(module->getIo(i));
        if (!shutter) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myshuttermoduledialog Unable to convert QBaseIo to QNepoIo")
                << "Unable to convert QBaseIo to QNepoIo";
            return false;
        }
        QLineEdit* name = getLineEdit(i);
        QTimeEdit* up = getTimeEditUp(i);
        QTimeEdit* down = getTimeEditDown(i);
        if (!name || !up || !down)
            continue;
        shutter->setIoName(MyStoredValue::toStore(*name, shutter->getIoName()));
        shutter->setDownTimeout(down->time());
        shutter->setUpTimeout(up->time());
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
    return true;
}
