#include "app/sensors/linq01form.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/qparamrsbus.h"
#include "core/project/myobxmanager.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QCheckBox>
#include <QStandardItemModel>

using namespace SensorsTest;

namespace Linq01FormTest {

QDialogButtonBox* buttons(QDialog& dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBoxOkCancel");
}

bool rateEnabled(QDialog& dialog, const QString& rate)
{
    auto* box = child<QComboBox>(dialog, "comboBoxBaudeRate");
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    return model->item(box->findText(rate))->isEnabled();
}

} // namespace Linq01FormTest

using namespace Linq01FormTest;

class TestLinq01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firmwareLimits_data();
    void firmwareLimits();
    void storedSettingsShowAndComeBack_data();
    void storedSettingsShowAndComeBack();
    void okWritesTheChoices();
    void cancelAndHelpWriteNothing();
    void nameKeptOnReopening_data();
    void nameKeptOnReopening();

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QLino_01Module* m_module = nullptr;
};

void TestLinq01Form::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<QLino_01Module*>(addUnderMaster(*m_rig, QBaseModuleDefs::XLINO01));
    QVERIFY(m_module);
    m_module->setModuleName(QStringLiteral("Serial"));
}

void TestLinq01Form::cleanup()
{
    m_rig.reset();
    m_module = nullptr;
}

void TestLinq01Form::firmwareLimits_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("fastRates");
    QTest::newRow("4.9") << QVersionNumber(4, 9) << false << false;
    QTest::newRow("5.0") << QVersionNumber(5, 0) << true << false;
    QTest::newRow("6") << QVersionNumber(6) << true << true;
    QTest::newRow("7.2") << QVersionNumber(7, 2) << true << true;
}

void TestLinq01Form::firmwareLimits()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, extended);
    QFETCH(bool, fastRates);
    m_module->setVersion(version);
    linq01form dialog(nullptr, *m_module);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    auto* box = child<QCheckBox>(dialog, "checkBoxExtendedMode");
    QCOMPARE(box->isEnabled(), extended);
    QCOMPARE(box->toolTip(), extended ? QString()
                                      : QStringLiteral("The extended mode is available from version 5 or higher of XLINO01!"));
    QCOMPARE(rateEnabled(dialog, "57600"), fastRates);
    QCOMPARE(rateEnabled(dialog, "115200"), fastRates);
    QVERIFY(rateEnabled(dialog, "76800"));
    auto* rates = child<QComboBox>(dialog, "comboBoxBaudeRate");
    QCOMPARE(rates->itemData(rates->findText("115200"), Qt::ToolTipRole).toString(),
             fastRates ? QString() : QStringLiteral("The baudrate 115200 bps is available from version 6 or higher of XLINO01!"));
    QCOMPARE(rates->count(), 9);
    QVERIFY(buttons(dialog)->button(QDialogButtonBox::Help));
}

void TestLinq01Form::storedSettingsShowAndComeBack_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<quint32>("saved");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("savedParity");
    QTest::newRow("9600 even") << 9600u << "9600" << 9600u << 2 << 2;
    QTest::newRow("57600 below version 6 kept") << 57600u << "57600" << 57600u << 1 << 1;
    QTest::newRow("300 shows 1200") << 300u << "1200" << 1200u << 0 << 0;
    QTest::newRow("parity out of range written as none") << 19200u << "19200" << 19200u << 7 << 0;
}

void TestLinq01Form::storedSettingsShowAndComeBack()
{
    QFETCH(quint32, rate);
    QFETCH(QString, shown);
    QFETCH(quint32, saved);
    QFETCH(int, parity);
    QFETCH(int, savedParity);
    m_module->setVersion(QVersionNumber(4));
    QParamRsBus& param = m_module->getParamRef();
    param.setBaudRate(rate);
    param.setParity(QParamRsBus::EnumParity(parity));
    param.setExtendedMode(true);
    linq01form dialog(nullptr, *m_module);
    QCOMPARE(child<QComboBox>(dialog, "comboBoxBaudeRate")->currentText(), shown);
    QCOMPARE(child<QComboBox>(dialog, "comboBoxParity")->currentIndex(), parity <= 2 ? parity : -1);
    // Ticked though the firmware lacks it: OK keeps it.
    QVERIFY(child<QCheckBox>(dialog, "checkBoxExtendedMode")->isChecked());
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(param.getBaudRate(), saved);
    QCOMPARE(int(param.getParity()), savedParity);
    QVERIFY(param.getExtendedMode());
}

void TestLinq01Form::okWritesTheChoices()
{
    m_module->setVersion(QVersionNumber(6, 1));
    QParamRsBus& param = m_module->getParamRef();
    param.setNumberOfBits(7);
    const quint8 stopBits = param.getStopBits();
    linq01form dialog(nullptr, *m_module);
    auto* rates = child<QComboBox>(dialog, "comboBoxBaudeRate");
    rates->setCurrentIndex(rates->findText("115200"));
    child<QComboBox>(dialog, "comboBoxParity")->setCurrentIndex(1);
    child<QCheckBox>(dialog, "checkBoxExtendedMode")->click();
    typeInto(child<QLineEdit>(dialog, "editName"), QStringLiteral("Heat pump link"));
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(param.getBaudRate(), 115200u);
    QCOMPARE(int(param.getParity()), 1);
    QVERIFY(param.getExtendedMode());
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Heat pump link"));
    // Fields the dialog does not show keep their values.
    QCOMPARE(int(param.getNumberOfBits()), 7);
    QCOMPARE(param.getStopBits(), stopBits);
}

void TestLinq01Form::cancelAndHelpWriteNothing()
{
    m_module->setVersion(QVersionNumber(6));
    linq01form dialog(nullptr, *m_module);
    dialog.show();
    child<QComboBox>(dialog, "comboBoxBaudeRate")->setCurrentIndex(5);
    child<QCheckBox>(dialog, "checkBoxExtendedMode")->click();
    typeInto(child<QLineEdit>(dialog, "editName"), QStringLiteral("Other"));
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Help), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Serial"));
    QVERIFY(!m_module->getParamConst().getExtendedMode());
    QCOMPARE(m_module->getParamConst().getBaudRate(), 9600u);
}

void TestLinq01Form::nameKeptOnReopening_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("renamed") << QStringLiteral("Heat pump link");
    QTest::newRow("untouched") << QString();
}

// The file keeps the serial interface's name on its first I/O, and opening
// names the module after it: a rename in the dialog reaches both, an
// untouched OK neither.
void TestLinq01Form::nameKeptOnReopening()
{
    QFETCH(QString, typed);
    QBaseIo* first = m_module->getIo(0);
    QVERIFY(first);
    first->setIoName(m_module->getModuleName());
    const QByteArray before = projectBytes(*m_rig->project);
    linq01form dialog(nullptr, *m_module);
    if (!typed.isEmpty())
        typeInto(child<QLineEdit>(dialog, "editName"), typed);
    QTest::mouseClick(buttons(dialog)->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    if (typed.isEmpty()) {
        QVERIFY(projectBytes(*m_rig->project) == before);
        return;
    }
    QCOMPARE(first->getIoName(), typed);
    QBuffer file;
    file.setData(projectBytes(*m_rig->project));
    QVERIFY(file.open(QIODevice::ReadOnly));
    MyObxManager reopened;
    MyObxFileReader reader(reopened);
    QVERIFY(reader.openObx(file, QStringLiteral("serial.obx"), false));
    const QList<QBaseModule*> serials = reopened.getModuleListByModType(QBaseModuleDefs::XLINO01);
    QCOMPARE(serials.size(), 1);
    QCOMPARE(serials.first()->getModuleName(), typed);
}

AMBERVAULT_TEST_WIDGETS(TestLinq01Form)
#include "tst_linq01form.moc"
