/*
 * Checks the enums and helper functions of MyZvEnum with Qt Test: raw value validators, display
 * texts, address building and the streamed byte forms. Nearly every test is a pair, in which the
 * _data slot fills a table and the slot of the same name fetches one row and compares. Rows carry
 * expected results as literals, and for validators and streams also the callable under test, so a
 * new enum usually needs a new row and no new logic. State that outlives a single check is the
 * message handler with its captured lines, the log budgets that init() resets, and the installed
 * translator; validators() and translatedTexts() depend on setting these up before they call
 * MyZvEnum.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myzvenum.h"
#include "support/testmain.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <functional>

namespace {

using Validator = std::function<int(qint64 raw, bool* ok)>;

// Names the raw type a validator takes and thereby picks the numbers sweep() produces. It has to
// agree with the macro wrapping the validator in the same row (U8, S32 or U32), because that macro
// casts the raw value: 256 sent through U8 would arrive as 0 and be judged as 0.
enum RawKind { RawU8, RawInt, RawU32 };

// Both ends are included, so range(0, 8) gives nine values, and a first above last gives an empty
// list.
QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> values;
    // The counter has 64 bits, so bounds near the 32-bit limits can't overflow it.
    for (qint64 v = first; v <= last; ++v)
        values << v;
    return values;
}

// Every raw value the raw type can carry around the interesting area, plus
// the values that only a truncating comparison would mistake for accepted ones.
QList<qint64> sweep(RawKind kind, const QList<qint64>& accepted)
{
    switch (kind) {
    // A byte has only 256 values, so all of them are tried and the accepted list isn't needed.
    case RawU8:
        return range(0, 255);
    case RawInt: {
        QList<qint64> values = range(-300, 300);
        // The two ends of int, and a value whose low 16 bits are all zero.
        values << INT_MIN << INT_MAX << 0x10000;
        // These differ from an accepted value only in their higher bits. For an accepted 1 they
        // are 257, -255, 65537, 16777217 and -16777215, whose low byte is 1 in each case, so a
        // validator that compared just the low byte would let them through. Some repeat values
        // from the range above, which only means they are tried twice.
        for (qint64 a : accepted)
            values << a + 256 << a - 256 << a + 0x10000 << a + 0x1000000 << a - 0x1000000;
        return values;
    }
    // Nothing is subtracted here, since an unsigned raw value can't be negative. Adding 0x80000000
    // sets the top bit: an accepted 5 becomes 0x80000005, which must not be taken for 5.
    case RawU32: {
        QList<qint64> values = range(0, 300);
        values << 0xFFFFFFFFLL << 0x80000000LL;
        for (qint64 a : accepted)
            values << a + 256 << a + 0x10000 << a + 0x80000000LL;
        return values;
    }
    }
    // Reached only when kind holds none of the three enumerators; the empty list would leave
    // validators() with nothing to try.
    return {};
}

// Collects what is logged while it lives, so that silent paths can be checked.
class LogCapture
{
public:
    // The message handler belongs to the whole process, and installing one returns the handler it
    // replaces. Qt Test's own handler gets nothing while a capture lives, so QTest::ignoreMessage
    // can't match during that time. Keep the object in a narrow scope so that its destructor puts
    // the former handler back.
    LogCapture() { m_previous = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // The list is static because a Qt message handler is a plain function without a context
    // pointer. It is shared by all captures and isn't emptied by the constructor, so a user clears
    // it before the call being watched.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    // The severity is dropped, so a debug line counts as much as a warning, and nothing is passed
    // on to the former handler.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler m_previous;
};

// Marks every text of the "MyZvEnum" context, so a test can tell which texts
// go through translation and under which context.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator() returns
    // false for an empty one. Without this override the QVERIFY in translatedTexts() would fail.
    bool isEmpty() const override { return false; }
    // Returning a null string tells Qt that this translator has no entry, so texts of other
    // contexts keep their source form. In the watched context "Off" comes back as "<Off>".
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MyZvEnum") != 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
    }
};

// Runs the writer on a fresh stream and returns the bytes it produced. The version is pinned so
// that the expected bytes don't depend on the default of the Qt release in use; the byte order is
// left at QDataStream's default, big-endian.
QByteArray streamBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    write(stream);
    return bytes;
}

}  // namespace

// The macro specialises a Qt template and so has to stand at global scope, after the unnamed
// namespace is closed. The declaration lets a type travel as a test table column, which is stored
// and fetched through the meta-type system.
Q_DECLARE_METATYPE(Validator)
Q_DECLARE_METATYPE(RawKind)
using StreamWriter = std::function<void(QDataStream&)>;
Q_DECLARE_METATYPE(StreamWriter)
using StreamReader = std::function<QString(QDataStream&)>;
Q_DECLARE_METATYPE(StreamReader)

#define U8(fn) Validator([](qint64 raw, bool* ok) { return int(MyZvEnum::fn(static_cast<quint8>(raw), ok)); })
#define S32(fn) Validator([](qint64 raw, bool* ok) { return int(MyZvEnum::fn(static_cast<int>(raw), ok)); })
#define U32(fn) Validator([](qint64 raw, bool* ok) { return int(MyZvEnum::fn(static_cast<quint32>(raw), ok)); })

class TestMyZvEnum : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    // Qt Test pairs slots by name: it runs the _data slot first, then the plain slot once for each
    // row, with init() before each of those runs. A renamed slot must therefore be renamed
    // together with its _data partner.
    void validators_data();
    void validators();

    void metaObjectKeys_data();
    void metaObjectKeys();

    void modeTexts_data();
    void modeTexts();
    void daliTypeString_data();
    void daliTypeString();
    void pulseTexts_data();
    void pulseTexts();
    void voiceAssistTexts_data();
    void voiceAssistTexts();
    void registerTypeString_data();
    void registerTypeString();
    void windDirString_data();
    void windDirString();
    void translatedTexts();
    void hashes();
    void dayOfWeekProfile_data();
    void dayOfWeekProfile();
    void pictureListDataDefaults();

    void macAddress_data();
    void macAddress();
    void ipv6LinkLocal_data();
    void ipv6LinkLocal();

    void streamWrite_data();
    void streamWrite();
    void streamRead_data();
    void streamRead();

    void registeredTypesStreamInVariant_data();
    void registeredTypesStreamInVariant();
    void variantConvertsIntToEnum();
};

// One row per validator. The values after newRow must follow the column order and have exactly the
// column types, which is why message types are cast to int and silent rows still pass an empty
// QString.
void TestMyZvEnum::validators_data()
{
    QTest::addColumn<Validator>("validator");
    QTest::addColumn<RawKind>("kind");
    QTest::addColumn<QList<qint64>>("accepted");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("logType");  // -1: rejecting logs nothing
    QTest::addColumn<QString>("logLine");  // %1 stands for the rejected value

    const int silent = -1;
    // The fallback 4 is deliberately absent from the accepted list. Raw 4 thus comes back as 4 but
    // with the flag false, the same answer as for raw 9, so a caller can tell a real mode from the
    // fallback only by the flag.
    QTest::newRow("ModeRegulation") << U8(validateModeRegulation) << RawU8 << QList<qint64>{0, 1, 2, 3, 5, 6, 7} << 4
                                    << silent << QString();
    // As with the regulation modes, raw 255 returns 255 and is still reported as rejected.
    QTest::newRow("ModeTemperature") << U8(validateModeTemperature) << RawU8 << QList<qint64>{1, 2, 5, 6} << 255
                                     << silent << QString();
    QTest::newRow("DaliType") << S32(validateDaliType) << RawInt << range(0, 8) << 0 << silent << QString();
    QTest::newRow("EnumDaliCurve") << S32(validateEnumDaliCurve) << RawInt << range(0, 1) << 0 << silent << QString();
    QTest::newRow("DaliCommitNotifyStatus")
        << S32(validateDaliCommitNotifyStatus) << RawInt << range(0, 1) << 1 << silent << QString();
    QTest::newRow("DmxType") << S32(validateDmxType) << RawInt << range(1, 6) << 0 << silent << QString();
    // Accepts 0 to 5 only, although TRIGGERED, streamed as 6 further down, also belongs to this
    // enum. The rejected number is expected in unsigned form: 0xFFFFFFFF has to be logged as
    // 4294967295, not -1.
    QTest::newRow("InputPushStatus") << U32(validateInputPushStatus) << RawU32 << range(0, 5) << 0 << int(QtDebugMsg)
                                     << QStringLiteral("Bad input push status %1");
    QTest::newRow("NepoOutStatus") << U8(validateNepoOutStatus) << RawU8 << range(0, 5) << 0 << silent << QString();
    // The accepted values form separate blocks: 0 to 8, 16 and 17, 32 to 38, and 96 to 107. The
    // full byte sweep also covers the gaps, so 9, 31 and 95 must all fall back to 0.
    QTest::newRow("StatusType") << U8(validateStatusType) << RawU8
                                << (range(0, 8) + QList<qint64>{16, 17} + range(32, 38) + range(96, 107)) << 0 << silent
                                << QString();
    // This line has no %1, so the same text is expected whichever value was rejected.
    QTest::newRow("GestureType") << U8(validateGestureType) << RawU8 << QList<qint64>{0, 4, 5} << 0 << int(QtWarningMsg)
                                 << QStringLiteral("gesture not handled reset to UP ");
    // Here the fallback is itself accepted. Raw 187 returns 187 with the flag true and no log,
    // while raw 188 also returns 187 but with the flag false and a warning. The parentheses are
    // needed: without them 187 would be streamed into the fallback column instead of being
    // appended to the list.
    QTest::newRow("WindDirection") << U8(validateWindDirection) << RawU8 << (range(160, 175) << 187) << 187
                                   << int(QtWarningMsg) << QStringLiteral("Wind direction not handled %1");
    QTest::newRow("MacBoardId") << U8(validateMacBoardId) << RawU8 << (range(1, 5) + range(7, 19)) << 0 << silent
                                << QString();
    QTest::newRow("Zv2Languages") << S32(validateZv2Languages) << RawInt << range(0, 26) << 0 << silent << QString();
    QTest::newRow("EnumFrequency") << S32(validateEnumFrequency) << RawInt << range(0, 1) << 0 << silent << QString();
    QTest::newRow("CoAskDataMonoElecSubCmd")
        << S32(validateCoAskDataMonoElecSubCmd) << RawInt << (range(1, 7) << 240) << 1 << silent << QString();
    // The sub-command lists look alike but aren't interchangeable. This one takes 240 and 242 but
    // rejects 241, the Ask variant above takes only 240 of the three, and the Set variant below
    // takes all three.
    QTest::newRow("CoDataMonoElecSubCmd")
        << S32(validateCoDataMonoElecSubCmd) << RawInt << (range(1, 7) << 240 << 242) << 1 << silent << QString();
    QTest::newRow("CoSetDataMonoElecSubCmd") << U8(validateCoSetDataMonoElecSubCmd) << RawU8
                                             << QList<qint64>{1, 5, 7, 240, 241, 242} << 1 << silent << QString();
    QTest::newRow("CoAskDataTriElecSubCmd")
        << U8(validateCoAskDataTriElecSubCmd) << RawU8 << (range(1, 7) << 240 << 241) << 1 << silent << QString();
    // Value 8 passes here, while the Ask variant for the same Tri group stops at 7.
    QTest::newRow("CoDataTriElecSubCmd") << U8(validateCoDataTriElecSubCmd) << RawU8 << (range(1, 8) << 240 << 241) << 1
                                         << silent << QString();
    QTest::newRow("CoSetDataTriElecSubCmd")
        << U8(validateCoSetDataTriElecSubCmd) << RawU8 << QList<qint64>{1, 5, 7, 240} << 1 << silent << QString();
    // The fallback 254 lies outside the accepted values, so raw 254 returns unchanged, yet is
    // flagged as rejected and logged.
    QTest::newRow("CoDataPulseSubCmd") << U8(validateCoDataPulseSubCmd) << RawU8 << (range(0, 9) << 255) << 254
                                       << int(QtDebugMsg) << QStringLiteral("Bad EnumCoDataPulseSubCmd %1");
    QTest::newRow("EnumPulse01TypePulse")
        << U8(validateEnumPulse01TypePulse) << RawU8 << (range(0, 6) << 255) << 0 << silent << QString();
    // 255 is both an accepted value and the fallback, so only the flag separates a genuine 255
    // from a rejected 4.
    QTest::newRow("EnumPulse01RefTime") << U8(validateEnumPulse01RefTime) << RawU8 << (range(0, 3) << 254 << 255) << 255
                                        << silent << QString();
    QTest::newRow("EnumPulse01SigmaPulse")
        << U8(validateEnumPulse01SigmaPulse) << RawU8 << range(0, 2) << 0 << silent << QString();
    QTest::newRow("EnumCoDataPulseRazOpt")
        << U8(validateEnumCoDataPulseRazOpt) << RawU8 << QList<qint64>{1, 2, 64, 128} << 1 << silent << QString();
    QTest::newRow("EnumCoDataPulseCounterType")
        << S32(validateEnumCoDataPulseCounterType) << RawInt << range(0, 1) << 0 << silent << QString();
    QTest::newRow("EnumCoSoundSubCmd") << U8(validateEnumCoSoundSubCmd) << RawU8
                                       << (QList<qint64>{1, 2} + range(17, 33) + QList<qint64>{160}) << 1 << silent
                                       << QString();
    QTest::newRow("OneWeekOfProfile") << U8(validateOneWeekOfProfile) << RawU8 << range(0, 8) << 0 << silent
                                      << QString();
    QTest::newRow("TreatDimSide") << S32(validateTreatDimSide) << RawInt << range(0, 2) << 0 << silent << QString();
    // The last accepted value, 37, doubles as the fallback; unknown codes end up there and not at
    // 0.
    QTest::newRow("EnumThirdPartyCodeId")
        << S32(validateEnumThirdPartyCodeId) << RawInt << range(0, 37) << 37 << silent << QString();
    QTest::newRow("EnumThirdPartySensorRegisterType")
        << U32(validateEnumThirdPartySensorRegisterType) << RawU32 << range(0, 40) << 0 << silent << QString();
    QTest::newRow("EnumModbusRamq02Type")
        << U32(validateEnumModbusRamq02Type) << RawU32 << range(0, 2) << 0 << silent << QString();
    // Only zero and single bits pass. A combination such as 3 is rejected and gives 0, even though
    // the matching flags type can hold it.
    QTest::newRow("ScreenMenuType") << U8(validateScreenMenuType) << RawU8 << QList<qint64>{0, 1, 2, 4, 8, 16, 32, 64}
                                    << 0 << silent << QString();
    QTest::newRow("ScreenSpecialPopupType")
        << U8(validateScreenSpecialPopupType) << RawU8 << QList<qint64>{0, 1, 2, 4, 8, 16, 32, 64, 128} << 0 << silent
        << QString();
    QTest::newRow("ScreenScaleRangeType")
        << U8(validateScreenScaleRangeType) << RawU8 << range(0, 3) << 0 << silent << QString();
    QTest::newRow("Xramq02ModbusError") << U8(validateXramq02ModbusError) << RawU8 << QList<qint64>{0, 1, 2, 4, 8} << 0
                                        << silent << QString();
    QTest::newRow("VoidAssistType") << U8(validateVoidAssistType) << RawU8 << range(0, 12) << 0 << silent << QString();
    // The fallback is 5, an accepted value, so a rejected clock type doesn't turn into 0.
    QTest::newRow("ClockType") << U8(validateClockType) << RawU8 << QList<qint64>{0, 5, 242, 243, 244} << 5 << silent
                               << QString();
    QTest::newRow("ElecPhaseNumber") << U8(validateElecPhaseNumber) << RawU8 << range(0, 3) << 0 << silent << QString();
}

// Tries each raw value of the sweep twice, with and without a flag pointer, and checks the
// returned number, the flag and the log. QFAIL leaves the function, so the first mismatch ends the
// row; the text in where tells which raw value it was.
void TestMyZvEnum::validators()
{
    QFETCH(Validator, validator);
    QFETCH(RawKind, kind);
    QFETCH(QList<qint64>, accepted);
    QFETCH(int, fallback);
    QFETCH(int, logType);
    QFETCH(QString, logLine);

    for (qint64 raw : sweep(kind, accepted)) {
        // Membership is looked up for each value, so a sweep entry that happens to hit another
        // accepted value is still expected to pass.
        const bool isAccepted = accepted.contains(raw);
        const int expected = isAccepted ? int(raw) : fallback;
        const bool logs = !isAccepted && logType >= 0;
        // QString::arg() prints a warning of its own when the text has no place marker, so it is
        // called only when there is one.
        const QString expectedLine = logLine.contains(QLatin1String("%1")) ? logLine.arg(raw) : logLine;

        for (bool withFlag : {true, false}) {
            const QString where = QStringLiteral("raw %1, %2 flag pointer")
                                      .arg(raw)
                                      .arg(withFlag ? QStringLiteral("with") : QStringLiteral("null"));
            bool ok = !isAccepted;  // the opposite of the answer, so a flag left alone shows
            int got = 0;
            if (logs) {
                // Each rejected value stands for a push of its own: its line is due whatever the sweep wrote before.
                MyLogRepeats::forgetBudgetsForTest();
                // The expectation has to be registered before the call. It covers one message, and
                // the test fails if that message never comes, so this proves that the line is
                // written for both flag variants.
                QTest::ignoreMessage(QtMsgType(logType), qPrintable(expectedLine));
                got = validator(raw, withFlag ? &ok : nullptr);
            } else {
                // Silence needs the capture instead, because Qt Test would merely print an
                // unexpected message and carry on. The capture ends with this block, which gives
                // Qt Test its handler back before the next logging case.
                LogCapture capture;
                // Lines caught by an earlier capture are still in the shared list.
                LogCapture::lines().clear();
                got = validator(raw, withFlag ? &ok : nullptr);
                if (!LogCapture::lines().isEmpty())
                    QFAIL(qPrintable(where + QStringLiteral(": unexpected log ") + LogCapture::lines().join('|')));
            }
            if (got != expected)
                QFAIL(qPrintable(where + QStringLiteral(": returned %1, expected %2").arg(got).arg(expected)));
            // With a null pointer there is no flag to compare; that run shows that the validator
            // returns the same number without one.
            if (withFlag && ok != isAccepted)
                QFAIL(qPrintable(where + QStringLiteral(": flag %1").arg(ok)));
        }
    }
}

// The type ids come from qMetaTypeId at compile-checked types while the names are plain text, so
// each row ties a registered type to the name under which the meta-object lists it.
void TestMyZvEnum::metaObjectKeys_data()
{
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<int>("typeId");
    QTest::addColumn<bool>("isFlag");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("ModeRegulation") << QByteArray("ModeRegulation") << qMetaTypeId<MyZvEnum::ModeRegulation>() << false
                                    << 4 << QByteArray("ModeRegulUnkown");
    QTest::newRow("ModeTemperature") << QByteArray("ModeTemperature") << qMetaTypeId<MyZvEnum::ModeTemperature>()
                                     << false << 255 << QByteArray("ModeTempUnknown");
    QTest::newRow("DaliType") << QByteArray("DaliType") << qMetaTypeId<MyZvEnum::DaliType>() << false << 4
                              << QByteArray("Type220V");
    QTest::newRow("InputPushStatus") << QByteArray("InputPushStatus") << qMetaTypeId<MyZvEnum::InputPushStatus>()
                                     << false << 3 << QByteArray("DEB_LONG");
    QTest::newRow("EnumDmxIoType") << QByteArray("EnumDmxIoType") << qMetaTypeId<MyZvEnum::EnumDmxIoType>() << false
                                   << 6 << QByteArray("DMX_TYPE_RGBWI");
    QTest::newRow("DoorStationStatuses") << QByteArray("DoorStationStatuses")
                                         << qMetaTypeId<MyZvEnum::DoorStationStatuses>() << true << (1 | 8)
                                         << QByteArray("Online|Talking");
    QTest::newRow("ScreenMenuTypes") << QByteArray("ScreenMenuTypes") << qMetaTypeId<MyZvEnum::ScreenMenuTypes>()
                                     << true << 64 << QByteArray("MenuWebradios");
    QTest::newRow("ScreenSpecialPopupTypes")
        << QByteArray("ScreenSpecialPopupTypes") << qMetaTypeId<MyZvEnum::ScreenSpecialPopupTypes>() << true
        << (2 | 128) << QByteArray("PopupDate|PopupClock");
    // The meta-object lists this one as a flag despite its singular name, so 1 | 8 = 9 must read
    // as two keys, although its validator takes only one bit at a time.
    QTest::newRow("Xramq02ModbusError") << QByteArray("Xramq02ModbusError")
                                        << qMetaTypeId<MyZvEnum::Xramq02ModbusError>() << true << (1 | 8)
                                        << QByteArray("MB_SLAVE_AWAY|MB_ERROR_FRAME");
}

void TestMyZvEnum::metaObjectKeys()
{
    QFETCH(QByteArray, enumName);
    QFETCH(int, typeId);
    QFETCH(bool, isFlag);
    QFETCH(int, value);
    QFETCH(QByteArray, key);

    // indexOfEnumerator gives -1 for a name the meta-object doesn't know, so the index is checked
    // before it is used.
    const int index = MyZvEnum::staticMetaObject.indexOfEnumerator(enumName.constData());
    QVERIFY(index >= 0);
    const QMetaEnum metaEnum = MyZvEnum::staticMetaObject.enumerator(index);
    QCOMPARE(metaEnum.isFlag(), isFlag);
    // The registered name must carry the MyZvEnum:: scope. QVariant writes that name into a stream
    // and looks the type up by it on reading.
    QCOMPARE(QByteArray(QMetaType::typeName(typeId)), "MyZvEnum::" + enumName);
    // Flag types join the names of the set bits with '|', so 9 in DoorStationStatuses becomes
    // "Online|Talking". For a plain enum valueToKey returns a null pointer on an unknown value;
    // wrapped in a QByteArray it compares as empty.
    QCOMPARE(isFlag ? metaEnum.valueToKeys(value) : QByteArray(metaEnum.valueToKey(value)), key);
}

// The first column picks the getter, because both mode enums share this table. The unknown modes,
// 4 and 255, have a key in the meta-object but no display text, just like numbers outside the
// enums.
void TestMyZvEnum::modeTexts_data()
{
    QTest::addColumn<bool>("regulation");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");  // null: no text

    QTest::newRow("regul off") << true << 0 << QStringLiteral("Off");
    QTest::newRow("regul heat") << true << 1 << QStringLiteral("Heating");
    QTest::newRow("regul cool") << true << 2 << QStringLiteral("Cooling");
    QTest::newRow("regul mix") << true << 3 << QStringLiteral("Mixed");
    QTest::newRow("regul unknown key") << true << 4 << QString();
    QTest::newRow("regul auto hvac") << true << 5 << QStringLiteral("Auto HVAC");
    QTest::newRow("regul dry") << true << 6 << QStringLiteral("Dry");
    QTest::newRow("regul fan") << true << 7 << QStringLiteral("Fan");
    QTest::newRow("regul 8") << true << 8 << QString();
    QTest::newRow("regul -1") << true << -1 << QString();
    QTest::newRow("temp absence") << false << 1 << QStringLiteral("Absence");
    QTest::newRow("temp auto") << false << 2 << QStringLiteral("Auto");
    QTest::newRow("temp comfort") << false << 5 << QStringLiteral("Comfort");
    QTest::newRow("temp frost") << false << 6 << QStringLiteral("No frost");
    QTest::newRow("temp 0") << false << 0 << QString();
    QTest::newRow("temp 3") << false << 3 << QString();
    QTest::newRow("temp unknown key") << false << 255 << QString();
}

void TestMyZvEnum::modeTexts()
{
    QFETCH(bool, regulation);
    QFETCH(int, value);
    QFETCH(QString, text);

    const QString got = regulation ? MyZvEnum::getModeRegulString(MyZvEnum::ModeRegulation(value))
                                   : MyZvEnum::getModeTempString(MyZvEnum::ModeTemperature(value));
    QCOMPARE(got, text);
    // QString treats a null and an empty string as equal, so the comparison above can't tell "no
    // text" from "empty text"; this one does.
    QCOMPARE(got.isNull(), text.isNull());
}

void TestMyZvEnum::daliTypeString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");

    // The position in the array is the type number, so index 4 is PHASE. The loop bound is a
    // literal and has to change together with the array.
    const char* names[] = {"TL", "ER", "DIS", "LV", "PHASE", "DAC", "LED", "SW", "RGB"};
    for (int i = 0; i < 9; ++i)
        QTest::addRow("%d", i) << i << QString::fromLatin1(names[i]);
    QTest::newRow("9") << 9 << QStringLiteral("DALI");
    QTest::newRow("255") << 255 << QStringLiteral("DALI");
}

void TestMyZvEnum::daliTypeString()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    // The getter takes the raw byte instead of an enum value, so 255 in the table is the highest
    // number it can be given.
    QCOMPARE(MyZvEnum::getDaliTypeString(quint8(type)), text);
}

// Unlike the mode getters, these three give a text for unlisted numbers as well, and each has its
// own wording: "Unknown Type", "Type unknown" and "unknown sigma". The rows 7 and 254 sit on both
// edges of the gap between the listed pulse types.
void TestMyZvEnum::pulseTexts_data()
{
    QTest::addColumn<int>("kind");  // 0 type, 1 reference time, 2 sigma
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("type 0") << 0 << 0 << QStringLiteral("Unused");
    QTest::newRow("type 1") << 0 << 1 << QStringLiteral("Input combination");
    QTest::newRow("type 2") << 0 << 2 << QStringLiteral("Water");
    QTest::newRow("type 3") << 0 << 3 << QStringLiteral("Electricity");
    QTest::newRow("type 4") << 0 << 4 << QStringLiteral("Gas");
    QTest::newRow("type 5") << 0 << 5 << QStringLiteral("Fuel oil");
    QTest::newRow("type 6") << 0 << 6 << QStringLiteral("Wind");
    QTest::newRow("type 255") << 0 << 255 << QStringLiteral("Other");
    QTest::newRow("type 7") << 0 << 7 << QStringLiteral("Unknown Type");
    QTest::newRow("type 254") << 0 << 254 << QStringLiteral("Unknown Type");
    QTest::newRow("ref 0") << 1 << 0 << QStringLiteral("Second");
    QTest::newRow("ref 1") << 1 << 1 << QStringLiteral("Minute");
    QTest::newRow("ref 2") << 1 << 2 << QStringLiteral("Hour");
    QTest::newRow("ref 3") << 1 << 3 << QStringLiteral("Day");
    QTest::newRow("ref 254") << 1 << 254 << QStringLiteral("optimized");
    QTest::newRow("ref 255") << 1 << 255 << QStringLiteral("Global optimized");
    QTest::newRow("ref 4") << 1 << 4 << QStringLiteral("Type unknown");
    QTest::newRow("sigma 0") << 2 << 0 << QStringLiteral("None");
    QTest::newRow("sigma 1") << 2 << 1 << QStringLiteral("+");
    QTest::newRow("sigma 2") << 2 << 2 << QStringLiteral("-");
    QTest::newRow("sigma 3") << 2 << 3 << QStringLiteral("unknown sigma");
}

void TestMyZvEnum::pulseTexts()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, text);

    QString got;
    if (kind == 0)
        got = MyZvEnum::getPulseTypeString(MyZvEnum::EnumPulse01TypePulse(value));
    else if (kind == 1)
        got = MyZvEnum::getPulseRefTimeString(MyZvEnum::EnumPulse01RefTime(value));
    else
        got = MyZvEnum::getPulseSygmaString(MyZvEnum::EnumPulse01SigmaPulse(value));
    QCOMPARE(got, text);
}

// Two texts per type: the human one for display and a fixed identifier. Type 0 is a listed entry
// and reads plain "Unknown", whereas an unlisted 13 reads "Unknown (13)".
void TestMyZvEnum::voiceAssistTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("human");
    QTest::addColumn<QString>("identifier");

    QTest::newRow("0") << 0 << QStringLiteral("Unknown") << QStringLiteral("VA_OTHER");
    QTest::newRow("1") << 1 << QStringLiteral("Light") << QStringLiteral("VA_LIGHT");
    QTest::newRow("2") << 2 << QStringLiteral("Dimmable light") << QStringLiteral("VA_DIM_LIGHT");
    QTest::newRow("3") << 3 << QStringLiteral("Outlet") << QStringLiteral("VA_OUTLET");
    QTest::newRow("4") << 4 << QStringLiteral("Scene") << QStringLiteral("VA_SCENE");
    QTest::newRow("5") << 5 << QStringLiteral("Temperature sensor") << QStringLiteral("VA_TEMPERATURE_SENSOR");
    QTest::newRow("6") << 6 << QStringLiteral("Thermostat") << QStringLiteral("VA_THERMOSTAT");
    QTest::newRow("7") << 7 << QStringLiteral("Colored light") << QStringLiteral("VA_RGB_LIGHT");
    QTest::newRow("8") << 8 << QStringLiteral("Shutter") << QStringLiteral("VA_SHUTTER");
    QTest::newRow("9") << 9 << QStringLiteral("Switch") << QStringLiteral("VA_SWITCH");
    QTest::newRow("10") << 10 << QStringLiteral("Contact sensor") << QStringLiteral("VA_CONTACT_SENSOR");
    QTest::newRow("11") << 11 << QStringLiteral("Motion detector") << QStringLiteral("VA_MOTION_SENSOR");
    QTest::newRow("12") << 12 << QStringLiteral("Doorbell") << QStringLiteral("VA_DOORBELL");
    // A kind this program does not list is shown with its number; it has no
    // identifier.
    QTest::newRow("13") << 13 << QStringLiteral("Unknown (13)") << QString();
    QTest::newRow("-1") << -1 << QStringLiteral("Unknown (-1)") << QString();
}

void TestMyZvEnum::voiceAssistTexts()
{
    QFETCH(int, type);
    QFETCH(QString, human);
    QFETCH(QString, identifier);

    QCOMPARE(MyZvEnum::getVoiceAssistHumanString(MyZvEnum::VoiceAssistType(type)), human);
    // For the rows 13 and -1 this accepts a null as well as an empty identifier, since QString
    // compares them as equal.
    QCOMPARE(MyZvEnum::getVoiceAssistTypeString(MyZvEnum::VoiceAssistType(type)), identifier);
}

void TestMyZvEnum::registerTypeString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");  // empty: nothing logged

    // The list starts at type 1, so type 33 is texts[32], "Tariff indicator". It holds 40 entries
    // for the loop's 1 to 40; inserting a text in the middle would shift every later type.
    const char* texts[] = {"Measured temperature", "Temperature set-point", "Mode of temperature", "Error",
        "Speed of fan", "Position of vanes", "Frequency", "Power factor L1", "Power factor L2", "Power factor L3",
        "Voltage L1", "Voltage L2", "Voltage L3", "Current L1", "Current L2", "Current L3", "Power L1", "Power L2",
        "Power L3", "Consumed power", "Produced power", "Total power", "Energy L1", "Energy L2", "Energy L3",
        "Forward energy", "Reverse energy", "Total energy", "Total energy (tariff 1)", "Total energy (tariff 2)",
        "Total energy (tariff 3)", "Total energy (tariff 4)", "Tariff indicator", "State of relay", "Version",
        "Percentage input", "Analog input", "Serial number", "All", "All but TX on-change"};
    for (int type = 1; type <= 40; ++type)
        QTest::addRow("%d", type) << type << QString::fromLatin1(texts[type - 1]) << QString();

    // Type 0 passes validateEnumThirdPartySensorRegisterType, yet it has no text and gets a
    // warning worded differently from that for unlisted numbers.
    QTest::newRow("0 unknown register") << 0 << QString()
                                        << QStringLiteral("Type MyZvEnum::RegisterUnknown can not be used !");
    QTest::newRow("41") << 41 << QString() << QStringLiteral("Register type not handled 41");
    QTest::newRow("255") << 255 << QString() << QStringLiteral("Register type not handled 255");
    QTest::newRow("-1") << -1 << QString() << QStringLiteral("Register type not handled -1");
}

void TestMyZvEnum::registerTypeString()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, warning);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The result is kept so that the getter runs once per row, as the expectation above covers
    // just one warning.
    const QString got = MyZvEnum::getThirdPartyRegisterTypeString(MyZvEnum::EnumThirdPartySensorRegisterType(type));
    QCOMPARE(got, text);
    QCOMPARE(got.isNull(), text.isNull());
}

void TestMyZvEnum::windDirString_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");

    // The sixteen points go clockwise from north and match the values from 160 on, so index 4 is
    // value 164, east.
    const char* points[][2]
        = {{"N", "North"}, {"NNE", "North-northeast"}, {"NE", "North by east"}, {"ENE", "East-northeast"},
            {"E", "East"}, {"ESE", "East-southeast"}, {"SE", "South by east"}, {"SSE", "South-southeast"},
            {"S", "South"}, {"SSW", "South-southwest"}, {"SW", "South by west"}, {"WSW", "West-southwest"},
            {"W", "West"}, {"WNW", "West-northwest"}, {"NW", "North by west"}, {"NNW", "North-northwest"}};
    for (int i = 0; i < 16; ++i)
        QTest::addRow("%d", 160 + i) << 160 + i << QString::fromLatin1(points[i][0])
                                     << QString::fromLatin1(points[i][1]);
    QTest::newRow("187 error") << 187 << QStringLiteral("X") << QStringLiteral("Error");
    // 159 and 176 lie just outside the compass block, 186 and 188 on either side of the error
    // value. None of them may borrow a neighbour's text, so both forms are expected to be null.
    for (int other : {0, 100, 159, 176, 186, 188, 255})
        QTest::addRow("%d", other) << other << QString() << QString();
}

void TestMyZvEnum::windDirString()
{
    QFETCH(int, direction);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);

    const auto value = MyZvEnum::WindDirection(direction);
    QCOMPARE(MyZvEnum::getWindDirString(value, true), shortText);
    QCOMPARE(MyZvEnum::getWindDirString(value, false), longText);
    QCOMPARE(MyZvEnum::getWindDirString(value, true).isNull(), shortText.isNull());
}

// Shows which texts follow the user's language and which are fixed, by running the getters while a
// translator that marks its texts is installed. If a check fails and the function returns early,
// the QTranslator destructor takes the translator off the application.
void TestMyZvEnum::translatedTexts()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));

    // Translated, in the "MyZvEnum" context.
    QCOMPARE(MyZvEnum::getModeRegulString(MyZvEnum::ModeAutoHvac), QStringLiteral("<Auto HVAC>"));
    QCOMPARE(MyZvEnum::getModeTempString(MyZvEnum::ModeFrost), QStringLiteral("<No frost>"));
    // 9 is not a listed pulse type, so the fallback text must be translated too.
    QCOMPARE(MyZvEnum::getPulseTypeString(MyZvEnum::EnumPulse01TypePulse(9)), QStringLiteral("<Unknown Type>"));
    QCOMPARE(MyZvEnum::getPulseRefTimeString(MyZvEnum::RefTimeOptimized), QStringLiteral("<optimized>"));
    QCOMPARE(MyZvEnum::getVoiceAssistHumanString(MyZvEnum::VA_DOORBELL), QStringLiteral("<Doorbell>"));
    QCOMPARE(
        MyZvEnum::getThirdPartyRegisterTypeString(MyZvEnum::RegisterSerialNumber), QStringLiteral("<Serial number>"));
    // The hash keys are display texts, so they change with the language: this expects "<Linear>"
    // while hashes() expects "Linear". A hash kept across a language change would have stale keys.
    QVERIFY(MyZvEnum::getDaliCurveHash().contains(QStringLiteral("<Linear>")));

    // Never translated.
    QCOMPARE(MyZvEnum::getThirdPartyRegisterTypeString(MyZvEnum::RegisterAll), QStringLiteral("All"));
    QCOMPARE(MyZvEnum::getThirdPartyRegisterTypeString(MyZvEnum::RegisterAllButTxOnChange),
        QStringLiteral("All but TX on-change"));
    QCOMPARE(MyZvEnum::getWindDirString(MyZvEnum::WindError, false), QStringLiteral("Error"));
    QCOMPARE(MyZvEnum::getVoiceAssistTypeString(MyZvEnum::VA_DOORBELL), QStringLiteral("VA_DOORBELL"));
    QCOMPARE(MyZvEnum::getDaliTypeString(4), QStringLiteral("PHASE"));
    // The sigma texts stay as they are, although the other two pulse getters translate theirs.
    QCOMPARE(MyZvEnum::getPulseSygmaString(MyZvEnum::SigmaNone), QStringLiteral("None"));
    QVERIFY(MyZvEnum::getFreqHash().contains(QStringLiteral("60Hz")));

    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void TestMyZvEnum::hashes()
{
    const QHash<QString, MyZvEnum::EnumDaliCurve> curves = MyZvEnum::getDaliCurveHash();
    QCOMPARE(curves.size(), 2);
    // The default passed to value() is the opposite enumerator in each of these lookups, so a
    // missing key gives the wrong answer instead of passing by accident.
    QCOMPARE(curves.value(QStringLiteral("Logarithmic"), MyZvEnum::DaliCurveLinear), MyZvEnum::DaliCurveLogarithmic);
    QCOMPARE(curves.value(QStringLiteral("Linear"), MyZvEnum::DaliCurveLogarithmic), MyZvEnum::DaliCurveLinear);

    const QHash<QString, MyZvEnum::EnumFrequency> frequencies = MyZvEnum::getFreqHash();
    QCOMPARE(frequencies.size(), 2);
    QCOMPARE(frequencies.value(QStringLiteral("50Hz"), MyZvEnum::Freq60Hz), MyZvEnum::Freq50Hz);
    QCOMPARE(frequencies.value(QStringLiteral("60Hz"), MyZvEnum::Freq50Hz), MyZvEnum::Freq60Hz);
}

// Qt counts Monday as 1 and Sunday as 7, while the profile entries start at 0, so a valid day maps
// to day - 1. Any other number in the table gives 8, and that includes day 8, which must not
// become 7.
void TestMyZvEnum::dayOfWeekProfile_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("entry");

    QTest::newRow("Monday") << int(Qt::Monday) << 0;
    QTest::newRow("Tuesday") << int(Qt::Tuesday) << 1;
    QTest::newRow("Wednesday") << int(Qt::Wednesday) << 2;
    QTest::newRow("Thursday") << int(Qt::Thursday) << 3;
    QTest::newRow("Friday") << int(Qt::Friday) << 4;
    QTest::newRow("Saturday") << int(Qt::Saturday) << 5;
    QTest::newRow("Sunday") << int(Qt::Sunday) << 6;
    QTest::newRow("0") << 0 << 8;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("-1") << -1 << 8;
}

void TestMyZvEnum::dayOfWeekProfile()
{
    QFETCH(int, day);
    QFETCH(int, entry);
    QCOMPARE(int(MyZvEnum::convertDateDayToDayOfWeekProfile(Qt::DayOfWeek(day))), entry);
}

void TestMyZvEnum::pictureListDataDefaults()
{
    const MyZvEnum::pictureListData picture;
    // The default id is all ones and not zero, so an entry with id 0, like the one built below,
    // differs from an untouched one.
    QCOMPARE(picture.pictureId, 0xFFFFFFFFu);
    QCOMPARE(picture.fatOffset, 0u);
    QCOMPARE(picture.systemFlag, false);
    QVERIFY(picture.pictureName.isEmpty());

    MyZvEnum::pictureListData system;
    system.pictureId = 0;
    system.systemFlag = true;
    system.pictureName = QStringLiteral("logo.png");
    QVERIFY(system != picture);
    MyZvEnum::pictureListData copy = system;
    QVERIFY(copy == system);
}

// The tail is the board id in one byte followed by the serial, high byte first: id 1 with serial
// 0x1234 gives 01 12 34. The row with 0x00A5 makes sure that a zero high byte is kept and the
// length stays at six.
void TestMyZvEnum::macAddress_data()
{
    QTest::addColumn<int>("boardId");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QByteArray>("tail");  // the three bytes after the maker prefix

    QTest::newRow("XJERV02 0x1234") << int(MyZvEnum::MacXJERV02) << 0x1234 << QByteArray::fromHex("011234");
    QTest::newRow("XBATO01 0") << int(MyZvEnum::MacXBATO01) << 0 << QByteArray::fromHex("130000");
    QTest::newRow("XOLM02 0xffff") << int(MyZvEnum::MacXOLM02) << 0xFFFF << QByteArray::fromHex("09ffff");
    QTest::newRow("low byte only") << int(MyZvEnum::MacXUPOK01) << 0x00A5 << QByteArray::fromHex("0500a5");
}

void TestMyZvEnum::macAddress()
{
    QFETCH(int, boardId);
    QFETCH(int, serial);
    QFETCH(QByteArray, tail);

    const QByteArray mac = MyZvEnum::buildMacAddress(MyZvEnum::MacBoardId(boardId), quint16(serial));
    QCOMPARE(mac.size(), 6);
    // The first three bytes are the same for every board; only the last three vary.
    QCOMPARE(mac.left(3), QByteArray::fromHex("70b3d5"));
    QCOMPARE(mac.mid(3), tail);
}

void TestMyZvEnum::ipv6LinkLocal_data()
{
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QString>("address");  // null: no address

    // The address follows the usual EUI-64 scheme: bit 0x02 of the first byte is flipped and ff:fe
    // goes between the third and fourth bytes. So 00 11 22 33 44 55 becomes 02 11 22 ff fe 33 44
    // 55, written as 211:22ff:fe33:4455.
    QTest::newRow("00 11 22 33 44 55") << QByteArray::fromHex("001122334455")
                                       << QStringLiteral("fe80::211:22ff:fe33:4455");
    // In each group the first byte is written without a leading zero and the second always with
    // two digits. The first byte 02 flips to 00 and prints as "0", which with "0a" gives "00a"; 0b
    // and ff give "bff".
    QTest::newRow("three-digit first group")
        << QByteArray::fromHex("020a0b0c0d0e") << QStringLiteral("fe80::00a:bff:fe0c:d0e");
    // The flip also clears a set bit: ff becomes fd.
    QTest::newRow("all bits set") << QByteArray::fromHex("ffffffffffff") << QStringLiteral("fe80::fdff:ffff:feff:ffff");
    QTest::newRow("module mac") << QByteArray::fromHex("70b3d5011234") << QStringLiteral("fe80::72b3:d5ff:fe01:1234");
    // A seventh byte changes nothing, while fewer than six give a null string and not a partial
    // address.
    QTest::newRow("extra bytes ignored") << QByteArray::fromHex("00112233445566")
                                         << QStringLiteral("fe80::211:22ff:fe33:4455");
    QTest::newRow("five bytes") << QByteArray::fromHex("0011223344") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestMyZvEnum::ipv6LinkLocal()
{
    QFETCH(QByteArray, mac);
    QFETCH(QString, address);

    const QString got = MyZvEnum::buildIPv6llFromMacAddress(mac);
    QCOMPARE(got, address);
    QCOMPARE(got.isNull(), address.isNull());
}

// Fixes the exact bytes of each type, since a changed width would make data written earlier
// unreadable. Most enums take four bytes, but ElecPhaseNumber and WindDirection take one.
void TestMyZvEnum::streamWrite_data()
{
    QTest::addColumn<StreamWriter>("write");
    QTest::addColumn<QByteArray>("bytes");

    // The lambda is generic so that each value keeps its own type and thereby selects its own
    // stream operator. The value is captured by copy because the writer runs later, after this
    // function has returned.
    auto writer = [](auto value) { return StreamWriter([value](QDataStream& s) { s << value; }); };

    QTest::newRow("ElecPhaseNumber 3") << writer(MyZvEnum::ElecPhaseL3) << QByteArray::fromHex("03");
    QTest::newRow("ScreenScaleRangeType 2") << writer(MyZvEnum::ScaleRangeWarning) << QByteArray::fromHex("00000002");
    // 255 is not accepted by this enum's validator, yet it is written unchanged: writing doesn't
    // validate.
    QTest::newRow("ScreenScaleRangeType 255")
        << writer(MyZvEnum::ScreenScaleRangeType(255)) << QByteArray::fromHex("000000ff");
    QTest::newRow("Xramq02ModbusError 8") << writer(MyZvEnum::MB_ERROR_FRAME) << QByteArray::fromHex("00000008");
    QTest::newRow("WindDirection 187") << writer(MyZvEnum::WindError) << QByteArray::fromHex("bb");
    QTest::newRow("NepoOutputStatus 5") << writer(MyZvEnum::NepoDown) << QByteArray::fromHex("00000005");
    QTest::newRow("InputPushStatus 6") << writer(MyZvEnum::TRIGGERED) << QByteArray::fromHex("00000006");
    QTest::newRow("StatusType 107") << writer(MyZvEnum::StatusModule107) << QByteArray::fromHex("0000006b");
    QTest::newRow("ModeTemperature 255") << writer(MyZvEnum::ModeTempUnknown) << QByteArray::fromHex("000000ff");
    QTest::newRow("ModeRegulation 7") << writer(MyZvEnum::ModeFan) << QByteArray::fromHex("00000007");
    QTest::newRow("GestureType 4") << writer(MyZvEnum::GestureUp) << QByteArray::fromHex("00000004");
    QTest::newRow("DoorStationStatus 32") << writer(MyZvEnum::Manual) << QByteArray::fromHex("00000020");
    QTest::newRow("ScreenMenuType 64") << writer(MyZvEnum::MenuWebradios) << QByteArray::fromHex("00000040");
    QTest::newRow("ScreenSpecialPopupType 128") << writer(MyZvEnum::PopupClock) << QByteArray::fromHex("00000080");
    QTest::newRow("register type 40") << writer(MyZvEnum::RegisterAllButTxOnChange) << QByteArray::fromHex("00000028");
    // A status in four bytes followed by the bool in one, five bytes in all.
    QTest::newRow("InputPushStatusEvent")
        << writer(MyZvEnum::InputPushStatusEvent(MyZvEnum::FIN_LONG, true)) << QByteArray::fromHex("0000000401");
    QTest::newRow("InputPushStatusEvent false")
        << writer(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, false)) << QByteArray::fromHex("0000000100");
    // The second part is a signed 32-bit number, so -2 is written as fffffffe.
    QTest::newRow("TelecoPushStatusEvent")
        << writer(MyZvEnum::TelecoPushStatusEvent(MyZvEnum::DEB_COURT, -2)) << QByteArray::fromHex("00000001fffffffe");
    // A set of flags is written as one 32-bit number: 1 | 8 gives 9.
    QTest::newRow("DoorStationStatuses") << writer(MyZvEnum::DoorStationStatuses(MyZvEnum::Online | MyZvEnum::Talking))
                                         << QByteArray::fromHex("00000009");
    QTest::newRow("ScreenMenuTypes") << writer(MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuHouse | MyZvEnum::MenuSettings))
                                     << QByteArray::fromHex("00000003");
    QTest::newRow("ScreenSpecialPopupTypes")
        << writer(MyZvEnum::ScreenSpecialPopupTypes(MyZvEnum::PopupClock | MyZvEnum::PopupNetwork))
        << QByteArray::fromHex("00000081");
}

void TestMyZvEnum::streamWrite()
{
    QFETCH(StreamWriter, write);
    QFETCH(QByteArray, bytes);
    // Hex text is compared so that a failure prints readable bytes.
    QCOMPARE(streamBytes(write).toHex(), bytes.toHex());
}

void TestMyZvEnum::streamRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<StreamReader>("read");
    QTest::addColumn<QString>("value");

    // The sample serves only to deduce the type; its value is ignored. Widening to qint64 before
    // printing shows whether the enum was read as signed or unsigned.
    auto reader = [](auto sample) {
        using T = decltype(sample);
        return StreamReader([](QDataStream& s) {
            T value{};
            s >> value;
            return QString::number(qint64(value));
        });
    };

    QTest::newRow("ElecPhaseNumber 3") << QByteArray::fromHex("03") << reader(MyZvEnum::ElecPhaseNumber()) << "3";
    // The single byte ff has to become 255 and not -1.
    QTest::newRow("ElecPhaseNumber widened unsigned")
        << QByteArray::fromHex("ff") << reader(MyZvEnum::ElecPhaseNumber()) << "255";
    // Four bytes are consumed but only the lowest one counts: 0x00000102 is 258, and its low byte
    // is 2. The Xramq02ModbusError row below follows the same rule.
    QTest::newRow("ScreenScaleRangeType low byte")
        << QByteArray::fromHex("00000102") << reader(MyZvEnum::ScreenScaleRangeType()) << "2";
    QTest::newRow("Xramq02ModbusError low byte")
        << QByteArray::fromHex("ffffff08") << reader(MyZvEnum::Xramq02ModbusError()) << "8";
    QTest::newRow("WindDirection one byte") << QByteArray::fromHex("a4") << reader(MyZvEnum::WindDirection()) << "164";
    // Here all 32 bits are kept, so ffffffff reads as -1.
    QTest::newRow("NepoOutputStatus kept as is")
        << QByteArray::fromHex("ffffffff") << reader(MyZvEnum::NepoOutputStatus()) << "-1";
    // 9 is no accepted push status, yet it arrives unchanged. Reading doesn't validate, so code
    // that takes values from a stream can't assume they are listed.
    QTest::newRow("InputPushStatus 9") << QByteArray::fromHex("00000009") << reader(MyZvEnum::InputPushStatus()) << "9";
    QTest::newRow("StatusType 200") << QByteArray::fromHex("000000c8") << reader(MyZvEnum::StatusType()) << "200";
    QTest::newRow("ModeTemperature 3") << QByteArray::fromHex("00000003") << reader(MyZvEnum::ModeTemperature()) << "3";
    QTest::newRow("ModeRegulation 4") << QByteArray::fromHex("00000004") << reader(MyZvEnum::ModeRegulation()) << "4";
    QTest::newRow("GestureType 9") << QByteArray::fromHex("00000009") << reader(MyZvEnum::GestureType()) << "9";
    QTest::newRow("DoorStationStatus 3") << QByteArray::fromHex("00000003") << reader(MyZvEnum::DoorStationStatus())
                                         << "3";
    QTest::newRow("ScreenMenuType 3") << QByteArray::fromHex("00000003") << reader(MyZvEnum::ScreenMenuType()) << "3";
    QTest::newRow("ScreenSpecialPopupType 256")
        << QByteArray::fromHex("00000100") << reader(MyZvEnum::ScreenSpecialPopupType()) << "256";
    QTest::newRow("register type 41") << QByteArray::fromHex("00000029")
                                      << reader(MyZvEnum::EnumThirdPartySensorRegisterType()) << "41";
    // An event has two parts and can't be turned into one number, so it gets a reader of its own.
    // The start values differ from the expected ones, so a read that changed nothing would show.
    QTest::newRow("InputPushStatusEvent") << QByteArray::fromHex("0000000301") << StreamReader([](QDataStream& s) {
        MyZvEnum::InputPushStatusEvent event(MyZvEnum::NO_ACTION, false);
        s >> event;
        return QStringLiteral("%1/%2").arg(int(event.first)).arg(event.second);
    }) << "3/1";
    // The second part is a full integer: 00000102 gives 258 here, not 2.
    QTest::newRow("TelecoPushStatusEvent") << QByteArray::fromHex(
        "0000000200000102") << StreamReader([](QDataStream& s) {
        MyZvEnum::TelecoPushStatusEvent event(MyZvEnum::NO_ACTION, 0);
        s >> event;
        return QStringLiteral("%1/%2").arg(int(event.first)).arg(event.second);
    }) << "2/258";
}

void TestMyZvEnum::streamRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(StreamReader, read);
    QFETCH(QString, value);

    QDataStream stream(bytes);
    // Must match the version used in streamBytes(), so that both directions are checked against
    // the same format.
    stream.setVersion(QDataStream::Qt_5_15);
    QCOMPARE(read(stream), value);
    QCOMPARE(stream.status(), QDataStream::Ok);
    // Proves that the reader took exactly the bytes of its row. This matters for the types that
    // keep only the low byte: leaving the other three unread would shift whatever follows in the
    // stream.
    QVERIFY(stream.atEnd());
}

// The row name is also the type name that is looked up at run time, so it must be the full scoped
// name. The payload is only the tail of the saved variant.
void TestMyZvEnum::registeredTypesStreamInVariant_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("payload");  // the value's own stream form

    auto row = [](const char* name, const QVariant& value, const char* hex) {
        QTest::newRow(name) << QByteArray(name) << value << QByteArray::fromHex(hex);
    };
    row("MyZvEnum::InputPushStatusEvent", QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true)),
        "0000000301");
    row("MyZvEnum::TelecoPushStatusEvent",
        QVariant::fromValue(MyZvEnum::TelecoPushStatusEvent(MyZvEnum::FIN_COURT, 17)), "0000000200000011");
    row("MyZvEnum::NepoOutputStatus", QVariant::fromValue(MyZvEnum::NepoGoingUp), "00000002");
    row("MyZvEnum::InputPushStatus", QVariant::fromValue(MyZvEnum::PRESSED_WAIT), "00000005");
    row("MyZvEnum::StatusType", QVariant::fromValue(MyZvEnum::StatusElecMeter), "00000065");
    row("MyZvEnum::ModeTemperature", QVariant::fromValue(MyZvEnum::ModeComfort), "00000005");
    row("MyZvEnum::ModeRegulation", QVariant::fromValue(MyZvEnum::ModeCool), "00000002");
    row("MyZvEnum::GestureType", QVariant::fromValue(MyZvEnum::GestureDown), "00000005");
    row("MyZvEnum::DoorStationStatus", QVariant::fromValue(MyZvEnum::Calling), "00000002");
    row("MyZvEnum::DoorStationStatuses",
        QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online | MyZvEnum::Playing)), "00000011");
    row("MyZvEnum::ScreenMenuType", QVariant::fromValue(MyZvEnum::MenuCameras), "00000020");
    row("MyZvEnum::ScreenMenuTypes",
        QVariant::fromValue(MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuClocks | MyZvEnum::MenuHouse)), "00000011");
    row("MyZvEnum::ScreenSpecialPopupType", QVariant::fromValue(MyZvEnum::PopupAbout), "00000008");
    row("MyZvEnum::ScreenSpecialPopupTypes",
        QVariant::fromValue(MyZvEnum::ScreenSpecialPopupTypes(MyZvEnum::PopupDate | MyZvEnum::PopupProfile)),
        "00000042");
    row("MyZvEnum::ElecPhaseNumber", QVariant::fromValue(MyZvEnum::ElecPhaseL3), "03");
}

// Saves a variant, loads it back and saves it again, which works only if the type is registered
// under the expected name together with its stream operators.
void TestMyZvEnum::registeredTypesStreamInVariant()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, payload);

    MyZvEnum::registerMetaTypes();
    MyZvEnum::registerMetaTypes();  // a second project manager must not disturb anything

    // The lookup by name gives UnknownType if nothing is registered under it. The next check makes
    // sure that the name leads to the very type the variant holds, not to a second one.
    const int id = QMetaType::type(name.constData());
    QVERIFY(id != QMetaType::UnknownType);
    QCOMPARE(value.userType(), id);

    QByteArray saved;
    {
        QDataStream out(&saved, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << value;
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    // QVariant puts its own header, including the type name, before the value, so only the end of
    // the bytes is compared.
    QVERIFY2(saved.endsWith(payload), saved.toHex().constData());

    QVariant loaded;
    {
        QDataStream in(saved);
        in.setVersion(QDataStream::Qt_5_15);
        in >> loaded;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }
    // The stream identifies a custom type by its name, so getting the same id back shows that the
    // name was resolved.
    QCOMPARE(loaded.userType(), id);

    // Saving the loaded variant again compares the content byte by byte, without needing a
    // comparison registered for the custom type.
    QByteArray resaved;
    QDataStream again(&resaved, QIODevice::WriteOnly);
    again.setVersion(QDataStream::Qt_5_15);
    again << loaded;
    QCOMPARE(resaved.toHex(), saved.toHex());
}

// The variants hold a plain int, so value() has to convert. When it can't, it returns a default
// value, which is 0 for an enum; the expected values here are all non-zero, so a failed conversion
// can't pass.
void TestMyZvEnum::variantConvertsIntToEnum()
{
    MyZvEnum::registerMetaTypes();

    QCOMPARE(QVariant(1).value<MyZvEnum::EnumFrequency>(), MyZvEnum::Freq60Hz);
    QCOMPARE(QVariant(3).value<MyZvEnum::ElecPhaseNumber>(), MyZvEnum::ElecPhaseL3);
    QCOMPARE(QVariant(2).value<MyZvEnum::ScreenScaleRangeType>(), MyZvEnum::ScaleRangeWarning);
    QCOMPARE(QVariant(5).value<MyZvEnum::NepoOutputStatus>(), MyZvEnum::NepoDown);
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<MyZvEnum::EnumThirdPartySensorRegisterType>())),
        QByteArray("MyZvEnum::EnumThirdPartySensorRegisterType"));

    QString debugText;
    // The temporary QDebug is gone at the end of the statement, so the text is complete when it is
    // compared. QDebug puts spaces between items, hence the trimming.
    QDebug(&debugText) << MyZvEnum::ModeHeat;
    QCOMPARE(debugText.trimmed(), QStringLiteral("MyZvEnum::ModeHeat"));
}

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included here,
// after the class definition, for its slots to be found and run.
AMBERVAULT_TEST_GUILESS(TestMyZvEnum)
#include "tst_myzvenum.moc"
