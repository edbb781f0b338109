/*
 * Checks that parameters kept in older item types (module blocks, I/O blocks and associated-module
 * lists) reach the project and are saved in the current form. Most tests build four modules, put
 * old items straight into the reader's QtData table and call loadParamFromOldStorage, which finds
 * the targets by address, so the modules must exist before the call. An item without a target is
 * logged and passed over, and the call still answers true. The last test goes through whole files:
 * it swaps the current blocks of a saved file for old items, opens it, saves it and opens it
 * again.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/obx/myparamngforobx.h"
#include "core/obx/myparamngioobx.h"
#include "core/obx/myparamngmoduleobx.h"
#include "core/obx/myupok01associatemodulelistobx.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

#include <algorithm>

namespace {

// Type 6 in the top byte, the serial below; buildOldStorageProject makes serials 0x31 to 0x34. The
// missing address, 0x060000FF, has the same type but a serial that no project here contains, so a
// look-up fails on the module and not on its kind.
constexpr quint32 MasterOldStorage = 0x06000031;
constexpr quint32 FirstOldStorage = 0x06000032;
constexpr quint32 ThirdOldStorage = 0x06000033;
constexpr quint32 FourthOldStorage = 0x06000034;
constexpr quint32 MissingOldStorage = 0x060000FF;

void buildOldStorageProject(MyObxManager& project)
{
    for (const quint32 serial : {0x31u, 0x32u, 0x33u, 0x34u})
        project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), serial, QVersionNumber(2));
}

QByteArray oldStorageBlockOf(const QBaseModule& module)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is pinned, so the block's bytes do not change with the default of the Qt
    // version in use.
    out.setVersion(QDataStream::Qt_5_15);
    module.serializeParam(out);
    return bytes;
}

QByteArray oldStorageBlockOf(const QBaseIo& io)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    io.serializeParam(out);
    return bytes;
}

MyUpok01AssociateModuleListObx oldAssociation(quint32 master, const QList<quint32>& modules)
{
    MyUpok01AssociateModuleListObx association;
    association.setModuleAdr(master);
    association.setAssociatedModuleAbsoAdr(modules);
    return association;
}

MyParamNgModuleObx oldModuleBlock(quint32 address, const QByteArray& data)
{
    MyParamNgModuleObx block;
    block.setModuleAdr(address);
    block.setData(data);
    return block;
}

MyParamNgIoObx oldIoBlock(quint32 address, QBaseIoDefs::TypeIo type, quint32 offset, const QByteArray& data)
{
    MyParamNgIoObx block;
    block.setModuleAdr(address);
    block.setTypeIo(type);
    block.setOffsetIo(offset);
    block.setData(data);
    return block;
}

// A module block naming one child, and an I/O block giving an image, taken
// from a project configured so.
struct OldStorageBlocks
{
    QByteArray moduleWithChild;
    QByteArray childWithParent;
    QByteArray relayWithImage;

    OldStorageBlocks()
    {
        // The source project dies with the constructor and only bytes are kept. The blocks can
        // thus name other modules by address alone, and another project with the same addresses
        // can take them.
        MyObxManager source;
        buildOldStorageProject(source);
        QBaseModule* master = source.getModuleFromAddress(MasterOldStorage);
        // The link is made before both module blocks are taken, so one names the child and the
        // other the parent. The image is set after them and can show up only in the I/O block.
        master->addChildModule(source.getModuleFromAddress(ThirdOldStorage));
        moduleWithChild = oldStorageBlockOf(*master);
        childWithParent = oldStorageBlockOf(*source.getModuleFromAddress(ThirdOldStorage));
        QBaseIo* relay = master->getIo(QBaseIoDefs::TypeTorIo, 2);
        relay->setImageXolm05(QStringLiteral("old image"), QBaseIo::ImageXolm05);
        relayWithImage = oldStorageBlockOf(*relay);
    }
};

} // namespace

class TestMyObxFileReaderOldStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void associationsBecomeChildren();
    void associationWithoutMaster();
    void emptyAssociation();
    void oldBlocksAreApplied();
    void oldBlocksMissingTargets();
    void noOldItems();
    void oldFileIsWrittenInCurrentForm();
};

void TestMyObxFileReaderOldStorage::initTestCase()
{
    // QtData lines hold these types inside a QVariant. QDataStream can write and read such values
    // only when their types and stream operators are registered, so this has to run before the
    // first test.
    MyObxManager::registerMetaType();
}

void TestMyObxFileReaderOldStorage::associationsBecomeChildren()
{
    MyObxManager project;
    buildOldStorageProject(project);
    QBaseModule* master = project.getModuleFromAddress(MasterOldStorage);
    const QBaseModule* first = project.getModuleFromAddress(FirstOldStorage);
    MyObxFileReader reader(project);
    // The missing address stands between two good ones: the loader has to log it and go on to the
    // third module, not stop at the gap.
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldAssociation(MasterOldStorage, {FirstOldStorage, MissingOldStorage, ThirdOldStorage})));

    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Associated module %1 now migrated to be a child "
                                                              "module of %2")
                                                   .arg(first->getModuleNameWithAdr(false, false),
                                                        master->getModuleNameWithAdr(false, false))));
    QTest::ignoreMessage(QtWarningMsg, "Associated module with address 0x060000ff not found in OBX");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Associated module ")));
    QVERIFY(reader.loadParamFromOldStorage());
    // Sorted, so the result does not depend on the order in which the container lists its keys.
    QList<quint32> children = master->getChildModules().keys();
    std::sort(children.begin(), children.end());
    QCOMPARE(children, QList<quint32>({FirstOldStorage, ThirdOldStorage}));
    QCOMPARE(project.getModuleFromAddress(ThirdOldStorage)->getParentModule().first, MasterOldStorage);
}

void TestMyObxFileReaderOldStorage::associationWithoutMaster()
{
    MyObxManager project;
    buildOldStorageProject(project);
    MyObxFileReader reader(project);
    // No module in the project has this address, so the list has no owner. FirstOldStorage must
    // stay without a parent, which shows as parent address 0, and the call still succeeds.
    reader.getTables().AddInQtDataTable(QVariant::fromValue(oldAssociation(0x5E00ABCD, {FirstOldStorage})));
    QTest::ignoreMessage(QtWarningMsg, "XUPOK02 0x5e00abcd not found to associate its DoorStations");
    QVERIFY(reader.loadParamFromOldStorage());
    QCOMPARE(project.getModuleFromAddress(FirstOldStorage)->getParentModule().first, 0u);
}

void TestMyObxFileReaderOldStorage::emptyAssociation()
{
    MyObxManager project;
    buildOldStorageProject(project);
    MyObxFileReader reader(project);
    // A list without entries is no error: no child is added and the call answers true.
    reader.getTables().AddInQtDataTable(QVariant::fromValue(oldAssociation(MasterOldStorage, {})));
    QVERIFY(reader.loadParamFromOldStorage());
    QVERIFY(project.getModuleFromAddress(MasterOldStorage)->getChildModules().isEmpty());
}

void TestMyObxFileReaderOldStorage::oldBlocksAreApplied()
{
    const OldStorageBlocks blocks;
    MyObxManager project;
    buildOldStorageProject(project);
    QBaseModule* master = project.getModuleFromAddress(MasterOldStorage);
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(QVariant::fromValue(oldModuleBlock(MasterOldStorage, blocks.moduleWithChild)));
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldIoBlock(MasterOldStorage, QBaseIoDefs::TypeTorIo, 2, blocks.relayWithImage)));
    // A block the module reads only in part is still reported as read.
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldModuleBlock(FirstOldStorage, blocks.moduleWithChild.left(6))));

    const QString info = QStringLiteral("Old parameters de-serialized for module %1");
    QTest::ignoreMessage(QtInfoMsg, qPrintable(info.arg(master->getModuleNameWithAdr(false, false))));
    QTest::ignoreMessage(
        QtInfoMsg,
        qPrintable(info.arg(project.getModuleFromAddress(FirstOldStorage)->getModuleNameWithAdr(false, false))));
    QVERIFY(reader.loadParamFromOldStorage());
    QCOMPARE(master->getChildModules().keys(), QList<quint32>{ThirdOldStorage});
    QCOMPARE(master->getIo(QBaseIoDefs::TypeTorIo, 2)->getImageXolm05(QBaseIo::ImageXolm05),
             QStringLiteral("old image"));
    // Six bytes are too few to bring the child along, so this module must end without children
    // even though its block was logged as read.
    QVERIFY(project.getModuleFromAddress(FirstOldStorage)->getChildModules().isEmpty());
}

void TestMyObxFileReaderOldStorage::oldBlocksMissingTargets()
{
    MyObxManager project;
    buildOldStorageProject(project);
    const QBaseModule* master = project.getModuleFromAddress(MasterOldStorage);
    const QBaseIo* relay = master->getIo(QBaseIoDefs::TypeTorIo, 0);
    MyObxFileReader reader(project);
    // The four blocks fail at different depths: no module for a module block, no module for an I/O
    // block, a module without an I/O 40 of that type, and an I/O that exists but gets no bytes.
    // None of them turns the answer to false.
    reader.getTables().AddInQtDataTable(QVariant::fromValue(oldModuleBlock(MissingOldStorage, QByteArray())));
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldIoBlock(MissingOldStorage, QBaseIoDefs::TypeTorIo, 0, QByteArray())));
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldIoBlock(MasterOldStorage, QBaseIoDefs::TypeTorIo, 40, QByteArray())));
    reader.getTables().AddInQtDataTable(
        QVariant::fromValue(oldIoBlock(MasterOldStorage, QBaseIoDefs::TypeTorIo, 0, QByteArray())));

    // 0x060000FF in decimal, logged once for the module block and once for the I/O block.
    QTest::ignoreMessage(QtWarningMsg, " Module not found 100663551");
    QTest::ignoreMessage(QtWarningMsg, " Module not found 100663551");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("io 40 of type 1 not found in module %1")
                                                      .arg(master->getModuleNameWithAdr(false, false))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to extract version of")));
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("loadParamFromOldStorage: Unable to deSerializeParam for MyParamNgIoObx of %1")
                       .arg(relay->getNameWithAddress(false, false, false))));
    QVERIFY(reader.loadParamFromOldStorage());
}

void TestMyObxFileReaderOldStorage::noOldItems()
{
    MyObxManager project;
    buildOldStorageProject(project);
    MyObxFileReader reader(project);
    // A file in the current form brings no old items, so an empty table must be a success that
    // leaves the project as it was.
    QVERIFY(reader.loadParamFromOldStorage());
    QVERIFY(project.getModuleFromAddress(MasterOldStorage)->getChildModules().isEmpty());
}

void TestMyObxFileReaderOldStorage::oldFileIsWrittenInCurrentForm()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    const OldStorageBlocks blocks;
    MyObxManager project;
    buildOldStorageProject(project);
    // This project has no children and no image, so what the opened one shows later can come only
    // from the old items appended below.
    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), true, true, true));

    // An older file: no current blocks, the old items in their place.
    QByteArray older;
    for (const QByteArray& line : saved.data().split('\n')) {
        if (line.isEmpty())
            continue;
        // Lines of plain text get here too. fromHex skips characters that are not hex digits, so
        // such a line decodes to meaningless bytes, and the type check after reading keeps it in
        // the file.
        QDataStream in(QByteArray::fromHex(line.trimmed()));
        QVariant value;
        in >> value;
        if (in.status() == QDataStream::Ok && value.userType() == qMetaTypeId<MyParamNgForObx>())
            continue;
        // split took the newline away but left the carriage return, so adding the newline restores
        // the line.
        older += line + '\n';
    }
    // Proves that current blocks were in fact taken out; with them still present, the test could
    // not tell which form was read.
    QVERIFY(older.size() < saved.data().size());
    // The tie between master and third module is given from both sides, once as child and once as
    // parent. The tie between first and fourth comes from an association alone.
    older += MyObxFileWriter::qtDataLine(QVariant::fromValue(oldModuleBlock(MasterOldStorage, blocks.moduleWithChild)));
    older += MyObxFileWriter::qtDataLine(QVariant::fromValue(oldModuleBlock(ThirdOldStorage, blocks.childWithParent)));
    older += MyObxFileWriter::qtDataLine(
        QVariant::fromValue(oldIoBlock(MasterOldStorage, QBaseIoDefs::TypeTorIo, 2, blocks.relayWithImage)));
    older += MyObxFileWriter::qtDataLine(QVariant::fromValue(oldAssociation(FirstOldStorage, {FourthOldStorage})));

    MyObxManager opened;
    {
        QBuffer input;
        input.setData(older);
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    QBaseModule* master = opened.getModuleFromAddress(MasterOldStorage);
    QCOMPARE(master->getChildModules().keys(), QList<quint32>{ThirdOldStorage});
    QCOMPARE(opened.getModuleFromAddress(ThirdOldStorage)->getParentModule().second, master);
    QBaseModule* associating = opened.getModuleFromAddress(FirstOldStorage);
    QCOMPARE(associating->getChildModules().keys(), QList<quint32>{FourthOldStorage});
    QCOMPARE(opened.getModuleFromAddress(FourthOldStorage)->getParentModule().second, associating);
    QCOMPARE(master->getIo(QBaseIoDefs::TypeTorIo, 2)->getImageXolm05(QBaseIo::ImageXolm05),
             QStringLiteral("old image"));

    // Saved again: the current form only, and it opens to the same project.
    QBuffer again;
    QVERIFY(again.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(again, QStringLiteral("Villa"), true, true, true));
    // A custom type's name stands in the QVariant stream as text, and the file holds the stream as
    // hex digits, so the name is looked for in hex: My becomes 4d79.
    for (const char* oldName : {"MyParamNgModuleObx", "MyParamNgIoObx", "MyUpok01AssociateModuleListObx"})
        QVERIFY(!again.data().contains(QByteArray(oldName).toHex()));
    MyObxManager reopened;
    {
        QBuffer input;
        input.setData(again.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(reopened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    QCOMPARE(TestObxProject::compareProjects(opened, reopened), QString());
    MyDateTime::clearFixed();
}

AMBERVAULT_TEST_APPLESS(TestMyObxFileReaderOldStorage)
#include "tst_myobxfilereaderoldstorage.moc"
