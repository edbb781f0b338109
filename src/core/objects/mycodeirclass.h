#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// One infrared command an IR emitter output can send: the raw data words, how
// it is sent and what it stands for on a screen. A plain value: the project's
// global tables hold copies, found again by their running id.
class MyCodeIrClass
{
    Q_DECLARE_TR_FUNCTIONS(MyCodeIrClass)

public:
    enum EnumCodeIrType : qint32 {
        CodeIrPlay = 1,
        CodeIrPause = 2,
        CodeIrNext = 6,
        CodeIrPrevious = 7,
        CodeIrNotDefined = 37,
    };

    static constexpr int MaxDataWords = 256;
    // The module tables take every code's data as one block of this size.
    static constexpr int DataByteSize = MaxDataWords * 2;

    MyCodeIrClass();

    // Index of the code in the master's IR code table, set by the project loader.
    int getOffset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    // Running id given by the global tables.
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }

    const EnumCodeIrType& getCodeAction() const { return m_codeAction; }
    // Anything but 1, 2, 6, 7 and 37 is stored as 37 (not defined).
    void setCodeAction(quint16 action);
    const quint8& getDeviceType() const { return m_deviceType; }
    void setDeviceType(quint8 type) { m_deviceType = type; }
    const quint8& getTimeout() const { return m_timeout; }
    void setTimeout(quint8 timeout) { m_timeout = timeout; }
    const quint8& getRepeat() const { return m_repeat; }
    void setRepeat(quint8 repeat) { m_repeat = repeat; }
    const quint16& getImageOffset() const { return m_imageOffset; }
    void setImageOffset(quint16 offset) { m_imageOffset = offset; }
    const QString& getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    // Bytes taken two by two, low byte first; a last odd byte is ignored and
    // anything past 256 words is cut.
    void setIrData(QByteArray bytes);
    // The caller passes at least count readable words; a count above 256 is cut.
    void setIrData(const quint16* words, int count);
    // The 256 data words, zero past the data length.
    const quint16* getDataPtr() const { return m_data; }
    // Number of meaningful 16-bit words, 0 to 256.
    const int& getDataLength() const { return m_dataLength; }
    // Sum of the data words, wrapping at 16 bits.
    quint16 getIrChecksum() const;
    // Always 512 bytes: the data words little-endian, zero after the length.
    QByteArray getDataByteArray() const;

    static QString getIrCodeScreenName(EnumCodeIrType type);

    // Offset and id take no part: a code equals its copy in the global list.
    bool operator==(const MyCodeIrClass& other) const;
    bool operator!=(const MyCodeIrClass& other) const { return !(*this == other); }
    bool operator==(const MyCodeIrClass* other) const;
    // True when other designates another object than this one.
    bool operator!=(const MyCodeIrClass* other) const { return other != this; }
    MyCodeIrClass& operator=(const MyCodeIrClass& other);
    MyCodeIrClass& operator=(const MyCodeIrClass* other);
    MyCodeIrClass(const MyCodeIrClass& other);

private:
    void clearData();

    int m_offset = 0;
    int m_id = 0;
    EnumCodeIrType m_codeAction = CodeIrNotDefined;
    quint8 m_deviceType = 0;
    quint8 m_timeout = 0;
    quint8 m_repeat = 0;
    quint16 m_data[MaxDataWords] = {};
    quint16 m_imageOffset = 0;
    int m_dataLength = 0;
    QString m_name;
};
