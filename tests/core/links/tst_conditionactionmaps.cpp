#include "core/io/qbaseiodefs.h"
#include "core/io/qdimio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// The maps of condition actions every I/O is built with: the same as made
// afresh from the action texts, however the requests alternate, from any
// thread, and in the language of the moment.
class TestConditionActionMaps : public QObject
{
    Q_OBJECT

private slots:
    void sameAsMadeAfresh_data();
    void sameAsMadeAfresh();
    void followTheLanguage();
    void ioKeepsItsLanguage_data();
    void ioKeepsItsLanguage();
};

namespace {

using ConditionActions = std::initializer_list<MyCondition::EnumConditionAction>;

// Translates the conditions' "On" only.
class ConditionMapsTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MyCondition") == 0 && qstrcmp(sourceText, "On") == 0)
            return QStringLiteral("Marche");
        return QString();
    }
};

QHash<QString, MyCondition::EnumConditionAction> conditionMapMadeAfresh(ConditionActions actions, int ioType)
{
    QHash<QString, MyCondition::EnumConditionAction> map;
    for (const MyCondition::EnumConditionAction action : actions)
        map.insert(MyCondition::getConditionActionText(action, ioType), action);
    return map;
}

// One request for a map: true when it is the one made afresh.
bool conditionMapAsked(ConditionActions actions, int ioType)
{
    return MyCondition::sharedConditionActionMap(actions, ioType) == conditionMapMadeAfresh(actions, ioType);
}

// Asks for the maps of several types and lists in turn, more of them than a
// thread keeps at hand; true when each is the one made afresh.
bool conditionMapsAsked(int rounds)
{
    using C = MyCondition;
    bool same = true;
    for (int round = 0; round < rounds; ++round) {
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff}, QBaseIoDefs::TypeInputIo);
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff}, QBaseIoDefs::TypeTorIo);
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff, C::CondActLevelHigher, C::CondActLevelLower},
                                         QBaseIoDefs::TypeDimIo);
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff}, QBaseIoDefs::TypeDimIo);
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff}, QBaseIoDefs::TypeVarObj);
        same = same && conditionMapAsked({C::CondActOn, C::CondActOff}, QBaseIoDefs::TypeLedIo);
    }
    return same;
}

} // namespace

void TestConditionActionMaps::sameAsMadeAfresh_data()
{
    QTest::addColumn<bool>("otherThread");
    QTest::newRow("this thread") << false;
    QTest::newRow("another thread") << true;
}

void TestConditionActionMaps::sameAsMadeAfresh()
{
    QFETCH(bool, otherThread);
    if (!otherThread) {
        QVERIFY(conditionMapsAsked(3));
        return;
    }
    bool same = false;
    std::unique_ptr<QThread> thread(QThread::create([&same] { same = conditionMapsAsked(3); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY(same);
}

void TestConditionActionMaps::followTheLanguage()
{
    const ConditionActions onOff{MyCondition::CondActOn, MyCondition::CondActOff};
    const int relay = QBaseIoDefs::TypeTorIo;
    QVERIFY(MyCondition::sharedConditionActionMap(onOff, relay).contains(QStringLiteral("On")));

    ConditionMapsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    MyCondition::languageChanged();
    const auto translated = MyCondition::sharedConditionActionMap(onOff, relay);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated.value(QStringLiteral("Marche"), MyCondition::CondActInvalid), MyCondition::CondActOn);
    QVERIFY(!translated.contains(QStringLiteral("On")));

    // Back in the first language once told.
    MyCondition::languageChanged();
    QVERIFY(MyCondition::sharedConditionActionMap(onOff, relay).contains(QStringLiteral("On")));
    QVERIFY(conditionMapsAsked(2));
}

namespace {

std::unique_ptr<QBaseIo> conditionMapsIo(const QString& kind)
{
    if (kind == QLatin1String("input"))
        return std::make_unique<QInputIo>(nullptr, 0);
    if (kind == QLatin1String("relay"))
        return std::make_unique<QTorIo>(nullptr, 1);
    if (kind == QLatin1String("dimmer"))
        return std::make_unique<QDimIo>(nullptr, 2);
    return std::make_unique<QTempIo>(nullptr, 3);
}

} // namespace

void TestConditionActionMaps::ioKeepsItsLanguage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("input") << QStringLiteral("input");
    QTest::newRow("relay") << QStringLiteral("relay");
    QTest::newRow("dimmer") << QStringLiteral("dimmer");
    QTest::newRow("temperature") << QStringLiteral("temperature");
}

// An I/O offers the map of its kind as made when it was built, in that
// language, after the language changes and after the I/Os built with it go.
void TestConditionActionMaps::ioKeepsItsLanguage()
{
    QFETCH(QString, kind);

    MyCondition::languageChanged();
    const std::unique_ptr<QBaseIo> before = conditionMapsIo(kind);
    const auto first = before->getConditionMap();
    QVERIFY(!first.isEmpty());
    conditionMapsIo(kind).reset();
    QCOMPARE(conditionMapsIo(kind)->getConditionMap(), first);

    ConditionMapsTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    MyCondition::languageChanged();
    const std::unique_ptr<QBaseIo> after = conditionMapsIo(kind);
    const auto second = after->getConditionMap();
    QCoreApplication::removeTranslator(&translator);
    MyCondition::languageChanged();

    QCOMPARE(before->getConditionMap(), first);
    QCOMPARE(after->getConditionMap(), second);
    if (first.contains(QStringLiteral("On"))) {
        QCOMPARE(second.value(QStringLiteral("Marche"), MyCondition::CondActInvalid), MyCondition::CondActOn);
        QVERIFY(!second.contains(QStringLiteral("On")));
    } else {
        QCOMPARE(second, first);
    }
    QCOMPARE(conditionMapsIo(kind)->getConditionMap(), first);
}

AMBERVAULT_TEST_GUILESS(TestConditionActionMaps)
#include "tst_conditionactionmaps.moc"
