/*
 * Tests the label's drag and drop without a real drag, by sending it hand-made drag-enter and drop
 * events and reading the accepted flag, the dropDone signal and the debug messages. The payload
 * comes from the label's own encoder, so the drop tests check a full round trip from encoding to
 * signal.
 */
#include "gui/widgets/mycustomlabel.h"
#include "support/testmain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

// The picture label of the item image selection: which drags it takes and
// what a drop reports.
class TstMyCustomLabel : public QObject
{
    Q_OBJECT

private slots:
    void startsAsDragSource();
    void dragEnter_data();
    void dragEnter();
    void dropReportsImage_data();
    void dropReportsImage();
    void damagedPayloadIsRefused();
    void pressWithDragDisabledStartsNothing();

private:
    // The caller owns the returned object; the tests put it in a QScopedPointer that outlives the
    // events pointing to it.
    static QMimeData* payloadMime(const QString& name, int key);
    // A drop reaches the widget that accepted the drag's entry, as in a real drag.
    static bool dropOn(myCustomLabel& target, const QMimeData* mime);
};

bool TstMyCustomLabel::dropOn(myCustomLabel& target, const QMimeData* mime)
{
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so an accepted result can only come from the label's handler.
    enter.ignore();
    QCoreApplication::sendEvent(&target, &enter);
    // A refused entry ends the drag, so no drop is sent. A false result can therefore mean a
    // refusal at either step.
    if (!enter.isAccepted())
        return false;
    QDropEvent event(QPointF(1, 1), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    QCoreApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

QMimeData* TstMyCustomLabel::payloadMime(const QString& name, int key)
{
    auto* mime = new QMimeData;
    mime->setData(myCustomLabel::MimeType, myCustomLabel::encodePayload(name, key));
    return mime;
}

void TstMyCustomLabel::startsAsDragSource()
{
    myCustomLabel label(nullptr);
    QVERIFY(label.getEnableCustomDrag());
    QVERIFY(!label.getEnableCustomDrop());
    // Drops are accepted at widget level although custom drop is off: the label still receives
    // drag-enter events and refuses them in its own handler.
    QVERIFY(label.acceptDrops());
    QCOMPARE(label.getImageName(), QString());
    QCOMPARE(label.getImageDbIdx(), 0);
}

void TstMyCustomLabel::dragEnter_data()
{
    QTest::addColumn<bool>("dropEnabled");
    QTest::addColumn<bool>("ourFormat");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("image target takes an image") << true << true << true;
    QTest::newRow("thumbnail refuses an image") << false << true << false;
    QTest::newRow("other formats refused") << true << false << false;
}

void TstMyCustomLabel::dragEnter()
{
    QFETCH(bool, dropEnabled);
    QFETCH(bool, ourFormat);
    QFETCH(bool, accepted);
    myCustomLabel label(nullptr);
    label.setEnableCustomDrop(dropEnabled);
    QScopedPointer<QMimeData> mime(ourFormat ? payloadMime("0032.png", 32) : new QMimeData);
    if (!ourFormat) {
        mime->setText("some text");
        // Has to be set before the event is sent. It also works as a check, since Qt Test fails
        // the case if the message never arrives.
        QTest::ignoreMessage(QtDebugMsg, "bad event format");
    }
    // Both copy and move are offered, and the label is expected to settle on move.
    QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    QCoreApplication::sendEvent(&label, &event);
    QCOMPARE(event.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(event.dropAction(), Qt::MoveAction);
}

void TstMyCustomLabel::dropReportsImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("named image") << "0165.png" << 165;
    // An empty name is a valid payload: the drop must still be reported, with key 7.
    QTest::newRow("empty name still sends its key") << "" << 7;
}

void TstMyCustomLabel::dropReportsImage()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    myCustomLabel source(nullptr);
    source.setImageName(name);
    source.setImageDbIdx(key);
    myCustomLabel target(nullptr);
    target.setEnableCustomDrop(true);
    QSignalSpy dropped(&target, &myCustomLabel::dropDone);
    QScopedPointer<QMimeData> mime(payloadMime(source.getImageName(), source.getImageDbIdx()));
    QVERIFY(dropOn(target, mime.data()));
    QCOMPARE(dropped.count(), 1);
    // The signal carries the label that received the drop, not the source, followed by the image
    // name and its key.
    QCOMPARE(dropped.first().at(0).value<myCustomLabel*>(), &target);
    QCOMPARE(dropped.first().at(1).toString(), name);
    QCOMPARE(dropped.first().at(2).toInt(), key);
}

void TstMyCustomLabel::damagedPayloadIsRefused()
{
    myCustomLabel target(nullptr);
    target.setEnableCustomDrop(true);
    QSignalSpy dropped(&target, &myCustomLabel::dropDone);
    QMimeData mime;
    // A name announcing more characters than follow.
    mime.setData(myCustomLabel::MimeType, QByteArray::fromHex("000000ff0041"));
    // Custom drop is enabled and the format is the label's own, so the refusal has to come from
    // the payload's content.
    QVERIFY(!dropOn(target, &mime));
    QCOMPARE(dropped.count(), 0);
}

void TstMyCustomLabel::pressWithDragDisabledStartsNothing()
{
    myCustomLabel target(nullptr);
    target.setEnableCustomDrag(false);
    target.setEnableCustomDrop(true);
    // This expected message is the test's only check: it fails if the press does not produce a
    // debug line starting with this text.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^drag enable = false myCustomLabel"));
    QTest::mousePress(&target, Qt::LeftButton);
}

AMBERVAULT_TEST_WIDGETS(TstMyCustomLabel)
#include "tst_mycustomlabel.moc"
