/*
 * Builds one titled box per I/O object of a module and keeps the boxes in step with the objects.
 * The constructor drops placeholder objects, builds the boxes, fills the selector and connects it
 * last. A table maps an I/O type to the function that makes its status widget, and some Modbus
 * I/Os get two more widgets in the same box. The selector stores each object's extended address,
 * which the filter compares to show one box or all of them. On refresh, a widget whose I/O counts
 * its status changes is asked only when that count has moved.
 */
#include "gui/status/mystatuslistwidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qelecio.h"
#include "gui/status/mybvokiostatuswidget.h"
#include "gui/status/myclockstatuswidget.h"
#include "gui/status/mycloudstatuswidget.h"
#include "gui/status/myco2iostatuswidget.h"
#include "gui/status/mycpustatuswidget.h"
#include "gui/status/mydimiostatuswidget.h"
#include "gui/status/mydmxiostatuswidget.h"
#include "gui/status/myeleciostatuswidget.h"
#include "gui/status/myemmcstoragestatuswidget.h"
#include "gui/status/myfaniostatuswidget.h"
#include "gui/status/myhumidityiostatuswidget.h"
#include "gui/status/myinputiostatuswidget.h"
#include "gui/status/myluascriptstatuswidget.h"
#include "gui/status/myluxiostatuswidget.h"
#include "gui/status/mymemstatuswidget.h"
#include "gui/status/mymodbusiostatuswidget.h"
#include "gui/status/mynepoiostatuswidget.h"
#include "gui/status/myout10viostatuswidget.h"
#include "gui/status/mypowersupplyiostatuswidget.h"
#include "gui/status/mypressureiostatuswidget.h"
#include "gui/status/mysoundiostatuswidget.h"
#include "gui/status/mytempiostatuswidget.h"
#include "gui/status/mytoriostatuswidget.h"
#include "gui/status/myvanesiostatuswidget.h"
#include "gui/status/mywindiostatuswidget.h"
#include "gui/status/myxhumocomboiostatuswidget.h"
#include "gui/status/myxseluiostatuswidget.h"
#include "gui/status/myzvbusgwstatuswidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/mygroupboxicon.h"
#include "gui/widgets/myiconcache.h"
#include "ui_mystatuslistwidget.h"

#include <QColor>
#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace MyStatusListWidgetTable {

using Factory = MyBaseStatusWidget* (*)(QWidget* parent, const MyZvIoObject* object);

// Gives the widget classes one plain function signature, so the table can hold them as pointers.
// Widget needs a constructor taking the parent, the object and two flags, showRefresh and
// showReset, both off in this list.
template <class Widget>
MyBaseStatusWidget* make(QWidget* parent, const MyZvIoObject* object)
{
    return new Widget(parent, object, false, false);
}

// A meter shows the measures its I/O handles from the start.
MyBaseStatusWidget* makeElec(QWidget* parent, const MyZvIoObject* object)
{
    // An object that is not a QElecIo gives a null cast, and the widget then starts with an empty
    // set of flags.
    const auto* io = dynamic_cast<const QElecIo*>(object);
    return new MyElecIoStatusWidget(parent, object, io ? io->getHandledValuesFlags() : QElecIo::ElecFlags(), false,
                                    false);
}

// The status widget of each I/O type; the choice never depends on the module.
const QHash<int, Factory>& factories()
{
    // Built on the first call and shared by every list afterwards. A type missing here gets no
    // box, only a warning in buildStatusWidgets(). Types drawn alike share a class, such as
    // TypeTorIo and TypeLedIo.
    static const QHash<int, Factory> table = {
        {QBaseIoDefs::TypeTorIo, &make<MyTorIoStatusWidget>},
        {QBaseIoDefs::TypeLedIo, &make<MyTorIoStatusWidget>},
        {QBaseIoDefs::TypeInputIo, &make<MyInputIoStatusWidget>},
        {QBaseIoDefs::TypeMovIo, &make<MyInputIoStatusWidget>},
        {QBaseIoDefs::TypeInputTriggerIo, &make<MyInputIoStatusWidget>},
        {QBaseIoDefs::TypeDimIo, &make<MyDimIoStatusWidget>},
        {QBaseIoDefs::TypeNepoIo, &make<MyNepoIoStatusWidget>},
        {QBaseIoDefs::TypeTempIo, &make<MyTempIoStatusWidget>},
        {QBaseIoDefs::TypeXhumoComboIo, &make<MyXhumoComboIoStatusWidget>},
        {QBaseIoDefs::TypeFanIo, &make<MyFanIoStatusWidget>},
        {QBaseIoDefs::TypeOut10VIo, &make<MyOut10vIoStatusWidget>},
        {QBaseIoDefs::TypeDmxIo, &make<MyDmxIoStatusWidget>},
        {QBaseIoDefs::TypeDaliIo, &make<MyXseluIoStatusWidget>},
        {QBaseIoDefs::TypeLuxIo, &make<MyLuxIoStatusWidget>},
        {QBaseIoDefs::TypeHumidityIo, &make<MyHumidityIoStatusWidget>},
        {QBaseIoDefs::TypePressureIo, &make<MyPressureIoStatusWidget>},
        {QBaseIoDefs::TypeCo2Io, &make<MyCo2IoStatusWidget>},
        {QBaseIoDefs::TypeWindIo, &make<MyWindIoStatusWidget>},
        {QBaseIoDefs::TypeBvokIo, &make<MyBvokIoStatusWidget>},
        {QBaseIoDefs::TypeSwingIo, &make<MyVanesIoStatusWidget>},
        {QBaseIoDefs::TypeSoundIo, &make<MySoundIoStatusWidget>},
        {QBaseIoDefs::TypeElecIo, &makeElec},
        {QBaseIoDefs::TypeHorlObj, &make<MyClockStatusWidget>},
        {QBaseIoDefs::TypePowerSupplyIo, &make<MyPowerSupplyIoStatusWidget>},
        {QBaseIoDefs::TypeVirtualCloudIo, &make<MyCloudStatusWidget>},
        {QBaseIoDefs::TypeVirtualMemoryIo, &make<MyMemStatusWidget>},
        {QBaseIoDefs::TypeVirtualStorageIo, &make<MyEmmcStorageStatusWidget>},
        {QBaseIoDefs::TypeVirtualCpuIo, &make<MyCpuStatusWidget>},
        {QBaseIoDefs::TypeVirtualZvBusGwIo, &make<MyZvBusGwStatusWidget>},
    };
    return table;
}

// A generic Modbus I/O that broadcasts its working values also shows its
// registers and its scripts.
bool showsModbusTables(const MyZvIoObject* object)
{
    // Both casts start from the same object because the subtype is read from QBaseIo and the
    // broadcast setting from MyBaseModbusIo. A failed cast gives null, and the && chain stops
    // before using it.
    const auto* io = dynamic_cast<const QBaseIo*>(object);
    const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(object);
    return io && modbusIo && io->getSubTypeIo() == QBaseIoDefs::SubTypeModbus && modbusIo->getBcstWorkingValues();
}

// The layout that receives the spacer owns it. Its expanding height takes the space left over,
// which keeps the boxes together at the top.
QSpacerItem* columnEnd()
{
    return new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace MyStatusListWidgetTable

// m_objects is a copy of the list, so the removal below leaves the caller's list as it was. The
// objects themselves are shared and must outlive this widget.
MyStatusListWidget::MyStatusListWidget(QWidget* parent, QList<MyZvIoObject*>& objects)
    : QWidget(parent), ui(new Ui::MyStatusListWidget), m_objects(objects)
{
    ui->setupUi(this);
    setMessage(QString(), QColor());
    // Null is tested before the type is read, and no null entry remains after this, so the later
    // loops use the pointers unchecked. The order of the other objects is kept.
    m_objects.erase(std::remove_if(m_objects.begin(), m_objects.end(),
                                   [](const MyZvIoObject* object) {
                                       return !object || object->getZvIoObjType() == QBaseIoDefs::TypeDummyIo;
                                   }),
                    m_objects.end());
    buildStatusWidgets();
    fillComboBox();
    ui->comboBox->setCurrentIndex(0);
    // buildStatusWidgets() leaves its boxes hidden, so this call is what makes them appear. The
    // connection comes after it; made earlier, adding the first entry to the selector would
    // already run the slot.
    showRequestedWidget(0);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyStatusListWidget::cb_comboBox_currentIndexChanged);
}

MyStatusListWidget::~MyStatusListWidget() = default;

void MyStatusListWidget::buildStatusWidgets()
{
    QWidget* content = ui->scrollAreaWidgetContents;
    // A widget accepts only one layout, so the one from the form must go before the new column is
    // installed. Deleting null is harmless.
    delete content->layout();
    auto* column = new QVBoxLayout(content);

    const QHash<int, MyStatusListWidgetTable::Factory>& factories = MyStatusListWidgetTable::factories();
    for (MyZvIoObject* object : qAsConst(m_objects)) {
        const QBaseIoDefs::TypeIo type = object->getZvIoObjType();
        const MyStatusListWidgetTable::Factory factory = factories.value(type, nullptr);
        if (!factory) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mystatuslistwidget Unhandled IO type")
                << "Unhandled IO type" << int(type);
            continue;
        }

        auto* boxLayout = new QVBoxLayout();
        // Made with this as parent, the widget passes to the box once the box takes the layout.
        MyBaseStatusWidget* widget = factory(this, object);
        boxLayout->addWidget(widget);

        auto* box = new MyGroupBoxIcon(this);
        // The icon is a square as tall as the title's font but at least 16 pixels: a font height
        // of 13 gives 16, and 20 gives 20.
        const int height = std::max(16, box->fontMetrics().height());
        const QIcon icon = MyIconCache::icon(TreeDisplayUtils::getIconName(type));
        if (!icon.isNull())
            box->setPixmap(icon.pixmap(height, height, QIcon::Normal, QIcon::Off));
        box->setTitle(TreeDisplayUtils::getNodeName(*object, false));
        boxLayout->setContentsMargins(0, 0, 0, 0);
        box->setLayout(boxLayout);
        m_boxes.insert(object, box);

        column->addWidget(box);
        box->adjustSize();
        box->hide();

        QList<MyBaseStatusWidget*> widgets{widget};
        // The type's widget shows the status alone and drew it when it was
        // made; the Modbus tables show more and are always asked.
        const auto* io = dynamic_cast<const QBaseIo*>(object);
        // Null when the object is not a QBaseIo or does not count its changes; refresh() then
        // calls the widget every time.
        const QBaseIo* counted = io && io->countsStatusChanges() ? io : nullptr;
        if (MyStatusListWidgetTable::showsModbusTables(object)) {
            widgets.append(new MyModbusIoStatusWidget(this, object, false, false));
            widgets.append(new MyLuaScriptStatusWidget(this, object, false, false));
            boxLayout->addWidget(widgets.at(1));
            boxLayout->addWidget(widgets.at(2));
            // With three items, the status widget and the register table get stretch 1 and share
            // the spare height, while the script widget, being last, gets 0.
            for (int item = 0; item < boxLayout->count(); ++item)
                boxLayout->setStretch(item, item == boxLayout->count() - 1 ? 0 : 1);
            box->adjustSize();
        }

        auto* separator = new QFrame(this);
        separator->setObjectName(QStringLiteral("FrameStatusWidget"));
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
        column->addWidget(separator);
        m_separators.insert(object, separator);

        for (MyBaseStatusWidget* shown : qAsConst(widgets)) {
            connect(shown, &MyBaseStatusWidget::askStatusRequested, this, &MyStatusListWidget::askStatusRequested);
            connect(shown, &MyBaseStatusWidget::clearRequested, this, &MyStatusListWidget::clearRequested);
            const QBaseIo* skippable = shown == widget ? counted : nullptr;
            // Only the type's own widget can be passed over. Its serial starts at the current
            // count, so the first refresh() skips it unless the status has changed since.
            m_widgets.append(Shown{shown, skippable, skippable ? skippable->getStatusSerial() : 0});
        }
    }
    column->addItem(MyStatusListWidgetTable::columnEnd());
    ui->scrollArea->adjustSize();
}

void MyStatusListWidget::fillComboBox()
{
    QComboBox* combo = ui->comboBox;
    if (m_objects.isEmpty()) {
        combo->addItem(tr("None"), QVariant::fromValue<quint64>(0));
        combo->setEnabled(false);
    } else {
        combo->addItem(tr("All"), QVariant::fromValue<quint64>(0));
        for (const MyZvIoObject* object : qAsConst(m_objects)) {
            combo->addItem(MyIconCache::icon(TreeDisplayUtils::getIconName(object->getZvIoObjType())),
                           TreeDisplayUtils::getNodeName(*object, false),
                           QVariant::fromValue<quint64>(object->getExtendedAddr()));
        }
    }
    // No object gives one entry, None, and two objects give three, so the selector stays visible.
    // A single object gives exactly two, All and itself, and there is nothing to choose between,
    // so it is hidden.
    combo->setVisible(combo->count() != 2);
}

void MyStatusListWidget::cb_comboBox_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    bool ok = false;
    // The index is not needed because the entry carries its uid. With no current entry the
    // conversion fails and 0 shows every box.
    const quint64 uid = ui->comboBox->currentData(Qt::UserRole).toULongLong(&ok);
    showRequestedWidget(ok ? uid : 0);
}

void MyStatusListWidget::showRequestedWidget(quint64 uid)
{
    const bool filter = uid != 0 && uid != ~quint64(0);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        QFrame* separator = m_separators.value(it.key());
        const bool show = !filter || uid == it.key()->getExtendedAddr();
        if (separator)
            separator->setVisible(show);
        it.value()->setVisible(show);
        if (show)
            it.value()->adjustSize();
    }
    adjustSize();
}

void MyStatusListWidget::setMessage(const QString& text, const QColor& colour)
{
    ui->lbMessage->setText(text);
    ui->lbMessage->setAlignment(Qt::AlignHCenter);
    ui->lbMessage->setVisible(!text.isEmpty());
    // An invalid colour clears the style sheet, so the red of an earlier message does not stay.
    if (colour.isValid())
        ui->lbMessage->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
    else
        ui->lbMessage->setStyleSheet(QString());
}

void MyStatusListWidget::showConnection(bool connected, const QString& notConnectedMessage)
{
    // Disabling reaches the child widgets too. Enabling does not wake a selector that
    // fillComboBox() disabled itself, since Qt keeps an explicit disable.
    setEnabled(connected);
    if (connected) {
        setToolTip(QString());
        setMessage(QString(), QColor());
        return;
    }
    setMessage(notConnectedMessage, QColor(QStringLiteral("red")));
    // The three parts are filled in by one arg() call, so a %1 inside the message stays as text
    // instead of being replaced.
    setToolTip(QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), notConnectedMessage,
                                             QStringLiteral("</font>")));
}

void MyStatusListWidget::refresh()
{
    for (Shown& shown : m_widgets) {
        if (shown.counted) {
            const quint32 serial = shown.counted->getStatusSerial();
            // Tested for equality, not order, so a serial that wraps from 4294967295 to 0 still
            // counts as a change.
            if (serial == shown.serial)
                continue;
            shown.serial = serial;
        }
        shown.widget->refresh();
    }
}
