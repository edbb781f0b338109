/*
 * Edits one DMX item of a module, or creates it when OK is pressed. The constructor fills the
 * widgets before it connects their signals, so a start address counts as edited only when it
 * changes afterwards. Every change of type or start recomputes the end address and looks for a
 * clash, but merely displays the result. accept runs the same helpers again and writes names, type
 * and address only once the overlap and limit checks pass; a refusal takes a freshly added item
 * out again. Connection changes reach the status list through showLiveness.
 */
#include "app/dmx/myluxa02form.h"

#include "ui_myluxa02form.h"

#include "app/dmx/dmxdialog.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"

#include <QMetaObject>
#include <QtDebug>

namespace myluxa02form {

// One combo entry: the label shown, which is not translated, and the enum value kept as the
// entry's data, from which selectedType reads it back.
struct TypeEntry
{
    const char* text;
    MyZvEnum::EnumDmxIoType type;
};

// The item types the combo offers, in its order.
const TypeEntry typeEntries[] = {
    {"RGB", MyZvEnum::DMX_TYPE_RGB},     {"RGBI", MyZvEnum::DMX_TYPE_RGBI},
    {"RGBW", MyZvEnum::DMX_TYPE_RGBW},   {"RGBWI", MyZvEnum::DMX_TYPE_RGBWI},
    {"DMX channel", MyZvEnum::DMX_TYPE_CHANNEL},
};

// Addresses spanned by the type codes 1 to 6.
const int addressSizes[] = {3, 4, 4, 1, 1, 5};

// Offers OK alone and ignores the answer, so the caller has to return by itself afterwards.
void warn(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconWarning, title, text, MyUserQuestion::Ok);
}

} // namespace myluxa02form

MyLuxa02Form::MyLuxa02Form(QWidget* parent, MyLuxa02Module* module, QDmxIo* item, MyObxManager* project,
                           MyTreatComPc* taskManager)
    : QDialog(parent)
    , ui(new Ui::MyLuxa02Form)
    , m_module(module)
    , m_item(item)
    , m_manager(project)
    , m_comPc(taskManager)
{
    ui->setupUi(this);
    setWindowTitle(m_item ? tr("DMX slave %1").arg(m_item->getIoName()) : tr("Add a DMX slave"));
    MyWindowTitle::fit(*this);
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Without a module the constructor stops here: m_statusList and m_voiceForm stay null and no
    // signal is connected, which is why later methods test these pointers.
    if (!m_module) {
        qWarning() << "No module provided, abort opening";
        // Queued, so that the dialog is rejected from the event loop after construction; a direct
        // call would come before the caller could open it.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    DmxDialog::showModule(ui->gbModuleInfo, m_module);

    for (const myluxa02form::TypeEntry& entry : myluxa02form::typeEntries)
        ui->comboRgbType->addItem(QString::fromLatin1(entry.text), int(entry.type));
    // A new item starts as RGBI; an existing item replaces this choice just below.
    ui->comboRgbType->setCurrentIndex(ui->comboRgbType->findData(int(MyZvEnum::DMX_TYPE_RGBI)));

    QList<MyZvIoObject*> statusObjects;
    if (m_item) {
        // findData returns -1 for a type the combo does not offer, which clears the selection;
        // selectedType then falls back on the item's own type.
        ui->comboRgbType->setCurrentIndex(ui->comboRgbType->findData(int(m_item->getDmxType())));
        // A spin box clamps a value outside its range. As its signal is not connected yet,
        // m_startEdited stays false and startAddress still returns the stored number.
        ui->sbDmxAddress->setValue(m_item->getBaseAdress());
        ui->editOutputName->setText(m_item->getIoName());
        // Only the type is locked for an item in use; its name and address stay editable.
        if (m_manager && m_manager->isIoUsed(m_item)) {
            ui->comboRgbType->setEnabled(false);
            ui->comboRgbType->setToolTip(tr("This slave is used in application (links, conditions, ...).\nPlease "
                                            "remove all references to it to be able to change the type."));
        }
        statusObjects.append(m_item);
    } else {
        // The proposed number is one above the count of the module's IOs: with 4 present the name
        // ends in 5.
        ui->editOutputName->setText(tr("DMX output %1").arg(m_module->getNumberOfIo() + 1));
        // removeTab hides a page without deleting it, so the widgets on both pages can still be
        // used below.
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabStatus));
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabVoiceAssist));
    }

    m_statusList = new MyStatusListWidget(ui->scrollAreaStatus, statusObjects);
    ui->scrollAreaStatus->setWidget(m_statusList);
    // Without a task manager the caller's project still holds the voice settings.
    MyObxManager* linked = m_comPc && m_comPc->getLinkedObx() ? m_comPc->getLinkedObx() : m_manager;
    if (linked)
        m_voiceForm = DmxDialog::embedVoiceForm(this, ui->tabVoiceAssist, *linked, m_item);

    // Called by hand because the change signals are not connected yet.
    updateEndAddress();
    adjustSize();
    // The fixed minimum leaves the layout's own out; the window opens with every tab whole.
    resize(size().expandedTo(minimumSizeHint()));
    enableStatus(MyMasterLiveness::isLive(m_comPc));

    // These connections must follow the filling above, otherwise setValue would mark the start as
    // edited by the user.
    connect(ui->sbDmxAddress, qOverload<int>(&QSpinBox::valueChanged), this,
            &MyLuxa02Form::cb_sbDmxAddress_valueChanged);
    connect(ui->comboRgbType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyLuxa02Form::cb_comboRgbType_currentIndexChanged);
    if (linked)
        connect(linked, &MyObxManager::moduleStatusChanged, this, &MyLuxa02Form::cb_obx_moduleStatusChanged);
    if (m_comPc) {
        connect(m_comPc, &MyTreatComPc::connectStateChanged, this, &MyLuxa02Form::cb_treatComPc_connectStateChanged);
        MyMasterLiveness::followIdentity(m_comPc, this, [this](bool live) { showLiveness(live); });
    }
}

MyLuxa02Form::~MyLuxa02Form()
{
    delete ui;
}

int MyLuxa02Form::getAddressSize(MyZvEnum::EnumDmxIoType const& type) const
{
    // The table starts at code 1, hence the shift: code 6 reads entry 5 and gives 5 addresses,
    // while code 0 or 7 gives 1.
    const int code = int(type);
    return code >= 1 && code <= 6 ? myluxa02form::addressSizes[code - 1] : 1;
}

MyZvEnum::EnumDmxIoType MyLuxa02Form::selectedType() const
{
    // An item of a type the combo does not offer keeps its own.
    if (ui->comboRgbType->currentIndex() < 0)
        return m_item ? m_item->getDmxType() : MyZvEnum::DMX_TYPE_UNKNOWN;
    return MyZvEnum::EnumDmxIoType(ui->comboRgbType->currentData().toInt());
}

bool MyLuxa02Form::keepsItemChannels() const
{
    // An item added by the running accept still counts as new here, although its type already
    // equals the selected one.
    return m_item && !m_itemCreated && selectedType() == m_item->getDmxType();
}

quint16 MyLuxa02Form::startAddress() const
{
    if (m_item && !m_itemCreated && !m_startEdited)
        return m_item->getBaseAdress();
    return quint16(ui->sbDmxAddress->value());
}

quint16 MyLuxa02Form::endAddress() const
{
    // Kept channels span what they are, whatever their type's usual span.
    const int span = keepsItemChannels() ? qMax(1, m_item->getNumberOfChannel()) : getAddressSize(selectedType());
    // The end is inclusive: start 10 with a span of 4 ends at 13.
    return quint16(startAddress() + span - 1);
}

QDmxIo* MyLuxa02Form::isDmxAddressOverlappingOtherIos() const
{
    return DmxDialog::firstOverlappingIo(m_module, m_item, startAddress(), endAddress());
}

void MyLuxa02Form::updateEndAddress()
{
    // A clash turns the text red but leaves OK available; accept is what refuses it.
    QString text = QString::number(endAddress());
    if (const QDmxIo* conflict = isDmxAddressOverlappingOtherIos()) {
        text += QLatin1Char(' ') + QStringLiteral("(%1)").arg(
                                       //: %1 will be replaced by the name of the conflicting IO
                                       tr("Conflicts with '%1'").arg(conflict->getIoName()));
        ui->lbEndAddr->setStyleSheet(QStringLiteral("color: red"));
    } else {
        ui->lbEndAddr->setStyleSheet(QString());
    }
    ui->lbEndAddr->setText(text);
}

void MyLuxa02Form::dropCreatedItem()
{
    // Protects an item that existed before the dialog opened, which must never be removed by a
    // refusal.
    if (!m_itemCreated)
        return;
    m_module->removeIo(m_item);
    // With the pointer cleared, the next press on OK goes through the creation branch again.
    m_item = nullptr;
    m_itemCreated = false;
}

void MyLuxa02Form::accept()
{
    if (!m_module)
        return;
    const MyZvEnum::EnumDmxIoType type = selectedType();
    // The stored range, untouched, is kept as it is.
    const bool rangeKept = m_item && !m_startEdited && keepsItemChannels();
    if (!m_item) {
        m_item = m_module->addItem(type, quint16(ui->sbDmxAddress->value()));
        if (!m_item) {
            myluxa02form::warn(tr("Module full"),
                               tr("This DMX module already holds its maximum of %1 items: no item can be added.")
                                   .arg(MyLuxa02Module::MaxItems));
            return;
        }
        // Set before the checks, so that the helpers read the widgets for this item and a refusal
        // can remove it.
        m_itemCreated = true;
    }
    if (const QDmxIo* conflict = isDmxAddressOverlappingOtherIos()) {
        myluxa02form::warn(tr("Overlapping addresses"),
                           tr("You can't use these addresses because there is an address conflict with the output "
                              "named '%1'.")
                               .arg(conflict->getIoName()));
        dropCreatedItem();
        return;
    }
    // Both ends are taken before the item is modified, because the helpers read the item itself.
    const quint16 start = startAddress();
    const quint16 end = endAddress();
    // The limit is inclusive: a span of 4 starting at 508 ends at 511 and passes, starting at 509
    // it is refused.
    if (!rangeKept && end > MaxDmxAddress) {
        myluxa02form::warn(tr("Overflowing max address"),
                           tr("You can't use the base address.The resulting end address (%1) is higher than the "
                              "maximum authorized value (%2).")
                               .arg(end)
                               .arg(MaxDmxAddress));
        dropCreatedItem();
        return;
    }
    // The same type keeps the item's channels, their names and levels.
    if (!keepsItemChannels())
        m_item->setDmxType(type);
    // From here on nothing is refused, so a cancelled or refused dialog leaves the names as they
    // were.
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_item->setIoName(ui->editOutputName->text());
    m_item->setBaseAdress(start);
    if (m_voiceForm)
        m_voiceForm->accept();
    // The item now belongs to the module for good, and dropCreatedItem must no longer act on it.
    m_itemCreated = false;
    QDialog::accept();
}

void MyLuxa02Form::enableStatus(bool connected)
{
    if (m_statusList)
        DmxDialog::showConnection(m_statusList, connected);
}

void MyLuxa02Form::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void MyLuxa02Form::cb_comboRgbType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    updateEndAddress();
}

// The mark is never reset, so going back to the first number still counts as an edit and the
// address limit is then checked.
void MyLuxa02Form::cb_sbDmxAddress_valueChanged(int i)
{
    Q_UNUSED(i)
    m_startEdited = true;
    updateEndAddress();
}

void MyLuxa02Form::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    // Statuses of the other modules arrive here too and are skipped.
    if (newStatus && newStatus->getAdrAbsolue() == m_module->getAbsoluteAdr())
        refreshInterface();
}

// An open connection is not enough: the master's identity must also be accepted before the item
// shows as live.
void MyLuxa02Form::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    showLiveness(connected && MyMasterLiveness::identityLets(*m_comPc));
}

void MyLuxa02Form::showLiveness(bool live)
{
    enableStatus(live);
    // What a lost master pushed was forgotten: the status shows that at once.
    refreshInterface();
}
