#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbstartup.h"
#include "support/testmain.h"

#include <QFileInfo>
#include <QTimer>
#include <QtTest>

#include <memory>

// The entry's images database steps, with the splash messages taken through
// the callback the entry hands to its splash screen.
class TstObxDbStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsRunInOrderWhileEventsAreServed_data();
    void stepsRunInOrderWhileEventsAreServed();

private:
    std::unique_ptr<ImagesDbFixture> m_db;
};

void TstObxDbStartup::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
}

void TstObxDbStartup::cleanup()
{
    m_db.reset();
}

void TstObxDbStartup::stepsRunInOrderWhileEventsAreServed_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("missing file: creation, then consolidation")
        << false << QStringList {ObxDbStartup::creationMessage(), ObxDbStartup::consolidationMessage()};
    QTest::newRow("existing file: consolidation only") << true << QStringList {ObxDbStartup::consolidationMessage()};
}

void TstObxDbStartup::stepsRunInOrderWhileEventsAreServed()
{
    QFETCH(bool, fileExists);
    QFETCH(QStringList, messages);

    m_db->writeImage("prog/Img/xolm0x/0005.png");
    if (fileExists) {
        m_db->connectWithDefaultRows();
        ObxDbConnector::getInstance()->close();
    }
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Images database: " + m_db->dbPath()));
    if (!fileExists)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Images database created: "
                                                            + QRegularExpression::escape(m_db->dbPath())
                                                            + " in \\d\\d:\\d\\d:\\d\\d$"));

    QStringList shown;
    QList<bool> fileWhenShown;
    int eventsServed = 0;
    ObxDbStartup::prepareImagesDatabase([&](const QString& message) {
        shown.append(message);
        fileWhenShown.append(QFileInfo::exists(m_db->dbPath()));
        // Served only if the caller keeps its event loop running meanwhile.
        QTimer::singleShot(0, [&eventsServed]() { ++eventsServed; });
    });

    QCOMPARE(shown, messages);
    QCOMPARE(eventsServed, messages.size());
    // The consolidation starts once the creation has made the file.
    QCOMPARE(fileWhenShown.last(), true);
    // Both steps have ended: the file holds the picture and no connection is open.
    QVERIFY(!ObxDbConnector::getInstance()->getDatabase()->isOpen());
    ObxDbConnector::getInstance()->connect(m_db->dbPath());
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images WHERE imageName = '0005.png' AND imageWidth = 4"), 1);
}

AMBERVAULT_TEST_WIDGETS(TstObxDbStartup)
#include "tst_obxdbstartup.moc"
