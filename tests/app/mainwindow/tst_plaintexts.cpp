#include "app/mainwindow/mainwindow.h"
#include "app/modules/mycreatemoduleform.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Outside any namespace: the resource's initialiser is a global function.
inline void tstPlainTextsInitResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace tstplaintexts {

// The boxes a user reads when a module is named in them: plain words, each
// thing named once, whether the module keeps its default name (which
// already says "Module") or was given one.
class TstPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tstPlainTextsInitResources(); }
    void init();
    void cleanup();
    void eachThingNamedOnce_data();
    void eachThingNamedOnce();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void TstPlainTexts::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings().setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
}

void TstPlainTexts::cleanup()
{
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstPlainTexts::eachThingNamedOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    // %1 the module's name with its address.
    QTest::addColumn<QString>("expected");
    QTest::newRow("cancel of Create virtual module")
        << "create" << QString()
        << "If you cancel, the module will not be created.\nDo you really want to cancel?";
    QTest::newRow("full DMX module, default name")
        << "dmx" << QString() << "%1 already holds its 8 DMX slaves.";
    QTest::newRow("full DMX module, named") << "dmx" << "Living room" << "%1 already holds its 8 DMX slaves.";
}

void TstPlainTexts::eachThingNamedOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestUserQuestion answers({MyUserQuestion::No});
    answers.install();
    QString shownName;
    if (box == "create") {
        MyObxManager project;
        MyCreateModuleForm form(nullptr, project, QBaseModuleDefs::XMIRE01, QVersionNumber(255));
        form.show();
        form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    } else {
        MainWindow window;
        answers.asked.clear();
        QBaseModule* module =
            window.getObxManager()->CreateModuleItem(QBaseModuleDefs::XLUXA01, 0x321, QVersionNumber(2));
        auto* dmx = dynamic_cast<QDmxModule*>(module);
        QVERIFY(dmx);
        if (!name.isEmpty())
            module->setModuleName(name);
        while (dmx->getNumberOfIo() < QDmxModule::MaxOutputs) {
            auto* output = new QDmxIo(module, module->getNumberOfIo());
            QVERIFY(dmx->appendIo(output) >= 0);
        }
        shownName = module->getModuleNameWithAdr(false, false);
        window.addDmxSlave(module);
        QCOMPARE(module->getNumberOfIo(), QDmxModule::MaxOutputs);
    }
    QCOMPARE(answers.asked.size(), 1);
    const QString text = answers.asked.first().text;
    QCOMPARE(text, QString(expected).replace(QLatin1String("%1"), shownName));
    for (const char* doubled : {"? ?", "module Module", "Module module", "master Module", "The module Module"})
        QVERIFY2(!text.contains(QLatin1String(doubled), Qt::CaseInsensitive), qPrintable(text));
}

AMBERVAULT_TEST_WIDGETS(TstPlainTexts)

} // namespace tstplaintexts

#include "tst_plaintexts.moc"
