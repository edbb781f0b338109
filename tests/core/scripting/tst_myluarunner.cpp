#include "core/scripting/myluarunner.h"
#include "support/testmain.h"

#include <QtTest>

namespace TstMyLuaRunner {

MyLuaRunner::Reply sampleReply()
{
    MyLuaRunner::Reply reply;
    reply.error = 4;
    reply.errorText = QStringLiteral("Unexpected returned value : booleanstack content");
    reply.messages = {{int(QtWarningMsg), QStringLiteral("a warning")}, {int(QtInfoMsg), QString()}};
    reply.values = {1.5, QStringLiteral("é text"), QString()};
    reply.output = QByteArray("printed\n\0\xff", 10);
    return reply;
}

} // namespace TstMyLuaRunner

class TestMyLuaRunner : public QObject
{
    Q_OBJECT

private slots:
    void requestRoundTrip();
    void replyRoundTrip();
    void cutInputsRefused();
    void replyRefusals_data();
    void replyRefusals();
    void fullReplyFitsItsBound();
};

void TestMyLuaRunner::requestRoundTrip()
{
    MyLuaRunner::Request request;
    request.script = QStringLiteral("--VESKO\nlocal a, b, c = ...\nreturn a");
    request.arguments = {qMakePair(QStringLiteral("a"), QVariant(5)), qMakePair(QStringLiteral("b"), QVariant()),
                         qMakePair(QStringLiteral("c"), QVariant(QStringLiteral("x")))};
    request.instructionLimit = 123456789012ULL;
    request.timeLimitMs = 1500;
    request.memoryLimit = 64ULL * 1024 * 1024;
    request.maxResultCount = 3;
    request.maxResultBytes = 77;
    MyLuaRunner::Request read;
    QVERIFY(MyLuaRunner::readRequest(MyLuaRunner::writeRequest(request), read));
    QCOMPARE(read.script, request.script);
    QCOMPARE(read.arguments, request.arguments);
    QCOMPARE(read.arguments.at(0).second.type(), QVariant::Int);
    QCOMPARE(read.instructionLimit, request.instructionLimit);
    QCOMPARE(read.timeLimitMs, 1500);
    QCOMPARE(read.memoryLimit, request.memoryLimit);
    QCOMPARE(read.maxResultCount, 3);
    QCOMPARE(read.maxResultBytes, 77);
}

void TestMyLuaRunner::replyRoundTrip()
{
    const MyLuaRunner::Reply reply = TstMyLuaRunner::sampleReply();
    MyLuaRunner::Reply read;
    QVERIFY(MyLuaRunner::readReply(MyLuaRunner::writeReply(reply), 3, read));
    QCOMPARE(read.error, reply.error);
    QCOMPARE(read.errorText, reply.errorText);
    QCOMPARE(read.messages.size(), 2);
    QCOMPARE(read.messages.at(0).type, int(QtWarningMsg));
    QCOMPARE(read.messages.at(0).text, QStringLiteral("a warning"));
    QCOMPARE(read.values, reply.values);
    QCOMPARE(read.output, reply.output);
    // A successful run's text stays null.
    MyLuaRunner::Reply success;
    success.error = 1;
    success.values = {2.0};
    QVERIFY(MyLuaRunner::readReply(MyLuaRunner::writeReply(success), 1, read));
    QVERIFY(read.errorText.isNull());
}

// A runner killed while it writes leaves a cut reply: refused at every length,
// and nothing of it is taken.
void TestMyLuaRunner::cutInputsRefused()
{
    const QByteArray reply = MyLuaRunner::writeReply(TstMyLuaRunner::sampleReply());
    for (int size = 0; size < reply.size(); ++size) {
        MyLuaRunner::Reply read;
        QVERIFY2(!MyLuaRunner::readReply(reply.left(size), 3, read), qPrintable(QString::number(size)));
        QVERIFY(read.values.isEmpty());
    }
    MyLuaRunner::Request request;
    request.script = QStringLiteral("--VESKO\nreturn 1");
    request.arguments = {qMakePair(QStringLiteral("a"), QVariant(1.5f))};
    const QByteArray bytes = MyLuaRunner::writeRequest(request);
    for (int size = 0; size < bytes.size(); ++size) {
        MyLuaRunner::Request read;
        QVERIFY2(!MyLuaRunner::readRequest(bytes.left(size), read), qPrintable(QString::number(size)));
    }
}

void TestMyLuaRunner::replyRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxCount");

    MyLuaRunner::Reply reply = TstMyLuaRunner::sampleReply();
    QTest::newRow("more values than asked") << MyLuaRunner::writeReply(reply) << 2;
    QTest::newRow("bytes after the reply") << MyLuaRunner::writeReply(reply) + QByteArray(1, 'x') << 3;
    QTest::newRow("a request") << MyLuaRunner::writeRequest(MyLuaRunner::Request()) << 3;
    QByteArray version = MyLuaRunner::writeReply(reply);
    version[4] = char(version.at(4) + 1);
    QTest::newRow("another version") << version << 3;
    reply.values = {QVariant(true)};
    QTest::newRow("a boolean value") << MyLuaRunner::writeReply(reply) << 3;
    reply.values = {QVariant(1)};
    QTest::newRow("an integer value") << MyLuaRunner::writeReply(reply) << 3;
    reply.values = {QVariant(QStringList{"a"})};
    QTest::newRow("a list value") << MyLuaRunner::writeReply(reply) << 3;
    reply = TstMyLuaRunner::sampleReply();
    reply.messages[0].type = 7;
    QTest::newRow("a message of no type") << MyLuaRunner::writeReply(reply) << 3;
    reply = TstMyLuaRunner::sampleReply();
    for (int n = 0; n < MyLuaRunner::MaxMessages; ++n)
        reply.messages.append({int(QtDebugMsg), QStringLiteral("line")});
    QTest::newRow("more messages than sent") << MyLuaRunner::writeReply(reply) << 3;
    reply = TstMyLuaRunner::sampleReply();
    reply.output = QByteArray(MyLuaRunner::MaxOutputBytes + 1, 'o');
    QTest::newRow("more output than kept") << MyLuaRunner::writeReply(reply) << 3;
}

void TestMyLuaRunner::replyRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxCount);
    MyLuaRunner::Reply read;
    read.error = 9;
    QVERIFY(!MyLuaRunner::readReply(bytes, maxCount, read));
    QCOMPARE(read.error, quint8(9));
    QVERIFY(read.values.isEmpty());
}

// The parent refuses a reply larger than the bound: the largest reply a
// runner can send stays within it.
void TestMyLuaRunner::fullReplyFitsItsBound()
{
    const int count = 256;
    const int bytes = 1024 * 1024;
    MyLuaRunner::Reply reply;
    reply.error = 1;
    reply.errorText = QString(MyLuaRunner::MaxMessageLength, QLatin1Char('e'));
    for (int n = 0; n < MyLuaRunner::MaxMessages; ++n)
        reply.messages.append({int(QtWarningMsg), QString(MyLuaRunner::MaxMessageLength, QLatin1Char('m'))});
    for (int n = 0; n < count - 1; ++n)
        reply.values.append(double(n));
    reply.values.append(QString(bytes - (count - 1) * int(sizeof(double)), QLatin1Char('x')));
    reply.output = QByteArray(MyLuaRunner::MaxOutputBytes, 'o');
    const QByteArray written = MyLuaRunner::writeReply(reply);
    QVERIFY2(written.size() <= MyLuaRunner::maxReplyBytes(count, bytes), qPrintable(QString::number(written.size())));
    MyLuaRunner::Reply read;
    QVERIFY(MyLuaRunner::readReply(written, count, read));
    QCOMPARE(read.values.size(), count);
}

AMBERVAULT_TEST_APPLESS(TestMyLuaRunner)
#include "tst_myluarunner.moc"
