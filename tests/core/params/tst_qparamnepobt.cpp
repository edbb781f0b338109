/*
 * Checks the parameter record whose setters clamp to an upper limit and whose calcIntensity
 * derives a one-byte current figure from watt, voltage and sensitivity. The clamp rows name a
 * field, and one helper writes and reads that field, so a single test body serves all five. The
 * intensity rows also state whether a message is expected; a counting message handler, installed
 * around the calculation, checks that exactly one or none was logged.
 */
#include "core/params/qparamnepobt.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

enum FieldQParamNepobt { TimeUp, TimeDown, Sensitivity, Voltage, Watt };

// Writes one field of a fresh record and returns what its getter reports. The casts to quint16 and
// quint8 happen before the setter sees the value, so the rows must stay within 65535 and 255, or
// the cast would change the input before any clamping.
int setAndGetQParamNepobt(FieldQParamNepobt field, int value)
{
    QParamNepobt param;
    switch (field) {
    case TimeUp:
        param.setTimeUp(quint16(value));
        return param.getUpTimeout();
    case TimeDown:
        param.setTimeDown(quint16(value));
        return param.getDownTimeout();
    case Sensitivity:
        param.setSensitivity(quint8(value));
        return param.getSensitivity();
    case Voltage:
        param.setVoltage(quint8(value));
        return param.getVoltage();
    case Watt:
        param.setWatt(quint8(value));
        return param.getWatt();
    }
    // Reached only for a number outside the five fields, since each case returns. No expected
    // value is negative, so -1 makes the comparison fail.
    return -1;
}

// Counts the messages logged while it lives and passes them on, so that
// QTest::ignoreMessage still sees them.
class MessageCounter
{
public:
    MessageCounter()
    {
        // The count is static and outlives each counter, so it starts again from 0 for every data
        // row.
        s_count = 0;
        s_previous = qInstallMessageHandler(&MessageCounter::handle);
    }
    // Runs also when a failed QCOMPARE leaves the test early, so the handler of QTest is put back
    // in any case. Counters must not overlap, because they share one saved handler.
    ~MessageCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        ++s_count;
        // qInstallMessageHandler may hand back a null pointer for the previous handler, hence the
        // check before passing the message on.
        if (s_previous)
            s_previous(type, context, message);
    }
    // A message handler is a plain function pointer without an object, so the count and the
    // previous handler have to be static.
    static int s_count;
    static QtMessageHandler s_previous;
};

int MessageCounter::s_count = 0;
QtMessageHandler MessageCounter::s_previous = nullptr;

} // namespace

// Lets the enum be a test data column through addColumn and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(FieldQParamNepobt)

class TestQParamNepobt : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void clamps_data();
    void clamps();
    void flags();
    void calcIntensity_data();
    void calcIntensity();
};

void TestQParamNepobt::defaults()
{
    const QParamNepobt param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getUpTimeout(), quint16(300));
    QCOMPARE(param.getDownTimeout(), quint16(300));
    QCOMPARE(param.getSensitivity(), quint8(5));
    QCOMPARE(param.getVoltage(), quint8(24));
    QCOMPARE(param.getWatt(), quint8(60));
    QCOMPARE(param.getRetourHaut(), false);
    QCOMPARE(param.getRetourBas(), false);
    QCOMPARE(param.getNoIntensityCheck(), false);
}

void TestQParamNepobt::clamps_data()
{
    QTest::addColumn<FieldQParamNepobt>("field");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");

    QTest::newRow("up time 0") << TimeUp << 0 << 0;
    QTest::newRow("up time below the top") << TimeUp << 599 << 599;
    QTest::newRow("up time at the top") << TimeUp << 600 << 600;
    QTest::newRow("up time above the top") << TimeUp << 601 << 600;
    // The widest number a quint16 can hold still ends at 600, so the limit is applied to the full
    // value.
    QTest::newRow("up time largest") << TimeUp << 65535 << 600;

    QTest::newRow("down time 0") << TimeDown << 0 << 0;
    QTest::newRow("down time below the top") << TimeDown << 599 << 599;
    QTest::newRow("down time at the top") << TimeDown << 600 << 600;
    QTest::newRow("down time above the top") << TimeDown << 601 << 600;
    QTest::newRow("down time largest") << TimeDown << 65535 << 600;

    QTest::newRow("sensitivity 0") << Sensitivity << 0 << 0;
    QTest::newRow("sensitivity below the top") << Sensitivity << 9 << 9;
    QTest::newRow("sensitivity at the top") << Sensitivity << 10 << 10;
    QTest::newRow("sensitivity above the top") << Sensitivity << 11 << 10;
    // Top of the byte range: 255 is cut to 10, not reduced modulo anything.
    QTest::newRow("sensitivity largest") << Sensitivity << 255 << 10;

    QTest::newRow("voltage 0") << Voltage << 0 << 0;
    QTest::newRow("voltage below the top") << Voltage << 23 << 23;
    QTest::newRow("voltage at the top") << Voltage << 24 << 24;
    QTest::newRow("voltage above the top") << Voltage << 25 << 24;
    QTest::newRow("voltage largest") << Voltage << 255 << 24;

    QTest::newRow("watt 0") << Watt << 0 << 0;
    QTest::newRow("watt below the top") << Watt << 199 << 199;
    QTest::newRow("watt at the top") << Watt << 200 << 200;
    QTest::newRow("watt above the top") << Watt << 201 << 200;
    QTest::newRow("watt largest") << Watt << 255 << 200;
}

void TestQParamNepobt::clamps()
{
    QFETCH(FieldQParamNepobt, field);
    QFETCH(int, given);
    QFETCH(int, stored);

    QCOMPARE(setAndGetQParamNepobt(field, given), stored);
}

void TestQParamNepobt::flags()
{
    QParamNepobt param;
    param.setRetourHaut(true);
    QCOMPARE(param.getRetourHaut(), true);
    QCOMPARE(param.getRetourBas(), false);
    QCOMPARE(param.getNoIntensityCheck(), false);
    param.setRetourBas(true);
    param.setNoIntensityCheck(true);
    // Clearing the first flag after the other two are set shows that they do not share storage:
    // the others must stay true.
    param.setRetourHaut(false);
    QCOMPARE(param.getRetourHaut(), false);
    QCOMPARE(param.getRetourBas(), true);
    QCOMPARE(param.getNoIntensityCheck(), true);
}

void TestQParamNepobt::calcIntensity_data()
{
    QTest::addColumn<int>("watt");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<bool>("logged");

    // base = (watt * 1400 / voltage) / 100, raised by 4 % per sensitivity
    // step away from 5, all truncated, the result taken modulo 256.
    QTest::newRow("defaults") << 60 << 24 << 5 << 35 << false;
    // 4 % of 35 is 1.4, truncated to 1, so 36. The distance from 5 counts, not its direction: 6
    // gives the same.
    QTest::newRow("one step below") << 60 << 24 << 4 << 36 << false;
    QTest::newRow("one step above") << 60 << 24 << 6 << 36 << false;
    QTest::newRow("lowest sensitivity") << 60 << 24 << 0 << 42 << false;
    QTest::newRow("highest sensitivity") << 60 << 24 << 10 << 42 << false;
    // 18200 / 24 = 758, and 758 / 100 = 7; 20 % of 7 is 1.4, cut to 1, so 8. Without the early
    // truncation it would be 7.58 * 1.2, about 9.
    QTest::newRow("division truncates twice") << 13 << 24 << 0 << 8 << false;
    QTest::newRow("too small to count") << 1 << 24 << 10 << 0 << false;
    // The product is 280000, which needs more than 16 bits; 280000 / 24 = 11666, then 116.
    QTest::newRow("24 V, top power") << 200 << 24 << 5 << 116 << false;
    // 280000 / 12 / 100 = 233, plus 20 % (46) is 279, and 279 - 256 = 23.
    QTest::newRow("sum wraps") << 200 << 12 << 0 << 23 << false;
    // 280000 / 100 = 2800, and 2800 modulo 256 is 240.
    QTest::newRow("base wraps") << 200 << 1 << 5 << 240 << false;
    QTest::newRow("raise from the wrapped base") << 200 << 1 << 10 << 32 << false;
    QTest::newRow("watt 0") << 0 << 24 << 5 << 0 << false;
    QTest::newRow("voltage 0") << 60 << 0 << 5 << 0 << true;
    // Watt 0 alone gives 0 silently, so the message expected here shows that the voltage is looked
    // at before the result is known to be 0.
    QTest::newRow("voltage 0 is checked first") << 0 << 0 << 5 << 0 << true;
}

void TestQParamNepobt::calcIntensity()
{
    QFETCH(int, watt);
    QFETCH(int, voltage);
    QFETCH(int, sensitivity);
    QFETCH(int, intensity);
    QFETCH(bool, logged);

    QParamNepobt param;
    param.setWatt(quint8(watt));
    param.setVoltage(quint8(voltage));
    param.setSensitivity(quint8(sensitivity));

    // Created after the setters, so only messages from calcIntensity are counted. ignoreMessage
    // notices a message that is missing, but not an extra one; the count covers both.
    const MessageCounter counter;
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "unable to calc intensity voltage at 0");
    QCOMPARE(int(param.calcIntensity()), intensity);
    QCOMPARE(counter.count(), logged ? 1 : 0);
}

AMBERVAULT_TEST_APPLESS(TestQParamNepobt)
#include "tst_qparamnepobt.moc"
