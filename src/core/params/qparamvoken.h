#pragma once

#include "core/lcd/qjalencollection.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparambacklightvoken.h"

#include <QColor>

// Settings of an LCD push-button module: screen colours, push handling, the
// image collection of the colour module and the display backlight.
class QParamVoken : public QBaseParam
{
public:
    QParamVoken();

    const QColor& getBackColor() const { return m_backColor; }
    void setBackColor(const QColor& color) { m_backColor = color; }
    // Colour of the partitions between the buttons.
    const QColor& getBorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    const QColor& getTextColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    // A push that wakes the screen from its screensaver also counts as a push.
    bool getHandleFirstPush() const { return m_handleFirstPush; }
    void setHandleFirstPush(bool handle) { m_handleFirstPush = handle; }
    // Soft dimming of the display.
    bool getDediVar() const { return m_dediVar; }
    void setDediVar(bool soft) { m_dediVar = soft; }
    QJalenCollection::EnumType getCollectionValue() const { return m_collectionValue; }
    void setCollectionValue(const QJalenCollection::EnumType& collection) { m_collectionValue = collection; }

    QParamBacklightVoken& getParamBl() { return m_paramBl; }
    const QParamBacklightVoken& getParamBl() const { return m_paramBl; }
    void setParamBl(const QParamBacklightVoken& param);

private:
    QColor m_backColor;
    QColor m_borderColor;
    QColor m_textColor;
    bool m_handleFirstPush = false;
    bool m_dediVar = true;
    // The monochrome module has no collection and never sets one; the colour
    // module sets its own after construction.
    QJalenCollection::EnumType m_collectionValue = QJalenCollection::CollectionCustom;
    QParamBacklightVoken m_paramBl;
};
