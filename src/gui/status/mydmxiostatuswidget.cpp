#include "gui/status/mydmxiostatuswidget.h"

#include "ui_mydmxiostatuswidget.h"

#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

namespace MyDmxIoStatusWidgetCells {

QLabel* cell(QWidget* parent, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

} // namespace MyDmxIoStatusWidgetCells

MyDmxIoStatusWidget::MyDmxIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                         bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyDmxIoStatusWidget)
{
    using MyDmxIoStatusWidgetCells::cell;
    ui->setupUi(this);
    QGridLayout* grid = ui->gridLayout;
    const QString headers[] = {tr("Name"), tr("Type"), tr("Value"), tr("Color cycle")};
    for (int column = 0; column < 4; ++column)
        grid->addWidget(cell(this, headers[column], Qt::AlignCenter), 0, column);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);

    m_io = dynamic_cast<const QDmxIo*>(object);
    const int channels = m_io ? m_io->getNumberOfChannel() : 0;
    for (int n = 0; n < channels; ++n) {
        grid->addWidget(cell(this, m_io->getChannelName(n), Qt::AlignRight | Qt::AlignVCenter), n + 1, 0);
        grid->addWidget(cell(this, getChannelTypeStr(m_io->getChannelType(n)), Qt::AlignCenter), n + 1, 1);
        m_valueCells.append(cell(this, QString(), Qt::AlignCenter));
        m_cycleCells.append(cell(this, QString(), Qt::AlignCenter));
        grid->addWidget(m_valueCells.last(), n + 1, 2);
        grid->addWidget(m_cycleCells.last(), n + 1, 3);
    }
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyDmxIoStatusWidget::~MyDmxIoStatusWidget() = default;

QString MyDmxIoStatusWidget::getChannelTypeStr(const QDmxIo::EnumChannelType& type)
{
    switch (type) {
    case QDmxIo::DMX_CH_RED:
        return tr("Red channel");
    case QDmxIo::DMX_CH_GREEN:
        return tr("Green channel");
    case QDmxIo::DMX_CH_BLUE:
        return tr("Blue channel");
    case QDmxIo::DMX_CH_INTENSITY:
        return tr("Intensity channel");
    case QDmxIo::DMX_CH_WHITE:
        return tr("White channel");
    }
    return QString();
}

void MyDmxIoStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const int rows = std::min(m_io->getNumberOfChannel(), int(m_valueCells.size()));
    for (int n = 0; n < rows; ++n) {
        m_valueCells.at(n)->setText(QString::number(m_io->getChannelValue(n)));
        // Bit 0x04 of a channel's state: a colour cycle runs.
        const bool cycling = (int(m_io->getChanneldmxstate(n)) & 0x04) != 0;
        m_cycleCells.at(n)->setText(cycling ? tr("Running") : tr("No"));
    }
}
