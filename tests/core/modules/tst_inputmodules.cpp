#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Event = MyZvEnum::InputPushStatusEvent;
using Pairs = MyStatusData::IoStatusList;

namespace {

enum ModelInputModules { Quma04, Quma08, Quma20 };

quint8 typeOfInputModules(ModelInputModules model)
{
    switch (model) {
    case Quma04:
        return Defs::XQUMA04;
    case Quma08:
        return Defs::XQUMA08;
    case Quma20:
        return Defs::XQUMA20;
    }
    return 0;
}

quint32 adrOfInputModules(ModelInputModules model)
{
    return (quint32(typeOfInputModules(model)) << 24) | 0x000777;
}

int countOfInputModules(ModelInputModules model)
{
    return model == Quma04 ? 4 : model == Quma08 ? 8 : 20;
}

QByteArray nameOfInputModules(ModelInputModules model)
{
    return model == Quma04 ? "XQUMA04" : model == Quma08 ? "XQUMA08" : "XQUMA20";
}

QString classOfInputModules(ModelInputModules model)
{
    return model == Quma04 ? "QQuma04Module" : model == Quma08 ? "QQuma08Module" : "QQuma20Module";
}

std::unique_ptr<MyBasequma0xModule> makeInputModules(ModelInputModules model, const QVersionNumber& version = QVersionNumber(4))
{
    switch (model) {
    case Quma04:
        return std::make_unique<QQuma04Module>(adrOfInputModules(model), version);
    case Quma08:
        return std::make_unique<QQuma08Module>(adrOfInputModules(model), version);
    case Quma20:
        return std::make_unique<QQuma20Module>(adrOfInputModules(model), version);
    }
    return nullptr;
}

std::unique_ptr<MyBasequma0xModule> makeFromRecordInputModules(ModelInputModules model, const TModule* record)
{
    switch (model) {
    case Quma04:
        return std::make_unique<QQuma04Module>(record, nullptr);
    case Quma08:
        return std::make_unique<QQuma08Module>(record, nullptr);
    case Quma20:
        return std::make_unique<QQuma20Module>(record, nullptr);
    }
    return nullptr;
}

QString menuIconOfInputModules(ModelInputModules model)
{
    switch (model) {
    case Quma04:
        return QQuma04Module::getMenuIcon();
    case Quma08:
        return QQuma08Module::getMenuIcon();
    case Quma20:
        return QQuma20Module::getMenuIcon();
    }
    return QString();
}

const QList<ModelInputModules> AllModelsInputModules {Quma04, Quma08, Quma20};

MyStatusData pushInputModules(QBaseIoDefs::TypeIo type, quint32 address, const Pairs& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

QVariant pushEventInputModules(MyZvEnum::InputPushStatus status, bool on)
{
    return QVariant::fromValue(Event(status, on));
}

QByteArray hexInputModules(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000002, two children, built-in clear.
const char BaseBlockHexInputModules[] = "00000001" "54000002" "00000002" "0f000001" "0f000002" "00";

} // namespace

Q_DECLARE_METATYPE(ModelInputModules)

class TestInputModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule_data();
    void newModule();
    void recordConstructor_data();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void updateStatus_data();
    void updateStatus();
    void pushForAnotherModule();
    void getStatus_data();
    void getStatus();
    void paramBlockGolden();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestInputModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestInputModules::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    // Pushed and reported pairs are compared as values, not as raw bytes.
    QMetaType::registerEqualsComparator<Event>();
}

void TestInputModules::newModule_data()
{
    QTest::addColumn<ModelInputModules>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");

    QTest::newRow("XQUMA04") << Quma04 << 15 << "Input QUMA4 1" << "Input QUMA4 4" << ":/Icons/Quma04IcoOff"
                             << ":/Icons/Quma04IcoOn";
    // The 8-input model has type 1, not 8, and no "Ico" in its icon paths.
    QTest::newRow("XQUMA08") << Quma08 << 1 << "Input QUMA8 1" << "Input QUMA8 8" << ":/Icons/Quma08Off"
                             << ":/Icons/Quma08On";
    QTest::newRow("XQUMA20") << Quma20 << 70 << "Input QUMA20 1" << "Input QUMA20 20" << ":/Icons/Quma20IcoOff"
                             << ":/Icons/Quma20IcoOn";
}

void TestInputModules::newModule()
{
    QFETCH(ModelInputModules, model);
    QFETCH(int, type);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);

    const auto module = makeInputModules(model);
    const int count = countOfInputModules(model);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getRefName(), QString::fromLatin1(nameOfInputModules(model)));
    QCOMPARE(module->getNodeIcon(), iconOff);
    QCOMPARE(menuIconOfInputModules(model), iconOff);
    QCOMPARE(module->isEnableForMemo(), false);
    QCOMPARE(module->isBaseIpModule(), false);
    QCOMPARE(module->isUpdatable(), false);
    QCOMPARE(module->isStm32Updatable(), false);
    QCOMPARE(MyBasequma0xModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(makeInputModules(model, MyBasequma0xModule::getVirtualVersion())->isVirtualModule());

    QCOMPARE(module->getNumberOfIo(), count);
    for (int k = 0; k < count; ++k) {
        auto* input = dynamic_cast<QInputIo*>(module->getIo(k));
        QVERIFY(input);
        QCOMPARE(int(input->getQBaseIoType()), 2);
        QCOMPARE(input->getModule(), module.get());
        QCOMPARE(int(input->getIoNum()), k);
        QCOMPARE(int(input->getImage(0)), 155);
        QCOMPARE(int(input->getImage(1)), 154);
        QCOMPARE(input->getIconOff(), iconOff);
        QCOMPARE(input->getIconOn(), iconOn);
        QCOMPARE(input->isHiddenScreen(), true);
    }
    QCOMPARE(module->getIo(0)->getIoName(), firstName);
    QCOMPARE(module->getIo(count - 1)->getIoName(), lastName);
}

void TestInputModules::recordConstructor_data()
{
    QTest::addColumn<ModelInputModules>("model");
    for (ModelInputModules model : AllModelsInputModules)
        QTest::newRow(nameOfInputModules(model).constData()) << model;
}

void TestInputModules::recordConstructor()
{
    QFETCH(ModelInputModules, model);

    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x80;
    record.localAdr = qToLittleEndian(quint16(0x0105));
    record.absoluteAdr = qToLittleEndian(adrOfInputModules(model));
    record.moduleType = qToLittleEndian(quint16(9));
    record.version = qToLittleEndian(quint16(6));
    std::memcpy(record.name, "Hall inputs", 11);

    const auto module = makeFromRecordInputModules(model, &record);
    QCOMPARE(int(module->getModuleType()), int(typeOfInputModules(model)));
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall inputs"));
    QCOMPARE(module->getLocalAdr(), quint16(0x0105));
    QCOMPARE(module->getVersion(), QVersionNumber(6));
    QCOMPARE(module->isExpand(), true);
    QCOMPARE(module->isEnableForMemo(), false);
    QCOMPARE(module->getNumberOfIo(), countOfInputModules(model));
    QCOMPARE(module->getIo(countOfInputModules(model) - 1)->getIoName(), makeInputModules(model)->getIo(countOfInputModules(model) - 1)->getIoName());
}

void TestInputModules::lookups_data()
{
    recordConstructor_data();
}

void TestInputModules::lookups()
{
    QFETCH(ModelInputModules, model);
    const auto module = makeInputModules(model);
    const int count = countOfInputModules(model);
    QBaseIo* fourth = module->getIo(3);
    QBaseIo* last = module->getIo(count - 1);
    QVERIFY(fourth);
    QVERIFY(last);

    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeUnknown), count);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeInputIo), count);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTorIo), 0);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeMovIo), 0);

    QCOMPARE(module->getIo(QBaseIoDefs::TypeUnknown, 3), fourth);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeInputIo, 3), fourth);
    QCOMPARE(module->getIo(QBaseIoDefs::TypeInputIo, count - 1), last);
    QVERIFY(!module->getIo(QBaseIoDefs::TypeInputIo, count));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeInputIo, -1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeUnknown, -1));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeTorIo, 0));
    QVERIFY(!module->getIo(QBaseIoDefs::TypeIrIo, 0));
    QVERIFY(!module->getIo(-1));
    QVERIFY(!module->getIo(count));

    QCOMPARE(module->getInIo(3), fourth);
    QVERIFY(!module->getInIo(-1));
    QVERIFY(!module->getInIo(count));
    QVERIFY(!module->getOutIo(0));
    QVERIFY(!module->getSensorIo(0));

    QCOMPARE(module->getIoTypeIndex(fourth), 3);
    QCOMPARE(module->getIoTypeIndex(last), count - 1);
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    const auto other = makeInputModules(model);
    QCOMPARE(module->getIoTypeIndex(other->getIo(0)), -1);
    QTorIo relay(nullptr, 0);
    QCOMPARE(module->getIoTypeIndex(&relay), -1);
}

void TestInputModules::updateStatus_data()
{
    QTest::addColumn<ModelInputModules>("model");
    QTest::addColumn<int>("pushType");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<Pairs>("changed");
    QTest::addColumn<QList<int>>("states");  // push status of inputs 0 to 3

    const QVariant shortStart = pushEventInputModules(MyZvEnum::DEB_COURT, true);
    const QVariant shortEnd = pushEventInputModules(MyZvEnum::FIN_COURT, true);
    const QVariant longStart = pushEventInputModules(MyZvEnum::DEB_LONG, true);
    const QVariant badPush = pushEventInputModules(MyZvEnum::InputPushStatus(9), true);
    const QList<int> none {0, 0, 0, 0};
    for (ModelInputModules model : AllModelsInputModules) {
        const QByteArray name = nameOfInputModules(model) + ": ";
        auto row = [&name](const char* what) -> QTestData& { return QTest::newRow((name + what).constData()); };
        row("push event") << model << 2 << Pairs {{3, shortStart}} << QString() << Pairs {{3, shortStart}}
                          << QList<int> {0, 0, 0, 1};
        row("any type") << model << 0 << Pairs {{0, longStart}, {1, shortStart}} << QString()
                        << Pairs {{0, longStart}, {1, shortStart}} << QList<int> {3, 1, 0, 0};
        row("events in turn") << model << 2 << Pairs {{2, shortStart}, {2, shortEnd}} << QString()
                              << Pairs {{2, shortStart}, {2, shortEnd}} << QList<int> {0, 0, 2, 0};
        row("bool is refused") << model << 2 << Pairs {{1, shortStart}, {0, QVariant(true)}}
                               << "bad QVariant format bool" << Pairs {{1, shortStart}} << QList<int> {0, 1, 0, 0};
        row("int is refused") << model << 2 << Pairs {{0, QVariant(1)}} << "bad QVariant format int" << Pairs {}
                              << none;
        row("push kind out of range") << model << 2 << Pairs {{0, badPush}}
                                      << "Error: unauthorised push type for input" << Pairs {} << none;
        row("no such input") << model << 2 << Pairs {{countOfInputModules(model), shortStart}, {-1, shortStart}} << QString()
                             << Pairs {} << none;
        row("relay type") << model << 1 << Pairs {{0, shortStart}} << QString() << Pairs {} << none;
    }
}

void TestInputModules::updateStatus()
{
    QFETCH(ModelInputModules, model);
    QFETCH(int, pushType);
    QFETCH(Pairs, pairs);
    QFETCH(QString, debugLine);
    QFETCH(Pairs, changed);
    QFETCH(QList<int>, states);

    const auto module = makeInputModules(model);
    module->setAway(true);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());

    const MyStatusData answer = module->updateStatus(pushInputModules(QBaseIoDefs::TypeIo(pushType), adrOfInputModules(model), pairs));

    QCOMPARE(module->isAway(), false);
    QCOMPARE(int(answer.getType()), pushType);
    QCOMPARE(answer.getAdrAbsolue(), adrOfInputModules(model));
    QCOMPARE(answer.getIoStatusList(), changed);
    for (int k = 0; k < states.size(); ++k)
        QCOMPARE(int(static_cast<QInputIo*>(module->getInIo(k))->getPushStatus()), states.at(k));
}

void TestInputModules::pushForAnotherModule()
{
    QQuma08Module module(adrOfInputModules(Quma08), QVersionNumber(4));
    module.setAway(true);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData answer = module.updateStatus(
        pushInputModules(QBaseIoDefs::TypeInputIo, adrOfInputModules(Quma04), {{0, pushEventInputModules(MyZvEnum::DEB_COURT, true)}}));

    QCOMPARE(answer, MyStatusData());
    QCOMPARE(module.isAway(), true);
    QCOMPARE(module.getIo(0)->isInitialStatusReceived(), false);
}

void TestInputModules::getStatus_data()
{
    QTest::addColumn<ModelInputModules>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    for (ModelInputModules model : AllModelsInputModules) {
        for (int kind : {0, 1, 2, 4, 99})
            QTest::newRow((nameOfInputModules(model) + " kind " + QByteArray::number(kind)).constData())
                << model << kind << (kind == 0 || kind == 1);
    }
}

void TestInputModules::getStatus()
{
    QFETCH(ModelInputModules, model);
    QFETCH(int, kind);
    QFETCH(bool, listed);

    const auto module = makeInputModules(model);
    const auto statusKind = MyZvEnum::StatusType(kind);
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    const int last = countOfInputModules(model) - 1;
    module->updateStatus(pushInputModules(QBaseIoDefs::TypeInputIo, adrOfInputModules(model),
                              {{last, pushEventInputModules(MyZvEnum::DEB_LONG, false)},
                               {1, pushEventInputModules(MyZvEnum::FIN_COURT, true)}}));
    const MyStatusData status = module->getStatus(statusKind);
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }

    QCOMPARE(int(status.getType()), 2);
    QCOMPARE(status.getAdrAbsolue(), adrOfInputModules(model));
    // Keyed by I/O number in list order; the flag is the input's on state.
    const Pairs expected {{1, pushEventInputModules(MyZvEnum::FIN_COURT, false)}, {last, pushEventInputModules(MyZvEnum::DEB_LONG, true)}};
    QCOMPARE(status.getIoStatusList(), expected);
    QCOMPARE(status.getIoStatusList().first().second.userType(), qMetaTypeId<Event>());

    module->getIo(1)->resetStatus();
    module->getIo(last)->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestInputModules::paramBlockGolden()
{
    QQuma20Module module(adrOfInputModules(Quma20), QVersionNumber(4));
    {
        QDataStream in(hexInputModules(BaseBlockHexInputModules));
        in.setVersion(QDataStream::Qt_5_15);
        module.QBaseModule::deSerializeParam(in);
    }
    const QByteArray bytes = hexInputModules("00000002" "00000002") + hexInputModules(BaseBlockHexInputModules);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).size(), bytes.size());

    // Children go out in the hash's order: compare after reading back.
    QQuma20Module copy(adrOfInputModules(Quma20), QVersionNumber(4));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getParentModule().first, 0x54000002u);
    QCOMPARE(copy.getChildModules().keys().size(), 2);
    QVERIFY(copy.getChildModules().contains(0x0f000001));
    QVERIFY(copy.getChildModules().contains(0x0f000002));
    QCOMPARE(copy.getBuiltIn(), false);
    QCOMPARE(TestStreams::written([&copy](QDataStream& out) { copy.serializeParam(out); }),
             TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }));

    // Without children the bytes are fixed.
    QQuma04Module plain(adrOfInputModules(Quma04), QVersionNumber(4));
    QCOMPARE(TestStreams::written([&plain](QDataStream& out) { plain.serializeParam(out); }),
             hexInputModules("00000002" "00000002" "00000001" "00000000" "00000000" "00"));
}

void TestInputModules::paramBlockRead_data()
{
    QTest::addColumn<ModelInputModules>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("left");  // bytes not read

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray base = hexInputModules(BaseBlockHexInputModules);
    const QByteArray two = hexInputModules("00000002");
    auto texts = [](const QString& name) {
        return QStringList {name + " : Unable to deSerializeParam version",
                            name + "::deSerializeParam : unhandled old version. Rollback.",
                            name + ": Unexpected version, unable to read param"};
    };
    const QStringList family = texts("MyQuma0xBaseModule");

    for (ModelInputModules model : AllModelsInputModules) {
        const QStringList own = texts(classOfInputModules(model));
        const QByteArray name = nameOfInputModules(model) + ": ";
        auto row = [&name](const char* what) -> QTestData& { return QTest::newRow((name + what).constData()); };
        row("current") << model << two + two + base << QStringList() << true << ok << 0;
        row("one layer missing") << model << two + base << QStringList {family.at(1)} << true << ok << 0;
        row("base block only") << model << base << QStringList {own.at(1), family.at(1)} << true << ok << 0;
        // Read from its start by the family, then the base, whose version 0 stops the reading.
        row("version 0") << model << hexInputModules("00000000") + base.mid(4) << QStringList {own.at(1), family.at(1)} << false
                         << ok << base.size() - 4;
        row("version 5") << model << hexInputModules("00000005") + two + base << QStringList {own.at(2)} << false << corrupt
                         << 4 + base.size();
        row("negative version") << model << hexInputModules("fffffffe") << QStringList {own.at(2)} << false << corrupt << 0;
        row("family version 3") << model << two + hexInputModules("00000003") + base << QStringList {family.at(2)} << false
                                << corrupt << base.size();
        row("empty") << model << QByteArray() << QStringList {own.at(0)} << false << corrupt << 0;
        row("version cut short") << model << hexInputModules("000000") << QStringList {own.at(0)} << false << corrupt << 0;
        row("family version missing") << model << two << QStringList {family.at(0)} << false << corrupt << 0;
    }
}

void TestInputModules::paramBlockRead()
{
    QFETCH(ModelInputModules, model);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);
    QFETCH(int, left);

    const auto module = makeInputModules(model);
    module->setModuleName(QStringLiteral("Stairs"));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());

    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(in.device()->bytesAvailable()), left);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000002u : 0u);
    QCOMPARE(module->getChildModules().size(), baseRead ? 2 : 0);
    QCOMPARE(module->getModuleName(), QStringLiteral("Stairs"));
    QCOMPARE(module->getNumberOfIo(), countOfInputModules(model));
}

AMBERVAULT_TEST_APPLESS(TestInputModules)
#include "tst_inputmodules.moc"
