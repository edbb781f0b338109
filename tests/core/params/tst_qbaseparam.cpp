#include "core/io/qdummyio.h"
#include "core/modules/qdummymodule.h"
#include "core/params/qbaseparam.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>

namespace {

// A record built the way the derived records are: base default constructor,
// then its own kind.
class ProbeParam : public QBaseParam
{
public:
    explicit ProbeParam(qint32 kind = ParamKindNone, bool* destroyed = nullptr)
        : m_destroyed(destroyed)
    {
        setParamType(kind);
    }
    ProbeParam(QBaseModule* module, qint32 kind)
        : QBaseParam(module)
    {
        setParamType(kind);
    }
    ProbeParam(QBaseIo* io, qint32 kind)
        : QBaseParam(io)
    {
        setParamType(kind);
    }
    ProbeParam(const ProbeParam&) = default;
    ProbeParam& operator=(const ProbeParam&) = default;
    ~ProbeParam() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

private:
    bool* m_destroyed = nullptr;
};

} // namespace

class TestQBaseParam : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void equality_data();
    void equality();
    void assignmentCopiesOwnersKindAndVersion();
    void selfAssignmentChangesNothing();
    void copyConstructionKeepsEverything();
    void deletingThroughTheBaseRunsTheDerivedDestructor();

private:
    ProbeParam make(const QString& owner, qint32 kind, quint32 version) const;

    QDummyModule* m_module = nullptr;
    QDummyModule* m_otherModule = nullptr;
    QDummyIo* m_io = nullptr;
    QDummyIo* m_otherIo = nullptr;
};

void TestQBaseParam::init()
{
    TModule record;
    std::memset(&record, 0, sizeof record);
    record.used = 1;
    record.moduleType = 9;
    record.absoluteAdr = 0x09000001;
    m_module = new QDummyModule(&record, nullptr);
    record.absoluteAdr = 0x09000002;
    m_otherModule = new QDummyModule(&record, nullptr);
    m_io = new QDummyIo(m_module, 1);
    m_otherIo = new QDummyIo(m_module, 2);
}

void TestQBaseParam::cleanup()
{
    delete m_io;
    delete m_otherIo;
    delete m_module;
    delete m_otherModule;
    m_io = m_otherIo = nullptr;
    m_module = m_otherModule = nullptr;
}

ProbeParam TestQBaseParam::make(const QString& owner, qint32 kind, quint32 version) const
{
    ProbeParam param = owner == "module" ? ProbeParam(m_module, kind)
        : owner == "other module"       ? ProbeParam(m_otherModule, kind)
        : owner == "io"                 ? ProbeParam(m_io, kind)
        : owner == "other io"           ? ProbeParam(m_otherIo, kind)
                                        : ProbeParam(kind);
    param.setVersion(version);
    return param;
}

void TestQBaseParam::construction()
{
    const QBaseParam plain;
    QCOMPARE(plain.getParamType(), qint32(0));
    QCOMPARE(plain.getVersion(), quint32(0));

    // The owner forms differ from a plain record only by their owner.
    const QBaseParam ofModule(static_cast<QBaseModule*>(m_module));
    const QBaseParam ofIo(static_cast<QBaseIo*>(m_io));
    QCOMPARE(ofModule.getParamType(), qint32(0));
    QCOMPARE(ofIo.getVersion(), quint32(0));
    QVERIFY(ofModule != plain);
    QVERIFY(ofIo != plain);
    QVERIFY(ofModule != ofIo);
    QVERIFY(ofModule == QBaseParam(static_cast<QBaseModule*>(m_module)));

    const ProbeParam link(QBaseParam::ParamKindLinkDmx);
    QCOMPARE(link.getParamType(), qint32(18));
}

void TestQBaseParam::equality_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<quint32>("version");
    QTest::addColumn<bool>("equal");

    // Compared with a record of module, kind 16, version 2.
    QTest::newRow("same fields") << "module" << qint32(16) << quint32(2) << true;
    QTest::newRow("other module") << "other module" << qint32(16) << quint32(2) << false;
    QTest::newRow("io instead of module") << "io" << qint32(16) << quint32(2) << false;
    QTest::newRow("no owner") << "none" << qint32(16) << quint32(2) << false;
    QTest::newRow("other kind") << "module" << qint32(18) << quint32(2) << false;
    QTest::newRow("other version") << "module" << qint32(16) << quint32(3) << false;
}

void TestQBaseParam::equality()
{
    QFETCH(QString, owner);
    QFETCH(qint32, kind);
    QFETCH(quint32, version);
    QFETCH(bool, equal);

    const ProbeParam reference = make("module", 16, 2);
    const ProbeParam other = make(owner, kind, version);
    QCOMPARE(other == reference, equal);
    QCOMPARE(other != reference, !equal);
    QCOMPARE(reference == other, equal);

    // Different I/O owners part records just as modules do.
    QVERIFY(make("io", 16, 2) != make("other io", 16, 2));
    QVERIFY(make("io", 16, 2) == make("io", 16, 2));
}

void TestQBaseParam::assignmentCopiesOwnersKindAndVersion()
{
    const ProbeParam source = make("io", QBaseParam::ParamKindLinkText, 7);
    ProbeParam target = make("other module", QBaseParam::ParamKindDimmer, 1);
    QVERIFY(target != source);

    QBaseParam& base = target;
    QCOMPARE(&(base = source), &base);
    QVERIFY(target == source);
    QCOMPARE(target.getParamType(), qint32(26));
    QCOMPARE(target.getVersion(), quint32(7));
}

void TestQBaseParam::selfAssignmentChangesNothing()
{
    ProbeParam param = make("module", QBaseParam::ParamKindLinkIr, 4);
    const ProbeParam before = param;
    QBaseParam& alias = param;
    param = static_cast<const ProbeParam&>(alias);
    QVERIFY(param == before);
    QCOMPARE(param.getParamType(), qint32(16));
    QCOMPARE(param.getVersion(), quint32(4));
}

void TestQBaseParam::copyConstructionKeepsEverything()
{
    const ProbeParam source = make("other io", QBaseParam::ParamKindLinkEnv, 9);
    const ProbeParam copy(source);
    QVERIFY(copy == source);
    QCOMPARE(copy.getParamType(), qint32(22));
    QCOMPARE(copy.getVersion(), quint32(9));
}

void TestQBaseParam::deletingThroughTheBaseRunsTheDerivedDestructor()
{
    // A link owns its records through base pointers and deletes them so.
    bool destroyed = false;
    QBaseParam* param = new ProbeParam(QBaseParam::ParamKindLinkSetOrder, &destroyed);
    QCOMPARE(param->getParamType(), qint32(19));
    delete param;
    QVERIFY(destroyed);
}

AMBERVAULT_TEST_APPLESS(TestQBaseParam)
#include "tst_qbaseparam.moc"
