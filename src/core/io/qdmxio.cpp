/*
 * Models a DMX fixture as a list of channels whose roles and order decide what it is: getDmxType
 * derives the kind from the list, and intensity, icon state and conditions are worked out from
 * that kind. Status arrives through SetDmxIoStatus or the single-channel setters, which store a
 * value or state and say whether it is to be reported. They share the first-status flag with
 * resetStatus and isStatusMatches, which gives no verdict until a status has come in. Indexes
 * outside the list are refused or answered with a default.
 */
#include "core/io/qdmxio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

QDmxIo::QDmxIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeIo(25), number)
{
    m_isFollowable = true;
    m_onChangeEnabled = true;
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActChannelHigher,
                         MyCondition::CondActChannelLower,
                         MyCondition::CondActChannelEqual, MyCondition::CondActChannelOn,
                         MyCondition::CondActChannelOff}, ioType);
    setIoName(tr("DMX output %1").arg(number + 1));
    setIconOff(QStringLiteral(":/Icons/DmxOffIco"));
    setIconOn(QStringLiteral(":/Icons/DmxOnIco"));
    setImage(7, 0);
    setImage(24, 1);

    structDmxChannel channel;
    channel.name = tr("Chan. 1");
    m_channels.append(channel);
}

QDmxIo::~QDmxIo() = default;

void QDmxIo::setChannels(const QList<structDmxChannel>& channels)
{
    m_channels = channels.mid(0, MaxChannels);
}

// Returns the index of the new channel, or -1 when the list already holds 8 and nothing is added.
int QDmxIo::appendChannel(const structDmxChannel& channel)
{
    if (m_channels.size() >= MaxChannels)
        return -1;
    m_channels.append(channel);
    return m_channels.size() - 1;
}

// Removes up to n channels from the end: with 3 channels and n = 5 the list ends up empty, and n
// of zero or less removes nothing.
void QDmxIo::popChannel(signed char n)
{
    for (int i = 0; i < n && !m_channels.isEmpty(); ++i)
        m_channels.removeLast();
}

int QDmxIo::getNumberOfChannel() const
{
    return int(std::count_if(m_channels.cbegin(), m_channels.cend(),
                             [](const structDmxChannel& channel) { return channel.used; }));
}

bool QDmxIo::isUsed(const int& index) const
{
    return inRange(index) && m_channels.at(index).used;
}

void QDmxIo::setUsed(const int& index, const bool& used)
{
    if (inRange(index))
        m_channels[index].used = used;
}

QString QDmxIo::getChannelName(const int& index) const
{
    return inRange(index) ? m_channels.at(index).name : QString();
}

void QDmxIo::setChannelName(const int& index, const QString& name)
{
    if (inRange(index))
        m_channels[index].name = name;
}

QDmxIo::EnumChannelType QDmxIo::getChannelType(int index) const
{
    return inRange(index) ? m_channels.at(index).type : DMX_CH_INTENSITY;
}

void QDmxIo::setChannelType(const int& index, const EnumChannelType& type)
{
    if (inRange(index))
        m_channels[index].type = type;
}

quint8 QDmxIo::getChannelMinValue(int index) const
{
    return inRange(index) ? m_channels.at(index).minValue : 0;
}

void QDmxIo::setChannelMinValue(int index, const quint8& value)
{
    if (inRange(index))
        m_channels[index].minValue = value;
}

quint8 QDmxIo::getChannelMaxValue(const int& index) const
{
    return inRange(index) ? m_channels.at(index).maxValue : 255;
}

void QDmxIo::setChannelMaxValue(int index, const quint8& value)
{
    if (inRange(index))
        m_channels[index].maxValue = value;
}

quint8 QDmxIo::getChannelValue(const int& index) const
{
    if (!inRange(index)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Error: channel offset out if")
            << "Error: channel offset out if range";
        return 0;
    }
    return m_channels.at(index).value;
}

MyDmxChannelData::DmxStates QDmxIo::getChanneldmxstate(const int& index) const
{
    if (!inRange(index)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Error: channel offset out if")
            << "Error: channel offset out if range";
        return MyDmxChannelData::DmxStates();
    }
    return m_channels.at(index).dmxState;
}

void QDmxIo::setBaseAdress(const quint16& address)
{
    // Larger addresses are cut to the upper limit: 600 is stored as 512.
    m_baseAdress = std::min(address, MaxBaseAddress);
}

// Gives the lowest index with this role, or -1 when no channel has it. A role used twice, say red
// at 0 and 3, resolves to 0.
int QDmxIo::firstOfType(EnumChannelType type) const
{
    for (int i = 0; i < m_channels.size(); ++i) {
        if (m_channels.at(i).type == type)
            return i;
    }
    return -1;
}

// Looks at which roles are present, in whichever order, while getDmxType also wants a fixed order
// and count. Blue, green, red passes here but is DMX_TYPE_MULTICHANNEL there. Strict also refuses
// a fixture that has white or intensity.
bool QDmxIo::isRgbSlave(bool strict) const
{
    const bool rgb = getRedChannelRef() >= 0 && getGreenChannelRef() >= 0 && getBlueChannelRef() >= 0;
    if (!strict)
        return rgb;
    return rgb && getIntensityChannelRef() < 0 && getWhiteChannelRef() < 0;
}

bool QDmxIo::isRgbiSlave() const
{
    return isRgbSlave(false) && getIntensityChannelRef() >= 0;
}

bool QDmxIo::isRgbwSlave() const
{
    return isRgbSlave(false) && getWhiteChannelRef() >= 0;
}

// A fixture that passes here also passes isRgbiSlave and isRgbwSlave, so code that tells the kinds
// apart has to ask for this one first.
bool QDmxIo::isRgbwiSlave() const
{
    return isRgbSlave(false) && getWhiteChannelRef() >= 0 && getIntensityChannelRef() >= 0;
}

// Compares from channel 0 and ignores channels beyond the given roles; getDmxType gets an exact
// match because it checks the list size first.
bool QDmxIo::typesAre(std::initializer_list<EnumChannelType> types) const
{
    int i = 0;
    for (const EnumChannelType type : types) {
        if (i >= m_channels.size() || m_channels.at(i).type != type)
            return false;
        ++i;
    }
    return true;
}

MyZvEnum::EnumDmxIoType QDmxIo::getDmxType() const
{
    switch (m_channels.size()) {
    case 1:
        return MyZvEnum::DMX_TYPE_CHANNEL;
    case 3:
        return typesAre({DMX_CH_RED, DMX_CH_GREEN, DMX_CH_BLUE}) ? MyZvEnum::DMX_TYPE_RGB
                                                                 : MyZvEnum::DMX_TYPE_MULTICHANNEL;
    case 4:
        if (typesAre({DMX_CH_RED, DMX_CH_GREEN, DMX_CH_BLUE, DMX_CH_INTENSITY}))
            return MyZvEnum::DMX_TYPE_RGBI;
        if (typesAre({DMX_CH_RED, DMX_CH_GREEN, DMX_CH_BLUE, DMX_CH_WHITE}))
            return MyZvEnum::DMX_TYPE_RGBW;
        return MyZvEnum::DMX_TYPE_MULTICHANNEL;
    case 5:
        return typesAre({DMX_CH_RED, DMX_CH_GREEN, DMX_CH_BLUE, DMX_CH_WHITE, DMX_CH_INTENSITY})
            ? MyZvEnum::DMX_TYPE_RGBWI
            : MyZvEnum::DMX_TYPE_MULTICHANNEL;
    default:
        return MyZvEnum::DMX_TYPE_MULTICHANNEL;
    }
}

// Replaces the whole list, so names, ranges, used flags and live values start afresh while the
// base address and the first-status flag stay. The channel orders built here are the ones
// getDmxType tests, so the two must change together.
bool QDmxIo::setDmxType(MyZvEnum::EnumDmxIoType type)
{
    const auto make = [](const QString& name, EnumChannelType channelType) {
        structDmxChannel channel;
        channel.name = name;
        channel.type = channelType;
        return channel;
    };
    const structDmxChannel red = make(tr("Red"), DMX_CH_RED);
    const structDmxChannel green = make(tr("Green"), DMX_CH_GREEN);
    const structDmxChannel blue = make(tr("Blue"), DMX_CH_BLUE);
    const structDmxChannel white = make(tr("White"), DMX_CH_WHITE);
    const structDmxChannel intensity = make(tr("Intens."), DMX_CH_INTENSITY);

    m_channels.clear();
    switch (type) {
    case MyZvEnum::DMX_TYPE_RGB:
        m_channels = {red, green, blue};
        break;
    case MyZvEnum::DMX_TYPE_RGBI:
        m_channels = {red, green, blue, intensity};
        break;
    case MyZvEnum::DMX_TYPE_RGBW:
        m_channels = {red, green, blue, white};
        break;
    case MyZvEnum::DMX_TYPE_CHANNEL:
        m_channels = {intensity};
        break;
    case MyZvEnum::DMX_TYPE_RGBWI:
        m_channels = {red, green, blue, white, intensity};
        break;
    default:
        m_channels = {make(tr("Chan. 1"), DMX_CH_INTENSITY)};
        break;
    }
    return true;
}

bool QDmxIo::validateChannelType(const int& raw, EnumChannelType& type)
{
    // The roles run from 0 to 4 without gaps, so two bounds are enough. A raw 7 sets type to
    // intensity and returns false, so the caller has a usable role either way.
    if (raw >= DMX_CH_RED && raw <= DMX_CH_WHITE) {
        type = EnumChannelType(raw);
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Error Bad channel type")
        << "Error Bad channel type" << raw << "-> reset to DMX_CH_INTENSITY";
    type = DMX_CH_INTENSITY;
    return false;
}

quint8 QDmxIo::maxOfFirst(int count) const
{
    quint8 result = 0;
    for (int i = 0; i < count; ++i)
        result = std::max(result, valueAt(i));
    return result;
}

bool QDmxIo::anyOfFirst(int count) const
{
    return maxOfFirst(count) != 0;
}

// For RGB and RGBW the highest colour value is the answer, for RGBI and RGBWI the intensity
// channel. RGBW at 20, 90, 40, 200 gives 90, or 200 with white; in RGBWI the white at index 3
// competes with the intensity at index 4 when asked for.
quint8 QDmxIo::getIntensity(bool withWhite) const
{
    switch (getDmxType()) {
    case MyZvEnum::DMX_TYPE_RGB:
        return maxOfFirst(3);
    case MyZvEnum::DMX_TYPE_RGBI:
        return valueAt(3);
    case MyZvEnum::DMX_TYPE_RGBW:
        return maxOfFirst(withWhite ? 4 : 3);
    case MyZvEnum::DMX_TYPE_RGBWI:
        return withWhite ? std::max(valueAt(4), valueAt(3)) : valueAt(4);
    default:
        return maxOfFirst(getNumberOfChannel());
    }
}

bool QDmxIo::isColorCycleAllowed() const
{
    if (m_channels.size() == 1)
        return false;
    // A missing red is replaced by the list size, which makes the next test fail. Otherwise two
    // channels must follow red: with red at index 1 the list needs at least 4. Green and blue may
    // come in either order.
    const int red = getRedChannelRef() < 0 ? m_channels.size() : getRedChannelRef();
    if (m_channels.size() <= red + 2)
        return false;
    const EnumChannelType first = m_channels.at(red + 1).type;
    const EnumChannelType second = m_channels.at(red + 2).type;
    return (first == DMX_CH_GREEN && second == DMX_CH_BLUE) || (first == DMX_CH_BLUE && second == DMX_CH_GREEN);
}

bool QDmxIo::isColorCycleActive() const
{
    return std::any_of(m_channels.cbegin(), m_channels.cend(), [](const structDmxChannel& channel) {
        return channel.dmxState.testFlag(MyDmxChannelData::DmxStateColorCycle);
    });
}

bool QDmxIo::isVisuallyOn() const
{
    // A running cycle counts as on before the stored values are looked at, even if they are all 0.
    if (isColorCycleActive())
        return true;
    switch (getDmxType()) {
    case MyZvEnum::DMX_TYPE_RGB:
        return anyOfFirst(3);
    case MyZvEnum::DMX_TYPE_RGBI:
        return anyOfFirst(3) && valueAt(3) != 0;
    case MyZvEnum::DMX_TYPE_RGBW:
        return anyOfFirst(4);
    case MyZvEnum::DMX_TYPE_RGBWI:
        // White lights the fixture by itself, while the colours also need the intensity at index
        // 4. White 10 with intensity 0 is on; red 255 with white 0 and intensity 0 is off.
        return valueAt(3) != 0 || (anyOfFirst(3) && valueAt(4) != 0);
    default:
        return anyOfFirst(getNumberOfChannel());
    }
}

bool QDmxIo::getIconStatus() const
{
    return isVisuallyOn();
}

QString QDmxIo::getLabelStatus() const
{
    if (isColorCycleActive())
        return tr("Color cycle");
    QStringList values;
    const int count = getNumberOfChannel();
    for (int i = 0; i < count; ++i)
        values.append(QStringLiteral("%1").arg(valueAt(i), 10));
    return values.join(QLatin1Char(' '));
}

// Judges a condition whose value is a byte array of at least 4 bytes: byte 1 is the channel mask,
// byte 3 the level to compare with. A wrong type, short data, no status yet or a channel beyond
// the list gives CondNotApplicable rather than CondNotMet, which keeps "cannot say" apart from
// "no".
MyCondition::ConditionResult QDmxIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio DMXIO was not yet updated") << "DMXIO was not yet updated";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray data = value.toByteArray();
    if (data.size() < 4) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Incomplete condition data for")
            << "Incomplete condition data for DMXIO";
        return MyCondition::CondNotApplicable;
    }

    // The highest set bit of the mask selects the channel.
    const quint8 mask = quint8(data.at(1));
    // A mask of 0x06 selects channel 2, and a mask without bits falls back to channel 0.
    int selected = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (mask & (1u << bit)) {
            selected = bit;
            break;
        }
    }
    if (selected >= m_channels.size())
        return MyCondition::CondNotApplicable;

    int level = 0;
    const EnumChannelType type = m_channels.at(selected).type;
    if (type != DMX_CH_INTENSITY) {
        // The lookup cannot return -1 here, since the selected channel itself has this role.
        level = m_channels.at(firstOfType(type)).value;
    } else {
        switch (getDmxType()) {
        case MyZvEnum::DMX_TYPE_CHANNEL:
        case MyZvEnum::DMX_TYPE_MULTICHANNEL: {
            int sum = 0;
            for (const structDmxChannel& channel : m_channels)
                sum += channel.value;
            // Whole-number average over the list: 10, 20, 30 and 41 give 25. The divisor is not
            // zero because selected has passed the size test.
            level = sum / m_channels.size();
            break;
        }
        case MyZvEnum::DMX_TYPE_RGBI:
        case MyZvEnum::DMX_TYPE_RGBWI: {
            const structDmxChannel& channel = m_channels.at(getIntensityChannelRef());
            if (!channel.used)
                return MyCondition::CondNotApplicable;
            level = channel.value;
            break;
        }
        default:
            return MyCondition::CondNotApplicable;
        }
    }

    // Without the cast, a platform with signed char would read a byte of 200 as -56, and every
    // level would count as higher.
    const int compared = quint8(data.at(3));
    bool met = false;
    switch (action) {
    case MyCondition::CondActChannelOn:
        met = level != 0;
        break;
    case MyCondition::CondActChannelOff:
        met = level == 0;
        break;
    case MyCondition::CondActChannelEqual:
        met = level == compared;
        break;
    case MyCondition::CondActChannelHigher:
        met = level > compared;
        break;
    case MyCondition::CondActChannelLower:
        met = level < compared;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

bool QDmxIo::setDmxIoChannelValue(quint8 value, quint8 index)
{
    if (!inRange(index)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Error: bad channel offset") << "Error: bad channel offset";
        return false;
    }
    // The first-status flag belongs to the whole output, not to one channel: the first value
    // stored raises it, and from then on an equal value on another channel returns false.
    if (value == m_channels.at(index).value && isInitialStatusReceived())
        return false;
    m_channels[index].value = value;
    setInitialStatus(true);
    return true;
}

bool QDmxIo::setDmxIoChannelState(MyDmxChannelData::DmxStates states, quint8 index)
{
    if (!inRange(index)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio Error: bad channel offset") << "Error: bad channel offset";
        return false;
    }
    if (states == m_channels.at(index).dmxState && isInitialStatusReceived())
        return false;
    m_channels[index].dmxState = states;
    setInitialStatus(true);
    return true;
}

bool QDmxIo::setDmxStatus(quint8 value, quint8 index)
{
    return setDmxIoChannelValue(value, index);
}

bool QDmxIo::SetDmxIoStatus(const QList<MyDmxChannelData>& data)
{
    bool result = false;
    for (const MyDmxChannelData& item : data) {
        if (item.getOffset() < m_channels.size()) {
            // Both setters run before their results are combined, as a short-circuit || would
            // leave the state unstored after a value change. Entries beyond the list are logged
            // and skipped, and the rest still apply.
            const bool valueChanged = setDmxIoChannelValue(item.getValue(), item.getOffset());
            const bool stateChanged = setDmxIoChannelState(item.getStates(), item.getOffset());
            result = result || valueChanged || stateChanged;
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qdmxio offset out of range") << "offset out of range";
        }
    }
    return result;
}

// Clears the live values and states but keeps roles, names, ranges and used flags. With the flag
// lowered, the next pushed value is reported even if it is 0.
void QDmxIo::resetStatus()
{
    setInitialStatus(false);
    for (structDmxChannel& channel : m_channels) {
        channel.value = 0;
        channel.dmxState = MyDmxChannelData::DmxStates();
    }
}

void QDmxIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QDmxIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QDmxIo::deSerializeParam(QDataStream& in)
{
    // ParamVersion is the one version listed as readable, so a changed record layout needs its
    // number added in both deSerializeParam overloads.
    deSerializeVersionedParam(in, "QDmxIo", {ParamVersion});
}

void QDmxIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QDmxIo", {ParamVersion});
}
