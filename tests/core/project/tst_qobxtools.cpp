#include "core/project/qobxtools.h"
#include "support/testmain.h"

#include <QTextCodec>
#include <QtTest>

#include <cstring>

class TestQObxTools : public QObject
{
    Q_OBJECT

private slots:
    void setText_data();
    void setText();
    void setTextKeepsBytesAfterNul();
    void setTextNeverSplitsACharacter_data();
    void setTextNeverSplitsACharacter();
    void getTextStopsAtFieldEnd();
    void defaultCodecRoundTrip();
    void frequencies_data();
    void frequencies();
    void temperatures_data();
    void temperatures();
};

void TestQObxTools::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");
    QTest::addColumn<QByteArray>("expected"); // bytes up to and including the NUL

    QTest::newRow("longer than field") << QString(20, 'a') << 16 << QByteArray(15, 'a').append('\0');
    QTest::newRow("fills field") << QString(15, 'b') << 16 << QByteArray(15, 'b').append('\0');
    QTest::newRow("short") << QStringLiteral("Hall") << 16 << QByteArrayLiteral("Hall\0");
    QTest::newRow("len 0 means 63") << QString(80, 'c') << 0 << QByteArray(62, 'c').append('\0');
    QTest::newRow("empty") << QString() << 8 << QByteArray(1, '\0');
    QTest::newRow("stops at embedded nul") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << 8
                                           << QByteArrayLiteral("ab\0");
}

void TestQObxTools::setText()
{
    QFETCH(QString, text);
    QFETCH(int, len);
    QFETCH(QByteArray, expected);

    QByteArray field(64, '\x7f');
    QObxTools::setTextFromQstring(text, field.data(), len, nullptr);
    QCOMPARE(field.left(expected.size()), expected);
}

void TestQObxTools::setTextKeepsBytesAfterNul()
{
    QByteArray field(16, 'z');
    QObxTools::setTextFromQstring(QStringLiteral("ab"), field.data(), 16, nullptr);
    QCOMPARE(field, QByteArrayLiteral("ab\0zzzzzzzzzzzzz"));
}

void TestQObxTools::setTextNeverSplitsACharacter_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("expected");

    // "é" is two bytes in UTF-8, so a cut must fall before or after both.
    QTest::newRow("utf8 fits exactly") << QByteArray("UTF-8") << QString::fromUtf8("a\xc3\xa9" "a\xc3\xa9") << 5
                                       << QString::fromUtf8("a\xc3\xa9" "a");
    QTest::newRow("utf8 would split") << QByteArray("UTF-8") << QString::fromUtf8("ab\xc3\xa9") << 4
                                      << QStringLiteral("ab");
    QTest::newRow("utf8 surrogate pair") << QByteArray("UTF-8") << QString::fromUtf8("a\xf0\x9f\x98\x80") << 5
                                         << QStringLiteral("a");
    QTest::newRow("cp1252 single bytes") << QByteArray("Windows-1252") << QString::fromUtf8("\xc3\xa9t\xc3\xa9s") << 4
                                         << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
}

void TestQObxTools::setTextNeverSplitsACharacter()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QString, text);
    QFETCH(int, len);
    QFETCH(QString, expected);

    const QTextCodec* codec = QTextCodec::codecForName(codecName);
    QVERIFY(codec);
    QByteArray field(len, '\x55');
    QObxTools::setTextFromQstring(text, field.data(), len, codec);
    QVERIFY(field.contains('\0'));
    QCOMPARE(QObxTools::getQStringFromText(field.constData(), len, codec), expected);
}

void TestQObxTools::getTextStopsAtFieldEnd()
{
    // A 64-byte field without terminating zero, followed by bytes that must not be read.
    QByteArray buffer(64, 'n');
    buffer.append("OVERRUN");
    QCOMPARE(QObxTools::getQStringFromText(buffer.constData(), 64, nullptr), QString(64, 'n'));
    QCOMPARE(QObxTools::getQStringFromText(buffer.constData(), 0, nullptr), QString());
    QCOMPARE(QObxTools::getQStringFromText(nullptr, 64, nullptr), QString());
}

void TestQObxTools::defaultCodecRoundTrip()
{
    const QString name = QString::fromUtf8("S\xc3\xa9jour \xe2\x82\xac \xc3\x9f"); // "Séjour € ß"
    char field[64];
    QObxTools::setTextFromQstring(name, field, sizeof field, nullptr);
    QCOMPARE(QByteArray(field), QByteArray("S\xe9jour \x80 \xdf")); // Windows-1252 bytes
    QCOMPARE(QObxTools::getQStringFromText(field, sizeof field, nullptr), name);
}

void TestQObxTools::frequencies_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("fraction");
    QTest::addColumn<double>("readBack");

    QTest::newRow("105.47") << 105.47 << 105 << 4700 << 105.47;
    QTest::newRow("87.5") << 87.5 << 87 << 5000 << 87.5;
    QTest::newRow("87.504 keeps hundredths") << 87.504 << 87 << 5000 << 87.5;
    QTest::newRow("100.07") << 100.07 << 100 << 700 << 100.07;
    QTest::newRow("88.1") << 88.1 << 88 << 1000 << 88.1;
    QTest::newRow("107.999 rounds into the fraction") << 107.999 << 107 << 10000 << 108.0;
    QTest::newRow("87.505 rounds half away from zero") << 87.5051 << 87 << 5100 << 87.51;
    QTest::newRow("not a number") << qQNaN() << 0 << 0 << 0.0;
}

void TestQObxTools::frequencies()
{
    QFETCH(double, mhz);
    QFETCH(int, whole);
    QFETCH(int, fraction);
    QFETCH(double, readBack);

    const QPair<uchar, ushort> stored = QObxTools::doubleToZvFreq(mhz);
    QCOMPARE(int(stored.first), whole);
    QCOMPARE(int(stored.second), fraction);
    QVERIFY(qAbs(QObxTools::zvFreqToDouble(stored.first, stored.second) - readBack) < 1e-9);
}

void TestQObxTools::temperatures_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("value");

    QTest::newRow("21.5") << 21 << 5 << 21.5;
    QTest::newRow("zero") << 0 << 0 << 0.0;
    QTest::newRow("-5.5 sign bit") << 0x85 << 5 << -5.5;
    QTest::newRow("127") << 127 << 0 << 127.0;
    QTest::newRow("-127.9") << 0xFF << 9 << -127.9;
}

void TestQObxTools::temperatures()
{
    QFETCH(int, degrees);
    QFETCH(int, tenths);
    QFETCH(double, value);

    QVERIFY(qAbs(QObxTools::zvTempToDouble(uchar(degrees), uchar(tenths)) - value) < 1e-9);
}

AMBERVAULT_TEST_APPLESS(TestQObxTools)
#include "tst_qobxtools.moc"
