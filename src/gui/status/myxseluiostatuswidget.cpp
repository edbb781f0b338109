#include "gui/status/myxseluiostatuswidget.h"

#include "core/io/qdaliio.h"
#include "ui_myxseluiostatuswidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QGridLayout>

#include <array>

namespace MyXseluIoStatusWidgetTexts {

struct Fault
{
    quint32 bit;
    const char* title;
    // Up to three, unused ones null.
    const char* hints[3];
};

// In the order the faults are listed; bits 0x04, 0x10 and 0x40 are no fault.
const Fault faults[] = {
    {0x01, QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "The slave/driver is faulty."),
     {QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Check the wiring on the DALI bus."),
      QT_TRANSLATE_NOOP("MyXseluIoStatusWidget",
                        "Check the DALI power supply on the DALI bus (must have around 16 VDC on DA lines)."),
      QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Replace the slave/driver.")}},
    {0x02, QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "The lamp is faulty."),
     {QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Check the wiring of the lamp."),
      QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Replace the lamp.")}},
    {0x08, QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "The requested level is not handled by the slave/driver."),
     {QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Check the min/max physical values.")}},
    {0x20, QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "The requested level is resetting."), {}},
    {0x80, QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "The slave/driver has an internal power failure."),
     {QT_TRANSLATE_NOOP("MyXseluIoStatusWidget", "Check the main power or internal fuses of the slave/driver.")}},
};

QString tr(const char* text)
{
    return QCoreApplication::translate("MyXseluIoStatusWidget", text);
}

// "0%" to "255%", made once: a busy line changes some level on nearly every
// push, and sharing a ready text spares the number's formatting and two
// allocations each time.
// The name of the state label that is not shown.
const QString& idleStateLabelName()
{
    static const QString name = QStringLiteral("lbStateValueIdle");
    return name;
}

const QString& stateLabelName()
{
    static const QString name = QStringLiteral("lbStateValue");
    return name;
}

const QString& levelText(quint8 level)
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> made;
        for (int value = 0; value < int(made.size()); ++value)
            made[size_t(value)] = QString::number(value) + QLatin1Char('%');
        return made;
    }();
    return texts[level];
}

} // namespace MyXseluIoStatusWidgetTexts

MyXseluIoStatusWidget::MyXseluIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                             bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyXseluIoStatusWidget)
{
    ui->setupUi(this);
    // A level is at most "100%": sized for it once, the label changes its
    // text without asking the whole list for a new layout each time.
    QLabel* level = ui->lbLevelValue;
    level->setFixedSize(level->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2 * level->margin() + 2,
                        level->sizeHint().height());
    // The tick's label shares the text label's place in the form: one cell
    // holds both, and the one not shown is empty. Neither is ever hidden, as
    // showing a widget lays its window out again at once.
    m_stateText = ui->lbStateValue;
    m_stateTick = new QLabel(this);
    m_stateTick->setObjectName(MyXseluIoStatusWidgetTexts::idleStateLabelName());
    auto* stateCell = new QGridLayout;
    stateCell->setContentsMargins(0, 0, 0, 0);
    ui->formLayout->removeWidget(m_stateText);
    ui->formLayout->setLayout(1, QFormLayout::FieldRole, stateCell);
    stateCell->addWidget(m_stateText, 0, 0);
    stateCell->addWidget(m_stateTick, 0, 0);
    m_io = dynamic_cast<const QDaliIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyXseluIoStatusWidget::~MyXseluIoStatusWidget() = default;

QString MyXseluIoStatusWidget::getHwStateText(quint32 hwState)
{
    using namespace MyXseluIoStatusWidgetTexts;
    QString text;
    for (const Fault& fault : faults) {
        if (!(hwState & fault.bit))
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("<br>");
        text += QStringLiteral("<font color=red>") + MyXseluIoStatusWidgetTexts::tr(fault.title)
                + QStringLiteral("</font>");
        for (const char* hint : fault.hints) {
            if (hint)
                text += QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;- ") + MyXseluIoStatusWidgetTexts::tr(hint);
        }
    }
    return text;
}

void MyXseluIoStatusWidget::refresh()
{
    if (!m_io)
        return;
    // The list refreshes every widget on each push of its module, and all but
    // one DALI output then show what they showed: answered here, before any
    // drawing is set up.
    if (m_io->isInitialStatusReceived()) {
        const MyXseluIoStatus& status = m_io->getStatus();
        if (m_shownLevel == status.getValue() && m_shownHwState == quint32(status.getHwStat()))
            return;
    }
    drawStatus();
}

void MyXseluIoStatusWidget::drawStatus()
{
    if (!m_io->isInitialStatusReceived()) {
        m_shownLevel.reset();
        m_shownHwState.reset();
        ui->lbLevelValue->setText(QStringLiteral("-"));
        showStateLabel(false);
        m_stateText->setText(QStringLiteral("-"));
        return;
    }
    const MyXseluIoStatus& status = m_io->getStatus();
    if (changedSinceShown(m_shownLevel, status.getValue()))
        ui->lbLevelValue->setText(MyXseluIoStatusWidgetTexts::levelText(*m_shownLevel));
    if (!changedSinceShown(m_shownHwState, quint32(status.getHwStat())))
        return;
    const QString text = getHwStateText(*m_shownHwState);
    showStateLabel(text.isEmpty());
    if (!text.isEmpty()) {
        m_stateText->setTextFormat(Qt::RichText);
        m_stateText->setText(text);
    }
}

void MyXseluIoStatusWidget::showStateLabel(bool tick)
{
    if (m_tickShown == tick)
        return;
    m_tickShown = tick;
    QLabel* shown = tick ? m_stateTick : m_stateText;
    QLabel* idle = tick ? m_stateText : m_stateTick;
    // Renamed first, so that the name is never on two labels.
    idle->setObjectName(MyXseluIoStatusWidgetTexts::idleStateLabelName());
    shown->setObjectName(MyXseluIoStatusWidgetTexts::stateLabelName());
    // Emptied, the text label keeps its text document for the next fault.
    if (tick) {
        m_stateText->setText(QString());
        m_stateTick->setPixmap(statusPicture(QStringLiteral(":/Icons/YesVGreen")));
    } else {
        m_stateTick->setPixmap(QPixmap());
    }
}
