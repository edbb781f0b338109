/*
 * Shows the measures of an electricity meter I/O and hides those the meter does not report. The
 * constructor ties each flag to its labels in m_measures, and refresh() and setupPhasesLabels()
 * both walk that table. refresh() takes one status, adds its update flags to m_availableData,
 * writes the texts that valueText() builds and then has setupPhasesLabels() show or hide labels,
 * captions and group boxes. The bit layout of the flags matters: phases and tariffs are found by
 * shifts and multiplications.
 */
#include "gui/status/myeleciostatuswidget.h"

#include "core/foundation/utils.h"
#include "core/io/qelecio.h"
#include "ui_myeleciostatuswidget.h"

#include <QtMath>

namespace MyElecIoStatusWidgetFlags {

using Flags = QFlags<MyElecIoStatus::UpdateElecType>;

// The five measures of phase n (1 to 3): each per-phase flag of phase 2 is
// that of phase 1 shifted left once, phase 3 twice.
Flags phase(int n)
{
    // The mask has bits 2, 5, 8, 11 and 17 set, one per measure on phase 1. For n = 2 it becomes
    // 0x41248, bits 3, 6, 9, 12 and 18. n must stay within 1 to 3, and the mask must follow if the
    // flags are ever renumbered.
    return Flags(0x20924u << (n - 1));
}

// Decides on its own whether gbPower shows, so a power flag added to m_measures must be added here
// too, or the box stays hidden when that flag is the only one available.
const Flags powerGroup = Flags(MyElecIoStatus::UpdateElecTotalPower | MyElecIoStatus::UpdateElecConsumedPower
                               | MyElecIoStatus::UpdateElecProducedPower);
// Plays the same part for gbEnergy. The energies per phase are left out, as they count for
// gbPhases.
const Flags energyGroup = Flags(MyElecIoStatus::UpdateElecTotalEnergy | MyElecIoStatus::UpdateElecForwardEnergy
                                | MyElecIoStatus::UpdateElecReverseEnergy | MyElecIoStatus::UpdateElecTariffIndicator
                                | MyElecIoStatus::UpdateElecTotalEnergyT1 | MyElecIoStatus::UpdateElecTotalEnergyT2
                                | MyElecIoStatus::UpdateElecTotalEnergyT3 | MyElecIoStatus::UpdateElecTotalEnergyT4);

// True as soon as one wanted flag is available, where testFlag() with a combined value would ask
// for all of them.
bool any(const Flags& available, const Flags& wanted)
{
    return (available & wanted) != Flags();
}

} // namespace MyElecIoStatusWidgetFlags

MyElecIoStatusWidget::MyElecIoStatusWidget(QWidget* parent, const MyZvObject* object,
                                           const QFlags<MyElecIoStatus::UpdateElecType>& availableData,
                                           bool showRefresh, bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyElecIoStatusWidget),
      m_availableData(availableData)
{
    // Creates the labels, so it must come before m_measures copies their pointers. The labels
    // belong to the widget tree; the table does not own them.
    ui->setupUi(this);
    using E = MyElecIoStatus;
    // Per-phase measures and the frequency have no caption of their own here. The captions of the
    // phase rows depend on three flags at once and are handled in setupPhasesLabels().
    m_measures = {
        {E::UpdateElecFrequency, ui->lbFrequencyValue, nullptr},
        {E::UpdateElecVoltageL1, ui->lbVoltageL1Value, nullptr},
        {E::UpdateElecVoltageL2, ui->lbVoltageL2Value, nullptr},
        {E::UpdateElecVoltageL3, ui->lbVoltageL3Value, nullptr},
        {E::UpdateElecCurrentL1, ui->lbCurrentL1Value, nullptr},
        {E::UpdateElecCurrentL2, ui->lbCurrentL2Value, nullptr},
        {E::UpdateElecCurrentL3, ui->lbCurrentL3Value, nullptr},
        {E::UpdateElecPowerL1, ui->lbPowerL1Value, nullptr},
        {E::UpdateElecPowerL2, ui->lbPowerL2Value, nullptr},
        {E::UpdateElecPowerL3, ui->lbPowerL3Value, nullptr},
        {E::UpdateElecEnergyL1, ui->lbEnergyL1Value, nullptr},
        {E::UpdateElecEnergyL2, ui->lbEnergyL2Value, nullptr},
        {E::UpdateElecEnergyL3, ui->lbEnergyL3Value, nullptr},
        {E::UpdateElecPowerFactorL1, ui->lbPowerFactorL1Value, nullptr},
        {E::UpdateElecPowerFactorL2, ui->lbPowerFactorL2Value, nullptr},
        {E::UpdateElecPowerFactorL3, ui->lbPowerFactorL3Value, nullptr},
        {E::UpdateElecTotalPower, ui->lbTotalPowerValue, ui->lbTotalPower},
        {E::UpdateElecConsumedPower, ui->lbConsumedPowerValue, ui->lbConsumedPower},
        {E::UpdateElecProducedPower, ui->lbProducedPowerValue, ui->lbProducedPower},
        {E::UpdateElecTotalEnergy, ui->lbTotalEnergyValue, ui->lbTotalEnergy},
        {E::UpdateElecForwardEnergy, ui->lbForwardEnergyValue, ui->lbForwardEnergy},
        {E::UpdateElecReverseEnergy, ui->lbReverseEnergyValue, ui->lbReverseEnergy},
        {E::UpdateElecTariffIndicator, ui->lbTariffIndicatorValue, ui->lbTariffIndicator},
        {E::UpdateElecTotalEnergyT1, ui->lbTotalEnergyT1Value, ui->lbTotalEnergyT1},
        {E::UpdateElecTotalEnergyT2, ui->lbTotalEnergyT2Value, ui->lbTotalEnergyT2},
        {E::UpdateElecTotalEnergyT3, ui->lbTotalEnergyT3Value, ui->lbTotalEnergyT3},
        {E::UpdateElecTotalEnergyT4, ui->lbTotalEnergyT4Value, ui->lbTotalEnergyT4},
    };
    // Null when the object is not a QElecIo; refresh() then returns at once and the labels keep
    // the texts of the form.
    m_io = dynamic_cast<const QElecIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    // Hides what is not available before adjustSize(), so that hidden rows take no part in the
    // size.
    setupPhasesLabels();
    adjustSize();
    // Comes last because it needs m_io and m_measures. Called from a constructor, it runs the
    // version of this class, even for a derived object.
    refresh();
}

// Defaulted here and not in the header because the unique_ptr needs the complete Ui type to delete
// it.
MyElecIoStatusWidget::~MyElecIoStatusWidget() = default;

void MyElecIoStatusWidget::setAvailableData(const QFlags<MyElecIoStatus::UpdateElecType>& availableData)
{
    // Replaces the whole set, while refresh() only adds to it. Labels shown again keep their last
    // text.
    m_availableData = availableData;
    setupPhasesLabels();
}

void MyElecIoStatusWidget::setupPhasesLabels()
{
    using namespace MyElecIoStatusWidgetFlags;
    using E = MyElecIoStatus;
    const Flags& available = m_availableData;
    // Works from m_availableData alone and reads no status, so it can be called again at any time
    // with the same result.
    for (const Measure& measure : qAsConst(m_measures)) {
        const bool shown = available.testFlag(measure.flag);
        measure.value->setVisible(shown);
        if (measure.caption)
            measure.caption->setVisible(shown);
    }
    // A row caption by any phase of its measure.
    const struct {
        QLabel* caption;
        E::UpdateElecType l1;
    } rows[] = {
        {ui->lbVoltage, E::UpdateElecVoltageL1},
        {ui->lbCurrent, E::UpdateElecCurrentL1},
        {ui->lbPower, E::UpdateElecPowerL1},
        {ui->lbEnergy, E::UpdateElecEnergyL1},
        {ui->lbPowerFactor, E::UpdateElecPowerFactorL1},
    };
    // Gathers the flags of all five rows in the loop, to decide below on the whole phase box.
    Flags perPhase;
    for (const auto& row : rows) {
        // Multiplying by 7 is the flag plus its double and its quadruple: 4 * 7 = 28, which is
        // bits 2, 3 and 4. It holds only while row.l1 is a single bit.
        const Flags phases = Flags(quint32(row.l1) * 7u); // L1, L2 and L3 are three adjacent bits
        row.caption->setVisible(any(available, phases));
        perPhase |= phases;
    }
    // A phase heading needs one measure on that phase. A meter reporting only L1 flags thus shows
    // the first heading and not the other two.
    ui->lbPhase1->setVisible(any(available, phase(1)));
    ui->lbPhase2->setVisible(any(available, phase(2)));
    ui->lbPhase3->setVisible(any(available, phase(3)));
    // The frequency counts here as well, so a meter that reports it without any phase measure
    // still shows the box.
    ui->gbPhases->setVisible(any(available, perPhase | E::UpdateElecFrequency));
    ui->gbPower->setVisible(any(available, powerGroup));
    ui->gbEnergy->setVisible(any(available, energyGroup));
}

QString MyElecIoStatusWidget::valueText(const MyElecIoStatus& status, MyElecIoStatus::UpdateElecType flag) const
{
    using E = MyElecIoStatus;
    // The phase of a per-phase flag, from the flag of its measure on L1: the
    // three phases are adjacent bits.
    const auto phase = [flag](E::UpdateElecType l1) {
        // Anything that is neither L1 nor L2 ends up as L3, so the argument must be the L1 flag of
        // the same measure as the flag being formatted.
        return quint32(flag) == quint32(l1) ? MyZvEnum::ElecPhaseL1
            : quint32(flag) == quint32(l1) << 1 ? MyZvEnum::ElecPhaseL2
                                                 : MyZvEnum::ElecPhaseL3;
    };
    const QString watt = QStringLiteral("W");
    const QString wattHour = QStringLiteral("Wh");
    switch (flag) {
    case E::UpdateElecFrequency: return Utils::getHumanSizeString(status.getFrequency(), 1, QStringLiteral("Hz"));
    case E::UpdateElecVoltageL1:
    case E::UpdateElecVoltageL2:
    case E::UpdateElecVoltageL3:
        // The cast to int keeps the value signed; the same goes for the powers and energies below,
        // except the consumed, produced, forward and reverse ones, which are cast to uint.
        return Utils::getHumanSizeString(int(status.getVoltage(phase(E::UpdateElecVoltageL1))), QStringLiteral("V"));
    case E::UpdateElecCurrentL1:
    case E::UpdateElecCurrentL2:
    case E::UpdateElecCurrentL3: {
        // Currents come in milliamperes.
        const double ampere = status.getCurrent(phase(E::UpdateElecCurrentL1)) / 1000.0;
        // 1500 mA becomes 1.5 here; the division by 1000.0 keeps the fraction that an integer
        // division would drop.
        return Utils::getHumanSizeString(float(ampere), -1, QStringLiteral("A"));
    }
    case E::UpdateElecPowerL1:
    case E::UpdateElecPowerL2:
    case E::UpdateElecPowerL3:
        return Utils::getHumanSizeString(int(status.getPower(phase(E::UpdateElecPowerL1))), watt);
    case E::UpdateElecEnergyL1:
    case E::UpdateElecEnergyL2:
    case E::UpdateElecEnergyL3:
        return Utils::getHumanSizeString(int(status.getEnergy(phase(E::UpdateElecEnergyL1))), wattHour);
    case E::UpdateElecPowerFactorL1:
    case E::UpdateElecPowerFactorL2:
    case E::UpdateElecPowerFactorL3:
        // Has no unit and always two decimals: 0.987 gives "0.99".
        return QStringLiteral("%1").arg(double(status.getPowerFactor(phase(E::UpdateElecPowerFactorL1))), 0, 'f', 2);
    case E::UpdateElecTotalPower: return Utils::getHumanSizeString(int(status.getTotalPower()), watt);
    case E::UpdateElecConsumedPower: return Utils::getHumanSizeString(uint(status.getConsumedPower()), watt);
    case E::UpdateElecProducedPower: return Utils::getHumanSizeString(uint(status.getProducedPower()), watt);
    case E::UpdateElecTotalEnergy: return Utils::getHumanSizeString(int(status.getTotalEnergy()), wattHour);
    case E::UpdateElecForwardEnergy: return Utils::getHumanSizeString(uint(status.getForwardEnergy()), wattHour);
    case E::UpdateElecReverseEnergy: return Utils::getHumanSizeString(uint(status.getReverseEnergy()), wattHour);
    case E::UpdateElecTotalEnergyT1:
    case E::UpdateElecTotalEnergyT2:
    case E::UpdateElecTotalEnergyT3:
    case E::UpdateElecTotalEnergyT4: {
        // T1 to T4 are adjacent bits too.
        const quint8 tariff = quint8(1 + qCountTrailingZeroBits(quint32(flag) / quint32(E::UpdateElecTotalEnergyT1)));
        return Utils::getHumanSizeString(int(status.getTotalEnergyTariff(tariff)), wattHour);
    }
    case E::UpdateElecTariffIndicator: return QString::number(status.getTariffIndicator());
    // A flag without a case gives an empty text, so a new entry in m_measures needs a case here as
    // well.
    default: return QString();
    }
}

void MyElecIoStatusWidget::refresh()
{
    // Before the first status there is nothing to show, and m_availableData stays as the caller
    // gave it.
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyElecIoStatus status = m_io->getStatus();
    const QFlags<MyElecIoStatus::UpdateElecType> received = status.getUpdateFlags();
    m_availableData |= received;
    for (const Measure& measure : qAsConst(m_measures)) {
        // Only measures present in this status are rewritten; the others keep the text of an
        // earlier one.
        if (received.testFlag(measure.flag))
            measure.value->setText(valueText(status, measure.flag));
    }
    // Runs after the texts are set, so a measure received for the first time appears with its
    // value already in place.
    setupPhasesLabels();
}
