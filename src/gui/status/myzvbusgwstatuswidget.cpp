/*
 * Draws the status of one gateway object into the labels of a generated form. The constructor
 * narrows the object to its gateway type and calls refresh(), which does nothing until an initial
 * status has arrived. No last-shown values are kept, so each call after that sets the labels anew.
 * The picture and tooltip of the state come from a table indexed by the state's number.
 */
#include "gui/status/myzvbusgwstatuswidget.h"

#include "core/io/myvirtualzvbusgwio.h"
#include "ui_myzvbusgwstatuswidget.h"

#include <QPixmap>

#include <iterator>

namespace MyZvBusGwStatusWidgetTable {

// One row per state number. The position of a row is its key, so a new state has to go in at the
// index of its number.
struct StatePicture {
    const char* icon;
    const char* tooltip;
};

// By gateway state; a failure looks like an error.
const StatePicture states[] = {
    {":/Icons/InterroAway", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Unknown")},
    {":/Icons/NoXRed", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Error")},
    {":/Icons/YesVGreen", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Present")},
    {":/Icons/TrpvIcoUp", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Updating")},
    {":/Icons/EtageSelectedIco", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Loader mode")},
    {":/Icons/NoXRed", QT_TRANSLATE_NOOP("MyZvBusGwStatusWidget", "Error")},
};

} // namespace MyZvBusGwStatusWidgetTable

MyZvBusGwStatusWidget::MyZvBusGwStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh,
                                             bool showReset)
    : MyBaseStatusWidget(parent, object, showRefresh, showReset), ui(new Ui::MyZvBusGwStatusWidget)
{
    ui->setupUi(this);
    // Null for an object of another class, in which case refresh() returns at once.
    m_io = dynamic_cast<const MyVirtualZvBusGwIo*>(object);
    addBaseWidgetsToVerticalLayout(ui->verticalLayout);
    adjustSize();
    refresh();
}

MyZvBusGwStatusWidget::~MyZvBusGwStatusWidget() = default;

void MyZvBusGwStatusWidget::refresh()
{
    if (!m_io || !m_io->isInitialStatusReceived())
        return;
    const MyZvBusGwStatus& status = m_io->getStatus();
    ui->lbVersionValue->setText(QString::number(status.getVersion()));
    // The master's own words: the label shows them as plain text.
    const QString description = QString::fromStdString(status.getDescription());
    ui->lbDescriptionValue->setText(description.isEmpty() ? QStringLiteral("-") : description);
    if (status.getOnline()) {
        ui->lbOnlineValue->setPixmap(statusPicture(QStringLiteral(":/Icons/YesVGreen")));
        ui->lbOnlineValue->setToolTip(tr("Messages from ZV bus are forwarded to O.S."));
    } else {
        ui->lbOnlineValue->setPixmap(statusPicture(QStringLiteral(":/Icons/NoXRed")));
        ui->lbOnlineValue->setToolTip(tr("Messages from ZV bus are dropped"));
    }
    const int state = int(status.getState());
    // A state outside the table, such as 6 with its six rows, keeps the picture and tooltip set
    // before.
    if (state < 0 || state >= int(std::size(MyZvBusGwStatusWidgetTable::states)))
        return;
    const MyZvBusGwStatusWidgetTable::StatePicture& picture = MyZvBusGwStatusWidgetTable::states[state];
    ui->lbStatusValue->setPixmap(statusPicture(QString::fromLatin1(picture.icon)));
    // The table holds the source texts; they are translated here, in the context they were marked
    // with.
    ui->lbStatusValue->setToolTip(tr(picture.tooltip));
}
