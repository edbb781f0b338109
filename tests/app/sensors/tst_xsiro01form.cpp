/*
 * Checks the wind sensor dialog by a round trip: values are stored in the wind I/O, the dialog is
 * opened and worked through its widgets, and after OK or Cancel the I/O is read again. Angles and
 * speeds are stored as whole tenths, speeds in knots, while the dialog shows degrees and km/h with
 * one decimal. Much of the checking is therefore about conversion, rounding and values outside the
 * range of the boxes. One module per test is created in init() and shared by the helpers.
 */
#include "app/sensors/xsiro01form.h"
#include "core/io/mywindio.h"
#include "core/modules/bus/mysiro01module.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDoubleSpinBox>

using namespace SensorsTest;

class TestXsiro01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsOpenUnticked();
    void storedValuesComeBack_data();
    void storedValuesComeBack();
    void tickingEnablesItsRow_data();
    void tickingEnablesItsRow();
    void refreshChoice_data();
    void refreshChoice();
    void refusals_data();
    void refusals();
    void cancelWritesNothing();
    void statusAndConnection();

private:
    // Looks the I/O up by type on each call instead of keeping a pointer, so it needs m_module to
    // be set.
    MyWindIo* wind() const { return ObjectEditorsRig::io<MyWindIo>(m_module, QBaseIoDefs::TypeWindIo); }
    // Values must be stored in the I/O before this call, since the dialog loads them while being
    // built. It passes a real I/O and manager, so refusals() constructs its dialog directly.
    std::unique_ptr<Xsiro01Form> open() { return std::make_unique<Xsiro01Form>(nullptr, wind(), m_rig->manager.get()); }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    // Not owned here. The module belongs to the rig and is gone once m_rig is reset, hence the
    // null in cleanup().
    QBaseModule* m_module = nullptr;
};

void TestXsiro01Form::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = addUnderMaster(*m_rig, QBaseModuleDefs::XSIRO01);
    // A failure in init() makes Qt Test skip the test body, so the tests can use wind() without
    // checking it again.
    QVERIFY(wind());
    wind()->setIoName(QStringLiteral("Roof"));
}

void TestXsiro01Form::cleanup()
{
    m_rig.reset();
    m_module = nullptr;
}

void TestXsiro01Form::defaultsOpenUnticked()
{
    auto dialog = open();
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->size(), QSize(480, 305));
    QVERIFY(dialog->windowTitle().isEmpty());
    QCOMPARE(child<QLineEdit>(*dialog, "le_ioName")->text(), QStringLiteral("Roof"));
    // With a single I/O there is nothing to tell apart, so the name edit is not marked in red.
    QCOMPARE(child<QLineEdit>(*dialog, "le_ioName")->styleSheet(), QString());
    for (const char* name : {"ch_enableCorr", "ch_alertS", "ch_alertA"})
        QVERIFY(!child<QCheckBox>(*dialog, name)->isChecked());
    // The spin boxes follow their tick boxes: all three start disabled and at zero.
    for (const char* name : {"dsb_corr", "dsb_alertS", "dsb_alertA"}) {
        QVERIFY(!child<QDoubleSpinBox>(*dialog, name)->isEnabled());
        QCOMPARE(child<QDoubleSpinBox>(*dialog, name)->value(), 0.0);
    }
    auto* refresh = child<QComboBox>(*dialog, "cb_refresh");
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < refresh->count(); ++i) {
        texts.append(refresh->itemText(i));
        data.append(refresh->itemData(i).toInt());
    }
    QCOMPARE(texts, QStringList({"5 second", "10 second", "30 second", "1 minute"}));
    // The seconds sit in the item data and the text is for display only, so "1 minute" stands for
    // 60.
    QCOMPARE(data, QList<int>({5, 10, 30, 60}));
    // init() sets no period, so index 3 shows that a new wind I/O starts at 60 seconds.
    QCOMPARE(refresh->currentIndex(), 3);
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "dsb_alertS")->suffix(), QStringLiteral(" km/h"));
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "dsb_corr")->suffix(), QStringLiteral("°"));
    // The wind is no voice-assistant object; the status tab shows it.
    QCOMPARE(voiceRows(*dialog), 0);
    QCOMPARE(statusEntries(*dialog), addressesOf({wind()}));
}

void TestXsiro01Form::storedValuesComeBack_data()
{
    // Stored in tenths of a degree, so 1234 is shown as 123.4. The same number is used for the
    // angle alert.
    QTest::addColumn<quint32>("correction");
    QTest::addColumn<double>("correctionShown");
    QTest::addColumn<quint32>("correctionSaved");
    // Stored in tenths of a knot. With 1 knot = 1.852 km/h, 4 is 0.4 knots or 0.7408 km/h, shown
    // as 0.7.
    QTest::addColumn<quint32>("speed");
    QTest::addColumn<double>("speedShown");
    QTest::addColumn<quint32>("speedSaved");
    QTest::newRow("small values") << 5u << 0.5 << 5u << 4u << 0.7 << 4u;
    // 0.3 knots is 0.5556 km/h and must round up to 0.6; cutting off would show 0.5.
    QTest::newRow("three tenths of a knot") << 1234u << 123.4 << 1234u << 3u << 0.6 << 3u;
    // 53.9 knots is 99.82 km/h, just inside the bound of 100.
    QTest::newRow("near the top") << 3600u << 360.0 << 3600u << 539u << 99.8 << 539u;
    // Shown at the bound, kept as stored while untouched.
    QTest::newRow("above the ranges") << 4000u << 360.0 << 4000u << 600u << 100.0 << 600u;
}

// An untouched OK keeps the stored values, even those the boxes cannot show.
void TestXsiro01Form::storedValuesComeBack()
{
    QFETCH(quint32, correction);
    QFETCH(double, correctionShown);
    QFETCH(quint32, correctionSaved);
    QFETCH(quint32, speed);
    QFETCH(double, speedShown);
    QFETCH(quint32, speedSaved);
    // Correction and speed are switched on and the angle alert is left off, so the last box must
    // show its value although it is disabled.
    wind()->setUseCorrection(true);
    wind()->setCorrection(correction);
    wind()->setUseSpeedAlert(true);
    wind()->setSpeedAlertVal(speed);
    wind()->setAngleAlertVal(correction);
    auto dialog = open();
    QVERIFY(child<QDoubleSpinBox>(*dialog, "dsb_corr")->isEnabled());
    QVERIFY(child<QDoubleSpinBox>(*dialog, "dsb_alertS")->isEnabled());
    QVERIFY(!child<QDoubleSpinBox>(*dialog, "dsb_alertA")->isEnabled());
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "dsb_corr")->value(), correctionShown);
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "dsb_alertS")->value(), speedShown);
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "dsb_alertA")->value(), correctionShown);
    press(*dialog, QDialogButtonBox::Ok);
    // In the last row the box shows 360.0, which would be written as 3600. Getting 4000 back
    // proves that an untouched box is not converted and stored. The speed is alike: 100 km/h would
    // give 540, not 600.
    QCOMPARE(wind()->getCorrection(), correctionSaved);
    QCOMPARE(wind()->getSpeedAlertVal(), speedSaved);
    QCOMPARE(wind()->getAngleAlertVal(), correctionSaved);
    QVERIFY(wind()->getUseCorrection());
    QVERIFY(wind()->getUseSpeedAlert());
    QVERIFY(!wind()->getUseAngleAlert());
}

void TestXsiro01Form::tickingEnablesItsRow_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("spin");
    QTest::newRow("correction") << "ch_enableCorr" << "dsb_corr";
    QTest::newRow("speed") << "ch_alertS" << "dsb_alertS";
    QTest::newRow("angle") << "ch_alertA" << "dsb_alertA";
}

// A value typed while ticked stays after unticking and is written on OK,
// with the use flag off.
void TestXsiro01Form::tickingEnablesItsRow()
{
    QFETCH(QString, box);
    QFETCH(QString, spin);
    auto dialog = open();
    auto* tick = child<QCheckBox>(*dialog, box.toLatin1());
    auto* value = child<QDoubleSpinBox>(*dialog, spin.toLatin1());
    // The row has to be enabled first, because a disabled spin box takes no keys.
    tick->click();
    QVERIFY(value->isEnabled());
    // Selects the number so that the typed text replaces the zero instead of being inserted into
    // it.
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("18.5"));
    QCOMPARE(value->value(), 18.5);
    tick->click();
    QVERIFY(!value->isEnabled());
    QCOMPARE(value->value(), 18.5);
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(!wind()->getUseCorrection() && !wind()->getUseSpeedAlert() && !wind()->getUseAngleAlert());
    // The speed goes through the unit conversion: 18.5 / 1.852 = 9.989 knots, or 99.89 tenths,
    // which rounds to 100 where cutting off would give 99. The two angles are only scaled, 18.5 to
    // 185.
    if (spin == "dsb_alertS")
        QCOMPARE(wind()->getSpeedAlertVal(), 100u); // 18.5 km/h = 9.99 knots
    else
        QCOMPARE(spin == "dsb_corr" ? wind()->getCorrection() : wind()->getAngleAlertVal(), 185u);
}

void TestXsiro01Form::refreshChoice_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosen"); // -1: none
    QTest::addColumn<int>("saved");
    QTest::newRow("10 s kept") << 10 << 1 << -1 << 10;
    QTest::newRow("30 s to 5 s") << 30 << 2 << 0 << 5;
    // No entry carries 20, so the box has no selection. OK must then leave the period alone
    // instead of storing the empty item data as 0.
    QTest::newRow("20 s shows nothing and stays") << 20 << -1 << -1 << 20;
    QTest::newRow("20 s then a minute") << 20 << -1 << 3 << 60;
}

void TestXsiro01Form::refreshChoice()
{
    QFETCH(int, stored);
    QFETCH(int, shownIndex);
    QFETCH(int, chosen);
    QFETCH(int, saved);
    wind()->setRefreshPeriod(quint8(stored));
    auto dialog = open();
    auto* refresh = child<QComboBox>(*dialog, "cb_refresh");
    QCOMPARE(refresh->currentIndex(), shownIndex);
    // Row value -1 leaves the box as it opened; it does not mean clearing the selection.
    if (chosen >= 0)
        refresh->setCurrentIndex(chosen);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(wind()->getRefreshPeriod()), saved);
}

void TestXsiro01Form::refusals_data()
{
    QTest::addColumn<int>("model"); // module the I/O belongs to; -1 no I/O
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<QString>("text");
    QTest::newRow("no I/O") << -1 << true << "Invalid Io.";
    QTest::newRow("no task manager") << int(QBaseModuleDefs::XSIRO01) << false << "Please open a communication port.";
    QTest::newRow("environment sensor") << int(QBaseModuleDefs::XPERO01) << true << "Invalid module.";
}

void TestXsiro01Form::refusals()
{
    QFETCH(int, model);
    QFETCH(bool, withManager);
    QFETCH(QString, text);
    // Stays null for model -1, which matches neither branch below.
    QBaseIo* io = nullptr;
    // The module from init() already has the wind I/O. Another model needs a second module next to
    // it in the same rig.
    if (model == QBaseModuleDefs::XSIRO01)
        io = wind();
    else if (model >= 0)
        io = addUnderMaster(*m_rig, QBaseModuleDefs::ModuleType(model), 77)->getIo(0);
    Xsiro01Form dialog(nullptr, io, withManager ? m_rig->manager.get() : nullptr);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
    QCOMPARE(wind()->getIoName(), QStringLiteral("Roof"));
}

void TestXsiro01Form::cancelWritesNothing()
{
    m_module->setModuleName(QStringLiteral("Mast"));
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "le_ioName"), QStringLiteral("Other"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Other"));
    child<QCheckBox>(*dialog, "ch_alertA")->click();
    // Index 0 is 5 seconds, so a period written by mistake would differ from the 60 expected
    // below.
    child<QComboBox>(*dialog, "cb_refresh")->setCurrentIndex(0);
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(wind()->getIoName(), QStringLiteral("Roof"));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Mast"));
    QVERIFY(!wind()->getUseAngleAlert());
    QCOMPARE(int(wind()->getRefreshPeriod()), 60);
}

// Connected late, the dialog still follows the connection and its module's pushes.
void TestXsiro01Form::statusAndConnection()
{
    auto dialog = open();
    QVERIFY(showsConnection(*dialog, false));
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
    auto shown = [&dialog]() { return statusTexts(*dialog); };
    const QStringList before = shown();
    // The reading is put into the I/O before either push, so the unchanged texts after the first
    // push show that the dialog waits for its own module's address.
    MyWindIoStatus reading;
    reading.setSpeed(120);
    reading.setAngle(900);
    wind()->setStatus(reading);
    pushStatus(*m_rig, m_module->getAbsoluteAdr() + 1);
    QCOMPARE(shown(), before);
    pushStatus(*m_rig, m_module->getAbsoluteAdr());
    QVERIFY(shown() != before);
}

AMBERVAULT_TEST_WIDGETS(TestXsiro01Form)
#include "tst_xsiro01form.moc"
