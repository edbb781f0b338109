#include "app/dali/mydalislavecompareform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mydalislavecompareform.h"

#include "core/foundation/myzvenum.h"
#include "core/params/myparamdalislave.h"
#include "gui/trees/treedisplayutils.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>

namespace dalislavecompare {

const QString noValue = QStringLiteral("-");
const QString redStyle = QStringLiteral("color: red");

QString hexText(quint64 value, int digits)
{
    // The prefix stays lower case; a longer value is not cut.
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString typeIconPath(int type)
{
    return TreeDisplayUtils::getDaliIconPath(MyZvEnum::DaliType(type));
}

void fillCombo(QComboBox* combo, const QList<MyDaliSlaveData>& slaves)
{
    for (const MyDaliSlaveData& slave : slaves) {
        const MyParamDaliSlave& param = slave.getParam();
        combo->addItem(MyIconCache::icon(typeIconPath(param.getDaliType())),
                       slave.getIoName() + QStringLiteral(" @ %1").arg(param.getDaliAddress()),
                       QVariant::fromValue(slave));
    }
}

MyDaliSlaveData recordAt(const QComboBox* combo, int index)
{
    const QVariant data = combo->itemData(index);
    return data.canConvert<MyDaliSlaveData>() ? data.value<MyDaliSlaveData>() : MyDaliSlaveData();
}

void selectRecord(QComboBox* combo, const MyDaliSlaveData& slave)
{
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i) {
        if (recordAt(combo, i) == slave) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace dalislavecompare

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, UiMode mode,
                                               const QList<MyDaliSlaveData>& slaves1,
                                               const QList<MyDaliSlaveData>& slaves2)
    : QDialog(parent, flags)
    , ui(new Ui::MyDaliSlaveCompareForm)
    , embedded(flags == QFlags<Qt::WindowType>())
    , m_uiMode(mode)
    , m_slaves1(slaves1)
    , m_slaves2(slaves2)
{
    setupUi();
}

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags,
                                               const MyDaliSlaveData& slave)
    : MyDaliSlaveCompareForm(parent, flags, UiModeSingle, {slave}, {})
{
    fillSlave1Combo();
    showSlave(slave.getParam());
}

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags,
                                               const MyParamDaliSlave& param)
    : MyDaliSlaveCompareForm(parent, flags, UiModeSingle, {}, {})
{
    showSlave(param);
}

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags,
                                               const MyDaliSlaveData& slave1, const QList<MyDaliSlaveData>& slaves2,
                                               const UiMode& mode)
    : MyDaliSlaveCompareForm(parent, flags, mode, {slave1}, slaves2)
{
    fillSlave1Combo();
    fillSlave2Combo();
    setSlave1(slave1);
    ui->cbSlave2->setCurrentIndex(-1);
    showSlave1(slave1);
    updateDiff();
    connectLive();
}

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags,
                                               const QList<MyDaliSlaveData>& slaves1,
                                               const QList<MyDaliSlaveData>& slaves2, const MyDaliSlaveData& slave1,
                                               const MyDaliSlaveData& slave2)
    : MyDaliSlaveCompareForm(parent, flags, UiModeCompare, slaves1, slaves2)
{
    fillSlave1Combo();
    fillSlave2Combo();
    setSlave1(slave1);
    setSlave2(slave2);
    showSlave1(slave1);
    showSlave2(slave2);
    updateDiff();
    connectLive();
}

MyDaliSlaveCompareForm::MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags,
                                               const MyDaliSlaveData& slave1, const MyDaliSlaveData& slave2,
                                               const UiMode& mode)
    : MyDaliSlaveCompareForm(parent, flags, mode, {slave1}, {slave2})
{
    fillSlave1Combo();
    fillSlave2Combo();
    setSlave1(slave1);
    setSlave2(slave2);
    showSlave1(slave1);
    showSlave2(slave2);
    updateDiff();
}

MyDaliSlaveCompareForm::~MyDaliSlaveCompareForm()
{
    delete ui;
}

void MyDaliSlaveCompareForm::setupUi()
{
    ui->setupUi(this);
    ui->lbMessage->hide();
    if (embedded)
        ui->buttonBox->hide();
    if (m_uiMode == UiModeSwap)
        ui->radBefore->setChecked(true);
    else
        ui->widRadios->hide();
    if (m_uiMode == UiModeSingle) {
        hideColumn2();
        adjustSize();
    }
    installEventFilter(this);
    if (embedded) {
        // A dialog made without flags would still be a window of its own;
        // the embedded view sits inside its holder's layout.
        setWindowFlags(Qt::Widget);
        return;
    }
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void MyDaliSlaveCompareForm::connectLive()
{
    connect(ui->cbSlave1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyDaliSlaveCompareForm::cb_cbSlave1_currentIndexChanged);
    connect(ui->cbSlave2, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyDaliSlaveCompareForm::cb_cbSlave2_currentIndexChanged);
    connect(ui->radBefore, &QRadioButton::toggled, this, &MyDaliSlaveCompareForm::cb_radBefore_toggled);
    connect(ui->radAfter, &QRadioButton::toggled, this, &MyDaliSlaveCompareForm::cb_radAfter_toggled);
}

void MyDaliSlaveCompareForm::hideColumn2()
{
    for (QWidget* cell : {static_cast<QWidget*>(ui->lbSlave2Address), static_cast<QWidget*>(ui->lbSlave2State),
                          static_cast<QWidget*>(ui->lbSlave2TypeIco), static_cast<QWidget*>(ui->lbSlave2TypeTxt),
                          static_cast<QWidget*>(ui->lbSlave2Ean), static_cast<QWidget*>(ui->lbSlave2Serial),
                          static_cast<QWidget*>(ui->lbSlave2Version), static_cast<QWidget*>(ui->lbSlave2PhysLvl),
                          static_cast<QWidget*>(ui->cbSlave2)})
        cell->hide();
}

void MyDaliSlaveCompareForm::fillSlave1Combo()
{
    dalislavecompare::fillCombo(ui->cbSlave1, m_slaves1);
}

void MyDaliSlaveCompareForm::fillSlave2Combo()
{
    dalislavecompare::fillCombo(ui->cbSlave2, m_slaves2);
}

void MyDaliSlaveCompareForm::setMessage(const QString& message)
{
    ui->lbMessage->setText(message);
    ui->lbMessage->setVisible(!message.isEmpty());
}

void MyDaliSlaveCompareForm::setButtons(const QList<QDialogButtonBox::StandardButton>& buttons)
{
    ui->buttonBox->clear();
    for (QDialogButtonBox::StandardButton button : buttons)
        ui->buttonBox->addButton(button);
}

void MyDaliSlaveCompareForm::freezeSlave1(bool freeze)
{
    ui->cbSlave1->setEnabled(!freeze);
}

void MyDaliSlaveCompareForm::freezeSlave2(bool freeze)
{
    ui->cbSlave2->setEnabled(!freeze);
}

void MyDaliSlaveCompareForm::setSlave1(const MyDaliSlaveData& slave)
{
    dalislavecompare::selectRecord(ui->cbSlave1, slave);
}

void MyDaliSlaveCompareForm::setSlave2(const MyDaliSlaveData& slave)
{
    dalislavecompare::selectRecord(ui->cbSlave2, slave);
}

MyDaliSlaveData MyDaliSlaveCompareForm::getSlave1() const
{
    return dalislavecompare::recordAt(ui->cbSlave1, ui->cbSlave1->currentIndex());
}

MyDaliSlaveData MyDaliSlaveCompareForm::getSlave2() const
{
    return dalislavecompare::recordAt(ui->cbSlave2, ui->cbSlave2->currentIndex());
}

void MyDaliSlaveCompareForm::accept()
{
    if ((m_uiMode == UiModeSwap || m_uiMode == UiModeReplace) && ui->cbSlave2->currentIndex() < 0) {
        reject();
        return;
    }
    QDialog::accept();
}

bool MyDaliSlaveCompareForm::eventFilter(QObject* watched, QEvent* event)
{
    // The embedded view must never close itself on Escape.
    if (embedded && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void MyDaliSlaveCompareForm::showValues(int column, const MyParamDaliSlave& param)
{
    const bool first = column == 1;
    const int type = param.getDaliType();
    (first ? ui->lbSlave1Address : ui->lbSlave2Address)->setText(QString::number(param.getDaliAddress()));
    (first ? ui->lbSlave1TypeIco : ui->lbSlave2TypeIco)
        ->setPixmap(MyIconCache::icon(dalislavecompare::typeIconPath(type)).pixmap(16, 16));
    (first ? ui->lbSlave1TypeTxt : ui->lbSlave2TypeTxt)
        ->setText(MyZvEnum::getDaliTypeString(quint8(type)) + QStringLiteral(" (DT%1)").arg(type));
    (first ? ui->lbSlave1Ean : ui->lbSlave2Ean)->setText(dalislavecompare::hexText(param.getDaliEAN(), 12));
    (first ? ui->lbSlave1Serial : ui->lbSlave2Serial)->setText(dalislavecompare::hexText(param.getDaliSerial(), 12));
    (first ? ui->lbSlave1Version : ui->lbSlave2Version)
        ->setText(QStringLiteral("%1,%2").arg(param.getDaliVersion()).arg(param.getDaliSubVersion()));
    (first ? ui->lbSlave1PhysLvl : ui->lbSlave2PhysLvl)->setText(QString::number(param.getPhysicalMin()));
}

void MyDaliSlaveCompareForm::clearValues(int column)
{
    const bool first = column == 1;
    for (QLabel* cell : {first ? ui->lbSlave1Address : ui->lbSlave2Address,
                         first ? ui->lbSlave1TypeIco : ui->lbSlave2TypeIco,
                         first ? ui->lbSlave1TypeTxt : ui->lbSlave2TypeTxt, first ? ui->lbSlave1Ean : ui->lbSlave2Ean,
                         first ? ui->lbSlave1Serial : ui->lbSlave2Serial,
                         first ? ui->lbSlave1Version : ui->lbSlave2Version,
                         first ? ui->lbSlave1PhysLvl : ui->lbSlave2PhysLvl})
        cell->setText(dalislavecompare::noValue);
}

void MyDaliSlaveCompareForm::showSlave(const MyParamDaliSlave& param)
{
    showValues(1, param);
    ui->lbSlave1State->hide();
    ui->lbState->hide();
    hideColumn2();
    if (embedded)
        ui->cbSlave1->hide();
}

void MyDaliSlaveCompareForm::showSlave1(const MyDaliSlaveData& slave)
{
    showSlaveIn(1, slave);
}

void MyDaliSlaveCompareForm::showSlave2(const MyDaliSlaveData& slave)
{
    showSlaveIn(2, slave);
}

QString MyDaliSlaveCompareForm::stateText(MyDaliSlaveData::Mode mode, int column)
{
    switch (mode) {
    case MyDaliSlaveData::ModePresent: return tr("PRESENT");
    case MyDaliSlaveData::ModeAway: return tr("AWAY");
    case MyDaliSlaveData::ModeNew: return tr("NEW");
    default: break;
    }
    // The second column names only the three states above.
    if (column != 1)
        return QString();
    switch (mode) {
    case MyDaliSlaveData::ModeToRemove:
    case MyDaliSlaveData::ModeWantRemove: return tr("TO BE REMOVED");
    case MyDaliSlaveData::ModeToAdd:
    case MyDaliSlaveData::ModeWantAdd: return tr("TO BE ADDED");
    case MyDaliSlaveData::ModeUnsupported: return tr("Not handled");
    case MyDaliSlaveData::ModeWantAway: return tr("TO BE SET AS AWAY");
    default: return QString();
    }
}

void MyDaliSlaveCompareForm::showSlaveIn(int column, const MyDaliSlaveData& slave)
{
    QLabel* state = column == 1 ? ui->lbSlave1State : ui->lbSlave2State;
    if (slave.getMode() == MyDaliSlaveData::ModeNone) {
        clearValues(column);
        // The second column keeps its state cell.
        if (column == 1)
            state->setText(dalislavecompare::noValue);
        return;
    }
    if (m_uiMode == UiModeBeforeAfter) {
        state->setText(column == 1 ? tr("BEFORE") : tr("AFTER"));
    } else if (m_uiMode == UiModeCompare) {
        const QString text = stateText(slave.getMode(), column);
        // A mode without a state text keeps what the column showed.
        if (text.isEmpty())
            return;
        state->setText(text);
    }
    showValues(column, slave.getParam());
}

void MyDaliSlaveCompareForm::updateDiff()
{
    const QList<QPair<QLabel*, QLabel*>> rows = {
        {ui->lbSlave1Address, ui->lbSlave2Address}, {ui->lbSlave1TypeTxt, ui->lbSlave2TypeTxt},
        {ui->lbSlave1Ean, ui->lbSlave2Ean},         {ui->lbSlave1Serial, ui->lbSlave2Serial},
        {ui->lbSlave1Version, ui->lbSlave2Version}, {ui->lbSlave1PhysLvl, ui->lbSlave2PhysLvl},
    };
    for (const auto& row : rows) {
        const QString style = row.first->text() == row.second->text() ? QString() : dalislavecompare::redStyle;
        row.first->setStyleSheet(style);
        row.second->setStyleSheet(style);
    }
}

void MyDaliSlaveCompareForm::cb_cbSlave1_currentIndexChanged(int index)
{
    if (index < 0 || index >= ui->cbSlave1->count())
        return;
    const MyDaliSlaveData slave = dalislavecompare::recordAt(ui->cbSlave1, index);
    if (m_uiMode == UiModeSwap && ui->radAfter->isChecked())
        showSlave2(slave);
    else
        showSlave1(slave);
    updateDiff();
}

void MyDaliSlaveCompareForm::cb_cbSlave2_currentIndexChanged(int index)
{
    if (index < 0 || index >= ui->cbSlave2->count())
        return;
    const MyDaliSlaveData slave = dalislavecompare::recordAt(ui->cbSlave2, index);
    if (m_uiMode == UiModeSwap && ui->radAfter->isChecked())
        showSlave1(slave);
    else
        showSlave2(slave);
    updateDiff();
}

void MyDaliSlaveCompareForm::cb_radBefore_toggled(bool checked)
{
    if (!checked)
        return;
    if (ui->cbSlave1->currentIndex() >= 0)
        showSlave1(getSlave1());
    if (ui->cbSlave2->currentIndex() >= 0)
        showSlave2(getSlave2());
    updateDiff();
}

void MyDaliSlaveCompareForm::cb_radAfter_toggled(bool checked)
{
    if (!checked)
        return;
    if (ui->cbSlave1->currentIndex() >= 0)
        showSlave2(getSlave1());
    if (ui->cbSlave2->currentIndex() >= 0)
        showSlave1(getSlave2());
    updateDiff();
}
