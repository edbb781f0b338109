/*
 * Carries a module dialog from opening to closing. Opening finds a session and a project, stores
 * the module, then builds the voice and status widgets that later calls reach through m_voiceForm
 * and m_statusList. From then on, status pushes and session changes update the status list, while
 * OK writes the names, the dialog's own settings and the voice form, in that order. The checks
 * have to come first, because connectFrame and buildTabs use the session and project without
 * testing them. A failed check only queues the closing, so the dialog goes away once an event loop
 * runs.
 */
#include "app/sensors/mymoduledialogframe.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mymasterliveness.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QtDebug>

// Shared by all module dialogs; while it is null, projectFor falls back to the session's linked
// project.
MyObxManager* MyModuleDialogFrame::s_handedProject = nullptr;

// Scopes nest. With A handed over and then B, the end of B's scope puts A back, and the end of A's
// scope puts back null.
MyModuleDialogFrame::HandedProject::HandedProject(MyObxManager* project)
    : m_previous(s_handedProject)
{
    s_handedProject = project;
}

MyModuleDialogFrame::HandedProject::~HandedProject()
{
    // Restores instead of clearing, so scopes must end in the reverse order of their creation, as
    // stack objects do.
    s_handedProject = m_previous;
}

MyObxManager* MyModuleDialogFrame::projectFor(const MyTreatComPc* treatComPc)
{
    // Tested before the session, so a handed project is returned even for a null treatComPc.
    if (s_handedProject)
        return s_handedProject;
    return treatComPc ? treatComPc->getLinkedObx() : nullptr;
}

MyModuleDialogFrame::MyModuleDialogFrame(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

MyModuleDialogFrame::~MyModuleDialogFrame()
{
    // The widgets also have Qt parents. If a parent destroys one first, Qt drops its pending
    // deferred deletion, so it is not deleted twice.
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_statusList)
        m_statusList->deleteLater();
}

// With this default, fillNameEdits and writeNames pass over the I/Os, which suits a dialog without
// name edits.
QLineEdit* MyModuleDialogFrame::getLineEdit(QBaseIoDefs::TypeIo type) const
{
    Q_UNUSED(type)
    return nullptr;
}

// Call this before buildTabs, showModuleInfo and writeNames: they silently leave out the part
// whose widget is null.
void MyModuleDialogFrame::setFrameWidgets(MyModuleInfoWidget* info, QWidget* voiceTab, QScrollArea* statusArea)
{
    m_info = info;
    m_voiceTab = voiceTab;
    m_statusArea = statusArea;
}

void MyModuleDialogFrame::addFrameWindowFlags()
{
    // Keeps the flags already set and adds to them. Changing window flags hides a visible widget,
    // so this belongs before the dialog is shown.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

bool MyModuleDialogFrame::takeTaskManager(MyTreatComPc* treatComPc)
{
    if (!treatComPc) {
        failOpening(tr("Please open a communication port."));
        return false;
    }
    // Stored before the project is looked up, so after the second failure m_treatComPc is set
    // while m_project is null.
    m_treatComPc = treatComPc;
    m_project = projectFor(treatComPc);
    if (!m_project) {
        failOpening(tr("No OBX file opened."));
        return false;
    }
    return true;
}

bool MyModuleDialogFrame::checkIoAndTaskManager(QBaseIo* io, MyTreatComPc* treatComPc)
{
    if (!io) {
        failOpening(tr("Invalid Io."));
        return false;
    }
    return takeTaskManager(treatComPc);
}

// A null I/O gives a null module, so callers can cover both cases with one test.
QBaseModule* MyModuleDialogFrame::moduleOf(const QBaseIo* io)
{
    return io ? io->getModule() : nullptr;
}

bool MyModuleDialogFrame::isConnected() const
{
    return m_treatComPc && m_treatComPc->isConnected();
}

bool MyModuleDialogFrame::isLive() const
{
    return MyMasterLiveness::isLive(m_treatComPc);
}

void MyModuleDialogFrame::failOpening(const QString& text)
{
    refuse(tr("Error"), text);
}

void MyModuleDialogFrame::refuse(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, title, text, MyUserQuestion::Ok);
    // Opening often runs inside a constructor, where a direct close would come before the modal
    // run and have no effect on it. Posting the call after the message also keeps an event loop
    // run by the message box from delivering it too early.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyModuleDialogFrame::rejectOpening(const QString& warning)
{
    qWarning().noquote() << warning;
    // Called by name on a virtual slot, and only after construction has finished, so a dialog's
    // own reject() override is the one that runs.
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

// Needs a successful takeTaskManager or checkIoAndTaskManager first. Use either this or
// connectLiveLink, not both: the connections are not unique, so the slots would run twice per
// signal.
void MyModuleDialogFrame::connectFrame()
{
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &MyModuleDialogFrame::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
            &MyModuleDialogFrame::cb_treatComPc_connectStateChanged);
    followSessionIdentity(m_treatComPc);
}

void MyModuleDialogFrame::followSessionIdentity(MyTreatComPc* session)
{
    if (!session)
        return;
    // A refused session carries none of its master's pushes: the list would
    // keep showing what it showed, as if it were still true.
    MyMasterLiveness::follow(session, this, [this](bool live) {
        enableStatus(live);
        // What a lost master pushed was forgotten: the list shows that at once.
        refreshInterface();
    });
}

// Unlike connectFrame, this accepts a null project or session and skips that half. The notice is
// set first because the signals bring only later changes.
void MyModuleDialogFrame::connectLiveLink(MyObxManager* project, MyTreatComPc* treatComPc)
{
    enableStatus(MyMasterLiveness::isLive(treatComPc));
    if (project)
        connect(project, &MyObxManager::moduleStatusChanged, this, &MyModuleDialogFrame::cb_obx_moduleStatusChanged);
    if (treatComPc) {
        connect(treatComPc, &MyTreatComPc::connectStateChanged, this,
                &MyModuleDialogFrame::cb_treatComPc_connectStateChanged);
        followSessionIdentity(treatComPc);
    }
}

QList<QBaseIo*> MyModuleDialogFrame::iosOf(const QBaseModule* module)
{
    QList<QBaseIo*> ios;
    const int count = module ? module->getNumberOfIo() : 0;
    for (int i = 0; i < count; ++i) {
        // Positions without an I/O are dropped, so a list index is not a module position: I/Os at
        // positions 0 and 2 come out at indexes 0 and 1.
        if (QBaseIo* io = module->getIo(i))
            ios.append(io);
    }
    return ios;
}

void MyModuleDialogFrame::buildTabs(const QList<QBaseIo*>& ios)
{
    QList<MyVoiceAssistantIoData> voiceList;
    QList<MyZvIoObject*> statusIos;
    for (QBaseIo* io : ios) {
        if (!io)
            continue;
        // Support depends on the I/O type together with the type of its module. An I/O that fails
        // the test still gets its place in the status list.
        if (MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                  QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            voiceList.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
        statusIos.append(io);
    }
    // The voice form takes the project by reference, so m_project must be set before this point
    // whenever there is a voice tab.
    if (m_voiceTab) {
        m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_project, voiceList,
                                                       Qt::WindowFlags());
        embed(m_voiceTab, m_voiceForm);
    }
    if (m_statusArea)
        createStatusList(m_statusArea, statusIos);
}

void MyModuleDialogFrame::fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module)
{
    if (!box || !module)
        return;
    const QBaseModule* master = MyObxManager::getParentXjervConst(module);
    box->setName(module->getModuleName());
    box->setVersion(module->getVersion());
    box->setAddress(module->getAbsoluteAdr());
    // Without a parent master the box receives address 0.
    box->setParent(master ? master->getAbsoluteAdr() : 0);
}

void MyModuleDialogFrame::createStatusList(QScrollArea* area, QList<MyZvIoObject*> objects)
{
    m_statusList = new MyStatusListWidget(this, objects);
    // The scroll area becomes the list's parent and deletes a widget set earlier, so a second call
    // would destroy the first list.
    area->setWidget(m_statusList);
}

void MyModuleDialogFrame::createVoiceForm(QWidget* tab, MyObxManager& project, const QList<QBaseIo*>& ios)
{
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, project, ios, Qt::WindowFlags());
    embed(tab, m_voiceForm);
}

void MyModuleDialogFrame::embed(QWidget* tab, QWidget* widget)
{
    // A widget holds one layout, so an existing one is reused. A layout constructed with the tab
    // as parent installs itself, which makes tab->layout() valid below.
    if (!tab->layout())
        new QHBoxLayout(tab);
    tab->layout()->setContentsMargins(0, 0, 0, 0);
    tab->layout()->addWidget(widget);
}

void MyModuleDialogFrame::fillNameEdits(const QBaseIo* edited)
{
    for (const QBaseIo* io : moduleIos()) {
        if (!io)
            continue;
        // The edit is found by I/O type, not by position. A dialog may therefore return an edit
        // only for a type that occurs once in its module; two I/Os of one type would share the
        // edit.
        QLineEdit* edit = getLineEdit(io->getQBaseIoType());
        if (!edit)
            continue;
        edit->setText(io->getIoName());
        if (io == edited)
            edit->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void MyModuleDialogFrame::writeNames()
{
    if (!m_frameModule)
        return;
    if (m_info)
        m_frameModule->setModuleName(m_info->getName());
    for (QBaseIo* io : moduleIos()) {
        if (!io)
            continue;
        // What is stored is the result of toStore, which sees both the edit and the present name,
        // and not simply the typed text.
        if (const QLineEdit* edit = getLineEdit(io->getQBaseIoType()))
            io->setIoName(MyStoredValue::toStore(*edit, io->getIoName()));
    }
}

// Does nothing by default, so a dialog with only names to write needs no override.
void MyModuleDialogFrame::saveSettings()
{
}

void MyModuleDialogFrame::acceptFrame()
{
    // A dialog whose opening failed has no module: its OK writes nothing.
    if (m_frameModule) {
        writeNames();
        saveSettings();
    }
    // Tested separately, since a dialog without a voice tab has no voice form. accept() comes last
    // because it ends the modal run.
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

// The frame writes names only in acceptFrame, so there are none to undo here.
void MyModuleDialogFrame::rejectFrame()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

// A missing session, I/O or module all end in the same null and the same message. Nothing is
// stored in that case, and the project is left for finishModuleFrame to find.
QBaseModule* MyModuleDialogFrame::checkModuleArguments(QBaseIo* io, MyTreatComPc* treatComPc)
{
    QBaseModule* module = treatComPc ? moduleOf(io) : nullptr;
    if (!module) {
        refuse(tr("Error with module"), tr("Please contact the support"));
        return nullptr;
    }
    m_treatComPc = treatComPc;
    setFrameModule(module);
    return module;
}

void MyModuleDialogFrame::setModuleTitle()
{
    if (m_frameModule)
        setWindowTitle(tr("Settings of %1").arg(m_frameModule->getRefName()));
}

QList<MyVoiceAssistantIoData> MyModuleDialogFrame::voiceEntries(const QList<QBaseIo*>& ios)
{
    QList<MyVoiceAssistantIoData> entries;
    for (QBaseIo* io : ios) {
        // The same test as in buildTabs; change both together, or the two ways of opening will
        // offer different I/Os to the assistant.
        if (io && MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                        QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            entries.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
    }
    return entries;
}

void MyModuleDialogFrame::createVoiceEntriesForm(QWidget* tab, MyObxManager& project,
                                                 const QList<MyVoiceAssistantIoData>& entries)
{
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, project, entries, Qt::WindowFlags());
    embed(tab, m_voiceForm);
}

bool MyModuleDialogFrame::finishModuleFrame(QWidget* voiceTab, const QList<MyVoiceAssistantIoData>& entries)
{
    m_project = m_treatComPc ? projectFor(m_treatComPc) : nullptr;
    if (!m_project) {
        failOpening(tr("No OBX file opened."));
        return false;
    }
    createVoiceEntriesForm(voiceTab, *m_project, entries);
    // Done once the voice form is in its tab, so that the form counts in the size.
    adjustSize();
    connectLiveLink(m_project, m_treatComPc);
    return true;
}

QString MyModuleDialogFrame::editedStyle()
{
    return QStringLiteral("QLineEdit {color:red}");
}

void MyModuleDialogFrame::markEdited(QLineEdit* edit)
{
    if (edit)
        edit->setStyleSheet(editedStyle());
}

void MyModuleDialogFrame::writeLongPush(QInputIo* input, bool checked)
{
    // Compares as booleans, because the stored value can be a number other than 1. A stored 5 with
    // the box checked is true on both sides and stays 5; unchecking the box passes false on.
    if (!input || (input->getLongPush() != 0) == checked)
        return;
    input->setLongPush(checked);
}

// Call this after the range and value are set, as both can change the text. The text lives on the
// box as a dynamic property, so dialogs need no member for it.
void MyModuleDialogFrame::markShown(QAbstractSpinBox* box)
{
    if (box)
        box->setProperty("shownText", box->text());
}

// Compares texts, not values. If a box limited to 100 is given 120, it shows and marks 100; left
// alone it counts as unchanged, and the caller can keep 120. A box never marked has an empty
// stored text, so whatever it shows counts as a change.
bool MyModuleDialogFrame::changedSinceShown(const QAbstractSpinBox* box)
{
    return box && box->text() != box->property("shownText").toString();
}

void MyModuleDialogFrame::logMissingIo(int position)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduledialogframe Error Unable to get info to").noquote()
        << "Error Unable to get info to fill fields of IO" << position;
}

// Has no effect until a status list exists, so build the list before the call that sets the first
// notice.
void MyModuleDialogFrame::enableStatus(bool connected)
{
    if (m_statusList)
        m_statusList->showConnection(connected, tr("Ambervault is not connected to your installation."));
}

void MyModuleDialogFrame::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void MyModuleDialogFrame::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    // Pushes are matched by absolute address; those for other modules, or arriving before a frame
    // module is set, are ignored.
    if (newStatus && m_frameModule && newStatus->getAdrAbsolue() == m_frameModule->getAbsoluteAdr())
        refreshInterface();
}

void MyModuleDialogFrame::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state,
                                                            QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    enableStatus(connected);
}
