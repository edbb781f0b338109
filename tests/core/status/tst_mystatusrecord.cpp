#include "core/status/mystatusdata.h"
#include "core/status/mystatusrecord.h"
#include "support/testmain.h"

#include <QtTest>

// A small record built the way the status value records are: versioned stream
// form, a validated enumeration declared inside it, a tolerant float field.
class ProbeStatus
{
    Q_GADGET

public:
    enum Level : qint32 {
        LevelLow = 0,
        LevelHigh = 1,
        LevelUnknown = 9,
    };
    Q_ENUM(Level)

    static const char* metatypeName() { return "ProbeStatus"; }

    static bool registerMetaType()
    {
        if (!MyStatusRecord::registerMetaType<ProbeStatus>())
            return false;
        MyStatusRecord::registerEnum<Level>(metatypeName(), "Level");
        return true;
    }

    static Level validateLevel(quint8 raw, bool* ok = nullptr)
    {
        return MyStatusRecord::validateEnum(raw, {LevelLow, LevelHigh}, LevelUnknown, ok);
    }

    bool operator==(const ProbeStatus& other) const
    {
        return MyStatusRecord::fuzzyEqual(temperature, other.temperature, 0.1) && level == other.level
            && name == other.name;
    }

    float temperature = 0;
    Level level = LevelUnknown;
    QString name;
};

QDataStream& operator<<(QDataStream& out, const ProbeStatus& probe)
{
    return out << qint32(1) << probe.temperature << quint8(probe.level) << probe.name;
}

QDataStream& operator>>(QDataStream& in, ProbeStatus& probe)
{
    qint32 version = 0;
    in >> version;
    if (version != 1) {
        MyStatusRecord::logVersionNotHandled(ProbeStatus::metatypeName(), version);
        return in;
    }
    float temperature = 0;
    quint8 level = 0;
    QString name;
    in >> temperature >> level >> name;
    if (in.status() != QDataStream::Ok)
        return in;
    probe.temperature = temperature;
    probe.name = name;
    bool ok = false;
    const ProbeStatus::Level validLevel = ProbeStatus::validateLevel(level, &ok);
    if (ok)
        probe.level = validLevel;
    else
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

MY_DECLARE_STATUS_METATYPES(ProbeStatus)

// Its name is taken before its registration runs.
struct LateStatus
{
    static const char* metatypeName() { return "LateStatus"; }
    int value = 0;
};

QDataStream& operator<<(QDataStream& out, const LateStatus& late) { return out << late.value; }
QDataStream& operator>>(QDataStream& in, LateStatus& late) { return in >> late.value; }

MY_DECLARE_STATUS_METATYPES(LateStatus)

namespace {

ProbeStatus probe(float temperature, ProbeStatus::Level level = ProbeStatus::LevelHigh,
                  const QString& name = QStringLiteral("probe"))
{
    ProbeStatus p;
    p.temperature = temperature;
    p.level = level;
    p.name = name;
    return p;
}

template <typename... Args>
QByteArray streamedMyStatusRecord(const Args&... args)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << args);
    return bytes;
}

} // namespace

class TestMyStatusRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void registersOnce();
    void knownNameStillGetsStreamOperators();

    void variantRoundTrip();
    void recordOutsideAllowListNotReadInPush();
    void variantComparisonUsesRecordRules_data();
    void variantComparisonUsesRecordRules();

    void unknownVersionLeavesRecord();
    void badEnumerationMarksStreamCorrupt();

    void validateEnum_data();
    void validateEnum();

private:
    bool m_unknownBefore = false;
    bool m_enumUnknownBefore = false;
    bool m_firstCall = false;
    bool m_secondCall = true;
};

void TestMyStatusRecord::initTestCase()
{
    m_unknownBefore = QMetaType::type("ProbeStatus") == QMetaType::UnknownType;
    m_enumUnknownBefore = QMetaType::type("ProbeStatus::Level") == QMetaType::UnknownType;
    m_firstCall = ProbeStatus::registerMetaType();
    m_secondCall = ProbeStatus::registerMetaType();
    MyStatusData::registerMetaType();
}

void TestMyStatusRecord::registersOnce()
{
    QVERIFY(m_unknownBefore);
    QVERIFY(m_enumUnknownBefore);
    QVERIFY(m_firstCall);
    QVERIFY(!m_secondCall);

    const QList<QPair<const char*, int>> names{
        {"ProbeStatus", qMetaTypeId<ProbeStatus>()},
        {"ProbeStatus *", qMetaTypeId<ProbeStatus*>()},
        {"QSharedPointer<ProbeStatus>", qMetaTypeId<QSharedPointer<ProbeStatus>>()},
        {"const ProbeStatus *", qMetaTypeId<const ProbeStatus*>()},
        {"QList<ProbeStatus>", qMetaTypeId<QList<ProbeStatus>>()},
        {"QList<ProbeStatus *>", qMetaTypeId<QList<ProbeStatus*>>()},
        {"QList<QSharedPointer<ProbeStatus>>", qMetaTypeId<QList<QSharedPointer<ProbeStatus>>>()},
        {"ProbeStatus::Level", qMetaTypeId<ProbeStatus::Level>()},
    };
    for (const auto& name : names)
        QCOMPARE(QMetaType::type(QMetaObject::normalizedType(name.first)), name.second);
}

void TestMyStatusRecord::knownNameStillGetsStreamOperators()
{
    // A variant made first makes the name known; the record must still stream.
    const QVariant early = QVariant::fromValue(LateStatus{});
    QVERIFY(QMetaType::type("LateStatus") != QMetaType::UnknownType);
    QVERIFY(MyStatusRecord::registerMetaType<LateStatus>());

    LateStatus late;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QVERIFY(QMetaType::save(out, qMetaTypeId<LateStatus>(), &late));
    QVERIFY(QMetaType::type("QList<LateStatus *>") != QMetaType::UnknownType);
    QVERIFY(!MyStatusRecord::registerMetaType<LateStatus>());
}

void TestMyStatusRecord::variantRoundTrip()
{
    const ProbeStatus original = probe(21.5f, ProbeStatus::LevelLow, "hall");
    const QList<ProbeStatus> originals{original, probe(-3.0f)};
    const QByteArray bytes = streamedMyStatusRecord(QVariant::fromValue(original), QVariant::fromValue(originals));

    // User type marker, not null, then the registered name with its zero.
    QVERIFY(bytes.startsWith(QByteArray::fromHex("0000040000") + streamedMyStatusRecord("ProbeStatus")));
    QVERIFY(bytes.contains(streamedMyStatusRecord("QList<ProbeStatus>")));

    QDataStream in(bytes);
    QVariant single;
    QVariant list;
    in >> single >> list;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(single.userType(), qMetaTypeId<ProbeStatus>());
    QVERIFY(single.value<ProbeStatus>() == original);
    QCOMPARE(single.value<ProbeStatus>().name, QString("hall"));
    QCOMPARE(list.value<QList<ProbeStatus>>(), originals);
}

// Registered by the same helper, streamable, but no status value: a push
// reads only the records of its allow-list, so this one is not read but
// kept as its bytes came, with the push's other fields.
void TestMyStatusRecord::recordOutsideAllowListNotReadInPush()
{
    MyStatusData push;
    push.setFrameCounter(2);
    push.setType(QBaseIoDefs::TypeTempIo);
    push.setAdrAbsolue(0x08000042);
    push.appendStatusItem({3, QVariant::fromValue(probe(19.0f))});

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << push;
    QVERIFY(bytes.contains(streamedMyStatusRecord("ProbeStatus")));

    QDataStream in(bytes);
    MyStatusData back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.getIoStatusList().isEmpty());
    QCOMPARE(back.getCarriedPairCount(), quint32(1));
    QVERIFY(back.getCarriedPairs().contains(streamedMyStatusRecord("ProbeStatus")));
    QCOMPARE(back.getAdrAbsolue(), quint32(0x08000042));
    QCOMPARE(MyStatusData(bytes), back);
    QByteArray again;
    QDataStream rewrite(&again, QIODevice::WriteOnly);
    rewrite << back;
    QCOMPARE(again.toHex(), bytes.toHex());
}

void TestMyStatusRecord::variantComparisonUsesRecordRules_data()
{
    QTest::addColumn<ProbeStatus>("a");
    QTest::addColumn<ProbeStatus>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << probe(20.0f) << probe(20.0f) << true;
    QTest::newRow("within the tolerance") << probe(20.0f) << probe(20.05f) << true;
    QTest::newRow("beyond the tolerance") << probe(20.0f) << probe(20.2f) << false;
    QTest::newRow("negative, within") << probe(-5.0f) << probe(-5.08f) << true;
    QTest::newRow("enumeration") << probe(20.0f, ProbeStatus::LevelLow) << probe(20.0f) << false;
    // Byte-wise comparison would see two different text buffers here.
    QTest::newRow("equal texts held apart") << probe(1.0f, ProbeStatus::LevelLow, QString("ab"))
                                           << probe(1.0f, ProbeStatus::LevelLow, QString("a") + "b") << true;
    QTest::newRow("texts") << probe(1.0f, ProbeStatus::LevelLow, "a") << probe(1.0f, ProbeStatus::LevelLow, "b")
                           << false;
}

void TestMyStatusRecord::variantComparisonUsesRecordRules()
{
    QFETCH(ProbeStatus, a);
    QFETCH(ProbeStatus, b);
    QFETCH(bool, equal);

    QCOMPARE(QVariant::fromValue(a) == QVariant::fromValue(b), equal);
}

void TestMyStatusRecord::unknownVersionLeavesRecord()
{
    ProbeStatus record = probe(18.0f, ProbeStatus::LevelLow, "kept");
    QDataStream in(streamedMyStatusRecord(qint32(7), 25.0f, quint8(1), QString("new")));
    QTest::ignoreMessage(QtDebugMsg, "!! version of ProbeStatus not handled 7");
    in >> record;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(record == probe(18.0f, ProbeStatus::LevelLow, "kept"));
}

void TestMyStatusRecord::badEnumerationMarksStreamCorrupt()
{
    ProbeStatus record = probe(18.0f, ProbeStatus::LevelLow, "old");
    QDataStream in(streamedMyStatusRecord(qint32(1), 25.0f, quint8(4), QString("new")));
    in >> record;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(record.level, ProbeStatus::LevelLow);
    QCOMPARE(record.name, QString("new"));
}

void TestMyStatusRecord::validateEnum_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<ProbeStatus::Level>("expected");
    QTest::addColumn<bool>("ok");

    QTest::newRow("first member") << 0 << ProbeStatus::LevelLow << true;
    QTest::newRow("last member") << 1 << ProbeStatus::LevelHigh << true;
    QTest::newRow("gap") << 2 << ProbeStatus::LevelUnknown << false;
    QTest::newRow("fallback value is not a member") << 9 << ProbeStatus::LevelUnknown << false;
    QTest::newRow("top of the byte") << 255 << ProbeStatus::LevelUnknown << false;
}

void TestMyStatusRecord::validateEnum()
{
    QFETCH(int, raw);
    QFETCH(ProbeStatus::Level, expected);
    QFETCH(bool, ok);

    bool reported = !ok;
    QCOMPARE(ProbeStatus::validateLevel(quint8(raw), &reported), expected);
    QCOMPARE(reported, ok);
    QCOMPARE(ProbeStatus::validateLevel(quint8(raw), nullptr), expected);
    QCOMPARE(MyStatusRecord::validateEnum(qint64(raw) - 256, {ProbeStatus::LevelLow, ProbeStatus::LevelHigh},
                                          ProbeStatus::LevelUnknown),
             ProbeStatus::LevelUnknown);
}

AMBERVAULT_TEST_APPLESS(TestMyStatusRecord)
#include "tst_mystatusrecord.moc"
