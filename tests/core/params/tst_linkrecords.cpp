#include "core/objects/qcameraobj.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "support/testmain.h"

#include <QtTest>

// The small output-side link records: kinds, defaults, comparison and assignment.
class TestLinkRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void comparisonAndAssignment();
    void setOrderCopiesFieldByField();
};

namespace {
// Checks == and = of a record class over two records that differ in their
// own field (a, b) and in the base part (versioned).
template <typename T, typename Set>
void checkLinkRecordOperators(Set set)
{
    T a;
    T b;
    set(a, 0);
    set(b, 1);
    QVERIFY(!(a == b));
    QVERIFY(a != b);
    QVERIFY(!(a == &b));
    QVERIFY(!(a == static_cast<const T*>(nullptr)));

    T versioned;
    set(versioned, 0);
    versioned.setVersion(2);
    QVERIFY(a != versioned);

    b.setVersion(2);
    a = b;
    QVERIFY(a == b);
    QCOMPARE(a.getVersion(), quint32(2));
    a = &a;
    QVERIFY(a == b);
    T c;
    c = &b;
    QVERIFY(c == b);
    QVERIFY(T(b) == b);
}
} // namespace

void TestLinkRecords::defaults()
{
    const QParamLinkXpolu xpolu;
    QCOMPARE(xpolu.getParamType(), qint32(QBaseParam::ParamKindLinkXpolu));
    QVERIFY(!xpolu.getSelectedColor().isValid());

    const QParamLinkIr ir;
    QCOMPARE(ir.getParamType(), qint32(QBaseParam::ParamKindLinkIr));
    QCOMPARE(ir.getLinkIdCode(), 0);

    const QParamLinkCamera camera;
    QCOMPARE(camera.getParamType(), qint32(QBaseParam::ParamKindLinkCamera));
    QVERIFY(!camera.getCamera());

    const QParamLinkStation station;
    QCOMPARE(station.getParamType(), qint32(QBaseParam::ParamKindLinkStation));
    QCOMPARE(station.getStation().getId(), -1);
    QCOMPARE(station.getStation().getZv2Offset(), -1);
    QCOMPARE(station.getStation().getFreq(), 0.0);
    QVERIFY(station.getStation().getName().isEmpty());

    const QParamLinkSetOrder setOrder;
    QCOMPARE(setOrder.getParamType(), qint32(QBaseParam::ParamKindLinkSetOrder));
    QCOMPARE(setOrder.getSetPointHeating(), 21.0);
    QCOMPARE(setOrder.getSetPointCooling(), 25.0);
    QCOMPARE(int(setOrder.getModeRegulMask()), 3);
}

void TestLinkRecords::comparisonAndAssignment()
{
    checkLinkRecordOperators<QParamLinkXpolu>([](QParamLinkXpolu& record, int which) {
        record.setSelectedColor(which ? QColor(Qt::red) : QColor(Qt::blue));
    });
    checkLinkRecordOperators<QParamLinkIr>([](QParamLinkIr& record, int which) { record.setLinkIdCode(which ? 9 : 4); });
    static QCameraObj cameras[2];
    checkLinkRecordOperators<QParamLinkCamera>(
        [](QParamLinkCamera& record, int which) { record.setCamera(&cameras[which]); });
    checkLinkRecordOperators<QParamLinkStation>([](QParamLinkStation& record, int which) {
        MyStationClass station;
        station.setId(which ? 3 : 2);
        station.setFreq(which ? 101.3 : 98.1);
        station.setName(which ? QStringLiteral("Jazz") : QStringLiteral("News"));
        record.setStation(station);
    });
}

void TestLinkRecords::setOrderCopiesFieldByField()
{
    QParamLinkSetOrder record;
    record.setSetPointHeating(19.5);
    record.setSetPointCooling(27.0);
    record.setModeRegulMask(QParamLinkSetOrder::validateModeRegulMask(0x42));
    record.setVersion(5);

    QParamLinkSetOrder assigned;
    assigned = record;
    for (const QParamLinkSetOrder& copy : {QParamLinkSetOrder(record), assigned}) {
        QCOMPARE(copy.getSetPointHeating(), 19.5);
        QCOMPARE(copy.getSetPointCooling(), 27.0);
        // Any bit pattern is kept as read.
        QCOMPARE(int(copy.getModeRegulMask()), 0x42);
        QCOMPARE(copy.getVersion(), quint32(5));
        QCOMPARE(copy.getParamType(), qint32(QBaseParam::ParamKindLinkSetOrder));
    }
}

AMBERVAULT_TEST_APPLESS(TestLinkRecords)
#include "tst_linkrecords.moc"
