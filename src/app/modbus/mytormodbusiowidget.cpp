#include "app/modbus/mytormodbusiowidget.h"

#include "ui_mytormodbusiowidget.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mytormodbusio.h"

#include <QDebug>

MyTorModbusIoWidget::MyTorModbusIoWidget(QWidget* parent, const QBaseIo* io)
    : MyBaseModbusIoWidget(parent)
    , ui(new Ui::MyTorModbusIoWidget)
{
    ui->setupUi(this);
    editButtons.insert(MyZvEnum::RegisterRelayState, ui->pushButtonLuaState);
    ui->pushButtonLuaState->setProperty("LuaRegType", QVariant::fromValue(MyZvEnum::RegisterRelayState));
    connect(ui->pushButtonLuaState, &QPushButton::clicked, this, &MyBaseModbusIoWidget::cb_pushButtonLua_clicked);
    loadDataFromIo(io);
    refreshPushButton();
}

MyTorModbusIoWidget::~MyTorModbusIoWidget()
{
    delete ui;
}

void MyTorModbusIoWidget::loadDataFromIo(const QBaseIo* io)
{
    if (!io)
        return;
    const auto* relay = dynamic_cast<const MyTorModbusIo*>(io);
    if (!relay) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mytormodbusiowidget Given IO is not a MyTorModbusIo")
            << "Given IO is not a MyTorModbusIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    ui->lineEditRelayName->setText(io->getIoName());
    luaItems.clear();
    for (const MyLuaModbusItem& item : relay->getLuaItems())
        luaItems.insert(item.getZvRegType(), item);
}

void MyTorModbusIoWidget::saveDataToIo(QBaseIo* io) const
{
    if (!io)
        return;
    auto* relay = dynamic_cast<MyTorModbusIo*>(io);
    if (!relay) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mytormodbusiowidget Given IO is not a MyTorModbusIo (47)")
            << "Given IO is not a MyTorModbusIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    relay->setIoName(ui->lineEditRelayName->text());
    relay->setRegisterList(luaItems.values());
}
