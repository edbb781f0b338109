// The project-file target: any bytes opened as a project file from memory.
// A file that opens is saved again, so the writer meets every model the
// reader can build, and a save that succeeds must open again. Seeds are projects of the test generator, each kind of
// object in a small project of its own, and a few minimal files.
#include "fuzztargets.h"

#include "core/foundation/mydatetime.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QDateTime>

namespace {

void runObxFileFuzz(const QByteArray& data)
{
    QBuffer device;
    device.setData(data);
    if (!device.open(QIODevice::ReadOnly))
        return;
    MyObxManager project;
    MyObxFileReader reader(project);
    if (!reader.openObx(device, QStringLiteral("fuzz.obx"), false))
        return;
    QBuffer saved;
    if (!saved.open(QIODevice::WriteOnly))
        return;
    if (!MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Fuzz"), false, true, true))
        return;
    // A save that answered true wrote a file that opens.
    saved.close();
    if (!saved.open(QIODevice::ReadOnly))
        return;
    MyObxManager reopened;
    MyObxFileReader again(reopened);
    if (!again.openObx(saved, QStringLiteral("fuzz.obx"), false)) {
        FuzzTargets::dump("saved", saved.data());
        FuzzTargets::fail("obxfile", "a project saved with success does not open again");
    }
}

QByteArray savedObxFileFuzz(void (*fill)(MyObxManager&), bool withModules)
{
    MyObxManager project;
    project.clear();
    if (withModules)
        TestObxProject::addEveryModule(project);
    if (fill)
        fill(project);
    QBuffer device;
    if (!device.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(device, QStringLiteral("Seed"), true, true, true))
        return QByteArray();
    return device.data();
}

void addSceneModulesObxFileFuzz(MyObxManager& project)
{
    // The modules the scene objects use: text, amplifier, IR emitter, relay, DMX.
    quint32 serial = 0x300;
    for (int type : {22, 35, 37, 6, 52})
        project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(type), serial++, QVersionNumber(2));
    TestObxProject::addEverySceneObject(project);
}

void addEverythingObxFileFuzz(MyObxManager& project)
{
    TestObxProject::addEverything(project, true);
}

QList<QByteArray> seedsObxFileFuzz()
{
    // Fixed date and time: the same seeds on every run.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    QList<QByteArray> seeds;
    seeds << savedObxFileFuzz(nullptr, false) << savedObxFileFuzz(nullptr, true)
          << savedObxFileFuzz(&TestObxProject::addHouseRooms, false)
          << savedObxFileFuzz(&TestObxProject::addEverySystemObject, false)
          << savedObxFileFuzz(&TestObxProject::addEveryProfile, false)
          << savedObxFileFuzz(&addSceneModulesObxFileFuzz, false)
          << savedObxFileFuzz(&TestObxProject::addLcdPictures, false)
          << savedObxFileFuzz(&TestObxProject::addDoorStationAndTouchScreen, false)
          << savedObxFileFuzz(&TestObxProject::addEveryIoFamily, true)
          << savedObxFileFuzz(&addEverythingObxFileFuzz, false);
    MyDateTime::clearFixed();

    // Minimal files: the first section alone, of the current, the oldest
    // read and a newer program's version; then one section of each framing.
    const QByteArray first = "Version Fichier\r\n***************\r\n";
    seeds << first + "  3b (version 43.8.1)\r\n" << first + "  23 (version 1.27.7)\r\n"
          << first + "  3b (version 99.0.0)\r\n"
          << first + "  3b (version 43.8.1)\nSoftVersion\n*[ 4]***\nAPPLICATION\nMini\n26/03/11\n09:05:00\n"
                     "   0       0   0   0   0   4\n   \nModules\n*[ 5]***\n"
                     " 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0Hall\nQtData\n*[ 1]***\n00\n";
    seeds.removeAll(QByteArray());
    return seeds;
}

} // namespace

namespace FuzzObxFile {

QList<FuzzTargets::Target> targets()
{
    return {{"obxfile", &runObxFileFuzz, &seedsObxFileFuzz}};
}

} // namespace FuzzObxFile
