/*
 * Runs a register's read or send script on typed values and prints the outcome. The constructor
 * builds a value model per valid register and an input field for it and its valid extensions;
 * edits go into the models and update whether the test button may be pressed. A press builds a
 * fresh engine, loads it with arguments and starts it, and the run reports back through the
 * engine's error and finished signals. A new press, a result, closing and destruction all give up
 * the engine through stopTest.
 */
#include "app/scripting/mymodbusluatestdialog.h"

#include "ui_mymodbusluatestdialog.h"

#include "app/scripting/mymodbusluaerrordialog.h"
#include "core/scripting/myluatestvalues.h"
#include "core/scripting/mymodbusluascript.h"
#include "core/scripting/mymodbusluaenums.h"
#include "core/scripting/mymodbusvaluemodel.h"
#include "gui/scripting/mymodbuswordfield.h"
#include "gui/widgets/myintegervalidatorlineedit.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

MyModBusLuaTestDialog::MyModBusLuaTestDialog(const QString& registerName, const QString& helpText,
                                             QList<MyModBusModel>& modbusRegs, QString readScript, QString sendScript,
                                             bool sendDirection, const QMap<int, QString>& constants, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyModBusLuaTestDialog)
    , m_helpText(helpText)
    , m_readScript(readScript)
    , m_sendScript(sendScript)
    , m_constants(constants)
{
    ui->setupUi(this);
    ui->testButton->setDefault(true);

    ui->registerNameLabel->setText(registerName);
    ui->registerNameLabel->setToolTip(m_helpText);
    // Pressing Enter on typed text adds no entry, so the list stays as filled from the constants.
    ui->registerValueInput->setInsertPolicy(QComboBox::NoInsert);
    ui->registerValueInput->setToolTip(m_helpText);
    // A constant 3 named Auto is listed as "Auto(3)" and carries 3 as its data, which
    // addSendArgument reads back.
    for (auto it = m_constants.constBegin(); it != m_constants.constEnd(); ++it)
        ui->registerValueInput->addItem(QStringLiteral("%1(%2)").arg(it.value()).arg(it.key()), it.key());

    ui->inputGroupBox->removeTab(1);
    // Connected after the list is filled, so adding the entries triggers no form check through
    // this slot.
    connect(ui->registerValueInput, &QComboBox::currentTextChanged, this,
            &MyModBusLuaTestDialog::cb_myZvRegLineEdit_textChanged);

    bool writable = false;
    bool readable = false;
    if (modbusRegs.isEmpty()) {
        ui->inputLayout->insertRow(
            0, new QLabel(QCoreApplication::translate("QDialog", "No ModBus device configured"), this));
    } else {
        for (const MyModBusModel& reg : modbusRegs) {
            if (!reg.isValid())
                continue;
            // Counts models, not positions in modbusRegs, because invalid registers get no model:
            // if the second of three is invalid, the third has index 1.
            const int modelIdx = m_valueModels.size();
            m_valueModels.append(new MyModBusValueModel(reg));
            addValueRow(reg, reg.getDescription(), modelIdx, 0);
            // Index 0 is the register itself. Valid extensions number on from 1 without gaps, so
            // valid, invalid, valid gives 1 and 2.
            int extIdx = 0;
            for (const MyModBusModel& extension : reg.getExtensionsConst()) {
                if (extension.isValid())
                    addValueRow(extension, reg.getDescription(), modelIdx, ++extIdx);
            }
            // One writable register is enough to offer the send direction, and one readable
            // register the read direction.
            writable = writable || MyModbusLuaScript::isWritable(reg);
            readable = readable || MyModbusLuaScript::isReadable(reg);
        }
        if (!writable || m_sendScript.isEmpty()) {
            ui->radioButtonInput->setChecked(true);
            ui->radioButtonOutput->setEnabled(false);
        }
        if (!readable || m_readScript.isEmpty()) {
            ui->radioButtonOutput->setChecked(true);
            ui->radioButtonInput->setEnabled(false);
        }
    }

    adjustSize();
    // Fixed once all rows are in, so later switches between the two boxes leave the window size
    // unchanged.
    setFixedSize(size());

    // The caller's direction, whatever the registers allow.
    ui->radioButtonOutput->setChecked(sendDirection);
    ui->radioButtonInput->setChecked(!sendDirection);
    // toggled is emitted only on a change, so both handlers are called directly to bring the boxes
    // and the test button in line even if the buttons already stood right.
    on_radioButtonInput_toggled(ui->radioButtonInput->isChecked());
    on_radioButtonOutput_toggled(ui->radioButtonOutput->isChecked());
}

MyModBusLuaTestDialog::~MyModBusLuaTestDialog()
{
    // The engine goes first, because the slots it is connected to use the models and widgets freed
    // next.
    stopTest();
    qDeleteAll(m_valueModels);
    delete ui;
}

void MyModBusLuaTestDialog::addValueRow(const MyModBusModel& reg, const QString& description, int modelIdx, int extIdx)
{
    const auto row = MyModBusWordField::createRow(reg, description, modelIdx, extIdx, this);
    // One slot serves the fields of all rows and tells them apart by the sender alone, so both
    // indexes have to go in through createRow.
    connect(row.second, &MyIntegerValidatorLineEdit::valueChanged, this,
            &MyModBusLuaTestDialog::cb_myModbusRegLineEdit_valueChanged);
    // The spacer stays the last row.
    ui->inputLayout->insertRow(ui->inputLayout->rowCount() - 1, row.first, row.second);
}

void MyModBusLuaTestDialog::on_radioButtonInput_toggled(bool checked)
{
    ui->inputGroupBox->setEnabled(checked);
    ui->inputGroupBox->setVisible(checked);
    ui->plainTextEdit->setToolTip(m_helpText);
    checkFormValidity();
}

void MyModBusLuaTestDialog::on_radioButtonOutput_toggled(bool checked)
{
    ui->outputGroupBox->setEnabled(checked);
    ui->outputGroupBox->setVisible(checked);
    ui->plainTextEdit->setToolTip(QString());
    checkFormValidity();
}

void MyModBusLuaTestDialog::cb_myModbusRegLineEdit_valueChanged(uint value)
{
    // Relies on sender(), so this slot must be invoked by a field's signal and not called
    // directly.
    if (MyModBusWordField::storeWord(sender(), value, m_valueModels))
        checkFormValidity();
}

void MyModBusLuaTestDialog::cb_myZvRegLineEdit_textChanged(const QString& text)
{
    Q_UNUSED(text)
    checkFormValidity();
}

void MyModBusLuaTestDialog::checkFormValidity()
{
    const bool send = ui->radioButtonOutput->isChecked();
    const bool read = ui->radioButtonInput->isChecked();
    bool enabled = false;
    // When both or neither of the buttons are checked no direction is decided, and the test button
    // stays disabled.
    if (send != read) {
        if (send) {
            // Any non-empty text enables the button; whether it makes a usable value is decided
            // only on the press, in addSendArgument.
            enabled = !ui->registerValueInput->currentText().isEmpty();
        } else {
            enabled = MyModBusWordField::allSet(m_valueModels);
        }
    }
    ui->testButton->setEnabled(enabled);
}

void MyModBusLuaTestDialog::testError(MyLuaEngine::ScriptError code, QString desc)
{
    Q_UNUSED(code)
    MyModbusLuaErrorDialog dialog(desc, this);
    // m_testEngine is left as it is here; showTestResult, the next press or closing gives it up.
    MyMessageBoxQuestion::current().exec(&dialog);
}

void MyModBusLuaTestDialog::showError(const QString& text)
{
    ui->plainTextEdit->appendHtml(QStringLiteral("<font color=red>%1</font>").arg(text));
}

bool MyModBusLuaTestDialog::addSendArgument(MyLuaEngine& engine)
{
    const QString name = ui->registerNameLabel->text();
    QComboBox* box = ui->registerValueInput;
    // Typing into the box does not move its current index, so the typed text may differ from the
    // entry the index points to. sendValue therefore gets both, and a flag for whether there is an
    // entry at all.
    const bool hasCurrent = box->count() > 0 && box->currentIndex() >= 0;
    const QVariant value = MyLuaTestValues::sendValue(box->currentText(), hasCurrent,
                                                      box->itemText(box->currentIndex()), box->currentData());
    if (!value.isValid()) {
        showError(tr("Value of %1 is not correctly set!").arg(name));
        return false;
    }
    MyLuaTestValues::addSendArgument(engine, name, value);
    return true;
}

// The script runs in the script runner while the window goes on; a press
// during a run ends it and starts again with what is shown now.
void MyModBusLuaTestDialog::on_testButton_clicked()
{
    stopTest();
    // Held by the unique_ptr until all arguments are in, so each early return below deletes the
    // engine that was never started.
    auto engine = std::make_unique<MyLuaEngine>(static_cast<QObject*>(this));
    engine->setTimeLimitMs(m_testTimeLimitMs);
    ui->plainTextEdit->clear();

    const bool send = ui->radioButtonOutput->isChecked();
    QString script;
    if (send) {
        if (!addSendArgument(*engine))
            return;
        script = m_sendScript;
    } else {
        // Arguments are added in model order. The first one that fails prints its message and ends
        // the press; continue moves on to the next model, not just out of the switch.
        for (const MyModBusValueModel* model : qAsConst(m_valueModels)) {
            switch (MyLuaTestValues::addRegisterArgument(*engine, *model)) {
            case MyLuaTestValues::ArgumentStatus::Added:
                continue;
            case MyLuaTestValues::ArgumentStatus::Missing:
                showError(tr("Value of %1 is not correctly set!").arg(model->getFullAddressDescription()));
                return;
            case MyLuaTestValues::ArgumentStatus::Unconvertible:
                showError(
                    tr("Value of %1 can not be converted for Lua script!").arg(model->getFullAddressDescription()));
                return;
            }
        }
        script = m_readScript;
    }
    m_testEngine = engine.release();
    // Remembered because the user can switch direction during the run, while the result must be
    // written out for the direction it was started with.
    m_testSend = send;
    // Connected before the start, so that no signal of the run is missed.
    connect(m_testEngine, &MyLuaEngine::error, this, &MyModBusLuaTestDialog::testError);
    connect(m_testEngine, &MyLuaEngine::finished, this, &MyModBusLuaTestDialog::showTestResult);
    m_testEngine->startScript(script);
}

void MyModBusLuaTestDialog::stopTest()
{
    // Also reached when no run was ever started, with m_testEngine still null, as on the first
    // press.
    MyLuaEngine::discard(m_testEngine, this);
}

void MyModBusLuaTestDialog::done(int result)
{
    // Accepting, rejecting and the window's close button all end in done, so stopping here covers
    // each way of closing.
    stopTest();
    QDialog::done(result);
}

void MyModBusLuaTestDialog::showTestResult(const QList<QVariant>& values)
{
    stopTest();
    // A run that returns no values at all counts as failed; otherwise m_testSend selects how the
    // values are written out.
    if (values.isEmpty()) {
        showError(tr("Lua script does not run properly!"));
        return;
    }
    ui->plainTextEdit->insertPlainText(resultText(values, m_testSend));
}

QString MyModBusLuaTestDialog::resultText(const QList<QVariant>& values, bool send) const
{
    if (send)
        return MyLuaTestValues::sendResultText(m_valueModels, values, false);
    return MyLuaTestValues::readResultText(values, m_constants, QStringLiteral("\n"));
}
