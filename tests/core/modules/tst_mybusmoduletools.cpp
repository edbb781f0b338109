#include "core/modules/mybusmoduletools.h"

#include "core/io/qbaseio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"

#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testparamblockbytes.h"
#include "testmodule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

using namespace TestModules;
using Defs = QBaseModuleDefs;
using Pairs = QList<QPair<int, QVariant>>;

class TestMyBusModuleTools : public QObject
{
    Q_OBJECT

private slots:
    void paramBlockFrame_data();
    void paramBlockFrame();
    void oneVersionBlockAsList_data();
    void oneVersionBlockAsList();
    void statusPushKeepsOnlyChanges();
    void statusPushChangedPairs_data();
    void statusPushChangedPairs();
    void snapshotListsReceivedIosOnly();
    void holdsType();
    void numberedIoNames_data();
    void numberedIoNames();
    void numberedIoNamesTranslated_data();
    void numberedIoNamesTranslated();
    void modulesNameTheirIos_data();
    void modulesNameTheirIos();
};

void TestMyBusModuleTools::paramBlockFrame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("position"); // where the caller goes on reading
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    const auto block = TestParamBlockBytes::int32s;
    const int ok = QDataStream::Ok;
    QTest::newRow("own version 2") << block({2, 9}) << int(MyBusModuleTools::ParamBlockOwn) << qint64(4) << ok
                                   << QString();
    QTest::newRow("own version 4") << block({4, 9}) << int(MyBusModuleTools::ParamBlockOwn) << qint64(4) << ok
                                   << QString();
    QTest::newRow("old 1: rolled back") << block({1, 9}) << int(MyBusModuleTools::ParamBlockBaseOnly) << qint64(0)
                                        << ok << "MyTorBaseModule::deSerializeParam : unhandled old version. Rollback.";
    QTest::newRow("old 0: rolled back") << block({0}) << int(MyBusModuleTools::ParamBlockBaseOnly) << qint64(0)
                                        << ok << "MyTorBaseModule::deSerializeParam : unhandled old version. Rollback.";
    QTest::newRow("unknown 3") << block({3, 9}) << int(MyBusModuleTools::ParamBlockUnknown) << qint64(4)
        << int(QDataStream::ReadCorruptData)
                               << "MyTorBaseModule: Unexpected version, unable to read param";
    QTest::newRow("negative") << block({-2}) << int(MyBusModuleTools::ParamBlockUnknown) << qint64(4)
        << int(QDataStream::ReadCorruptData)
                              << "MyTorBaseModule: Unexpected version, unable to read param";
    QTest::newRow("short") << QByteArray(3, '\0') << int(MyBusModuleTools::ParamBlockUnreadable) << qint64(-1)
                           << int(QDataStream::ReadCorruptData)
                           << "MyTorBaseModule : Unable to deSerializeParam version";
}

void TestMyBusModuleTools::paramBlockFrame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, outcome);
    QFETCH(qint64, position);
    QFETCH(int, status);
    QFETCH(QString, warning);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    qint32 version = -100;
    const auto result = MyBusModuleTools::beginParamBlock(in, QStringLiteral("MyTorBaseModule"), {2, 4}, &version);

    QCOMPARE(int(result), outcome);
    QCOMPARE(int(in.status()), status);
    if (position >= 0)
        QCOMPARE(buffer.pos(), position);
    if (outcome == MyBusModuleTools::ParamBlockOwn || outcome == MyBusModuleTools::ParamBlockUnknown) {
        QDataStream check(bytes);
        qint32 expected = 0;
        check >> expected;
        QCOMPARE(version, expected);
    }
}

void TestMyBusModuleTools::oneVersionBlockAsList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ownVersion");
    QTest::addColumn<uint>("lastOldVersion");

    const auto block = TestParamBlockBytes::int32s;
    QTest::newRow("own") << block({2, 9}) << 2 << 1u;
    QTest::newRow("old 1") << block({1, 9}) << 2 << 1u;
    QTest::newRow("old 0") << block({0}) << 2 << 1u;
    QTest::newRow("old up to 3") << block({3, 9}) << 4 << 3u;
    QTest::newRow("own above old 3") << block({4, 9}) << 4 << 3u;
    QTest::newRow("unknown") << block({3, 9}) << 2 << 1u;
    QTest::newRow("negative") << block({-2}) << 2 << 1u;
    QTest::newRow("cut") << QByteArray(3, '\0') << 2 << 1u;
    QTest::newRow("empty") << QByteArray() << 2 << 1u;
}

// A class block of one version reads, answers and logs as the block of a
// list of that one version does.
void TestMyBusModuleTools::oneVersionBlockAsList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ownVersion);
    QFETCH(uint, lastOldVersion);

    struct Outcome
    {
        int block = -1;
        int status = -1;
        qint64 position = -1;
        qint32 version = -100;
        QStringList lines;
    };
    const auto run = [&](const std::function<int(QDataStream&, qint32*)>& read) {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        Outcome outcome;
        TestLog::Lines lines(false);
        outcome.block = read(in, &outcome.version);
        outcome.lines = lines.lines();
        outcome.status = int(in.status());
        outcome.position = buffer.pos();
        return outcome;
    };
    const QString name = QStringLiteral("MyTorBaseModule");
    const Outcome list = run([&](QDataStream& in, qint32* version) {
        return int(MyBusModuleTools::beginParamBlock(in, name, QList<qint32>{ownVersion}, lastOldVersion, version));
    });
    const Outcome model = run([&](QDataStream& in, qint32*) {
        bool familyRead = false;
        MyBusModuleTools::readModelBlock(in, name, ownVersion, [&]() { familyRead = true; }, lastOldVersion);
        return familyRead ? 1 : 0;
    });
    const bool familyExpected =
        list.block == MyBusModuleTools::ParamBlockOwn || list.block == MyBusModuleTools::ParamBlockBaseOnly;
    QCOMPARE(model.block, familyExpected ? 1 : 0);
    QCOMPARE(model.status, list.status);
    QCOMPARE(model.position, list.position);
    QCOMPARE(model.lines, list.lines);
    if (lastOldVersion == 1) {
        const Outcome single = run([&](QDataStream& in, qint32* version) {
            return int(MyBusModuleTools::beginParamBlock(in, name, qint32(ownVersion), version));
        });
        QCOMPARE(single.block, list.block);
        QCOMPARE(single.status, list.status);
        QCOMPARE(single.position, list.position);
        QCOMPARE(single.version, list.version);
        QCOMPARE(single.lines, list.lines);
    }
}

void TestMyBusModuleTools::statusPushKeepsOnlyChanges()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 3);
    module.setAway(true);

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTorIo);
    push.setAdrAbsolue(adr(8, 1));
    push.setIoStatusList({qMakePair(0, QVariant(4)), qMakePair(7, QVariant(1)), qMakePair(1, QVariant(true)),
                          qMakePair(2, QVariant(6))});

    MyStatusData changed = module.updateStatus(push);
    QCOMPARE(module.isAway(), false);
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeTorIo);
    QCOMPARE(changed.getAdrAbsolue(), adr(8, 1));
    // Index 7 has no I/O and the bool is not an int: both dropped.
    QCOMPARE(changed.getIoStatusList(), Pairs({qMakePair(0, QVariant(4)), qMakePair(2, QVariant(6))}));
    QCOMPARE(module.fixedIo(0)->value(), 4);

    // The same values again change nothing, yet the answer names the module.
    module.setAway(true);
    changed = module.updateStatus(push);
    QVERIFY(changed.getIoStatusList().isEmpty());
    QCOMPARE(changed.getAdrAbsolue(), adr(8, 1));
    QCOMPARE(module.isAway(), false);

    // A push for a type the module does not have reaches no I/O.
    push.setType(QBaseIoDefs::TypeDimIo);
    QVERIFY(module.updateStatus(push).getIoStatusList().isEmpty());
}

// Where the pairs that change nothing stand in a push: the answer keeps the
// others in their order, and the push's own pairs when all change.
void TestMyBusModuleTools::statusPushChangedPairs_data()
{
    QTest::addColumn<Pairs>("before");
    QTest::addColumn<Pairs>("push");
    QTest::addColumn<Pairs>("expected");
    const Pairs all({qMakePair(0, QVariant(4)), qMakePair(1, QVariant(5)), qMakePair(2, QVariant(6))});
    QTest::newRow("all change") << Pairs() << all << all;
    QTest::newRow("first unchanged") << Pairs({qMakePair(0, QVariant(4))}) << all
                                     << Pairs({qMakePair(1, QVariant(5)), qMakePair(2, QVariant(6))});
    QTest::newRow("middle unchanged") << Pairs({qMakePair(1, QVariant(5))}) << all
                                      << Pairs({qMakePair(0, QVariant(4)), qMakePair(2, QVariant(6))});
    QTest::newRow("last unchanged") << Pairs({qMakePair(2, QVariant(6))}) << all
                                    << Pairs({qMakePair(0, QVariant(4)), qMakePair(1, QVariant(5))});
    QTest::newRow("none changes") << all << all << Pairs();
    QTest::newRow("no I/O then changes") << Pairs() << Pairs({qMakePair(9, QVariant(1)), qMakePair(1, QVariant(5))})
                                         << Pairs({qMakePair(1, QVariant(5))});
    QTest::newRow("empty push") << Pairs() << Pairs() << Pairs();
}

void TestMyBusModuleTools::statusPushChangedPairs()
{
    QFETCH(Pairs, before);
    QFETCH(Pairs, push);
    QFETCH(Pairs, expected);
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 3);
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeTorIo);
    status.setAdrAbsolue(adr(8, 1));
    status.setIoStatusList(before);
    module.updateStatus(status);

    status.setIoStatusList(push);
    const MyStatusData changed = module.updateStatus(status);
    QCOMPARE(changed.getIoStatusList(), expected);
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeTorIo);
    QCOMPARE(changed.getAdrAbsolue(), adr(8, 1));
    // The push itself is left as it came.
    QCOMPARE(status.getIoStatusList(), push);
    for (const auto& pair : push) {
        if (pair.first < 3)
            QCOMPARE(module.fixedIo(pair.first)->value(), pair.second.toInt());
    }
}

void TestMyBusModuleTools::snapshotListsReceivedIosOnly()
{
    TestModule module(Defs::XWIKA01, adr(8, 1), QVersionNumber(1), 3);
    QCOMPARE(module.getStatus(MyZvEnum::StatusType(0)), MyStatusData());

    module.fixedIo(1)->setValue(9);
    const MyStatusData status = module.getStatus(MyZvEnum::StatusType(2));
    QCOMPARE(status.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(status.getAdrAbsolue(), adr(8, 1));
    QCOMPARE(status.getIoStatusList(), Pairs({qMakePair(1, QVariant(9))}));

    QCOMPARE(MyBusModuleTools::makeStatus(QBaseIoDefs::TypeTorIo, adr(8, 1), Pairs()), MyStatusData());
}

void TestMyBusModuleTools::holdsType()
{
    QBaseModule::registerMetaType();
    QVERIFY(MyBusModuleTools::holdsType(QVariant(5), "int"));
    QVERIFY(!MyBusModuleTools::holdsType(QVariant(true), "int"));
    QVERIFY(!MyBusModuleTools::holdsType(QVariant(), "int"));
    QVERIFY(!MyBusModuleTools::holdsType(QVariant(5), nullptr));
    const QVariant type = QVariant::fromValue(Defs::XVEDA01);
    QVERIFY(MyBusModuleTools::holdsType(type, "QBaseModuleDefs::ModuleType"));
    QCOMPARE(MyBusModuleTools::typeNameOf(type), QStringLiteral("QBaseModuleDefs::ModuleType"));
    QCOMPARE(MyBusModuleTools::typeNameOf(QVariant()), QString());
}

void TestMyBusModuleTools::numberedIoNames_data()
{
    // Calls in order, each "pattern|model|count"; every answer must be what
    // formatting the pattern gives, whatever the calls before it kept.
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("one series") << QStringList{"Input %1 %2|QUMA4|4"};
    QTest::newRow("longer after shorter") << QStringList{"Input %1 %2|QUMA8|2", "Input %1 %2|QUMA8|8",
                                                         "Input %1 %2|QUMA8|3"};
    QTest::newRow("models apart") << QStringList{"Input %1 %2|QUMA4|4", "Input %1 %2|QUMA20|20",
                                                 "Input %1 %2|QUMA4|4"};
    QTest::newRow("language changed") << QStringList{"Output %1 %2|MIRE|8", "Sortie %2 du %1|MIRE|8",
                                                     "Output %1 %2|MIRE|8"};
    QStringList many;
    for (int k = 0; k < 40; ++k)
        many.append(QStringLiteral("Input %1 %2|M") + QString::number(k) + QStringLiteral("|2"));
    many.append(QStringLiteral("Input %1 %2|M0|3"));
    QTest::newRow("more series than kept") << many;
}

void TestMyBusModuleTools::numberedIoNames()
{
    QFETCH(QStringList, calls);

    for (const QString& call : calls) {
        const QStringList parts = call.split(QLatin1Char('|'));
        const int count = parts.at(2).toInt();
        const QStringList names = MyBusModuleTools::numberedIoNames(parts.at(0), parts.at(1), count);
        QVERIFY2(names.size() >= count, qPrintable(call));
        for (int k = 0; k < count; ++k)
            QCOMPARE(names.at(k), parts.at(0).arg(parts.at(1), QString::number(k + 1)));
    }
}

namespace {

const char NamesContextMyBusModuleTools[] = "TestNamesContext";
const char NamesPatternMyBusModuleTools[] = "Input %1 %2";

// Gives its text for the test's pattern in the test's context only.
class NamesTranslatorMyBusModuleTools : public QTranslator
{
public:
    explicit NamesTranslatorMyBusModuleTools(QString text) : m_text(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, NamesContextMyBusModuleTools) == 0
            && qstrcmp(sourceText, NamesPatternMyBusModuleTools) == 0)
            return m_text;
        return QString();
    }

private:
    QString m_text;
};

// The model texts of the steps: literals, or "heap:" texts made anew for
// each call and freed after it.
QString namesModelMyBusModuleTools(const QString& name)
{
    if (name == QLatin1String("QUMA4"))
        return QStringLiteral("QUMA4");
    if (name == QLatin1String("QUMA8"))
        return QStringLiteral("QUMA8");
    return name.mid(5) + QString();
}

} // namespace

void TestMyBusModuleTools::numberedIoNamesTranslated_data()
{
    // Steps: "open" and "close" a names scope, "lang:<text>" installs a
    // translation of the pattern (none when empty), "ask:<model>:<count>:
    // <expected pattern>" asks for the names and checks them.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("no scope: each call in the language of the moment")
        << QStringList{"ask:QUMA4:4:Input %1 %2", "lang:Entree %2 de %1", "ask:QUMA4:4:Entree %2 de %1",
                       "lang:", "ask:QUMA4:4:Input %1 %2"};
    QTest::newRow("scope: translated when first asked")
        << QStringList{"lang:Entree %2 de %1", "open", "ask:QUMA4:4:Entree %2 de %1", "ask:QUMA4:4:Entree %2 de %1",
                       "close", "lang:", "ask:QUMA4:4:Input %1 %2"};
    QTest::newRow("scope ended: the language of the moment again")
        << QStringList{"open", "ask:QUMA4:4:Input %1 %2", "close", "lang:Entree %2 de %1",
                       "ask:QUMA4:4:Entree %2 de %1", "open", "ask:QUMA4:4:Entree %2 de %1", "close"};
    QTest::newRow("longer after shorter in a scope")
        << QStringList{"open", "ask:QUMA8:2:Input %1 %2", "ask:QUMA8:8:Input %1 %2", "ask:QUMA8:3:Input %1 %2",
                       "close"};
    QTest::newRow("models apart in a scope")
        << QStringList{"open", "ask:QUMA4:4:Input %1 %2", "ask:QUMA8:8:Input %1 %2", "ask:QUMA4:4:Input %1 %2",
                       "close"};
    QTest::newRow("heap model texts, freed between calls")
        << QStringList{"open", "ask:heap:ABCD:4:Input %1 %2", "ask:heap:WXYZ:4:Input %1 %2",
                       "ask:heap:ABCD:2:Input %1 %2", "ask:heap::2:Input %1 %2", "close"};
    QTest::newRow("nested scopes")
        << QStringList{"open", "open", "ask:QUMA4:4:Input %1 %2", "close", "ask:QUMA8:2:Input %1 %2",
                       "ask:QUMA4:4:Input %1 %2", "close", "lang:Entree %2 de %1", "ask:QUMA4:4:Entree %2 de %1"};
}

void TestMyBusModuleTools::numberedIoNamesTranslated()
{
    QFETCH(QStringList, steps);

    std::unique_ptr<NamesTranslatorMyBusModuleTools> translator;
    std::vector<std::unique_ptr<MyBusModuleTools::NamesScope>> scopes;
    for (const QString& step : steps) {
        if (step == QLatin1String("open")) {
            scopes.push_back(std::make_unique<MyBusModuleTools::NamesScope>());
        } else if (step == QLatin1String("close")) {
            scopes.pop_back();
        } else if (step.startsWith(QLatin1String("lang:"))) {
            if (translator)
                QCoreApplication::removeTranslator(translator.get());
            translator.reset();
            const QString text = step.mid(5);
            if (!text.isEmpty()) {
                translator = std::make_unique<NamesTranslatorMyBusModuleTools>(text);
                QVERIFY(QCoreApplication::installTranslator(translator.get()));
            }
        } else {
            const int countAt = step.indexOf(QLatin1Char(':'), step.startsWith(QLatin1String("ask:heap:")) ? 9 : 4);
            const int patternAt = step.indexOf(QLatin1Char(':'), countAt + 1);
            const int count = step.mid(countAt + 1, patternAt - countAt - 1).toInt();
            const QString expected = step.mid(patternAt + 1);
            const QString modelText = step.mid(4, countAt - 4).startsWith(QLatin1String("heap:"))
                ? step.mid(9, countAt - 9)
                : step.mid(4, countAt - 4);
            QStringList names;
            {
                const QString model = namesModelMyBusModuleTools(step.mid(4, countAt - 4));
                QCOMPARE(model, modelText);
                names = MyBusModuleTools::numberedIoNames(NamesContextMyBusModuleTools, NamesPatternMyBusModuleTools,
                                                          model, count);
            }
            QVERIFY2(names.size() >= count, qPrintable(step));
            for (int k = 0; k < count; ++k)
                QCOMPARE(names.at(k), expected.arg(modelText, QString::number(k + 1)));
        }
    }
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

namespace {

// Translates one class's I/O name pattern only.
class ModuleNamesTranslatorMyBusModuleTools : public QTranslator
{
public:
    ModuleNamesTranslatorMyBusModuleTools(QByteArray context, QByteArray pattern)
        : m_context(std::move(context)), m_pattern(std::move(pattern))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (m_context == context && m_pattern == sourceText)
            return QStringLiteral("Voie %2 du %1");
        return QString();
    }

private:
    QByteArray m_context;
    QByteArray m_pattern;
};

std::unique_ptr<QBaseModule> namedModuleMyBusModuleTools(const QByteArray& context)
{
    const QVersionNumber version(1);
    if (context == "QQuma04Module")
        return std::make_unique<QQuma04Module>(quint32(Defs::XQUMA04) << 24 | 1, version);
    if (context == "QQuma08Module")
        return std::make_unique<QQuma08Module>(quint32(Defs::XQUMA08) << 24 | 2, version);
    if (context == "QQuma20Module")
        return std::make_unique<QQuma20Module>(quint32(Defs::XQUMA20) << 24 | 3, version);
    return std::make_unique<QMireModule>(quint32(Defs::XMIRE01) << 24 | 4, version);
}

QStringList ioNamesMyBusModuleTools(const QBaseModule& module)
{
    QStringList names;
    for (int k = 0; k < module.getNumberOfIo(); ++k)
        names.append(module.getIo(k)->getIoName());
    return names;
}

} // namespace

void TestMyBusModuleTools::modulesNameTheirIos_data()
{
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");

    QTest::newRow("QUMA4") << QByteArray("QQuma04Module") << QByteArray("Input %1 %2") << "QUMA4" << 4;
    QTest::newRow("QUMA8") << QByteArray("QQuma08Module") << QByteArray("Input %1 %2") << "QUMA8" << 8;
    QTest::newRow("QUMA20") << QByteArray("QQuma20Module") << QByteArray("Input %1 %2") << "QUMA20" << 20;
    QTest::newRow("MIRE") << QByteArray("QMireModule") << QByteArray("Output %1 %2") << "MIRE" << 8;
}

// The default I/O names in the class's own translation, in and out of a
// names scope, before and after the language changes.
void TestMyBusModuleTools::modulesNameTheirIos()
{
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, pattern);
    QFETCH(QString, model);
    QFETCH(int, count);

    const auto expected = [&](const QString& text) {
        QStringList names;
        for (int k = 0; k < count; ++k)
            names.append(text.arg(model, QString::number(k + 1)));
        return names;
    };
    const QStringList plain = expected(QString::fromLatin1(pattern));
    const QStringList translated = expected(QStringLiteral("Voie %2 du %1"));

    QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), plain);
    {
        const MyBusModuleTools::NamesScope scope;
        QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), plain);
        QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), plain);
    }
    ModuleNamesTranslatorMyBusModuleTools translator(context, pattern);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), translated);
    {
        const MyBusModuleTools::NamesScope scope;
        QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), translated);
        QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), translated);
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(ioNamesMyBusModuleTools(*namedModuleMyBusModuleTools(context)), plain);
}

AMBERVAULT_TEST_GUILESS(TestMyBusModuleTools)
#include "tst_mybusmoduletools.moc"
