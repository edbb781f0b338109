/*
 * Saves a small project once, damages the chain of one input in the saved bytes, opens the result
 * and compares the links of all inputs with those of the undamaged file. initTestCase fills
 * m_saved, linkChainOpen turns file bytes into a map of output records per input, and
 * linkChainSecondInput finds the lines that hold the records to change. Each row works on its own
 * split of m_saved. Because the whole map is compared, a link lost or gained by a neighbouring
 * input fails the row as much as a wrong chain on the damaged one.
 */
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"

#include <QBuffer>
#include <QtTest>

// The links of every input as a file's chains give them, when the chain of
// the input read next is damaged: the reader looks one chain ahead while it
// makes the links of the current one, and that look must change nothing.
class TestLinkChainReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nextChainDamaged_data();
    void nextChainDamaged();

private:
    // Written once by initTestCase and only read afterwards, so the damage of one row cannot reach
    // the next.
    QByteArray m_saved;
};

namespace {

// Per input with links, by its record: the records of its links' outputs in order.
using LinkChainOutputs = QMap<int, QList<int>>;

// Holds plain numbers only, so two openings can be compared after the projects they came from are
// gone.
struct LinkChainOpened
{
    LinkChainOutputs outputs;
    // Counts the whole conversion report, not just entries about chains; it has meaning only next
    // to the count of an intact opening.
    int reportEntries = 0;
};

// Opens the bytes in a project that lives only as long as this call and copies out record offsets.
LinkChainOpened linkChainOpen(const QByteArray& file)
{
    LinkChainOpened opened;
    MyObxManager project;
    project.clear();
    QBuffer device;
    // QBuffer accepts setData only while it is closed, so the bytes go in before open.
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    MyObxFileReader reader(project);
    reader.openObx(device, QStringLiteral("chains.obx"), false);
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            // An input without links gets no key, so one that lost its whole chain is missing from
            // the map instead of having an empty list.
            if (!io || io->getNumberOfLink() == 0)
                continue;
            QList<int>& outputs = opened.outputs[io->zv2_getOffset()];
            // A link without an output is noted as -1, which keeps the position of the links after
            // it.
            for (const QBaseLink* link : io->getLinksConst())
                outputs.append(link && link->getOutputIo() ? link->getOutputIo()->zv2_getOffset() : -1);
        }
    }
    opened.reportEntries = project.getConversionInfoConst().getNumberofInfo();
    return opened;
}

enum class LinkChainDamage {
    None,
    LoopsToHead,       // the second record names the chain's head
    RunsPastTable,     // the second record names a record past the table
    OutputPastTable,   // the second record's output lies past the I/O table
    HeadPastTable,     // the input names a head past the table
    NoChain,           // the input names no chain at all
};

// The two lines index split.lines, while input is the record's position in its table, the same
// number linkChainOpen uses as key. They stay -1 when no usable chain is found.
struct LinkChainPlace
{
    int inputLine = -1;
    int secondLine = -1;
    int input = -1;
};

// The second input with a chain, and its chain's second record.
LinkChainPlace linkChainSecondInput(const TestObxFileLines& split)
{
    LinkChainPlace place;
    const QList<int> inputs = split.records("Inputs");
    const QList<int> links = split.records("Link");
    int found = 0;
    for (int i = 0; i < inputs.size(); ++i) {
        const QByteArray& line = split.lines.at(inputs.at(i));
        // The count stands last in the condition, so only records that pass both byte tests raise
        // it. The first such record makes it 1 and is passed over, the second makes it 2 and is
        // used.
        if (TestObxFileLines::byteAt(line, 0) != 1 || TestObxFileLines::byteAt(line, 20) != 3 || ++found < 2)
            continue;
        // The low byte comes first: bytes 4 and 1 give 4 | 256 = 260.
        const int head = TestObxFileLines::byteAt(line, 22) | (TestObxFileLines::byteAt(line, 23) << 8);
        // Record 0 is not taken as a head, and a number from links.size() on would index past the
        // list. The -1 values then stop the row at its QVERIFY.
        if (head <= 0 || head >= links.size())
            return place;
        const QByteArray& first = split.lines.at(links.at(head));
        // Bytes 34 and 35 of a link record name the next record of its chain.
        const int second = TestObxFileLines::byteAt(first, 34) | (TestObxFileLines::byteAt(first, 35) << 8);
        if (second <= 0 || second >= links.size())
            return place;
        place.inputLine = inputs.at(i);
        place.secondLine = links.at(second);
        place.input = i;
        return place;
    }
    return place;
}

} // namespace

void TestLinkChainReading::initTestCase()
{
    // Like an installation: the inputs of two modules each drive a few
    // relays spread over the relay modules.
    MyObxManager project;
    project.clear();
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(2));
    QList<QBaseIo*> outputs;
    QList<QBaseIo*> inputs;
    for (int r = 0; r < 3; ++r) {
        QBaseModule* relay = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, quint32(r + 1), QVersionNumber(3));
        relay->setParentModule(master);
        master->addChildModule(relay);
        for (int i = 0; i < relay->getNumberOfIo(); ++i)
            outputs.append(relay->getIo(i));
    }
    for (int p = 0; p < 2; ++p) {
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, quint32(p + 1), QVersionNumber(3));
        module->setParentModule(master);
        master->addChildModule(module);
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            inputs.append(module->getIo(i));
    }
    QVERIFY(inputs.size() >= 3);
    QVERIFY(!outputs.isEmpty());
    // Three rounds over the inputs give each exactly three links. With 8 inputs, input 1 gets
    // links 1, 9 and 17, whose outputs are entries 7, 63 and 119, modulo the number of outputs.
    for (int k = 0; k < 3 * inputs.size(); ++k) {
        QBaseIo* source = inputs.at(k % inputs.size());
        QBaseLink* link = project.CreateNewLinkItem(source, outputs.at((k * 7) % outputs.size()), nullptr);
        QVERIFY(link);
        // The order of adding is the order of the chain, and so what the indexes 0 to 2 of kept
        // refer to.
        QVERIFY(source->addLink(link));
    }
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(device, QStringLiteral("Chains"), true, true, true));
    m_saved = device.data();
}

void TestLinkChainReading::nextChainDamaged_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("newEntries");

    // kept: which of the damaged input's three links it keeps.
    QTest::newRow("intact") << int(LinkChainDamage::None) << QList<int>{0, 1, 2} << 0;
    // The second record itself is still good, so its link stays; only the third can no longer be
    // reached.
    QTest::newRow("loops back to its head") << int(LinkChainDamage::LoopsToHead) << QList<int>{0, 1} << 1;
    QTest::newRow("runs past the table") << int(LinkChainDamage::RunsPastTable) << QList<int>{0, 1} << 1;
    // Only the second link goes. Its record still names the third, so the chain is followed to its
    // end and nothing is added to the report.
    QTest::newRow("an output past the I/O table") << int(LinkChainDamage::OutputPastTable) << QList<int>{0, 2} << 0;
    QTest::newRow("its head past the table") << int(LinkChainDamage::HeadPastTable) << QList<int>{} << 1;
    QTest::newRow("no chain") << int(LinkChainDamage::NoChain) << QList<int>{} << 0;
}

void TestLinkChainReading::nextChainDamaged()
{
    QFETCH(int, damage);
    QFETCH(QList<int>, kept);
    QFETCH(int, newEntries);

    const LinkChainOpened intact = linkChainOpen(m_saved);
    TestObxFileLines split(m_saved);
    const LinkChainPlace place = linkChainSecondInput(split);
    QVERIFY(place.input >= 0);
    const QList<int> allOutputs = intact.outputs.value(place.input);
    QCOMPARE(allOutputs.size(), 3);

    // These are references, so setByte changes split.lines itself, which join later puts together
    // again.
    QByteArray& input = split.lines[place.inputLine];
    QByteArray& second = split.lines[place.secondLine];
    switch (LinkChainDamage(damage)) {
    case LinkChainDamage::None:
        break;
    case LinkChainDamage::LoopsToHead:
        // Copying the input's own head bytes makes the chain point back to its first record.
        TestObxFileLines::setByte(second, 34, TestObxFileLines::byteAt(input, 22));
        TestObxFileLines::setByte(second, 35, TestObxFileLines::byteAt(input, 23));
        break;
    case LinkChainDamage::RunsPastTable:
        // The two bytes read as 0xFFF0, which is record 65520.
        TestObxFileLines::setByte(second, 34, 0xF0);
        TestObxFileLines::setByte(second, 35, 0xFF);
        break;
    case LinkChainDamage::OutputPastTable:
        // Bytes 6 and 7 hold the output's offset; the link to the next record stays whole.
        TestObxFileLines::setByte(second, 6, 0xF0);
        TestObxFileLines::setByte(second, 7, 0xFF);
        break;
    case LinkChainDamage::HeadPastTable:
        TestObxFileLines::setByte(input, 22, 0xF0);
        TestObxFileLines::setByte(input, 23, 0xFF);
        break;
    case LinkChainDamage::NoChain:
        // Only the table number is cleared; the head in bytes 22 and 23 keeps its value and must
        // be ignored.
        TestObxFileLines::setByte(input, 20, 0);
        break;
    }
    const LinkChainOpened opened = linkChainOpen(split.join());

    LinkChainOutputs expected = intact.outputs;
    QList<int> keptOutputs;
    for (int index : kept)
        keptOutputs.append(allOutputs.at(index));
    // The key has to go, since linkChainOpen makes none for an input without links; an empty list
    // would not compare equal.
    if (keptOutputs.isEmpty())
        expected.remove(place.input);
    else
        expected[place.input] = keptOutputs;
    QCOMPARE(opened.outputs, expected);
    QCOMPARE(opened.reportEntries, intact.reportEntries + newEntries);
}

AMBERVAULT_TEST_GUILESS(TestLinkChainReading)
#include "tst_linkchainreading.moc"
