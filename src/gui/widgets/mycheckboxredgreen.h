#pragma once

#include <QCheckBox>
#include <QColor>

// A check box drawn as a state indicator: red cross, green tick, question
// mark. It can follow its state with a legend, refuse user changes, turn grey
// when disabled and carry a background colour.
class MyCheckBoxRedGreen : public QCheckBox
{
    Q_OBJECT

public:
    explicit MyCheckBoxRedGreen(QWidget* parent = nullptr);
    explicit MyCheckBoxRedGreen(const QString& text, QWidget* parent = nullptr);

    bool getAutoLegend() const { return m_autoLegend; }
    void setAutoLegend(bool autoLegend);
    bool getGrayIconIfDisabled() const { return m_grayIconIfDisabled; }
    void setGrayIconIfDisabled(bool gray);
    bool getReadOnly() const { return m_readOnly; }
    // Read-only takes no focus and ignores clicks and keys; the program can
    // still set the state.
    void setReadOnly(bool readOnly);
    QColor getBackgroundColor() const { return m_backgroundColor; }
    // An invalid colour means no background of our own.
    void setBackgroundColor(const QColor& color);

public slots:
    void cb_stateChanged(int state);

protected:
    void nextCheckState() override;

private:
    void applyStyleSheet();
    void setLegend(int state);

    bool m_autoLegend = false;
    bool m_grayIconIfDisabled = false;
    bool m_readOnly = false;
    QColor m_backgroundColor;
    Qt::FocusPolicy m_savedFocusPolicy = Qt::StrongFocus;
};
