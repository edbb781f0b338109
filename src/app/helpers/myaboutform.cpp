/*
 * Fills the box with version strings and document viewers once, in the constructor, and afterwards
 * reacts to key presses. The dialog filters its own events: typed text collects in a buffer, and a
 * code word at the buffer's end calls one of the flag setters. Each setter stores its flag, logs
 * it and rebuilds the status label through updateStatus, so flags preset by a caller show up in
 * the same way as flags typed in.
 */
#include "app/helpers/myaboutform.h"

#include "ui_myaboutform.h"

#include "app/mainwindow/myglobalobjects.h"
#include "core/com/myframedec.h"
#include "core/com/myzvftdi.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymarkdownviewer.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QStyle>
#include <QSysInfo>
#include <QTabBar>
#include <QVersionNumber>

namespace aboutform {

// The typed characters of the whole run, shared by every About box, so a
// word begun in one box can be finished in the next.
constexpr int bufferLength = 20;

} // namespace aboutform

MyAboutForm::MyAboutForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_myAboutForm)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The name users see, "Ambervault", not the lower-case name of the files.
    setWindowTitle(tr("About %1").arg(QGuiApplication::applicationDisplayName()));

    // Parsing and printing again normalises the text: 1.02.03 would show as 1.2.3, and anything
    // after the numbers is dropped.
    const QString program =
        QVersionNumber::fromString(QLatin1String(MyGlobalObjects::programVersion)).toString();
    ui->labelGuiVersion->setText(
        QStringLiteral("%1 (%2)").arg(program, QLatin1String(MyGlobalObjects::buildDescription)));
    ui->labelObxVersion->setText(
        QStringLiteral("%1 (%2)").arg(MyObxManager::getStaticVersion().toString(), MyObxManager::getExtraVersion()));
    ui->labelComVesrsion->setText(MyZvFtdi::getVersion());
    ui->labelFrameVersion->setText(MyFrameDec::getVersion());
    // Both values describe the Qt library loaded at run time, not the headers the program was
    // built with.
    ui->labelQtVersion->setText(QStringLiteral("%1 (%2)").arg(
        QLatin1String(qVersion()), QLibraryInfo::isDebugBuild() ? QStringLiteral("debug") : QStringLiteral("release")));
    ui->labelLuaVersion->setText(QStringLiteral("Lua 5.3.6"));
    // The machine's architecture here, the build's on the next line; they differ when, say, a
    // 32-bit build runs on a 64-bit system.
    ui->labelArchHw->setText(QSysInfo::currentCpuArchitecture());
    ui->labelArchSw->setText(QSysInfo::buildCpuArchitecture());
    ui->labelStatus->hide();

    // Has to come after setupUi, which creates the layouts named here.
    const struct
    {
        const char* resource;
        QLayout* layout;
    } documents[] = {
        {":/misc/gpldisclaimer", ui->tabGplLayout},
        {":/misc/zvlic", ui->tabZvLicLayout},
        {":/misc/betatestdisclaimer", ui->tabBetatestLayout},
    };
    for (const auto& document : documents) {
        auto* viewer = new MyMarkdownViewer(this, Qt::WindowFlags(), QString(), QString(),
                                            QString::fromLatin1(document.resource));
        viewer->setMinimumSize(500, 400);
        // The layout reparents the viewer to the widget it manages, so the viewer is deleted with
        // the box's child widgets.
        document.layout->addWidget(viewer);
        viewer->show();
    }

    ui->lbBetatest->setPixmap(QPixmap(QStringLiteral(":/Images/ZvBetatestBanner")));
    // Every tab title in view: the documents alone would make the box narrower.
    ui->tabWidget->setMinimumWidth(ui->tabWidget->tabBar()->sizeHint().width() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    installEventFilter(this);
    // Whichever button is clicked, the box just closes, so the dialog result says nothing about
    // the flags; read them through the getters.
    connect(ui->btnBox, &QDialogButtonBox::clicked, this, &QDialog::close);
    adjustSize();
}

MyAboutForm::~MyAboutForm()
{
    delete ui;
}

void MyAboutForm::setDebugMenuOn(bool on)
{
    m_debugMenuOn = on;
    qInfo() << "Debug menu is" << on;
    updateStatus();
}

void MyAboutForm::setFairshowModeOn(bool on)
{
    m_fairshowModeOn = on;
    qInfo() << "Fairshow is" << on;
    updateStatus();
}

void MyAboutForm::setMultimasterModeOn(bool on)
{
    m_multimasterModeOn = on;
    qInfo() << "MultiMaster is" << on;
    updateStatus();
}

void MyAboutForm::selectGplTab()
{
    ui->tabWidget->setCurrentWidget(ui->tabGpl);
}

void MyAboutForm::selectBetatestTab()
{
    ui->tabWidget->setCurrentWidget(ui->tabBetatest);
}

// Rebuilds the whole label from the three flags, so the order of the setter calls doesn't matter.
// With debug and multi-master on, it shows those two lines joined by an HTML break; with no flag
// on, the label is hidden.
void MyAboutForm::updateStatus()
{
    QString status;
    const auto add = [&status](bool on, const char* line) {
        if (!on)
            return;
        if (!status.isEmpty())
            status += QLatin1String("<br>");
        status += QLatin1String(line);
    };
    add(m_debugMenuOn, "Debug menu enabled");
    add(m_fairshowModeOn, "Fairshow mode enabled");
    add(m_multimasterModeOn, "MultiMaster mode enabled");
    ui->labelStatus->setText(status);
    ui->labelStatus->setVisible(!status.isEmpty());
}

bool MyAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape keeps its normal dialog handling, and keys without text, such as Shift or the arrows,
    // stay out of the buffer, so holding Shift doesn't break up a word.
    if (key->key() == Qt::Key_Escape || key->text().isEmpty())
        return QDialog::eventFilter(watched, event);

    static QString myBuffer;
    // Keeps the last 20 characters, enough for the longest code word at 11. A longer word than
    // bufferLength could never match.
    myBuffer = (myBuffer + key->text()).right(aboutform::bufferLength);
    const QString typed = myBuffer.toUpper();
    // Only the end of the buffer counts: "xkompasy" matches on its final y, and the next character
    // ends the match, so a word fires once per typing. Typing the first or second word again
    // switches its mode back off; the third only switches on.
    if (typed.endsWith(QLatin1String("KOMPASY")))
        setDebugMenuOn(!m_debugMenuOn);
    else if (typed.endsWith(QLatin1String("FENDRAKO")))
        setFairshowModeOn(!m_fairshowModeOn);
    else if (typed.endsWith(QLatin1String("PLENAXJVRUS")))
        setMultimasterModeOn(true);
    // Text keys that reach the dialog stop here, matched or not, so QDialog's own key handling
    // doesn't see them.
    return true;
}
