// Atmospheres, stations, the amplifier, IR codes, functions, cameras, texts
// and web radios for the shared test project.

#include "support/testobxproject.h"

#include "core/io/mybasetextio.h"
#include "core/io/qdmxio.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/qzv2tablemanager.h"

#include <QtEndian>

#include <cstring>

namespace TestObxProject {

namespace {

QBaseModule* firstSceneModuleOfType(const MyObxManager& project, int type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (module && int(module->getModuleType()) == type)
            return module;
    }
    return nullptr;
}

QString sceneIoKey(const QBaseIo* io)
{
    if (!io)
        return QStringLiteral("null");
    return QStringLiteral("%1").arg(io->getExtendedAddr(), 16, 16, QLatin1Char('0'));
}

QString sceneStationName(const MyObxManager& project, int id)
{
    MyStationClass station;
    return project.getGlobalData().getStationById(station, id) ? station.getName() : QStringLiteral("<none>");
}

QString sceneGroupName(const MyObxManager& project, int id)
{
    MyStationGroupClass group;
    return project.getGlobalData().getStationGroupById(group, id) ? group.name : QStringLiteral("<none>");
}

// The codes an emitter lists, by their fields (ids are given anew at a load).
QStringList sceneEmitterCodes(const MyObxManager& project, const QFyroIo& emitter)
{
    QStringList codes;
    for (int p = 0; p < emitter.getIrCodeItemsCount(); ++p) {
        MyCodeIrClass code;
        if (!project.getGlobalData().getIrCode(code, emitter.getItemIdByOffset(p))) {
            codes.append(QStringLiteral("<missing>"));
            continue;
        }
        codes.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                         .arg(code.getName())
                         .arg(int(code.getCodeAction()))
                         .arg(code.getDeviceType())
                         .arg(code.getRepeat())
                         .arg(code.getTimeout())
                         .arg(code.getImageOffset())
                         .arg(QString::fromLatin1(code.getDataByteArray().toHex())));
    }
    return codes;
}

QString sceneItemText(const MyObxManager& project, const MySceneItemData& item)
{
    QStringList fields;
    fields << QString::number(item.getAction());
    for (int i = 0; i < MySceneItemData::ParamCount; ++i)
        fields << QString::number(item.getParam(i));
    for (int i = 0; i < MySceneItemData::DataCount; ++i)
        fields << QString::number(item.getData(i));
    fields << QString::number(item.getTempo()) << QString::number(item.getModeTempo())
           << QString::number(item.getDelay()) << QString::number(item.getModeDelay());
    if (item.getAction() == 36 || item.getAction() == 37)
        fields << sceneStationName(project, item.getIdStation());
    if (item.getAction() == 71)
        fields << QString::number(item.getDmxMask()) << QString::fromLatin1(item.getDmxValue().toHex());
    fields << (item.getText() ? item.getText()->getCurrentText() : QStringLiteral("<no text>"));
    return fields.join(QLatin1Char(' '));
}

QString compareSceneLists(const QString& what, const QStringList& left, const QStringList& right)
{
    if (left == right)
        return QString();
    for (int i = 0; i < qMin(left.size(), right.size()); ++i) {
        if (left.at(i) != right.at(i))
            return QStringLiteral("%1 %2: %3 != %4").arg(what).arg(i).arg(left.at(i), right.at(i));
    }
    return QStringLiteral("%1: %2 entries != %3").arg(what).arg(left.size()).arg(right.size());
}

QStringList sceneGlobalLines(const MyObxManager& project)
{
    const MyGlobalData& global = project.getGlobalData();
    QStringList lines;
    for (int i = 0; i < global.getStationCount(); ++i) {
        MyStationClass station;
        global.getStationByOffset(station, i);
        lines << QStringLiteral("station %1 %2").arg(station.getName()).arg(station.getFreq(), 0, 'f', 2);
    }
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableStationGroup); ++i) {
        MyStationGroupClass group;
        global.getStationGroupByOffset(group, i);
        QStringList names;
        for (int id : group.stationIds)
            names << sceneStationName(project, id);
        lines << QStringLiteral("station group %1: %2").arg(group.name, names.join(QLatin1Char(',')));
    }
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableFunction); ++i) {
        // The table hands out its functions by position through pointers only.
        const MyFunctionClass* pointer = const_cast<MyGlobalData&>(global).getFunctionPointerbyOffset(i);
        const MyFunctionClass function = pointer ? *pointer : MyFunctionClass();
        lines << QStringLiteral("function %1 %2 %3 %4")
                     .arg(function.getName())
                     .arg(int(function.getFunctionType()))
                     .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(function.getSelectedVal()),
                                                         MyFunctionClass::PositionCount)
                                                  .toHex()))
                     .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(function.getTrueVal()),
                                                         MyFunctionClass::PositionCount)
                                                  .toHex()));
    }
    for (const QExplicitlySharedDataPointer<MyWebradioItem>& radio : global.getWebradios())
        lines << QStringLiteral("webradio %1 %2 %3")
                     .arg(radio->getName(), radio->getUrl().toString(),
                          QString::fromLatin1(radio->getPngArtCover(true).toHex()));
    return lines;
}

QStringList sceneModuleLines(const MyObxManager& project)
{
    QStringList lines;
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            if (const auto* emitter = dynamic_cast<const QFyroIo*>(io))
                lines << QStringLiteral("emitter %1: %2").arg(sceneIoKey(io), sceneEmitterCodes(project, *emitter)
                                                                                   .join(QLatin1Char('|')));
            if (const auto* textIo = dynamic_cast<const MyBaseTextIo*>(io)) {
                QStringList texts;
                for (const QExplicitlySharedDataPointer<MyTextItem>& item : textIo->getListTextItem())
                    texts << (item ? item->getCurrentText() : QStringLiteral("<null>"));
                lines << QStringLiteral("texts %1: %2").arg(sceneIoKey(io), texts.join(QLatin1Char('|')));
            }
            if (const auto* sound = dynamic_cast<const QSoundIo*>(io))
                lines << QStringLiteral("sound %1: %2").arg(sceneIoKey(io), sceneGroupName(project, sound->getStationGroupId()));
        }
        if (const auto* amplifier = dynamic_cast<const QAmpliModule*>(module)) {
            const QParamSound& param = amplifier->getParamConst();
            for (int i = 0; i < QParamSound::AuxCount; ++i)
                lines << QStringLiteral("aux %1 %2 %3 %4")
                             .arg(i)
                             .arg(param.getAuxEnable(i))
                             .arg(param.getAuxName(i), sceneIoKey(param.getEmitter(i)));
        }
    }
    return lines;
}

QStringList sceneCameraLines(const MyObxManager& project)
{
    QStringList lines;
    for (const QCameraObj* camera : project.getCameraList()) {
        const QUrl url = camera->getUrl();
        lines << QStringLiteral("camera %1 %2 %3 %4 %5|%6|%7|%8|%9")
                     .arg(camera->getName())
                     .arg(int(camera->getDeviceType()))
                     .arg(camera->getDhcpEnable())
                     .arg(camera->getStillJpeg())
                     .arg(url.scheme(), url.host(), QString::number(url.port()),
                          url.path() + QLatin1Char('?') + url.query(), url.userName() + QLatin1Char(':') + url.password());
    }
    return lines;
}

QStringList sceneGroupLines(const MyObxManager& project)
{
    QStringList lines;
    for (const QAmbGroupObj* group : project.getAmbGroupList()) {
        QStringList outputs;
        for (const QBaseIo* io : group->getAmbianceOutputs())
            outputs << sceneIoKey(io);
        lines << QStringLiteral("group %1 %2: %3").arg(group->getName()).arg(group->getGraph()).arg(outputs.join(QLatin1Char(',')));
        for (const QAmbScene* scene : group->getAmbianceListItems()) {
            lines << QStringLiteral("scene %1 %2 %3 %4 %5 %6 room %7")
                         .arg(scene->getName())
                         .arg(scene->getGraph())
                         .arg(scene->getImage(0))
                         .arg(scene->getImage(1))
                         .arg(scene->getImage(2))
                         .arg(scene->getImage(3))
                         .arg(scene->getRoomId());
            for (int p = 0; p < scene->getAmbianceDataCount(); ++p) {
                const MySceneItemData* item = scene->getSceneItemData(p);
                lines << QStringLiteral("  item %1: %2").arg(p).arg(item ? sceneItemText(project, *item) : QStringLiteral("null"));
            }
        }
    }
    return lines;
}

} // namespace

void addEverySceneObject(MyObxManager& project)
{
    MyGlobalData& global = project.getGlobalData();
    const int stationA = global.addStation(QStringLiteral("Radio A"), 98.45);
    const int stationB = global.addStation(QStringLiteral("Radio B"), 104.3);
    const int stationC = global.addStation(QStringLiteral("Radio \u00c9t\u00e9"), 107.7);
    const int groupMusic = global.addStationGroup(QStringLiteral("Music"));
    global.addStationToStationGroup(groupMusic, stationB);
    global.addStationToStationGroup(groupMusic, stationC);
    global.addStationGroup(QStringLiteral("Empty group"));

    MyFunctionClass line;
    line.setName(QStringLiteral("Linear"));
    line.fillSelectedValueatIndex(0, 0);
    line.fillSelectedValueatIndex(100, 100);
    global.addFunction(line);
    MyFunctionClass curve;
    curve.setName(QStringLiteral("Curve"));
    curve.setFunctionType(quint8(MyFunctionClass::FunctionType1));
    curve.fillSelectedValueatIndex(10, 0);
    curve.fillSelectedValueatIndex(90, 50);
    curve.fillSelectedValueatIndex(20, 100);
    global.addFunction(curve);

    auto* streamCamera = new QCameraObj();
    streamCamera->setName(QStringLiteral("Garden"));
    streamCamera->setDeviceType(QCameraObj::VideoTypeIpCamera);
    streamCamera->setStillJpeg(true);
    streamCamera->setUrl(QUrl(QStringLiteral("http://admin:pa%40ss@192.168.1.20:8080/video.cgi?res=high")));
    project.getCameraList().append(streamCamera);
    auto* legacyCamera = new QCameraObj();
    legacyCamera->setName(QStringLiteral("Gate"));
    legacyCamera->setDeviceType(QCameraObj::VideoTypeLegacyIpCamera);
    legacyCamera->setDhcpEnable(true);
    legacyCamera->setUrl(QUrl(QStringLiteral("rtsp://192.168.1.21/live")));
    project.getCameraList().append(legacyCamera);

    QExplicitlySharedDataPointer<MyWebradioItem> radioA(new MyWebradioItem());
    radioA->setName(QStringLiteral("Jazz"));
    radioA->setUrl(QUrl(QStringLiteral("http://radio.example/jazz")));
    radioA->setPngArtCover(QByteArray("\x89PNG cover"), false);
    global.addWebradio(radioA);
    QExplicitlySharedDataPointer<MyWebradioItem> radioB(new MyWebradioItem());
    radioB->setName(QStringLiteral("News"));
    global.addWebradio(radioB);

    QBaseModule* textModule = firstSceneModuleOfType(project, 22);
    auto* amplifier = dynamic_cast<QAmpliModule*>(firstSceneModuleOfType(project, 35));
    QBaseModule* irModule = firstSceneModuleOfType(project, 37);
    QBaseModule* relayModule = firstSceneModuleOfType(project, 6);
    QBaseModule* dmxModule = firstSceneModuleOfType(project, 52);
    // A DMX module starts without outputs.
    if (auto* dmx = dynamic_cast<QDmxModule*>(dmxModule)) {
        if (dmx->getNumberOfIo() == 0)
            dmx->appendIo(new QDmxIo(dmx, 0));
    }

    QExplicitlySharedDataPointer<MyTextItem> hello = global.addText(QStringLiteral("Hello"));
    QExplicitlySharedDataPointer<MyTextItem> bye = global.addText(QStringLiteral("Bye"));
    if (textModule) {
        if (auto* input = dynamic_cast<MyBaseTextIo*>(textModule->getIo(QBaseIoDefs::TypeStringInputIo, 0))) {
            input->addTextItem(hello);
            input->addTextItem(global.addText(QStringLiteral("W\u00f6rld")));
        }
        if (auto* output = dynamic_cast<MyBaseTextIo*>(textModule->getIo(QBaseIoDefs::TypeStringOutputIo, 0))) {
            output->addTextItem(hello);
            output->addTextItem(bye);
        }
    }
    // The second serial interface's output, past the DMX interface's I/Os.
    if (auto* laterOutput = dynamic_cast<MyBaseTextIo*>(lastIoPastTheDmxInterface(
            project, [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeStringOutputIo; })))
        laterOutput->addTextItem(bye);

    QFyroIo* emitter0 = irModule ? dynamic_cast<QFyroIo*>(irModule->getIo(QBaseIoDefs::TypeFyroIo, 0)) : nullptr;
    QFyroIo* emitter1 = irModule ? dynamic_cast<QFyroIo*>(irModule->getIo(QBaseIoDefs::TypeFyroIo, 1)) : nullptr;
    if (emitter0 && emitter1) {
        MyCodeIrClass play;
        play.setName(QStringLiteral("Play"));
        play.setCodeAction(MyCodeIrClass::CodeIrPlay);
        play.setDeviceType(3);
        play.setRepeat(2);
        play.setTimeout(9);
        play.setImageOffset(12);
        quint16 words[MyCodeIrClass::MaxDataWords];
        for (int i = 0; i < MyCodeIrClass::MaxDataWords; ++i)
            words[i] = quint16(0x1000 + i * 7);
        play.setIrData(words, MyCodeIrClass::MaxDataWords);
        emitter0->addIrcodeIo(global.addIrCode(play));
        MyCodeIrClass pause;
        pause.setName(QStringLiteral("Pause"));
        pause.setCodeAction(MyCodeIrClass::CodeIrPause);
        pause.setIrData(words, MyCodeIrClass::MaxDataWords);
        emitter1->addIrcodeIo(global.addIrCode(pause));
    }

    if (amplifier) {
        QParamSound& param = amplifier->getParamRef();
        param.setAuxEnable(0, true);
        param.setAuxName(0, QStringLiteral("CD player"));
        param.setAuxEnable(2, true);
        param.setAuxName(2, QStringLiteral("Tape"));
        param.setEmitter(0, emitter0);
        if (auto* output = dynamic_cast<QSoundIo*>(amplifier->getIo(0)))
            output->setStationGroupId(quint16(groupMusic));
    }

    auto* living = new QAmbGroupObj();
    living->setName(QStringLiteral("Living"));
    living->setGraph(0x80);
    project.getAmbGroupList().append(living);
    QList<QBaseIo*> outputs;
    if (relayModule) {
        outputs << relayModule->getOutIo(0) << relayModule->getOutIo(1);
    }
    if (textModule)
        outputs << textModule->getIo(QBaseIoDefs::TypeStringOutputIo, 0);
    if (amplifier)
        outputs << amplifier->getIo(0);
    if (dmxModule)
        outputs << dmxModule->getOutIo(0);
    // A relay past the DMX interface's I/Os.
    outputs << lastIoPastTheDmxInterface(project,
                                         [](const QBaseIo* io) { return io->getQBaseIoType() == QBaseIoDefs::TypeTorIo; });
    for (QBaseIo* io : outputs) {
        if (io)
            living->addIoInList(io);
    }
    const QStringList sceneNames = {QStringLiteral("Evening"), QStringLiteral("Morning")};
    for (int s = 0; s < sceneNames.size(); ++s) {
        auto* scene = new QAmbScene(living);
        scene->setName(sceneNames.at(s));
        scene->setGraph(quint8(s));
        scene->setImage(1, quint16(200 + s));
        living->appendScene(scene);
        for (int p = 0; p < scene->getAmbianceDataCount(); ++p) {
            MySceneItemData* item = scene->getSceneItemData(p);
            const QBaseIo* io = living->getAmbianceOutput(p);
            switch (int(io->getQBaseIoType())) {
            case QBaseIoDefs::TypeStringOutputIo:
                item->setAction(18);
                item->setText(hello);
                break;
            case QBaseIoDefs::TypeDmxIo:
                item->setAction(71);
                item->setDmxMask(0x0F);
                item->setDmxValue(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
                break;
            default:
                if (dynamic_cast<const QSoundIo*>(io)) {
                    item->setAction(37);
                    item->setIdStation(s == 0 ? stationA : stationC);
                } else {
                    item->setAction(quint8(1 + s + p));
                    item->setDelay(quint16(10 * p));
                    item->setModeDelay(1);
                    item->setTempo(quint16(300 + p));
                    item->setModeTempo(4);
                    item->setParam(quint8(p), 3);
                }
                break;
            }
        }
    }
}

QString compareSceneObjects(const MyObxManager& expected, const MyObxManager& actual)
{
    QString difference = compareSceneLists(QStringLiteral("global"), sceneGlobalLines(expected), sceneGlobalLines(actual));
    if (difference.isEmpty())
        difference = compareSceneLists(QStringLiteral("module"), sceneModuleLines(expected), sceneModuleLines(actual));
    if (difference.isEmpty())
        difference = compareSceneLists(QStringLiteral("camera"), sceneCameraLines(expected), sceneCameraLines(actual));
    if (difference.isEmpty())
        difference = compareSceneLists(QStringLiteral("atmosphere"), sceneGroupLines(expected), sceneGroupLines(actual));
    return difference;
}

void placeIosForScenes(MyObxManager& project, qZV2_TableManager& tables)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            void* record = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableInputs);
            static_cast<quint8*>(record)[0] = 1;
            io->zv2_setOffset(tables.AddInTable(MyObxFileTables56::TableInputs, record, io->getExtendedAddr()));
        }
    }
}

void mapIosForScenes(MyObxManager& project, MyObxFileReader& reader)
{
    // The offsets placeIosForScenes gives, in the same order.
    int offset = 0;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            io->zv2_setOffset(offset++);
            reader.getTables().setIoZv2TableOffsetForUsn(
                static_cast<unsigned long>(io->getExtendedAddr()),
                qMakePair(MyObxFileTables56::TableInputs, quint16(io->zv2_getOffset())));
            reader.getObjectMap().insert(io->getExtendedAddr(), io);
        }
    }
}

void copyTablesForScenes(const qZV2_TableManager& from, qZV2_TableManager& to)
{
    // Every table a file carries.
    for (MyObxFileTables56::ZvTable56 known : MyObxFileWriter::sectionOrder()) {
        const int size = qZV2_TableManager::GetStructSize(known, 0);
        for (int offset = 0; offset < from.GetTableCount(known); ++offset) {
            const void* record = from.getItemInObx(known, quint16(offset));
            void* copy = qZV2_TableManager::allocateTablePtr(known);
            if (!record || !copy) {
                qZV2_TableManager::freeTablePtr(copy);
                continue;
            }
            std::memcpy(copy, record, size_t(size));
            to.AddInTable(known, copy, 0);
        }
    }
}

void writeSceneTables(MyObxManager& project, MyObxFileWriter& writer)
{
    qZV2_TableManager& tables = writer.getTables();
    tables.clearList();
    for (MyObxFileTables56::ZvTable56 table : MyObxFileWriter::blankSeededTables())
        tables.createBlankItem(table);
    placeIosForScenes(project, tables);
    const QTextCodec* codec = tables.getMainCodec();
    for (QBaseModule* module : project.getModuleList()) {
        const auto* amplifier = dynamic_cast<const QAmpliModule*>(module);
        if (!amplifier)
            continue;
        auto* record = static_cast<MyObxFileTables56::SOptSoundV4*>(
            qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre127));
        MyObxFileTablesFiller56::fillTable(*record, *amplifier, codec);
        const int offset = tables.AddInTable(MyObxFileTables56::TableParametre127, record, 0);
        tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(module->getExtendedAddr()),
                                            qMakePair(quint8(MyObxFileTables56::TableParametre127), quint16(offset)));
    }
    // The web radios go to QtData as the file's QtData section carries them.
    for (const QExplicitlySharedDataPointer<MyWebradioItem>& radio : project.getGlobalData().getWebradios())
        tables.AddInQtDataTable(QVariant::fromValue(*radio));
    writer.createCameraList(codec);
    writer.createStationList(codec);
    writer.createStationGroupAndList(codec);
    writer.createIrCodeAndIrDataList(codec);
    writer.createFunctionList(codec);
    writer.CreateStringIoList(codec);
    writer.createAmbianceList(codec);
    for (QBaseModule* module : project.getModuleList()) {
        if (dynamic_cast<QAmpliModule*>(module))
            writer.createXsonaExtraParam(module);
    }
}

void readSceneTables(const qZV2_TableManager& tables, MyObxFileReader& reader)
{
    MyObxManager& project = reader.getProject();
    copyTablesForScenes(tables, reader.getTables());
    mapIosForScenes(project, reader);
    for (QBaseModule* module : project.getModuleList()) {
        if (!dynamic_cast<QAmpliModule*>(module))
            continue;
        const QPair<unsigned char, unsigned short> place =
            tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(module->getExtendedAddr()));
        reader.getTables().setParamZv2TableOffsetForUsn(static_cast<unsigned long>(module->getExtendedAddr()), place);
    }
    const QList<QVariant> radios = tables.getQtDataItems(QString::fromLatin1(MyWebradioItem::metatypeName()));
    for (auto it = radios.crbegin(); it != radios.crend(); ++it)
        reader.getTables().AddInQtDataTable(*it);
    reader.loadWebradios();
    reader.CreateCameraObjects();
    reader.CreateStationObjects();
    reader.CreateStationGroupObjects();
    reader.CreateIrCodeObjects();
    reader.createFunctionsObjects();
    reader.CreateAmbianceObjects();
    reader.createStringObject();
    const QTextCodec* codec = reader.getTables().getMainCodec();
    for (QBaseModule* module : project.getModuleList()) {
        auto* amplifier = dynamic_cast<QAmpliModule*>(module);
        if (!amplifier)
            continue;
        const QPair<unsigned char, unsigned short> place =
            reader.getTables().getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(module->getExtendedAddr()));
        if (const auto* record = static_cast<const MyObxFileTables56::SOptSoundV4*>(
                reader.getTables().getItemInObx(MyObxFileTables56::TableParametre127, place.second)))
            MyObxFileTablesFiller56::fillObject(*amplifier, *record, codec);
        reader.addXsonaExtraParam(module);
        reader.initializeModule(module);
    }
}

} // namespace TestObxProject
