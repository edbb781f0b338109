/*
 * Builds one row for each register kind the I/O handles: a tick box, a clickable name and a script
 * button. All three carry the kind as a property, which the slots read from the signal's sender.
 * Ticking a box puts a default Lua item into the working copy and clearing it takes the item out;
 * the buttons are then enabled to match. The constructor builds the rows, loads the I/O with
 * signals held back and refreshes once at the end. The I/O itself changes only in saveDataToIo().
 */
#include "app/modbus/mygenmodbusiowidget.h"

#include "ui_mygenmodbusiowidget.h"

#include "app/modbus/mybaseioextrawidget.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "gui/widgets/myclickablelabel.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace MyGenModbusIoWidgetLocal {

// Module type of the generic Modbus device.
constexpr quint8 GenericModbusModuleType = 241;

// The property names are shared with kindOf(), the check box slot and the base class's script
// button slot, so they must be changed together. The two flags are kept here because the check box
// slot has no I/O to ask.
void setKindProperties(QObject* object, MyZvEnum::EnumThirdPartySensorRegisterType kind, bool inMandatory,
                       bool outMandatory)
{
    object->setProperty("LuaRegType", QVariant::fromValue(kind));
    object->setProperty("LuaInMandatory", inMandatory);
    object->setProperty("LuaOutMandatory", outMandatory);
}

// On failure kind is left as the caller set it, so the result has to be checked first.
bool kindOf(const QObject* object, MyZvEnum::EnumThirdPartySensorRegisterType& kind)
{
    if (!object)
        return false;
    const QVariant property = object->property("LuaRegType");
    if (!property.isValid() || !property.canConvert<MyZvEnum::EnumThirdPartySensorRegisterType>())
        return false;
    kind = property.value<MyZvEnum::EnumThirdPartySensorRegisterType>();
    return true;
}

} // namespace MyGenModbusIoWidgetLocal

MyGenModbusIoWidget::MyGenModbusIoWidget(QWidget* parent, const QBaseIo* io, MyBaseIoExtraWidget* extraWidget)
    : MyBaseModbusIoWidget(parent)
    , ui(new Ui::MyGenModbusIoWidget)
    , extraWidget(extraWidget)
{
    using namespace MyGenModbusIoWidgetLocal;
    ui->setupUi(this);

    const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
    if (!modbusIo) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"),
                                         QStringLiteral("MyGenModbusIoWidget only handles MyBaseModbusIo. "
                                                        "Please contact support !"),
                                         MyUserQuestion::Ok);
        return;
    }

    // A widget takes only one layout; with the old one still in place the new grid would not be
    // installed.
    delete ui->scrollAreaWidgetContents->layout();
    auto* grid = new QGridLayout(ui->scrollAreaWidgetContents);

    grid->addWidget(new QLabel(tr("Name"), ui->scrollAreaWidgetContents), 0, 0, 1, 2);
    nameEdit = new QLineEdit(io->getIoName(), ui->scrollAreaWidgetContents);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    grid->addWidget(nameEdit, 0, 2, 1, 2);
    grid->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 4);

    // Debug only: nothing in the program shows this option.
    const QString rawTip = tr("This will show raw values of ModBus registers and result of Lua script in "
                              "Ambervault and displays. This may result in some global slowdowns. For debug "
                              "purpose only");
    rawValuesCheckBox = new QCheckBox(ui->scrollAreaWidgetContents);
    rawValuesCheckBox->setObjectName(QStringLiteral("rawValuesCheckBox"));
    // Although hidden, the box carries the stored flag: saveDataToIo() writes its state back, so
    // the setting survives an edit.
    rawValuesCheckBox->setChecked(modbusIo->getBcstWorkingValues());
    rawValuesCheckBox->setToolTip(rawTip);
    auto* rawLabel = new MyClickableLabel(tr("Propagate raw ModBus values (not recommanded)"),
                                          ui->scrollAreaWidgetContents);
    rawLabel->setToolTip(rawTip);
    connect(rawLabel, &MyClickableLabel::clicked, rawValuesCheckBox, &QCheckBox::toggle);
    grid->addWidget(rawValuesCheckBox, 1, 0);
    grid->addWidget(rawLabel, 1, 1, 1, 4);
    rawValuesCheckBox->hide();
    rawLabel->hide();

    for (const RegisterType kind : modbusIo->getHandledZvRegTypesForLuaFromStatic()) {
        // The name and raw value rows make rowCount() 2, so the first kind goes into row 2 and the
        // next into row 3. It is read once per kind, before the row's widgets enlarge the grid.
        const int row = grid->rowCount();
        const bool inMandatory = modbusIo->getDefaultInScriptMandatory(kind);
        const bool outMandatory = modbusIo->getDefaultOutScriptMandatory(kind);
        const QString suffix = QString::number(static_cast<int>(kind));

        auto* box = new QCheckBox(ui->scrollAreaWidgetContents);
        box->setObjectName(QStringLiteral("cbEnable_") + suffix);
        setKindProperties(box, kind, inMandatory, outMandatory);
        connect(box, &QCheckBox::stateChanged, this, &MyGenModbusIoWidget::cb_checkbox_stateChanged);
        grid->addWidget(box, row, 0);
        enableCheckBoxes.insert(kind, box);

        auto* label = new MyClickableLabel(MyZvEnum::getThirdPartyRegisterTypeString(kind),
                                           ui->scrollAreaWidgetContents);
        label->setObjectName(QStringLiteral("lbKind_") + suffix);
        setKindProperties(label, kind, inMandatory, outMandatory);
        connect(label, &MyClickableLabel::clicked, this, &MyGenModbusIoWidget::cb_label_clicked);
        grid->addWidget(label, row, 1);
        kindLabels.insert(kind, label);

        auto* button = new QPushButton(tr("Edit script"), ui->scrollAreaWidgetContents);
        button->setObjectName(QStringLiteral("pbEditScript_") + suffix);
        setKindProperties(button, kind, inMandatory, outMandatory);
        connect(button, &QPushButton::clicked, this, &MyBaseModbusIoWidget::cb_pushButtonLua_clicked);
        grid->addWidget(button, row, 2);
        // This hash belongs to the base class, which sets the warning icons through it and reads
        // them back.
        editButtons.insert(kind, button);
    }

    // A generic device's I/O with a single kind always serves it.
    if (editButtons.size() == 1 && io->getTypeModuleOfParent() == GenericModbusModuleType) {
        const RegisterType kind = editButtons.constBegin().key();
        QCheckBox* box = enableCheckBoxes.value(kind);
        box->setChecked(true);
        box->setEnabled(false);
        kindLabels.value(kind)->setClickable(false);
    }

    if (extraWidget) {
        auto* line = new QFrame(ui->scrollAreaWidgetContents);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // A column span of -1 reaches to the right edge of the grid. rowCount() is read again for
        // the extra widget, since the line has added a row.
        grid->addWidget(line, grid->rowCount(), 0, 1, -1);
        // Ownership passes to this widget here, so the destructor does not delete the extra widget
        // itself.
        extraWidget->setParent(this);
        grid->addWidget(extraWidget, grid->rowCount(), 0, 1, -1);
    }

    // The stretching spacer lies below the last row and pushes the rows to the top.
    grid->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding), grid->rowCount() + 1, 0);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(4, 1);

    // Loading needs the finished rows, because it ticks their boxes. It does so with signals
    // blocked, so the buttons and the issue state are brought up to date by the explicit refresh.
    loadDataFromIo(io);
    refreshUi();
}

MyGenModbusIoWidget::~MyGenModbusIoWidget()
{
    // Frees only the Ui object; the widgets go with their Qt parents.
    delete ui;
}

// Replaces the whole working copy, so unsaved edits are lost. The buttons are not updated here;
// that takes a refreshUi() afterwards.
void MyGenModbusIoWidget::loadDataFromIo(const QBaseIo* io)
{
    if (!io)
        return;
    const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
    if (!modbusIo) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mygenmodbusiowidget Given IO is not a MyBaseModbusIo")
            << "Given IO is not a MyBaseModbusIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    // Built for another kind of I/O, the widget has no rows to fill.
    if (!nameEdit)
        return;
    // Holds back this widget's own ioHasIssues while the rows are half filled, including those
    // passed on from the extra widget.
    const QSignalBlocker ownBlocker(this);
    nameEdit->setText(io->getIoName());
    luaItems.clear();
    for (QCheckBox* box : qAsConst(enableCheckBoxes)) {
        // Unblocked, the change would run cb_checkbox_stateChanged() and alter luaItems in the
        // middle of the load.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
    for (const MyLuaModbusItem& item : modbusIo->getLuaItems()) {
        // An item whose kind has no row here does not enter the working copy. If two items share a
        // kind, the later one replaces the earlier.
        QCheckBox* box = enableCheckBoxes.value(item.getZvRegType());
        if (!box)
            continue;
        luaItems.insert(item.getZvRegType(), item);
        // Without the blocker the slot would overwrite the item just inserted with an empty
        // default one.
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    }
    if (extraWidget) {
        connect(extraWidget, &MyBaseIoExtraWidget::ioHasIssues, this, &MyBaseIoWidget::ioHasIssues);
        extraWidget->loadDataFromIo(io);
    }
}

void MyGenModbusIoWidget::saveDataToIo(QBaseIo* io) const
{
    if (!io)
        return;
    auto* modbusIo = dynamic_cast<MyBaseModbusIo*>(io);
    if (!modbusIo) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mygenmodbusiowidget Given IO is not a MyBaseModbusIo (191)")
            << "Given IO is not a MyBaseModbusIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    if (!nameEdit)
        return;
    io->setIoName(nameEdit->text());
    modbusIo->setBcstWorkingValues(rawValuesCheckBox->isChecked());
    // Only ticked kinds have an item, so cleared ones are missing from this list. A QHash returns
    // its values in no fixed order.
    modbusIo->setRegisterList(luaItems.values());
    if (extraWidget)
        extraWidget->saveDataToIo(io);
}

void MyGenModbusIoWidget::cb_checkbox_stateChanged(int state)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    RegisterType kind = MyZvEnum::RegisterUnknown;
    if (!box || !MyGenModbusIoWidgetLocal::kindOf(box, kind))
        return;
    if (state == Qt::Unchecked) {
        // The scripts and registers of the kind are discarded at once; ticking the box again
        // starts from the defaults, not from the earlier content.
        luaItems.remove(kind);
    } else if (state == Qt::Checked) {
        // The new item has its kind, constants and mandatory flags but no scripts or registers
        // set; the user adds those in the editor.
        MyModbusZvItem zvItem;
        zvItem.setZvRegType(kind);
        zvItem.setModbus2zvRetInfo(MyLuaModbusItem::getRegisterDescription(kind));
        MyLuaModbusItem item;
        item.setModbusZvItem(zvItem);
        item.setZvLuaConstants(MyLuaModbusItem::getZvRegAndConstLuaList(kind));
        item.setScriptInMandatory(box->property("LuaInMandatory").toBool());
        item.setScriptOutMandatory(box->property("LuaOutMandatory").toBool());
        luaItems.insert(kind, item);
    }
    refreshUi();
}

void MyGenModbusIoWidget::cb_label_clicked()
{
    auto* label = qobject_cast<MyClickableLabel*>(sender());
    RegisterType kind = MyZvEnum::RegisterUnknown;
    if (!label || !MyGenModbusIoWidgetLocal::kindOf(label, kind))
        return;
    // Changing the box emits stateChanged, so a click on the name takes the same path as a click
    // on the box.
    if (QCheckBox* box = enableCheckBoxes.value(kind))
        box->setChecked(!box->isChecked());
}

void MyGenModbusIoWidget::refreshUi()
{
    // Runs before refreshPushButton(), which marks only enabled buttons: a button enabled later
    // would miss its warning.
    for (auto it = enableCheckBoxes.constBegin(); it != enableCheckBoxes.constEnd(); ++it) {
        if (QPushButton* button = editButtons.value(it.key()))
            button->setEnabled(luaItems.contains(it.key()));
    }
    refreshPushButton();
}
