/*
 * Fills one window with sample widgets, a captioned row for each group of states. Small builders
 * set up a widget and return it without a parent; addRow then places it in the window's grid,
 * which makes the window its parent. The states are set directly, so nobody has to click or type
 * to see them.
 */
#include "support/widgetgallery.h"

#include "gui/widgets/mycheckboxredgreen.h"
#include "gui/widgets/myclickablelabel.h"
#include "gui/widgets/myelidedlabel.h"
#include "gui/widgets/mygroupboxicon.h"
#include "gui/widgets/myintegervalidatorlineedit.h"
#include "gui/widgets/myplaintextedit.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "gui/widgets/myscalerangepreview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace WidgetGalleryHelpers {

// A row of the gallery: a caption and the widgets side by side.
void addRow(QGridLayout* grid, const QString& caption, const QList<QWidget*>& widgets)
{
    // Read before anything is added, since the caption itself makes the grid grow. An empty grid
    // already counts one row, so the first caption lands in row 1.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0, Qt::AlignTop);
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets)
        line->addWidget(widget);
    // The stretch takes the spare width, so the widgets stay together at the left.
    line->addStretch(1);
    grid->addLayout(line, row, 1);
}

// Without a background argument the box is handed an invalid QColor, not black.
MyCheckBoxRedGreen* indicator(Qt::CheckState state, bool enabled, bool gray, const QColor& background = {})
{
    auto* box = new MyCheckBoxRedGreen;
    box->setTristate(true);
    box->setCheckState(state);
    box->setAutoLegend(true);
    box->setGrayIconIfDisabled(gray);
    box->setBackgroundColor(background);
    box->setEnabled(enabled);
    return box;
}

QList<QWidget*> indicators(bool enabled, bool gray)
{
    return {indicator(Qt::Unchecked, enabled, gray), indicator(Qt::PartiallyChecked, enabled, gray),
            indicator(Qt::Checked, enabled, gray)};
}

MyIntegerValidatorLineEdit* registerField(const QString& text, bool forceInvalid = false)
{
    auto* field = new MyIntegerValidatorLineEdit;
    field->setHexadecimalNotationAllowed(true, QStringLiteral("0x"));
    field->setValueMaxLimit(0xFFFF);
    field->setFocusBackground(QString());
    field->setText(text);
    // A line edit emits no textChanged when its text stays the same, as when a new field is given
    // an empty text. The direct call passes the text to the slot in that case too.
    field->cb_textChanged(text);
    field->setForceInvalid(forceInvalid);
    // Wide enough for the placeholder, as the dialogs' forms make it.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(field->placeholderText()) + 24);
    return field;
}

MyScaleRangePreview* scale(float low, float high)
{
    auto* preview = new MyScaleRangePreview;
    preview->setLowLevel(low, 1, QStringLiteral("°C"));
    preview->setHighLevel(high, 1, QStringLiteral("°C"));
    preview->setLowRangeColor(QStringLiteral("lightgreen"));
    preview->setMiddleRangeColor(QStringLiteral("orange"));
    preview->setHighRangeColor(QStringLiteral("red"));
    preview->setMinimumWidth(274);
    return preview;
}

MyRadioButtonListWidget* actions()
{
    auto* list = new MyRadioButtonListWidget;
    const QStringList texts{QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("Toggle"),
                            QStringLiteral("Timed on")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* button = new QRadioButton(texts.at(i), list);
        button->setProperty("data", i);
        QObject::connect(button, &QRadioButton::clicked, list, &MyRadioButtonListWidget::cb_radioButtonClicked);
        // Appended to the list's own collection; being a child of the list alone does not put a
        // button there.
        list->radioButtons().append(button);
        list->refreshUi();
    }
    // Texts, places and "data" numbers run alike from 0, so 3 is "Timed on" and the 1 selected
    // below is "Off". Both calls come after the loop, when the buttons exist.
    list->setEnabled(3, false, QStringLiteral("Not with DALI broadcast"));
    list->select(1);
    // Measured once all the buttons are in, so that the height covers the four of them.
    list->setMinimumHeight(list->sizeHint().height());
    return list;
}

MyGroupBoxIcon* groupBox(const QString& title, const QString& icon)
{
    auto* box = new MyGroupBoxIcon(title);
    // An empty path sets no pixmap, which gives the gallery its box without an icon.
    if (!icon.isEmpty())
        box->setPixmap(QIcon(icon).pixmap(16, 16));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("Kitchen light")));
    return box;
}

} // namespace WidgetGalleryHelpers

QWidget* createWidgetGallery()
{
    using namespace WidgetGalleryHelpers;
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("WidgetGallery"));
    window->setWindowTitle(QStringLiteral("Helper widgets"));
    // Made on the window before any row, so that widgets added later become the window's children
    // and are deleted with it.
    auto* grid = new QGridLayout(window);

    addRow(grid, QStringLiteral("Indicators"), indicators(true, false));
    addRow(grid, QStringLiteral("Disabled"), indicators(false, false));
    // Differs from the row above in the grey flag alone, so the two can be compared state by
    // state.
    addRow(grid, QStringLiteral("Disabled, grey"), indicators(false, true));
    auto* readOnly = indicator(Qt::Checked, true, false, QColor(0xFF, 0xF4, 0xC0));
    readOnly->setReadOnly(true);
    // The second box is built directly, not through indicator, so setAutoLegend is not called on
    // it.
    addRow(grid, QStringLiteral("Read-only, background"),
           {readOnly, new MyCheckBoxRedGreen(QStringLiteral("Without legend"))});

    auto* clickable = new MyClickableLabel(QStringLiteral("Holding registers (click)"));
    auto* notClickable = new MyClickableLabel(QStringLiteral("Not clickable"));
    notClickable->setClickable(false);
    addRow(grid, QStringLiteral("Clickable labels"), {clickable, notClickable});

    // The first two labels hold the same long name at the same 120 px, so they differ in the side
    // that is cut. The third has a shorter name, no fixed width and eliding switched off.
    auto* elided = new MyElidedLabel(QStringLiteral("door-station-entrance-hall.local"));
    elided->setFixedWidth(120);
    auto* elidedLeft = new MyElidedLabel(QStringLiteral("door-station-entrance-hall.local"));
    elidedLeft->setElideMode(Qt::ElideLeft);
    elidedLeft->setFixedWidth(120);
    auto* plain = new MyElidedLabel(QStringLiteral("door-station.local"));
    plain->setElideMode(Qt::ElideNone);
    addRow(grid, QStringLiteral("Elided labels"), {elided, elidedLeft, plain});

    addRow(grid, QStringLiteral("Group boxes"),
           {groupBox(QStringLiteral("Switched outputs"), QStringLiteral(":/Icons/YesVGreen")),
            groupBox(QStringLiteral("Without icon"), QString())});

    // With the limit at 0xFFFF (65535), 0xC35F is 50015 and within it, while 65536 is one above.
    // The 12 is within it too, so its invalid state comes from the forced flag.
    auto* empty = registerField(QString());
    addRow(grid, QStringLiteral("Integer fields"),
           {registerField(QStringLiteral("0xC35F")), registerField(QStringLiteral("65536")), empty,
            registerField(QStringLiteral("12"), true)});

    // The second scale has equal levels, the edge case where no room is left between low and high.
    addRow(grid, QStringLiteral("Scale ranges"), {scale(18.f, 24.5f), scale(20.f, 20.f)});
    addRow(grid, QStringLiteral("Radio-button list"), {actions()});

    auto* text = new MyPlainTextEdit;
    text->setPlainText(QStringLiteral("-- Lua constants\nMB_HOLDING = 3\nMB_INPUT = 4\n"));
    text->setReadOnly(true);
    text->setFixedHeight(80);
    addRow(grid, QStringLiteral("Zoomable text"), {text});
    return window;
}
