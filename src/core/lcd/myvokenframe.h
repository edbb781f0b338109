#pragma once

#include <QColor>
#include <QFlags>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QBaseIo;
class QDataStream;
class QDebug;
class QVokenOutIo;

// One rectangular frame of an LCD push-button menu: where it lies on the
// 320 x 240 screen, what it shows, how it is drawn and what a push on it
// means. A plain value shared by its menu and the screen layout; it owns
// nothing it points to.
class MyVokenFrame
{
public:
    // Which frame of which menu; each menu has its own block of values.
    enum FrameType : qint32 {
        FrameNone = 0,
        MainBackground = 1,
        MainButton1 = 2,
        MainButton2 = 3,
        MainButton3 = 4,
        MainButton4 = 5,
        MainButton5 = 6,
        MainButton6 = 7,
        TempBackground = 8,
        TempTemperature = 9,
        TempModeTemp = 10,
        TempModeRegul = 11,
        TempMinusImage = 12,
        TempMinusZone = 13,
        TempSetPoint = 14,
        TempPlusImage = 15,
        TempPlusZone = 16,
        AmpliBackground = 17,
        AmpliSource = 18,
        AmpliVolume = 19,
        AmpliFrequency = 20,
        AmpliPreviousUpper = 21,
        AmpliNextUpper = 22,
        AmpliPreviousLower = 23,
        AmpliNextLower = 24,
        AmpliVolumeUp = 25,
        AmpliVolumeDown = 26,
        XhumoBackground = 27,
        XhumoModeTemp = 28,
        XhumoModeRegul = 29,
        XhumoFanSpeed = 30,
        XhumoTemperature = 31,
        XhumoMinusImage = 32,
        XhumoMinusZone = 33,
        XhumoSetPoint = 34,
        XhumoPlusImage = 35,
        XhumoPlusZone = 36,
        XkolaBackground = 37,
        XkolaMinus = 38,
        XkolaPlus = 39,
        XkolaSpeed = 40,
        HvacBackground = 41,
        HvacModeTemp = 42,
        HvacModeRegul = 43,
        HvacFanSpeed = 44,
        HvacSwing = 45,
        HvacTemperature = 46,
        HvacMinusImage = 47,
        HvacMinusZone = 48,
        HvacSetPoint = 49,
        HvacPlusImage = 50,
        HvacPlusZone = 51,
        HvacError = 52,
    };

    // Function of an LCD output, which is also the type of the menu it opens.
    // 4 has no name: an LCD output turns it into FunctionNone.
    enum FunctionType : qint32 {
        FunctionNone = 0,
        FunctionButton = 1,
        FunctionTemperature = 2,
        FunctionSound = 3,
        FunctionClock = 5,
        FunctionXhumo = 6,
        FunctionSpare7 = 7,
        FunctionSpare8 = 8,
        FunctionXkola = 9,
        FunctionHvac = 10,
        FunctionMainMenu = 11,
    };

    // A frame with neither flag is neither drawn nor active; an invisible
    // push zone has CapPushable alone.
    enum FrameCap : qint32 {
        CapPushable = 0x1,
        CapVisible = 0x2,
    };

    // Text sizes; the module holds one font of each size 1 to 3.
    enum FrameFont : qint32 {
        FontNone = 0,
        FontSmall = 1,
        FontMedium = 2,
        FontBig = 3,
    };

    // The module's own placement bits, not the framework's alignment flags:
    // one horizontal bit combined with one vertical bit.
    enum FrameAlign : qint32 {
        AlignHCenter = 0x01,
        AlignLeft = 0x02,
        AlignRight = 0x04,
        AlignVCenter = 0x10,
        AlignTop = 0x20,
        AlignBottom = 0x40,
    };

    enum FrameDeco : qint32 {
        TextHighlight = 0x1,
    };

    static constexpr qint32 StreamVersion = 1;
    static constexpr int LastFrameType = HvacError;
    static constexpr int LastFrameFont = FontBig;

    int getId() const { return m_id; }
    void setId(const int& id) { m_id = id; }
    FrameType getType() const { return m_type; }
    void setType(const FrameType& type) { m_type = type; }
    FunctionType getFunctionType() const { return m_functionType; }
    void setFunctionType(const FunctionType& type) { m_functionType = type; }
    QBaseIo* getRelatedIo() const { return m_relatedIo; }
    void setRelatedIo(QBaseIo* io) { m_relatedIo = io; }
    QVokenOutIo* getVokenOutIo() const { return m_vokenOutIo; }
    void setVokenOutIo(QVokenOutIo* io) { m_vokenOutIo = io; }
    QSize getSize() const { return m_size; }
    void setSize(const QSize& size) { m_size = size; }
    QPoint getPosition() const { return m_position; }
    void setPosition(const QPoint& position) { m_position = position; }
    QColor getFgColor() const { return m_fgColor; }
    void setFgColor(const QColor& color) { m_fgColor = color; }
    QColor getBgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color) { m_bgColor = color; }
    QFlags<FrameCap> getCaps() const { return m_caps; }
    void setCaps(const QFlags<FrameCap>& caps) { m_caps = caps; }
    QString getText() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    FrameFont getFont() const { return m_font; }
    void setFont(const FrameFont& font) { m_font = font; }
    QFlags<FrameAlign> getTextAlign() const { return m_textAlign; }
    void setTextAlign(const QFlags<FrameAlign>& align) { m_textAlign = align; }
    QFlags<FrameDeco> getTextDeco() const { return m_textDeco; }
    void setTextDeco(const QFlags<FrameDeco>& deco) { m_textDeco = deco; }
    quint32 getImgFatOffset() const { return m_imgFatOffset; }
    void setImgFatOffset(const quint32& offset) { m_imgFatOffset = offset; }
    QFlags<FrameAlign> getImgAlign() const { return m_imgAlign; }
    void setImgAlign(const QFlags<FrameAlign>& align) { m_imgAlign = align; }
    // Unit 50 ms: 8 is a long push of 400 ms.
    quint8 getLongPush50ms() const { return m_longPush50ms; }
    void setLongPush50ms(const quint8& longPush) { m_longPush50ms = longPush; }

    // Both set the out-value to 0 and store the value only when it is in range.
    static bool validateFrameType(const int& value, FrameType& type);
    static bool validateFrameFont(const int& value, FrameFont& font);

    // Every field but the LCD output: the menus' refreshes tell a change by
    // comparing with a copy taken before.
    bool operator==(const MyVokenFrame& other) const;
    bool operator!=(const MyVokenFrame& other) const { return !(*this == other); }

private:
    int m_id = -1;
    FrameType m_type = FrameNone;
    FunctionType m_functionType = FunctionNone;
    QBaseIo* m_relatedIo = nullptr;
    QVokenOutIo* m_vokenOutIo = nullptr;
    QSize m_size;
    QPoint m_position;
    QColor m_fgColor;
    QColor m_bgColor;
    QFlags<FrameCap> m_caps;
    QString m_text;
    FrameFont m_font = FontNone;
    QFlags<FrameAlign> m_textAlign;
    QFlags<FrameDeco> m_textDeco;
    quint32 m_imgFatOffset = 0;
    QFlags<FrameAlign> m_imgAlign;
    quint8 m_longPush50ms = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<MyVokenFrame::FrameAlign>)
Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<MyVokenFrame::FrameCap>)
Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<MyVokenFrame::FrameDeco>)

// The record leaves out the id, the function type, the related I/O, the LCD
// output and the long push: a frame read back keeps its own.
QDataStream& operator<<(QDataStream& out, const MyVokenFrame& frame);
QDataStream& operator>>(QDataStream& in, MyVokenFrame& frame);
QDebug operator<<(QDebug debug, const MyVokenFrame& frame);
