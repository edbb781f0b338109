#include "core/foundation/mydatetime.h"
#include "core/io/qdaliio.h"
#include "core/io/qfyroio.h"
#include "core/io/qtempio.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/params/myparamxolmng.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparamlinkir.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

// The project of edge values saved, opened and saved again: what the file
// holds at its limits comes back as it went.
class TestObxEdgeProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsEveryValue_data();
    void keepsEveryValue();
    void namesFillTheirFields();
    void valuesBeyondTheWidgetsComeBack_data();
    void valuesBeyondTheWidgetsComeBack();
};

namespace EdgeRoundTrip {

bool open(const QByteArray& bytes, MyObxManager& project)
{
    QBuffer input;
    input.setData(bytes);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(input, QStringLiteral("edge.obx"), false);
}

// The lines of two saved files that differ, but for the installation's serial
// counter, which opening moves by one serial per link.
QStringList differentLines(const QByteArray& first, const QByteArray& second)
{
    const QList<QByteArray> a = first.split('\n');
    const QList<QByteArray> b = second.split('\n');
    QStringList lines;
    if (a.size() != b.size())
        lines << QStringLiteral("line count %1 != %2").arg(a.size()).arg(b.size());
    const QByteArray counterRecord = QByteArray("MyParamGlobal").toHex();
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i) && !a.at(i).contains(counterRecord))
            lines << QStringLiteral("line %1: %2").arg(i).arg(TestObxProject::savedDifference(a.at(i), b.at(i)));
    }
    return lines;
}

QString addressText(const MyEthCfg& cfg)
{
    const auto text = [](const QHostAddress& address) {
        return address.isNull() ? QStringLiteral("unset") : address.toString();
    };
    return text(cfg.getIpAddress().ip()) + QLatin1Char('/') + text(cfg.getGateway()) + QLatin1Char('/')
           + text(cfg.getDns());
}

// The values of one kind the project holds, as text, in the project's order.
QStringList valuesOf(const MyObxManager& project, const QString& kind)
{
    QStringList values;
    const MyParamGlobal& global = project.getParamGlobalConst();
    if (kind == QLatin1String("regional"))
        values << QString::fromLatin1(global.getNtpInfo().getTimeZone()) << QLocale::languageToString(global.getLanguage())
               << QString::number(global.getCityId());
    for (QBaseModule* module : project.getModuleList()) {
        if (kind == QLatin1String("master addresses")) {
            if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module))
                values << addressText(master->getXupokParamRef().getEthCfg()).section(QLatin1Char('/'), 1);
            else if (auto* network = dynamic_cast<MyUpok02Module*>(module))
                values << addressText(network->getXupokParamRef().getEthCfg()).section(QLatin1Char('/'), 1);
        } else if (auto* screen = dynamic_cast<MyXolm05Module*>(module)) {
            const MyParamXolmNg param = screen->getParamXolm();
            if (kind == QLatin1String("touch screen"))
                values << addressText(param.getEthCfg()) << QStringLiteral("volumes %1/%2")
                                                                .arg(param.getSoundVolume())
                                                                .arg(param.getCallVolume());
        }
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (kind != QLatin1String("modes") || !io)
                continue;
            if (auto* dali = dynamic_cast<QDaliIo*>(io))
                values << QStringLiteral("DALI %1").arg(int(dali->getDaliParamConst().getDaliType()));
        }
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            auto* sensor = dynamic_cast<QTempIo*>(module->getIo(i));
            if (kind != QLatin1String("regulation") || !sensor)
                continue;
            for (const QRegulationLink* link : sensor->getRegulationLinks())
                values << QStringLiteral("%1/%2/%3")
                              .arg(double(link->getMaxRegulationTemp()))
                              .arg(double(link->getMinRegulationTemp()))
                              .arg(link->getRegulationPeriod());
        }
    }
    if (kind == QLatin1String("links")) {
        for (const QBaseLink* link : TestObxProject::everyLink(project)) {
            // An infrared code as held or not by the emitter.
            const auto* ir = dynamic_cast<const QParamLinkIr*>(link->getParamLink());
            const auto* emitter = dynamic_cast<const QFyroIo*>(link->getOutputIo());
            int held = -1;
            for (int k = 0; ir && emitter && k < emitter->getIrCodeItemsCount(); ++k)
                held = qMax(held, emitter->getItemIdByOffset(k) == ir->getLinkIdCode() ? 1 : 0);
            values << QStringLiteral("%1 %2 %3/%4/%5 %6 %7 conditions")
                          .arg(int(link->getAction()))
                          .arg(link->getTimeTempo())
                          .arg(link->getData1())
                          .arg(link->getData2())
                          .arg(link->getRiseTime())
                          .arg(held)
                          .arg(link->getAllConditions().size());
            const auto* zone = dynamic_cast<const MyBaseLinkTemperature*>(link);
            if (zone && link->getAction() == QBaseLinkDefs::CMDSETORDER)
                values.last() += QStringLiteral(" heating %1").arg(zone->getSetpointHeat());
            if (link->getAction() == QBaseLinkDefs::CMDVALDIM)
                values.last() += QStringLiteral(" value %1").arg(link->getValDimmer());
        }
    }
    return values;
}

} // namespace EdgeRoundTrip

void TestObxEdgeProjectRoundTrip::init()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestObxEdgeProjectRoundTrip::cleanup()
{
    MyDateTime::clearFixed();
    qSetGlobalQHashSeed(-1);
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue_data()
{
    QTest::addColumn<int>("hashSeed");
    QTest::newRow("seed 0") << 0;
    QTest::newRow("random seed") << -1;
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue()
{
    QFETCH(int, hashSeed);
    qSetGlobalQHashSeed(hashSeed);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    const QByteArray first = TestObxProject::savedBytes(*project);
    QVERIFY(!first.isEmpty());

    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(first, opened));
    }
    const QString lost = TestObxProject::compareProjects(*project, opened);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    const QByteArray second = TestObxProject::savedBytes(opened);
    const QString changed = EdgeRoundTrip::differentLines(first, second).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // Opened once more, the project is the one first saved again.
    MyObxManager reopened;
    QVERIFY(EdgeRoundTrip::open(second, reopened));
    const QString lostAgain = TestObxProject::compareProjects(*project, reopened);
    QVERIFY2(lostAgain.isEmpty(), qPrintable(lostAgain));
}

// Every name the generator gave fills its field to the last byte, and comes
// back whole.
void TestObxEdgeProjectRoundTrip::namesFillTheirFields()
{
    const QString name = TestObxEdgeProject::fullLengthName(QStringLiteral("Memo 1"));
    QCOMPARE(name.size(), TestObxEdgeProject::ObjectNameBytes);
    QVERIFY(name.toUtf8().size() > TestObxEdgeProject::ObjectNameBytes);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    MyObxManager opened;
    QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    QVERIFY(!opened.getModuleList().isEmpty());
    for (const QBaseModule* module : opened.getModuleList())
        QCOMPARE(module->getModuleName().size(), TestObxEdgeProject::ModuleIoNameBytes);
    QVERIFY(!opened.getMemoList().isEmpty());
    for (const QMemoObj* memo : opened.getMemoList())
        QCOMPARE(memo->getName().size(), TestObxEdgeProject::ObjectNameBytes);
}

void TestObxEdgeProjectRoundTrip::valuesBeyondTheWidgetsComeBack_data()
{
    QTest::addColumn<QString>("kind");
    // Values the generated project must hold among those of the kind.
    QTest::addColumn<QStringList>("held");
    QTest::newRow("zone, language and city the lists lack")
        << "regional" << QStringList{"Europe/Kyiv", "Polish", "60000"};
    QTest::newRow("network masters without gateway and DNS") << "master addresses" << QStringList{"unset/unset"};
    QTest::newRow("touch screen: no gateway and DNS, volumes off the tens")
        << "touch screen" << QStringList{"192.168.10.20/unset/unset", "volumes 7/75", "volumes 255/255"};
    QTest::newRow("unlisted DALI type") << "modes" << QStringList{"DALI 200"};
    QTest::newRow("regulation speed matching no preset") << "regulation" << QStringList{"5.5/4.5/360"};
    const auto link = [](QBaseLinkDefs::EnumCommand command, const char* rest) {
        return QString::number(int(command)) + QLatin1Char(' ') + QString::fromLatin1(rest);
    };
    QTest::newRow("links beyond their widgets")
        << "links"
        << QStringList{link(QBaseLinkDefs::CMDNEPOUP, "4000 0/0/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDCLIGNO, "0 25/10/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDPULSEUP, "0 250/80/330 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDPULSEUP, "0 20/80/1500 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDTEMPO, "60 0/0/0 -1 0 conditions"),
                       link(QBaseLinkDefs::CMDVALDIM, "0 0/0/0 -1 0 conditions value 7"),
                       link(QBaseLinkDefs::CMDSETORDER, "0 0/0/0 -1 0 conditions heating 120"),
                       link(QBaseLinkDefs::CMDIRSENDCODE, "0 0/0/0 0 0 conditions"),
                       link(QBaseLinkDefs::CMDON, "0 0/0/0 -1 9 conditions")};
}

// What the generator stores beyond the widgets is in the project it builds
// and in the project its file opens to.
void TestObxEdgeProjectRoundTrip::valuesBeyondTheWidgetsComeBack()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, held);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    }
    const MyObxManager* projects[] = {project.get(), &opened};
    for (const MyObxManager* which : projects) {
        const QStringList values = EdgeRoundTrip::valuesOf(*which, kind);
        for (const QString& value : held) {
            const QStringList near = values.filter(QRegularExpression(QLatin1Char('^') + value.section(QLatin1Char(' '), 0, 0)));
            QVERIFY2(values.contains(value), qPrintable(value + QStringLiteral(" not in ") + near.join(", ")));
        }
    }
}

AMBERVAULT_TEST_APPLESS(TestObxEdgeProjectRoundTrip)
#include "tst_obxedgeprojectroundtrip.moc"
