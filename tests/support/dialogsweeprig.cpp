#include "support/dialogsweeprig.h"

#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/myframedecenum.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationscanner.h"
#include "core/foundation/mykeyring.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/mybvokio.h"
#include "core/lcd/myfontmanager.h"
#include "core/master/mymasterconfigcodec.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/params/myaceitem.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "core/scripting/myluaengine.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "gui/charts/myanalogfunctionview.h"
#include "gui/widgets/mywindowtitle.h"
#include "gui/trees/mytreewidget.h"
#include "core/images/imagesdbfixture.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"
#include "support/testwindowtitle.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QHostAddress>
#include <QLineEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListView>
#include <QPlainTextEdit>
#include <QEvent>
#include <QMenu>
#include <QNetworkAddressEntry>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVersionNumber>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace DialogSweep {

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Module: return QStringLiteral("module");
    case Kind::Io: return QStringLiteral("io");
    case Kind::Link: return QStringLiteral("link");
    case Kind::RegulationLink: return QStringLiteral("regulation link");
    case Kind::Zone: return QStringLiteral("zone");
    case Kind::Group: return QStringLiteral("group");
    case Kind::AtmosphereGroup: return QStringLiteral("atmosphere group");
    case Kind::Scene: return QStringLiteral("scene");
    case Kind::Variable: return QStringLiteral("variable");
    case Kind::Clock: return QStringLiteral("clock");
    case Kind::Periodic: return QStringLiteral("periodic");
    case Kind::Notification: return QStringLiteral("notification");
    case Kind::Follower: return QStringLiteral("follower");
    case Kind::TempSensor: return QStringLiteral("temperature sensor");
    case Kind::TempProfile: return QStringLiteral("temperature profile");
    }
    return QString();
}

QList<Kind> everyKind()
{
    return {Kind::Module, Kind::Io,       Kind::Link,     Kind::RegulationLink, Kind::Zone,
            Kind::Group,  Kind::AtmosphereGroup, Kind::Scene, Kind::Variable, Kind::Clock,
            Kind::Periodic, Kind::Notification, Kind::Follower, Kind::TempSensor, Kind::TempProfile};
}

QString stepName(Step step)
{
    switch (step) {
    case Step::UntouchedOk: return QStringLiteral("untouched OK");
    case Step::EditedCancel: return QStringLiteral("edited, Cancel");
    case Step::EditedEscape: return QStringLiteral("edited, Escape");
    case Step::RenameOk: return QStringLiteral("renamed, OK");
    case Step::EditedOk: return QStringLiteral("edited, OK");
    case Step::CancelReopenOk: return QStringLiteral("edited, Cancel, opened again, untouched OK");
    case Step::OkReopenOk: return QStringLiteral("edited, OK, opened again, untouched OK");
    }
    return QString();
}

const Row* findRow(const QList<Row>& rows, const Node& node, Step step)
{
    for (const Row& row : rows) {
        const bool keyMatches = node.key == row.key
                                || (node.key.startsWith(row.key) && node.key.at(row.key.size()) == QLatin1Char(' '));
        if (keyMatches && (row.steps.isEmpty() || row.steps.contains(step)))
            return &row;
    }
    return nullptr;
}

namespace {

Edit madeEdit(const QString& widget, Edit::Kind kind, const QString& text = QString())
{
    Edit made;
    made.widget = widget;
    made.kind = kind;
    made.text = text;
    return made;
}

} // namespace

Edit Edit::typed(const QString& widget, const QString& text)
{
    return madeEdit(widget, Kind::Text, text);
}

Edit Edit::set(const QString& widget, bool checked)
{
    Edit made = madeEdit(widget, Kind::Checked);
    made.checked = checked;
    return made;
}

Edit Edit::setEvery(const QString& prefix, bool checked)
{
    Edit made = set(prefix, checked);
    made.kind = Kind::EveryChecked;
    return made;
}

Edit Edit::chosen(const QString& widget, const QString& text)
{
    return madeEdit(widget, Kind::Chosen, text);
}

Edit Edit::keyOnEvery(const QString& view, Qt::Key key)
{
    Edit made = madeEdit(view, Kind::KeyOnEvery);
    made.key = key;
    return made;
}

Edit Edit::pressed(const QString& button)
{
    return madeEdit(button, Kind::Pressed);
}

Edit Edit::doubleClicked(const QString& view, const QString& rowText)
{
    return madeEdit(view, Kind::DoubleClicked, rowText);
}

QString Edit::describe() const
{
    switch (kind) {
    case Kind::Text:
        return text.isEmpty() ? QStringLiteral("%1 emptied").arg(widget)
                              : QStringLiteral("%1 given %2 characters").arg(widget).arg(text.size());
    case Kind::Checked:
        return QStringLiteral("%1 %2").arg(widget, checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    case Kind::Chosen: return QStringLiteral("%1 set to \"%2\"").arg(widget, text);
    case Kind::EveryChecked:
        return QStringLiteral("every %1* %2").arg(widget, checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    case Kind::KeyOnEvery:
        return QStringLiteral("%1 on every item of %2").arg(QKeySequence(key).toString(), widget);
    case Kind::Pressed: return QStringLiteral("%1 pressed").arg(widget);
    case Kind::DoubleClicked:
        return text.isEmpty() ? QStringLiteral("%1's first row double-clicked").arg(widget)
                              : QStringLiteral("%1's row \"%2\" double-clicked").arg(widget, text);
    }
    return widget;
}

namespace DialogSweepRig {

// The node type of the trees' "Followers" entries.
constexpr qint32 FollowerNode = 24;

// The project's objects of every kind, in the order the nodes number them.
struct Objects
{
    QList<QBaseModule*> modules;
    QList<QBaseIo*> ios;
    QList<QBaseLink*> links;
    QList<QRegulationLink*> regulationLinks;
    QList<QZoneObj*> zones;
    QList<QMemoObj*> groups;
    QList<QAmbGroupObj*> atmospheres;
    QList<QAmbScene*> scenes;
    QList<QVarObj*> variables;
    QList<QHorlObj*> clocks;
    QList<QPeriodicObj*> periodics;
    QList<MyCloudNotificationObj*> notifications;
    QList<QBaseIo*> followed;
    QList<QMemoObj*> followerGroups;
    QList<QTempIo*> sensors;
    QList<MyTempProfileItem*> profiles;

    explicit Objects(MyObxManager& project)
    {
        modules = project.getModuleList();
        for (QBaseModule* module : qAsConst(modules)) {
            for (int index = 0; index < module->getNumberOfIo(); ++index) {
                QBaseIo* io = module->getIo(index);
                if (!io)
                    continue;
                ios.append(io);
                if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
                    sensors.append(sensor);
                    for (QRegulationLink* link : sensor->getRegulationList()) {
                        if (link)
                            regulationLinks.append(link);
                    }
                }
            }
        }
        links = TestObxProject::everyLink(project);
        zones = project.zonesByAddress();
        for (QMemoObj* memo : project.getMemoList()) {
            if (memo && memo->getMemoType() != QMemoObj::MemoFollow)
                groups.append(memo);
            else if (memo)
                followerGroups.append(memo);
        }
        atmospheres = project.getAmbGroupList();
        for (QAmbGroupObj* group : qAsConst(atmospheres))
            scenes += group->getAmbianceListItems();
        variables = project.getVariableList();
        for (QBaseIo* io : qAsConst(ios)) {
            if (io->isFollowed())
                followed.append(io);
        }
        for (QVarObj* variable : qAsConst(variables)) {
            if (variable->isFollowed())
                followed.append(variable);
        }
        clocks = project.getClockList();
        periodics = project.getPeriodicList();
        notifications = project.getCloudNotifs();
        for (const auto& profile : project.getGlobalData().getProfiles())
            profiles.append(profile.data());
    }

    int count(Kind kind) const
    {
        switch (kind) {
        case Kind::Module: return modules.size();
        case Kind::Io: return ios.size();
        case Kind::Link: return links.size();
        case Kind::RegulationLink: return regulationLinks.size();
        case Kind::Zone: return zones.size();
        case Kind::Group: return groups.size();
        case Kind::AtmosphereGroup: return atmospheres.size();
        case Kind::Scene: return scenes.size();
        case Kind::Variable: return variables.size();
        case Kind::Clock: return clocks.size();
        case Kind::Periodic: return periodics.size();
        case Kind::Notification: return notifications.size();
        case Kind::Follower: return followed.size() + followerGroups.size();
        case Kind::TempSensor: return sensors.size();
        case Kind::TempProfile: return profiles.size();
        }
        return 0;
    }

    // The node's name in the model; null when the kind has none.
    bool name(const Node& node, QString& out) const
    {
        const int i = node.index;
        switch (node.kind) {
        case Kind::Module: out = modules.at(i)->getModuleName(); return true;
        case Kind::Io: out = ios.at(i)->getIoName(); return true;
        case Kind::Zone: out = zones.at(i)->getName(); return true;
        case Kind::Group: out = groups.at(i)->getName(); return true;
        case Kind::AtmosphereGroup: out = atmospheres.at(i)->getName(); return true;
        case Kind::Scene: out = scenes.at(i)->getName(); return true;
        case Kind::Variable: out = variables.at(i)->getIoName(); return true;
        case Kind::Clock: out = clocks.at(i)->getName(); return true;
        case Kind::Periodic: out = periodics.at(i)->getName(); return true;
        case Kind::Notification: out = notifications.at(i)->getName(); return true;
        case Kind::Follower:
            out = i < followed.size() ? followed.at(i)->getIoName() : followerGroups.at(i - followed.size())->getName();
            return true;
        case Kind::TempSensor: out = sensors.at(i)->getIoName(); return true;
        case Kind::TempProfile: out = profiles.at(i)->getName(); return true;
        case Kind::Link:
        case Kind::RegulationLink: return false;
        }
        return false;
    }

    void setName(const Node& node, const QString& name) const
    {
        const int i = node.index;
        switch (node.kind) {
        case Kind::Module: modules.at(i)->setModuleName(name); return;
        case Kind::Io: ios.at(i)->setIoName(name); return;
        case Kind::Zone: zones.at(i)->setName(name); return;
        case Kind::Group: groups.at(i)->setName(name); return;
        case Kind::AtmosphereGroup: atmospheres.at(i)->setName(name); return;
        case Kind::Scene: scenes.at(i)->setName(name); return;
        case Kind::Variable: variables.at(i)->setIoName(name); return;
        case Kind::Clock: clocks.at(i)->setName(name); return;
        case Kind::Periodic: periodics.at(i)->setName(name); return;
        case Kind::Notification: notifications.at(i)->setName(name); return;
        case Kind::Follower:
            if (i < followed.size())
                followed.at(i)->setIoName(name);
            else
                followerGroups.at(i - followed.size())->setName(name);
            return;
        case Kind::TempSensor: sensors.at(i)->setIoName(name); return;
        case Kind::TempProfile: profiles.at(i)->setName(name); return;
        case Kind::Link:
        case Kind::RegulationLink: return;
        }
    }

    QString key(const Node& node) const
    {
        const int i = node.index;
        switch (node.kind) {
        case Kind::Module: return QStringLiteral("module type %1").arg(int(modules.at(i)->getModuleType()));
        case Kind::Io: {
            QBaseIo* io = ios.at(i);
            QBaseModule* module = io->getModule();
            int position = 0;
            for (int k = 0; module && k < module->getNumberOfIo(); ++k) {
                if (module->getIo(k) == io)
                    position = k;
            }
            // An I/O of a later module of the same type says which: a row may
            // name it alone, while "io type 30 #0" still names them all.
            int sameType = 0;
            for (const QBaseModule* each : modules) {
                if (each == module)
                    break;
                sameType += module && each && each->getModuleType() == module->getModuleType();
            }
            const QString key = QStringLiteral("io type %1 #%2").arg(int(io->getTypeModuleOfParent())).arg(position);
            return sameType == 0 ? key : key + QStringLiteral(" of module %1").arg(sameType + 1);
        }
        case Kind::Follower:
            return i < followed.size() ? QStringLiteral("follower %1").arg(i)
                                       : QStringLiteral("follower group %1").arg(i - followed.size());
        default: return QStringLiteral("%1 %2").arg(kindName(node.kind)).arg(i);
        }
    }

    QNodeData record(const Node& node) const
    {
        const int i = node.index;
        switch (node.kind) {
        case Kind::Module: return QNodeData(QNodeData::NodeModule, modules.at(i), QNodeData::ExtraNone);
        case Kind::Io: return QNodeData(ios.at(i));
        case Kind::Link: return QNodeData(QNodeData::NodeLink, links.at(i), QNodeData::ExtraNone);
        case Kind::RegulationLink:
            return QNodeData(QNodeData::NodeRegulationLink, regulationLinks.at(i), QNodeData::ExtraNone);
        case Kind::Zone: return QNodeData(QNodeData::NodeZone, zones.at(i), QNodeData::ExtraNone);
        case Kind::Group: return QNodeData(QNodeData::NodeMemo, groups.at(i), QNodeData::ExtraNone);
        case Kind::AtmosphereGroup: return QNodeData(QNodeData::NodeAmbGroup, atmospheres.at(i), QNodeData::ExtraNone);
        case Kind::Scene: return QNodeData(QNodeData::NodeScene, scenes.at(i), QNodeData::ExtraNone);
        case Kind::Variable: return QNodeData(QNodeData::NodeVariable, variables.at(i), QNodeData::ExtraNone);
        case Kind::Clock: return QNodeData(QNodeData::NodeClock, clocks.at(i), QNodeData::ExtraNone);
        case Kind::Periodic: return QNodeData(QNodeData::NodePeriodic, periodics.at(i), QNodeData::ExtraNone);
        case Kind::Notification:
            return QNodeData(QNodeData::NodeCloudNotification, notifications.at(i), QNodeData::ExtraNone);
        case Kind::Follower:
            // The trees' follower node; a follower group is a memo node.
            return i < followed.size()
                       ? QNodeData(FollowerNode, followed.at(i), QNodeData::ExtraNone)
                       : QNodeData(QNodeData::NodeFollowMemo, followerGroups.at(i - followed.size()), QNodeData::ExtraNone);
        case Kind::TempSensor: return QNodeData(QNodeData::NodeTempSensor, sensors.at(i), QNodeData::ExtraNone);
        case Kind::TempProfile:
            // Profiles are edited from a temperature sensor's window.
            return sensors.isEmpty() ? QNodeData()
                                     : QNodeData(QNodeData::NodeTempSensor, sensors.first(), QNodeData::ExtraNone);
        }
        return QNodeData();
    }
};

// A widget shown, or on a tab page (a removed tab's page too, which the
// stack still holds), enabled or not.
bool onShownPage(QWidget* widget, QWidget* top)
{
    for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack || !qobject_cast<QTabWidget*>(stack->parentWidget()))
            return false;
    }
    return true;
}

// A widget the user sees, enabled or greyed: shown, or on a page whose tab
// the tab widget shows (a page whose tab was removed is still its stack's
// child).
bool seenByUser(QWidget* widget, QWidget* top)
{
    for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        const int tab = tabs ? tabs->indexOf(w) : -1;
        if (tab < 0 || !tabs->isTabVisible(tab))
            return false;
    }
    return true;
}

// A widget the sweep edits: enabled, and shown or on a tab page. Not
// isEnabledTo() alone: an unticked group box disables its children without
// the flag it reads, and input sent to them does nothing.
bool reachable(QWidget* widget, QWidget* top)
{
    const bool enabled = top->isEnabled() ? widget->isEnabled() : widget->isEnabledTo(top);
    return enabled && onShownPage(widget, top);
}

bool insideSpinBox(QWidget* widget)
{
    return qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
}

// Return pressed in a field reaches the field only: the window's default
// button does not take it.
class HeldReturn : public QObject
{
public:
    explicit HeldReturn(QWidget* window)
        : m_window(window)
    {
        if (m_window)
            m_window->installEventFilter(this);
    }
    ~HeldReturn() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

// Gives the widget a value other than its own, as a user would; false for a
// widget that holds no value.
bool changeValue(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->isReadOnly() || insideSpinBox(line))
            return false;
        // The last character typed over, so that a text at the length the
        // file keeps still changes (a field may take more than the file).
        const QString text = line->text();
        const QString last = text.endsWith(QLatin1Char('7')) ? QStringLiteral("8") : QStringLiteral("7");
        if (line->inputMask().isEmpty() && !text.isEmpty()) {
            // Emptied first, as a user clears a field to type it anew: a
            // dialog that acts on the empty text passes through it.
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(line, Qt::Key_Delete);
            // Typed as key events that carry their text: keyClicks knows
            // ASCII keys only.
            for (const QChar typed : text.left(text.size() - 1) + last)
                QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(typed), Qt::NoModifier);
        } else {
            line->setCursorPosition(text.size());
            if (!text.isEmpty())
                line->cursorBackward(true);
            QTest::keyClicks(line, last);
        }
        // Then Return, as a user ends an entry: the field's own answer to it
        // (editingFinished, returnPressed), while the window's default
        // button is held (an OK press is a step of its own).
        HeldReturn held(line->window());
        QTest::keyClick(line, Qt::Key_Return);
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        if (text->isReadOnly())
            return false;
        text->moveCursor(QTextCursor::End);
        QTest::keyClicks(text, text->toPlainText().endsWith(QLatin1Char('7')) ? QStringLiteral("8") : QStringLiteral("7"));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        if (plain->isReadOnly())
            return false;
        plain->moveCursor(QTextCursor::End);
        QTest::keyClicks(plain,
                         plain->toPlainText().endsWith(QLatin1Char('7')) ? QStringLiteral("8") : QStringLiteral("7"));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        if (spin->isReadOnly())
            return false;
        const QString shown = spin->text();
        spin->stepBy(1);
        if (spin->text() == shown)
            spin->stepBy(-1);
        emit spin->editingFinished();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->count() < 2)
            return false;
        const int index = (combo->currentIndex() + 1) % combo->count();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->click();
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (!radio->isChecked())
            radio->click();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (!group->isCheckable())
            return false;
        group->setChecked(!group->isChecked());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (qobject_cast<QScrollBar*>(slider))
            return false;
        slider->triggerAction(slider->value() < slider->maximum() ? QAbstractSlider::SliderSingleStepAdd
                                                                   : QAbstractSlider::SliderSingleStepSub);
    } else {
        return false;
    }
    return true;
}

// What a value widget holds before changeValue() edits it.
struct HeldValue
{
    QPointer<QWidget> widget;
    QString text;
    int index = -1;
    bool checked = false;
    int value = 0;
    // For a radio button, the one of its group checked before.
    QPointer<QAbstractButton> wasChecked;
};

// The radio button checked among radio's group (its button group, else its
// exclusive siblings), radio aside; null when none.
QAbstractButton* checkedBeside(QRadioButton& radio)
{
    QList<QAbstractButton*> group;
    if (radio.group()) {
        group = radio.group()->buttons();
    } else if (radio.autoExclusive() && radio.parentWidget()) {
        const auto siblings =
            radio.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (QRadioButton* other : siblings) {
            if (other->autoExclusive())
                group << other;
        }
    }
    for (QAbstractButton* other : qAsConst(group)) {
        if (other != &radio && other->isChecked())
            return other;
    }
    return nullptr;
}

HeldValue heldValue(QWidget* widget)
{
    HeldValue held;
    held.widget = widget;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        held.text = line->text();
    else if (auto* text = qobject_cast<QTextEdit*>(widget))
        held.text = text->toPlainText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        held.text = plain->toPlainText();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        held.text = spin->text();
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        held.text = combo->currentText();
        held.index = combo->currentIndex();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        held.checked = button->isChecked();
        // A box with a third state shows it checked too.
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            held.index = int(box->checkState());
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            held.wasChecked = checkedBeside(*radio);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget))
        held.checked = group->isChecked();
    else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        held.value = slider->value();
    return held;
}

// Types text on the widget, key by key: a character without a key of its
// own as a key event carrying it.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A text box's text selected whole and typed anew.
void typeTextAnew(QWidget& box, const QString& text)
{
    if (auto* edit = qobject_cast<QTextEdit*>(&box))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    typeText(&box, text);
}

// Gives a widget changeValue() edited back what it held, as a user would,
// with what that edit emits: the character typed over typed back (else the
// text selected whole and typed), the step taken back, the entry chosen
// again, the box clicked back; left alone when it already holds it.
void putValueBack(QWidget* widget, const HeldValue& held)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() == held.text)
            return;
        line->setFocus();
        line->setCursorPosition(line->text().size());
        if (!line->text().isEmpty())
            line->cursorBackward(true);
        if (held.text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            typeText(line, held.text.right(1));
        if (line->text() != held.text) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            typeText(line, held.text);
        }
        HeldReturn heldReturn(line->window());
        QTest::keyClick(line, Qt::Key_Return);
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        if (text->toPlainText() == held.text)
            return;
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Backspace);
        if (text->toPlainText() != held.text)
            typeTextAnew(*text, held.text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        if (plain->toPlainText() == held.text)
            return;
        plain->moveCursor(QTextCursor::End);
        QTest::keyClick(plain, Qt::Key_Backspace);
        if (plain->toPlainText() != held.text)
            typeTextAnew(*plain, held.text);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        if (spin->text() == held.text)
            return;
        // The edit stepped up, or down where it could not: one step back;
        // else the text typed whole.
        for (const int step : {-1, 1}) {
            spin->stepBy(step);
            if (spin->text() == held.text)
                break;
            spin->stepBy(-step);
        }
        if (auto* line = spin->findChild<QLineEdit*>(); line && spin->text() != held.text) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            typeText(line, held.text);
            HeldReturn heldReturn(line->window());
            QTest::keyClick(line, Qt::Key_Return);
        }
        emit spin->editingFinished();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->itemText(held.index) == held.text ? held.index : combo->findText(held.text);
        if (index < 0 || index == combo->currentIndex())
            return;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // Clicked on through its states.
        for (int click = 0; click < 3; ++click) {
            if (held.index >= 0 ? int(box->checkState()) == held.index : box->isChecked() == held.checked)
                break;
            box->click();
        }
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        // The one checked before clicked again (which unchecks this one).
        if (held.checked && !radio->isChecked())
            radio->click();
        else if (!held.checked && radio->isChecked() && held.wasChecked && held.wasChecked->isEnabled())
            held.wasChecked->click();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->isCheckable() && group->isChecked() != held.checked)
            group->setChecked(held.checked);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (slider->value() != held.value)
            slider->triggerAction(slider->value() > held.value ? QAbstractSlider::SliderSingleStepSub
                                                               : QAbstractSlider::SliderSingleStepAdd);
    }
}

// What a widget held, from what it showed (shownValue()).
HeldValue heldFromShown(QWidget* widget, const QString& shown)
{
    HeldValue held;
    held.widget = widget;
    held.text = shown;
    held.checked = shown == QLatin1String("checked");
    held.value = shown.toInt();
    if (qobject_cast<QComboBox*>(widget)) {
        // "text (index)".
        const int open = int(shown.lastIndexOf(QLatin1String(" (")));
        held.text = shown.left(open);
        held.index = shown.mid(open + 2).chopped(1).toInt();
    }
    return held;
}

bool sweepTraced();

// Makes a refusal row's edit on the widget, as a user would: a text
// selected whole and typed over (or deleted), then Return with the window's
// default button held; false when the widget takes no such edit.
bool makeEdit(QWidget& widget, const Edit& edit)
{
    QLineEdit* line = qobject_cast<QLineEdit*>(&widget);
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && edit.kind == Edit::Kind::Text)
        line = combo->lineEdit();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget); spin && edit.kind == Edit::Kind::Text)
        line = spin->findChild<QLineEdit*>();
    switch (edit.kind) {
    case Edit::Kind::Text:
        // A time or date field takes its digits as keys on the field itself,
        // from its first section on.
        if (auto* time = qobject_cast<QDateTimeEdit*>(&widget)) {
            time->setFocus();
            time->setSelectedSection(time->sectionAt(0));
            QTest::keyClicks(time, edit.text);
            HeldReturn held(time->window());
            QTest::keyClick(time, Qt::Key_Return);
            emit time->editingFinished();
            return true;
        }
        if (line) {
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, edit.text);
            HeldReturn held(line->window());
            QTest::keyClick(line, Qt::Key_Return);
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget))
                emit spin->editingFinished();
            return true;
        }
        if (auto* text = qobject_cast<QTextEdit*>(&widget)) {
            text->selectAll();
            QTest::keyClick(text, Qt::Key_Delete);
            QTest::keyClicks(text, edit.text);
            return true;
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
            plain->selectAll();
            QTest::keyClick(plain, Qt::Key_Delete);
            QTest::keyClicks(plain, edit.text);
            return true;
        }
        return false;
    case Edit::Kind::Checked:
        if (auto* group = qobject_cast<QGroupBox*>(&widget); group && group->isCheckable()) {
            group->setChecked(edit.checked);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable()) {
            if (button->isChecked() != edit.checked)
                button->click();
            return button->isChecked() == edit.checked;
        }
        return false;
    case Edit::Kind::EveryChecked:
        return false;
    case Edit::Kind::KeyOnEvery:
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            const QModelIndex first = view->model() ? view->model()->index(0, 0) : QModelIndex();
            if (!first.isValid())
                return false;
            view->setFocus();
            view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            view->selectAll();
            QTest::keyClick(view, edit.key);
            return true;
        }
        return false;
    case Edit::Kind::Pressed:
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            button->click();
            return true;
        }
        return false;
    case Edit::Kind::DoubleClicked:
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
                const QModelIndex cell = model.index(row, 0, view->rootIndex());
                if (sweepTraced())
                    qDebug().noquote() << "sweep finds in" << view->objectName() << "the row" << cell.data().toString();
                if (!edit.text.isEmpty() && !cell.data().toString().contains(edit.text))
                    continue;
                view->scrollTo(cell);
                view->setCurrentIndex(cell);
                // What a double-click on the row tells the view's owner.
                emit view->doubleClicked(cell);
                return true;
            }
        }
        return false;
    case Edit::Kind::Chosen:
        if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            const int index = combo->findText(edit.text);
            if (index < 0)
                return false;
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            return true;
        }
        return false;
    }
    return false;
}

// The dialog's widgets of a kind, tracked: an edit may delete some.
template <typename Widget>
QList<QPointer<Widget>> trackedChildren(QDialog& dialog)
{
    QList<QPointer<Widget>> children;
    for (Widget* child : dialog.findChildren<Widget*>())
        children.append(child);
    return children;
}

// The dialog still exists and is shown: a dialog closed by an edit may be
// deleted by its owner as the events run.
bool shown(const QPointer<QDialog>& dialog)
{
    return dialog && dialog->isVisible();
}

// The widget holds a value changeValue() gives another.
bool holdsValue(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return !line->isReadOnly() && !insideSpinBox(line);
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->count() >= 2;
    if (qobject_cast<QCheckBox*>(widget))
        return true;
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return !radio->isChecked();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->isCheckable();
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
        return !qobject_cast<QScrollBar*>(slider);
    return false;
}

// Texts and numbers first, then the choices (lists, boxes, buttons) that may
// disable or hide other controls.
int editOrder(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                   || qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QTextEdit*>(widget)
                   || qobject_cast<QPlainTextEdit*>(widget)
               ? 0
               : 1;
}

// Gives every widget a value other than its own, as a user would: the
// widgets at the places first (among the dialog's widgets as it opened), then
// texts and numbers, then choices. After each edit the reachable widgets are
// found again, so that a widget an edit enables is edited too. missed gets
// the places of those reachable at some point and never edited (an edit
// disabled or hid them). beforeEdit is asked about each widget before its
// edit: false leaves it alone.
void editEveryWidget(QDialog& dialog, const QList<int>& first = {}, QList<int>* missed = nullptr,
                     const std::function<bool(QWidget*)>& beforeEdit = nullptr)
{
    const QPointer<QDialog> alive(&dialog);
    const QList<QWidget*> opened = dialog.findChildren<QWidget*>();
    QHash<QWidget*, int> places;
    for (int i = 0; i < opened.size(); ++i)
        places.insert(opened.at(i), i);
    QSet<QWidget*> tried;
    // Those found reachable, with their names (for the trace).
    QHash<QWidget*, QString> seen;
    // The dialog's widgets by their order of edit, found again each time.
    const auto next = [&]() -> QWidget* {
        QWidget* found = nullptr;
        int foundRank = std::numeric_limits<int>::max();
        const QList<QWidget*> now = dialog.findChildren<QWidget*>();
        for (int i = 0; i < now.size(); ++i) {
            QWidget* widget = now.at(i);
            if (tried.contains(widget) || !reachable(widget, &dialog) || !holdsValue(widget))
                continue;
            seen.insert(widget, widget->objectName());
            const int place = places.value(widget, -1);
            const int wanted = place >= 0 ? int(first.indexOf(place)) : -1;
            const int rank = wanted >= 0 ? wanted : (first.size() + editOrder(widget)) * 1000000 + i;
            if (rank < foundRank) {
                found = widget;
                foundRank = rank;
            }
        }
        return found;
    };
    // A widget whose edit builds the form anew would be found again without
    // end.
    const int mostEdits = 4 * opened.size() + 100;
    for (int edits = 0; shown(alive) && edits < mostEdits; ++edits) {
        QWidget* widget = next();
        if (!widget)
            break;
        tried.insert(widget);
        const QPointer<QWidget> edited(widget);
        if (beforeEdit && !beforeEdit(widget))
            continue;
        changeValue(widget);
        if (!edited)
            tried.remove(widget);
    }
    if (!missed || !shown(alive))
        return;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        const int place = places.value(it.key(), -1);
        if (!tried.contains(it.key()) && place >= 0 && !first.contains(place)) {
            missed->append(place);
            if (sweepTraced())
                qDebug().noquote() << "sweep missed" << dialog.objectName() << place << it.value();
        }
    }
    std::sort(missed->begin(), missed->end());
}

QAbstractButton* okButton(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Save}) {
            QPushButton* button = box->button(which);
            if (button && button->isEnabled() && reachable(button, &dialog))
                return button;
        }
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QString name = button->objectName().toLower();
        const QString text = button->text().remove(QLatin1Char('&')).toLower();
        if ((text == QLatin1String("ok") || name == QLatin1String("pushbuttonok") || name == QLatin1String("okbutton")
             || name == QLatin1String("buttonok"))
            && button->isEnabled() && reachable(button, &dialog))
            return button;
    }
    return nullptr;
}

// The dialog has an OK (or Save) button it keeps disabled.
bool hasDisabledOk(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Save}) {
            QPushButton* button = box->button(which);
            if (button && !button->isEnabled() && reachable(box, &dialog))
                return true;
        }
    }
    return false;
}

QAbstractButton* cancelButton(QDialog& dialog)
{
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (auto which : {QDialogButtonBox::Cancel, QDialogButtonBox::Close, QDialogButtonBox::Discard}) {
            QPushButton* button = box->button(which);
            if (button && button->isEnabled() && reachable(button, &dialog))
                return button;
        }
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QString name = button->objectName().toLower();
        const QString text = button->text().remove(QLatin1Char('&')).toLower();
        if ((text == QLatin1String("cancel") || name.contains(QLatin1String("cancel"))) && button->isEnabled()
            && reachable(button, &dialog))
            return button;
    }
    return nullptr;
}

// The button that accepts: OK, or the going-ahead answer of a box.
QAbstractButton* acceptButton(QDialog& dialog)
{
    if (QAbstractButton* button = okButton(dialog))
        return button;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
            if ((role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole) && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

// The button Return presses in the dialog: its default one, shown (null:
// none).
QPushButton* defaultButton(QDialog& dialog)
{
    QPushButton* taking = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->window() == &dialog)
            taking = button;
    }
    return taking;
}

// Where a user presses Return: the last field the edits reach (a line edit
// of its own, not a spin box's or a combo box's), or else the dialog.
QWidget* returnField(QDialog& dialog)
{
    QWidget* field = &dialog;
    for (QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
        if (!line->isReadOnly() && reachable(line, &dialog) && !insideSpinBox(line)
            && !qobject_cast<QComboBox*>(line->parentWidget()) && line->window() == &dialog)
            field = line;
    }
    return field;
}

// Where Return pressed reaches the dialog's OK (ok); null when Return
// presses no button, or another one than OK (its default button).
QWidget* returnTaker(QDialog& dialog, QAbstractButton& ok)
{
    return defaultButton(dialog) == &ok ? returnField(dialog) : nullptr;
}

bool leftAlone(QAbstractButton& button, QDialog& dialog);
QString buttonLabel(const QAbstractButton& button);
Writers& writers();

// Where Return is pressed before an edited Cancel: in a dialog whose
// default button is not its OK, Return does what that button does (a
// closing one, or none at all where Return closes the dialog: judged as
// Cancel; another: judged as the step that presses it), and nothing else.
// Null where Return accepts (judged by the OK steps), or presses a button
// the step leaves alone (a writer it holds, a device button without
// sessions, a button opening a menu).
QWidget* returnBeforeCancel(QDialog& dialog, QString& pressed)
{
    QPushButton* taking = defaultButton(dialog);
    if (taking && taking == okButton(dialog))
        return nullptr;
    const auto* box = taking ? qobject_cast<QDialogButtonBox*>(taking->parentWidget()) : nullptr;
    const QDialogButtonBox::ButtonRole role = box ? box->buttonRole(taking) : QDialogButtonBox::InvalidRole;
    if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole)
        return nullptr;
    const bool closes = !taking || taking == cancelButton(dialog) || role == QDialogButtonBox::RejectRole
                        || role == QDialogButtonBox::NoRole || role == QDialogButtonBox::DestructiveRole;
    if (!closes && taking->menu())
        return nullptr;
    if (!closes && writers().mode == Writers::Mode::Held && writers().contains(taking->objectName()))
        return nullptr;
    if (!closes && leftAlone(*taking, dialog) && role != QDialogButtonBox::ApplyRole)
        return nullptr;
    pressed = taking ? buttonLabel(*taking) : QStringLiteral("(no default button)");
    return returnField(dialog);
}

void settle();
bool sweepTraced();

// Brings the tab page holding the widget to the front, as a user does
// before pressing a button on it.
void showPage(QWidget& widget, QDialog& dialog)
{
    for (QWidget* page = &widget; page && page != &dialog; page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
}

// Words of context-menu entries that talk to a master, a device or the
// network, run a script, or only show help (menu entries have no object
// name to be told apart by).
bool talksOutside(const QString& text)
{
    for (const char* word : {"test",     "send",     "read",    "scan",    "search",   "connect", "upload",
                             "download", "update",   "refresh", "restart", "reboot",   "identify", "ping",
                             "flash",    "import",   "export",  "browse",  "discover", "detect",  "help",
                             "sync",     "firmware", "counters", "erase",  "checksum", "dhcp",    "cardlog",
                             "account",  "commissioning"}) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// What a device button may change in the project besides the device's own
// state: nothing (its questions answered or declined), or the dialog's
// fields (values read back), written only at OK. Local: it reaches no
// master and its work runs on the computer (a script in the script runner,
// the ports the settings list): pressed on every step, sessions or not, and
// its work waited for; it may change the dialog's fields only. Outside: it
// reaches something off the computer other than a master, and is left alone.
enum class DeviceWork {
    Nothing,
    Fields,
    Local,
    Outside,
};

// A button that talks to a master or a device through the window's session
// (pressed against the fake masters, its work waited for), or reaches
// something else (left alone). owner is the object name of the form that
// holds it (empty: any form). beforeEdits: the rig's edits disable it (its
// press sends what the fields beside it show, which the typing leaves
// invalid; or an edit starts a mode it waits out), and its work may end the
// session (the master takes a new address): a run of its own presses it as
// the dialog opens, before any edit, the entries of the fields beside it
// ended as shown (Rig::setDevicesFirst).
// withSession: the form enables it only while connected; found disabled
// without sessions, it is noted for the pass with them all the same.
// rowOf: the view whose current row it acts on; with none current (the
// work of an earlier button read the view again), its first row is clicked
// before the press, as a user picks the row the button is for.
struct DeviceButton
{
    const char* owner;
    const char* button;
    const char* does;
    DeviceWork may = DeviceWork::Nothing;
    bool beforeEdits = false;
    bool withSession = false;
    const char* rowOf = nullptr;
};

const DeviceButton DeviceButtons[] = {
    {"", "pbApplyIp", "sends the IP configuration to the module at once", DeviceWork::Nothing, true},
    {"", "pbDhcpServer", "switches the module's DHCP server"},
    {"", "pbRefresh", "reads the module's status", DeviceWork::Fields},
    {"", "pbReset", "resets the module's counters"},
    {"", "pbClearCardLog", "clears the master's card log"},
    {"", "pbAddAccount", "adds an account on the master"},
    {"", "pbEditAccount", "changes an account on the master", DeviceWork::Nothing, false, false, "tvPasswords"},
    {"", "pbRemoveAccount", "removes an account from the master", DeviceWork::Nothing, false, false, "tvPasswords"},
    {"fyro01form", "pushButtonTestCode", "sends the infrared code to the emitter", DeviceWork::Nothing, false, true},
    {"xolm02form", "pushButtonApply", "sends the network settings to the touch screen",
     DeviceWork::Nothing, true, true},
    {"MyLuxa02TestDialog", "pushButton_3", "sends a DMX frame"},
    {"MyLuxa02TestDialog", "pbReadStatus", "reads the DMX interface's status", DeviceWork::Fields},
    {"MyLuxa02TestDialog", "pbSynchro", "synchronises the DMX interface"},
    {"MyLuxa02TestDialog", "pbReadConfig", "reads the DMX interface's configuration", DeviceWork::Fields},
    {"MyModbusLuaEditorDialog", "testButton", "runs the script in the script runner", DeviceWork::Local},
    {"MyModBusLuaTestDialog", "testButton", "runs the script in the script runner", DeviceWork::Local},
    {"doorStationScanForm", "pushButtonScan", "asks the network master to scan for door stations", DeviceWork::Fields,
     false, true},
    {"MyModbusModuleListWidget", "pbTest", "starts the Modbus test mode on the bus"},
    {"MyModbusTestDialog", "pbRead", "reads registers from the slave", DeviceWork::Fields},
    {"MyStationManagementDialog", "btnManualSearch", "tunes the amplifier's tuner to the typed frequency",
     DeviceWork::Fields, false, true},
    {"MyVokenFontChecker", "pbChecksum", "reads the font's checksum from the module", DeviceWork::Fields, false, true},
    {"MyVokenFontChecker", "pbErase", "erases the module's font memory", DeviceWork::Nothing, false, true},
    {"MyVokenFontChecker", "pbFlash", "writes the font into the module", DeviceWork::Nothing, false, true},
    {"MyVokenFontChecker", "pbReboot", "restarts the module", DeviceWork::Nothing, false, true},
    {"XseluForm", "pushButtonComDali", "commissions the DALI bus", DeviceWork::Nothing, true, true},
    {"ternbato01form", "pushButtonRefresh", "reads the battery's state", DeviceWork::Fields},
    {"ternbato01form", "pushButtonReset", "resets the meter's counters and reads them again", DeviceWork::Fields},
    {"kipo01form", "pushButtonRead", "reads the counters from the module", DeviceWork::Fields},
    {"xolm05form", "pbTestSndTouch", "plays the touch sound on the screen", DeviceWork::Nothing, false, true},
    {"xolm05form", "pbTestSndCall", "plays the call sound on the screen", DeviceWork::Nothing, false, true},
    {"xolm05form", "pbSendWallpaper", "sends the wallpaper to the screen", DeviceWork::Nothing, false, true},
    {"MyFlasherFormView", "updateAllButton", "writes firmware into the modules"},
    {"Xvedalo01Form", "pb_scanBVOK", "scans the light bus", DeviceWork::Fields, false, true},
    {"BvokIoForm", "pb_updateTime", "reads the time from the light bus", DeviceWork::Fields, false, true},
    {"MyCustomPortEditor", "toolButtonRefresh", "lists again the ports the settings hold", DeviceWork::Local},
};

// The table's row of the button; null when it names none.
const DeviceButton* deviceButton(const QAbstractButton& button)
{
    const QString name = button.objectName();
    if (name.isEmpty())
        return nullptr;
    for (const DeviceButton& entry : DeviceButtons) {
        if (name != QLatin1String(entry.button))
            continue;
        if (!*entry.owner)
            return &entry;
        for (QObject* owner = button.parent(); owner; owner = owner->parent()) {
            if (owner->objectName() == QLatin1String(entry.owner))
                return &entry;
        }
    }
    return nullptr;
}

// The window's sessions, each to a fake master of the project's (Rig), and
// how the questions of device buttons are answered on the running step.
struct Sessions
{
    MainWindow* window = nullptr;
    QList<FakeMaster*> masters;
    // The questions of a device button's work answered No (or Cancel).
    bool declined = false;
    // The buttons the edits disable are pressed before them (Rig::setDevicesFirst).
    bool first = false;
    // A device button's work is running.
    bool pressing = false;
    // The device buttons pressed on the step, those whose work did not end,
    // and those left alone for want of sessions.
    QStringList pressed;
    QStringList unended;
    QStringList found;
    // Those a run of their own presses before the edits
    // (DeviceButton::beforeEdits), found reachable, by object name.
    QStringList foundFirst;
};

Sessions& sessions()
{
    static Sessions current;
    return current;
}

// No session has a frame waiting for its answer or a sub-task running.
bool devicesQuiet()
{
    const Sessions& current = sessions();
    if (!current.window)
        return true;
    for (const FakeMaster* master : current.masters) {
        const MyTreatComPc* manager = current.window->getTaskManager(master->absoluteAddress());
        if (manager && (manager->isRetryTimerActive() || manager->getCurrentSubTask() != MyTreatComPc::SubTaskNone))
            return false;
    }
    return true;
}

// No script of a dialog runs in the script runner, and no search of the
// ports is waiting for its result (a local device button's work).
bool localQuiet()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (const MyLuaEngine* engine : top->findChildren<MyLuaEngine*>()) {
            if (engine->isRunning())
                return false;
        }
        for (const MyNetworkPortSearcher* searcher : top->findChildren<MyNetworkPortSearcher*>()) {
            if (searcher->isSearching())
                return false;
        }
    }
    return true;
}

// Runs events until the sessions and the local work are quiet for some
// turns in a row (a form moves from one request to the next through queued
// calls), waiting for the next event while a frame waits for its answer or
// a script runs. False when that is still so
// after a deadline only a hang reaches.
bool waitForDevices()
{
    constexpr int QuietTurns = 8;
    QElapsedTimer clock;
    clock.start();
    const int deadline = TestMain::scaledMs(30000);
    int quiet = 0;
    while (quiet < QuietTurns) {
        if (clock.elapsed() > deadline)
            return false;
        QCoreApplication::processEvents(quiet > 0 ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = devicesQuiet() && localQuiet() ? quiet + 1 : 0;
    }
    return true;
}

// Presses a device button and waits for its work to end: the device's last
// answer taken, or the session's retries run out and told.
void pressDevice(QAbstractButton& button, const QString& label)
{
    Sessions& current = sessions();
    current.pressed << label;
    current.pressing = true;
    button.click();
    settle();
    if (!waitForDevices())
        current.unended << label;
    current.pressing = false;
}

QString buttonLabel(const QAbstractButton& button);

// With the sessions open, notes the dialog's device buttons that its edits
// disable (DeviceButton::beforeEdits), and on a run that presses them first,
// presses them before any edit: each entry of the fields beside them ended
// first (Return, the window's default button held), as a user confirms an
// address before applying it. Without sessions, those found enabled as the
// dialog opens are noted for the pass with them (the edits leave them
// disabled by the time the others are looked for).
void pressDevicesFirst(QDialog& dialog)
{
    const QPointer<QDialog> owner(&dialog);
    if (!sessions().window) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            const DeviceButton* device = deviceButton(*button);
            if (device && device->beforeEdits && device->may != DeviceWork::Outside
                && device->may != DeviceWork::Local && button->isEnabled() && reachable(button, owner))
                sessions().found << button->objectName();
        }
        return;
    }
    for (const QPointer<QAbstractButton>& button : trackedChildren<QAbstractButton>(dialog)) {
        const DeviceButton* device = button && shown(owner) ? deviceButton(*button) : nullptr;
        if (!device || !device->beforeEdits || !reachable(button->parentWidget(), owner))
            continue;
        sessions().foundFirst << button->objectName();
        if (!sessions().first)
            continue;
        showPage(*button, dialog);
        for (QLineEdit* line : button->parentWidget()->findChildren<QLineEdit*>()) {
            if (!reachable(line, owner) || line->isReadOnly() || insideSpinBox(line))
                continue;
            line->setFocus();
            HeldReturn held(line->window());
            QTest::keyClick(line, Qt::Key_Return);
        }
        settle();
        if (!button || !shown(owner))
            continue;
        if (!button->isEnabled()) {
            if (sweepTraced())
                qDebug().noquote() << "sweep cannot press first" << dialog.objectName() << buttonLabel(*button);
            continue;
        }
        if (sweepTraced())
            qDebug().noquote() << "sweep presses first" << dialog.objectName() << buttonLabel(*button);
        pressDevice(*button, buttonLabel(*button));
    }
}

// Buttons that open a nested editor on a stored item, which the edits take
// away before the presses reach them (the item's check box unticked, the
// item removed): owner is the object name of the form that holds them,
// prefix the start of their object names.
struct EditorFirst
{
    const char* owner;
    const char* prefix;
};

const EditorFirst EditorsFirst[] = {
    {"MyModbusModuleForm", "pbEditScript_"},
};

bool opensEditorFirst(const QAbstractButton& button)
{
    const QString name = button.objectName();
    for (const EditorFirst& entry : EditorsFirst) {
        if (!name.startsWith(QLatin1String(entry.prefix)))
            continue;
        for (QObject* owner = button.parent(); owner; owner = owner->parent()) {
            if (owner->objectName() == QLatin1String(entry.owner))
                return true;
        }
    }
    return false;
}

// Presses the dialog's buttons of EditorsFirst before any edit: each editor
// they open is edited and accepted as the nested ones are.
void pressEditorsFirst(QDialog& dialog)
{
    const QPointer<QDialog> owner(&dialog);
    for (const QPointer<QAbstractButton>& button : trackedChildren<QAbstractButton>(dialog)) {
        if (!button || !shown(owner) || !opensEditorFirst(*button) || !button->isEnabled())
            continue;
        showPage(*button, dialog);
        if (!reachable(button, owner))
            continue;
        if (sweepTraced())
            qDebug().noquote() << "sweep presses first" << dialog.objectName() << buttonLabel(*button);
        button->click();
        settle();
    }
}

// Frames the fake masters received on the step that no flow of the node may
// send: to another master than the node's own (when it has one), or to a
// module through a master it is not behind. Empty when none; the
// connection's own identity questions and acknowledges are not counted.
QString deviceFault(MyObxManager& project, quint32 ownMaster)
{
    QStringList faults;
    for (const FakeMaster* master : sessions().masters) {
        for (const FakeMasterFrame& frame : master->receivedFrames()) {
            if (frame.command == MyFrameDecEnum::COASKMASTERID || frame.command == MyFrameDecEnum::COACKN)
                continue;
            const QString command = MyFrameDecEnum::getCommandName(MyFrameDecEnum::HDR_Command(frame.command));
            if (ownMaster != 0 && master->absoluteAddress() != ownMaster) {
                faults << QStringLiteral("%1 reached master %2, not the node's %3")
                              .arg(command)
                              .arg(master->absoluteAddress(), 8, 16, QLatin1Char('0'))
                              .arg(ownMaster, 8, 16, QLatin1Char('0'));
                continue;
            }
            if (frame.rxType != 3)
                continue;
            const QBaseModule* module = project.getModuleFromAddress(frame.rxAddr);
            const QBaseModule* behind = module ? MyObxManager::getParentXjervConst(module) : nullptr;
            if (!behind || behind->getAbsoluteAdr() != master->absoluteAddress())
                faults << QStringLiteral("%1 to module %2 went through master %3")
                              .arg(command)
                              .arg(frame.rxAddr, 8, 16, QLatin1Char('0'))
                              .arg(master->absoluteAddress(), 8, 16, QLatin1Char('0'));
        }
    }
    faults.removeDuplicates();
    QStringList unended;
    for (const QString& label : qAsConst(sessions().unended))
        unended << QStringLiteral("the work of %1 did not end").arg(label);
    return (unended + faults.mid(0, 8)).join(QStringLiteral("; "));
}

// The controls of the row being swept that write at once (see Writers).
Writers& writers()
{
    static Writers current;
    return current;
}

// The writers pressed, double-clicked or chosen on a step that holds none.
QStringList& writersPressed()
{
    static QStringList pressed;
    return pressed;
}

// What the views of the buttons Writers::selections names had selected at
// each press (Outcome::selections).
QStringList& selectionsNoted()
{
    static QStringList noted;
    return noted;
}

// Notes, before a press of a button that writes a view's selection, the
// texts of that view's current row.
void noteSelection(QAbstractButton& button)
{
    const QString viewName = writers().selections.value(button.objectName());
    if (viewName.isEmpty())
        return;
    QStringList noted{button.objectName()};
    auto* view = button.window() ? button.window()->findChild<QAbstractItemView*>(viewName) : nullptr;
    const QModelIndex current = view && view->model() ? view->currentIndex() : QModelIndex();
    if (current.isValid()) {
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(current.parent()); ++column)
            noted << model->index(current.row(), column, current.parent()).data().toString();
    }
    selectionsNoted() << noted.join(QLatin1Char('\t'));
}

// The context menu the rig answers: the action it takes, by its place
// among those it may take. Taken tells whether the menu offered it.
struct MenuChoice
{
    int wanted = -1;
    bool taken = false;
};

MenuChoice& menuChoice()
{
    static MenuChoice choice;
    return choice;
}

// Takes the wanted action of an open context menu, as a user choosing it
// would; a menu nobody asked for, or with no such action, is closed.
void answerMenu(QMenu& menu)
{
    MenuChoice& choice = menuChoice();
    QList<QAction*> actions;
    for (QAction* action : menu.actions()) {
        const QString text = action->text().remove(QLatin1Char('&'));
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible() || action->menu()
            || talksOutside(text.toLower()))
            continue;
        if (writers().mode == Writers::Mode::Held && writers().contains(text))
            continue;
        actions << action;
    }
    QAction* action = choice.wanted >= 0 && choice.wanted < actions.size() ? actions.at(choice.wanted) : nullptr;
    choice.wanted = -1;
    menu.hide();
    if (!action)
        return;
    choice.taken = true;
    if (writers().contains(action->text().remove(QLatin1Char('&'))))
        writersPressed() << action->text().remove(QLatin1Char('&'));
    if (sweepTraced())
        qDebug().noquote() << "sweep chooses" << action->text().remove(QLatin1Char('&'));
    action->trigger();
}

// While it lives, answers the first context menu shown (answerMenu) from
// the menu's own loop, as soon as that loop runs; the action taken may open
// a dialog with menus of its own, left to others.
class MenuAnswer : public QObject
{
public:
    MenuAnswer() { qApp->installEventFilter(this); }
    ~MenuAnswer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_started && event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            m_started = true;
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { answer(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // A menu is shown before it becomes the active popup: its loop takes
    // the queued call once it is; otherwise looked for again shortly.
    void answer()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            answerMenu(*menu);
        else
            QTimer::singleShot(10, this, [this] { answer(); });
    }

    bool m_started = false;
};

// Opens the view's own context menu once for each action it offers (on its
// first row, or on its empty area) and takes that action.
void chooseEveryMenuAction(QAbstractItemView& view, QDialog& dialog)
{
    constexpr int MostChoices = 8;
    QPointer<QAbstractItemView> alive(&view);
    const QPointer<QDialog> owner(&dialog);
    for (int wanted = 0; wanted < MostChoices && alive && shown(owner); ++wanted) {
        const QModelIndex first = view.model() ? view.model()->index(0, 0) : QModelIndex();
        if (first.isValid())
            view.setCurrentIndex(first);
        const QRect rect = first.isValid() ? view.visualRect(first) : QRect(2, 2, 2, 2);
        menuChoice() = MenuChoice{wanted, false};
        {
            // Answers the first menu shown once its loop runs; the action
            // taken may open a dialog with menus of its own, left to others.
            const MenuAnswer answer;
            emit view.customContextMenuRequested(rect.center());
        }
        settle();
        const bool taken = menuChoice().taken;
        menuChoice() = MenuChoice();
        if (!taken)
            break;
    }
}

// The editor a view opened for a cell: a new direct child of its viewport.
QWidget* openedEditor(QAbstractItemView& view, const QList<QWidget*>& before)
{
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(child) && child->isVisibleTo(&view))
            return child;
    }
    return nullptr;
}

// Changes what the editor of a cell holds and commits it, as when the user
// types into the cell and then clicks elsewhere.
void commitEditor(QAbstractItemView& view, const QModelIndex& index, QWidget* editor)
{
    if (!changeValue(editor)) {
        for (QWidget* child : editor->findChildren<QWidget*>()) {
            if (changeValue(child))
                break;
        }
    }
    QAbstractItemDelegate* delegate = view.itemDelegate(index);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    settle();
}

// A few cells of the view, as a user would reach them: the first rows, and
// the first child of the first row in a tree.
QList<QModelIndex> sweptCells(const QAbstractItemModel& model)
{
    constexpr int Rows = 3;
    constexpr int Columns = 12;
    QList<QModelIndex> cells;
    QList<QModelIndex> parents = {QModelIndex()};
    const QModelIndex first = model.index(0, 0);
    if (first.isValid() && model.hasChildren(first))
        parents << first;
    for (const QModelIndex& parent : qAsConst(parents)) {
        for (int row = 0; row < qMin(Rows, model.rowCount(parent)); ++row) {
            for (int column = 0; column < qMin(Columns, model.columnCount(parent)); ++column)
                cells << model.index(row, column, parent);
        }
    }
    return cells;
}

// Selects rows of every list, tree and table view, changes their cells
// through the view's own editor, ticks their check boxes, and double-clicks
// the first row, which opens the editor of the row where the view has one.
// Places a point in the middle of every curve a user draws with the mouse
// (the analogue function chart), as a click there does.
void drawInEveryChart(QDialog& dialog)
{
    const QPointer<QDialog> owner(&dialog);
    const QList<QPointer<MyAnalogFunctionView>> charts = trackedChildren<MyAnalogFunctionView>(dialog);
    for (const QPointer<MyAnalogFunctionView>& chart : charts) {
        if (!chart || !shown(owner) || !reachable(chart, owner))
            continue;
        showPage(*chart, dialog);
        if (sweepTraced())
            qDebug().noquote() << "sweep draws in" << dialog.objectName() << chart->objectName();
        const QPoint middle = chart->viewport()->rect().center();
        QTest::mousePress(chart->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseRelease(chart->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        settle();
    }
}

// The row a button beside the view acts on: the first row, and down a tree
// the first child of each first row.
QModelIndex firstLeaf(const QAbstractItemModel& model)
{
    constexpr int MostDepth = 8;
    QModelIndex leaf = model.index(0, 0);
    for (int depth = 0; depth < MostDepth && leaf.isValid() && model.hasChildren(leaf); ++depth) {
        const QModelIndex child = model.index(0, 0, leaf);
        if (!child.isValid())
            break;
        leaf = child;
    }
    return leaf;
}

// Frames the fake masters have received from the window's sessions.
int framesReceived()
{
    int count = 0;
    for (const FakeMaster* master : sessions().masters)
        count += int(master->received().size());
    return count;
}

// With the sessions open, the device buttons shown with the view that act
// on its selection (disabled, or sending nothing, with no row selected) are
// pressed with its first row selected, as a user clicks a row before
// testing it: the view's menu may take its rows away before the dialog's
// buttons are pressed.
void pressOnFirstRow(QAbstractItemView& view, QDialog& dialog)
{
    if (!sessions().window || !view.model())
        return;
    const QPointer<QDialog> owner(&dialog);
    const QPointer<QAbstractItemView> alive(&view);
    const QPersistentModelIndex leaf(firstLeaf(*view.model()));
    if (!leaf.isValid() || !(view.model()->flags(leaf) & Qt::ItemIsSelectable))
        return;
    for (const QPointer<QAbstractButton>& button : trackedChildren<QAbstractButton>(dialog)) {
        if (!alive || !shown(owner) || !leaf.isValid())
            return;
        const DeviceButton* device = button ? deviceButton(*button) : nullptr;
        if (!device || device->beforeEdits || device->may == DeviceWork::Outside || device->may == DeviceWork::Local)
            continue;
        // Only a button shown with the view acts on its rows.
        showPage(view, dialog);
        if (!button->isVisibleTo(&dialog) || !reachable(button, owner))
            continue;
        view.clearSelection();
        view.setCurrentIndex(QModelIndex());
        settle();
        if (!button || !alive || !shown(owner))
            continue;
        if (button->isEnabled()) {
            // Without a selection: what the button sends, if anything.
            const int before = framesReceived();
            if (sweepTraced())
                qDebug().noquote() << "sweep presses without a row" << dialog.objectName() << buttonLabel(*button);
            pressDevice(*button, buttonLabel(*button));
            if (framesReceived() != before)
                continue;
        }
        if (!button || !alive || !shown(owner) || !leaf.isValid())
            continue;
        showPage(view, dialog);
        view.scrollTo(leaf);
        const QRect rect = view.visualRect(leaf);
        if (!rect.isEmpty())
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        else
            view.setCurrentIndex(leaf);
        settle();
        if (!button || !shown(owner) || !button->isEnabled() || !reachable(button, owner))
            continue;
        noteSelection(*button);
        if (sweepTraced())
            qDebug().noquote() << "sweep presses on the first row" << dialog.objectName() << buttonLabel(*button);
        pressDevice(*button, buttonLabel(*button));
    }
}

void editEveryView(QDialog& dialog)
{
    const QPointer<QDialog> owner(&dialog);
    const QList<QPointer<QAbstractItemView>> views = trackedChildren<QAbstractItemView>(dialog);
    for (const QPointer<QAbstractItemView>& view : views) {
        if (!view || !shown(owner) || !reachable(view, owner) || !view->model())
            continue;
        showPage(*view, dialog);
        QAbstractItemModel& model = *view->model();
        if (sweepTraced())
            qDebug().noquote() << "sweep edits view" << dialog.objectName() << view->objectName() << model.rowCount()
                               << view->visualRect(model.index(0, 0)) << view->isVisible();
        // Kept valid while edits move rows.
        QList<QPersistentModelIndex> cells;
        for (const QModelIndex& cell : sweptCells(model))
            cells << cell;
        for (const QPersistentModelIndex& cell : qAsConst(cells)) {
            if (!view || !shown(owner) || !cell.isValid())
                break;
            const Qt::ItemFlags flags = model.flags(cell);
            if (!(flags & Qt::ItemIsEnabled))
                continue;
            const QList<QWidget*> before =
                view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            // A click where the user would click; a cell scrolled out of
            // sight is selected as the keyboard would.
            view->scrollTo(cell);
            const QRect rect = view->visualRect(cell);
            if (!rect.isEmpty())
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            else if (flags & Qt::ItemIsSelectable)
                view->setCurrentIndex(cell);
            settle();
            if (!view || !shown(owner))
                break;
            if (flags & Qt::ItemIsUserCheckable) {
                const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                model.setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
            if ((flags & Qt::ItemIsEditable) && view->editTriggers() != QAbstractItemView::NoEditTriggers) {
                view->edit(cell);
                settle();
            }
            if (QWidget* editor = view ? openedEditor(*view, before) : nullptr)
                commitEditor(*view, cell, editor);
            settle();
        }
        if (!view || !shown(owner))
            continue;
        if (view->contextMenuPolicy() == Qt::CustomContextMenu) {
            pressOnFirstRow(*view, *owner);
            if (view && shown(owner))
                chooseEveryMenuAction(*view, *owner);
        }
        if (!view || !shown(owner) || !view->model())
            continue;
        // A view whose double-click opens an editor that writes at once is
        // left alone on the step that holds the writers.
        if (writers().contains(view->objectName())) {
            if (writers().mode == Writers::Mode::Held)
                continue;
            writersPressed() << view->objectName();
        }
        const QModelIndex first = view->model()->index(0, 0);
        if (!first.isValid())
            continue;
        const QRect rect = view->visualRect(first);
        if (rect.isEmpty())
            continue;
        const QList<QWidget*> before = view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // What a double-click on the row tells the view's owner (the
        // synthesised clicks above may have started the cell's editor).
        emit view->doubleClicked(first);
        settle();
        if (QWidget* editor = view ? openedEditor(*view, before) : nullptr)
            commitEditor(*view, first, editor);
    }
}

// Buttons the sweep leaves alone: those that end the dialog, talk to a
// master or a device, run a script (another process's work) or open a menu
// (its own event loop); the writers, on the step that holds them.
bool leftAlone(QAbstractButton& button, QDialog& dialog)
{
    if (!qobject_cast<QPushButton*>(&button) && !qobject_cast<QToolButton*>(&button))
        return true;
    if (&button == okButton(dialog) || &button == cancelButton(dialog))
        return true;
    if (auto* push = qobject_cast<QPushButton*>(&button); push && push->menu())
        return true;
    if (auto* tool = qobject_cast<QToolButton*>(&button); tool && (tool->menu() || !tool->actions().isEmpty()))
        return true;
    if (button.objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (QWidget* parent = button.parentWidget(); parent && parent != &dialog; parent = parent->parentWidget()) {
        if (qobject_cast<QTabBar*>(parent))
            return true;
    }
    if (auto* box = qobject_cast<QDialogButtonBox*>(button.parentWidget())) {
        const QDialogButtonBox::ButtonRole role = box->buttonRole(&button);
        if (role != QDialogButtonBox::ActionRole && role != QDialogButtonBox::ResetRole)
            return true;
    }
    if (writers().mode == Writers::Mode::Held && writers().contains(button.objectName()))
        return true;
    // Device buttons are pressed only while the window has sessions to the
    // fake masters; without, those a user could press are noted for a pass
    // with them (pressEveryButton). Their names are known: none ends the
    // dialog, whatever its name ends with ("pb_scanBVOK").
    if (const DeviceButton* device = deviceButton(button)) {
        if (device->may == DeviceWork::Outside)
            return true;
        return device->may != DeviceWork::Local && !sessions().window;
    }
    const QString text = button.text().remove(QLatin1Char('&')).trimmed().toLower();
    const QString name = button.objectName().toLower();
    for (const char* word : {"ok", "cancel", "close", "quit", "exit"}) {
        if (text == QLatin1String(word) || name.endsWith(QLatin1String(word)))
            return true;
    }
    return false;
}

bool sweepTraced()
{
    static const bool traced = qEnvironmentVariableIsSet("AMBERVAULT_SWEEP_TRACE");
    return traced;
}

QString buttonLabel(const QAbstractButton& button)
{
    const QString text = button.text().remove(QLatin1Char('&'));
    return button.objectName().isEmpty() ? text : QStringLiteral("%1 \"%2\"").arg(button.objectName(), text);
}

// A button that adds an item, by its name or text: pressed after those that
// act on the selection, so that these act on a stored item first.
bool adds(const QAbstractButton& button)
{
    const QString text = button.text().remove(QLatin1Char('&')).toLower();
    const QString name = button.objectName().toLower();
    for (const char* word : {"add", "new", "insert", "create", "duplicate", "copy"}) {
        if (text.contains(QLatin1String(word)) || name.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// Clicks the first row of the named view when none is current.
void pickFirstRow(QDialog& dialog, const QString& viewName)
{
    auto* view = dialog.findChild<QAbstractItemView*>(viewName);
    if (!view || !view->model() || view->currentIndex().isValid())
        return;
    const QModelIndex first = view->model()->index(0, 0);
    if (!first.isValid())
        return;
    showPage(*view, dialog);
    view->scrollTo(first);
    const QRect rect = view->visualRect(first);
    if (!rect.isEmpty())
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    else
        view->setCurrentIndex(first);
    settle();
}

// Presses each of the buttons (add, remove, edit, up, down...) in turn.
// Empty when the dialog is still open afterwards; otherwise the button that
// closed it.
QString pressButtons(QDialog& dialog, const QList<QPointer<QAbstractButton>>& buttons, int& presses)
{
    constexpr int MostPresses = 60;
    const QPointer<QDialog> owner(&dialog);
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!shown(owner))
            break;
        if (!button || !button->isEnabled() || !reachable(button, owner)) {
            if (sweepTraced() && button)
                qDebug().noquote() << "sweep cannot reach" << dialog.objectName() << buttonLabel(*button)
                                   << (button->isEnabled() ? "enabled" : "disabled")
                                   << (button->isVisibleTo(&dialog) ? "shown" : "hidden");
            continue;
        }
        if (++presses > MostPresses)
            break;
        showPage(*button, dialog);
        const QString label = buttonLabel(*button);
        if (writers().contains(button->objectName()))
            writersPressed() << button->objectName();
        noteSelection(*button);
        if (sweepTraced())
            qDebug().noquote() << "sweep presses" << dialog.objectName() << label;
        if (const DeviceButton* device = deviceButton(*button)) {
            if (device->rowOf)
                pickFirstRow(dialog, QLatin1String(device->rowOf));
            if (!button || !shown(owner) || !button->isEnabled())
                continue;
            const QList<QAbstractButton*> before = dialog.findChildren<QAbstractButton*>();
            pressDevice(*button, label);
            // What its work added (the entries a scan found) is pressed too.
            QList<QPointer<QAbstractButton>> added;
            if (shown(owner)) {
                for (QAbstractButton* child : dialog.findChildren<QAbstractButton*>()) {
                    if (!before.contains(child) && !leftAlone(*child, dialog))
                        added << child;
                }
            }
            const QString closedBy = pressButtons(dialog, added, presses);
            if (!closedBy.isEmpty())
                return closedBy;
        } else {
            button->click();
            settle();
        }
        if (!shown(owner))
            return label;
    }
    return QString();
}

// Presses the dialog's own buttons, as found when it starts: first those
// that act on the selection (on a stored item), then those that add, then
// the first ones again (on what was added). Empty when the dialog is still
// open afterwards; otherwise the button that closed it.
QString pressEveryButton(QDialog& dialog)
{
    // Qt's own choosers: their value is changed, their buttons are Qt's.
    for (const char* chooser : {"QColorDialog", "QFileDialog", "QFontDialog", "QInputDialog", "QMessageBox"}) {
        if (dialog.inherits(chooser))
            return QString();
    }
    QList<QPointer<QAbstractButton>> acting;
    QList<QPointer<QAbstractButton>> adding;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!leftAlone(*button, dialog))
            (adds(*button) ? adding : acting).append(button);
        else if (const DeviceButton* device = deviceButton(*button);
                 device && device->may != DeviceWork::Outside && device->may != DeviceWork::Local
                 && !sessions().window
                 && (device->withSession ? onShownPage(button, &dialog)
                                         : button->isEnabled() && reachable(button, &dialog)))
            sessions().found << button->objectName();
        else if (sweepTraced() && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            qDebug().noquote() << "sweep leaves" << dialog.objectName() << buttonLabel(*button)
                               << (button->isEnabled() ? "enabled" : "disabled")
                               << (onShownPage(button, &dialog) ? "shown" : "hidden");
    }
    int presses = 0;
    QString closedBy = pressButtons(dialog, acting, presses);
    if (!closedBy.isEmpty() || adding.isEmpty())
        return closedBy;
    const int before = presses;
    closedBy = pressButtons(dialog, adding, presses);
    if (!closedBy.isEmpty() || presses == before)
        return closedBy;
    return pressButtons(dialog, acting, presses);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The step's saved bytes against those expected: the first difference and,
// when there is one, the records changed and both files.
void compareSaved(Outcome& outcome, const QByteArray& expected, const QByteArray& after)
{
    outcome.difference = TestObxProject::savedDifference(expected, after);
    if (outcome.difference.isEmpty())
        return;
    outcome.changes = recordChanges(expected, after);
    outcome.expectedBytes = expected;
    outcome.savedBytes = after;
}

// The user's settings file as it is now.
QByteArray settingsBytes()
{
    QFile file(QDir(QIniSettings::getConfigPath()).filePath(QStringLiteral("qzorvcfg.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of the settings file one side has and the other lacks, so a
// verdict names what was written.
QString settingsDifference(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    QStringList lines;
    for (const QByteArray& line : old) {
        if (!now.contains(line))
            lines << QStringLiteral("-") + QString::fromUtf8(line);
    }
    for (const QByteArray& line : now) {
        if (!old.contains(line))
            lines << QStringLiteral("+") + QString::fromUtf8(line);
    }
    constexpr int MaxLinesShown = 8;
    if (lines.size() > MaxLinesShown)
        lines = lines.mid(0, MaxLinesShown) << QStringLiteral("...");
    return QStringLiteral("the settings file changed (%1)").arg(lines.join(QStringLiteral(" ")));
}

// The field shows the name, or the part of it the field holds: a stored
// name longer than the field is kept by the dialog until it is edited.
bool showsName(const QLineEdit& line, const QString& name)
{
    const QString shown = line.text();
    if (shown == name)
        return true;
    return !shown.isEmpty() && shown.size() == line.maxLength() && name.startsWith(shown);
}

// Holds back a dialog's deletion while a step still reads it: a window the
// main window shows deletes it later once it closes.
// The images database's tables row by row, as bytes (each table's name,
// then its rows' values in rowid order); the autoincrement counters only
// with sequences (they are put back, not compared). Empty without a
// database.
QByteArray imagesRows(bool sequences)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!connector->isOpen() || !connector->getDatabase())
        return QByteArray();
    QSqlDatabase& db = *connector->getDatabase();
    QStringList tables;
    QSqlQuery names(db);
    if (names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        while (names.next())
            tables << names.value(0).toString();
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QString& table : qAsConst(tables)) {
        if (table == QLatin1String("sqlite_sequence") && !sequences)
            continue;
        QSqlQuery rows(db);
        if (!rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            continue;
        QList<QVariantList> values;
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            QVariantList row;
            for (int i = 0; i < record.count(); ++i)
                row << record.value(i);
            values << row;
        }
        out << table << values;
    }
    return bytes;
}

QList<QPair<QString, QList<QVariantList>>> imagesTables(const QByteArray& rows)
{
    QList<QPair<QString, QList<QVariantList>>> tables;
    QDataStream in(rows);
    while (!in.atEnd()) {
        QString table;
        QList<QVariantList> values;
        in >> table >> values;
        if (in.status() != QDataStream::Ok)
            break;
        tables.append({table, values});
    }
    return tables;
}

// The tables whose rows differ, with their row counts.
QString imagesDifference(const QByteArray& before, const QByteArray& after)
{
    const auto old = imagesTables(before);
    const auto now = imagesTables(after);
    QHash<QString, QList<QVariantList>> nowByName;
    for (const auto& table : now)
        nowByName.insert(table.first, table.second);
    QStringList tables;
    for (const auto& table : old) {
        const QList<QVariantList> rows = nowByName.take(table.first);
        if (rows != table.second)
            tables << QStringLiteral("%1: %2 rows -> %3").arg(table.first).arg(table.second.size()).arg(rows.size());
    }
    for (auto it = nowByName.cbegin(); it != nowByName.cend(); ++it)
        tables << QStringLiteral("%1 added").arg(it.key());
    return QStringLiteral("the images database changed (%1)").arg(tables.join(QStringLiteral(", ")));
}

// Writes the rows back, table by table.
void putImagesRowsBack(const QByteArray& rows)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    if (!connector->isOpen() || !connector->getDatabase())
        return;
    QSqlDatabase& db = *connector->getDatabase();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db.transaction();
    for (const auto& table : imagesTables(rows)) {
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM \"%1\"").arg(table.first));
        for (const QVariantList& row : table.second) {
            QStringList marks;
            for (int i = 0; i < row.size(); ++i)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table.first, marks.join(',')));
            for (const QVariant& value : row)
                insert.addBindValue(value);
            if (!insert.exec())
                qWarning().noquote() << "sweep: images row not put back into" << table.first;
        }
    }
    db.commit();
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

class DeletionHold : public QObject
{
public:
    bool held = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return QObject::eventFilter(watched, event);
        held = true;
        return true;
    }
};

} // namespace DialogSweepRig

namespace dsr = DialogSweepRig;
using dsr::writeFile;

bool pressWriter(QAbstractButton& button)
{
    if (!button.isEnabled()
        || (dsr::writers().mode == Writers::Mode::Held && dsr::writers().contains(button.objectName())))
        return false;
    if (dsr::writers().contains(button.objectName()))
        dsr::writersPressed() << button.objectName();
    dsr::noteSelection(button);
    button.click();
    dsr::settle();
    return true;
}

namespace {
// A widget's place under the dialog and what it shows (shownValues()).
QString widgetPath(const QWidget* widget, const QWidget* top);
QString shownValue(QWidget* widget);
} // namespace

// Answers the dialog runs and boxes of one step.
class Rig::Driver : public TestUserQuestion
{
public:
    Driver()
    {
        // A modal window run outside the seam would wait for a user: it is
        // noted and closed.
        m_watchdog.setInterval(20);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            // A context menu the rig did not open would wait for a user.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (dsr::menuChoice().wanted < 0)
                    menu->hide();
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || m_running.contains(modal))
                return;
            // A box without buttons ("Please wait...") waits for the device,
            // not for a user: the dialog closes it when the answer comes.
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->buttons().isEmpty())
                return;
            if (outcome)
                outcome->unseamed << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                                    : modal->objectName());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_watchdog.start();
    }

    Button ask(const Question& question) override
    {
        if (outcome) {
            outcome->asked << question.text;
            outcome->boxTitles << question.title;
        }
        if (dsr::sweepTraced())
            qDebug().noquote() << "sweep is asked" << question.text;
        // A question a refusal row declines: Cancel where offered (No may
        // go ahead without the change), else No.
        for (const QString& start : qAsConst(declined)) {
            if (question.text.startsWith(start))
                return (question.buttons & Cancel) ? Cancel : (question.buttons & No) ? No : NoButton;
        }
        // A question whose yes writes at once: declined on the step that
        // holds the writers.
        if (dsr::writers().contains(question.text)) {
            if (dsr::writers().mode == Writers::Mode::Held)
                return NoButton;
            dsr::writersPressed() << question.text;
        }
        // A device button's question, on the pass that declines them.
        if (dsr::sessions().pressing && dsr::sessions().declined) {
            for (Button button : {No, Cancel}) {
                if (question.buttons & button)
                    return button;
            }
            return NoButton;
        }
        // A user who pressed OK, or a button or a nested editor's OK,
        // confirms; one who cancels gives no answer.
        if (step == Step::RenameOk || step == Step::UntouchedOk || step == Step::EditedOk || m_goingAhead > 0) {
            for (Button button : {Yes, Ok}) {
                if (question.buttons & button)
                    return button;
            }
        }
        if (step == Step::EditedCancel) {
            for (int button : qAsConst(declineAnswers)) {
                if (question.buttons & button)
                    return Button(button);
            }
        }
        return NoButton;
    }

    int exec(QObject* object) override
    {
        if (outcome)
            outcome->dialogs << object->objectName();
        // Held by a guarded pointer: a dialog its owner deletes once it
        // closes (deleteLater on rejected) is gone after the events run, and
        // is judged by the result it finished with.
        const Guarded dialog(qobject_cast<QDialog*>(object));
        if (!dialog)
            return 0;
        const int depth = m_running.size();
        if (dsr::sweepTraced())
            qDebug().noquote() << "sweep runs" << object->objectName() << "at depth" << depth;
        QDialog* const identity = dialog.identity;
        m_running.append(dialog.data());
        m_finished.insert(identity, QDialog::Rejected);
        QObject guard;
        QObject::connect(dialog.data(), &QDialog::finished, &guard,
                         [this, identity](int result) { m_finished.insert(identity, result); });
        // Shown as to a user, without painting.
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        dialog->show();
        dsr::settle();
        // What the dialog reads from its device as it opens is read before
        // any press.
        if (dsr::sessions().window && !dsr::waitForDevices() && outcome)
            outcome->notDone = QStringLiteral("the reads of %1 at its opening did not end").arg(object->objectName());
        // Painted once as opened; the edits' repaints judge nothing and cost
        // most of a step.
        if (dialog)
            dialog->setUpdatesEnabled(false);
        if (outcome && dialog)
            outcome->windows << ShownWindow{object->objectName(), dialog->windowTitle(), dialog->width()};
        int result = QDialog::Rejected;
        if (depth == targetDepth) {
            if (noteShown && outcome && dsr::shown(dialog))
                outcome->shownAtOpening = shownValues(*dialog);
            if (dsr::shown(dialog)) {
                result = applyStep(dialog);
            } else {
                // It closed itself while opening: there is nothing to press.
                if (outcome)
                    outcome->closedAtOpening = true;
                result = resultOf(dialog);
            }
        } else if (depth > targetDepth && m_nestedArmed) {
            result = editNested(dialog);
        } else if (depth > targetDepth && editing() && depth <= targetDepth + NestedDepth) {
            result = acceptNested(dialog);
        } else {
            if (depth < targetDepth && opener && dialog)
                opener(*dialog);
            result = cancel(dialog);
        }
        m_running.removeAll(identity);
        m_finished.remove(identity);
        if (depth == targetDepth && outcome)
            outcome->result = result;
        return result;
    }

    Outcome* outcome = nullptr;
    Step step = Step::UntouchedOk;
    int targetDepth = 0;
    // Runs on an outer dialog to open the targeted one inside it.
    std::function<void(QDialog&)> opener;
    // The swept dialog's controls edited first (Outcome::missedControls).
    QList<int> firstControls;
    // The edits an untouched OK makes first, and the questions it answers
    // No (a refusal row's).
    QList<Edit> edits;
    QStringList declined;
    QString oldName;
    QString newName;
    QList<int> declineAnswers;
    // The swept dialog's values are read as it opens and at its OK
    // (Outcome::shownAtOpening, shownAtOk).
    bool noteShown = false;
    // Rig::setOkAfterNested().
    bool okAfterNested = false;
    // Rig::setEditsPutBack(), on the second opening after an edited Cancel.
    bool putBack = false;
    // Rig::setEditsLeftOut(): the swept dialog's value widgets left alone
    // (places among its widgets as it opened), and whether its views and
    // buttons are too.
    QList<int> valuesLeftOut;
    bool viewsLeftOut = false;
    // OK is pressed as Return: in the last field the edits reach, or where
    // the dialog has its focus (the second openings, an edited OK).
    bool okByReturn = false;

private:
    // A dialog by a guarded pointer, and its address to find its result by
    // once it is gone.
    struct Guarded : QPointer<QDialog>
    {
        explicit Guarded(QDialog* dialog)
            : QPointer<QDialog>(dialog)
            , identity(dialog)
        {
        }
        QDialog* identity;
    };

    // Editors opened inside the swept dialog are edited and accepted down to
    // this depth; deeper ones are cancelled.
    static constexpr int NestedDepth = 2;

    bool editing() const
    {
        return step == Step::EditedCancel || step == Step::EditedEscape || step == Step::EditedOk;
    }

    // The dialog's result: its own while it exists, else the one it finished
    // with.
    int resultOf(const Guarded& dialog) const
    {
        return dialog ? dialog->result() : m_finished.value(dialog.identity, QDialog::Rejected);
    }

    // What a user changing everything does: values, views, then the
    // dialog's own buttons, going ahead on every question they ask. Empty
    // when the dialog is still open; otherwise the button that closed it.
    QString edit(const Guarded& dialog, bool swept = false)
    {
        // A dialog that closed itself on opening leaves nothing to edit.
        if (!dsr::shown(dialog))
            return QString();
        ++m_goingAhead;
        dsr::pressDevicesFirst(*dialog);
        if (dsr::shown(dialog))
            dsr::pressEditorsFirst(*dialog);
        --m_goingAhead;
        if (!dsr::shown(dialog))
            return QStringLiteral("(none: a device button)");
        if (swept) {
            // The places editEveryWidget counts by, found the same way.
            const QList<QWidget*> opened = dialog->findChildren<QWidget*>();
            Outcome* noted = outcome;
            const QList<int> leftOut = valuesLeftOut;
            dsr::editEveryWidget(*dialog, firstControls, outcome ? &outcome->missedControls : nullptr,
                                 [&opened, noted, &leftOut](QWidget* widget) {
                                     const int place = int(opened.indexOf(widget));
                                     if (place >= 0 && leftOut.contains(place))
                                         return false;
                                     if (noted && place >= 0)
                                         noted->editedControls << place;
                                     return true;
                                 });
        } else {
            dsr::editEveryWidget(*dialog);
        }
        if (!dsr::shown(dialog))
            return QStringLiteral("(none: a value edit)");
        if (swept && viewsLeftOut)
            return QString();
        ++m_goingAhead;
        dsr::editEveryView(*dialog);
        if (dsr::shown(dialog))
            dsr::drawInEveryChart(*dialog);
        const QString closedBy =
            dsr::shown(dialog) ? dsr::pressEveryButton(*dialog) : QStringLiteral("(none: a view edit)");
        --m_goingAhead;
        return closedBy;
    }

    // A nested editor: everything changed, then OK (Cancel when refused).
    int acceptNested(const Guarded& dialog)
    {
        if (!edit(dialog).isEmpty())
            return resultOf(dialog);
        ++m_goingAhead;
        if (QAbstractButton* button = dsr::shown(dialog) ? dsr::acceptButton(*dialog) : nullptr) {
            button->click();
            dsr::settle();
        }
        --m_goingAhead;
        return dsr::shown(dialog) ? cancel(dialog) : resultOf(dialog);
    }

    // Every value widget edited as the edited steps edit it, then each put
    // back, last edit first, to what it held before its edit.
    // Those an edit put back changed again (a choice that fills another
    // anew) are then given their value as the dialog opened, in the
    // dialog's order, as a user looking at it would.
    void editAndPutBack(const Guarded& dialog)
    {
        const QMap<QString, QString> opened = shownValues(*dialog);
        QList<dsr::HeldValue> made;
        // A combo box showing no entry, a radio button of a group with none
        // checked, or a box showing its third state (which its own click
        // handler may take away), is left alone: no choice of the user
        // surely shows that again. So is the field of an editable combo box.
        dsr::editEveryWidget(*dialog, {}, nullptr, [&made](QWidget* widget) {
            auto* combo = qobject_cast<QComboBox*>(widget);
            if (combo && combo->currentIndex() < 0)
                return false;
            auto* box = qobject_cast<QCheckBox*>(widget);
            if (box && box->checkState() == Qt::PartiallyChecked)
                return false;
            auto* radio = qobject_cast<QRadioButton*>(widget);
            if (radio && !radio->isChecked() && !dsr::checkedBeside(*radio))
                return false;
            // The field of an editable combo box: its text typed back may
            // pick another entry showing the same text (its own choice is
            // edited and put back as the box's).
            if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parentWidget()))
                return false;
            made << dsr::heldValue(widget);
            return true;
        });
        for (int i = int(made.size()) - 1; i >= 0 && dsr::shown(dialog); --i) {
            QWidget* widget = made.at(i).widget;
            if (dsr::sweepTraced())
                qDebug().noquote() << "sweep puts back"
                                   << (widget ? widgetPath(widget, dialog) : QStringLiteral("(gone)"))
                                   << made.at(i).text << made.at(i).index << made.at(i).checked;
            if (widget && dsr::reachable(widget, dialog))
                dsr::putValueBack(widget, made.at(i));
        }
        constexpr int MostRounds = 2;
        for (int round = 0; round < MostRounds && dsr::shown(dialog); ++round) {
            bool again = false;
            for (const QPointer<QWidget>& widget : dsr::trackedChildren<QWidget>(*dialog)) {
                if (!widget || !dsr::shown(dialog) || !dsr::reachable(widget, dialog))
                    continue;
                const auto it = opened.constFind(widgetPath(widget, dialog));
                const QString now = shownValue(widget);
                if (it == opened.cend() || now.isNull() || now == it.value())
                    continue;
                if (dsr::sweepTraced())
                    qDebug().noquote() << "sweep puts back again" << it.key() << now << "->" << it.value();
                dsr::putValueBack(widget, dsr::heldFromShown(widget, it.value()));
                again = true;
            }
            if (!again)
                break;
        }
        if (outcome)
            outcome->editsPutBack = int(made.size());
    }

    // Edits everything; false (noted) when a button closed the dialog.
    bool editOuter(const Guarded& dialog)
    {
        const QString closedBy = edit(dialog, true);
        if (closedBy.isEmpty())
            return true;
        note(QStringLiteral("the button %1 closed the dialog").arg(closedBy));
        return false;
    }

    int cancel(const Guarded& dialog)
    {
        if (dsr::shown(dialog)) {
            if (QAbstractButton* button = dsr::cancelButton(*dialog))
                button->click();
            dsr::settle();
        }
        if (dsr::shown(dialog))
            dialog->reject();
        dsr::settle();
        return resultOf(dialog);
    }

    // Return first where the default button is not OK, then Cancel while the
    // dialog is still open.
    int cancelAfterReturn(const Guarded& dialog)
    {
        QString pressed;
        if (QWidget* field = dsr::shown(dialog) ? dsr::returnBeforeCancel(*dialog, pressed) : nullptr) {
            if (outcome)
                outcome->returnPressed = pressed;
            if (dsr::sweepTraced())
                qDebug().noquote() << "sweep presses Return for" << pressed << "in" << dialog->objectName();
            QTest::keyClick(field, Qt::Key_Return);
            dsr::settle();
        }
        return cancel(dialog);
    }

    int ok(const Guarded& dialog)
    {
        // A dialog no longer shown takes no press.
        if (!dsr::shown(dialog)) {
            note(QStringLiteral("the dialog closed before OK"));
            return resultOf(dialog);
        }
        QAbstractButton* button = dsr::okButton(*dialog);
        if (!button && (step == Step::EditedOk || !edits.isEmpty()) && dsr::hasDisabledOk(*dialog)) {
            // The edits left a field the dialog refuses, and it holds OK
            // back until it is mended: a refusal, and Cancel.
            if (outcome) {
                outcome->asked << QStringLiteral("(OK disabled)");
                outcome->refusedOpen = true;
            }
            return cancel(dialog) == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
        }
        if (!button) {
            note(QStringLiteral("no OK button"));
            return cancel(dialog);
        }
        if (noteShown && outcome)
            outcome->shownAtOk = shownValues(*dialog);
        QWidget* taker = dsr::returnTaker(*dialog, *button);
        if (outcome && taker)
            outcome->okTakesReturn = true;
        if (QWidget* field = okByReturn ? taker : nullptr) {
            if (outcome)
                outcome->okThroughReturn = true;
            const int asked = outcome ? int(outcome->asked.size()) : 0;
            const QPointer<QPushButton> pressed(qobject_cast<QPushButton*>(button));
            QTest::keyClick(field, Qt::Key_Return);
            dsr::settle();
            // A field that keeps its Return (it moves on to the next one)
            // leaves the dialog open without a word: OK is then clicked.
            if (dsr::shown(dialog) && pressed && (!outcome || outcome->asked.size() == asked))
                pressed->click();
        } else {
            button->click();
        }
        dsr::settle();
        // An OK that first asks the device (its network settings) closes
        // once the answer comes: its work is waited for.
        if (dsr::shown(dialog) && dsr::sessions().window)
            dsr::waitForDevices();
        if (dsr::shown(dialog)) {
            // Refused: the dialog stays open; Cancel closes it.
            if (outcome)
                outcome->refusedOpen = true;
            return cancel(dialog) == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
        }
        return resultOf(dialog);
    }

    // Makes the edits on the dialog, as a user would; false (noted) when a
    // widget is not there to edit. A press or double-click that opens a
    // nested editor hands it the edits after it (editNested): intoNested is
    // then set, and the edits end there.
    bool applyEdits(const Guarded& dialog, QList<Edit> pending, bool& intoNested)
    {
        const int count = pending.size();
        while (!pending.isEmpty()) {
            const Edit made = pending.takeFirst();
            if (!dsr::shown(dialog)) {
                note(QStringLiteral("the dialog closed before %1").arg(made.describe()));
                return false;
            }
            if (made.kind == Edit::Kind::EveryChecked) {
                int boxes = 0;
                for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                    if (!box->objectName().startsWith(made.widget) || !dsr::reachable(box, dialog))
                        continue;
                    ++boxes;
                    if (box->isChecked() != made.checked)
                        box->click();
                }
                if (boxes == 0) {
                    note(QStringLiteral("no check box %1* to edit").arg(made.widget));
                    return false;
                }
                continue;
            }
            QWidget* widget = dialog->findChild<QWidget*>(made.widget);
            if (!widget || !dsr::reachable(widget, dialog)) {
                note(QStringLiteral("no widget %1 to edit (%2)")
                         .arg(made.widget, widget ? QStringLiteral("disabled or hidden") : QStringLiteral("none")));
                return false;
            }
            dsr::showPage(*widget, *dialog);
            const bool opens = made.kind == Edit::Kind::Pressed || made.kind == Edit::Kind::DoubleClicked;
            const int nestedBefore = m_nestedRuns;
            if (opens) {
                m_nestedEdits = pending;
                m_nestedArmed = true;
            }
            const bool done = dsr::makeEdit(*widget, made);
            if (opens) {
                dsr::settle();
                m_nestedArmed = false;
                m_nestedEdits.clear();
            }
            if (!done) {
                note(QStringLiteral("%1 could not be made").arg(made.describe()));
                return false;
            }
            if (m_nestedRuns != nestedBefore) {
                intoNested = true;
                if (outcome && outcome->nestedAt < 0)
                    outcome->nestedAt = count - pending.size() - 1;
                return true;
            }
        }
        return true;
    }

    // A nested editor opened by a row's press or double-click: the row's
    // edits after it are made there and its OK pressed, which must refuse.
    int editNested(const Guarded& dialog)
    {
        ++m_nestedRuns;
        m_nestedArmed = false;
        const QList<Edit> pending = m_nestedEdits;
        m_nestedEdits.clear();
        if (!dsr::shown(dialog)) {
            note(QStringLiteral("the nested editor closed as it opened"));
            return resultOf(dialog);
        }
        if (pending.isEmpty() && okAfterNested)
            return cancel(dialog);
        bool intoNested = false;
        if (!applyEdits(dialog, pending, intoNested))
            return cancel(dialog);
        return intoNested ? cancel(dialog) : ok(dialog);
    }

    int escape(const Guarded& dialog)
    {
        if (!dsr::shown(dialog))
            return resultOf(dialog);
        QWidget* target = dialog->focusWidget();
        if (!target || !dialog->isAncestorOf(target))
            target = dialog.data();
        QTest::keyClick(target, Qt::Key_Escape);
        dsr::settle();
        if (dsr::shown(dialog)) {
            // A combo box or an editor took the first one.
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
            dsr::settle();
        }
        if (dsr::shown(dialog)) {
            note(QStringLiteral("Escape does not close the dialog"));
            return cancel(dialog);
        }
        return resultOf(dialog);
    }

    int rename(const Guarded& dialog)
    {
        if (!dsr::shown(dialog))
            return resultOf(dialog);
        QLineEdit* field = nullptr;
        for (QLineEdit* line : dialog->findChildren<QLineEdit*>()) {
            if (dsr::showsName(*line, oldName) && !line->isReadOnly() && dsr::reachable(line, dialog)
                && !dsr::insideSpinBox(line)) {
                field = line;
                break;
            }
        }
        if (!field) {
            note(QStringLiteral("no field shows the name \"%1\"").arg(oldName));
            return cancel(dialog);
        }
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, newName);
        emit field->editingFinished();
        if (field->text() != newName) {
            note(QStringLiteral("the name field takes \"%1\" as \"%2\"").arg(newName, field->text()));
            return cancel(dialog);
        }
        return ok(dialog);
    }

    int applyStep(const Guarded& dialog)
    {
        switch (step) {
        case Step::UntouchedOk: {
            if (putBack && edits.isEmpty()) {
                editAndPutBack(dialog);
                return ok(dialog);
            }
            bool intoNested = false;
            if (!edits.isEmpty() && !applyEdits(dialog, edits, intoNested))
                return cancel(dialog);
            if (intoNested && outcome)
                outcome->editedNested = true;
            // A nested editor's OK was the one refused: the swept dialog is
            // cancelled, and nothing may have changed; or given OK, which
            // must write what an untouched OK writes.
            return intoNested && !okAfterNested ? cancel(dialog) : ok(dialog);
        }
        case Step::EditedCancel:
            return editOuter(dialog) ? cancelAfterReturn(dialog) : resultOf(dialog);
        case Step::EditedEscape:
            return editOuter(dialog) ? escape(dialog) : resultOf(dialog);
        case Step::EditedOk: {
            if (!editOuter(dialog))
                return resultOf(dialog);
            // Accepted as a user ends typing: Return in the last field.
            okByReturn = true;
            const int result = ok(dialog);
            okByReturn = false;
            return result;
        }
        case Step::RenameOk:
            return rename(dialog);
        case Step::CancelReopenOk:
        case Step::OkReopenOk:
            break;
        }
        return cancel(dialog);
    }

    void note(const QString& text)
    {
        if (outcome && outcome->notDone.isEmpty())
            outcome->notDone = text;
    }

    // The results the running dialogs finished with, by their address (never
    // read through it).
    QHash<const QDialog*, int> m_finished;
    QList<QWidget*> m_running;
    QTimer m_watchdog;
    int m_goingAhead = 0;
    // A row's press or double-click is being made: the nested editor it
    // opens takes these edits (editNested), and the runs of such editors.
    bool m_nestedArmed = false;
    QList<Edit> m_nestedEdits;
    int m_nestedRuns = 0;
};

// The keyring the window keeps the masters' passwords in, held in memory
// and read whole, so that a step's writes are seen and put back.
class Rig::Keyring : public MyKeyring
{
public:
    void writeSecret(const QString& key, const QString& secret, const Done& done) override
    {
        secrets.insert(key, secret);
        if (done)
            done(ResultOk);
    }
    void readSecret(const QString& key, const ReadDone& done) override
    {
        const auto it = secrets.constFind(key);
        if (done)
            done(it == secrets.cend() ? ResultNotFound : ResultOk, it == secrets.cend() ? QString() : it.value());
    }
    void deleteSecret(const QString& key, const Done& done) override
    {
        secrets.remove(key);
        if (done)
            done(ResultOk);
    }

    QMap<QString, QString> secrets;
};

Rig::Rig(Builder builder)
    : m_builder(std::move(builder))
    , m_files(std::make_unique<QTemporaryDir>())
    , m_generated(std::make_unique<MyObxManager>())
{
    m_builder(*m_generated);
    serveMasters();
    m_path = m_files->filePath(QStringLiteral("sweep.obx"));
    if (!writeFile(m_path, TestObxProject::savedBytes(*m_generated)))
        return;
    m_driver = std::make_unique<Driver>();
    m_driver->install();
    // The window's help on the ports found would land on whichever step
    // runs when its first search ends.
    QIniSettings().setDontShow(QIniSettings::DialogWelcome, true);
    m_window = std::make_unique<MainWindow>();
    m_keyring = std::make_unique<Keyring>();
    m_window->setDesktopKeyring(m_keyring.get());
    for (MyBaseJervNgModule* master : m_generated->getMasterModuleList()) {
        if (master)
            master->storeCredentials(*m_keyring);
    }
    // The baseline is the project as the window opens it (the window keeps
    // the masters' passwords in its keyring, not in the file).
    restore();
    if (m_baseline.isEmpty() || !writeFile(m_path, m_baseline))
        return;
    restore();
    // Saving twice gives the same bytes.
    m_ready = !m_baseline.isEmpty() && currentBytes() == m_baseline;
    m_settings = dsr::settingsBytes();
    m_settingsKept = true;
    keepStores();
}

Rig::~Rig()
{
    dsr::sessions() = dsr::Sessions();
    m_window.reset();
    m_driver.reset();
    m_masters.clear();
}

namespace {

// What the fake masters answer to any version question, their own or a
// module's.
const QByteArray FakeVersionText = QByteArrayLiteral("PROG C 28.13.1");

// The LCD push-buttons' fonts in the program's font folder, as an
// installation holds them, so that the font checker's check and flash run to
// their end: a few kilobytes of bytes of no meaning for each size and kind.
void writeModuleFonts(const MyObxManager& project)
{
    constexpr int FontSize = 4000;
    const MyFontManager::FontCodePage codePage =
        MyFontManager::getFontCodePageFromCodePageValue(project.getParamGlobalConst().getCharsetRaw());
    for (const QBaseModuleDefs::ModuleType type : {QBaseModuleDefs::XVOKEN01, QBaseModuleDefs::XJALEN02}) {
        for (const MyFontManager::FontSize size :
             {MyFontManager::FontLittle, MyFontManager::FontMedium, MyFontManager::FontBig}) {
            QFile file(MyFontManager::getFontFilename(codePage, size, type));
            if (file.exists() || !file.open(QIODevice::WriteOnly))
                continue;
            QByteArray bytes(FontSize, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 31 + int(size)) & 0xFF);
            file.write(bytes);
        }
    }
}

// What a network master at address answers about door stations (sub, the
// list of a scan or the information after a login): one station the project
// lacks, at a loopback address.
QByteArray doorStationAnswer(quint32 address, quint8 type, quint8 sub)
{
    MyDoorBirdItem station;
    station.setMAC(QStringLiteral("1CCAE3700B01"));
    station.setIp(QHostAddress(QHostAddress::LocalHost));
    station.setHostName(QStringLiteral("bha-1CCAE3700B01"));
    station.setModelType(QStringLiteral("D2101V"));
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << type << sub << qint32(1) << qint32(MyDoorStationItem::DoorStationDoorBird) << station;
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = address;
    request.txType = quint8(MyFrameDecEnum::TXRX_PC_NETWORK);
    return FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, data).toWire();
}

// What a network device answers its dialog's reads of its network settings,
// its sessions, its card log and its cloud link, as one on a network would:
// the dialogs then go on past the first read to what they write on the
// replies. A master answers its own frames; a network module behind it
// (a colour touch screen, a network interface), the frames to its address.
void scriptNetworkReads(FakeMaster& fake, quint32 address, quint8 type)
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = address;
    request.txType = quint8(MyFrameDecEnum::TXRX_PC_NETWORK);
    const bool own = address == fake.absoluteAddress();
    const auto answer = [&](quint8 command, const QByteArray& prefix, quint8 reply, const QByteArray& data) {
        const QList<QByteArray> items{FakeMaster::moduleReplyTo(request, reply, data).toWire()};
        if (own)
            fake.setOwnScriptFor(command, prefix, items);
        else
            fake.setScriptForAddress(address, command, prefix, items);
    };
    for (const auto& entry : FakeMaster::networkMasterAnswers())
        answer(MyFrameDecEnum::COETH, entry.first, MyFrameDecEnum::COETH, entry.second);
    // Two accounts, paged one per read: an administrator with access from
    // Ambervault and an operator, so that the accounts' Edit and Remove have
    // a row to work on.
    QList<MyAceItem> accounts;
    for (const auto& named : {qMakePair(QStringLiteral("installer"), MyAceItem::PermissionAdmin),
                              qMakePair(QStringLiteral("guest"), MyAceItem::PermissionOperator)}) {
        MyAceItem account;
        account.setUserName(named.first);
        account.setPermission(named.second);
        account.setService(named.second == MyAceItem::PermissionAdmin ? 3 : 2);
        accounts << account;
    }
    const char count = char(accounts.size());
    answer(MyFrameDecEnum::COETH, QByteArray(1, char(28)), MyFrameDecEnum::COETH,
           QByteArray(1, char(29)) + count + char(0));
    for (int i = 0; i < accounts.size(); ++i)
        answer(MyFrameDecEnum::COETH, QByteArray(1, char(28)) + char(i + 1), MyFrameDecEnum::COETH,
               QByteArray(1, char(29)) + count + char(i + 1) + MyMasterConfigCodec::accountBlock(accounts.at(i)));
    answer(MyFrameDecEnum::COETHSTAT, QByteArray(), MyFrameDecEnum::COETHSTAT, QByteArray::fromHex("01"));
    for (const quint32 protocol : {MyMasterConfigCodec::ProtocolTcp, MyMasterConfigCodec::ProtocolUdp}) {
        QByteArray sessions;
        QDataStream out(&sessions, QIODevice::WriteOnly);
        out << qint8(type) << qint8(7) << MyMasterConfigCodec::SessionService << protocol << quint32(10)
            << quint32(3);
        answer(MyFrameDecEnum::COASKDATA,
               MyMasterConfigCodec::sessionsCountRequest(type, MyMasterConfigCodec::SessionService, protocol),
               MyFrameDecEnum::CODATA, sessions);
    }
    // An empty card log: its count alone.
    answer(MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(4), MyFrameDecEnum::CODATA,
           QByteArray(1, char(type)) + QByteArray::fromHex("0528000000000000"));
    MyCloudStatus cloud;
    cloud.setAllowed(1);
    cloud.setRegistered(true);
    cloud.setConnected(true);
    cloud.setServer(MyCloudStatus::ProductionServer);
    // The colour touch screen asks its link as sub-command 1, the others as 19 (answered as 21).
    const bool screen = type == QBaseModuleDefs::XOLM05;
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out << qint8(type) << qint8(screen ? 1 : 21);
    out.setByteOrder(QDataStream::BigEndian);
    out << cloud;
    answer(MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(screen ? 1 : 19), MyFrameDecEnum::CODATA,
           record);
}

} // namespace

void Rig::serveMasters()
{
    QList<quint32> addresses = m_generated->getMasterModuleList().keys();
    std::sort(addresses.begin(), addresses.end());
    for (quint32 address : qAsConst(addresses)) {
        MyBaseJervNgModule* master = m_generated->getMasterModuleList().value(address);
        if (!master)
            continue;
        auto fake = std::make_unique<FakeMaster>();
        if (!fake->listen())
            continue;
        fake->setAbsoluteAddress(address);
        fake->setVersionText(FakeVersionText);
        scriptNetworkReads(*fake, address, quint8(master->getModuleType()));
        MyZvComDevice port = master->getAssociatedPort();
        // The fake's address, with the user names and passwords the project
        // gave the master (the keyring then holds them: a step that drops or
        // rewrites them is seen there); a WAN address only where it had one.
        for (const MyZvComDevice::TargetUrl target : {MyZvComDevice::TargetLan, MyZvComDevice::TargetWan}) {
            const QUrl kept = port.getUrl(target, false);
            if (target == MyZvComDevice::TargetWan && kept.userInfo().isEmpty())
                continue;
            QUrl url = fake->tcpUrl();
            if (!kept.userInfo().isEmpty()) {
                url.setUserName(kept.userName(QUrl::FullyDecoded), QUrl::DecodedMode);
                url.setPassword(kept.password(QUrl::FullyDecoded), QUrl::DecodedMode);
            }
            port.setUrl(url, target, true);
        }
        port.setSerial(address);
        port.setModType(MyCustomPortEditor::convertModTypeToFtModType(master->getModuleType()));
        master->setAssociatedPort(port);
        m_masters.push_back(std::move(fake));
    }
    // The bus modules whose dialogs read from them answer through their own
    // master; their hellos carry the version the project holds, which the
    // meters' version check and the DALI interface's hello would otherwise
    // store even on Cancel.
    for (QBaseModule* module : m_generated->getModuleList()) {
        const QBaseModule* master = MyObxManager::getParentXjervConst(module);
        for (const auto& fake : m_masters) {
            if (!master || fake->absoluteAddress() != master->getAbsoluteAdr())
                continue;
            const quint8 major = quint8(module->getVersion().segmentCount() ? module->getVersion().segmentAt(0) : 0);
            fake->addBusModule(module->getAbsoluteAdr(), quint8(module->getModuleType()), major);
            // The network modules behind the master answer their network reads.
            if (module->getModuleType() == QBaseModuleDefs::XOLM05 || module->getModuleType() == QBaseModuleDefs::XUPOK02)
                scriptNetworkReads(*fake, module->getAbsoluteAdr(), quint8(module->getModuleType()));
            // The DALI interface's commissioning finds one LED slave the module lacks.
            if (module->getModuleType() == QBaseModuleDefs::XSELU01) {
                FakeMaster::EmulatedModule& dali = fake->addLightModule(module->getAbsoluteAdr());
                dali.helloVersion = major;
                dali.daliReports = FakeMaster::oneLedSlaveCommissioning();
            }
            // The lamp drivers on a light-bus module answer their version reads.
            if (module->getModuleType() == QBaseModuleDefs::XVEDALO01) {
                for (int index = 0; index < module->getNumberOfIo(); ++index) {
                    const auto* driver = dynamic_cast<const MyBvokIo*>(module->getIo(index));
                    if (driver)
                        fake->addLightBusDriver(driver->getAddress(), quint8(driver->getVersion().majorVersion()));
                }
            }
        }
    }
    writeModuleFonts(*m_generated);
    // The network masters' door-station scans find a station through their
    // master, and a login sent to it brings its information.
    for (QBaseModule* module : m_generated->getModuleList()) {
        const QBaseModule* master = dynamic_cast<MyUpok02Module*>(module) ? MyObxManager::getParentXjervConst(module)
                                                                          : nullptr;
        if (!master)
            continue;
        const quint32 address = module->getAbsoluteAdr();
        const quint8 type = quint8(module->getModuleType());
        for (const auto& fake : m_masters) {
            if (fake->absoluteAddress() != master->getAbsoluteAdr())
                continue;
            // The scan request gets the list; the login, the information.
            const QList<QPair<quint8, quint8>> answers{
                {MyDoorstationScanner::SubRequest, MyDoorstationScanner::SubList},
                {MyDoorstationScanner::SubList, MyDoorstationScanner::SubInfo}};
            for (const auto& answer : answers) {
                fake->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray(1, char(type)) + char(answer.first),
                                   {doorStationAnswer(address, type, answer.second)});
            }
        }
    }
}

bool Rig::connectMasters()
{
    auto* list = m_window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    if (!list)
        return false;
    dsr::Sessions& current = dsr::sessions();
    current.window = nullptr;
    current.masters.clear();
    for (const auto& fake : m_masters) {
        emit list->requestConnect(fake->absoluteAddress(), true);
        const auto confirmed = [this, &fake] {
            const MyTreatComPc* manager = m_window->getTaskManager(fake->absoluteAddress());
            return manager && manager->getSessionIdentity() == MyTreatComPc::IdentityConfirmed
                && !manager->isIdentifying();
        };
        if (!TestMain::waitFor(confirmed, TestMain::scaledMs(30000)))
            return false;
        // A frame left unanswered is given up after short retries, so that
        // no press waits for long.
        MyTreatComPc* manager = m_window->getTaskManager(fake->absoluteAddress());
        manager->setRetryTickMs(2);
        manager->setRetryFloorMs(10);
        // The master keeps the firmware the project gave it (none): the
        // dialogs offer what they offer it without a session.
        manager->setComDeviceVersion(QVersionNumber());
        if (QBaseModule* master = project().getModuleFromAddress(fake->absoluteAddress()))
            master->setOsVersion(QVersionNumber());
        current.masters << fake.get();
    }
    // The colour touch screens and the network masters run the version the
    // fakes answer: their dialogs' status reads store a version read that
    // differs from the project's, even when cancelled (the touch screens'
    // gates its sound tests on it). The touch screens are live on loopback,
    // as the fakes are: a file sent to one (the wallpaper) streams to that
    // address, never to the host name the screen has on a network. The
    // network masters' door-station scan reaches only the fake master.
    const QVersionNumber answered = MyTreatComPc::decodePrj4Version(FakeVersionText);
    QNetworkAddressEntry loopback;
    loopback.setIp(QHostAddress(QHostAddress::LocalHost));
    loopback.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
    for (QBaseModule* module : project().getModuleList()) {
        if (auto* screen = dynamic_cast<MyXolm05Module*>(module)) {
            screen->setOsVersion(answered);
            screen->setCurrentIp(loopback);
        } else if (auto* network = dynamic_cast<MyUpok02Module*>(module)) {
            network->setOsVersion(answered);
        }
    }
    // The installation is in fair-show mode, in which the master dialogs
    // offer the DHCP server's switch; the steps compare with the project as
    // the sessions leave it, and without them it is opened again as it was.
    project().getParamGlobal().setFairshowMode(true);
    current.window = m_window.get();
    // The identifications' last reads answered before any step.
    return dsr::waitForDevices();
}

bool Rig::setSessionsOpen(bool open)
{
    if (open == m_sessionsWanted)
        return true;
    m_sessionsWanted = open;
    if (open) {
        const bool connected = connectMasters();
        restoreSettings();
        unmark();
        // The project as its sessions leave it, which the steps compare with.
        if (connected)
            m_baseline = currentBytes();
        return connected;
    }
    dsr::sessions().window = nullptr;
    dsr::sessions().masters.clear();
    // Opening the project again closes the sessions.
    restore();
    return true;
}

void Rig::setDeviceQuestionsDeclined(bool declined)
{
    dsr::sessions().declined = declined;
}

void Rig::setDevicesFirst(bool first)
{
    dsr::sessions().first = first;
}

void Rig::setOkAfterNested(bool ok)
{
    m_driver->okAfterNested = ok;
}

void Rig::setEditsLeftOut(const QList<int>& places, bool views)
{
    m_driver->valuesLeftOut = places;
    m_driver->viewsLeftOut = views;
}

void Rig::clearDeviceWork()
{
    dsr::Sessions& current = dsr::sessions();
    current.pressed.clear();
    current.unended.clear();
    current.found.clear();
    current.foundFirst.clear();
    for (FakeMaster* master : qAsConst(current.masters))
        master->clearReceived();
}

void Rig::judgeDeviceWork(Outcome& outcome, quint32 ownMaster)
{
    outcome.devicePressed = dsr::sessions().pressed;
    outcome.deviceButtonsFound = dsr::sessions().found;
    outcome.deviceButtonsFound.removeDuplicates();
    outcome.deviceButtonsFirst = dsr::sessions().foundFirst;
    outcome.deviceButtonsFirst.removeDuplicates();
    outcome.deviceFault = m_sessionsWanted && !dsr::sessions().window
        ? QStringLiteral("the sessions to the fake masters did not open again")
        : dsr::deviceFault(project(), ownMaster);
}

MyObxManager& Rig::project()
{
    return *m_window->getObxManager();
}

QByteArray Rig::currentBytes()
{
    return TestObxProject::savedBytes(project());
}

void Rig::unmark()
{
    // Each change of the flag updates the window and its recent files.
    if (project().isModified())
        project().setModified(false);
}

void Rig::restoreSettings()
{
    if (!m_settingsKept || dsr::settingsBytes() == m_settings)
        return;
    const QString path = QDir(QIniSettings::getConfigPath()).filePath(QStringLiteral("qzorvcfg.ini"));
    if (m_settings.isEmpty())
        QFile::remove(path);
    else
        writeFile(path, m_settings);
    // The window's own settings read again, so that its next save (the log
    // number each new session takes) starts from the file put back.
    if (m_window)
        m_window->getSettings().loadSettings();
}

QMap<QString, QString> Rig::heldSecrets()
{
    Keyring held;
    for (MyBaseJervNgModule* master : project().getMasterModuleList()) {
        if (master)
            master->storeCredentials(held);
    }
    return held.secrets;
}

void Rig::keepStores()
{
    m_secrets = m_keyring->secrets;
    m_heldSecrets = heldSecrets();
    m_images = dsr::imagesRows(true);
    m_storesKept = true;
}

QString Rig::storesDifference()
{
    if (!m_storesKept)
        return QString();
    QStringList differences;
    const QByteArray images = dsr::imagesRows(false);
    QByteArray kept;
    {
        // The kept rows without the autoincrement counters.
        QDataStream out(&kept, QIODevice::WriteOnly);
        for (const auto& table : dsr::imagesTables(m_images)) {
            if (table.first != QLatin1String("sqlite_sequence"))
                out << table.first << table.second;
        }
    }
    if (images != kept)
        differences << dsr::imagesDifference(kept, images);
    if (m_keyring->secrets != m_secrets) {
        QStringList keys;
        for (auto it = m_keyring->secrets.cbegin(); it != m_keyring->secrets.cend(); ++it) {
            if (m_secrets.value(it.key(), QStringLiteral("\x01")) != it.value())
                keys << QStringLiteral("+") + it.key();
        }
        for (auto it = m_secrets.cbegin(); it != m_secrets.cend(); ++it) {
            if (!m_keyring->secrets.contains(it.key()))
                keys << QStringLiteral("-") + it.key();
        }
        differences << QStringLiteral("the keyring changed (%1)").arg(keys.join(QLatin1Char(' ')));
    }
    const QMap<QString, QString> held = heldSecrets();
    if (held != m_heldSecrets) {
        QStringList keys;
        for (auto it = m_heldSecrets.cbegin(); it != m_heldSecrets.cend(); ++it) {
            if (held.value(it.key()) != it.value())
                keys << it.key();
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (!m_heldSecrets.contains(it.key()))
                keys << it.key();
        }
        differences << QStringLiteral("the passwords the masters keep changed (%1)").arg(keys.join(QLatin1Char(' ')));
    }
    return differences.join(QStringLiteral("; "));
}

void Rig::restoreStores()
{
    if (!m_storesKept)
        return;
    m_keyring->secrets = m_secrets;
    if (dsr::imagesRows(true) != m_images)
        dsr::putImagesRowsBack(m_images);
}

void Rig::restore()
{
    restoreSettings();
    restoreStores();
    unmark();
    m_driver->outcome = nullptr;
    m_window->openObxFile(m_path);
    unmark();
    // Opening closes the sessions: they are opened again, and what they
    // write into the settings file is put back.
    if (m_sessionsWanted) {
        connectMasters();
        restoreSettings();
        unmark();
    }
    // Opening gives objects new serials and the installation's last serial
    // moves on: the steps compare with the project as just opened.
    m_baseline = currentBytes();
}

QList<Node> Rig::nodes()
{
    const dsr::Objects objects(project());
    QList<Node> all;
    for (Kind kind : everyKind()) {
        for (int index = 0; index < objects.count(kind); ++index) {
            Node node;
            node.kind = kind;
            node.index = index;
            node.key = objects.key(node);
            QString name;
            node.label = objects.name(node, name) ? QStringLiteral("%1 (%2)").arg(node.key, name) : node.key;
            if (kind == Kind::Link) {
                // Links have no name: their ends and action tell them apart.
                const QBaseLink* link = objects.links.at(index);
                const QBaseIo* input = link->getInput();
                const QBaseIo* output = link->getOutputIo();
                node.label = QStringLiteral("%1 (%2 -> %3, action %4)")
                                 .arg(node.key, input ? input->getIoName() : QStringLiteral("-"),
                                      output ? output->getIoName() : QStringLiteral("-"))
                                 .arg(int(link->getAction()));
            }
            all.append(node);
        }
    }
    return all;
}

bool Rig::open(const Node& node, Outcome& outcome)
{
    const dsr::Objects objects(project());
    if (node.index >= objects.count(node.kind)) {
        outcome.notDone = QStringLiteral("no such node in the project");
        return false;
    }
    QNodeData record = objects.record(node);
    if (record.getNodeType() == QNodeData::NodeNone) {
        outcome.notDone = QStringLiteral("no node to open it from");
        return false;
    }
    m_driver->targetDepth = 0;
    m_driver->opener = nullptr;
    if (node.kind == Kind::TempProfile) {
        const int id = objects.profiles.at(node.index)->getId();
        m_driver->targetDepth = 1;
        m_driver->opener = [id](QDialog& window) {
            auto* list = window.findChild<QListView*>(QStringLiteral("listViewProfile"));
            QAbstractItemModel* model = list ? list->model() : nullptr;
            if (!model)
                return;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (model->data(index, Qt::UserRole).toInt() == id)
                    list->setCurrentIndex(index);
            }
            QMetaObject::invokeMethod(&window, "cb_action_triggered_go_to_temperature_profile_window");
        };
    }
    if (node.kind == Kind::Link || node.kind == Kind::RegulationLink) {
        // As a double-click in the input tree.
        auto* tree = m_window->findChild<MyTreeWidget*>(QStringLiteral("inputTree"));
        if (QTreeWidgetItem* item = tree ? tree->findItemWithQNodeData(&record) : nullptr) {
            emit tree->itemDoubleClicked(item, 0);
            dsr::settle();
            return true;
        }
    }
    m_window->editNodeIo(&record);
    dsr::settle();
    return true;
}

QByteArray Rig::startSecondOpening(const Outcome& first, Outcome& reopened)
{
    // Opened again as the first opening left the project (its settings and
    // stores put back), and given an untouched OK.
    reopened = Outcome();
    reopened.firstResult = first.result;
    reopened.firstShownAtOpening = first.shownAtOpening;
    reopened.firstShownAtOk = first.shownAtOk;
    restoreSettings();
    restoreStores();
    return currentBytes();
}

Outcome Rig::run(const Node& node, Step step, const Writers& writers, QList<int> first, Outcome* reopened,
                 const QList<Edit>& edits, const QStringList& declined)
{
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    unmark();
    clearDeviceWork();
    // The master the node's frames may reach: its module's.
    const auto masterOf = [this](const Node& opened) {
        const dsr::Objects objects(project());
        const QBaseModule* module = nullptr;
        if (opened.kind == Kind::Module && opened.index < objects.modules.size())
            module = objects.modules.at(opened.index);
        else if (opened.kind == Kind::Io && opened.index < objects.ios.size())
            module = objects.ios.at(opened.index)->getModule();
        const QBaseModule* master = module ? MyObxManager::getParentXjervConst(module) : nullptr;
        return master ? master->getAbsoluteAdr() : quint32(0);
    };
    m_ownMaster = masterOf(node);
    QByteArray expected = m_baseline;
    m_driver->step = step;
    m_driver->outcome = nullptr;
    if (step == Step::RenameOk) {
        const dsr::Objects objects(project());
        QString name;
        if (node.index >= objects.count(node.kind) || !objects.name(node, name)) {
            outcome.notDone = QStringLiteral("the node has no name");
            return outcome;
        }
        // The project where only that name changed, through the model.
        m_driver->oldName = name;
        m_driver->newName = QStringLiteral("Sweep");
        objects.setName(node, m_driver->newName);
        expected = currentBytes();
        objects.setName(node, name);
        unmark();
    }
    m_driver->noteShown = reopened != nullptr;
    m_driver->okByReturn = m_okByReturn && step == Step::UntouchedOk && !reopened;
    QByteArray after = openOnce(node, step, writers, first, expected, outcome, edits, declined);
    m_driver->okByReturn = false;
    if (reopened) {
        const QByteArray left = startSecondOpening(outcome, *reopened);
        if (m_ownerFinder)
            reopened->reopenedOwner = m_ownerFinder(project(), left, node);
        unmark();
        m_driver->putBack = m_editsPutBack && step == Step::EditedCancel;
        m_driver->okByReturn = true;
        after = openOnce(node, Step::UntouchedOk, writers, QList<int>(), left, *reopened, {}, {});
        m_driver->putBack = false;
        m_driver->okByReturn = false;
    }
    if (m_nextObject && m_nextOutcome) {
        const QByteArray left = startSecondOpening(reopened ? *reopened : outcome, *m_nextOutcome);
        if (m_ownerFinder)
            m_nextOutcome->reopenedOwner = m_ownerFinder(project(), left, *m_nextObject);
        unmark();
        m_ownMaster = masterOf(*m_nextObject);
        m_driver->okByReturn = true;
        after = openOnce(*m_nextObject, Step::UntouchedOk, writers, QList<int>(), left, *m_nextOutcome, {}, {});
        m_driver->okByReturn = false;
    }
    m_driver->noteShown = false;
    bool restored = after == m_baseline;
    if (!restored && step == Step::RenameOk && outcome.difference.isEmpty()) {
        // Only the name changed: the model takes the old one back, cheaper
        // than opening the project again.
        const dsr::Objects objects(project());
        objects.setName(node, m_driver->oldName);
        restored = currentBytes() == m_baseline;
    }
    const qint64 stepTime = clock.elapsed();
    if (!restored)
        restore();
    restoreSettings();
    restoreStores();
    unmark();
    if (dsr::sweepTraced())
        qDebug().noquote() << "sweep time" << stepTime << clock.elapsed() - stepTime << node.key;
    return outcome;
}

QByteArray Rig::openOnce(const Node& node, Step step, const Writers& writers, const QList<int>& first,
                         const QByteArray& expected, Outcome& outcome, const QList<Edit>& edits,
                         const QStringList& declined)
{
    m_driver->step = step;
    const QByteArray settings = dsr::settingsBytes();
    m_driver->outcome = &outcome;
    m_driver->firstControls = first;
    m_driver->edits = step == Step::UntouchedOk ? edits : QList<Edit>();
    m_driver->declined = step == Step::UntouchedOk ? declined : QStringList();
    dsr::writers() = writers;
    dsr::writersPressed().clear();
    dsr::selectionsNoted().clear();
    open(node, outcome);
    // The work the step started ends within it, and counts as its own.
    if (dsr::sessions().window && !dsr::waitForDevices())
        dsr::sessions().unended << QStringLiteral("the step");
    m_driver->firstControls.clear();
    m_driver->edits.clear();
    m_driver->declined.clear();
    dsr::writers() = Writers();
    outcome.writersPressed = dsr::writersPressed();
    outcome.selections = dsr::selectionsNoted();
    m_driver->outcome = nullptr;
    judgeDeviceWork(outcome, m_ownMaster);
    const QByteArray settingsAfter = dsr::settingsBytes();
    outcome.settingsChanged = settingsAfter != settings;
    if (outcome.settingsChanged)
        outcome.settingsLines = dsr::settingsDifference(settings, settingsAfter);
    outcome.storesDifference = storesDifference();
    const bool modified = project().isModified();
    outcome.modified = modified;
    const QByteArray after = currentBytes();
    // A rename's expected bytes hold the new name; unchanged is as opened.
    outcome.changedProject = after != (step == Step::RenameOk ? m_baseline : expected);
    if (outcome.dialogs.isEmpty() && outcome.notDone.isEmpty())
        outcome.notDone = QStringLiteral("no dialog opened");
    if (step == Step::RenameOk && outcome.notDone.isEmpty() && outcome.result == QDialog::Accepted) {
        // The field that showed the name may be another object's (one named
        // alike): the rename then never was the node's.
        const dsr::Objects objects(project());
        QString name;
        if (node.index < objects.count(node.kind) && objects.name(node, name) && name != m_driver->newName
            && name == m_driver->oldName)
            outcome.notDone = QStringLiteral("the field showing the name is another object's: the node kept its name");
    }
    if (outcome.notDone.isEmpty()) {
        dsr::compareSaved(outcome, expected, after);
        // The window marks the project modified when a dialog is accepted.
        const bool accepted = outcome.result == QDialog::Accepted;
        if (outcome.difference.isEmpty() && step == Step::RenameOk && !accepted)
            outcome.difference = QStringLiteral("the rename was not accepted");
        if (outcome.difference.isEmpty() && step == Step::UntouchedOk && !accepted)
            outcome.difference = QStringLiteral("the untouched OK was not accepted");
        // An accepted edited OK writes what was edited: the step's verdict
        // judges it.
        if (outcome.difference.isEmpty() && outcome.settingsChanged)
            outcome.difference = dsr::settingsDifference(settings, settingsAfter);
        // A dialog run inside another leaves the flag to the outer one.
        if (outcome.difference.isEmpty() && m_driver->targetDepth == 0 && modified != accepted)
            outcome.difference = QStringLiteral("modified flag %1 after a dialog %2")
                                     .arg(modified)
                                     .arg(accepted ? QStringLiteral("accepted") : QStringLiteral("not accepted"));
    }
    return after;
}

Outcome Rig::runWindow(const WindowAction& open, Step step, const WindowAction& prepare, const Writers& writers,
                       const QList<int>& first, Outcome* reopened, quint32 ownMaster)
{
    Outcome outcome;
    if (prepare)
        prepare(*m_window);
    unmark();
    clearDeviceWork();
    const QByteArray expected = prepare ? currentBytes() : m_baseline;
    m_driver->noteShown = reopened != nullptr;
    m_driver->okByReturn = m_okByReturn && step == Step::UntouchedOk && !reopened;
    openWindowOnce(open, step, writers, first, expected, outcome, ownMaster);
    m_driver->okByReturn = false;
    if (reopened) {
        const QByteArray left = startSecondOpening(outcome, *reopened);
        unmark();
        clearDeviceWork();
        m_driver->putBack = m_editsPutBack && step == Step::EditedCancel;
        m_driver->okByReturn = true;
        openWindowOnce(open, Step::UntouchedOk, writers, QList<int>(), left, *reopened, ownMaster);
        m_driver->putBack = false;
        m_driver->okByReturn = false;
    }
    m_driver->noteShown = false;
    // A window may leave state the file does not show (image keys, the
    // trees): the next step starts from the baseline bytes.
    restore();
    return outcome;
}

void Rig::openWindowOnce(const WindowAction& open, Step step, const Writers& writers, const QList<int>& first,
                         const QByteArray& expected, Outcome& outcome, quint32 ownMaster)
{
    const QByteArray settings = dsr::settingsBytes();
    m_driver->step = step;
    m_driver->targetDepth = 0;
    m_driver->opener = nullptr;
    m_driver->outcome = &outcome;
    m_driver->firstControls = first;
    dsr::writers() = writers;
    dsr::writersPressed().clear();
    QList<QWidget*> shownBefore;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shownBefore.append(widget);
    }
    open(*m_window);
    // Before any event runs, so that the watchdog does not take it.
    QList<QPointer<QDialog>> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && !shownBefore.contains(dialog))
            shown.append(dialog);
    }
    // A dialog closed by the step may be deleted with the ones it opened.
    for (const QPointer<QDialog>& dialog : qAsConst(shown)) {
        if (!dialog || !dialog->isVisible())
            continue;
        dsr::DeletionHold hold;
        dialog->installEventFilter(&hold);
        m_driver->exec(dialog.data());
        if (!dialog)
            continue;
        dialog->removeEventFilter(&hold);
        if (hold.held)
            dialog->deleteLater();
    }
    dsr::settle();
    if (dsr::sessions().window && !dsr::waitForDevices())
        dsr::sessions().unended << QStringLiteral("the step");
    m_driver->firstControls.clear();
    dsr::writers() = Writers();
    outcome.writersPressed = dsr::writersPressed();
    m_driver->outcome = nullptr;
    judgeDeviceWork(outcome, ownMaster);
    const QByteArray settingsAfter = dsr::settingsBytes();
    outcome.settingsChanged = settingsAfter != settings;
    if (outcome.settingsChanged)
        outcome.settingsLines = dsr::settingsDifference(settings, settingsAfter);
    outcome.storesDifference = storesDifference();
    outcome.modified = project().isModified();
    const QByteArray after = currentBytes();
    outcome.changedProject = after != expected;
    if (outcome.dialogs.isEmpty() && outcome.notDone.isEmpty())
        outcome.notDone = QStringLiteral("no dialog opened");
    dsr::compareSaved(outcome, expected, after);
    if (outcome.difference.isEmpty() && outcome.settingsChanged)
        outcome.difference = dsr::settingsDifference(settings, settingsAfter);
}

void Rig::setDeclineAnswers(const QList<int>& buttons)
{
    m_driver->declineAnswers = buttons;
}

namespace {

// A widget's place under the dialog: its object name, else its class and
// its place among its unnamed siblings of that class, down from the dialog.
QString widgetPath(const QWidget* widget, const QWidget* top)
{
    QStringList parts;
    for (const QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty() || part.startsWith(QLatin1String("qt_"))) {
            const char* className = w->metaObject()->className();
            int place = 0;
            if (const QWidget* parent = w->parentWidget()) {
                for (const QObject* sibling : parent->children()) {
                    if (sibling == w)
                        break;
                    const auto* other = qobject_cast<const QWidget*>(sibling);
                    if (other && other->objectName() == w->objectName()
                        && qstrcmp(other->metaObject()->className(), className) == 0)
                        ++place;
                }
            }
            part = QStringLiteral("%1%2#%3").arg(w->objectName(), QString::fromLatin1(className)).arg(place);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// A view's first rows, as shown: their texts, and apart, each cell's check
// state ('-' for a cell without one).
QPair<QString, QString> viewRows(const QAbstractItemView& view)
{
    constexpr int MostRows = 64;
    constexpr int MostColumns = 12;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return {};
    QStringList rows;
    QString checks;
    const int count = std::min(model->rowCount(view.rootIndex()), MostRows);
    const int columns = std::min(model->columnCount(view.rootIndex()), MostColumns);
    for (int row = 0; row < count; ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            cells << index.data(Qt::DisplayRole).toString();
            const QVariant check = index.data(Qt::CheckStateRole);
            checks += check.isValid() ? QString::number(check.toInt()) : QStringLiteral("-");
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    rows << QStringLiteral("(%1 rows)").arg(model->rowCount(view.rootIndex()));
    return {rows.join(QLatin1Char('\n')), checks};
}

// The check states of a view's cells (viewRows()) differ where both have one:
// a check box set on a cell that had none is the sweep's edit, not a value.
bool checksDiffer(const QString& before, const QString& after)
{
    for (int i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (before.at(i) != QLatin1Char('-') && after.at(i) != QLatin1Char('-') && before.at(i) != after.at(i))
            return true;
    }
    return false;
}

const QLatin1String ChecksKey("|checks");
// A greyed widget's value: the user sees it, yet cannot change it.
const QLatin1String GreyedKey("|greyed");

// What a value widget shows; null for a widget that shows no value of its
// own (a combo box's or spin box's parts, a scroll bar...).
QString shownValue(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return QString();
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text().isNull() ? QStringLiteral("") : line->text();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return text->toPlainText().isNull() ? QStringLiteral("") : text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText().isNull() ? QStringLiteral("") : plain->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        return spin->text().isNull() ? QStringLiteral("") : spin->text();
    // An editable combo box shows its text, which need not be its current
    // entry's: the entry is the first showing that text.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        return QStringLiteral("%1 (%2)").arg(combo->currentText()).arg(combo->findText(combo->currentText()));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return QStringLiteral("%1 (%2)").arg(combo->currentText()).arg(combo->currentIndex());
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return static_cast<QAbstractButton*>(widget)->isChecked() ? QStringLiteral("checked")
                                                                   : QStringLiteral("unchecked");
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (!group->isCheckable())
            return QString();
        return group->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (qobject_cast<QScrollBar*>(slider))
            return QString();
        return QString::number(slider->value());
    }
    return QString();
}

// A widget named by one of forgiven: its path, or the path's last parts
// ("tabCam/timeEdit"), or a part it lies under ("voiceAssistWidget/").
bool forgivenPath(QString path, const QStringList& forgiven)
{
    if (path.endsWith(ChecksKey))
        path.chop(ChecksKey.size());
    if (path.endsWith(GreyedKey))
        path.chop(GreyedKey.size());
    for (const QString& entry : forgiven) {
        if (entry.endsWith(QLatin1Char('/'))) {
            if (path.startsWith(entry) || path.contains(QLatin1Char('/') + entry))
                return true;
        } else if (path == entry || path.endsWith(QLatin1Char('/') + entry)) {
            return true;
        }
    }
    return false;
}

} // namespace

QMap<QString, QString> shownValues(QDialog& dialog)
{
    QMap<QString, QString> values;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!dsr::seenByUser(widget, &dialog))
            continue;
        // Not isEnabledTo(): an unticked group box disables its children
        // without the flag it reads.
        const QLatin1String greyed = !widget->isEnabled() && dialog.isEnabled() ? GreyedKey : QLatin1String("");
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && !qobject_cast<QHeaderView*>(view)) {
            const QString path = widgetPath(widget, &dialog) + greyed;
            const QPair<QString, QString> rows = viewRows(*view);
            values.insert(path, rows.first);
            values.insert(path + ChecksKey, rows.second);
            continue;
        }
        const QString value = shownValue(widget);
        if (!value.isNull())
            values.insert(widgetPath(widget, &dialog) + greyed, value);
    }
    return values;
}

QStringList shownDifferences(const QMap<QString, QString>& before, const QMap<QString, QString>& after,
                             const QStringList& forgiven)
{
    QStringList found;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend() || now.value() == it.value() || forgivenPath(it.key(), forgiven))
            continue;
        if (it.key().endsWith(ChecksKey) && !checksDiffer(it.value(), now.value()))
            continue;
        const auto shown = [](const QString& value) { return QString(value.left(200)).replace(QLatin1Char('\n'), QLatin1String("\\n")); };
        found << QStringLiteral("%1 showed \"%2\", now \"%3\"").arg(it.key(), shown(it.value()), shown(now.value()));
    }
    return found;
}

QString shownAgainFault(Step second, const Outcome& reopened, const QStringList& forgiven)
{
    const bool accepted = second == Step::OkReopenOk && reopened.firstResult == QDialog::Accepted;
    QMap<QString, QString> left = accepted ? reopened.firstShownAtOk : reopened.firstShownAtOpening;
    if (left.isEmpty() || reopened.shownAtOpening.isEmpty())
        return QString();
    // A greyed widget is held to what an accepted OK stored, and only where
    // the first opening showed it alike as it opened and at its OK: a greyed
    // panel that follows a selection shows what is selected, which is not
    // stored, and which a new opening may choose otherwise. After a Cancel
    // the bytes are compared whole, and no edit reached a greyed widget.
    for (auto it = left.begin(); it != left.end();) {
        const QString key = it.key().endsWith(ChecksKey) ? it.key().chopped(ChecksKey.size()) : it.key();
        const bool loose = key.endsWith(GreyedKey)
                           && (!accepted || reopened.firstShownAtOpening.value(it.key()) != it.value());
        it = loose ? left.erase(it) : std::next(it);
    }
    const QStringList differences = shownDifferences(left, reopened.shownAtOpening, forgiven);
    if (differences.isEmpty())
        return QString();
    return QStringLiteral("opened again, it shows another value than %1: %2")
        .arg(accepted ? QStringLiteral("its accepted OK was pressed on") : QStringLiteral("it showed as it first opened"),
             differences.mid(0, 8).join(QStringLiteral(" | ")));
}

QStringList titleFaults(const Outcome& outcome)
{
    QStringList found;
    for (const ShownWindow& window : outcome.windows) {
        const QString fault = TestWindowTitle::titleFault(window.title);
        if (!fault.isEmpty())
            found << QStringLiteral("window %1 \"%2\": %3").arg(window.name, window.title, fault);
        const int needed = MyWindowTitle::neededWidth(window.title);
        if (fault.isEmpty() && window.width < needed)
            found << QStringLiteral("window %1 \"%2\": cut at %3 px, needs %4")
                         .arg(window.name, window.title)
                         .arg(window.width)
                         .arg(needed);
    }
    for (int i = 0; i < outcome.boxTitles.size(); ++i) {
        MyUserQuestion::Question question;
        question.title = outcome.boxTitles.at(i);
        question.text = outcome.asked.value(i);
        const QString fault = TestWindowTitle::boxFault(question);
        if (!fault.isEmpty())
            found << fault;
    }
    return found;
}

QSet<int> pictureNumbers(MyObxManager& project)
{
    QSet<int> numbers;
    for (QBaseModule* module : project.getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            if (QBaseIo* io = module->getIo(index)) {
                for (int slot = 0; slot < 4; ++slot)
                    numbers.insert(io->getImage(slot));
            }
        }
        if (auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module)) {
            for (MyRoomObject* room : screen->getScreenLayout().getAllRoomFloorList())
                numbers.insert(room->getIdPicture());
        }
    }
    for (QVarObj* variable : project.getVariableList()) {
        for (int slot = 0; slot < 2; ++slot)
            numbers.insert(variable->getImage(slot));
    }
    for (int index = 0; index < project.getMemoCount(); ++index) {
        if (QMemoObj* memo = project.getMemo(index)) {
            for (int slot = 0; slot < 2; ++slot)
                numbers.insert(memo->getImage(slot));
        }
    }
    for (QHorlObj* clock : project.getClockList())
        numbers.insert(clock->getImage(0));
    for (MyRoomObject* room : project.getHouseLayoutRef().getAllRoomFloorList())
        numbers.insert(room->getIdPicture());
    return numbers;
}

void addProjectPictures(ImagesDbFixture& images, MyObxManager& project)
{
    ObxDbImagesManager manager;
    for (int number : pictureNumbers(project)) {
        const QString name = myDbUtils::imageFileName(number);
        manager.insertImageWithoutBlob(images.writeImage(QStringLiteral("pictures/") + name), name);
    }
}

QString Rig::reopenedDifference()
{
    const QString saved = TestObxProject::savedDifference(m_baseline, currentBytes());
    if (!saved.isEmpty())
        return saved;
    return TestObxProject::reopenedDifference(project(), *m_generated);
}

} // namespace DialogSweep
