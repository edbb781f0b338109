#include "app/transfer/myreplaceform.h"

#include "ui_myreplaceform.h"

#include "core/modules/qbasemoduledefs.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QGuiApplication>

namespace myreplaceform {

constexpr quint32 SerialMask = 0xFFFFFF;
constexpr quint32 TypeMask = 0xFF000000;

} // namespace myreplaceform

MyReplaceForm::MyReplaceForm(QWidget* parent, const QList<MyReplacedCardInfo>& candidates,
                             const MyReplacedCardInfo& replaced)
    : QDialog(parent)
    , ui(new Ui_MyReplaceForm)
    , m_candidates(candidates)
{
    ui->setupUi(this);
    setWindowTitle(tr("Replace module"));
    ui->labelModule->setText(replaced.getModuleName());
    ui->labelTypeValue->setText(QBaseModuleDefs::getRefName(replaced.getAbsAddr(), replaced.getVersion()));

    ui->spinBoxReplace->setRange(-1000, 16000000);
    ui->spinBoxReplace->setValue(int(replaced.getAbsAddr() & myreplaceform::SerialMask));
    m_modType = replaced.getAbsAddr() & myreplaceform::TypeMask;

    if (!m_candidates.isEmpty()) {
        ui->radComboReplace->setChecked(true);
        ui->comboReplace->setEnabled(true);
        ui->comboReplace->setFocus();
        ui->radSpinBoxReplace->setChecked(false);
        ui->spinBoxReplace->setEnabled(false);
    } else {
        ui->radSpinBoxReplace->setChecked(true);
        ui->spinBoxReplace->setEnabled(true);
        ui->spinBoxReplace->setFocus();
        ui->radComboReplace->setEnabled(false);
    }

    for (const MyReplacedCardInfo& candidate : m_candidates)
        ui->comboReplace->addItem(QBaseModuleDefs::getRefNameWithAdr(candidate.getAbsAddr(), candidate.getVersion()),
                                  QVariant::fromValue<quint32>(candidate.getAbsAddr()));

    connect(ui->radComboReplace, &QRadioButton::toggled, ui->comboReplace, &QWidget::setEnabled);
    connect(ui->radSpinBoxReplace, &QRadioButton::toggled, ui->spinBoxReplace, &QWidget::setEnabled);
}

MyReplaceForm::~MyReplaceForm()
{
    delete ui;
}

void MyReplaceForm::on_buttonBox_accepted()
{
    if (ui->radSpinBoxReplace->isChecked() && ui->spinBoxReplace->value() == 0) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, windowTitle(),
                                         tr("The serial number cannot be null"), MyUserQuestion::Ok);
        return;
    }
    accept();
}

quint32 MyReplaceForm::getReplaceAdr() const
{
    quint32 address = 0;
    if (ui->radComboReplace->isChecked()) {
        bool ok = false;
        address = ui->comboReplace->currentData().toUInt(&ok);
        if (!ok)
            address = 0;
    } else {
        // A negative serial would otherwise fill the type byte with ones.
        address = quint32(ui->spinBoxReplace->value()) & myreplaceform::SerialMask;
    }
    return address | m_modType;
}
