#include "app/dali/xseluslaveform.h"

#include "ui_xseluslaveform.h"

#include "app/dali/mydalislavecompareform.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qdaliio.h"
#include "core/params/myparamdalislave.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

#include <iterator>

namespace xseluslaveformDetail {

// The highest level a DALI slave dims to; 255 is the bus's "mask" value.
constexpr int DimmingTop = 254;

struct DeviceType
{
    const char* text;
    const char* icon;
};

// Indexed by the DALI device type DT0 to DT8.
constexpr DeviceType DeviceTypes[] = {
    {"TL", ":/PrgIcons/DaliDt0Ico"},  {"ER", ":/PrgIcons/DaliDt1Ico"},    {"DIS", ":/PrgIcons/DaliDt2Ico"},
    {"LV", ":/PrgIcons/DaliDt3Ico"},  {"PHASE", ":/PrgIcons/DaliDt4Ico"}, {"DAC", ":/PrgIcons/DaliDt5Ico"},
    {"LED", ":/PrgIcons/DaliDt6Ico"}, {"SW", ":/PrgIcons/DaliDt7Ico"},    {"RGB", ":/PrgIcons/DaliDt8Ico"},
};
constexpr DeviceType UnknownType = {"DALI", ":/PrgIcons/DaliUnknownIco"};

const DeviceType& deviceType(unsigned char type)
{
    return type < std::size(DeviceTypes) ? DeviceTypes[type] : UnknownType;
}

} // namespace xseluslaveformDetail

xseluslaveform::xseluslaveform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::xseluslaveform)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &xseluslaveform::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &xseluslaveform::reject);
    if (!checkIoAndTaskManager(io, treatComPc))
        return;
    // The openers pass a DALI output; anything else would be read as one.
    auto* daliIo = dynamic_cast<QDaliIo*>(io);
    if (!daliIo) {
        failOpening(tr("Invalid Io."));
        return;
    }
    m_io = daliIo;

    ui->lineEditIoName->setText(m_io->getIoName());
    const MyParamDaliSlave& param = m_io->getDaliParamConst();
    ui->spinBoxMax->setValue(param.getMaxValue());
    ui->spinBoxMin->setValue(param.getMinValue());
    ui->spinBoxReset->setValue(param.getResetValue());
    ui->checkBoxMemo->setChecked(param.getRememberLastValue());

    const auto type = static_cast<unsigned char>(param.getDaliType());
    ui->lbTypeIco->setPixmap(QPixmap(getIconPath(type)));
    ui->lbTypeDesc->setText(getDeviceTypeStr(type) + QStringLiteral(" (DT%1)").arg(type) + QStringLiteral(" @ ") +
                            QString::number(param.getDaliAddress()));
    //: %1 and %2 will be replaced by values
    ui->labelDimmingRange->setText(tr("Dimming range: %1 - %2")
                                       .arg(param.getPhysicalMin())
                                       .arg(xseluslaveformDetail::DimmingTop));

    // Status pushes are matched against the output's module.
    setFrameModule(m_io->getModule());
    setFrameWidgets(nullptr, ui->tabVoice, ui->scrollAreaStatus);
    buildTabs({m_io});

    m_info = new MyDaliSlaveCompareForm(this, Qt::WindowFlags(), param);
    ui->layoutInfo->addWidget(m_info);
    ui->layoutInfo->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    connectLiveLink(m_project, m_treatComPc);
    adjustSize();
}

xseluslaveform::~xseluslaveform()
{
    if (m_info)
        m_info->deleteLater();
    delete ui;
}

void xseluslaveform::setDisableCancel(bool disable)
{
    QPushButton* cancel = ui->buttonBox->button(QDialogButtonBox::Cancel);
    if (!cancel)
        return;
    m_disableCancel = disable;
    cancel->setEnabled(!disable);
}

QString xseluslaveform::getDeviceTypeStr(unsigned char type) const
{
    return QString::fromLatin1(xseluslaveformDetail::deviceType(type).text);
}

QString xseluslaveform::getIconPath(unsigned char type) const
{
    return QString::fromLatin1(xseluslaveformDetail::deviceType(type).icon);
}

void xseluslaveform::accept()
{
    // A dialog whose opening failed has nothing to write.
    if (!m_io) {
        QDialog::reject();
        return;
    }
    const auto refuse = [](const QString& text) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
    };
    const int max = ui->spinBoxMax->value();
    const int min = ui->spinBoxMin->value();
    const int reset = ui->spinBoxReset->value();
    const int physicalMin = m_io->getDaliParamConst().getPhysicalMin();
    if (min >= max) {
        //: %1 and %2 will be replaced by values
        refuse(tr("The maximum value (%1) must be higher than the minimum value (%2)!").arg(max).arg(min));
        ui->spinBoxMax->setFocus();
        return;
    }
    if (min < physicalMin) {
        //: %1 will be replaced by values
        refuse(tr("The minimum value can not be lower than the minimum physical value (%1)!").arg(physicalMin));
        ui->spinBoxMin->setValue(physicalMin);
        ui->spinBoxMin->setFocus();
        return;
    }
    if (reset > 0 && reset < physicalMin) {
        //: %1 will be replaced by values
        refuse(tr("The reset value must be 0 or higher than the minimum physical value (%1)!").arg(physicalMin));
        ui->spinBoxReset->setValue(physicalMin);
        ui->spinBoxReset->setFocus();
        return;
    }

    m_io->setIoName(ui->lineEditIoName->text());
    MyParamDaliSlave& param = m_io->getDaliParamRef();
    param.setMaxValue(quint8(max));
    param.setMinValue(quint8(min));
    param.setResetValue(quint8(reset));
    param.setRememberLastValue(ui->checkBoxMemo->isChecked());
    if (m_voiceForm)
        m_voiceForm->accept();
    QDialog::accept();
}

void xseluslaveform::reject()
{
    if (m_disableCancel)
        return;
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}
