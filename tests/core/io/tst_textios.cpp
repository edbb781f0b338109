/*
 * Checks the text input and text output I/Os, which share a base class and differ here in their
 * type and in the class name in their warnings. Most tables have an output column that
 * makeIoTextIos turns into one class or the other. The tests cover the list of shared text items,
 * the conversion of tags in a text to control bytes, and the absence of a status. The rest
 * concerns the parameter block: a version word of the class, one of the text base class, then the
 * common base block. Reads report both the stream status and the bytes consumed, which shows where
 * a refused block stopped.
 */
#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

namespace {

using TextItem = QExplicitlySharedDataPointer<MyTextItem>;

// The returned pointer holds the one reference to the new item. Adding it to an I/O shares the
// item, and the last holder deletes it.
TextItem makeText(const QString& text)
{
    TextItem item(new MyTextItem);
    item->setCurrentText(text);
    return item;
}

// Both classes take the same arguments, so one flag is enough to choose. There is no module, and
// the number is always 1.
std::unique_ptr<MyBaseTextIo> makeIoTextIos(bool output, const QString& name)
{
    if (output)
        return std::make_unique<QTextOutputIo>(nullptr, 1, name);
    return std::make_unique<QTextInputIo>(nullptr, 1, name);
}

QByteArray writeParamsTextIos(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Goes through a QBuffer so that its position tells afterwards how far the reader got. The
// position is stored for failed reads too, and consumed must not be null.
QDataStream::Status readParamsTextIos(QBaseIo& io, const QByteArray& bytes, qint64* consumed)
{
    QBuffer buffer;
    // The data has to be set before opening, as QBuffer ignores setData while it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    *consumed = buffer.pos();
    return in.status();
}

// The base block of a plain I/O marked dynamic: version 4, the voice control
// (version 1, off, type 0, null name), no image, the dynamic byte, subtype 0
// and the reserved word.
const QByteArray DynamicBaseBlockTextIos = QByteArray::fromHex("00000004"
                                                        "00000001" "00" "00" "ffffffff"
                                                        "00000000"
                                                        "01"
                                                        "00000000"
                                                        "00000000");

} // namespace

class TestTextIos : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults_data();
    void constructorDefaults();
    void textListKeepsSharedItemsOnce();
    void replaceExtendedTag_data();
    void replaceExtendedTag();
    void noStatus_data();
    void noStatus();
    void paramBlockBytes_data();
    void paramBlockBytes();
    void paramBlockReads_data();
    void paramBlockReads();
    void paramBlockRefused_data();
    void paramBlockRefused();
};

void TestTextIos::constructorDefaults_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("type");

    QTest::newRow("input") << false << int(QBaseIoDefs::TypeStringInputIo);
    QTest::newRow("output") << true << int(QBaseIoDefs::TypeStringOutputIo);
}

void TestTextIos::constructorDefaults()
{
    QFETCH(bool, output);
    QFETCH(int, type);

    const auto io = makeIoTextIos(output, QStringLiteral("RS - BUS"));
    QCOMPARE(int(io->getQBaseIoType()), type);
    QCOMPARE(io->getIoName(), QStringLiteral("RS - BUS"));
    // On and off share one icon, since these I/Os have no state to show.
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/TextInIco"));
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/TextInIco"));
    QVERIFY(io->isHiddenScreen());
    QVERIFY(!io->isEnableForScreen());
    QVERIFY(!io->isEnableForMemo());
    QVERIFY(!io->isEnableForRestore());
    QVERIFY(!io->isEnableForSimulation());
    QVERIFY(!io->isEnableForCondition());
    QVERIFY(!io->isEnableForAmbiance());
    QVERIFY(io->getConditionMap().isEmpty());
    QVERIFY(io->getListTextItem().isEmpty());
    QVERIFY(io->getTextList().isEmpty());
}

void TestTextIos::textListKeepsSharedItemsOnce()
{
    QTextOutputIo io(nullptr, 1, QStringLiteral("RS - BUS"));
    const TextItem hello = makeText(QStringLiteral("Hello"));
    const TextItem sameTextOtherItem = makeText(QStringLiteral("Hello"));
    const TextItem bye = makeText(QStringLiteral("Bye"));

    io.addTextItem(hello);
    io.addTextItem(bye);
    // The same item a second time is ignored, while the next call adds another item with an equal
    // text. Items are compared by identity and not by text, so four calls give three entries.
    io.addTextItem(hello);
    io.addTextItem(sameTextOtherItem);
    QCOMPARE(io.getListTextItem().size(), 3);
    // Comparing the raw pointers proves that the list holds the caller's item and not a copy of
    // it.
    QCOMPARE(io.getListTextItem().at(0).data(), hello.data());
    QCOMPARE(io.getTextList(), QStringList({"Hello", "Bye", "Hello"}));

    // The list shares the items: a change of a text shows through the I/O.
    bye->setCurrentText(QStringLiteral("Later"));
    QCOMPARE(io.getTextList(), QStringList({"Hello", "Later", "Hello"}));

    // Resetting the status keeps the texts.
    io.resetStatus();
    QCOMPARE(io.getListTextItem().size(), 3);
}

void TestTextIos::replaceExtendedTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QByteArray>("bytes");

    // These rows give the same bytes in both modes. The prefix in the row name keeps the two
    // passes apart.
    for (const bool extended : {false, true}) {
        const QByteArray mode = extended ? "extended: " : "plain: ";
        // The tag names match in any case: A, CR (0d), LF (0a), B.
        QTest::newRow(mode + "tags in any case") << QStringLiteral("A<cr><Lf>B") << extended
                                                 << QByteArray::fromHex("410d0a42");
        QTest::newRow(mode + "tab") << QStringLiteral("<TAB>") << extended << QByteArray::fromHex("09");
        QTest::newRow(mode + "tab in lower case") << QStringLiteral("x<tab>") << extended << QByteArray::fromHex("7809");
        // A UTF-16 unit that does not fit in one byte becomes 00. A unit such as 0xE9 in the next
        // row keeps its value.
        QTest::newRow(mode + "unit above 0xFF") << QString(QChar(0x20AC)) << extended << QByteArray::fromHex("00");
        QTest::newRow(mode + "latin-1 unit") << QString(QChar(0xE9)) << extended << QByteArray::fromHex("e9");
        QTest::newRow(mode + "less-than at the end") << QStringLiteral("a<") << extended << QByteArray::fromHex("613c");
        QTest::newRow(mode + "empty") << QString() << extended << QByteArray();
    }
    QTest::newRow("plain: tab cut") << QStringLiteral("<TA") << false << QByteArray::fromHex("3c5441");
    // Plain mode knows the named tags but neither numbers nor the doubled sign, so all four
    // characters go out as they are.
    QTest::newRow("plain: number tag stays") << QStringLiteral("<07>") << false << QByteArray::fromHex("3c30373e");
    QTest::newRow("plain: double less-than stays") << QStringLiteral("<<x") << false << QByteArray::fromHex("3c3c78");
    QTest::newRow("extended: tab cut") << QStringLiteral("<TA") << true << QByteArray::fromHex("3c5441");
    QTest::newRow("extended: 07") << QStringLiteral("<07>") << true << QByteArray::fromHex("07");
    // The two digits are read as decimal: 31 becomes 1f. It is also the highest number accepted,
    // as the 32 row shows.
    QTest::newRow("extended: 31") << QStringLiteral("<31>") << true << QByteArray::fromHex("1f");
    // A zero byte may stand inside the result, so its length must come from the QByteArray and not
    // from a terminator.
    QTest::newRow("extended: 00") << QStringLiteral("a<00>b") << true << QByteArray::fromHex("610062");
    // Out of range, so the tag is written out as four ordinary characters and not dropped.
    QTest::newRow("extended: 32 stays") << QStringLiteral("<32>") << true << QByteArray::fromHex("3c33323e");
    QTest::newRow("extended: 99 stays") << QStringLiteral("<99>!") << true << QByteArray::fromHex("3c39393e21");
    // Two characters that are not digits still form a tag, with the value 0.
    QTest::newRow("extended: letters read as 0") << QStringLiteral("<ab>") << true << QByteArray::fromHex("00");
    // Doubling the sign escapes it: two in the text give one in the output.
    QTest::newRow("extended: double less-than") << QStringLiteral("<<x") << true << QByteArray::fromHex("3c78");
    // Without the closing sign in the fourth place it is no tag, and the text passes unchanged.
    QTest::newRow("extended: no closing sign") << QStringLiteral("<07x") << true << QByteArray::fromHex("3c303778");
    // The first two signs become one 3c, and the third opens a tag of its own that gives 0d. The
    // escape therefore uses up exactly two characters.
    QTest::newRow("extended: tag after escaped sign") << QStringLiteral("<<<CR>") << true << QByteArray::fromHex("3c0d");
}

void TestTextIos::replaceExtendedTag()
{
    QFETCH(QString, text);
    QFETCH(bool, extended);
    QFETCH(QByteArray, bytes);

    // Hex on both sides keeps control bytes readable in a failure report.
    QCOMPARE(MyBaseTextIo::replaceExtendedTag(text, extended).toHex(), bytes.toHex());
}

void TestTextIos::noStatus_data()
{
    QTest::addColumn<bool>("output");

    QTest::newRow("input") << false;
    QTest::newRow("output") << true;
}

void TestTextIos::noStatus()
{
    QFETCH(bool, output);

    const auto io = makeIoTextIos(output, QStringLiteral("RS - BUS"));
    QVERIFY(io->getLabelStatus().isEmpty());
    QVERIFY(!io->getIconStatus());
    // Goes through the first 64 action values, well beyond On and Off, and expects the same answer
    // for each.
    for (int kind = 0; kind < 64; ++kind) {
        QCOMPARE(io->isStatusMatches(MyCondition::EnumConditionAction(kind), QVariant(QStringLiteral("x"))),
                 MyCondition::CondNotApplicable);
    }
    // Sets the mark by hand, so that the reset has something to clear and the last check cannot
    // pass just because the mark was never set.
    io->setInitialStatus(true);
    io->resetStatus();
    QVERIFY(!io->isInitialStatusReceived());
}

void TestTextIos::paramBlockBytes_data()
{
    QTest::addColumn<bool>("output");

    QTest::newRow("input") << false;
    QTest::newRow("output") << true;
}

void TestTextIos::paramBlockBytes()
{
    QFETCH(bool, output);

    const auto io = makeIoTextIos(output, QStringLiteral("RS - BUS"));
    // The dynamic byte is the one setting that the expected base block has away from its default.
    io->setIsDynamicIo(true);
    // The texts are not part of the record.
    io->addTextItem(makeText(QStringLiteral("Hello")));
    // The words 2 and 1 are the versions of the class and of the text base class. With the 27
    // bytes of the base block that makes 35.
    QCOMPARE(writeParamsTextIos(*io).toHex(), (QByteArray::fromHex("00000002" "00000001") + DynamicBaseBlockTextIos).toHex());
}

void TestTextIos::paramBlockReads_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray current = QByteArray::fromHex("00000002" "00000001") + DynamicBaseBlockTextIos;
    // The old form has no word for the text base class: after version 1 the common base block
    // follows directly, 31 bytes in all.
    const QByteArray old = QByteArray::fromHex("00000001") + DynamicBaseBlockTextIos;
    QTest::newRow("input, current") << false << current << "";
    QTest::newRow("output, current") << true << current << "";
    // An old record is accepted, not refused. It logs this warning, and the body still expects
    // status Ok, all bytes consumed and the settings applied.
    QTest::newRow("input, old record")
        << false << old << "QTextInputIo::deSerializeParam : unhandled old version. Rollback.";
    QTest::newRow("output, old record")
        << true << old << "QTextOutputIo::deSerializeParam : unhandled old version. Rollback.";
}

void TestTextIos::paramBlockReads()
{
    QFETCH(bool, output);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const auto io = makeIoTextIos(output, QStringLiteral("RS - BUS"));
    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qint64 consumed = 0;
    QCOMPARE(readParamsTextIos(*io, bytes, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    // A new value shows that the base block was really read and not just skipped. The byte for it
    // is 01 in both forms.
    QVERIFY(io->isDynamicIo());
}

void TestTextIos::paramBlockRefused_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");

    // What follows a current version word. Put behind a refused one, it would turn the dynamic
    // setting on if the reader continued.
    const QByteArray rest = QByteArray::fromHex("00000001") + DynamicBaseBlockTextIos;
    for (const bool output : {false, true}) {
        const QString cls = output ? QStringLiteral("QTextOutputIo") : QStringLiteral("QTextInputIo");
        const QByteArray row = output ? "output: " : "input: ";
        QTest::newRow(row + "version 3")
            << output << QByteArray::fromHex("00000003") + rest
            << QStringList{"Version 3 of " + cls + " \"Serial\" parameters not handled !!"}
            << int(QDataStream::ReadCorruptData)
            << qint64(4);
        // The version is read as a signed number, so ffffffff is reported as -1.
        QTest::newRow(row + "negative version")
            << output << QByteArray::fromHex("ffffffff") + rest
            << QStringList{"Version -1 of " + cls + " \"Serial\" parameters not handled !!"}
            << int(QDataStream::ReadCorruptData) << qint64(4);
        // The two bytes present are consumed. This case ends as corrupt data, unlike a cut in the
        // second version word below, and its message carries no I/O name.
        QTest::newRow(row + "version cut short")
            << output << QByteArray::fromHex("0000")
            << QStringList{cls + " : Unable to deSerializeParam version"} << int(QDataStream::ReadCorruptData)
            << qint64(2);
        // The class accepts its own 2 and the text base class refuses the second one, so 8 bytes
        // are consumed and the message names MyBaseTextIo.
        QTest::newRow(row + "base version 2")
            << output << QByteArray::fromHex("00000002" "00000002") + DynamicBaseBlockTextIos
            << QStringList{"Version 2 of MyBaseTextIo \"Serial\" parameters not handled !!"}
            << int(QDataStream::ReadCorruptData) << qint64(8);
        // Four bytes of the first word and the two that are left of the second give 6.
        QTest::newRow(row + "base version cut")
            << output << QByteArray::fromHex("00000002" "0000")
            << QStringList{"Unable to extract version of MyBaseTextIo \"Serial\" parameters !!"}
            << int(QDataStream::ReadPastEnd) << qint64(6);
    }
}

void TestTextIos::paramBlockRefused()
{
    QFETCH(bool, output);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QFETCH(int, status);
    QFETCH(qint64, consumed);

    const auto io = makeIoTextIos(output, QStringLiteral("Serial"));
    // A setting away from its default catches a reader that resets the object on refusal, as well
    // as one that applies part of the block.
    io->setImageXolm05(QStringLiteral("kept.png"), QBaseIo::ImageXolm05);
    const QByteArray before = writeParamsTextIos(*io);

    // Each expected message is registered before the read. A message that does not come fails the
    // row.
    for (const QString& message : messages)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qint64 read = 0;
    QCOMPARE(int(readParamsTextIos(*io, bytes, &read)), status);
    QCOMPARE(read, consumed);
    // The whole block is compared, so a refusal may not alter any of the stored settings.
    QCOMPARE(writeParamsTextIos(*io), before);
}

AMBERVAULT_TEST_APPLESS(TestTextIos)
#include "tst_textios.moc"
