#include "core/io/qtorio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/myvokenframe.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QtTest>

#include <functional>

namespace TstMyVokenFrameLocal {

using Change = std::function<void(MyVokenFrame&)>;

// A frame with every field away from its default.
MyVokenFrame fullFrame(QBaseIo* related, QVokenOutIo* output)
{
    MyVokenFrame frame;
    frame.setId(7);
    frame.setType(MyVokenFrame::HvacError);
    frame.setFunctionType(MyVokenFrame::FunctionTemperature);
    frame.setRelatedIo(related);
    frame.setVokenOutIo(output);
    frame.setSize(QSize(318, 24));
    frame.setPosition(QPoint(1, 215));
    frame.setFgColor(QColor(0x12, 0x34, 0x56));
    frame.setBgColor(QColor(0xAB, 0xCD, 0xEF, 0x80));
    frame.setCaps(MyVokenFrame::CapPushable | MyVokenFrame::CapVisible);
    frame.setText(QStringLiteral("E1 °"));
    frame.setFont(MyVokenFrame::FontBig);
    frame.setTextAlign(MyVokenFrame::AlignTop | MyVokenFrame::AlignRight);
    frame.setTextDeco(MyVokenFrame::TextHighlight);
    frame.setImgFatOffset(0xFFFFFFFF);
    frame.setImgAlign(MyVokenFrame::AlignBottom | MyVokenFrame::AlignLeft);
    frame.setLongPush50ms(8);
    return frame;
}

QByteArray bytesOf(const MyVokenFrame& frame)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << frame;
    return bytes;
}

// The record with one 32-bit item (counted from 0: 0 version, 1 type, then
// size, position and the two colours, 9 the font) replaced.
QByteArray patched(const MyVokenFrame& frame, int item, qint32 value)
{
    QByteArray bytes = bytesOf(frame);
    // Version, type, size (2), position (2), colours (2 x 11 bytes), caps,
    // text (4 + 2 per unit).
    int offset = 0;
    if (item == 1)
        offset = 4;
    else if (item == 9)
        offset = 4 * 6 + 2 * 11 + 4 + 4 + 2 * frame.getText().size();
    QByteArray replacement;
    QDataStream out(&replacement, QIODevice::WriteOnly);
    out << value;
    bytes.replace(offset, 4, replacement);
    return bytes;
}

} // namespace TstMyVokenFrameLocal

Q_DECLARE_METATYPE(TstMyVokenFrameLocal::Change)

class TestMyVokenFrame : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validators_data();
    void validators();
    void equality_data();
    void equality();
    void copyKeepsEveryField();
    void streamKeepsOwnIdentity();
    void streamRefusals_data();
    void streamRefusals();
    void outOfRangeTypeAndFont_data();
    void outOfRangeTypeAndFont();
    void debugText();
};

void TestMyVokenFrame::defaults()
{
    const MyVokenFrame frame;
    QCOMPARE(frame.getId(), -1);
    QCOMPARE(int(frame.getType()), 0);
    QCOMPARE(int(frame.getFunctionType()), 0);
    QCOMPARE(frame.getRelatedIo(), nullptr);
    QCOMPARE(frame.getVokenOutIo(), nullptr);
    QCOMPARE(frame.getSize(), QSize(-1, -1));
    QCOMPARE(frame.getPosition(), QPoint(0, 0));
    QVERIFY(!frame.getFgColor().isValid());
    QVERIFY(!frame.getBgColor().isValid());
    QCOMPARE(int(frame.getCaps()), 0);
    QVERIFY(frame.getText().isEmpty());
    QCOMPARE(int(frame.getFont()), 0);
    QCOMPARE(int(frame.getTextAlign()), 0);
    QCOMPARE(int(frame.getTextDeco()), 0);
    QCOMPARE(frame.getImgFatOffset(), quint32(0));
    QCOMPARE(int(frame.getImgAlign()), 0);
    QCOMPARE(int(frame.getLongPush50ms()), 0);
}

void TestMyVokenFrame::validators_data()
{
    QTest::addColumn<bool>("font");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("stored");

    QTest::newRow("type 0") << false << 0 << true << 0;
    QTest::newRow("type 52") << false << 52 << true << 52;
    QTest::newRow("type 53") << false << 53 << false << 0;
    QTest::newRow("type -1") << false << -1 << false << 0;
    QTest::newRow("font 3") << true << 3 << true << 3;
    QTest::newRow("font 4") << true << 4 << false << 0;
    QTest::newRow("font -1") << true << -1 << false << 0;
}

void TestMyVokenFrame::validators()
{
    QFETCH(bool, font);
    QFETCH(int, value);
    QFETCH(bool, valid);
    QFETCH(int, stored);
    if (font) {
        MyVokenFrame::FrameFont out = MyVokenFrame::FontBig;
        QCOMPARE(MyVokenFrame::validateFrameFont(value, out), valid);
        QCOMPARE(int(out), stored);
    } else {
        MyVokenFrame::FrameType out = MyVokenFrame::HvacError;
        QCOMPARE(MyVokenFrame::validateFrameType(value, out), valid);
        QCOMPARE(int(out), stored);
    }
}

void TestMyVokenFrame::equality_data()
{
    using Local = TstMyVokenFrameLocal::Change;
    QTest::addColumn<Local>("change");
    QTest::addColumn<bool>("equal");

    static QTorIo other(nullptr, 3);
    static QVokenOutIo otherOutput(nullptr, 9);
    QTest::newRow("LCD output only") << Local([](MyVokenFrame& f) { f.setVokenOutIo(&otherOutput); }) << true;
    QTest::newRow("id") << Local([](MyVokenFrame& f) { f.setId(8); }) << false;
    QTest::newRow("type") << Local([](MyVokenFrame& f) { f.setType(MyVokenFrame::HvacSwing); }) << false;
    QTest::newRow("function") << Local([](MyVokenFrame& f) { f.setFunctionType(MyVokenFrame::FunctionHvac); })
                              << false;
    QTest::newRow("related I/O") << Local([](MyVokenFrame& f) { f.setRelatedIo(&other); }) << false;
    QTest::newRow("size") << Local([](MyVokenFrame& f) { f.setSize(QSize(318, 25)); }) << false;
    QTest::newRow("position") << Local([](MyVokenFrame& f) { f.setPosition(QPoint(2, 215)); }) << false;
    QTest::newRow("foreground") << Local([](MyVokenFrame& f) { f.setFgColor(Qt::red); }) << false;
    QTest::newRow("background") << Local([](MyVokenFrame& f) { f.setBgColor(Qt::red); }) << false;
    QTest::newRow("caps") << Local([](MyVokenFrame& f) { f.setCaps(MyVokenFrame::CapVisible); }) << false;
    QTest::newRow("text") << Local([](MyVokenFrame& f) { f.setText(QStringLiteral("E2")); }) << false;
    QTest::newRow("font") << Local([](MyVokenFrame& f) { f.setFont(MyVokenFrame::FontSmall); }) << false;
    QTest::newRow("text align") << Local([](MyVokenFrame& f) { f.setTextAlign(MyVokenFrame::AlignHCenter); })
                                << false;
    QTest::newRow("decoration") << Local([](MyVokenFrame& f) { f.setTextDeco({}); }) << false;
    QTest::newRow("image offset") << Local([](MyVokenFrame& f) { f.setImgFatOffset(3); }) << false;
    QTest::newRow("image align") << Local([](MyVokenFrame& f) { f.setImgAlign(MyVokenFrame::AlignTop); }) << false;
    QTest::newRow("long push") << Local([](MyVokenFrame& f) { f.setLongPush50ms(9); }) << false;
}

void TestMyVokenFrame::equality()
{
    QFETCH(TstMyVokenFrameLocal::Change, change);
    QFETCH(bool, equal);
    QTorIo related(nullptr, 1);
    QVokenOutIo output(nullptr, 7);
    const MyVokenFrame frame = TstMyVokenFrameLocal::fullFrame(&related, &output);
    MyVokenFrame changed = frame;
    change(changed);
    QCOMPARE(changed == frame, equal);
    QCOMPARE(changed != frame, !equal);
}

void TestMyVokenFrame::copyKeepsEveryField()
{
    QTorIo related(nullptr, 1);
    QVokenOutIo output(nullptr, 7);
    const MyVokenFrame frame = TstMyVokenFrameLocal::fullFrame(&related, &output);
    MyVokenFrame copy;
    copy = frame;
    QVERIFY(copy == frame);
    QCOMPARE(copy.getVokenOutIo(), &output);
    MyVokenFrame& self = copy;
    copy = self;
    QVERIFY(copy == frame);
}

// The record carries neither the id, the function, the I/Os nor the long
// push: the frame read into keeps its own.
void TestMyVokenFrame::streamKeepsOwnIdentity()
{
    QTorIo related(nullptr, 1);
    QVokenOutIo output(nullptr, 7);
    const MyVokenFrame written = TstMyVokenFrameLocal::fullFrame(&related, &output);
    QDataStream in(TstMyVokenFrameLocal::bytesOf(written));
    MyVokenFrame read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.getId(), -1);
    QCOMPARE(int(read.getFunctionType()), 0);
    QCOMPARE(int(read.getLongPush50ms()), 0);
    QCOMPARE(read.getRelatedIo(), nullptr);
    QCOMPARE(read.getVokenOutIo(), nullptr);
    read.setId(7);
    read.setFunctionType(MyVokenFrame::FunctionTemperature);
    read.setLongPush50ms(8);
    read.setRelatedIo(&related);
    QVERIFY(read == written);
}

void TestMyVokenFrame::streamRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("logged");

    QTorIo related(nullptr, 1);
    const QByteArray whole = TstMyVokenFrameLocal::bytesOf(TstMyVokenFrameLocal::fullFrame(&related, nullptr));
    QByteArray version2 = whole;
    version2[3] = 2;
    QTest::newRow("version 2") << version2 << int(QDataStream::ReadCorruptData) << true;
    QTest::newRow("cut in the text") << whole.left(60) << int(QDataStream::ReadPastEnd) << false;
    QTest::newRow("last item cut") << whole.left(whole.size() - 1) << int(QDataStream::ReadPastEnd) << false;
    QTest::newRow("no version") << QByteArray(2, '\0') << int(QDataStream::ReadPastEnd) << false;
}

// A record the reader cannot take whole changes nothing; an unknown version
// also marks the stream corrupt so no outer reader goes on from its middle.
void TestMyVokenFrame::streamRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(bool, logged);
    QTorIo related(nullptr, 1);
    MyVokenFrame target = TstMyVokenFrameLocal::fullFrame(&related, nullptr);
    target.setText(QStringLiteral("kept"));
    const MyVokenFrame before = target;
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "!! version of MyVokenFrame not handled 2");
    QDataStream in(bytes);
    in >> target;
    QCOMPARE(int(in.status()), status);
    QVERIFY(target == before);
}

void TestMyVokenFrame::outOfRangeTypeAndFont_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<qint32>("value");

    QTest::newRow("type 60") << 1 << 60;
    QTest::newRow("font 9") << 9 << 9;
}

void TestMyVokenFrame::outOfRangeTypeAndFont()
{
    QFETCH(int, item);
    QFETCH(qint32, value);
    const MyVokenFrame written = TstMyVokenFrameLocal::fullFrame(nullptr, nullptr);
    QDataStream in(TstMyVokenFrameLocal::patched(written, item, value));
    MyVokenFrame read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(read.getType()), item == 1 ? 0 : int(written.getType()));
    QCOMPARE(int(read.getFont()), item == 9 ? 0 : int(written.getFont()));
    QCOMPARE(read.getText(), written.getText());
    QCOMPARE(read.getImgFatOffset(), written.getImgFatOffset());
}

void TestMyVokenFrame::debugText()
{
    MyVokenFrame frame;
    frame.setId(3);
    frame.setSize(QSize(104, 118));
    frame.setPosition(QPoint(107, 1));
    frame.setCaps(MyVokenFrame::CapPushable | MyVokenFrame::CapVisible);
    frame.setLongPush50ms(8);
    frame.setText(QStringLiteral("Hall"));
    frame.setFont(MyVokenFrame::FontSmall);
    frame.setTextAlign(MyVokenFrame::AlignHCenter | MyVokenFrame::AlignBottom);
    frame.setImgFatOffset(52);
    frame.setImgAlign(MyVokenFrame::AlignHCenter | MyVokenFrame::AlignVCenter);
    QString text;
    QDebug(&text) << frame << "after";
    QCOMPARE(text, QStringLiteral("(ID:3, size:QSize(104, 118)@QPoint(107,1), FG:QColor(Invalid), BG:QColor(Invalid), "
                                  "Caps:3, LongPush:8, Text:\"Hall\", Font:1, TextAlign:65, TextDeco:0, "
                                  "ImgFatOffset:52, ImgAlign:17) after "));
}

AMBERVAULT_TEST_APPLESS(TestMyVokenFrame)
#include "tst_myvokenframe.moc"
