/*
 * Builds a table cell that edits what one output does in a scene, working on its own copy of the
 * scene item. The constructor copies the row's item and lets the output's type choose the entries
 * of the action combo and the editors below it, which are preloaded from the copy. Each change of
 * the combo writes the action code into the copy, shows the editors that belong to it and signals
 * the size the cell needs. Editor values are read only in getData(), which returns the updated
 * copy; the scene is not written here.
 */
#include "gui/links/mycomboboxtableitem.h"

#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtextoutputio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/objects/qambscene.h"
#include "core/objects/qvarobj.h"
#include "core/params/qparamsound.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/widgetutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace comboboxtableitem {

// Link commands a scene item stores as its action.
enum Action : int {
    // The codes are kept as combo data and compared with the stored action, so changing a number
    // would stop existing items from being recognised. They must fit in a byte, because the action
    // is set through a quint8 cast. Zero is also what an empty combo yields.
    ScNone = 0,
    ScOn = 2,
    ScOff = 3,
    ScDimValue = 5,
    ScUp = 10,
    ScDown = 11,
    ScSendText = 18,
    ScSoundSource = 25,
    ScSoundOff = 28,
    ScSoundVolume = 31,
    ScSoundStation = 37,
    ScDmxOn = 68,
    ScDmxOff = 69,
    ScDmxValue = 71,
    ScSoundOn = 79,
};

// Scene durations are capped at 12 h.
constexpr int CellMaxSeconds = 43200;
// Counted in QString characters, not in bytes of an encoding.
constexpr int CellMaxTextLength = 32;
// Size the cells without value editors ask for.
constexpr int CellPlainHeight = 38;
// Used with the height above for kinds that have only the combo, where no layout needs measuring.
constexpr int CellPlainWidth = 104;

} // namespace comboboxtableitem

using namespace comboboxtableitem;

// Runs in a fixed order: copy the item, build the entries and editors, connect the combo, then
// select the stored action. The builders preload from the copied item, so the copy has to come
// first.
MyComboBoxTableItem::MyComboBoxTableItem(QWidget* parent, QBaseIo* output, QAmbScene* scene, int row, int col,
                                         MyObxManager* project)
    : QWidget(parent)
    , m_parent(parent)
    , m_output(output)
    , m_scene(scene)
    , m_project(project)
    , m_row(row)
    , m_col(col)
{
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("comboAction"));
    // With any pointer missing, the cell ends as a hidden combo with no layout and no connection,
    // so it never signals.
    if (!parent || !output || !scene || !project) {
        m_combo->hide();
        return;
    }
    // If the scene has no item for the row, m_item keeps its default state and the cell starts
    // from that.
    if (const MySceneItemData* item = scene->getSceneItemData(row))
        m_item = *item;
    m_layout = new QVBoxLayout(this);

    switch (output->getQBaseIoType()) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
        buildDimmer();
        break;
    case QBaseIoDefs::TypeStringOutputIo:
        buildText();
        break;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        m_kind = Kind::Shutter;
        addEntry(tr("None"), ScNone);
        addEntry(tr("Up"), ScUp);
        addEntry(tr("Down"), ScDown);
        placeCombo();
        break;
    case QBaseIoDefs::TypeVarObj:
        // A false result, here or from buildSound(), leaves before the combo is connected, so the
        // copied item keeps the action it was loaded with.
        if (!buildVariable())
            return;
        break;
    case QBaseIoDefs::TypeSoundIo:
        if (!buildSound())
            return;
        break;
    case QBaseIoDefs::TypeDmxIo:
        m_kind = Kind::Dmx;
        addEntry(tr("None"), ScNone);
        addEntry(tr("Value"), ScDmxValue);
        placeCombo();
        displayDmxLayout(m_layout);
        break;
    case QBaseIoDefs::TypeRgbwIo:
        buildRgbw();
        break;
    default:
        m_kind = Kind::Other;
        addEntry(tr("None"), ScNone);
        addEntry(tr("On"), ScOn);
        addEntry(tr("Off"), ScOff);
        placeCombo();
        break;
    }

    m_combo->setCurrentIndex(0);
    // Connected only after the entries are in. Adding the first entry to an empty combo already
    // changes its index, so an earlier connection would run the slot during the build and
    // overwrite the stored action with "None" before the editors were preloaded.
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyComboBoxTableItem::currentComboChanged);
    // Selecting the stored entry runs the slot, which shows the matching editors. For a dimmer
    // with action 5 the lookup gives index 3, and the value and time fields appear. It gives -1
    // when this output does not offer the action; the combo then stays on its first entry and the
    // copy keeps its action.
    const int stored = m_combo->findData(int(m_item.getAction()));
    if (stored >= 0)
        m_combo->setCurrentIndex(stored);
}

void MyComboBoxTableItem::addEntry(const QString& text, int code)
{
    // The code travels as the entry's data because the visible text is translated and cannot
    // identify the action.
    m_combo->addItem(text, code);
}

void MyComboBoxTableItem::placeCombo()
{
    m_layout->addWidget(m_combo);
}

// The label has no parent at first; it becomes a child of the cell when the caller adds the grid
// to m_layout. The same holds for addSpinBox().
QLabel* MyComboBoxTableItem::addLabel(QGridLayout* grid, const QString& text, int row, int column)
{
    auto* label = new QLabel(text);
    grid->addWidget(label, row, column);
    return label;
}

QSpinBox* MyComboBoxTableItem::addSpinBox(QGridLayout* grid, int maximum, int row, int column)
{
    auto* spin = new QSpinBox();
    // The range also limits what is preloaded: a stored value above the maximum is shown as the
    // maximum.
    spin->setRange(0, maximum);
    grid->addWidget(spin, row, column);
    return spin;
}

void MyComboBoxTableItem::buildDimmer()
{
    m_kind = Kind::Dimmer;
    addEntry(tr("None"), ScNone);
    addEntry(tr("On"), ScOn);
    addEntry(tr("Off"), ScOff);
    addEntry(tr("Dimmer value"), ScDimValue);
    placeCombo();
    auto* grid = new QGridLayout();
    m_labelValue = addLabel(grid, tr("Value"), 0, 0);
    m_spinValue = addSpinBox(grid, 100, 0, 1);
    m_spinValue->setObjectName(QStringLiteral("spinValue"));
    m_labelTime = addLabel(grid, QStringLiteral("Time"), 1, 0);
    m_timeEdit = new QTimeEdit();
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // Matches CellMaxSeconds, so the field cannot offer more than getData() keeps.
    m_timeEdit->setMaximumTime(QTime(12, 0, 0));
    grid->addWidget(m_timeEdit, 1, 1);
    grid->setVerticalSpacing(0);
    m_layout->addLayout(grid);
    // The parameters are read only for this action, since other actions give the same bytes
    // another meaning.
    if (m_item.getAction() == ScDimValue) {
        m_spinValue->setValue(m_item.getParam0());
        // The duration is split over two bytes, low byte first: 160 and 15 give 160 + 256 * 15 =
        // 4000 seconds, shown as 01:06:40.
        m_timeEdit->setTime(QTime(0, 0).addSecs(m_item.getParam1() + 256 * m_item.getParam2()));
    }
}

void MyComboBoxTableItem::buildText()
{
    m_kind = Kind::Text;
    addEntry(tr("None"), ScNone);
    addEntry(tr("Send text"), ScSendText);
    placeCombo();
    auto* grid = new QGridLayout();
    m_combo2 = new QComboBox();
    m_combo2->setObjectName(QStringLiteral("comboText"));
    // Editable, so the user can pick a known text or type a new one; the stored text is also shown
    // when it is not in the list.
    m_combo2->setEditable(true);
    grid->addWidget(m_combo2, 0, 0);
    grid->setHorizontalSpacing(0);
    m_layout->addLayout(grid);
    auto* textOutput = dynamic_cast<QTextOutputIo*>(m_output);
    if (!textOutput) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycomboboxtableitem TextOutputIo not found") << "TextOutputIo not found";
        return;
    }
    m_combo2->addItems(textOutput->getTextList());
    if (m_item.getText())
        m_combo2->setCurrentText(m_item.getText()->getCurrentText());
}

bool MyComboBoxTableItem::buildVariable()
{
    m_kind = Kind::Variable;
    auto* variable = dynamic_cast<QVarObj*>(m_output);
    if (!variable) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem Io is not a variable") << "Io is not a variable";
        return false;
    }
    // Kind 0 is switched on and off, kind 1 takes a number; isNumericVariable() relies on the same
    // code 1.
    if (variable->getTypeofVariable() == 0) {
        addEntry(tr("None"), ScNone);
        addEntry(tr("On"), ScOn);
        addEntry(tr("Off"), ScOff);
        placeCombo();
    } else if (variable->getTypeofVariable() == 1) {
        addEntry(tr("None"), ScNone);
        addEntry(tr("Value"), ScDimValue);
        placeCombo();
        auto* grid = new QGridLayout();
        m_labelValue = addLabel(grid, tr("Value"), 0, 0);
        // The maximum is taken as one byte, like the value that getData() stores.
        m_spinValue = addSpinBox(grid, quint8(variable->getMaxi()), 0, 1);
        m_spinValue->setObjectName(QStringLiteral("spinValue"));
        grid->setVerticalSpacing(0);
        m_layout->addLayout(grid);
        if (m_item.getAction() == ScDimValue)
            m_spinValue->setValue(m_item.getParam0());
    } else {
        // No entry for another kind of variable: the empty combo stays out.
        m_combo->hide();
    }
    // Also true when the combo was hidden: the constructor goes on, finds no entry to select and
    // the empty combo keeps index -1.
    return true;
}

bool MyComboBoxTableItem::buildSound()
{
    m_kind = Kind::Sound;
    auto* sound = dynamic_cast<QSoundIo*>(m_output);
    if (!sound) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem Error: Io is not a QSoundIo")
            << "Error: Io is not a QSoundIo";
        m_combo->hide();
        return false;
    }
    m_comboStation = new QComboBox();
    m_comboStation->setObjectName(QStringLiteral("comboStation"));
    // The stations are read before the actions are added, because "Station selection" is offered
    // only when there is at least one.
    fillStations();

    addEntry(tr("None"), ScNone);
    addEntry(tr("On"), ScSoundOn);
    addEntry(tr("Off"), ScSoundOff);
    addEntry(tr("Volume"), ScSoundVolume);
    if (m_comboStation->count() > 0)
        addEntry(tr("Station selection"), ScSoundStation);
    addEntry(tr("Source selection"), ScSoundSource);
    placeCombo();

    auto* ampli = dynamic_cast<QAmpliModule*>(sound->getModule());
    if (!ampli) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycomboboxtableitem Unable to convert QBaseModule to")
            << "Unable to convert QBaseModule to QAmpliModule";
        // The combo is in no layout yet and has no parent, so nothing else would delete it. The
        // pointer is cleared because later code tests it.
        delete m_comboStation;
        m_comboStation = nullptr;
        return false;
    }
    m_combo2 = new QComboBox();
    m_combo2->setObjectName(QStringLiteral("comboSource"));
    m_combo2->addItem(tr("Tuner"), 4);
    const QParamSound& param = ampli->getParamConst();
    // The data is the source's number, not its row: tuner is 4 and the auxiliary inputs are 0 to
    // 3. With only input 2 enabled, the rows hold 4 and 2, so disabled inputs do not shift the
    // stored numbers.
    for (int aux = 0; aux < 4; ++aux) {
        if (param.getAuxEnable(aux))
            m_combo2->addItem(param.getAuxName(aux), aux);
    }
    auto* grid = new QGridLayout();
    grid->addWidget(m_combo2, 0, 0);
    grid->addWidget(m_comboStation, 0, 1);
    m_labelValue = addLabel(grid, tr("Volume"), 1, 0);
    m_spinValue = addSpinBox(grid, 100, 1, 1);
    m_spinValue->setObjectName(QStringLiteral("spinValue"));
    grid->setHorizontalSpacing(0);
    m_layout->addLayout(grid);

    // Parameter 0 is a volume for one action and a source for another, so only the editor of the
    // stored action is filled from it.
    if (m_item.getAction() == ScSoundVolume)
        m_spinValue->setValue(m_item.getParam0());
    else if (m_item.getAction() == ScSoundStation)
        setComboVal(m_comboStation, m_item.getIdStation());
    else if (m_item.getAction() == ScSoundSource)
        setComboVal(m_combo2, m_item.getParam0());
    return true;
}

void MyComboBoxTableItem::fillStations()
{
    // The unchecked cast relies on buildSound() having verified the type before calling.
    const auto* sound = static_cast<const QSoundIo*>(m_output);
    MyGlobalData& tables = m_project->getGlobalData();
    MyStationClass station;
    // Group 0 means no restriction: the whole station table is listed by offset, with the
    // station's id as data.
    if (sound->getStationGroupId() == 0) {
        const int count = tables.getItemCount(MyGlobalData::TableStation);
        for (int offset = 0; offset < count; ++offset) {
            if (tables.getStationByOffset(station, offset))
                m_comboStation->addItem(station.getName(), station.getId());
        }
        return;
    }
    const MyStationGroupClass* group = tables.getStationGroupPointer(sound->getStationGroupId());
    // An unknown group leaves the list empty, and the station action is then not offered.
    if (!group)
        return;
    // Keeps the order of the group and skips ids for which no station is found.
    for (int id : group->stationIds) {
        if (tables.getStation(station, id))
            m_comboStation->addItem(station.getName(), station.getId());
    }
}

void MyComboBoxTableItem::buildRgbw()
{
    m_kind = Kind::Rgbw;
    addEntry(tr("None"), ScNone);
    addEntry(tr("On"), ScDmxOn);
    addEntry(tr("Off"), ScDmxOff);
    addEntry(tr("Value"), ScDmxValue);
    placeCombo();
    auto* grid = new QGridLayout();
    const QString names[] = {tr("Red"), tr("Green"), tr("Blue"), tr("White")};
    for (int color = 0; color < 4; ++color) {
        m_colorLabels.append(addLabel(grid, names[color], color, 0));
        m_colorSpins.append(addSpinBox(grid, 255, color, 1));
    }
    m_whiteChannel = new QCheckBox(tr("White channel"));
    m_whiteChannel->setObjectName(QStringLiteral("checkWhiteChannel"));
    // Shares the cell of the "White" label at row 3, column 0. This works because
    // currentComboChanged() shows the colour rows only for "Value" and this box only for the other
    // actions.
    grid->addWidget(m_whiteChannel, 3, 0);
    grid->setVerticalSpacing(0);
    m_layout->addLayout(grid);

    if (m_item.getAction() == ScDmxValue) {
        // Byte 0 of an RGBW value is its kind; the colours follow.
        const QByteArray value = m_item.getDmxValue();
        // Missing bytes load as 0, and the cast keeps bytes above 127 from turning negative. The
        // bytes 6, 255, 128 give red 255, green 128, blue 0 and white 0.
        for (int color = 0; color < 4; ++color)
            m_colorSpins[color]->setValue(value.size() > color + 1 ? quint8(value.at(color + 1)) : 0);
    } else if (m_item.getAction() == ScDmxOn || m_item.getAction() == ScDmxOff) {
        // Only 1 means without the white channel; any other value ticks the box. getData() writes
        // 2 or 1 accordingly.
        m_whiteChannel->setChecked(m_item.getParam0() != 1);
    }
}

// Builds one row per channel: the check box says whether the scene drives the channel, the spin
// box holds its level. Unlike an RGBW value, the stored bytes start with channel 0 and have no
// leading kind byte.
void MyComboBoxTableItem::displayDmxLayout(QVBoxLayout* layout)
{
    auto* dmx = dynamic_cast<QDmxIo*>(m_output);
    if (!dmx) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem Io is not a QDmxIo *") << "Io is not a QDmxIo *";
        return;
    }
    auto* grid = new QGridLayout();
    // The list holds plain pointers, so the widgets of an earlier build are deleted before the
    // list is cleared.
    for (const dmxObjectsItem& item : qAsConst(m_dmxItems)) {
        delete item.checkBox;
        delete item.spinBox;
    }
    m_dmxItems.clear();
    const QByteArray value = m_item.getDmxValue();
    for (int channel = 0; channel < dmx->getNumberOfChannel(); ++channel) {
        dmxObjectsItem item;
        item.checkBox = new QCheckBox(dmx->getChannelName(channel));
        item.checkBox->setObjectName(QStringLiteral("checkDmx%1").arg(channel));
        item.spinBox = new QSpinBox();
        item.spinBox->setObjectName(QStringLiteral("spinDmx%1").arg(channel));
        item.spinBox->setMaximum(quint8(dmx->getChannelMaxValue(channel)));
        item.spinBox->setMinimum(quint8(dmx->getChannelMinValue(channel)));
        m_dmxItems.append(item);
        grid->addWidget(item.checkBox, channel, 0);
        grid->addWidget(item.spinBox, channel, 2);
        // The mask is one byte: only channels 0 to 7 can start checked.
        if (m_item.getAction() == ScDmxValue && channel < 8 && (m_item.getDmxMask() & (1 << channel))) {
            item.checkBox->setChecked(true);
            // A value with fewer bytes than channels leaves the box ticked and the level at the
            // channel's minimum.
            if (value.size() > channel)
                item.spinBox->setValue(quint8(value.at(channel)));
        }
    }
    layout->addLayout(grid);
    grid->setHorizontalSpacing(0);
}

bool MyComboBoxTableItem::isNumericVariable() const
{
    const auto* variable = dynamic_cast<const QVarObj*>(m_output);
    // A failed cast counts as not numeric.
    return variable && variable->getTypeofVariable() == 1;
}

// Null entries are skipped, so a caller can pass editors that the builder did not create.
void MyComboBoxTableItem::setVisibleAll(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}

// Ignores the index it receives and reads the code from the current entry. The editors are shown
// or hidden before the size is measured, because a layout leaves hidden widgets out of its minimum
// size.
void MyComboBoxTableItem::currentComboChanged(int)
{
    const int action = m_combo->count() > 0 ? m_combo->currentData().toInt() : 0;
    m_item.setAction(quint8(action));

    bool plain = false;
    switch (m_kind) {
    case Kind::Dimmer:
        setVisibleAll({m_labelValue, m_spinValue, m_labelTime, m_timeEdit}, action == ScDimValue);
        break;
    case Kind::Text:
        setVisibleAll({m_combo2}, action == ScSendText);
        break;
    case Kind::Variable:
        if (!dynamic_cast<QVarObj*>(m_output)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem Io is not a variable") << "Io is not a variable";
            return;
        }
        if (isNumericVariable())
            setVisibleAll({m_labelValue, m_spinValue}, action == ScDimValue);
        else
            plain = true;
        break;
    case Kind::Sound:
        setVisibleAll({m_comboStation}, action == ScSoundStation);
        setVisibleAll({m_combo2}, action == ScSoundSource);
        setVisibleAll({m_labelValue, m_spinValue}, action == ScSoundVolume);
        break;
    case Kind::Dmx:
        for (const dmxObjectsItem& item : qAsConst(m_dmxItems))
            setVisibleAll({item.checkBox, item.spinBox}, action == ScDmxValue);
        break;
    case Kind::Rgbw:
        for (int color = 0; color < m_colorSpins.size(); ++color)
            setVisibleAll({m_colorLabels[color], m_colorSpins[color]}, action == ScDmxValue);
        // Visible for "None" as well as for on and off; only the colour values replace it.
        setVisibleAll({m_whiteChannel}, action != ScDmxValue);
        break;
    case Kind::Shutter:
    case Kind::Other:
    case Kind::Empty:
        plain = true;
        break;
    }

    // Kinds without editors report the fixed size, and so does a cell without a layout to measure.
    if (plain || !m_layout) {
        emit geometryChanged(m_row, m_col, CellPlainHeight, CellPlainWidth);
        return;
    }
    const QSize size = m_layout->minimumSize();
    emit geometryChanged(m_row, m_col, size.height(), size.width() + 4);
}

// Brings the copy up to date from the editors of the current action and returns it by value.
// Sending a text has an effect beyond the copy: each call passes the text to the project's data
// and to the text output.
MySceneItemData MyComboBoxTableItem::getData()
{
    switch (m_item.getAction()) {
    case ScDimValue:
        // The item can carry this action without a spin box, when it was loaded with an action
        // this output does not offer; its parameters then stay as loaded.
        if (!m_spinValue)
            break;
        m_item.setParam(quint8(m_spinValue->value()), 0);
        if (m_output && m_output->getQBaseIoType() == QBaseIoDefs::TypeVarObj) {
            // A variable has no duration, so both time bytes are zeroed.
            m_item.setParam(0, 1);
            m_item.setParam(0, 2);
        } else if (m_timeEdit) {
            // Counted from midnight and limited to 12 hours, which fits the two bytes written
            // below. 01:30:00 is 5400 seconds, stored as 24 and 21, and buildDimmer() reads back
            // 24 + 256 * 21 = 5400.
            const int seconds = qBound(0, QTime(0, 0).secsTo(m_timeEdit->time()), CellMaxSeconds);
            m_item.setParam(quint8(seconds & 0xFF), 1);
            m_item.setParam(quint8((seconds >> 8) & 0xFF), 2);
        }
        break;
    case ScSendText: {
        if (!m_project) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycomboboxtableitem no obx in scene") << "no obx in scene";
            break;
        }
        QString text = m_combo2 ? m_combo2->currentText() : QString();
        // Cut before the text is added anywhere, so the project, the scene item and the output all
        // receive the same text of at most 32 characters.
        if (text.size() > CellMaxTextLength) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem len") << "len" << text.size();
            text.truncate(CellMaxTextLength);
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycomboboxtableitem len") << "len" << text.size();
        }
        const QExplicitlySharedDataPointer<MyTextItem> item = m_project->getGlobalData().addText(text);
        // The scene item and the text output are given the same shared text object. If the output
        // is not a text output, the item still gets the text and a warning is logged.
        m_item.setText(item);
        if (auto* textOutput = dynamic_cast<QTextOutputIo*>(m_output))
            textOutput->addTextItem(item);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycomboboxtableitem QTextOutputIo not found, unable")
                << "QTextOutputIo not found, unable to add text";
        break;
    }
    case ScSoundSource:
        if (m_combo2)
            m_item.setParam(quint8(m_combo2->currentData().toInt()), 0);
        break;
    case ScSoundVolume:
        if (m_spinValue)
            m_item.setParam(quint8(m_spinValue->value()), 0);
        break;
    case ScSoundStation:
        if (m_comboStation)
            m_item.setIdStation(m_comboStation->currentData().toInt());
        break;
    case ScDmxOn:
    case ScDmxOff:
        // The white channel box is created only by buildRgbw(), so the kind is checked before it
        // is used.
        if (m_kind == Kind::Rgbw)
            m_item.setParam(m_whiteChannel->isChecked() ? 2 : 1, 0);
        break;
    case ScDmxValue:
        if (m_kind == Kind::Dmx) {
            QByteArray value;
            int mask = 0;
            for (int channel = 0; channel < m_dmxItems.size(); ++channel) {
                const dmxObjectsItem& item = m_dmxItems.at(channel);
                if (item.checkBox->isChecked()) {
                    mask |= 1 << channel;
                    value.append(char(item.spinBox->value()));
                } else {
                    // An unticked channel still takes a byte, so that byte positions keep matching
                    // channel numbers. The mask tells it from a ticked channel at level 0: with
                    // channels 0 and 2 ticked at 200 and 0 out of three, the bytes are 200, 0, 0
                    // and the mask is 1 + 4 = 5.
                    value.append(char(0));
                }
            }
            m_item.setDmxValue(value);
            m_item.setDmxMask(quint8(mask & 0xFF));
        } else if (m_kind == Kind::Rgbw) {
            // The leading kind byte must stay: buildRgbw() reads the colours from byte 1 on, in
            // the order red, green, blue, white, which is the order of the spin boxes.
            QByteArray value(1, char(6));
            for (QSpinBox* spin : qAsConst(m_colorSpins))
                value.append(char(spin->value()));
            m_item.setDmxValue(value);
        }
        break;
    // On, off, up and down take no value from an editor, so the item is returned with just its
    // action set.
    default:
        break;
    }
    return m_item;
}
