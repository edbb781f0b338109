/*
 * Draws the check box purely through a style sheet, which applyStyleSheet builds anew from the
 * template whenever the grey or background setting changes. The legend follows the state through a
 * connection to the box's own stateChanged signal, and read-only mode works by stopping the step
 * to the next state.
 */
#include "gui/widgets/mycheckboxredgreen.h"

namespace MyCheckBoxRedGreenHelpers {

// %1: "Gray" for the disabled images when asked for, %2: the background rule.
const char* const styleSheetTemplate =
    "QCheckBox {    spacing: 5px;    %2;}"
    "QCheckBox::indicator {    width: 16px;    height: 16px;}"
    "QCheckBox::indicator:unchecked {    image: url(:/Icons/NoXRed);}"
    "QCheckBox::indicator:unchecked::disabled {    image: url(:/Icons/NoXRed%1);}"
    "QCheckBox::indicator:unchecked:hover {    image: url(:/Icons/NoXRed);}"
    "QCheckBox::indicator:unchecked:pressed {    image: url(:/Icons/NoXRed);}"
    "QCheckBox::indicator:checked {    image: url(:/Icons/YesVGreen);}"
    "QCheckBox::indicator:checked::disabled {    image: url(:/Icons/YesVGreen%1);}"
    "QCheckBox::indicator:checked:hover {    image: url(:/Icons/YesVGreen);}"
    "QCheckBox::indicator:checked:pressed {    image: url(:/Icons/YesVGreen);}"
    "QCheckBox::indicator:indeterminate {    image: url(:/Icons/InterroAwayFat);}"
    "QCheckBox::indicator:indeterminate::disabled {    image: url(:/Icons/InterroAwayFat%1);}"
    "QCheckBox::indicator:indeterminate:hover {    image: url(:/Icons/InterroAwayFat);}"
    "QCheckBox::indicator:indeterminate:pressed {    image: url(:/Icons/InterroAwayFat);}";

} // namespace MyCheckBoxRedGreenHelpers

MyCheckBoxRedGreen::MyCheckBoxRedGreen(QWidget* parent)
    : QCheckBox(parent)
    , m_savedFocusPolicy(focusPolicy())
{
    applyStyleSheet();
}

MyCheckBoxRedGreen::MyCheckBoxRedGreen(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
    , m_savedFocusPolicy(focusPolicy())
{
    applyStyleSheet();
}

void MyCheckBoxRedGreen::setAutoLegend(bool autoLegend)
{
    m_autoLegend = autoLegend;
    if (autoLegend) {
        // The signal reports later changes only, so the text for the present state is set here. It
        // replaces a text given to the constructor.
        setLegend(checkState());
        // The unique connection keeps repeated calls with true from connecting the slot twice.
        connect(this, &QCheckBox::stateChanged, this, &MyCheckBoxRedGreen::cb_stateChanged,
                Qt::UniqueConnection);
    } else {
        // Only our own legend slot: the owner's receivers of the state stay connected.
        disconnect(this, &QCheckBox::stateChanged, this, &MyCheckBoxRedGreen::cb_stateChanged);
    }
}

void MyCheckBoxRedGreen::setGrayIconIfDisabled(bool gray)
{
    m_grayIconIfDisabled = gray;
    applyStyleSheet();
}

void MyCheckBoxRedGreen::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setFocusPolicy(readOnly ? Qt::NoFocus : m_savedFocusPolicy);
}

void MyCheckBoxRedGreen::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    applyStyleSheet();
}

void MyCheckBoxRedGreen::cb_stateChanged(int state)
{
    // The slot is public and can be called directly, so it checks the flag as well as relying on
    // the connection.
    if (m_autoLegend)
        setLegend(state);
}

// Qt calls this when the user activates the box, whereas setChecked and setCheckState bypass it.
// Returning early therefore blocks the user but not the program.
void MyCheckBoxRedGreen::nextCheckState()
{
    if (m_readOnly)
        return;
    QCheckBox::nextCheckState();
}

// With grey on, %1 turns NoXRed into NoXRedGray in the disabled rules only. The colour is written
// as #rrggbb, so its alpha is dropped.
void MyCheckBoxRedGreen::applyStyleSheet()
{
    const QString gray = m_grayIconIfDisabled ? QStringLiteral("Gray") : QString();
    const QString background = m_backgroundColor.isValid()
        ? QStringLiteral("background: %1;").arg(m_backgroundColor.name(QColor::HexRgb))
        : QString();
    setStyleSheet(QString::fromLatin1(MyCheckBoxRedGreenHelpers::styleSheetTemplate).arg(gray, background));
}

void MyCheckBoxRedGreen::setLegend(int state)
{
    switch (state) {
    case Qt::Unchecked:
        setText(tr("Disabled"));
        break;
    case Qt::PartiallyChecked:
        setText(tr("Undefined"));
        break;
    case Qt::Checked:
        setText(tr("Enabled"));
        break;
    // An unknown state value keeps the current text.
    default:
        break;
    }
}
