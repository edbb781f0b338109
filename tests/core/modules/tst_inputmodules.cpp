#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/project/masterrecords.h"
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

enum Model { Quma04, Quma08, Quma20 };

quint8 typeOf(Model model)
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

quint32 adrOf(Model model)
{
    return (quint32(typeOf(model)) << 24) | 0x000777;
}

int countOf(Model model)
{
    return model == Quma04 ? 4 : model == Quma08 ? 8 : 20;
}

QByteArray nameOf(Model model)
{
    return model == Quma04 ? "XQUMA04" : model == Quma08 ? "XQUMA08" : "XQUMA20";
}

QString classOf(Model model)
{
    return model == Quma04 ? "QQuma04Module" : model == Quma08 ? "QQuma08Module" : "QQuma20Module";
}

std::unique_ptr<MyBasequma0xModule> make(Model model, const QVersionNumber& version = QVersionNumber(4))
{
    switch (model) {
    case Quma04:
        return std::make_unique<QQuma04Module>(adrOf(model), version);
    case Quma08:
        return std::make_unique<QQuma08Module>(adrOf(model), version);
    case Quma20:
        return std::make_unique<QQuma20Module>(adrOf(model), version);
    }
    return nullptr;
}

std::unique_ptr<MyBasequma0xModule> makeFromRecord(Model model, const TModule* record)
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

QString menuIconOf(Model model)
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

const QList<Model> AllModels {Quma04, Quma08, Quma20};

MyStatusData push(QBaseIoDefs::TypeIo type, quint32 address, const Pairs& pairs)
{
    MyStatusData data;
    data.setType(type);
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

QVariant pushEvent(MyZvEnum::InputPushStatus status, bool on)
{
    return QVariant::fromValue(Event(status, on));
}

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// QBaseModule block: version 1, parent 0x54000002, two children, built-in clear.
const char BaseBlockHex[] = "00000001" "54000002" "00000002" "0f000001" "0f000002" "00";

} // namespace

Q_DECLARE_METATYPE(Model)

class TestInputModules : public QObject
{
    Q_OBJECT

private slots:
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

void TestInputModules::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    // Pushed and reported pairs are compared as values, not as raw bytes.
    QMetaType::registerEqualsComparator<Event>();
}

void TestInputModules::newModule_data()
{
    QTest::addColumn<Model>("model");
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
    QFETCH(Model, model);
    QFETCH(int, type);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);

    const auto module = make(model);
    const int count = countOf(model);
    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getRefName(), QString::fromLatin1(nameOf(model)));
    QCOMPARE(module->getNodeIcon(), iconOff);
    QCOMPARE(menuIconOf(model), iconOff);
    QCOMPARE(module->isEnableForMemo(), false);
    QCOMPARE(module->isBaseIpModule(), false);
    QCOMPARE(module->isUpdatable(), false);
    QCOMPARE(module->isStm32Updatable(), false);
    QCOMPARE(MyBasequma0xModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(make(model, MyBasequma0xModule::getVirtualVersion())->isVirtualModule());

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
    QTest::addColumn<Model>("model");
    for (Model model : AllModels)
        QTest::newRow(nameOf(model).constData()) << model;
}

void TestInputModules::recordConstructor()
{
    QFETCH(Model, model);

    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x80;
    record.localAdr = qToLittleEndian(quint16(0x0105));
    record.absoluteAdr = qToLittleEndian(adrOf(model));
    record.moduleType = qToLittleEndian(quint16(9));
    record.version = qToLittleEndian(quint16(6));
    std::memcpy(record.name, "Hall inputs", 11);

    const auto module = makeFromRecord(model, &record);
    QCOMPARE(int(module->getModuleType()), int(typeOf(model)));
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall inputs"));
    QCOMPARE(module->getLocalAdr(), quint16(0x0105));
    QCOMPARE(module->getVersion(), QVersionNumber(6));
    QCOMPARE(module->isExpand(), true);
    QCOMPARE(module->isEnableForMemo(), false);
    QCOMPARE(module->getNumberOfIo(), countOf(model));
    QCOMPARE(module->getIo(countOf(model) - 1)->getIoName(), make(model)->getIo(countOf(model) - 1)->getIoName());
}

void TestInputModules::lookups_data()
{
    recordConstructor_data();
}

void TestInputModules::lookups()
{
    QFETCH(Model, model);
    const auto module = make(model);
    const int count = countOf(model);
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
    const auto other = make(model);
    QCOMPARE(module->getIoTypeIndex(other->getIo(0)), -1);
    QTorIo relay(nullptr, 0);
    QCOMPARE(module->getIoTypeIndex(&relay), -1);
}

void TestInputModules::updateStatus_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("pushType");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<Pairs>("changed");
    QTest::addColumn<QList<int>>("states");  // push status of inputs 0 to 3

    const QVariant shortStart = pushEvent(MyZvEnum::DEB_COURT, true);
    const QVariant shortEnd = pushEvent(MyZvEnum::FIN_COURT, true);
    const QVariant longStart = pushEvent(MyZvEnum::DEB_LONG, true);
    const QVariant badPush = pushEvent(MyZvEnum::InputPushStatus(9), true);
    const QList<int> none {0, 0, 0, 0};
    for (Model model : AllModels) {
        const QByteArray name = nameOf(model) + ": ";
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
        row("no such input") << model << 2 << Pairs {{countOf(model), shortStart}, {-1, shortStart}} << QString()
                             << Pairs {} << none;
        row("relay type") << model << 1 << Pairs {{0, shortStart}} << QString() << Pairs {} << none;
    }
}

void TestInputModules::updateStatus()
{
    QFETCH(Model, model);
    QFETCH(int, pushType);
    QFETCH(Pairs, pairs);
    QFETCH(QString, debugLine);
    QFETCH(Pairs, changed);
    QFETCH(QList<int>, states);

    const auto module = make(model);
    module->setAway(true);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, debugLine.toUtf8().constData());

    const MyStatusData answer = module->updateStatus(push(QBaseIoDefs::TypeIo(pushType), adrOf(model), pairs));

    QCOMPARE(module->isAway(), false);
    QCOMPARE(int(answer.getType()), pushType);
    QCOMPARE(answer.getAdrAbsolue(), adrOf(model));
    QCOMPARE(answer.getIoStatusList(), changed);
    for (int k = 0; k < states.size(); ++k)
        QCOMPARE(int(static_cast<QInputIo*>(module->getInIo(k))->getPushStatus()), states.at(k));
}

void TestInputModules::pushForAnotherModule()
{
    QQuma08Module module(adrOf(Quma08), QVersionNumber(4));
    module.setAway(true);

    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData answer = module.updateStatus(
        push(QBaseIoDefs::TypeInputIo, adrOf(Quma04), {{0, pushEvent(MyZvEnum::DEB_COURT, true)}}));

    QCOMPARE(answer, MyStatusData());
    QCOMPARE(module.isAway(), true);
    QCOMPARE(module.getIo(0)->isInitialStatusReceived(), false);
}

void TestInputModules::getStatus_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");

    for (Model model : AllModels) {
        for (int kind : {0, 1, 2, 4, 99})
            QTest::newRow((nameOf(model) + " kind " + QByteArray::number(kind)).constData())
                << model << kind << (kind == 0 || kind == 1);
    }
}

void TestInputModules::getStatus()
{
    QFETCH(Model, model);
    QFETCH(int, kind);
    QFETCH(bool, listed);

    const auto module = make(model);
    const auto statusKind = MyZvEnum::StatusType(kind);
    QCOMPARE(module->getStatus(statusKind), MyStatusData());

    const int last = countOf(model) - 1;
    module->updateStatus(push(QBaseIoDefs::TypeInputIo, adrOf(model),
                              {{last, pushEvent(MyZvEnum::DEB_LONG, false)},
                               {1, pushEvent(MyZvEnum::FIN_COURT, true)}}));
    const MyStatusData status = module->getStatus(statusKind);
    if (!listed) {
        QCOMPARE(status, MyStatusData());
        return;
    }

    QCOMPARE(int(status.getType()), 2);
    QCOMPARE(status.getAdrAbsolue(), adrOf(model));
    // Keyed by I/O number in list order; the flag is the input's on state.
    const Pairs expected {{1, pushEvent(MyZvEnum::FIN_COURT, false)}, {last, pushEvent(MyZvEnum::DEB_LONG, true)}};
    QCOMPARE(status.getIoStatusList(), expected);
    QCOMPARE(status.getIoStatusList().first().second.userType(), qMetaTypeId<Event>());

    module->getIo(1)->resetStatus();
    module->getIo(last)->resetStatus();
    QCOMPARE(module->getStatus(statusKind), MyStatusData());
}

void TestInputModules::paramBlockGolden()
{
    QQuma20Module module(adrOf(Quma20), QVersionNumber(4));
    {
        QDataStream in(hex(BaseBlockHex));
        in.setVersion(QDataStream::Qt_5_15);
        module.QBaseModule::deSerializeParam(in);
    }
    const QByteArray bytes = hex("00000002" "00000002") + hex(BaseBlockHex);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).size(), bytes.size());

    // Children go out in the hash's order: compare after reading back.
    QQuma20Module copy(adrOf(Quma20), QVersionNumber(4));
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
    QQuma04Module plain(adrOf(Quma04), QVersionNumber(4));
    QCOMPARE(TestStreams::written([&plain](QDataStream& out) { plain.serializeParam(out); }),
             hex("00000002" "00000002" "00000001" "00000000" "00000000" "00"));
}

void TestInputModules::paramBlockRead_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("left");  // bytes not read

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray base = hex(BaseBlockHex);
    const QByteArray two = hex("00000002");
    auto texts = [](const QString& name) {
        return QStringList {name + " : Unable to deSerializeParam version",
                            name + "::deSerializeParam : unhandled old version. Rollback.",
                            name + ": Unexpected version, unable to read param"};
    };
    const QStringList family = texts("MyQuma0xBaseModule");

    for (Model model : AllModels) {
        const QStringList own = texts(classOf(model));
        const QByteArray name = nameOf(model) + ": ";
        auto row = [&name](const char* what) -> QTestData& { return QTest::newRow((name + what).constData()); };
        row("current") << model << two + two + base << QStringList() << true << ok << 0;
        row("one layer missing") << model << two + base << QStringList {family.at(1)} << true << ok << 0;
        row("base block only") << model << base << QStringList {own.at(1), family.at(1)} << true << ok << 0;
        // Read from its start by the family, then the base, whose version 0 stops the reading.
        row("version 0") << model << hex("00000000") + base.mid(4) << QStringList {own.at(1), family.at(1)} << false
                         << ok << base.size() - 4;
        row("version 5") << model << hex("00000005") + two + base << QStringList {own.at(2)} << false << ok
                         << 4 + base.size();
        row("negative version") << model << hex("fffffffe") << QStringList {own.at(2)} << false << ok << 0;
        row("family version 3") << model << two + hex("00000003") + base << QStringList {family.at(2)} << false
                                << ok << base.size();
        row("empty") << model << QByteArray() << QStringList {own.at(0)} << false << corrupt << 0;
        row("version cut short") << model << hex("000000") << QStringList {own.at(0)} << false << corrupt << 0;
        row("family version missing") << model << two << QStringList {family.at(0)} << false << corrupt << 0;
    }
}

void TestInputModules::paramBlockRead()
{
    QFETCH(Model, model);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);
    QFETCH(int, left);

    const auto module = make(model);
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
    QCOMPARE(module->getNumberOfIo(), countOf(model));
}

QTEST_APPLESS_MAIN(TestInputModules)
#include "tst_inputmodules.moc"
