#include "core/params/qparamdimmer.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

#include <stdexcept>

namespace {

QParamDimmer makeDimmer(quint8 useMemo, quint8 valMemo, quint8 valMin, quint8 valMax, QParamDimmer::OutMode mode,
                        QParamDimmer::DimProfile profile, quint8 boost, quint8 beginAtMin, quint8 cancel)
{
    QParamDimmer param;
    param.setUseMemo(useMemo);
    param.setValMemo(valMemo);
    param.setValMin(valMin);
    param.setValMax(valMax);
    param.setOutMode(mode);
    param.setDimProfile(profile);
    param.setBoostvalue(boost);
    param.setBeginAtMinValue(beginAtMin);
    param.setCancelDediVar(cancel);
    return param;
}

// Every field away from its default and from the others, so that a field
// applied to the wrong setter or a refused read shows.
QParamDimmer nonDefaultQParamDimmer()
{
    return makeDimmer(1, 77, 12, 88, QParamDimmer::OutModeNotSingleEdge, QParamDimmer::DimProfile2, 40, 1, 1);
}

struct ReaderQParamDimmer
{
    explicit ReaderQParamDimmer(const QByteArray& bytes)
        : data(bytes)
        , in(&data, QIODevice::ReadOnly)
    {
        in.setVersion(QDataStream::Qt_5_15);
    }
    QByteArray data;
    QDataStream in;
};

// Hands out its bytes, then fails the way a broken device can: by throwing.
class ThrowingDevice : public QIODevice
{
public:
    explicit ThrowingDevice(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_bytes.isEmpty())
            throw std::runtime_error("device lost");
        const qint64 size = qMin<qint64>(maxSize, m_bytes.size());
        memcpy(data, m_bytes.constData(), size_t(size));
        m_bytes.remove(0, int(size));
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

const char* const ExtractFailedQParamDimmer = "operator>> Unable to extract IO NG parameters";

} // namespace

Q_DECLARE_METATYPE(QParamDimmer)

class TestQParamDimmer : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersStoreUnchecked();
    void validateOutMode_data();
    void validateOutMode();
    void validateDimProfile_data();
    void validateDimProfile();
    void comparison_data();
    void comparison();
    void assignmentCopiesFieldsAndBase();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void versionZeroReadsOnlyTheVersion();
    void unknownEnumeratedByteKeptAsStored_data();
    void unknownEnumeratedByteKeptAsStored();
    void unknownVersionReadsOnlyTheVersion_data();
    void unknownVersionReadsOnlyTheVersion();
    void truncatedRecordChangesNothing_data();
    void truncatedRecordChangesNothing();
    void throwingDeviceChangesNothing();
};

void TestQParamDimmer::defaults()
{
    const QParamDimmer param;
    QCOMPARE(param.getParamType(), qint32(1));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getUseMemo(), quint8(0));
    QCOMPARE(param.getValMemo(), quint8(100));
    QCOMPARE(param.getValMin(), quint8(0));
    QCOMPARE(param.getValMax(), quint8(100));
    QCOMPARE(param.getOutMode(), QParamDimmer::OutModeSingleEdge);
    QCOMPARE(param.getDimProfile(), QParamDimmer::DimProfile0);
    QCOMPARE(param.getBoostvalue(), quint8(0));
    QCOMPARE(param.getBeginAtMinValue(), quint8(0));
    QCOMPARE(param.getCancelDediVar(), quint8(0));
}

void TestQParamDimmer::settersStoreUnchecked()
{
    // The record keeps what the dialog gives it: a minimum above the maximum
    // and flags other than 0 or 1 are stored as such.
    const QParamDimmer param = makeDimmer(2, 255, 90, 10, QParamDimmer::OutModeNotSingleEdge,
                                          QParamDimmer::DimProfile1, 255, 7, 9);
    QCOMPARE(param.getUseMemo(), quint8(2));
    QCOMPARE(param.getValMemo(), quint8(255));
    QCOMPARE(param.getValMin(), quint8(90));
    QCOMPARE(param.getValMax(), quint8(10));
    QCOMPARE(param.getBoostvalue(), quint8(255));
    QCOMPARE(param.getBeginAtMinValue(), quint8(7));
    QCOMPARE(param.getCancelDediVar(), quint8(9));
}

void TestQParamDimmer::validateOutMode_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("out");

    QTest::newRow("below") << -1 << false << 1;
    QTest::newRow("single edge") << 0 << true << 0;
    QTest::newRow("not single edge") << 1 << true << 1;
    QTest::newRow("just above") << 2 << false << 1;
    QTest::newRow("byte top") << 255 << false << 1;
}

void TestQParamDimmer::validateOutMode()
{
    QFETCH(int, raw);
    QFETCH(bool, ok);
    QFETCH(int, out);

    // Start from the value the result is not, so that writing it shows.
    QParamDimmer::OutMode mode = out == 0 ? QParamDimmer::OutModeNotSingleEdge : QParamDimmer::OutModeSingleEdge;
    QCOMPARE(QParamDimmer::validateOutMode(raw, mode), ok);
    QCOMPARE(int(mode), out);
}

void TestQParamDimmer::validateDimProfile_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("out");

    QTest::newRow("below") << -1 << false << 0;
    QTest::newRow("profile 0") << 0 << true << 0;
    QTest::newRow("profile 1") << 1 << true << 1;
    QTest::newRow("profile 2") << 2 << true << 2;
    QTest::newRow("just above") << 3 << false << 0;
    QTest::newRow("byte top") << 255 << false << 0;
}

void TestQParamDimmer::validateDimProfile()
{
    QFETCH(int, raw);
    QFETCH(bool, ok);
    QFETCH(int, out);

    QParamDimmer::DimProfile profile = out == 2 ? QParamDimmer::DimProfile1 : QParamDimmer::DimProfile2;
    QCOMPARE(QParamDimmer::validateDimProfile(raw, profile), ok);
    QCOMPARE(int(profile), out);
}

void TestQParamDimmer::comparison_data()
{
    QTest::addColumn<QParamDimmer>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same fields") << nonDefaultQParamDimmer() << true;
    QParamDimmer other = nonDefaultQParamDimmer();
    other.setUseMemo(0);
    QTest::newRow("use memory") << other << false;
    other = nonDefaultQParamDimmer();
    other.setValMemo(78);
    QTest::newRow("memory level") << other << false;
    other = nonDefaultQParamDimmer();
    other.setValMin(13);
    QTest::newRow("minimum") << other << false;
    other = nonDefaultQParamDimmer();
    other.setValMax(89);
    QTest::newRow("maximum") << other << false;
    other = nonDefaultQParamDimmer();
    other.setOutMode(QParamDimmer::OutModeSingleEdge);
    QTest::newRow("output mode") << other << false;
    other = nonDefaultQParamDimmer();
    other.setDimProfile(QParamDimmer::DimProfile1);
    QTest::newRow("dim profile") << other << false;
    other = nonDefaultQParamDimmer();
    other.setBoostvalue(41);
    QTest::newRow("boost") << other << false;
    other = nonDefaultQParamDimmer();
    other.setBeginAtMinValue(0);
    QTest::newRow("begin at minimum") << other << false;
    other = nonDefaultQParamDimmer();
    other.setCancelDediVar(0);
    QTest::newRow("cancel soft dim") << other << false;
    other = nonDefaultQParamDimmer();
    other.setVersion(3);
    QTest::newRow("base version") << other << false;
}

void TestQParamDimmer::comparison()
{
    QFETCH(QParamDimmer, other);
    QFETCH(bool, equal);

    const QParamDimmer param = nonDefaultQParamDimmer();
    QCOMPARE(param == other, equal);
    QCOMPARE(param != other, !equal);
    QCOMPARE(param == &other, equal);
    QCOMPARE(param != &other, !equal);
}

void TestQParamDimmer::assignmentCopiesFieldsAndBase()
{
    QParamDimmer source = nonDefaultQParamDimmer();
    source.setVersion(7);
    QParamDimmer target;
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getVersion(), quint32(7));
    QCOMPARE(target.getParamType(), qint32(1));

    const auto& itself = target;
    target = itself;
    QVERIFY(target == source);
}

void TestQParamDimmer::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultQParamDimmer());
}

void TestQParamDimmer::streamForm_data()
{
    QTest::addColumn<QParamDimmer>("param");
    QTest::addColumn<QByteArray>("bytes");

    // Version, then output mode, minimum, maximum, use memory, memory level,
    // boost, begin at minimum, cancel soft dim, dim profile.
    QTest::newRow("default") << QParamDimmer() << QByteArray::fromHex("00000001" "00" "00" "64" "00" "64" "00" "00" "00" "00");
    QTest::newRow("every field set") << nonDefaultQParamDimmer()
                                     << QByteArray::fromHex("00000001" "01" "0c" "58" "01" "4d" "28" "01" "01" "02");
    // Levels above 127 go out as negative signed bytes and come back whole.
    QTest::newRow("high levels")
        << makeDimmer(1, 200, 128, 255, QParamDimmer::OutModeSingleEdge, QParamDimmer::DimProfile1, 250, 0, 1)
        << QByteArray::fromHex("00000001" "00" "80" "ff" "01" "c8" "fa" "00" "01" "01");
}

void TestQParamDimmer::streamForm()
{
    QFETCH(QParamDimmer, param);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(param), bytes);

    ReaderQParamDimmer reader(bytes);
    QParamDimmer back = makeDimmer(0, 1, 2, 3, QParamDimmer::OutModeNotSingleEdge, QParamDimmer::DimProfile2, 4, 1, 0);
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(reader.in.atEnd());
    QVERIFY(back == param);
}

void TestQParamDimmer::versionZeroReadsOnlyTheVersion()
{
    // Records of version 0 carry no fields: a version 1 body behind it belongs
    // to whatever the owner streams next.
    ReaderQParamDimmer reader(QByteArray::fromHex("00000000" "00000001" "000064006400000000"));
    QParamDimmer param = nonDefaultQParamDimmer();
    reader.in >> param;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QCOMPARE(reader.in.device()->pos(), qint64(4));
    QVERIFY(param == nonDefaultQParamDimmer());
}

void TestQParamDimmer::unknownEnumeratedByteKeptAsStored_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QParamDimmer>("expected");

    // A mode or profile this program does not list is read as stored, so
    // that writing the record gives its byte back.
    QTest::newRow("output mode 2")
        << QByteArray::fromHex("00000001" "02" "05" "5a" "00" "32" "14" "00" "00" "01")
        << makeDimmer(0, 50, 5, 90, QParamDimmer::OutMode(2), QParamDimmer::DimProfile1, 20, 0, 0);
    QTest::newRow("output mode -1")
        << QByteArray::fromHex("00000001" "ff" "05" "5a" "00" "32" "14" "00" "00" "00")
        << makeDimmer(0, 50, 5, 90, QParamDimmer::OutMode(-1), QParamDimmer::DimProfile0, 20, 0, 0);
    QTest::newRow("dim profile 3")
        << QByteArray::fromHex("00000001" "00" "05" "5a" "00" "32" "14" "00" "00" "03")
        << makeDimmer(0, 50, 5, 90, QParamDimmer::OutModeSingleEdge, QParamDimmer::DimProfile(3), 20, 0, 0);
    QTest::newRow("both unknown")
        << QByteArray::fromHex("00000001" "07" "05" "5a" "00" "32" "14" "00" "00" "80")
        << makeDimmer(0, 50, 5, 90, QParamDimmer::OutMode(7), QParamDimmer::DimProfile(-128), 20, 0, 0);
}

void TestQParamDimmer::unknownEnumeratedByteKeptAsStored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QParamDimmer, expected);

    ReaderQParamDimmer reader(bytes);
    QParamDimmer param = nonDefaultQParamDimmer();
    reader.in >> param;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(reader.in.atEnd());
    QVERIFY(param == expected);
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << param;
    QCOMPARE(written.toHex(), bytes.toHex());
}

void TestQParamDimmer::unknownVersionReadsOnlyTheVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("log");

    QTest::newRow("2") << QByteArray::fromHex("00000002") << "!! version of QParamDimmer not handled 2";
    QTest::newRow("-1") << QByteArray::fromHex("ffffffff") << "!! version of QParamDimmer not handled -1";
    QTest::newRow("largest") << QByteArray::fromHex("7fffffff") << "!! version of QParamDimmer not handled 2147483647";
}

void TestQParamDimmer::unknownVersionReadsOnlyTheVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, log);

    ReaderQParamDimmer reader(version + QByteArray::fromHex("000064006400000000"));
    QParamDimmer param = nonDefaultQParamDimmer();
    QTest::ignoreMessage(QtDebugMsg, log.toUtf8().constData());
    reader.in >> param;
    QCOMPARE(reader.in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(reader.in.device()->pos(), qint64(4));
    QVERIFY(param == nonDefaultQParamDimmer());
}

void TestQParamDimmer::truncatedRecordChangesNothing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("logged");

    // 4 bytes of version, then 9 single bytes.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("half a version") << 3 << false;
    QTest::newRow("version only") << 4 << true;
    QTest::newRow("output mode only") << 5 << true;
    QTest::newRow("dim profile missing") << 12 << true;
}

void TestQParamDimmer::truncatedRecordChangesNothing()
{
    QFETCH(int, length);
    QFETCH(bool, logged);

    const QByteArray full = TestStreams::streamed(QParamDimmer());
    QCOMPARE(full.size(), 13);

    ReaderQParamDimmer reader(full.left(length));
    QParamDimmer param = nonDefaultQParamDimmer();
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, ExtractFailedQParamDimmer);
    reader.in >> param;
    QCOMPARE(reader.in.status(), QDataStream::ReadPastEnd);
    QVERIFY(param == nonDefaultQParamDimmer());
}

void TestQParamDimmer::throwingDeviceChangesNothing()
{
    ThrowingDevice device(QByteArray::fromHex("00000001" "0005"));
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_5_15);
    QParamDimmer param = nonDefaultQParamDimmer();
    QTest::ignoreMessage(QtWarningMsg, "Unable to de-serialize");
    QTest::ignoreMessage(QtWarningMsg, ExtractFailedQParamDimmer);
    in >> param;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(param == nonDefaultQParamDimmer());
}

AMBERVAULT_TEST_APPLESS(TestQParamDimmer)
#include "tst_qparamdimmer.moc"
