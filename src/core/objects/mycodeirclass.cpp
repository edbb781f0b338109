/*
 * Holds an infrared code in a fixed array of 256 words with a separate length. Both setIrData()
 * forms clear the array before filling it, which keeps the words past the length at zero; the
 * checksum, the byte form and the comparison go by the length.
 */
#include "core/objects/mycodeirclass.h"

#include <algorithm>
#include <cstring>

MyCodeIrClass::MyCodeIrClass() = default;

MyCodeIrClass::MyCodeIrClass(const MyCodeIrClass& other)
{
    *this = other;
}

void MyCodeIrClass::setCodeAction(quint16 action)
{
    switch (action) {
    // An action added to the enum must be listed here too, or it is stored as not defined.
    case CodeIrPlay:
    case CodeIrPause:
    case CodeIrNext:
    case CodeIrPrevious:
    case CodeIrNotDefined:
        m_codeAction = EnumCodeIrType(action);
        break;
    default:
        m_codeAction = CodeIrNotDefined;
        break;
    }
}

void MyCodeIrClass::clearData()
{
    std::fill(std::begin(m_data), std::end(m_data), quint16(0));
}

void MyCodeIrClass::setIrData(QByteArray bytes)
{
    clearData();
    const int count = std::min(bytes.size() / 2, MaxDataWords);
    // The casts to quint8 stop a signed char from filling the high bits. Bytes 0x34 0x12 give
    // 0x1234; five bytes give two words.
    for (int i = 0; i < count; ++i)
        m_data[i] = quint16(quint8(bytes.at(2 * i)) | (quint8(bytes.at(2 * i + 1)) << 8));
    m_dataLength = count;
}

void MyCodeIrClass::setIrData(const quint16* words, int count)
{
    // The array is emptied before the copy, so words must not point into this object's own data.
    clearData();
    count = std::clamp(count, 0, MaxDataWords);
    // A null pointer stores an empty code, whatever the count.
    if (!words)
        count = 0;
    std::copy(words, words + count, m_data);
    m_dataLength = count;
}

quint16 MyCodeIrClass::getIrChecksum() const
{
    quint16 sum = 0;
    // A running sum of 0xFFFF plus a word of 0x0002 gives 0x0001.
    for (int i = 0; i < m_dataLength; ++i)
        sum = quint16(sum + m_data[i]);
    return sum;
}

QByteArray MyCodeIrClass::getDataByteArray() const
{
    QByteArray bytes(DataByteSize, '\0');
    for (int i = 0; i < m_dataLength; ++i) {
        bytes[2 * i] = char(m_data[i] & 0xFF);
        bytes[2 * i + 1] = char(m_data[i] >> 8);
    }
    return bytes;
}

QString MyCodeIrClass::getIrCodeScreenName(EnumCodeIrType type)
{
    switch (type) {
    case CodeIrPlay:
        return tr("Play");
    case CodeIrPause:
        return tr("Pause");
    case CodeIrNext:
        return tr("Next");
    case CodeIrPrevious:
        return tr("Previous");
    default:
        return tr("Not defined");
    }
}

bool MyCodeIrClass::operator==(const MyCodeIrClass& other) const
{
    // The lengths are compared before the words, so std::equal covers the same number of words on
    // both sides.
    return m_codeAction == other.m_codeAction && m_deviceType == other.m_deviceType && m_timeout == other.m_timeout
           && m_repeat == other.m_repeat && m_dataLength == other.m_dataLength
           && std::equal(m_data, m_data + m_dataLength, other.m_data) && m_imageOffset == other.m_imageOffset
           && m_name == other.m_name;
}

bool MyCodeIrClass::operator==(const MyCodeIrClass* other) const
{
    return other && *this == *other;
}

MyCodeIrClass& MyCodeIrClass::operator=(const MyCodeIrClass& other)
{
    if (this == &other)
        return *this;
    m_codeAction = other.m_codeAction;
    m_deviceType = other.m_deviceType;
    m_timeout = other.m_timeout;
    m_repeat = other.m_repeat;
    m_dataLength = other.m_dataLength;
    std::memcpy(m_data, other.m_data, sizeof(m_data));
    m_offset = other.m_offset;
    m_id = other.m_id;
    m_imageOffset = other.m_imageOffset;
    m_name = other.m_name;
    return *this;
}

MyCodeIrClass& MyCodeIrClass::operator=(const MyCodeIrClass* other)
{
    if (other)
        *this = *other;
    return *this;
}
